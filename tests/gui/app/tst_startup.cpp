// The program kx30 started in child processes, with this test standing in for the broker:
// registration per role, the first telegrams, touch settings only on the internal display,
// and the exit statuses of the command line and of a root document that cannot load.
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QUdpSocket>
#include <QtTest>

namespace {

QString programPath()
{
    return QStringLiteral(KX30_PROGRAM);
}

// CRC-16/CCITT-FALSE (poly 0x1021, init 0xFFFF), bit by bit.
quint16 referenceCrc(const QByteArray &bytes)
{
    quint16 crc = 0xFFFF;
    for (char c : bytes) {
        crc ^= quint16(quint8(c)) << 8;
        for (int i = 0; i < 8; ++i)
            crc = (crc & 0x8000) ? quint16((crc << 1) ^ 0x1021) : quint16(crc << 1);
    }
    return crc;
}

// Paragraph read request as a datagram: wire telegram, then the telegram id.
QByteArray paragraphReadDatagram(quint8 sender, quint16 paragraph, quint8 id)
{
    QByteArray wire;
    wire.append(char(0x08)).append(char(sender)).append(char(0x03)).append(char(0x00)).append(char(0x89));
    wire.append(char(paragraph & 0xFF)).append(char(paragraph >> 8));
    const quint16 crc = referenceCrc(wire);
    wire.append(char(crc >> 8)).append(char(crc & 0xFF));
    return wire + char(id);
}

const char *const kGainAttribute = "/sys/class/input/event0/device/device/gain";
const char *const kThresholdAttribute = "/sys/class/input/event0/device/device/threshold";

// A private root and temporary folder for one child.
struct ChildEnvironment
{
    QTemporaryDir dir;
    QString root() const { return dir.path() + "/root"; }
    QString tmp() const { return dir.path() + "/tmp"; }

    ChildEnvironment()
    {
        QDir().mkpath(root() + "/etc/xdg/kx30");
        QDir().mkpath(root() + "/sys/class/input/event0/device/device");
        QDir().mkpath(tmp());
    }

    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("KX30_SYSROOT", root());
        env.insert("TMPDIR", tmp());
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("QT_QUICK_BACKEND", "software");
        return env;
    }
};

void stop(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(5000);
    }
}

} // namespace

class StartupTest : public QObject
{
    Q_OBJECT

private slots:
    void registersPerRole_data();
    void registersPerRole();
    void commandLineExitStatus_data();
    void commandLineExitStatus();
    void rootDocumentThatCannotLoadEndsWith255();
};

void StartupTest::registersPerRole_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("registration");
    QTest::addColumn<quint16>("ownPort");
    QTest::addColumn<quint8>("address");
    QTest::addColumn<bool>("touchWritten");

    QTest::newRow("internal") << QStringList{"-r", "internal"}
                              << QByteArray::fromHex("01C820580002 06C8") << quint16(8280) << quint8(0xC8) << true;
    QTest::newRow("external") << QStringList{"--role=external"}
                              << QByteArray::fromHex("019420240002 0694") << quint16(8228) << quint8(0x94) << false;
}

void StartupTest::registersPerRole()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, registration);
    QFETCH(quint16, ownPort);
    QFETCH(quint8, address);
    QFETCH(bool, touchWritten);

    ChildEnvironment child;
    QLocalServer broker;
    // The child's socket folder, made as the system makes it: the GUI looks for the broker there.
    QVERIFY(QDir().mkdir(child.tmp() + "/kx30"));
    QVERIFY(QFile::setPermissions(child.tmp() + "/kx30", QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                            | QFileDevice::ExeOwner));
    QVERIFY(broker.listen(child.tmp() + "/kx30/kx30TelegramBroker"));
    QUdpSocket brokerSide;
    QVERIFY(brokerSide.bind(QHostAddress(QHostAddress::LocalHost), 0));

    QProcess gui;
    gui.setProcessEnvironment(child.environment());
    // The log is read for the application attributes below.
    gui.setProcessChannelMode(QProcess::ForwardedOutputChannel);
    gui.start(programPath(), arguments);
    QVERIFY(gui.waitForStarted(10000));
    auto guard = qScopeGuard([&gui] { stop(gui); });

    QVERIFY(broker.waitForNewConnection(20000));
    QLocalSocket *connection = broker.nextPendingConnection();
    QVERIFY(connection);
    QByteArray received;
    QTRY_VERIFY_WITH_TIMEOUT((received += connection->readAll()).size() >= registration.size(), 20000);
    QCOMPARE(received.toHex(' '), registration.toHex(' '));

    const quint16 sendPort = brokerSide.localPort();
    QByteArray portReply;
    portReply.append(char(sendPort >> 8)).append(char(sendPort & 0xFF));
    connection->write(portReply);
    connection->flush();

    // The first two telegrams: the language (321) with id 1, the device type (407) with id 2.
    QList<QByteArray> datagrams;
    QList<quint16> senderPorts;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            while (brokerSide.hasPendingDatagrams()) {
                QByteArray data(int(brokerSide.pendingDatagramSize()), '\0');
                quint16 port = 0;
                brokerSide.readDatagram(data.data(), data.size(), nullptr, &port);
                datagrams << data;
                senderPorts << port;
            }
            return datagrams.size() >= 2;
        }(),
        20000);
    QCOMPARE(datagrams.at(0).toHex(' '), paragraphReadDatagram(address, 321, 1).toHex(' '));
    QCOMPARE(datagrams.at(1).toHex(' '), paragraphReadDatagram(address, 407, 2).toHex(' '));
    QCOMPARE(senderPorts.at(0), ownPort);

    QFile gain(child.root() + kGainAttribute);
    QFile threshold(child.root() + kThresholdAttribute);
    if (touchWritten) {
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(child.root() + kThresholdAttribute), 20000);
        QVERIFY(gain.open(QIODevice::ReadOnly));
        QCOMPARE(gain.readAll(), QByteArray("1\n"));
        QVERIFY(threshold.open(QIODevice::ReadOnly));
        QCOMPARE(threshold.readAll(), QByteArray("14\n"));
    } else {
        // The touch settings would follow the telegrams at once; give them ample time.
        QTest::qWait(1500);
        QVERIFY(!gain.exists());
        QVERIFY(!threshold.exists());
        QVERIFY(!QFile::exists(child.root() + "/etc/xdg/kx30/touch_settings.ini"));
    }
    QCOMPARE(gui.state(), QProcess::Running);

    // Every application attribute is set before the application object exists, where Qt
    // still takes it.
    const QByteArray log = gui.readAllStandardError();
    QVERIFY2(!log.contains("must be set before QCoreApplication is created"), log.constData());
}

void StartupTest::commandLineExitStatus_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("output");

    const QString help = "kx30-gui program for internal and external display";
    QTest::newRow("capital role") << QStringList{"-r", "Internal"} << 1 << help;
    QTest::newRow("no role") << QStringList{} << 1 << help;
    QTest::newRow("unknown role") << QStringList{"--role", "extern"} << 1 << help;
    QTest::newRow("empty role") << QStringList{"-r", ""} << 1 << help;
    QTest::newRow("help") << QStringList{"--help"} << 0 << help;
    QTest::newRow("version") << QStringList{"-v"} << 0 << "kx30 ";
}

void StartupTest::commandLineExitStatus()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, output);

    ChildEnvironment child;
    QProcess gui;
    gui.setProcessEnvironment(child.environment());
    gui.start(programPath(), arguments);
    QVERIFY(gui.waitForFinished(20000));
    QCOMPARE(gui.exitStatus(), QProcess::NormalExit);
    QCOMPARE(gui.exitCode(), status);
    QVERIFY2(QString::fromLocal8Bit(gui.readAllStandardOutput()).contains(output),
             qPrintable("missing: " + output));
    // Ended before anything was set up: no touch settings were written.
    QVERIFY(!QFile::exists(child.root() + kGainAttribute));
}

void StartupTest::rootDocumentThatCannotLoadEndsWith255()
{
    // A module the root document imports is shadowed by one whose plugin does not exist,
    // so the document loads no root object.
    ChildEnvironment child;
    const QString imports = child.dir.path() + "/imports";
    QVERIFY(QDir().mkpath(imports + "/QtQuick/Window.2"));
    QFile qmldir(imports + "/QtQuick/Window.2/qmldir");
    QVERIFY(qmldir.open(QIODevice::WriteOnly));
    qmldir.write("module QtQuick.Window\nplugin kx30_no_such_plugin\n");
    qmldir.close();

    for (const QString &role : {QStringLiteral("internal"), QStringLiteral("external")}) {
        QProcessEnvironment env = child.environment();
        env.insert("QML2_IMPORT_PATH", imports);
        QProcess gui;
        gui.setProcessEnvironment(env);
        gui.start(programPath(), {"-r", role});
        QVERIFY(gui.waitForFinished(30000));
        QCOMPARE(gui.exitStatus(), QProcess::NormalExit);
        QCOMPARE(gui.exitCode(), 255);
    }
}

QTEST_GUILESS_MAIN(StartupTest)
#include "tst_startup.moc"
