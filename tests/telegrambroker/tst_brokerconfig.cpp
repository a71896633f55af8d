// Start-up display configuration end to end: the broker asks the simulated main control for
// its configuration paragraphs, brings lcdenv on the fake boot partition into line, writes the
// GUI units and asks the fake systemd to reboot.

#include "brokertestsupport.h"
#include "../fulldisk.h"
#include "kx30commlayer.h"
#include "kx30telegrambroker.h"
#include "kx30usbhandler.h"
#include "simlink.h"
#include "simresponder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QSettings>
#include <QUdpSocket>
#include <QtTest>

#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray hex(const char *text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

const QString kReboot = QStringLiteral("Reboot /org/freedesktop/systemd1");

} // namespace

class TestBrokerConfig : public QObject
{
    Q_OBJECT

private:
    FakeBus m_bus;
    SimHarness m_sim;
    std::unique_ptr<kx30TelegramBroker> m_broker;
    QString m_boot;  // object path of the boot partition

    static QString root() { return qEnvironmentVariable("KX30_SYSROOT"); }
    static QString unitDir() { return root() + QStringLiteral("/lib/systemd/system"); }
    QString bootDir() { return m_bus.storageDir(m_boot); }
    QString envPath() { return bootDir() + QStringLiteral("/lcdenv"); }

    static QByteArray readFile(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The boot partition's lcdenv as an earlier start left it.
    bool writeEnv(const QByteArray &env)
    {
        QDir().mkpath(bootDir());
        QFile f(envPath());
        return f.open(QIODevice::WriteOnly) && f.write(env) == env.size();
    }
    static QByteArray expectedUnit(const QString &name)
    {
        return readFile(QStringLiteral(KX30_SOURCE_DIR "/tests/telegrambroker/units/") + name);
    }

    void answer(quint16 paragraph, int value)
    {
        m_sim.setSilent(paragraph, value < 0);
        if (value >= 0)
            m_sim.setParagraph(paragraph, QByteArray(1, char(value)));
    }

    // Starts a broker and lets its configuration run to the end.
    bool runConfiguration(quint8 marker, const std::function<void()> &whileRunning = nullptr)
    {
        m_sim.announce(marker);
        m_broker.reset(new kx30TelegramBroker());
        KX30_RELAX_LINK(*m_broker);
        if (!m_broker->router().isLayerRunning()) {
            qWarning("serial layer not running: ports 8888/8889 taken by another program?");
            return false;
        }
        if (whileRunning)
            whileRunning();
        return waitFor([&] { return !m_broker->isConfiguring(); }, 15000);
    }

    void checkEnv(const QString &path, int variant, int dual, const char *d0, const char *l0, const char *d2,
                  const char *l2)
    {
        QSettings s(path, QSettings::IniFormat);
        QCOMPARE(s.value(QStringLiteral("displayVariant")).toInt(), variant);
        QCOMPARE(s.value(QStringLiteral("dualdisplay")).toInt(), dual);
        QCOMPARE(s.value(QStringLiteral("disp0")).toString(), QString::fromLatin1(d0));
        QCOMPARE(s.value(QStringLiteral("disp0_lvdsmode")).toString(), QString::fromLatin1(l0));
        QCOMPARE(s.value(QStringLiteral("disp2")).toString(), QString::fromLatin1(d2));
        QCOMPARE(s.value(QStringLiteral("disp2_lvdsmode")).toString(), QString::fromLatin1(l2));
        QCOMPARE(s.value(QStringLiteral("fbcon")).toString(), QString());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_bus.start());
        QVERIFY(m_sim.start());
    }

    void init()
    {
        m_bus.reset();
        m_boot = m_bus.addFilesystem(QStringLiteral("mmcblk0p1"), QStringLiteral("0cc66cc0-01"), {}, false, false);
        QFile::remove(envPath());
        QFile::remove(root() + QStringLiteral("/lcdenv"));
        QDir(unitDir()).removeRecursively();
        QVERIFY(QDir().mkpath(unitDir()));
        // Notes of an earlier broker (a reboot of the board clears them).
        QFile::remove(root() + QStringLiteral("/run/kx30"));
        QDir(root() + QStringLiteral("/run/kx30")).removeRecursively();
        for (quint16 p : { 236, 424, 425 }) {
            m_sim.run([&] { m_sim.responder()->removeParagraph(p); });
            m_sim.setSilent(p, false);
        }
    }

    void cleanup()
    {
        m_broker.reset();
        // After a full-disk case, even a failed one.
        FullDisk::unmount(unitDir());
        FullDisk::unmount(bootDir());
        // Nothing a test queued on the simulator may reach the next broker.
        m_sim.run([&] { m_sim.sim()->waitForSendIdle(5000); });
    }

    void cleanupTestCase()
    {
        m_sim.stop();
    }

    void allAnswers()
    {
        answer(236, 1);
        answer(424, 100);
        answer(425, 1);
        const int reads = m_sim.readCount(236);
        QVERIFY(runConfiguration(0));
        QCOMPARE(m_broker->retries(), 1);  // one cycle was enough
        QCOMPARE(m_sim.readCount(236) - reads, 1);
        checkEnv(envPath(), 100, 1, "ET1010", "spwg", "ET0700", "jeida");
        QCOMPARE(readFile(unitDir() + QStringLiteral("/kx30-internal.service")),
                 expectedUnit(QStringLiteral("kx30-internal-dual.service")));
        QCOMPARE(readFile(unitDir() + QStringLiteral("/kx30-external.service")),
                 expectedUnit(QStringLiteral("kx30-external-dual.service")));
        QCOMPARE(readFile(unitDir() + QStringLiteral("/vm52.service")), expectedUnit(QStringLiteral("vm52.service")));
        QCOMPARE(m_bus.callsOf(QStringLiteral("Reboot")), QStringList{ kReboot });
        QCOMPARE(m_bus.callsOf(QStringLiteral("Mount")).size(), 1);
        QCOMPARE(m_bus.callsOf(QStringLiteral("Unmount")).size(), 1);
        QVERIFY(!m_bus.isMounted(m_boot));
    }

    void noAnswers()
    {
        QMap<quint16, int> reads;
        for (quint16 p : { 236, 424, 425 }) {
            answer(p, -1);
            reads[p] = m_sim.readCount(p);
        }
        QTest::ignoreMessage(QtWarningMsg, "no answer from the main control to paragraphs 236, 424, 425 after three "
                                           "requests; their initial values are used for the display set-up");
        QVERIFY(runConfiguration(2));
        QCOMPARE(m_broker->retries(), 3);
        for (quint16 p : { 236, 424, 425 })
            QCOMPARE(m_sim.readCount(p) - reads[p], 3);
        QCOMPARE(m_broker->answerFlags(), 0);
        checkEnv(envPath(), 100, 1, "ET1010", "spwg", "ET1010", "spwg");
        QCOMPARE(readFile(unitDir() + QStringLiteral("/kx30-internal.service")),
                 expectedUnit(QStringLiteral("kx30-internal-single-marker2.service")));
        QCOMPARE(readFile(unitDir() + QStringLiteral("/kx30-external.service")),
                 expectedUnit(QStringLiteral("kx30-external-single-marker2-variant100.service")));
        QCOMPARE(m_bus.callsOf(QStringLiteral("Reboot")), QStringList{ kReboot });
    }

    void fileUnchanged()
    {
        answer(236, 0);
        answer(424, 1);
        answer(425, 101);
        const QByteArray env = "[General]\ndisplayVariant=101\ndualdisplay=1\ndisp0=ET0700\ndisp2=ET1010\nfbcon=\n"
                               "disp0_lvdsmode=jeida\ndisp2_lvdsmode=spwg\n";
        QVERIFY(writeEnv(env));
        const QDateTime before = QFileInfo(envPath()).lastModified();
        QVERIFY(runConfiguration(1));
        QCOMPARE(readFile(envPath()), env);
        QCOMPARE(QFileInfo(envPath()).lastModified(), before);
        QVERIFY(!QFile::exists(unitDir() + QStringLiteral("/kx30-internal.service")));
        QVERIFY(!QFile::exists(unitDir() + QStringLiteral("/kx30-external.service")));
        QVERIFY(m_bus.callsOf(QStringLiteral("Reboot")).isEmpty());
        QCOMPARE(m_bus.callsOf(QStringLiteral("Unmount")).size(), 1);
        QVERIFY(!m_bus.isMounted(m_boot));
    }

    // An lcdenv with a line that cannot be parsed and an old set-up: the new file, the
    // units and the reboot all follow, so file and units agree.
    void unreadableLineInFile()
    {
        answer(236, 0);
        answer(424, 1);
        answer(425, 101);
        QVERIFY(writeEnv("[General]\ndisplayVariant=100\ndualdisplay=1\ndisp0=ET0700\n[unclosed\n"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("had lines that could not be read")));
        QVERIFY(runConfiguration(1));
        checkEnv(envPath(), 101, 1, "ET0700", "jeida", "ET1010", "spwg");
        QCOMPARE(readFile(unitDir() + QStringLiteral("/kx30-external.service")),
                 expectedUnit(QStringLiteral("kx30-external-single-marker1-variant101.service")));
        QCOMPARE(readFile(unitDir() + QStringLiteral("/kx30-internal.service")),
                 expectedUnit(QStringLiteral("kx30-internal-single-marker1.service")));
        QCOMPARE(m_bus.callsOf(QStringLiteral("Reboot")), QStringList{ kReboot });
    }

    // A boot partition that cannot be written: no unit files, and above all no reboot
    // (the next start would find the same old file and reboot again, for ever).
    void readOnlyBootPartition()
    {
        answer(236, 1);
        answer(424, 100);
        answer(425, 100);
        const QByteArray env = "[General]\ndisplayVariant=100\ndualdisplay=0\n";
        QVERIFY(writeEnv(env));
        QFile::setPermissions(envPath(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        QFile::setPermissions(bootDir(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
                                                 | QFile::ReadOther | QFile::ExeOther);
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("display settings")));
        const bool root = geteuid() == 0;
        // Root writes anywhere: decide as an unprivileged user, as on a read-only mount.
        const bool done = runConfiguration(0, [&] {
            if (root)
                QVERIFY(seteuid(65534) == 0);
        });
        if (root)
            QVERIFY(seteuid(0) == 0);
        QFile::setPermissions(bootDir(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(done);
        QCOMPARE(readFile(envPath()), env);
        QVERIFY(!QFile::exists(unitDir() + QStringLiteral("/kx30-internal.service")));
        QVERIFY(m_bus.callsOf(QStringLiteral("Reboot")).isEmpty());
        QCOMPARE(m_bus.callsOf(QStringLiteral("Unmount")).size(), 1);
    }

    // A full root file system: the unit files cannot be replaced, so the board must not
    // reboot into the new display set-up with stale units. The old units stay byte for
    // byte, lcdenv is put back so the next start tries again, and nothing reboots.
    void fullUnitFolder()
    {
        const QString reason = FullDisk::mountTiny(unitDir());
        if (!reason.isEmpty())
            QSKIP(qPrintable(reason));
        answer(236, 1);
        answer(424, 100);
        answer(425, 1);
        const QByteArray env = "[General]\ndisplayVariant=100\ndualdisplay=0\n";
        QVERIFY(writeEnv(env));
        const QStringList units{ QStringLiteral("kx30-external.service"), QStringLiteral("kx30-internal.service"),
                                 QStringLiteral("vm52.service") };
        for (const QString &u : units) {
            QFile f(unitDir() + QLatin1Char('/') + u);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("old " + u.toUtf8() + "\n");
        }
        QVERIFY(FullDisk::fill(unitDir()));
        for (const QString &u : units) {
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Could not write file .*/%1: ")
                                                                          .arg(QRegularExpression::escape(u))));
        }
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("unit files could not be written.*no reboot")));
        QVERIFY(runConfiguration(0));
        for (const QString &u : units)
            QCOMPARE(readFile(unitDir() + QLatin1Char('/') + u), "old " + u.toUtf8() + "\n");
        QCOMPARE(FullDisk::entries(unitDir()), units);
        QCOMPARE(readFile(envPath()), env);
        QVERIFY(m_bus.callsOf(QStringLiteral("Reboot")).isEmpty());
        QCOMPARE(m_bus.callsOf(QStringLiteral("Unmount")).size(), 1);
    }

    // One GUI unit cannot be replaced (a folder stands at its name): the other unit, if
    // already written, and lcdenv go back to what they were, so the boot partition never
    // holds the new display set-up beside old units or a new unit beside the old set-up.
    // Nothing reboots.
    void oneUnitFileBlocked_data()
    {
        QTest::addColumn<QString>("blocked");
        QTest::addColumn<bool>("otherExisted");
        QTest::newRow("internal blocked, old external") << "kx30-internal.service" << true;
        QTest::newRow("internal blocked, no external") << "kx30-internal.service" << false;
        QTest::newRow("external blocked, old internal") << "kx30-external.service" << true;
    }
    void oneUnitFileBlocked()
    {
        QFETCH(QString, blocked);
        QFETCH(bool, otherExisted);
        const QString other = blocked == QLatin1String("kx30-internal.service") ? QStringLiteral("kx30-external.service")
                                                                                : QStringLiteral("kx30-internal.service");
        answer(236, 1);
        answer(424, 100);
        answer(425, 1);
        const QByteArray env = "[General]\ndisplayVariant=100\ndualdisplay=0\n";
        QVERIFY(writeEnv(env));
        QVERIFY(QDir().mkpath(unitDir() + QLatin1Char('/') + blocked));
        const QByteArray old = "old " + other.toUtf8() + "\n";
        if (otherExisted) {
            QFile f(unitDir() + QLatin1Char('/') + other);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(old);
        }
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("unit files could not be written.*no reboot")));
        QVERIFY(runConfiguration(0));
        QCOMPARE(readFile(envPath()), env);
        QVERIFY(QFileInfo(unitDir() + QLatin1Char('/') + blocked).isDir());
        if (otherExisted)
            QCOMPARE(readFile(unitDir() + QLatin1Char('/') + other), old);
        else
            QVERIFY(!QFileInfo::exists(unitDir() + QLatin1Char('/') + other));
        QVERIFY(m_bus.callsOf(QStringLiteral("Reboot")).isEmpty());
        QVERIFY(!m_bus.isMounted(m_boot));
    }

    // A GUI unit that stands there but cannot be read could not be put back: it is not
    // written over (nor removed when the other unit fails), lcdenv goes back, no reboot.
    void unreadableUnitFileIsKept()
    {
        answer(236, 1);
        answer(424, 100);
        answer(425, 1);
        QDir().mkpath(unitDir());
        const QByteArray env = "[General]\ndisplayVariant=100\ndualdisplay=0\n";
        QVERIFY(writeEnv(env));
        const QString internal = unitDir() + QStringLiteral("/kx30-internal.service");
        {
            QFile f(internal);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("old internal\n");
        }
        QVERIFY(QDir().mkpath(unitDir() + QStringLiteral("/kx30-external.service")));
        const QFile::Permissions all = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                       | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther
                                       | QFile::ExeOther;
        QVERIFY(QFile::setPermissions(bootDir(), all));
        QVERIFY(QFile::setPermissions(unitDir(), all));
        QVERIFY(QFile::setPermissions(internal, QFile::WriteOwner));
        auto restore = qScopeGuard([this] {
            QFile::setPermissions(bootDir(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        });
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("GUI unit file could not be read.*no reboot")));
        const bool root = geteuid() == 0;
        // Root reads anything: decide as an unprivileged user, who cannot read the unit.
        const bool done = runConfiguration(0, [&] {
            if (root)
                QVERIFY(seteuid(65534) == 0);
        });
        if (root)
            QVERIFY(seteuid(0) == 0);
        QVERIFY(done);
        QVERIFY2(QFileInfo::exists(internal), "the unit that could not be read was removed");
        QVERIFY(QFile::setPermissions(internal, QFile::ReadOwner | QFile::WriteOwner));
        QCOMPARE(readFile(internal), QByteArray("old internal\n"));
        QCOMPARE(readFile(envPath()), env);
        QVERIFY(m_bus.callsOf(QStringLiteral("Reboot")).isEmpty());
    }

    // A fifo at lcdenv or at a GUI unit file: it is never opened for reading (that would
    // wait for a writer for ever, the boot partition would stay mounted and the temporary
    // address taken). A fifo at lcdenv holds no settings and is replaced by the new file;
    // a unit that is a fifo cannot be put back, so no unit is written, lcdenv goes back
    // and nothing reboots. Either way the configuration ends and the partition is unmounted.
    void fifoAtASettingsFile_data()
    {
        QTest::addColumn<QString>("fifo");
        QTest::newRow("lcdenv") << "lcdenv";
        QTest::newRow("internal unit") << "kx30-internal.service";
        QTest::newRow("external unit") << "kx30-external.service";
    }
    void fifoAtASettingsFile()
    {
        QFETCH(QString, fifo);
        answer(236, 1);
        answer(424, 100);
        answer(425, 1);
        const QByteArray env = "[General]\ndisplayVariant=100\ndualdisplay=0\n";
        QVERIFY(writeEnv(env));
        const bool atEnv = fifo == QLatin1String("lcdenv");
        const QString path = atEnv ? envPath() : unitDir() + QLatin1Char('/') + fifo;
        QFile::remove(path);
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
        if (atEnv)
            QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("display settings %1 are a fifo, not a file; it "
                                                                         "is replaced by a file").arg(path)));
        else
            QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("GUI unit file could not be read.*no reboot")));
        QVERIFY(runConfiguration(0));
        QVERIFY(!m_broker->isConfiguring());
        QVERIFY(!m_bus.isMounted(m_boot));
        QCOMPARE(m_bus.callsOf(QStringLiteral("Unmount")).size(), 1);
        struct stat st = {};
        if (atEnv) {
            checkEnv(envPath(), 100, 1, "ET1010", "spwg", "ET0700", "jeida");
            QCOMPARE(::lstat(QFile::encodeName(path).constData(), &st), 0);
            QVERIFY(S_ISREG(st.st_mode));
            QCOMPARE(m_bus.callsOf(QStringLiteral("Reboot")), QStringList{ kReboot });
        } else {
            QCOMPARE(readFile(envPath()), env);
            QCOMPARE(::lstat(QFile::encodeName(path).constData(), &st), 0);
            QVERIFY(S_ISFIFO(st.st_mode));
            QVERIFY(m_bus.callsOf(QStringLiteral("Reboot")).isEmpty());
        }
    }

    // A software update runs from a stick when the display set-up has changed: the files
    // are written at once, but the reboot, which would kill the update script part-way,
    // waits until the script has ended, whatever its outcome. A broker that ends before
    // the update says that the reboot has not happened yet; its next start, which finds
    // the files matching, makes it, once.
    void rebootWaitsForARunningUpdate_data()
    {
        QTest::addColumn<QString>("exit");
        QTest::addColumn<bool>("brokerEnds");
        QTest::newRow("update succeeds") << "exit 0" << false;
        QTest::newRow("update fails") << "exit 3" << false;
        QTest::newRow("the broker ends first") << "exit 0" << true;
    }
    void rebootWaitsForARunningUpdate()
    {
        QFETCH(QString, exit);
        QFETCH(bool, brokerEnds);
        clearFakeUpdateRelease();
        clearFakeUpdateCalls();
        QVERIFY(writeHeldFakeUpdateScript(exit));
        auto done = qScopeGuard([] {
            kx30UsbHandler::destroyInstance();
            clearFakeUpdateRelease();
            removeFakeUpdateScript();
        });
        answer(236, 1);
        answer(424, 100);
        answer(425, 1);
        kx30UsbHandler *usb = kx30UsbHandler::instance();
        const QString stick = m_bus.addFilesystem(QStringLiteral("sdu"), QString(), { QStringLiteral("dtb.sha256") },
                                                  false, true);
        QVERIFY(waitFor([&] { return usb->updateRunning(); }));

        QVERIFY(runConfiguration(0));
        checkEnv(envPath(), 100, 1, "ET1010", "spwg", "ET0700", "jeida");
        QCOMPARE(readFile(unitDir() + QStringLiteral("/kx30-internal.service")),
                 expectedUnit(QStringLiteral("kx30-internal-dual.service")));
        QCOMPARE(readFile(unitDir() + QStringLiteral("/kx30-external.service")),
                 expectedUnit(QStringLiteral("kx30-external-dual.service")));
        QVERIFY(!m_bus.isMounted(m_boot));
        QVERIFY(usb->updateRunning());
        QVERIFY(m_bus.callsOf(QStringLiteral("Reboot")).isEmpty());

        if (brokerEnds) {
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(
                    "broker ends before the software update has: the reboot for the new display set-up has not happened")));
            m_broker.reset();
        }
        QVERIFY(releaseFakeUpdate());
        if (brokerEnds) {
            QVERIFY(waitFor([&] { return !usb->updateRunning(); }, 10000));
            QVERIFY(m_bus.callsOf(QStringLiteral("Reboot")).isEmpty());
            m_bus.clearCalls();
            QVERIFY(runConfiguration(0));
            QVERIFY(waitFor([&] { return m_bus.callsOf(QStringLiteral("Reboot")) == QStringList{ kReboot }; }, 10000));
            // Made once: a further start reboots no more.
            m_broker.reset();
            QVERIFY(runConfiguration(0));
            QCOMPARE(m_bus.callsOf(QStringLiteral("Reboot")), QStringList{ kReboot });
        } else {
            QVERIFY(waitFor([&] { return m_bus.callsOf(QStringLiteral("Reboot")) == QStringList{ kReboot }; }, 10000));
        }
        QVERIFY(!usb->updateRunning());
        QCOMPARE(fakeUpdateCalls(), QStringList{ QStringLiteral("-d ") + m_bus.storageDir(stick) });
    }

    // A full boot partition: lcdenv stays as it was, no unit file is touched, no reboot.
    void fullBootPartition()
    {
        const QString reason = FullDisk::mountTiny(bootDir());
        if (!reason.isEmpty())
            QSKIP(qPrintable(reason));
        answer(236, 1);
        answer(424, 100);
        answer(425, 1);
        const QByteArray env = "[General]\ndisplayVariant=100\ndualdisplay=0\n";
        QVERIFY(writeEnv(env));
        QVERIFY(FullDisk::fill(bootDir()));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Could not write file .*/lcdenv: ")));
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("could not write display settings")));
        QVERIFY(runConfiguration(0));
        QCOMPARE(readFile(envPath()), env);
        QCOMPARE(FullDisk::entries(bootDir()), QStringList{ QStringLiteral("lcdenv") });
        QVERIFY(!QFile::exists(unitDir() + QStringLiteral("/kx30-internal.service")));
        QVERIFY(!QFile::exists(unitDir() + QStringLiteral("/kx30-external.service")));
        QVERIFY(m_bus.callsOf(QStringLiteral("Reboot")).isEmpty());
        QCOMPARE(m_bus.callsOf(QStringLiteral("Unmount")).size(), 1);
    }

    // Answers arriving in another order than asked decide as if they had come in order.
    void answersOutOfOrder()
    {
        for (quint16 p : { 236, 424, 425 })
            answer(p, -1);
        QVERIFY(runConfiguration(0, [&] {
            m_sim.sendTelegram(200, 8, 0x09, hex("A9 01 01"), 0x10);  // 425 = 1
            m_sim.sendTelegram(200, 8, 0x09, hex("A8 01 64"), 0x11);  // 424 = 100
            m_sim.sendTelegram(200, 8, 0x09, hex("EC 00 01"), 0x12);  // 236 = 1 (dual)
        }));
        QCOMPARE(m_broker->answerFlags(), 7);
        checkEnv(envPath(), 100, 1, "ET1010", "spwg", "ET0700", "jeida");
        QCOMPARE(readFile(unitDir() + QStringLiteral("/kx30-internal.service")),
                 expectedUnit(QStringLiteral("kx30-internal-dual.service")));
    }

    // An answer without its value byte counts as no answer.
    void answerWithoutValue()
    {
        m_sim.setParagraph(236, QByteArray());
        answer(424, 100);
        answer(425, 1);
        QTest::ignoreMessage(QtInfoMsg, "got a configuration paragraph response telegram from config controller with length < 2");
        QTest::ignoreMessage(QtInfoMsg, "got a configuration paragraph response telegram from config controller with length < 2");
        QTest::ignoreMessage(QtInfoMsg, "got a configuration paragraph response telegram from config controller with length < 2");
        const int reads = m_sim.readCount(236);
        QTest::ignoreMessage(QtWarningMsg, "no answer from the main control to paragraphs 236 after three requests; "
                                           "their initial values are used for the display set-up");
        QVERIFY(runConfiguration(0, [&] { m_broker->setLogInterval(0); }));  // each short answer has its line
        QCOMPARE(m_broker->answerFlags(), 6);
        QCOMPARE(m_sim.readCount(236) - reads, 3);
        // dual stayed 0: 424 gives the small panel, 425 = 1 falls to the last row.
        checkEnv(envPath(), 100, 1, "ET0700", "jeida", "ET1010", "spwg");
    }

    // Only the temporary client may feed the configuration socket.
    void forgedAnswerIgnored()
    {
        for (quint16 p : { 236, 424, 425 })
            answer(p, -1);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^no answer from the main control to "
                                                                             "paragraphs 236, 424, 425 ")));
        QUdpSocket forger;
        QVERIFY(runConfiguration(0, [&] {
            const QByteArray wire = hex("C8 08 04 00 09 EC 00 01");
            QByteArray crcInput = wire;
            const QByteArray datagram = wire + Kx30CrcForTest(crcInput) + char(0x05);
            forger.writeDatagram(datagram, QHostAddress(QHostAddress::LocalHost), m_broker->configOutPort());
        }));
        QCOMPARE(m_broker->answerFlags(), 0);
    }

    // A note of a put-off reboot makes a start whose files match reboot, but only a note
    // the broker itself left in its own folder: whatever another user could have put or
    // changed there (a link, a folder of his or one he may write to, a note that is a
    // link) neither forces a reboot nor is followed.
    void putOffRebootNote_data()
    {
        QTest::addColumn<QString>("place");
        QTest::addColumn<bool>("reboots");
        QTest::newRow("the broker's own note") << "own" << true;
        QTest::newRow("the folder is a link to a folder with a note") << "folder link" << false;
        QTest::newRow("the folder belongs to another user") << "foreign folder" << false;
        QTest::newRow("the folder may be written by others") << "open folder" << false;
        QTest::newRow("the note is a link") << "note link" << false;
        QTest::newRow("the note belongs to another user") << "foreign note" << false;
        QTest::newRow("the parent may be written by others") << "open parent" << false;
    }
    void putOffRebootNote()
    {
        QFETCH(QString, place);
        QFETCH(bool, reboots);
        if (place.startsWith(QLatin1String("foreign")) && ::geteuid() != 0)
            QSKIP("needs root to hand a file to another user");
        answer(236, 0);
        answer(424, 1);
        answer(425, 101);
        QVERIFY(writeEnv("[General]\ndisplayVariant=101\ndualdisplay=1\ndisp0=ET0700\ndisp2=ET1010\nfbcon=\n"
                         "disp0_lvdsmode=jeida\ndisp2_lvdsmode=spwg\n"));
        const QString run = root() + QStringLiteral("/run");
        const QString folder = run + QStringLiteral("/kx30");
        const QString elsewhere = root() + QStringLiteral("/elsewhere");
        QDir(elsewhere).removeRecursively();
        QVERIFY(QDir().mkpath(elsewhere));
        QVERIFY(QDir().mkpath(run));
        auto restoreRun = qScopeGuard([run] { ::chmod(QFile::encodeName(run).constData(), 0755); });
        const auto writeNote = [](const QString &path) {
            QFile note(path);
            return note.open(QIODevice::WriteOnly) && note.write("display set-up\n") > 0;
        };
        const auto mode = [](const QString &path, mode_t m) {
            return ::chmod(QFile::encodeName(path).constData(), m) == 0;
        };
        if (place == QLatin1String("folder link")) {
            QVERIFY(writeNote(elsewhere + QStringLiteral("/reboot")));
            QVERIFY(mode(elsewhere, 0700));
            QVERIFY(QFile::link(elsewhere, folder));
        } else {
            QVERIFY(QDir().mkpath(folder));
            QVERIFY(mode(folder, 0700));
            if (place == QLatin1String("note link")) {
                QVERIFY(writeNote(elsewhere + QStringLiteral("/note")));
                QVERIFY(QFile::link(elsewhere + QStringLiteral("/note"), folder + QStringLiteral("/reboot")));
            } else {
                QVERIFY(writeNote(folder + QStringLiteral("/reboot")));
            }
            if (place == QLatin1String("foreign folder"))
                QVERIFY(::chown(QFile::encodeName(folder).constData(), 65534, 65534) == 0);
            else if (place == QLatin1String("foreign note"))
                QVERIFY(::chown(QFile::encodeName(folder + QStringLiteral("/reboot")).constData(), 65534, 65534) == 0);
            else if (place == QLatin1String("open folder"))
                QVERIFY(mode(folder, 0777));
            else if (place == QLatin1String("open parent"))
                QVERIFY(mode(run, 0777));
        }
        if (!reboots)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^a put-off reboot cannot be looked up: ")));
        QVERIFY(runConfiguration(1));
        if (reboots) {
            QCOMPARE(m_bus.callsOf(QStringLiteral("Reboot")), QStringList{ kReboot });
            // Made: the note is struck off, and the next start does not reboot again.
            QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/reboot")));
            m_broker.reset();
            QVERIFY(runConfiguration(1));
            QCOMPARE(m_bus.callsOf(QStringLiteral("Reboot")), QStringList{ kReboot });
        } else {
            QVERIFY(m_bus.callsOf(QStringLiteral("Reboot")).isEmpty());
            // Nothing outside the broker's own folder was touched.
            QVERIFY(QFileInfo::exists(place == QLatin1String("note link") ? elsewhere + QStringLiteral("/note")
                                      : place == QLatin1String("folder link") ? elsewhere + QStringLiteral("/reboot")
                                      : folder + QStringLiteral("/reboot")));
        }
        QCOMPARE(readFile(unitDir() + QStringLiteral("/kx30-internal.service")), QByteArray());
    }

    // A refused reboot is reported; the phase still ends and frees the temporary address.
    void rebootFails()
    {
        answer(236, 1);
        answer(424, 100);
        answer(425, 1);
        m_bus.failNext(QStringLiteral("Reboot"), QStringLiteral("org.freedesktop.DBus.Error.AccessDenied"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("reboot request failed")));
        QVERIFY(runConfiguration(0));
        QCOMPARE(m_bus.callsOf(QStringLiteral("Reboot")).size(), 1);
        QVERIFY(!m_bus.isMounted(m_boot));
    }

    void noBootPartition()
    {
        m_bus.reset();
        answer(236, 0);
        answer(424, 1);
        answer(425, 1);
        QTest::ignoreMessage(QtWarningMsg, "Could not mount!");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no partition with the UUID")));
        QVERIFY(runConfiguration(0));
        checkEnv(root() + QStringLiteral("/lcdenv"), 100, 1, "ET0700", "jeida", "ET1010", "spwg");
        QVERIFY(m_bus.callsOf(QStringLiteral("Mount")).isEmpty());
        QVERIFY(m_bus.callsOf(QStringLiteral("Unmount")).isEmpty());
        QCOMPARE(m_bus.callsOf(QStringLiteral("Reboot")), QStringList{ kReboot });
    }

private:
    // CRC-16/CCITT-FALSE, written here from its definition (not the library's routine).
    static QByteArray Kx30CrcForTest(const QByteArray &bytes)
    {
        quint16 crc = 0xFFFF;
        for (char c : bytes) {
            crc ^= quint16(quint8(c)) << 8;
            for (int i = 0; i < 8; ++i)
                crc = (crc & 0x8000) ? quint16((crc << 1) ^ 0x1021) : quint16(crc << 1);
        }
        QByteArray out;
        out.append(char(crc >> 8)).append(char(crc & 0xFF));
        return out;
    }
};

int main(int argc, char **argv)
{
    FullDisk::enterPrivateMountNamespace();
    QCoreApplication app(argc, argv);
    TestBrokerConfig t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_brokerconfig.moc"
