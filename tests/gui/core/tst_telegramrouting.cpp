// Routing of received telegrams by sender, and the path broker client -> manager ->
// decoder as the program wires it: telegrams from any port but the broker's have no
// effect. The reboot command is a recording fake first on PATH.
#include <QDir>
#include <QFile>
#include <QNetworkDatagram>
#include <QSignalSpy>
#include <QUdpSocket>
#include <QtTest>

#include "datastorage.h"
#include "kx30telegram.h"
#include "kx30telegramclient.h"
#include "kx30telegrammanager.h"
#include "tst_fakebroker.h"
#include "tst_managersupport.h"

using namespace managertest;

namespace {

// An unset variable gives an empty string, which initTestCase() rejects before any path is built
// from it.
QString testDir()
{
    return qEnvironmentVariable("KX30_TEST_DIR");
}

// The fake reboot script appends to this same path, so the two spellings must stay in step.
QString rebootLog()
{
    return testDir() + QStringLiteral("/reboot.log");
}

// A log that does not exist reads as empty, so comparing with QByteArray() means the command never
// ran.
QByteArray readRebootLog()
{
    QFile file(rebootLog());
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// Binding to port 0 lets the system choose a free port. The probe closes on return, which releases
// the port for the client to bind.
quint16 freeUdpPort()
{
    QUdpSocket probe;
    probe.bind(QHostAddress(QHostAddress::LocalHost), 0);
    return probe.localPort();
}

} // namespace

// The test functions share one manager singleton, so its state, such as the master code, carries
// over from one to the next. init() clears only the reboot log and the recorded telegrams.
class TestTelegramRouting : public QObject
{
    Q_OBJECT

    Kx30TelegramManager *manager = nullptr;
    SentRecorder *recorder = nullptr;

private slots:
    void initTestCase()
    {
        // With an empty directory the path below would be /bin/reboot, the system's own command. A
        // failed check returns here, before anything is written.
        QVERIFY(!testDir().isEmpty());
        const QString fake = testDir() + QStringLiteral("/bin/reboot");
        QFile script(fake);
        QVERIFY(script.open(QIODevice::WriteOnly));
        // The script logs its argument count and first argument, so "1:[]" means one empty
        // argument. It logs before sleeping, so a run that is stopped still leaves its line. exec
        // replaces the shell with sleep, so stopping the process leaves no child behind.
        script.write("#!/bin/sh\n"
                     "echo \"$#:[$1]\" >> \"$KX30_TEST_DIR/reboot.log\"\n"
                     "if [ -n \"$FAKE_REBOOT_SLEEP\" ]; then exec sleep \"$FAKE_REBOOT_SLEEP\"; fi\n"
                     "exit ${FAKE_REBOOT_EXIT:-0}\n");
        script.close();
        QVERIFY(script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));

        Kx30Ui::DataStorage::getInstance()->setZvDisplayType(Kx30Ui::DataStorage::DISPLAY_TYPE_INTERNAL);
        manager = Kx30TelegramManager::getInstance();
        manager->setLogInterval(0); // every line is checked
        recorder = new SentRecorder(manager);
    }

    // Runs before each data row as well as each plain test. The script appends, so an old log
    // would add lines to the next comparison.
    void init()
    {
        QFile::remove(rebootLog());
        recorder->take();
    }

    // Command 0x00 makes a decoder log an error and 0x83 asks for a reply, so each row shows how
    // far its telegram got. From 0x08, 0x00 logs the error; from 0x98 it logs nothing, which shows
    // it was dropped before decoding.
    void routingBySender_data()
    {
        QTest::addColumn<int>("sender");
        QTest::addColumn<int>("receiver");
        QTest::addColumn<int>("command");
        QTest::addColumn<bool>("decoderError");
        QTest::addColumn<QStringList>("replies");

        // Written as routingBySender() formats it: receiver 08, command 03, then the data bytes.
        const QString idReply = QStringLiteral("08 03 47 0e 17 00");
        QTest::newRow("main control, error reaches the log") << 0x08 << 0xC8 << 0x00 << true << QStringList();
        QTest::newRow("main control request answered") << 0x08 << 0xC8 << 0x83 << false << QStringList{idReply};
        QTest::newRow("addressed to the other display, still handled")
            << 0x08 << 0x94 << 0x83 << false << QStringList{idReply};
        QTest::newRow("audio controller, error reaches the log") << 0xF2 << 0xC8 << 0x00 << true << QStringList();
        QTest::newRow("audio controller ignores requests") << 0xF2 << 0xC8 << 0x83 << false << QStringList();
        QTest::newRow("Bluetooth controller dropped") << 0x98 << 0xC8 << 0x00 << false << QStringList();
        QTest::newRow("other display dropped") << 0x94 << 0xC8 << 0x83 << false << QStringList();
        QTest::newRow("own address as sender dropped") << 0xC8 << 0xC8 << 0x83 << false << QStringList();
    }

    void routingBySender()
    {
        QFETCH(int, sender);
        QFETCH(int, receiver);
        QFETCH(int, command);
        QFETCH(bool, decoderError);
        QFETCH(QStringList, replies);

        LogRecorder log;
        // The slot is called directly, so the log and the replies are checked straight afterwards
        // without waiting.
        manager->onTelegramArrived(kx30Telegram(3, quint8(receiver), quint8(sender), quint8(command), QByteArray()));
        QCOMPARE(log.contains(QStringLiteral("Unknown telegram!")), decoderError);

        QStringList got;
        // Padding to two digits keeps 0x08 as "08". Comparing whole lists also catches surplus
        // replies.
        for (const Sent &s : recorder->take())
            got << QStringLiteral("%1 %2 %3")
                       .arg(s.receiver, 2, 16, QLatin1Char('0'))
                       .arg(s.command, 2, 16, QLatin1Char('0'))
                       .arg(QString::fromLatin1(s.data.toHex(' ')));
        QCOMPARE(got, replies);
    }

    // The fake broker's answer tells the client which port to use, here that of brokerSide.
    // Telegrams then come from that port or from stranger's, so the sender's port is what
    // separates them.
    void forgedTelegramsHaveNoEffect()
    {
        QUdpSocket brokerSide;
        QVERIFY(brokerSide.bind(QHostAddress(QHostAddress::LocalHost), 0));
        const quint16 replyPort = brokerSide.localPort();
        QByteArray replyBytes;
        // High byte first: port 50000 is 0xC350 and is sent as C3 50.
        replyBytes.append(char(replyPort >> 8));
        replyBytes.append(char(replyPort & 0xFF));
        BrokerThread broker(FakeBroker::Reply, replyBytes);
        QUdpSocket stranger;
        QVERIFY(stranger.bind(QHostAddress(QHostAddress::LocalHost), 0));

        const quint16 ownPort = freeUdpPort();
        kx30TelegramClient client(0xC8, hex("000206c8"), ownPort, nullptr, 2000, 1000);
        QCOMPARE(client.sendPort(), replyPort);
        connect(manager, &Kx30TelegramManager::telegramToSend, &client, &kx30TelegramClient::onTelegramToSend,
                Qt::DirectConnection);
        connect(&client, &kx30TelegramClient::telegramArrived, manager, &Kx30TelegramManager::onTelegramArrived,
                Qt::DirectConnection);

        const QByteArray reboot = referenceWire(0xC8, 0x08, 0xE1, QByteArray("boot")) + char(0x10);
        // The last four bytes are the digits of the code: 09 09 09 09 would set "9999", and 01 02
        // 03 04 below sets "1234".
        const QByteArray masterCode = referenceWire(0xC8, 0x08, 0x09, hex("370109090909")) + char(0x11);
        const QByteArray legitimateCode = referenceWire(0xC8, 0x08, 0x09, hex("370101020304")) + char(0x12);
        // A request from the broker's port proves the path works; its reply returns there.
        const QByteArray request = referenceWire(0xC8, 0x08, 0x83, QByteArray()) + char(0x13);

        // The forged telegrams go out ahead of the genuine request, so its reply marks the point
        // where their absence of effect can be checked.
        stranger.writeDatagram(reboot, QHostAddress(QHostAddress::LocalHost), ownPort);
        stranger.writeDatagram(masterCode, QHostAddress(QHostAddress::LocalHost), ownPort);
        brokerSide.writeDatagram(request, QHostAddress(QHostAddress::LocalHost), ownPort);
        QTRY_VERIFY_WITH_TIMEOUT(brokerSide.hasPendingDatagrams(), 5000);
        const QByteArray reply = brokerSide.receiveDatagram().data();
        // Skips the first four bytes and compares the command and its data, the same values as
        // idReply without the receiver.
        QCOMPARE(reply.mid(4, 5).toHex(' '), QByteArray("03 47 0e 17 00"));

        QCOMPARE(readRebootLog(), QByteArray());
        QVERIFY(manager->masterCode() != QStringLiteral("9999"));

        // The same telegrams from the broker's port take effect.
        brokerSide.writeDatagram(legitimateCode, QHostAddress(QHostAddress::LocalHost), ownPort);
        QTRY_COMPARE_WITH_TIMEOUT(manager->masterCode(), QStringLiteral("1234"), 5000);
        // These are the very bytes the stranger sent; only the source port differs.
        brokerSide.writeDatagram(reboot, QHostAddress(QHostAddress::LocalHost), ownPort);
        QTRY_COMPARE_WITH_TIMEOUT(readRebootLog(), QByteArray("1:[]\n"), 5000);

        disconnect(manager, &Kx30TelegramManager::telegramToSend, &client, nullptr);
    }

    void rebootOutcomes_data()
    {
        QTest::addColumn<QByteArray>("exitCode");
        QTest::addColumn<QByteArray>("sleepSeconds");
        QTest::addColumn<bool>("onPath");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<QByteArray>("recorded");

        QTest::newRow("runs and succeeds") << QByteArray("0") << QByteArray() << true << QString()
                                           << QByteArray("1:[]\n");
        QTest::newRow("exits non-zero") << QByteArray("1") << QByteArray() << true << "reboot failed"
                                        << QByteArray("1:[]\n");
        // The log line is written before the sleep, so it is expected although the command never
        // finishes.
        QTest::newRow("hangs and is stopped") << QByteArray("0") << QByteArray("20") << true
                                              << "reboot did not finish" << QByteArray("1:[]\n");
        QTest::newRow("cannot start") << QByteArray("0") << QByteArray() << false
                                      << "reboot could not be started" << QByteArray();
    }

    void rebootOutcomes()
    {
        QFETCH(QByteArray, exitCode);
        QFETCH(QByteArray, sleepSeconds);
        QFETCH(bool, onPath);
        QFETCH(QString, warning);
        QFETCH(QByteArray, recorded);

        const QByteArray savedPath = qgetenv("PATH");
        const QString emptyBin = QDir::tempPath() + QStringLiteral("/empty-bin");
        QDir().mkpath(emptyBin);
        // PATH is replaced, not extended, so neither the fake nor the system's reboot can be
        // found.
        if (!onPath)
            qputenv("PATH", QFile::encodeName(emptyBin));
        qputenv("FAKE_REBOOT_EXIT", exitCode);
        qputenv("FAKE_REBOOT_SLEEP", sleepSeconds);
        // Far shorter than the 20 second sleep, so the hanging row does run into the timeout.
        manager->setRebootTimeout(1500);

        LogRecorder log;
        QElapsedTimer clock;
        clock.start();
        manager->rebootBaseboard();
        // Taken before the polling below, whose wait must not count. The 15000 ms limit lies under
        // the 20 second sleep, so waiting for the sleep to end would fail.
        const qint64 took = clock.elapsed();

        // Restored before the first check, because a failing check returns at once and would leave
        // the altered environment to later rows.
        qputenv("PATH", savedPath);
        qunsetenv("FAKE_REBOOT_EXIT");
        qunsetenv("FAKE_REBOOT_SLEEP");
        manager->setRebootTimeout(3000);

        QTRY_COMPARE_WITH_TIMEOUT(readRebootLog(), recorded, 5000);
        // Every expected warning contains "reboot", so a successful run must log no message with
        // that word.
        if (warning.isEmpty())
            QVERIFY2(!log.contains(QStringLiteral("reboot")), qPrintable(log.messages().join('\n')));
        else
            QVERIFY2(log.contains(warning), qPrintable(log.messages().join('\n')));
        // A hanging command costs the wait and no more.
        QVERIFY2(took < 15000, qPrintable(QString::number(took)));
    }
};

// Runs the tests under QCoreApplication, which gives the sockets an event loop without needing a
// display.
QTEST_GUILESS_MAIN(TestTelegramRouting)
#include "tst_telegramrouting.moc"
