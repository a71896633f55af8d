// A software update from a stick over the whole system: the simulated main control
// reporting its tanning status every half second, the fake UDisks2, the broker running a
// fake systemupdate.sh that waits until the test lets it fail, and both GUIs. Each display
// shows the true result, only once the script has ended, and every display that reported
// the update to the main control (unit-status bit 6) takes the report back at its end, also
// a display started while the update runs.
#include "../../socketserverpid.h"
#include "systemharness.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString kInternalLanguageRead = "08 C8 03 00 89 41 01";
const QString kExternalLanguageRead = "08 94 03 00 89 41 01";
// Unit status (command 00) as the line carries it: the update bit set by any display,
// the internal display's bit set, and everything clear again from each display.
const QString kUpdateBit = "02 00 00 40";
const QString kInternalUpdateBit = "08 C8 02 00 00 40";
const QString kInternalClear = "08 C8 02 00 00 00";
const QString kExternalClear = "08 94 02 00 00 00";
// Update progress of the display software (status 255).
const QString kApplicationUpdateReport = "update 01 02 03 04 32 04 00 FF 00";

const QString kFailedText = "There was an error installing the update. Please reset the device!";

SystemHarness::Paths paths()
{
    return {KX30_SIM, KX30_BROKER, KX30_FAKES, KX30_PROGRAM, KX30_PROBE_PLUGINS,
            KX30_SOURCE_DIR "/tests/dbus/system-bus.conf.in"};
}

// The result text each display's result screen shows.
QString resultText(const QString &role)
{
    return role == QLatin1String("internal") ? "get #updateResultText.text" : "get #updateResult.text";
}

} // namespace

class UpdateNoticesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void aFailedUpdateIsShownFailedOnBothDisplays();
    void noResultWhileTheScriptRuns();
    void aDisplayStartedDuringAnUpdateTakesItsBitBack();

private:
    // The fake script and the folder it waits in; the broker finds it first on PATH.
    void writeScript(const QString &folder);
    bool startSystem(SystemHarness &system, const QStringList &roles);
    bool reachesLine(SystemHarness &system, const QString &role);
    // A stick with an update on it, announced to the broker by the fake UDisks2; true once
    // the script runs.
    bool plugUpdateStick(SystemHarness &system, const QString &folder);
    // The update stick plugged in and reported by a display, then the main control's
    // report of an update of the display software.
    bool startUpdate(SystemHarness &system, const QString &folder);
    static bool release(const QString &folder);

    QString m_path;
};

void UpdateNoticesTest::initTestCase()
{
    m_path = qEnvironmentVariable("PATH");
}

void UpdateNoticesTest::writeScript(const QString &folder)
{
    QVERIFY(QDir().mkpath(folder + "/bin"));
    QFile script(folder + "/bin/systemupdate.sh");
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\n"
                 ": > \"" + folder.toUtf8() + "/running\"\n"
                 "while [ ! -e \"" + folder.toUtf8() + "/release\" ]; do sleep 0.05; done\n"
                 "exit 3\n");
    script.close();
    QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    qputenv("PATH", (folder + "/bin:" + m_path).toUtf8());
}

bool UpdateNoticesTest::reachesLine(SystemHarness &system, const QString &role)
{
    const QString wire = role == QLatin1String("internal") ? kInternalLanguageRead : kExternalLanguageRead;
    for (int i = 0; i < 40; ++i) {
        system.probe(role, "call kx30TelegramManager.requestLanguage");
        if (system.waitForSim(wire, 500))
            return true;
    }
    return false;
}

bool UpdateNoticesTest::startSystem(SystemHarness &system, const QStringList &roles)
{
    if (!system.startBus() || !system.startSim({"--device", "--report-interval", "500"}) || !system.startBroker())
        return false;
    for (const QString &role : roles) {
        if (system.startGui(role) <= 0 || !reachesLine(system, role))
            return false;
        const QString start = role == QLatin1String("internal") ? "StartView.qml" : "StartViewExtern.qml";
        if (!system.waitForProbe(role, "get appState.currentScreen", start, 20000))
            return false;
    }
    return true;
}

bool UpdateNoticesTest::plugUpdateStick(SystemHarness &system, const QString &folder)
{
    QDBusConnection bus = QDBusConnection::connectToBus(system.environment().value("DBUS_SYSTEM_BUS_ADDRESS"),
                                                        QStringLiteral("fakecontrol"));
    QDBusMessage add = QDBusMessage::createMethodCall("org.kx30.FakeDBus", "/org/kx30/FakeControl",
                                                      "org.kx30.FakeControl", "AddFilesystem");
    add.setArguments({QStringLiteral("sdu1"), QString(), QStringList{"dtb.sha256=0"}, false, true});
    const QDBusMessage reply = bus.call(add, QDBus::Block, 10000);
    QDBusConnection::disconnectFromBus(QStringLiteral("fakecontrol"));
    return reply.type() == QDBusMessage::ReplyMessage
           && SystemHarness::waitForFile(folder + "/running", QByteArray(), 20000);
}

bool UpdateNoticesTest::startUpdate(SystemHarness &system, const QString &folder)
{
    if (!plugUpdateStick(system, folder) || !system.waitForSim(kUpdateBit, 10000))
        return false;
    system.simCommand(kApplicationUpdateReport);
    return true;
}

bool UpdateNoticesTest::release(const QString &folder)
{
    QFile release(folder + "/release");
    return release.open(QIODevice::WriteOnly);
}

// Both displays, the script fails: both show the error, neither the success text, and
// both take the update bit back.
void UpdateNoticesTest::aFailedUpdateIsShownFailedOnBothDisplays()
{
    QTemporaryDir base;
    QVERIFY(base.isValid());
    SystemHarness system(base.path(), paths());
    const auto logs = keepLogsOnFailure(base);
    writeScript(base.path());
    QVERIFY2(startSystem(system, {"internal", "external"}), qPrintable(system.error()));

    QVERIFY(startUpdate(system, base.path()));
    for (const QString role : {"internal", "external"})
        QVERIFY2(system.waitForProbe(role, "get updateController.updateApplication", "true", 10000), qPrintable(role));

    system.clearSimOutput();
    QVERIFY(release(base.path()));
    for (const QString role : {"internal", "external"}) {
        QVERIFY2(system.waitForProbe(role, "getroot loadedScreen", "UpdateApplicationView.qml", 20000), qPrintable(role));
        QCOMPARE(system.probe(role, resultText(role)), kFailedText);
        QCOMPARE(system.probe(role, "get updateController.appUpdateState"), QString("UPDATE_APPLICATION_FAILED"));
    }
    QVERIFY(system.waitForSim(kInternalClear, 10000));
    QVERIFY(system.waitForSim(kExternalClear, 10000));
}

// While the script runs, the update screen may be left (the main control reports standby
// once its hold after the update report is over), but no display says the update has
// ended; when the script fails, both show that.
void UpdateNoticesTest::noResultWhileTheScriptRuns()
{
    QTemporaryDir base;
    QVERIFY(base.isValid());
    SystemHarness system(base.path(), paths());
    const auto logs = keepLogsOnFailure(base);
    writeScript(base.path());
    QVERIFY2(startSystem(system, {"internal", "external"}), qPrintable(system.error()));

    QVERIFY(startUpdate(system, base.path()));
    const QStringList starts = {"StartView.qml", "StartViewExtern.qml"};
    const QStringList roles = {"internal", "external"};
    for (const QString &role : roles)
        QVERIFY2(system.waitForProbe(role, "get appState.currentScreen", "UpdateView.qml", 10000), qPrintable(role));
    // The update screen is left on the next standby report after the hold.
    for (int i = 0; i < roles.size(); ++i) {
        QElapsedTimer t;
        t.start();
        QString screen = "UpdateView.qml";
        while (screen == QLatin1String("UpdateView.qml") && t.elapsed() < 20000) {
            SystemHarness::pump(50);
            screen = system.probe(roles.at(i), "get appState.currentScreen");
        }
        QCOMPARE(screen, starts.at(i));
        QCOMPARE(system.probe(roles.at(i), "get updateController.appUpdateState"), QString("UPDATE_APPLICATION_RUNNING"));
    }
    QVERIFY(!QFile::exists(base.path() + "/release"));

    system.clearSimOutput();
    QVERIFY(release(base.path()));
    for (const QString &role : roles) {
        QVERIFY2(system.waitForProbe(role, "getroot loadedScreen", "UpdateApplicationView.qml", 20000), qPrintable(role));
        QCOMPARE(system.probe(role, resultText(role)), kFailedText);
    }
    QVERIFY(system.waitForSim(kInternalClear, 10000));
    QVERIFY(system.waitForSim(kExternalClear, 10000));
}

// The internal display alone learns of the update and sets its bit; the external display
// starts while the script runs and leaves the names with the internal one, which hears the
// end and takes its bit back.
void UpdateNoticesTest::aDisplayStartedDuringAnUpdateTakesItsBitBack()
{
    QTemporaryDir base;
    QVERIFY(base.isValid());
    SystemHarness system(base.path(), paths());
    const auto logs = keepLogsOnFailure(base);
    writeScript(base.path());
    QVERIFY2(startSystem(system, {"internal"}), qPrintable(system.error()));

    QVERIFY(plugUpdateStick(system, base.path()));
    QVERIFY(system.waitForSim(kInternalUpdateBit, 10000));
    QVERIFY(system.startGui("external") > 0);
    QVERIFY(reachesLine(system, "external"));
    QVERIFY(system.waitForProbe("external", "get appState.currentScreen", "StartViewExtern.qml", 20000));
    // The names stay with the internal display (a look at the holder's name: a connection
    // there is only a watcher's).
    QCOMPARE(Kx30Test::socketServerPid(system.tmp() + "/kx30/kx30GuiUpdateNamesHolder", 2000),
             system.guiPid("internal"));

    system.clearSimOutput();
    QVERIFY(release(base.path()));
    QVERIFY2(system.waitForSim(kInternalClear, 10000), system.simOutput().constData());
    QCOMPARE(system.probe("internal", "get updateController.appUpdateState"), QString("UPDATE_APPLICATION_FAILED"));
}

QTEST_GUILESS_MAIN(UpdateNoticesTest)
#include "tst_updatenotices.moc"
