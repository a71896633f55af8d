// The kx30-telegrambroker program as started by its unit: simulated main control on the
// pseudo-terminal, fake UDisks2 and systemd on the private bus.

#include "../foreignuser.h"
#include "brokertestsupport.h"

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSettings>
#include <QtTest>

#include <algorithm>
#include <csignal>
#include <memory>
#include <sys/stat.h>
#include <sys/types.h>

namespace {

QString testDir()
{
    return qEnvironmentVariable("KX30_TEST_DIR");
}

QList<qint64> pidsIn(const QString &name)
{
    QList<qint64> pids;
    QFile f(testDir() + QLatin1Char('/') + name);
    if (f.open(QIODevice::ReadOnly))
        for (const QByteArray &line : f.readAll().split('\n'))
            if (!line.trimmed().isEmpty())
                pids << line.trimmed().toLongLong();
    return pids;
}

// Gone, or a zombie nobody has collected yet (an orphan's new parent may never do so).
bool processGone(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray line = stat.readAll();
    const int close = line.lastIndexOf(')');
    return close < 0 || line.mid(close + 2, 1) == "Z";
}

// The display set-up the simulator's answers below lead to (236 = 0, 424 = 1, 425 = 101,
// marker 1): an lcdenv that holds it needs no reboot.
const QList<QPair<QString, QVariant>> kSetUp = {
    { "displayVariant", 101 }, { "dualdisplay", 1 }, { "disp0", "ET0700" }, { "disp0_lvdsmode", "jeida" },
    { "disp2", "ET1010" }, { "disp2_lvdsmode", "spwg" }, { "fbcon", "" },
};

// A process that stops itself before its program runs, so that the test knows its pid
// first; SIGCONT lets it go on.
class HeldProcess : public QProcess
{
protected:
    void setupChildProcess() override { ::raise(SIGSTOP); }
};

// One run of the broker program, its output kept.
struct BrokerRun
{
    QProcess proc;
    QByteArray log;

    bool start()
    {
        proc.setProcessChannelMode(QProcess::MergedChannels);
        proc.start(QStringLiteral(KX30_BROKER_PROGRAM), QStringList());
        return proc.waitForStarted(10000);
    }
    bool logged(const QByteArray &text, int timeoutMs = 15000)
    {
        return waitFor([&] {
            log += proc.readAll();
            return log.contains(text);
        }, timeoutMs);
    }
    bool signalAndWait(int sig)
    {
        ::kill(pid_t(proc.processId()), sig);
        const bool ended = waitFor([&] {
            log += proc.readAll();
            return proc.state() == QProcess::NotRunning;
        }, 20000);
        log += proc.readAll();
        return ended;
    }
    ~BrokerRun()
    {
        if (proc.state() != QProcess::NotRunning) {
            proc.kill();
            proc.waitForFinished(5000);
        }
    }
};

} // namespace

// A run whose configuration missed an answer of the simulated main control (a busy
// machine may hold one past the broker's three requests) decided a set-up other than the
// one the test made: it tells nothing about what is tested, and is skipped with the reason.
const char kMissedAnswerSkip[] = "the simulated main control did not answer within the broker's three configuration "
                                 "requests (a busy machine): the display set-up it decided is not the one under test";

// A broker started with its configuration made, or the test skipped as above.
#define START_CONFIGURED(run)                                                                             \
    do {                                                                                                  \
        QVERIFY2(startConfigured(run), (run).log.constData());                                            \
        if (answersMissed((run).proc, (run).log))                                                         \
            QSKIP(kMissedAnswerSkip);                                                                     \
    } while (false)

class TestBrokerProgram : public QObject
{
    Q_OBJECT

private:
    FakeBus m_bus;
    SimHarness m_sim;
    QProcess m_broker;
    QByteArray m_log;
    QString m_boot;

    // A fake update script that records its pid, starts a child that would outlive it
    // (only a signal to the script's whole process group ends that one too) and records
    // the child's pid, runs until released or ended by a signal (its process group's, when
    // it leads one), and records its end.
    static bool writeBlockingUpdateScript()
    {
        return writeFakeUpdateScript(QStringLiteral(
                "echo $$ >> \"$KX30_TEST_DIR/update-pids.txt\"\n"
                // The shell reports an ended command on its error output, which a killed
                // broker's pipe no longer takes: that write would end it before its trap.
                "exec 2>> \"$KX30_TEST_DIR/update-errors.txt\"\n"
                // Started before the trap: a child forked after it keeps the shell's handler
                // until it execs, and a signal that comes in that window is taken and lost.
                "sleep 300 < /dev/null > /dev/null 2>&1 &\n"
                "trap 'echo $$ >> \"$KX30_TEST_DIR/update-ends.txt\"; exit 143' TERM\n"
                // Recorded last: once the child is recorded, the script is ready for a signal.
                "echo $! >> \"$KX30_TEST_DIR/update-children.txt\"\n"

                "while [ ! -e \"$KX30_TEST_DIR/release\" ]; do sleep 0.05; done\n"
                "echo $$ >> \"$KX30_TEST_DIR/update-ends.txt\"\n"
                "exit 0"));
    }

    // Fresh fake objects: the boot partition with an lcdenv that matches the set-up (or
    // none), no notes of an earlier broker, no update run before.
    void freshStart(bool matchingEnv)
    {
        stopServingBroker();
        m_bus.reset();
        m_boot = m_bus.addFilesystem(QStringLiteral("mmcblk0p1"), QStringLiteral("0cc66cc0-01"), {}, false, false);
        const QString env = m_bus.storageDir(m_boot) + QStringLiteral("/lcdenv");
        QFile::remove(env);
        if (matchingEnv) {
            QVERIFY(QDir().mkpath(m_bus.storageDir(m_boot)));
            QSettings s(env, QSettings::IniFormat);
            for (const auto &kv : kSetUp)
                s.setValue(kv.first, kv.second);
        }
        QDir(qEnvironmentVariable("KX30_SYSROOT") + QStringLiteral("/run/kx30")).removeRecursively();
        for (const char *name : { "update-pids.txt", "update-children.txt", "update-ends.txt", "update-errors.txt",
                                  "release" })
            QFile::remove(testDir() + QLatin1Char('/') + QLatin1String(name));
        clearFakeUpdateCalls();
        QVERIFY(writeBlockingUpdateScript());
        m_sim.setParagraph(236, QByteArray(1, 0));
        m_sim.setParagraph(424, QByteArray(1, 1));
        m_sim.setParagraph(425, QByteArray(1, 101));
    }

    void stopServingBroker()
    {
        if (m_broker.state() != QProcess::NotRunning) {
            m_broker.terminate();
            if (!m_broker.waitForFinished(10000))
                m_broker.kill();
            m_broker.waitForFinished(5000);
        }
    }

    // Starts the broker and waits until its start-up configuration has decided (it
    // unmounts the boot partition last).
    bool startConfigured(BrokerRun &run)
    {
        const int unmounts = m_bus.callsOf(QStringLiteral("Unmount")).count(
                QStringLiteral("Unmount ") + m_boot + QStringLiteral(" {}"));
        m_sim.announce(1);
        if (!run.start() || !run.logged("Broker listening"))
            return false;
        return waitFor([&] {
            run.log += run.proc.readAll();
            return m_bus.callsOf(QStringLiteral("Unmount")).count(QStringLiteral("Unmount ") + m_boot
                                                                  + QStringLiteral(" {}")) > unmounts;
        }, 15000);
    }

    // Whether the broker's configuration missed an answer (its log, taken into log).
    static bool answersMissed(QProcess &broker, QByteArray &log)
    {
        // Written before the partition was unmounted or the reboot asked for: in the pipe by now.
        while (broker.waitForReadyRead(0))
            ;
        log += broker.readAll();
        return log.contains("no answer from the main control to paragraphs");
    }

    static void endLeftScripts()
    {
        for (const char *file : { "update-pids.txt", "update-children.txt" })
            for (qint64 pid : pidsIn(QLatin1String(file)))
                if (!processGone(pid))
                    ::kill(pid_t(pid), SIGKILL);
    }

    // Whether every child the fake script started is gone (once it has started one).
    static bool scriptChildrenGone()
    {
        const QList<qint64> children = pidsIn(QStringLiteral("update-children.txt"));
        return !children.isEmpty() && std::all_of(children.begin(), children.end(), processGone);
    }

    bool logContains(const QByteArray &text, int timeoutMs = 10000)
    {
        return waitFor([&] {
            m_log += m_broker.readAll();
            return m_log.contains(text);
        }, timeoutMs);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_bus.start());
        QVERIFY(QDir().mkpath(qEnvironmentVariable("KX30_SYSROOT") + QStringLiteral("/lib/systemd/system")));
        QVERIFY(m_sim.start());
    }

    void cleanupTestCase()
    {
        stopServingBroker();
        m_sim.stop();
    }

    void cleanup()
    {
        endLeftScripts();
        removeFakeUpdateScript();
        clearFakeUpdateRelease();
    }

    void startsConfiguresAndServes()
    {
        const QString boot = m_bus.addFilesystem(QStringLiteral("mmcblk0p1"), QStringLiteral("0cc66cc0-01"), {},
                                                 false, false);
        m_sim.setParagraph(236, QByteArray(1, 0));
        m_sim.setParagraph(424, QByteArray(1, 1));
        m_sim.setParagraph(425, QByteArray(1, 101));
        m_sim.announce(1);

        m_broker.setProcessChannelMode(QProcess::MergedChannels);
        m_broker.start(QStringLiteral(KX30_BROKER_PROGRAM), QStringList());
        QVERIFY(m_broker.waitForStarted(10000));
        QVERIFY2(logContains("Broker listening"), m_log.constData());
        QVERIFY(logContains("using 148 as temporary address"));

        // A missing lcdenv always differs: the configuration ends with new settings and one
        // reboot request. (Its values are checked where the link's windows can be widened.)
        QVERIFY2(waitFor([&] { return !m_bus.callsOf(QStringLiteral("Reboot")).isEmpty(); }, 15000), m_log.constData());
        if (answersMissed(m_broker, m_log))
            QSKIP(kMissedAnswerSkip);
        // Single display (236 = 0), external panel variant 101 (425 = 101 with marker 1),
        // internal panel ET0700 (424 = 1); a missing file marks the set-up as changed.
        QSettings env(m_bus.storageDir(boot) + QStringLiteral("/lcdenv"), QSettings::IniFormat);
        const QList<QPair<QString, QVariant>> expected = {
            {"displayVariant", 101}, {"dualdisplay", 1},
            {"disp0", "ET0700"}, {"disp0_lvdsmode", "jeida"},
            {"disp2", "ET1010"}, {"disp2_lvdsmode", "spwg"}, {"fbcon", ""},
        };
        for (const auto &kv : expected)
            QCOMPARE(env.value(kv.first).toString(), kv.second.toString());
        // The units: the external display's GUI runs with its panel's devices, the
        // internal one does not start (marker 1).
        const QString units = qEnvironmentVariable("KX30_SYSROOT") + QStringLiteral("/lib/systemd/system/");
        QFile externalUnit(units + QStringLiteral("kx30-external.service"));
        QFile internalUnit(units + QStringLiteral("kx30-internal.service"));
        QVERIFY(externalUnit.open(QIODevice::ReadOnly));
        QVERIFY(internalUnit.open(QIODevice::ReadOnly));
        const QList<QByteArray> externalLines = externalUnit.readAll().split('\n');
        const QList<QByteArray> internalLines = internalUnit.readAll().split('\n');
        for (const char *line : {"ExecStart=/usr/bin/kx30 -r external", "ConditionPathIsSymbolicLink=/dev/input/touch/external",
                                 "ConditionPathIsSymbolicLink=/dev/fb4", "Environment=QT_QPA_EGLFS_FB=/dev/fb4",
                                 "Environment=QT_QPA_EVDEV_TOUCHSCREEN_PARAMETERS=/dev/input/touch/external",
                                 "ExecStopPost=/bin/sh -c \"/bin/cat /dev/zero > /dev/fb4\"", "Restart=always"})
            QVERIFY2(externalLines.contains(line), line);
        QVERIFY(internalLines.contains("#ExecStart=/usr/bin/kx30 -r internal"));
        QVERIFY(!internalLines.contains("ExecStart=/usr/bin/kx30 -r internal"));
        QVERIFY(internalLines.contains("ConditionPathIsSymbolicLink=/dev/input/touch/internal"));
        QVERIFY(waitFor([&] { return !m_bus.isMounted(boot); }));

        // The external display registers once the temporary address is free again.
        QByteArray reply;
        QLocalSocket gui;
        QVERIFY(waitFor([&] {
            if (gui.state() != QLocalSocket::ConnectedState) {
                gui.abort();
                gui.connectToServer(Kx30Local::serverPath(QStringLiteral("kx30TelegramBroker")));
                if (!gui.waitForConnected(1000))
                    return false;
                gui.write(QByteArray::fromHex("01942024009406"));
                gui.waitForBytesWritten(1000);
            }
            reply += gui.readAll();
            return reply.size() == 2;
        }, 15000));
        QVERIFY(((quint8(reply.at(0)) << 8) | quint8(reply.at(1))) > 0x2024);

        // A stick: mounted, announced to the external display, released by the echo.
        RecordingServer external(QStringLiteral("kx30GuiExternalUsbNotify"));
        external.setEchoMode(RecordingServer::EchoExact);
        QVERIFY(external.listen());
        const QString stick = m_bus.addFilesystem(QStringLiteral("sdb1"), QString(), {}, false, true);
        QVERIFY2(waitFor([&] { return external.received() == QStringList{ m_bus.storageDir(stick) }; }),
                 m_log.constData());
        QVERIFY(waitFor([&] { return !m_bus.isMounted(stick) && !m_bus.callsOf(QStringLiteral("Unmount")).isEmpty(); }));
        QCOMPARE(m_broker.state(), QProcess::Running);
    }

    // The unit stops and restarts the broker with SIGTERM while an update runs from a
    // stick: the broker leaves its event loop and ends cleanly; the script (and what it
    // started) is ended, the GUIs learn that the update failed, and the stick, which no
    // later run of the broker could give back, is unmounted, whether or not a GUI had
    // given it back already. The next start finds nothing to do: no second script, no
    // reboot. SIGINT and SIGHUP end the broker the same way.
    void endedDuringAnUpdate_data()
    {
        QTest::addColumn<int>("sig");
        QTest::addColumn<bool>("guiGaveStickBack");
        QTest::newRow("SIGTERM, the GUI gave the stick back") << int(SIGTERM) << true;
        QTest::newRow("SIGTERM, no GUI took the stick") << int(SIGTERM) << false;
        QTest::newRow("SIGINT") << int(SIGINT) << true;
        QTest::newRow("SIGHUP") << int(SIGHUP) << false;
    }
    void endedDuringAnUpdate()
    {
        QFETCH(int, sig);
        QFETCH(bool, guiGaveStickBack);
        freshStart(true);
        RecordingServer starting(QStringLiteral("kxNNNGuiNotifyUpdateStarting"));
        RecordingServer succeeded(QStringLiteral("kxNNNGuiNotifyUpdateSucceeded"));
        RecordingServer failed(QStringLiteral("kxNNNGuiNotifyUpdateFailed"));
        RecordingServer external(QStringLiteral("kx30GuiExternalUsbNotify"));
        external.setEchoMode(RecordingServer::EchoExact);
        QVERIFY(starting.listen());
        QVERIFY(succeeded.listen());
        QVERIFY(failed.listen());
        if (guiGaveStickBack)
            QVERIFY(external.listen());

        {
            BrokerRun broker;
            START_CONFIGURED(broker);
            QVERIFY(m_bus.callsOf(QStringLiteral("Reboot")).isEmpty());
            const QString stick = m_bus.addFilesystem(QStringLiteral("sdu"), QString(),
                                                      { QStringLiteral("dtb.sha256") }, false, true);
            const QString root = m_bus.storageDir(stick);
            QVERIFY2(waitFor([&] { return pidsIn(QStringLiteral("update-pids.txt")).size() == 1; }, 10000),
                     broker.log.constData());
            const qint64 script = pidsIn(QStringLiteral("update-pids.txt")).first();
            QVERIFY(waitFor([&] { return pidsIn(QStringLiteral("update-children.txt")).size() == 1; }));
            QCOMPARE(starting.received(), QStringList{ root });
            if (guiGaveStickBack) {
                QVERIFY(waitFor([&] { return external.received() == QStringList{ root }; }));
                QVERIFY2(broker.logged("stays mounted until the update that runs from it has ended"),
                         broker.log.constData());
            }
            QVERIFY(m_bus.isMounted(stick));

            QVERIFY2(broker.signalAndWait(sig), broker.log.constData());
            QVERIFY2(broker.proc.exitStatus() == QProcess::NormalExit && broker.proc.exitCode() == 0,
                     broker.log.constData());
            QVERIFY(waitFor([&] { return processGone(script); }));
            QCOMPARE(pidsIn(QStringLiteral("update-ends.txt")), QList<qint64>{ script });
            // What the script started went with it: nothing of the update is left running.
            QVERIFY2(waitFor([&] { return scriptChildrenGone(); }), broker.log.constData());
            QVERIFY2(broker.log.contains("the update script is ended and the update reported as failed"),
                     broker.log.constData());
            QVERIFY(waitFor([&] { return failed.received() == QStringList{ root }; }));
            QVERIFY(succeeded.received().isEmpty());
            QVERIFY(!m_bus.isMounted(stick));
            QCOMPARE(m_bus.callsOf(QStringLiteral("Unmount")).count(QStringLiteral("Unmount ") + stick
                                                                    + QStringLiteral(" {}")), 1);
        }

        // The next start: no script left over, nothing put off.
        BrokerRun again;
        START_CONFIGURED(again);
        QVERIFY(m_bus.callsOf(QStringLiteral("Reboot")).isEmpty());
        QCOMPARE(pidsIn(QStringLiteral("update-pids.txt")).size(), 1);
        QVERIFY(!again.log.contains("still runs"));
        QVERIFY(again.signalAndWait(SIGTERM));
        QVERIFY2(again.proc.exitStatus() == QProcess::NormalExit && again.proc.exitCode() == 0, again.log.constData());
    }

    // A broker killed outright (SIGKILL: no handler runs) leaves its update script running.
    // The next run takes that script on instead of starting a second one, for the same or
    // another stick; a display set-up it changes meanwhile waits with its reboot. Ended
    // with SIGTERM, it ends the script and says the reboot is still to come; the run
    // after that makes the reboot once, and later runs no more. Where the script ends by
    // itself instead, the running broker reboots as soon as it has.
    void putOffRebootSurvivesARestart_data()
    {
        QTest::addColumn<bool>("scriptEndsFirst");
        QTest::newRow("the broker is ended before the script") << false;
        QTest::newRow("the script ends while the broker runs") << true;
    }
    void putOffRebootSurvivesARestart()
    {
        QFETCH(bool, scriptEndsFirst);
        const QString reboot = QStringLiteral("Reboot /org/freedesktop/systemd1");
        freshStart(true);
        RecordingServer starting(QStringLiteral("kxNNNGuiNotifyUpdateStarting"));
        RecordingServer failed(QStringLiteral("kxNNNGuiNotifyUpdateFailed"));
        QVERIFY(starting.listen());
        QVERIFY(failed.listen());

        BrokerRun killed;
        START_CONFIGURED(killed);
        const QString stick = m_bus.addFilesystem(QStringLiteral("sdu"), QString(), { QStringLiteral("dtb.sha256") },
                                                  false, true);
        QVERIFY2(waitFor([&] { return pidsIn(QStringLiteral("update-pids.txt")).size() == 1; }, 10000),
                 killed.log.constData());
        const qint64 script = pidsIn(QStringLiteral("update-pids.txt")).first();
        QVERIFY(waitFor([&] { return pidsIn(QStringLiteral("update-children.txt")).size() == 1; }));
        // The broker notes the script right after starting it, but a busy machine may run
        // the script first: killed before its note, no later run could know of the script.
        QVERIFY2(waitFor([&] {
            QFile note(qEnvironmentVariable("KX30_SYSROOT") + QStringLiteral("/run/kx30/update"));
            return note.open(QIODevice::ReadOnly) && note.readLine().split(' ').value(0).toLongLong() == script;
        }), killed.log.constData());
        QVERIFY(killed.signalAndWait(SIGKILL));
        QVERIFY(!processGone(script));
        const QString root = m_bus.storageDir(stick);

        // The files no longer match: this start changes the set-up while the script runs.
        QFile::remove(m_bus.storageDir(m_boot) + QStringLiteral("/lcdenv"));
        m_bus.clearCalls();
        BrokerRun during;
        START_CONFIGURED(during);
        QVERIFY(m_bus.callsOf(QStringLiteral("Reboot")).isEmpty());
        QVERIFY2(during.logged("the reboot is put off until the software update"), during.log.constData());
        {
            QSettings env(m_bus.storageDir(m_boot) + QStringLiteral("/lcdenv"), QSettings::IniFormat);
            QCOMPARE(env.value(QStringLiteral("displayVariant")).toInt(), 101);
        }
        // Another update stick: announced as starting, but no second script.
        const QString second = m_bus.addFilesystem(QStringLiteral("sdv"), QString(), { QStringLiteral("dtb.sha256") },
                                                   false, true);
        QVERIFY(waitFor([&] { return starting.received().contains(m_bus.storageDir(second)); }));
        QVERIFY(m_bus.isMounted(second));
        QCOMPARE(pidsIn(QStringLiteral("update-pids.txt")), QList<qint64>{ script });
        QCOMPARE(fakeUpdateCalls().size(), 1);
        QVERIFY(failed.received().isEmpty());
        QVERIFY2(during.log.contains("still runs"), during.log.constData());

        if (scriptEndsFirst) {
            QVERIFY(releaseFakeUpdate());
            QVERIFY2(waitFor([&] { return m_bus.callsOf(QStringLiteral("Reboot")) == QStringList{ reboot }; }, 10000),
                     during.log.constData());
            QCOMPARE(failed.received(), QStringList{ root });
            QVERIFY(waitFor([&] { return !m_bus.isMounted(stick); }));
            QVERIFY(during.signalAndWait(SIGTERM));
            QVERIFY2(!during.log.contains("has not happened"), during.log.constData());
        } else {
            QVERIFY(during.signalAndWait(SIGTERM));
            QVERIFY2(during.proc.exitStatus() == QProcess::NormalExit && during.proc.exitCode() == 0,
                     during.log.constData());
            QVERIFY(waitFor([&] { return processGone(script); }));
            QVERIFY2(pidsIn(QStringLiteral("update-ends.txt")) == QList<qint64>{ script }, during.log.constData());
            // A script taken on from the killed broker goes with its whole group as well.
            QVERIFY2(waitFor([&] { return scriptChildrenGone(); }), during.log.constData());
            QVERIFY(waitFor([&] { return failed.received() == QStringList{ root }; }));
            QVERIFY(!m_bus.isMounted(stick));
            QVERIFY2(during.log.contains("the reboot for the new display set-up has not happened yet; the broker's "
                                         "next start makes it once no update runs"),
                     during.log.constData());
            QVERIFY(m_bus.callsOf(QStringLiteral("Reboot")).isEmpty());

            // The files match now; the note alone makes the next start reboot.
            BrokerRun after;
            START_CONFIGURED(after);
            QCOMPARE(m_bus.callsOf(QStringLiteral("Reboot")), QStringList{ reboot });
            QVERIFY(after.signalAndWait(SIGTERM));
        }
        // Made once: the next start does not reboot again, and starts no script.
        BrokerRun later;
        START_CONFIGURED(later);
        QCOMPARE(m_bus.callsOf(QStringLiteral("Reboot")), QStringList{ reboot });
        QCOMPARE(pidsIn(QStringLiteral("update-pids.txt")), QList<qint64>{ script });
        QVERIFY(later.signalAndWait(SIGTERM));
    }

    // The fatal ends: each run of the program must end with a clear message and a status
    // that tells its unit to start it again.
    void fatalEnds_data()
    {
        QTest::addColumn<QString>("cause");
        QTest::addColumn<QByteArray>("message");
        QTest::newRow("serial device missing") << "serial" << QByteArray("Error opening serial: ");
        QTest::newRow("port 8889 held by another user") << "8889" << QByteArray("UDP port 8889 on 127.0.0.1 is taken by another process");
        QTest::newRow("port 8888 held by another user") << "8888" << QByteArray("UDP port 8888 on 127.0.0.1 is taken by another process");
    }
    void fatalEnds()
    {
        QFETCH(QString, cause);
        QFETCH(QByteArray, message);
        // Runs after the serving broker: it gives the line and the ports back first.
        if (m_broker.state() != QProcess::NotRunning) {
            m_broker.terminate();
            QVERIFY(m_broker.waitForFinished(10000));
        }
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        ForeignUser holder;
        if (cause == QLatin1String("serial"))
            env.insert(QStringLiteral("KX30_SYSROOT"), qEnvironmentVariable("KX30_TEST_DIR") + QStringLiteral("/no-device-root"));
        else
            QVERIFY(holder.holdUdpPort(quint16(cause.toUInt()), false));
        if (cause != QLatin1String("serial"))
            m_sim.announce(0);

        QProcess broker;
        broker.setProcessEnvironment(env);
        broker.setProcessChannelMode(QProcess::MergedChannels);
        broker.start(QStringLiteral(KX30_BROKER_PROGRAM), QStringList());
        QVERIFY(broker.waitForStarted(10000));
        const bool ended = waitFor([&] { return broker.state() == QProcess::NotRunning; }, 20000);
        if (!ended)
            broker.kill();
        broker.waitForFinished(5000);
        const QByteArray log = broker.readAll();
        QVERIFY2(ended, log.constData());
        QVERIFY2(log.contains(message), log.constData());
        QVERIFY2(broker.exitStatus() == QProcess::CrashExit || broker.exitCode() != 0, log.constData());
    }

    // Something other than the socket folder at its place (a folder others may write to,
    // holding files and links, a file, a link): it is removed without following a link,
    // the folder is made anew and the broker serves. Where the name
    // cannot be taken at all, the broker says so and keeps running, trying again, instead
    // of ending into a restart loop.
    void controlNameTaken_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::newRow("folder with files and a link") << "folder";
        QTest::newRow("plain file") << "file";
        QTest::newRow("link to a file elsewhere") << "link";
        QTest::newRow("socket folder is a file") << "blocked";
        QTest::newRow("another user's folder tree 40 levels deep") << "foreign deep";
        QTest::newRow("folder tree 40 levels deep at the name") << "deep at name";
    }
    void controlNameTaken()
    {
        QFETCH(QString, entry);
        stopBroker();
        if (QTest::currentTestFailed())
            return;
        const QString base = qEnvironmentVariable("KX30_TEST_DIR") + QStringLiteral("/ctl-") + entry;
        const QString tmp = base + QStringLiteral("/tmp");
        const QString name = tmp + QStringLiteral("/kx30");
        const QString outside = base + QStringLiteral("/keep");
        QVERIFY(QDir().mkpath(tmp));
        {
            QFile keep(outside);
            QVERIFY(keep.open(QIODevice::WriteOnly));
            keep.write("not the broker's");
        }
        if (entry == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(name + QStringLiteral("/deeper/still")));
            QFile inner(name + QStringLiteral("/deeper/file"));
            QVERIFY(inner.open(QIODevice::WriteOnly));
            QVERIFY(QFile::link(outside, name + QStringLiteral("/deeper/still/link")));
            QVERIFY(QFile::link(base, name + QStringLiteral("/up")));
        } else if (entry == QLatin1String("file")) {
            QFile file(name);
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else if (entry == QLatin1String("link")) {
            QVERIFY(QFile::link(outside, name));
        } else if (entry == QLatin1String("foreign deep")) {
            if (::geteuid() != 0)
                QSKIP("needs root to act as another user (uid 65534)");
            QVERIFY(QFile::setPermissions(tmp, QFileDevice::Permissions(0x7777)));
            QVERIFY(ForeignUser::makeFolder(name, 40));
            QVERIFY(ForeignUser::makeLink(name + QStringLiteral("/d/up"), base));
        } else if (entry == QLatin1String("deep at name")) {
            // The socket folder as the system makes it, a tree at the broker's name in it.
            QVERIFY(QDir().mkdir(name));
            QVERIFY(QFile::setPermissions(name, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
            QString deepest = name + QStringLiteral("/kx30TelegramBroker");
            for (int level = 0; level < 40; ++level)
                deepest += QStringLiteral("/d");
            QVERIFY(QDir().mkpath(deepest));
            QVERIFY(QFile::link(outside, deepest + QStringLiteral("/link")));
        } else {
            QVERIFY(QDir(tmp).removeRecursively());
            QFile file(tmp);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        m_sim.announce(0);

        QProcess broker;
        QVERIFY(startBroker(broker, tmp));
        QByteArray log;
        const auto logged = [&](const QByteArray &text, int ms) {
            return waitFor([&] {
                log += broker.readAll();
                return log.contains(text) || broker.state() == QProcess::NotRunning;
            }, ms) && log.contains(text);
        };
        if (entry == QLatin1String("blocked")) {
            QVERIFY2(logged("Unable to start listening, server reports: ", 20000), log.constData());
            QVERIFY2(log.contains("trying again"), log.constData());
            // Still running, and serving once the folder can be used.
            QVERIFY(QFile::remove(tmp));
            QVERIFY(QDir().mkpath(tmp));
        }
        QVERIFY2(logged("Broker listening", 20000), log.constData());
        QCOMPARE(broker.state(), QProcess::Running);
        QLocalSocket gui;
        gui.connectToServer(name + QStringLiteral("/kx30TelegramBroker"));
        QVERIFY2(gui.waitForConnected(5000), qPrintable(gui.errorString()));
        // Nothing outside the name was touched through a link.
        QFile keep(outside);
        QVERIFY(keep.open(QIODevice::ReadOnly));
        QCOMPARE(keep.readAll(), QByteArray("not the broker's"));
        QVERIFY(QFileInfo::exists(base + QStringLiteral("/tmp")));

        gui.abort();
        endBroker(broker);
    }

    // A broker started with another user's folder of 20,000 entries at the socket folder's
    // place: it moves the folder out of the way and listens at once, a GUI registers, and
    // the tree is removed in the background.
    void wideForeignTreeAtTheFolder()
    {
        if (::geteuid() != 0)
            QSKIP("needs root to act as another user (uid 65534)");
        stopBroker();
        const QString tmp = qEnvironmentVariable("KX30_TEST_DIR") + QStringLiteral("/wide/tmp");
        QVERIFY(QDir().mkpath(tmp));
        QCOMPARE(::chmod(QFile::encodeName(tmp).constData(), 01777), 0);
        QVERIFY(ForeignUser::makeWideFolder(tmp + QStringLiteral("/kx30"), 20000, 50));
        QProcess broker;
        QByteArray log;
        startListening(broker, log, tmp);
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(log.contains("is a folder of user 65534 with mode 0755, not the system's socket folder: it is moved to "
                              + QFile::encodeName(tmp) + "/.kx30-removed-"),
                 log.constData());
        QVERIFY2(registers(tmp, 0x94), log.constData());
        QVERIFY(waitFor([&] {
            return QDir(tmp).entryList({QStringLiteral(".kx30-removed-*")}, QDir::AllEntries | QDir::Hidden).isEmpty();
        }, 30000));
        log += broker.readAll();
        QVERIFY2(!log.contains("could not be removed"), log.constData());
        endBroker(broker);
    }

    // Another user foresees the hidden names a foreign folder at the socket folder's place
    // might be moved to (named after the broker's pid and a count) and takes 1,000 of them
    // with files, links and folders of his, before the broker runs; then he puts a folder
    // of his at the socket folder's place. The broker needs none of those names: it moves
    // his folder out of the way at once, listens, and a GUI registers within one of its
    // retries. The names he took stay his.
    void hiddenNamesTakenInAdvance()
    {
        if (::geteuid() != 0)
            QSKIP("needs root to act as another user (uid 65534)");
        stopBroker();
        const QString tmp = testDir() + QStringLiteral("/taken/tmp");
        QVERIFY(QDir().mkpath(tmp));
        QCOMPARE(::chmod(QFile::encodeName(tmp).constData(), 01777), 0);
        HeldProcess broker;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TMPDIR"), tmp);
        broker.setProcessEnvironment(env);
        broker.setProcessChannelMode(QProcess::MergedChannels);
        broker.start(QStringLiteral(KX30_BROKER_PROGRAM), QStringList());
        const qint64 pid = broker.processId();
        QVERIFY(pid > 0);
        auto end = qScopeGuard([&broker] {
            if (broker.processId() > 0)
                ::kill(pid_t(broker.processId()), SIGCONT);
            endBroker(broker);
        });
        QStringList taken;
        for (int n = 1; n <= 1000; ++n)
            taken << tmp + QStringLiteral("/.kx30-removed-%1-%2").arg(pid).arg(n);
        QVERIFY(ForeignUser::takeNames(taken));
        QVERIFY(ForeignUser::makeFolder(tmp + QStringLiteral("/kx30"), 3));

        QCOMPARE(::kill(pid_t(pid), SIGCONT), 0);
        QVERIFY(broker.waitForStarted(10000));
        m_sim.announce(0);
        QByteArray log;
        QVERIFY2(waitFor([&] {
            log += broker.readAll();
            return log.contains("Broker listening") || log.contains("refused");
        }, 20000), log.constData());
        QVERIFY2(!log.contains("refused"), log.constData());
        QVERIFY2(log.contains("is a folder of user 65534 with mode 0755, not the system's socket folder: it is moved to "),
                 log.constData());
        QVERIFY2(registers(tmp, 0x94, 5000), log.constData());
        for (const QString &name : taken) {
            struct stat st = {};
            QVERIFY2(::lstat(QFile::encodeName(name).constData(), &st) == 0 && st.st_uid == ForeignUser::uid,
                     qPrintable(name));
        }
    }

    // What a removal leaves when its process ends first (hidden folders of the system's
    // own, in the temporary folder and in the socket folder) goes when the broker starts,
    // without following the links in it. Entries of another user under the same kind of
    // name, a link of that name, and a folder of that name that others may read are not
    // the system's and stay as they are.
    void leftoversRemovedAtStart()
    {
        if (::geteuid() != 0)
            QSKIP("needs root to act as another user (uid 65534)");
        stopBroker();
        const QString tmp = testDir() + QStringLiteral("/leftovers/tmp");
        const QString outside = testDir() + QStringLiteral("/leftovers/outside");
        QVERIFY(QDir().mkpath(tmp));
        QVERIFY(QDir().mkpath(outside));
        QCOMPARE(::chmod(QFile::encodeName(tmp).constData(), 01777), 0);
        {
            QFile keep(outside + QStringLiteral("/keep"));
            QVERIFY(keep.open(QIODevice::WriteOnly));
        }
        const QString socketFolder = tmp + QStringLiteral("/kx30");
        QVERIFY(QDir().mkdir(socketFolder));
        QCOMPARE(::chmod(QFile::encodeName(socketFolder).constData(), 0700), 0);
        const QStringList ours = { tmp + QStringLiteral("/.kx30-removed-Q7f2ZkP0aXw9"),
                                   socketFolder + QStringLiteral("/.kx30-removed-b81JxLmc4TtR") };
        for (const QString &holder : ours) {
            QVERIFY(QDir().mkpath(holder + QStringLiteral("/kx30/d/d/d")));
            QVERIFY(QFile::link(outside, holder + QStringLiteral("/kx30/d/out")));
            QFile file(holder + QStringLiteral("/kx30/d/d/file"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(::chmod(QFile::encodeName(holder).constData(), 0700), 0);
        }
        const QString foreign = tmp + QStringLiteral("/.kx30-removed-F0reignUser1");
        QVERIFY(ForeignUser::makeFolder(foreign, 2));
        QCOMPARE(::chmod(QFile::encodeName(foreign).constData(), 0700), 0);
        const QString link = tmp + QStringLiteral("/.kx30-removed-L1nkToOutsd");
        QVERIFY(QFile::link(outside, link));
        const QString open = tmp + QStringLiteral("/.kx30-removed-OpenToOthrs");
        QVERIFY(QDir().mkpath(open + QStringLiteral("/d")));
        QCOMPARE(::chmod(QFile::encodeName(open).constData(), 0755), 0);

        QProcess broker;
        QByteArray log;
        startListening(broker, log, tmp);
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(waitFor([&] {
            log += broker.readAll();
            return !QFileInfo::exists(ours.at(0)) && !QFileInfo::exists(ours.at(1));
        }, 20000), log.constData());
        QVERIFY(QFileInfo(foreign + QStringLiteral("/d")).isDir());
        QVERIFY(QFileInfo(link).isSymLink());
        QVERIFY(QFileInfo(open + QStringLiteral("/d")).isDir());
        QVERIFY(QFileInfo::exists(outside + QStringLiteral("/keep")));
        QVERIFY2(registers(tmp, 0x94), log.constData());
        endBroker(broker);
        log += broker.readAll();
        QVERIFY2(!log.contains("could not be removed"), log.constData());
    }

    // A broker stopped by its unit (SIGTERM) or killed while it removes a large tree it
    // moved out of the way leaves the rest behind: the next start removes it.
    void interruptedRemovalPickedUpAtNextStart_data()
    {
        QTest::addColumn<int>("sig");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGKILL") << int(SIGKILL);
    }
    void interruptedRemovalPickedUpAtNextStart()
    {
        QFETCH(int, sig);
        if (::geteuid() != 0)
            QSKIP("needs root to act as another user (uid 65534)");
        stopBroker();
        const QString tmp = testDir() + QStringLiteral("/interrupted-%1/tmp").arg(sig);
        QVERIFY(QDir().mkpath(tmp));
        QCOMPARE(::chmod(QFile::encodeName(tmp).constData(), 01777), 0);
        QVERIFY(ForeignUser::makeWideFolder(tmp + QStringLiteral("/kx30"), 300000));
        const auto holders = [tmp] {
            return QDir(tmp).entryList({ QStringLiteral(".kx30-removed-*") }, QDir::AllEntries | QDir::Hidden);
        };
        {
            QProcess broker;
            QByteArray log;
            m_sim.announce(0);
            QVERIFY(startBroker(broker, tmp));
            QVERIFY2(waitFor([&] {
                log += broker.readAll();
                return log.contains("it is moved to");
            }, 20000), log.constData());
            ::kill(pid_t(broker.processId()), sig);
            QVERIFY(broker.waitForFinished(10000));
            // Still there: the removal did not end before the process did. (A second,
            // empty holder may be left too: one the start's look for leftovers took from
            // under the folder being made, and had not removed yet.)
            QVERIFY(!holders().isEmpty());
        }
        QProcess again;
        QByteArray log;
        startListening(again, log, tmp);
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(waitFor([&] {
            log += again.readAll();
            return holders().isEmpty();
        }, 60000), log.constData());
        endBroker(again);
    }

    // The temporary folder lets everyone move entries (no sticky bit), and another user
    // moves the socket folder away, live broker socket and all: the broker notices at its
    // next check, says so once and listens again, and a GUI registers. The same after a
    // change of the folder's mode, which makes the next process replace the folder.
    void lostFolderServedAgain_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("moved away by another user") << "moved";
        QTest::newRow("mode changed to 0755") << "mode";
    }
    void lostFolderServedAgain()
    {
        QFETCH(QString, how);
        if (::geteuid() != 0)
            QSKIP("needs root to act as another user (uid 65534)");
        stopBroker();
        const QString tmp = qEnvironmentVariable("KX30_TEST_DIR") + QStringLiteral("/lost-") + how;
        QVERIFY(QDir().mkpath(tmp));
        QCOMPARE(::chmod(QFile::encodeName(tmp).constData(), 0777), 0);
        QProcess broker;
        QByteArray log;
        startListening(broker, log, tmp);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(registers(tmp, 0x94));

        if (how == QLatin1String("moved")) {
            QVERIFY(ForeignUser::moveOrLink(tmp + QStringLiteral("/kx30"), tmp + QStringLiteral("/away"), false));
        } else {
            QCOMPARE(::chmod(QFile::encodeName(tmp + QStringLiteral("/kx30")).constData(), 0755), 0);
        }
        // The next process of the system makes the folder anew (here: the GUI's attempt);
        // the broker serves in it within one of its retries (5 s).
        QVERIFY2(registers(tmp, 0x95, 12000), log.constData());
        // Its log reaches this test's pipe on its own time: waited for, not read at once.
        QVERIFY2(waitFor([&] {
            log += broker.readAll();
            return log.count("Broker listening") >= 2;
        }, 10000), log.constData());
        QCOMPARE(log.count("listening again"), 1);
        QCOMPARE(log.count("Broker listening"), 2);
        endBroker(broker);
    }

private:
    void stopBroker()
    {
        if (m_broker.state() != QProcess::NotRunning) {
            m_broker.terminate();
            QVERIFY(m_broker.waitForFinished(10000));
        }
    }

    // A broker of its own, with its temporary folder at tmp and its log merged into its output.
    static bool startBroker(QProcess &broker, const QString &tmp)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TMPDIR"), tmp);
        broker.setProcessEnvironment(env);
        broker.setProcessChannelMode(QProcess::MergedChannels);
        broker.start(QStringLiteral(KX30_BROKER_PROGRAM), QStringList());
        return broker.waitForStarted(10000);
    }

    // The main control announced, then such a broker until it says it listens; what it
    // wrote so far in log.
    void startListening(QProcess &broker, QByteArray &log, const QString &tmp)
    {
        m_sim.announce(0);
        QVERIFY(startBroker(broker, tmp));
        QVERIFY2(waitFor([&] {
            log += broker.readAll();
            return log.contains("Broker listening");
        }, 20000), log.constData());
    }

    static void endBroker(QProcess &broker)
    {
        broker.terminate();
        if (!broker.waitForFinished(10000))
            broker.kill();
        broker.waitForFinished(5000);
    }

    // A GUI with this address registers through the checked folder below tmp, trying
    // every 200 ms (a GUI's own retry is 1 s) until timeoutMs have passed.
    static bool registers(const QString &tmp, quint8 address, int timeoutMs = 10000)
    {
        const QByteArray before = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(tmp));
        auto restore = qScopeGuard([before] { qputenv("TMPDIR", before); });
        QByteArray reply;
        QLocalSocket gui;
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < timeoutMs) {
            if (gui.state() != QLocalSocket::ConnectedState) {
                gui.abort();
                reply.clear();
                if (Kx30Local::connectTo(gui, QStringLiteral("kx30TelegramBroker"), 1000) != Kx30Local::Connection::Made) {
                    QTest::qWait(200);
                    continue;
                }
                const QByteArray message = QByteArray(1, 0x01) + char(address) + QByteArray::fromHex("2024") + char(address);
                gui.write(message);
                gui.waitForBytesWritten(1000);
            }
            if (gui.bytesAvailable() || gui.waitForReadyRead(200))
                reply += gui.readAll();
            if (reply.size() == 2)
                return true;
        }
        return false;
    }
};

QTEST_GUILESS_MAIN(TestBrokerProgram)
#include "tst_brokerprogram.moc"
