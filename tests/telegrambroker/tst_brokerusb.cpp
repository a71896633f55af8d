// USB sticks: mount through the fake UDisks2, update start, GUI notifications and the echo.

#include "../foreignuser.h"
#include "brokertestsupport.h"
#include "kx30localsocket.h"
#include "kx30usbhandler.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFile>
#include <QStandardPaths>
#include <QtTest>

#include <unistd.h>

#include <map>
#include <memory>

namespace {

// Warnings logged while it lives.
QStringList g_warnings;

class WarningLog
{
public:
    WarningLog()
    {
        g_warnings.clear();
        m_previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
            if (type == QtWarningMsg)
                g_warnings << text;
        });
    }
    ~WarningLog() { qInstallMessageHandler(m_previous); }
    // The warnings that match pattern.
    static QStringList matching(const QString &pattern)
    {
        return g_warnings.filter(QRegularExpression(pattern));
    }

private:
    QtMessageHandler m_previous = nullptr;
};

} // namespace

class TestBrokerUsb : public QObject
{
    Q_OBJECT

private:
    FakeBus m_bus;
    std::unique_ptr<RecordingServer> m_external;
    std::unique_ptr<RecordingServer> m_starting;
    std::unique_ptr<RecordingServer> m_succeeded;
    std::unique_ptr<RecordingServer> m_failed;
    kx30UsbHandler *m_handler = nullptr;
    int m_stickNo = 0;

    // A new stick with these files, announced on the bus; returns its object path.
    QString plugStick(const QStringList &files)
    {
        return m_bus.addFilesystem(QStringLiteral("sd%1").arg(++m_stickNo), QString(), files, false, true);
    }
    QString rootOf(const QString &obj) { return m_bus.storageDir(obj); }

    // The GUI's server at a notification name goes, so that the name is free for a row.
    void stopGuiServer(const QString &name)
    {
        if (name == QLatin1String(kx30UsbHandler::ExternalUsbNotify))
            m_external.reset();
        else if (name == QLatin1String(kx30UsbHandler::UpdateStartingNotify))
            m_starting.reset();
        else if (name == QLatin1String(kx30UsbHandler::UpdateSucceededNotify))
            m_succeeded.reset();
        else
            m_failed.reset();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_bus.start({ QStringLiteral("--udisks2") }));
    }

    void init()
    {
        m_bus.reset();
        clearFakeUpdateRelease();
        clearFakeUpdateCalls();
        QVERIFY(writeFakeUpdateScript(QStringLiteral("echo updating from \"$2\"\nexit 0")));
        m_external.reset(new RecordingServer(QLatin1String(kx30UsbHandler::ExternalUsbNotify)));
        m_starting.reset(new RecordingServer(QLatin1String(kx30UsbHandler::UpdateStartingNotify)));
        m_succeeded.reset(new RecordingServer(QLatin1String(kx30UsbHandler::UpdateSucceededNotify)));
        m_failed.reset(new RecordingServer(QLatin1String(kx30UsbHandler::UpdateFailedNotify)));
        QVERIFY(m_external->listen());
        QVERIFY(m_starting->listen());
        QVERIFY(m_succeeded->listen());
        QVERIFY(m_failed->listen());
        m_handler = kx30UsbHandler::instance();
    }

    void cleanup()
    {
        kx30UsbHandler::destroyInstance();
        m_handler = nullptr;
        m_external.reset();
        m_starting.reset();
        m_succeeded.reset();
        m_failed.reset();
        clearFakeUpdateRelease();
        QTRY_COMPARE(kx30UsbHandlerConnection::instanceCount(), 0);
    }

    // A broker killed outright leaves the note of its running update behind. The next
    // handler takes on a script that still runs (same pid and start time): no script of
    // its own starts while it does, a further update stick is announced as starting only,
    // and when the left script ends the GUIs learn that the update failed (its outcome
    // is not known) and its stick is unmounted. A note whose script is gone, whose pid
    // now names another process, or that is damaged is struck off and blocks nothing.
    // So is a note (the superuser's own, in the broker's folder) whose live process is
    // not the update script for its stick, or whose stick lies outside the media folder:
    // its process is never signalled and nothing is unmounted for it, not even when the
    // handler ends.
    void leftUpdateNote_data()
    {
        QTest::addColumn<QString>("note");
        QTest::newRow("its script still runs") << "running";
        QTest::newRow("its script has ended") << "ended";
        QTest::newRow("its pid names another process now") << "reused";
        QTest::newRow("damaged") << "damaged";
        QTest::newRow("its process lives but is no update script") << "not the script";
        QTest::newRow("its process is the script for another stick") << "other stick";
        QTest::newRow("its stick's path climbs out of the media folder") << "dot-dot";
        QTest::newRow("its stick's path is a link out of the media folder") << "link out";
    }
    void leftUpdateNote()
    {
        QFETCH(QString, note);
        kx30UsbHandler::destroyInstance();
        // With KX30_TEST_HOLD set, the fake script runs until released.
        QVERIFY(writeFakeUpdateScript(QStringLiteral(
                "if [ -n \"$KX30_TEST_HOLD\" ]; then\n"
                "  while [ ! -e \"$KX30_TEST_DIR/release\" ]; do sleep 0.05; done\n"
                "fi\n"
                "echo updating from \"$2\"\nexit 0")));
        // The left script's stick, still mounted by the broker that was killed.
        const QString leftStick = m_bus.addFilesystem(QStringLiteral("sdleft"), QString(),
                                                      { QStringLiteral("dtb.sha256") }, true, false);
        const QString leftRoot = rootOf(leftStick);
        const QString media = QFileInfo(leftRoot).path();
        QString notedRoot = leftRoot;
        if (note == QLatin1String("dot-dot")) {
            notedRoot = leftRoot + QStringLiteral("/../..");
        } else if (note == QLatin1String("link out")) {
            notedRoot = media + QStringLiteral("/escape");
            QFile::remove(notedRoot);
            QVERIFY(QFile::link(QStringLiteral("/"), notedRoot));
        }
        const bool scriptRuns = note != QLatin1String("ended") && note != QLatin1String("reused")
                                && note != QLatin1String("damaged");
        QProcess script;
        qint64 pid = 0;
        QByteArray startTime = "1";
        if (note == QLatin1String("running") || note == QLatin1String("ended") || note == QLatin1String("dot-dot")
            || note == QLatin1String("link out") || note == QLatin1String("other stick")) {
            // The fake update script, found as the handler finds it.
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("KX30_TEST_HOLD"), QStringLiteral("1"));
            script.setProcessEnvironment(env);
            script.start(QStringLiteral("systemupdate.sh"),
                         { QStringLiteral("-d"), note == QLatin1String("other stick") ? media + QStringLiteral("/sdother")
                                                                                        : notedRoot });
        } else if (note == QLatin1String("not the script")) {
            script.start(QStringLiteral("sleep"), { QStringLiteral("60") });
        } else if (note == QLatin1String("reused")) {
            pid = QCoreApplication::applicationPid();
        }
        if (script.state() != QProcess::NotRunning || note == QLatin1String("ended")) {
            QVERIFY(script.waitForStarted(5000));
            pid = script.processId();
            QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
            QVERIFY(stat.open(QIODevice::ReadOnly));
            const QByteArray line = stat.readAll();
            // Field 22, counted after the name in parentheses (field 2).
            startTime = line.mid(line.lastIndexOf(')') + 2).split(' ').value(19);
            QVERIFY(!startTime.isEmpty());
            if (note != QLatin1String("not the script")) {
                QVERIFY(waitFor([&] { return fakeUpdateCalls().size() == 1; }));
                clearFakeUpdateCalls();
            }
            if (note == QLatin1String("ended")) {
                script.kill();
                QVERIFY(script.waitForFinished(5000));
            }
        }
        const QString folder = qEnvironmentVariable("KX30_SYSROOT") + QStringLiteral("/run/kx30");
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        {
            QFile f(folder + QStringLiteral("/update"));
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            if (note == QLatin1String("damaged"))
                f.write("\xff\x01 garbage");
            else
                f.write(QByteArray::number(pid) + ' ' + startTime + '\n' + notedRoot.toUtf8() + "\n/dev/fake_sdleft\n");
        }
        auto endScript = qScopeGuard([&] {
            if (script.state() != QProcess::NotRunning) {
                script.kill();
                script.waitForFinished(5000);
            }
            if (note == QLatin1String("link out"))
                QFile::remove(notedRoot);
        });

        const bool running = note == QLatin1String("running");
        const bool refused = scriptRuns && !running;
        if (running) {
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(
                    "^the update script started by an earlier run of the broker \\(pid %1, from .*/sdleft\\) still runs")
                                                                          .arg(pid)));
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(
                    "^the update script started by an earlier run of the broker \\(pid %1\\) has ended; its outcome is "
                    "not known here and is reported as failed").arg(pid)));
        }
        if (refused)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(
                    "^the note of an update left by an earlier run of the broker is not used \\(.+\\); it is struck off$")));
        m_handler = kx30UsbHandler::instance();
        QCOMPARE(m_handler->updateRunning(), running);
        QCOMPARE(m_handler->leftUpdatePid(), running ? pid : 0);
        QCOMPARE(QFileInfo::exists(folder + QStringLiteral("/update")), running);

        const QString obj = plugStick({ QStringLiteral("dtb.sha256") });
        QVERIFY(waitFor([&] { return m_starting->received().contains(rootOf(obj)); }));
        if (!running) {
            // Its own script runs, and is noted in place of the old note.
            QVERIFY(waitFor([&] { return fakeUpdateCalls() == QStringList{ QStringLiteral("-d ") + rootOf(obj) }; }));
            QVERIFY(waitFor([&] { return m_succeeded->received() == QStringList{ rootOf(obj) }; }));
            QVERIFY(m_bus.isMounted(leftStick));
            if (refused) {
                // Not signalled, and nothing unmounted for the note, when the handler ends either.
                kx30UsbHandler::destroyInstance();
                m_handler = nullptr;
                QCOMPARE(script.state(), QProcess::Running);
                QVERIFY(m_failed->received().isEmpty());
                QVERIFY(m_bus.isMounted(leftStick));
                QVERIFY2(m_bus.callsOf(QStringLiteral("Unmount")).filter(leftStick).isEmpty(),
                         qPrintable(m_bus.callsOf(QStringLiteral("Unmount")).join('\n')));
            }
            return;
        }
        QVERIFY(waitFor([&] { return m_external->received().size() == 1; }));
        QVERIFY(fakeUpdateCalls().isEmpty());
        QVERIFY(m_failed->received().isEmpty());
        QVERIFY(m_bus.isMounted(leftStick));

        script.kill();
        QVERIFY(script.waitForFinished(5000));
        QVERIFY(waitFor([&] { return m_failed->received() == QStringList{ leftRoot }; }, 10000));
        QVERIFY(!m_handler->updateRunning());
        QVERIFY(waitFor([&] { return !m_bus.isMounted(leftStick); }));
        QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/update")));
        QVERIFY(m_succeeded->received().isEmpty());
        // The next update stick starts its script.
        const QString next = plugStick({ QStringLiteral("dtb.sha256") });
        QVERIFY(waitFor([&] { return fakeUpdateCalls() == QStringList{ QStringLiteral("-d ") + rootOf(next) }; }));
    }

    void checksumFiles_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<bool>("update");
        QTest::newRow("no checksum file") << QStringList{ "1001_welcome.mp4", "README" } << false;
        QTest::newRow("dtb.sha256 only") << QStringList{ "dtb.sha256" } << true;
        QTest::newRow("name in upper case") << QStringList{ "DTB.SHA256" } << true;
        QTest::newRow("all five") << QStringList{ "rootfs-kx30.sha256", "u-boot.sha256", "uImage.sha256",
                                                  "penv.sha256", "dtb.sha256" } << true;
        QTest::newRow("only in a sub-folder") << QStringList{ "update/dtb.sha256", "update/uImage.sha256" } << false;
        QTest::newRow("other .sha256 file") << QStringList{ "kernel.sha256" } << false;
    }
    void checksumFiles()
    {
        QFETCH(QStringList, files);
        QFETCH(bool, update);
        if (update) {
            QTest::ignoreMessage(QtDebugMsg, "STARTE UPDater");
            QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^Read update output:.*updating from")));
        }
        const QString obj = plugStick(files);
        const QString root = rootOf(obj);
        QVERIFY(waitFor([&] { return m_external->received().size() == 1 && m_external->received().first() == root; }));
        QVERIFY(m_bus.isMounted(obj));
        if (update) {
            QVERIFY(waitFor([&] { return m_succeeded->received() == QStringList{ root }; }));
            QCOMPARE(m_starting->received(), QStringList{ root });
            QCOMPARE(fakeUpdateCalls(), QStringList{ QStringLiteral("-d ") + root });
        } else {
            QTest::qWait(200);
            QCOMPARE(m_starting->connectionCount(), 0);
            QVERIFY(fakeUpdateCalls().isEmpty());
        }
        QCOMPARE(m_failed->connectionCount(), 0);
        QCOMPARE(m_bus.callsOf(QStringLiteral("Mount")), QStringList{ QStringLiteral("Mount ") + obj + QStringLiteral(" {}") });
        // The update notifications are done once written; only the stick announcement stays open.
        QTRY_COMPARE(m_handler->connectionCount(), 1);
    }

    void scriptOutcome_data()
    {
        QTest::addColumn<QString>("body");   // empty: no script at all
        QTest::addColumn<bool>("succeeded");
        QTest::newRow("exit 0") << "exit 0" << true;
        QTest::newRow("exit 3") << "exit 3" << false;
        QTest::newRow("killed by a signal") << "kill -KILL $$" << false;
        QTest::newRow("crash after a clean exit code") << "kill -SEGV $$; exit 0" << false;
        QTest::newRow("script missing") << "" << false;
    }
    void scriptOutcome()
    {
        QFETCH(QString, body);
        QFETCH(bool, succeeded);
        if (body.isEmpty()) {
            removeFakeUpdateScript();
            if (!QStandardPaths::findExecutable(QStringLiteral("systemupdate.sh")).isEmpty())
                QSKIP("this machine has a systemupdate.sh on its PATH");
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("could not start systemupdate.sh")));
        } else {
            QVERIFY(writeFakeUpdateScript(body));
        }
        const QString obj = plugStick({ QStringLiteral("uImage.sha256") });
        const QString root = rootOf(obj);
        RecordingServer *expected = succeeded ? m_succeeded.get() : m_failed.get();
        RecordingServer *other = succeeded ? m_failed.get() : m_succeeded.get();
        QVERIFY(waitFor([&] { return expected->received() == QStringList{ root }; }));
        QCOMPARE(m_starting->received(), QStringList{ root });
        QTest::qWait(100);
        QCOMPARE(other->connectionCount(), 0);
        QVERIFY(!m_handler->updateRunning());
    }

    // A good script after one that could not start still runs and is reported.
    void scriptMissingThenPresent()
    {
        removeFakeUpdateScript();
        if (!QStandardPaths::findExecutable(QStringLiteral("systemupdate.sh")).isEmpty())
            QSKIP("this machine has a systemupdate.sh on its PATH");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("could not start systemupdate.sh")));
        const QString first = rootOf(plugStick({ QStringLiteral("dtb.sha256") }));
        QVERIFY(waitFor([&] { return m_failed->received() == QStringList{ first }; }));
        QVERIFY(writeFakeUpdateScript(QStringLiteral("exit 0")));
        const QString second = rootOf(plugStick({ QStringLiteral("dtb.sha256") }));
        QVERIFY(waitFor([&] { return m_succeeded->received() == QStringList{ second }; }));
        QCOMPARE(fakeUpdateCalls(), QStringList{ QStringLiteral("-d ") + second });
    }

    void secondUpdateStickWhileRunning()
    {
        QVERIFY(writeHeldFakeUpdateScript(QStringLiteral("exit 0")));
        const QString first = rootOf(plugStick({ QStringLiteral("dtb.sha256") }));
        QVERIFY(waitFor([&] { return m_external->received().size() == 1; }));
        QVERIFY(m_handler->updateRunning());
        const QString second = rootOf(plugStick({ QStringLiteral("penv.sha256") }));
        QVERIFY(waitFor([&] { return m_external->received().size() == 2; }));
        QCOMPARE(m_starting->received(), QStringList({ first, second }));
        QCOMPARE(m_handler->updateStick().rootPath(), first);

        QVERIFY(releaseFakeUpdate());
        QVERIFY(waitFor([&] { return m_succeeded->received() == QStringList{ first }; }, 10000));
        QCOMPARE(fakeUpdateCalls(), QStringList{ QStringLiteral("-d ") + first });
    }

    void echo_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("released");
        QTest::newRow("exact") << int(RecordingServer::EchoExact) << true;
        QTest::newRow("zero byte and garbage after it") << int(RecordingServer::EchoWithZero) << true;
        QTest::newRow("echo, then the GUI hangs up") << int(RecordingServer::EchoAndClose) << true;
        QTest::newRow("other path") << int(RecordingServer::EchoOther) << false;
        QTest::newRow("split over two reads") << int(RecordingServer::EchoSplit) << false;
        QTest::newRow("no echo") << int(RecordingServer::NoEcho) << false;
    }
    void echo()
    {
        QFETCH(int, mode);
        QFETCH(bool, released);
        m_external->setEchoMode(RecordingServer::EchoMode(mode));
        const QString obj = plugStick({ QStringLiteral("1001_video.mp4") });
        const QString root = rootOf(obj);
        QVERIFY(waitFor([&] { return m_external->received().size() == 1; }));
        if (released) {
            QVERIFY(waitFor([&] { return !m_bus.isMounted(obj); }));
            QCOMPARE(m_bus.callsOf(QStringLiteral("ResolveDevice")),
                     QStringList{ QStringLiteral("ResolveDevice /org/freedesktop/UDisks2/Manager {path=/dev/fake_")
                                  + obj.section(QLatin1Char('/'), -1) + QStringLiteral("} {}") });
            QCOMPARE(m_bus.callsOf(QStringLiteral("Unmount")),
                     QStringList{ QStringLiteral("Unmount ") + obj + QStringLiteral(" {}") });
            QVERIFY(waitFor([&] { return m_handler->connectionCount() == 0
                                         && kx30UsbHandlerConnection::instanceCount() == 0; }));
        } else {
            QTest::qWait(600);
            QVERIFY(m_bus.isMounted(obj));
            QVERIFY(m_bus.callsOf(QStringLiteral("Unmount")).isEmpty());
            QCOMPARE(m_handler->connectionCount(), 1);
            // When the GUI closes its side the record goes as well.
            m_external->dropConnections();
            QVERIFY(waitFor([&] { return m_handler->connectionCount() == 0
                                         && kx30UsbHandlerConnection::instanceCount() == 0; }));
            QVERIFY(m_bus.isMounted(obj));
        }
        Q_UNUSED(root);
    }

    // The videos page copies the media from an update stick and echoes its path while the
    // update script still runs from the stick: the stick stays mounted until the script has
    // ended, whatever its outcome, and is unmounted then, once. A broker that ends first
    // ends the script with it and still unmounts the stick.
    void updateStickStaysMountedWhileItsScriptRuns_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("exit");
        QTest::addColumn<bool>("succeeded");
        QTest::addColumn<bool>("brokerEnds");
        QTest::newRow("echo, update succeeds") << int(RecordingServer::EchoExact) << "exit 0" << true << false;
        QTest::newRow("echo, update fails") << int(RecordingServer::EchoExact) << "exit 3" << false << false;
        QTest::newRow("echo, then the GUI hangs up") << int(RecordingServer::EchoAndClose) << "exit 0" << true << false;
        QTest::newRow("echo, then the broker ends") << int(RecordingServer::EchoExact) << "exit 0" << false << true;
    }
    void updateStickStaysMountedWhileItsScriptRuns()
    {
        QFETCH(int, mode);
        QFETCH(QString, exit);
        QFETCH(bool, succeeded);
        QFETCH(bool, brokerEnds);
        QVERIFY(writeHeldFakeUpdateScript(exit));
        m_external->setEchoMode(RecordingServer::EchoMode(mode));
        const QString obj = plugStick({ QStringLiteral("dtb.sha256"), QStringLiteral("1001_video.mp4") });
        const QString root = rootOf(obj);
        QVERIFY(waitFor([&] { return m_external->received() == QStringList{ root }; }));
        // The echo has been handled once its connection is released.
        QVERIFY(waitFor([&] { return m_handler->connectionCount() == 0; }));
        QVERIFY(m_handler->updateRunning());
        QVERIFY(m_bus.isMounted(obj));
        QVERIFY(m_bus.callsOf(QStringLiteral("Unmount")).isEmpty());

        if (brokerEnds) {
            QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("the update ends with the broker; the stick %1 "
                                                                         "is unmounted").arg(root.left(64))));
            kx30UsbHandler::destroyInstance();
            m_handler = nullptr;
        } else {
            QVERIFY(releaseFakeUpdate());
            RecordingServer *end = succeeded ? m_succeeded.get() : m_failed.get();
            QVERIFY(waitFor([&] { return end->received() == QStringList{ root }; }, 10000));
        }
        QVERIFY(waitFor([&] { return !m_bus.isMounted(obj); }));
        QCOMPARE(m_bus.callsOf(QStringLiteral("Unmount")), QStringList{ QStringLiteral("Unmount ") + obj + QStringLiteral(" {}") });
        // A script ended with the broker may not have come to write down its call.
        if (!brokerEnds)
            QCOMPARE(fakeUpdateCalls(), QStringList{ QStringLiteral("-d ") + root });
    }

    // Release calls that fail are logged; the connection is released all the same.
    void unmountCallsFail_data()
    {
        QTest::addColumn<QString>("member");
        QTest::addColumn<QString>("warning");
        QTest::newRow("ResolveDevice") << "ResolveDevice" << "could not resolve";
        QTest::newRow("Unmount") << "Unmount" << "could not unmount";
    }
    void unmountCallsFail()
    {
        QFETCH(QString, member);
        QFETCH(QString, warning);
        m_external->setEchoMode(RecordingServer::EchoExact);
        m_bus.failNext(member);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
        const QString obj = plugStick({});
        QVERIFY(waitFor([&] { return m_bus.callsOf(member).size() == 1; }));
        QVERIFY(waitFor([&] { return m_handler->connectionCount() == 0; }));
        QVERIFY(m_bus.isMounted(obj));
    }

    void notAFilesystem()
    {
        const QString obj = m_bus.addBlock(QStringLiteral("sdx"), true);
        QVERIFY(waitFor([&] { return m_bus.callsOf(QStringLiteral("GetAll")).size() == 1; }));
        QTest::qWait(100);
        QVERIFY(m_bus.callsOf(QStringLiteral("Mount")).isEmpty());
        QCOMPARE(m_external->connectionCount(), 0);
        Q_UNUSED(obj);
    }

    void mountFails()
    {
        m_bus.failNext(QStringLiteral("Mount"));
        const QString obj = plugStick({ QStringLiteral("dtb.sha256") });
        QVERIFY(waitFor([&] { return m_bus.callsOf(QStringLiteral("Mount")).size() == 1; }));
        QTest::qWait(100);
        QCOMPARE(m_external->connectionCount(), 0);
        QCOMPARE(m_starting->connectionCount(), 0);
        QVERIFY(fakeUpdateCalls().isEmpty());
        Q_UNUSED(obj);
    }

    // Service menu not open: nobody listens on the announcement socket.
    void noGuiServer()
    {
        m_external.reset();
        const QString obj = plugStick({});
        QVERIFY(waitFor([&] { return m_bus.callsOf(QStringLiteral("Mount")).size() == 1; }));
        QTest::qWait(100);
        QVERIFY(m_bus.isMounted(obj));
        QCOMPARE(m_handler->connectionCount(), 0);

        QElapsedTimer t;
        t.start();
        QVERIFY(!m_handler->notifyGui(kx30UsbStick(QStringLiteral("/x"), QStringLiteral("/dev/x")),
                                      QStringLiteral("kx30NobodyListensHere")));
        QVERIFY2(t.elapsed() < 3000, "a missing GUI server must not hold up the broker");
        QCOMPARE(kx30UsbHandlerConnection::instanceCount(), 0);
    }

    // Another local user listens at a notification name before the GUI does: the broker
    // hands him nothing, and the stick he would have echoed stays mounted.
    void foreignServer_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("announcement") << QString::fromLatin1(kx30UsbHandler::ExternalUsbNotify);
        QTest::newRow("update starting") << QString::fromLatin1(kx30UsbHandler::UpdateStartingNotify);
        QTest::newRow("update succeeded") << QString::fromLatin1(kx30UsbHandler::UpdateSucceededNotify);
        QTest::newRow("update failed") << QString::fromLatin1(kx30UsbHandler::UpdateFailedNotify);
    }
    void foreignServer()
    {
        QFETCH(QString, name);
        stopGuiServer(name);
        ForeignUser impostor;
        if (!impostor.listenLocal(Kx30Local::serverPath(name)))
            QSKIP("needs root to act as another user (uid 65534)");
        const QString refusal = QStringLiteral("^%1 refused: %2 is served by user 65534")
                                    .arg(name, QRegularExpression::escape(Kx30Local::serverPath(name)));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(refusal + QStringLiteral("; nothing sent$")));
        QVERIFY(!m_handler->notifyGui(kx30UsbStick(QStringLiteral("/media/sdz9"), QStringLiteral("/dev/sdz9")), name));
        QCOMPARE(m_handler->connectionCount(), 0);

        if (name == QLatin1String(kx30UsbHandler::ExternalUsbNotify)) {
            // No GUI can take a stick now: it is not left mounted.
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(refusal + QStringLiteral(".*the stick .* is unmounted$")));
            const QString obj = plugStick({});
            QVERIFY(waitFor([&] { return !m_bus.isMounted(obj); }));
            QCOMPARE(m_bus.callsOf(QStringLiteral("Unmount")), QStringList{ QStringLiteral("Unmount ") + obj + QStringLiteral(" {}") });
            QCOMPARE(m_handler->connectionCount(), 0);
        } else {
            QVERIFY(m_bus.callsOf(QStringLiteral("Unmount")).isEmpty());
        }
        // Give a path that did get through the time to arrive before looking.
        QTest::qWait(300);
        QCOMPARE(impostor.bytesReceived(), 0);
    }

    // A stick that cannot be handed over is released: the line says what came of it, and
    // "is unmounted" only when an unmount was made.
    void refusedStickReleaseIsReported_data()
    {
        QTest::addColumn<QString>("member");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("unmounted") << QString() << QString() << "is unmounted";
        QTest::newRow("gone already") << "Unmount" << "org.freedesktop.UDisks2.Error.NotMounted"
                                      << "was gone already; nothing was unmounted";
        QTest::newRow("unmount fails") << "Unmount" << "org.freedesktop.UDisks2.Error.Failed"
                                       << "could not be unmounted";
        QTest::newRow("device not resolved") << "ResolveDevice" << "org.freedesktop.DBus.Error.Failed"
                                             << "could not be unmounted";
    }
    void refusedStickReleaseIsReported()
    {
        QFETCH(QString, member);
        QFETCH(QString, error);
        QFETCH(QString, outcome);
        const QString name = QString::fromLatin1(kx30UsbHandler::ExternalUsbNotify);
        stopGuiServer(name);
        ForeignUser impostor;
        if (!impostor.listenLocal(Kx30Local::serverPath(name)))
            QSKIP("needs root to act as another user (uid 65534)");
        if (!member.isEmpty())
            m_bus.failNext(member, error);
        if (member == QLatin1String("ResolveDevice"))
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^could not resolve")));
        else if (outcome == QLatin1String("could not be unmounted"))
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^could not unmount")));
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^%1 refused: .*; nothing sent, the stick .* %2$")
                                                    .arg(name, QRegularExpression::escape(outcome))));
        plugStick({});
        QVERIFY(waitFor([&] { return !m_bus.callsOf(member.isEmpty() ? QStringLiteral("Unmount") : member).isEmpty(); }));
        QTest::qWait(200);
    }

    // Something else at a notification name: another user's link to one of the other
    // names, to the broker's own control socket or to his own socket, his own socket, his
    // folder (he cannot write into the socket folder: the test moves them in), or a socket
    // moved there from elsewhere. The broker connects to none of them and sends nothing,
    // with one log line; a stick it cannot hand over to the external display is unmounted.
    void nameNotTheGuisSocket_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("entry");     // "link:<name>", "foreign socket", "folder", "moved"
        QTest::addColumn<QString>("reason");    // what the log line says about the entry
        const QStringList names{ QLatin1String(kx30UsbHandler::ExternalUsbNotify),
                                 QLatin1String(kx30UsbHandler::UpdateStartingNotify),
                                 QLatin1String(kx30UsbHandler::UpdateSucceededNotify),
                                 QLatin1String(kx30UsbHandler::UpdateFailedNotify) };
        const QStringList others = QStringList(names) << QStringLiteral("kx30TelegramBroker")
                                                      << QStringLiteral("foreignSocket");
        for (const QString &name : names) {
            for (const QString &target : others) {
                if (target == name)
                    continue;
                QTest::addRow("%s: link to %s", qPrintable(name), qPrintable(target))
                    << name << QStringLiteral("link:") + target << QStringLiteral("is a link of user 65534");
            }
            QTest::addRow("%s: socket of another user", qPrintable(name))
                << name << "foreign socket" << "is a socket of user 65534";
            QTest::addRow("%s: folder of another user", qPrintable(name))
                << name << "folder" << "is a folder of user 65534";
            QTest::addRow("%s: socket moved here", qPrintable(name))
                << name << "moved" << "led to a socket bound at";
        }
    }
    void nameNotTheGuisSocket()
    {
        QFETCH(QString, name);
        QFETCH(QString, entry);
        QFETCH(QString, reason);
        if (::geteuid() != 0)
            QSKIP("needs root to act as another user (uid 65534)");
        m_external->setEchoMode(RecordingServer::EchoExact);
        // Every socket a link may lead to; the GUI's server of this name is not running.
        std::map<QString, RecordingServer *> servers{
            { QLatin1String(kx30UsbHandler::ExternalUsbNotify), m_external.get() },
            { QLatin1String(kx30UsbHandler::UpdateStartingNotify), m_starting.get() },
            { QLatin1String(kx30UsbHandler::UpdateSucceededNotify), m_succeeded.get() },
            { QLatin1String(kx30UsbHandler::UpdateFailedNotify), m_failed.get() } };
        RecordingServer broker(QStringLiteral("kx30TelegramBroker"));
        QVERIFY(broker.listen());
        servers[QStringLiteral("kx30TelegramBroker")] = &broker;
        ForeignUser foreign;
        const QString foreignSocket = QDir::tempPath() + QStringLiteral("/foreignSocket");
        QVERIFY(foreign.listenLocal(foreignSocket, true));
        const QString staged = QDir::tempPath() + QStringLiteral("/staged");
        RecordingServer elsewhere(QStringLiteral("elsewhere"));
        servers[QStringLiteral("elsewhere")] = &elsewhere;

        const QString path = Kx30Local::serverPath(name);
        // What the row puts there goes with it (Qt's removeServer leaves a dangling link).
        auto clear = qScopeGuard([name] {
            for (const QString &n : { name, QStringLiteral("elsewhere") })
                Kx30Local::clearServerName(n);
        });
        stopGuiServer(name);
        servers.erase(name);
        QVERIFY(!QFileInfo::exists(path));

        const QString target = entry.mid(5); // of a link
        const QString linkTarget = target == QLatin1String("foreignSocket") ? foreignSocket : Kx30Local::serverPath(target);
        if (entry == QLatin1String("moved")) {
            QVERIFY(elsewhere.listen());
            QVERIFY(QFile::rename(Kx30Local::serverPath(QStringLiteral("elsewhere")), path));
        } else {
            QVERIFY(foreign.putEntry(entry, linkTarget, staged, path));
        }

        const QString refusal = QStringLiteral("^%1 refused: %2 %3")
                                    .arg(name, QRegularExpression::escape(path), QRegularExpression::escape(reason));
        {
            WarningLog log;
            QVERIFY(!m_handler->notifyGui(kx30UsbStick(QStringLiteral("/media/sdz9"), QStringLiteral("/dev/sdz9")), name));
            QCOMPARE(WarningLog::matching(refusal + QStringLiteral(".*; nothing sent$")).size(), 1);
            QCOMPARE(g_warnings.size(), 1);
        }
        QCOMPARE(m_handler->connectionCount(), 0);

        if (name == QLatin1String(kx30UsbHandler::ExternalUsbNotify)) {
            // A stick plugged in now cannot be handed over: it is not left mounted.
            WarningLog log;
            const QString obj = plugStick({});
            QVERIFY(waitFor([&] { return !m_bus.isMounted(obj); }));
            QCOMPARE(WarningLog::matching(refusal + QStringLiteral(".*; nothing sent, the stick .* is unmounted$")).size(), 1);
            QCOMPARE(m_bus.callsOf(QStringLiteral("Unmount")),
                     QStringList{ QStringLiteral("Unmount ") + obj + QStringLiteral(" {}") });
        }
        // Give a path that did get through the time to arrive before looking: none of the
        // sockets the entry could lead to heard a byte. Only the moved socket is connected
        // to (that is where the check after connecting finds it out), and dropped at once.
        QTest::qWait(300);
        for (const auto &server : servers) {
            QVERIFY2(server.second->received().join(QString()).isEmpty(), qPrintable(server.first));
            if (server.second != &elsewhere)
                QVERIFY2(server.second->connectionCount() == 0, qPrintable(server.first));
        }
        QCOMPARE(foreign.bytesReceived(), 0);
        // The entry itself is left as it was: the broker removes nothing at a GUI's name.
        QVERIFY(QFileInfo(path).exists() || QFileInfo(path).isSymLink());
    }

    // Where the temporary folder lets every user move and link entries (no sticky bit),
    // another user moves or links the update-starting socket to the stick announcement's
    // name. He cannot: the announcement reaches no server, least of all the update's.
    void updateSocketCannotBeMovedToTheAnnouncement_data()
    {
        QTest::addColumn<bool>("hardLink");
        QTest::newRow("moved") << false;
        QTest::newRow("hard link") << true;
    }
    void updateSocketCannotBeMovedToTheAnnouncement()
    {
        QFETCH(bool, hardLink);
        if (::geteuid() != 0)
            QSKIP("needs root to act as another user (uid 65534)");
        if (hardLink && ForeignUser::kernelRefusesForeignHardLinks())
            QSKIP("fs.protected_hardlinks is 1: the kernel refuses the other user's link by itself");
        const TempFolderOpenToAll openFolder;
        QVERIFY(openFolder.opened());
        const QString name = QLatin1String(kx30UsbHandler::ExternalUsbNotify);
        stopGuiServer(name);
        auto clear = qScopeGuard([name] { Kx30Local::clearServerName(name); });
        ForeignUser::moveOrLink(Kx30Local::serverPath(QLatin1String(kx30UsbHandler::UpdateStartingNotify)),
                                Kx30Local::serverPath(name), hardLink);

        QVERIFY(!m_handler->notifyGui(kx30UsbStick(QStringLiteral("/media/sdz9"), QStringLiteral("/dev/sdz9")), name));
        QCOMPARE(m_handler->connectionCount(), 0);
        // The update's own name still leads to its server, and that is the one connection
        // the server ever saw.
        QVERIFY(m_handler->notifyGui(kx30UsbStick(QStringLiteral("/media/sdz9"), QStringLiteral("/dev/sdz9")),
                                     QLatin1String(kx30UsbHandler::UpdateStartingNotify)));
        QVERIFY(waitFor([&] { return m_starting->received() == QStringList{ QStringLiteral("/media/sdz9") }; }));
        QCOMPARE(m_starting->connectionCount(), 1);
    }

    // Another user's folder at the external display's name while an update stick comes
    // in: the update runs from that stick, so it is not unmounted under the script (other
    // sticks are, see above), but once the script has ended; the update is reported as usual.
    void updateStickStaysMountedWhenTheNameIsHeld()
    {
        if (::geteuid() != 0)
            QSKIP("needs root to act as another user (uid 65534)");
        QVERIFY(writeHeldFakeUpdateScript(QStringLiteral("exit 0")));
        const QString path = Kx30Local::serverPath(QLatin1String(kx30UsbHandler::ExternalUsbNotify));
        m_external.reset();
        auto clear = qScopeGuard([] { Kx30Local::clearServerName(QLatin1String(kx30UsbHandler::ExternalUsbNotify)); });
        // He cannot write into the socket folder: the test moves his folder in.
        const QString staged = QDir::tempPath() + QStringLiteral("/staged");
        QVERIFY(ForeignUser::makeFolder(staged));
        QVERIFY(ForeignUser::moveIn(staged, path));

        QString obj;
        {
            WarningLog log;
            obj = plugStick({ QStringLiteral("dtb.sha256") });
            // Told in the same turn as the refusal: once it arrived, the refusal is done.
            QVERIFY(waitFor([&] { return m_starting->received() == QStringList{ rootOf(obj) }; }));
            QCOMPARE(WarningLog::matching(QStringLiteral("^%1 refused: .*is a folder of user 65534.*; nothing sent, "
                                                         "the stick .* stays mounted for the update")
                                              .arg(QLatin1String(kx30UsbHandler::ExternalUsbNotify)))
                         .size(),
                     1);
            QCOMPARE(g_warnings.size(), 1);
        }
        QVERIFY(m_handler->updateRunning());
        QVERIFY(m_bus.isMounted(obj));
        QVERIFY(m_bus.callsOf(QStringLiteral("Unmount")).isEmpty());

        QVERIFY(releaseFakeUpdate());
        QVERIFY(waitFor([&] { return m_succeeded->received() == QStringList{ rootOf(obj) }; }, 10000));
        QCOMPARE(fakeUpdateCalls(), QStringList{ QStringLiteral("-d ") + rootOf(obj) });
        // With the script ended, the stick no GUI can take is not left mounted.
        QVERIFY(waitFor([&] { return !m_bus.isMounted(obj); }));
        QCOMPARE(m_bus.callsOf(QStringLiteral("Unmount")), QStringList{ QStringLiteral("Unmount ") + obj + QStringLiteral(" {}") });
    }

    // A stick path is handed over as an argument, never through a shell.
    void pathWithShellCharacters()
    {
        const QString obj = m_bus.addFilesystem(QStringLiteral("sd_q"), QString(), { QStringLiteral("dtb.sha256") },
                                                false, false);
        const QString root = rootOf(obj);
        const QString odd = root + QStringLiteral(" $(touch pwned); `id`");
        QVERIFY(QDir().rename(root, odd));
        QVERIFY(m_handler->checkUpdate(kx30UsbStick(odd, QStringLiteral("/dev/fake_sd_q"))));
        QVERIFY(waitFor([&] { return m_succeeded->received() == QStringList{ odd }; }));
        QCOMPARE(fakeUpdateCalls(), QStringList{ QStringLiteral("-d ") + odd });
        QVERIFY(!QFile::exists(QDir::currentPath() + QStringLiteral("/pwned")));
        QVERIFY(!QFile::exists(root + QStringLiteral("/pwned")));
    }

    // A stick's label, and so its mount path, may hold a line end. The note of the running
    // update keeps the path on its one line: a restarted broker reads back this stick and
    // its device, not a part of the label read as its device.
    void updateNoteOfAPathWithALineEnd()
    {
        QVERIFY(writeHeldFakeUpdateScript(QStringLiteral("exit 0")));
        const QString obj = m_bus.addFilesystem(QStringLiteral("sd_n"), QString(), { QStringLiteral("dtb.sha256") },
                                                false, false);
        const QString root = rootOf(obj);
        const QString odd = root + QStringLiteral("\nfake_other");
        QVERIFY(QDir().rename(root, odd));
        QVERIFY(m_handler->checkUpdate(kx30UsbStick(odd, QStringLiteral("/dev/fake_sd_n"))));
        QVERIFY(m_handler->updateRunning());
        QFile note(qEnvironmentVariable("KX30_SYSROOT") + QStringLiteral("/run/kx30/update"));
        QVERIFY(note.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = note.readAll().split('\n');
        QCOMPARE(lines.size(), 4); // pid and start time, root, device, and the last line's end
        QCOMPARE(lines.at(0).split(' ').size(), 2);
        QCOMPARE(lines.at(1), root.toUtf8().toPercentEncoding("/") + "%0Afake_other");
        QCOMPARE(lines.at(2), QByteArray("/dev/fake_sd_n"));
        QVERIFY(releaseFakeUpdate());
        QVERIFY(waitFor([&] { return m_succeeded->received() == QStringList{ odd }; }, 10000));
    }
};

QTEST_GUILESS_MAIN(TestBrokerUsb)
#include "tst_brokerusb.moc"
