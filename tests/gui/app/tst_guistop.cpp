// A GUI that holds the update notification names and ends, stopped by SIGTERM as systemd
// stops it, by closing its window or killed, hands them to the other display at once, so the broker's
// update notifications still reach a display. A GUI that ends normally or by SIGTERM ends
// with status 0 and says no warning on its way out. Real programs throughout.
#include "../../socketserverpid.h"
#include "systemharness.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/socket.h>

namespace {

const QStringList kNames = {"kxNNNGuiNotifyUpdateStarting", "kxNNNGuiNotifyUpdateSucceeded",
                            "kxNNNGuiNotifyUpdateFailed"};

SystemHarness::Paths paths()
{
    return {KX30_SIM, KX30_BROKER, KX30_FAKES, KX30_PROGRAM, KX30_PROBE_PLUGINS,
            KX30_SOURCE_DIR "/tests/dbus/system-bus.conf.in"};
}

// The process serving the socket at path, -1 when nobody does. The connection is an update
// notification to that display: harmless here, no main control is there to show it.
qint64 servedBy(const QString &path)
{
    return Kx30Test::socketServerPid(path, 1000);
}

// True once all three names are sockets served by pid.
bool servesAll(const QString &folder, qint64 pid)
{
    for (const QString &name : kNames) {
        if (servedBy(folder + "/" + name) != pid)
            return false;
    }
    return true;
}

// Lines of a GUI's log that are warnings: the message pattern set below prefixes each line
// with its type; QML warnings and TypeErrors count whatever their form.
QStringList warningLines(const QByteArray &log)
{
    QStringList found = Kx30Test::qmlWarningLines(log);
    for (const QByteArray &raw : log.split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith("warning:") || line.startsWith("critical:") || line.startsWith("fatal:")
            || line.contains("TypeError"))
            found << line;
    }
    found.removeDuplicates();
    return found;
}

} // namespace

class GuiStopTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Every log line says its type, so warnings can be told from the rest.
        qputenv("QT_MESSAGE_PATTERN", "%{type}: %{message}");
    }

    void updateNamesGoToTheOtherDisplay_data();
    void updateNamesGoToTheOtherDisplay();
    void anEndSaysNoWarning_data();
    void anEndSaysNoWarning();

private:
    // Ends the GUI of role the way `how` says; true once the request has been made.
    static bool end(SystemHarness &system, const QString &role, const QString &how)
    {
        if (how == QLatin1String("close"))
            return system.probeOk(role, "close");
        return ::kill(pid_t(system.guiPid(role)), how == QLatin1String("kill") ? SIGKILL : SIGTERM) == 0;
    }
};

void GuiStopTest::updateNamesGoToTheOtherDisplay_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("how");
    for (const QString how : {"term", "close", "kill"}) {
        QTest::addRow("%s, internal serves", qPrintable(how)) << "internal" << "external" << how;
        QTest::addRow("%s, external serves", qPrintable(how)) << "external" << "internal" << how;
    }
}

// The display started first holds the names; the one started later leaves them to it and
// watches it. However the holder ends, the other one serves them within 2 s: it learns of
// the end by an event, not by a look now and then.
void GuiStopTest::updateNamesGoToTheOtherDisplay()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, how);

    QTemporaryDir base;
    QVERIFY(base.isValid());
    SystemHarness system(base.path(), paths());
    const auto logs = keepLogsOnFailure(base);
    const QString folder = system.tmp() + "/kx30";

    const qint64 firstPid = system.startGui(first);
    QVERIFY(firstPid > 0);
    QTRY_VERIFY_WITH_TIMEOUT(servesAll(folder, firstPid), 30000);
    const qint64 secondPid = system.startGui(second);
    QVERIFY(secondPid > 0);
    // Once the second one watches the first (its debug line) and has started (its event
    // loop answers), the end comes, as on the board where it comes much later.
    QVERIFY(SystemHarness::waitForFile(base.path() + "/logs/kx30-" + second + ".log",
                                       "held by the other display; this display takes them when that one ends", 30000));
    QVERIFY(system.waitForProbe(second, "get updateController.updateApplication", "false", 30000));
    QVERIFY(servesAll(folder, firstPid));

    QVERIFY(end(system, first, how));
    QTRY_VERIFY_WITH_TIMEOUT(servesAll(folder, secondPid), 2000);

    QProcess *ended = system.guiProcess(first);
    QVERIFY(ended->state() == QProcess::NotRunning || ended->waitForFinished(5000));
    if (how != QLatin1String("kill")) {
        QCOMPARE(ended->exitStatus(), QProcess::NormalExit);
        QCOMPARE(ended->exitCode(), 0);
    }
    QCOMPARE(system.guiProcess(second)->state(), QProcess::Running);
}

void GuiStopTest::anEndSaysNoWarning_data()
{
    QTest::addColumn<QString>("role");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("how");
    for (const QString how : {"term", "close"}) {
        QTest::addRow("internal, %s", qPrintable(how)) << "internal" << "StartView.qml" << how;
        QTest::addRow("external, %s", qPrintable(how)) << "external" << "StartViewExtern.qml" << how;
    }
}

// With the whole system running and the start screen shown, the GUI ends with status 0
// and its log says nothing on the way out that is a warning: the screens' bindings do not
// outlive the objects they read.
void GuiStopTest::anEndSaysNoWarning()
{
    QFETCH(QString, role);
    QFETCH(QString, screen);
    QFETCH(QString, how);

    QTemporaryDir base;
    QVERIFY(base.isValid());
    SystemHarness system(base.path(), paths());
    const auto logs = keepLogsOnFailure(base);
    QVERIFY2(system.startBus(), qPrintable(system.error()));
    QVERIFY2(system.startSim(), qPrintable(system.error()));
    QVERIFY2(system.startBroker(), qPrintable(system.error()));
    QVERIFY(system.startGui(role) > 0);
    // The reports reach a GUI only once it is registered: its telegrams reach the line.
    const QString languageRead = role == QLatin1String("internal") ? "08 C8 03 00 89 41 01" : "08 94 03 00 89 41 01";
    bool registered = false;
    for (int i = 0; i < 40 && !registered; ++i) {
        system.probe(role, "call kx30TelegramManager.requestLanguage");
        registered = system.waitForSim(languageRead, 500);
    }
    QVERIFY(registered);
    system.pushStartReports();
    QVERIFY(system.waitForProbe(role, "get appState.currentScreen", screen, 30000));
    QVERIFY(SystemHarness::waitForFile(base.path() + "/logs/kx30-" + role + ".log", "first screen drawn", 20000));

    QFile log(base.path() + "/logs/kx30-" + role + ".log");
    QVERIFY(log.open(QIODevice::ReadOnly));
    const qint64 before = log.size();
    QVERIFY(end(system, role, how));
    QProcess *gui = system.guiProcess(role);
    QVERIFY(gui->state() == QProcess::NotRunning || gui->waitForFinished(10000));
    QCOMPARE(gui->exitStatus(), QProcess::NormalExit);
    QCOMPARE(gui->exitCode(), 0);
    QVERIFY(log.seek(before));
    const QByteArray end = log.readAll();
    const QStringList warnings = warningLines(end);
    QVERIFY2(warnings.isEmpty(), qPrintable("on the way out:\n" + warnings.join('\n') + "\nlog:\n" + end));
}

QTEST_GUILESS_MAIN(GuiStopTest)
#include "tst_guistop.moc"
