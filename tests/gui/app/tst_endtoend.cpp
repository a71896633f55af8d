// The whole system, every process real, over the pseudo-terminal: the simulated main
// control, the broker and both GUIs. Both GUIs register and reach the standby screen, each
// saving a picture of it when asked; the
// internal display follows a session, its cool-down and standby again; a fan command travels from the internal GUI to the line and the reported level back to
// its controller; a GUI killed and restarted registers again; so do both GUIs when the
// broker is restarted.
#include "systemharness.h"

#include <QImage>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Paragraph reads as the line carries them (receiver 08, sender, length 3, command 89,
// paragraph low, high): the language read shows that a GUI's telegrams reach the line.
const QString kInternalLanguageRead = "08 C8 03 00 89 41 01";
const QString kExternalLanguageRead = "08 94 03 00 89 41 01";

SystemHarness::Paths paths()
{
    return {KX30_SIM, KX30_BROKER, KX30_FAKES, KX30_PROGRAM, KX30_PROBE_PLUGINS,
            KX30_SOURCE_DIR "/tests/dbus/system-bus.conf.in"};
}

} // namespace

class EndToEndTest : public QObject
{
    Q_OBJECT

private slots:
    void wholeSystem();

private:
    // Asks the GUI for the language until the read appears on the line: telegrams sent
    // before a registration is complete are lost, so one try is not enough.
    bool reachesLine(SystemHarness &system, const QString &role, const QString &wire)
    {
        for (int i = 0; i < 40; ++i) {
            system.probe(role, "call kx30TelegramManager.requestLanguage");
            if (system.waitForSim(wire, 500))
                return true;
        }
        return false;
    }
};

void EndToEndTest::wholeSystem()
{
    QTemporaryDir base;
    QVERIFY(base.isValid());
    SystemHarness system(base.path(), paths());
    const auto logs = keepLogsOnFailure(base);

    QVERIFY2(system.startBus(), qPrintable(system.error()));
    QVERIFY2(system.startSim(), qPrintable(system.error()));
    QVERIFY2(system.startBroker(), qPrintable(system.error()));
    const auto shot = [&base](const char *role) { return base.path() + "/shot-" + role + ".png"; };
    QVERIFY(system.startGui("internal", QString(), {"--screenshot", shot("internal")}) > 0);
    QVERIFY(system.startGui("external", QString(), {"--screenshot", shot("external")}) > 0);

    // Both register and their telegrams reach the line. The internal display's address is
    // the broker's temporary one while it reads the display configuration, so that GUI's
    // own start-up reads may be lost before it is let in.
    QVERIFY(reachesLine(system, "internal", kInternalLanguageRead));
    QVERIFY(reachesLine(system, "external", kExternalLanguageRead));

    // Before the main control reports, no screen is chosen.
    QVERIFY(system.probeOk("internal", "get appState.currentScreen"));

    system.pushStartReports();
    QVERIFY(system.waitForProbe("internal", "get appState.currentScreen", "StartView.qml", 20000));
    QVERIFY(system.waitForProbe("external", "get appState.currentScreen", "StartViewExtern.qml", 20000));
    // Each window says once that it has drawn its first screen (the run and gallery
    // scripts take their screenshots after that line).
    for (const char *role : {"internal", "external"}) {
        const QString log = base.path() + "/logs/kx30-" + role + ".log";
        const auto drawn = [&log] {
            QFile f(log);
            return f.open(QIODevice::ReadOnly) ? f.readAll().count("first screen drawn: StartView") : 0;
        };
        QTRY_COMPARE_WITH_TIMEOUT(drawn(), 1, 10000);
        // And the picture asked for shows that screen at the window's size: a blank or
        // half-drawn window is one or two colours, a drawn screen has antialiased text.
        const auto saved = [&log] {
            QFile f(log);
            return f.open(QIODevice::ReadOnly) && f.readAll().contains("screenshot saved:");
        };
        QTRY_VERIFY_WITH_TIMEOUT(saved(), 10000);
        const QImage picture = QImage(shot(role)).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(picture.size(), QByteArray(role) == "internal" ? QSize(800, 480) : QSize(1280, 800));
        QSet<QRgb> colours;
        for (int y = 0; y < picture.height() && colours.size() < 64; ++y)
            for (int x = 0; x < picture.width() && colours.size() < 64; ++x)
                colours.insert(picture.pixel(x, y));
        QVERIFY2(colours.size() >= 64, role);
    }
    // Device-not-ready cleared by both: unit status 0x00 from each display.
    QVERIFY(system.waitForSim("08 C8 02 00 00 00", 5000));
    QVERIFY(system.waitForSim("08 94 02 00 00 00", 5000));

    // The internal display follows the tanning status: session, cool-down, standby. Each
    // screen is the one the window has loaded, not only the one the state machine chose.
    const struct { const char *status; const char *screen; } statuses[] = {
        // status letter, two spare bytes, session and cool-down seconds, flag word
        // (graphical operation allowed)
        {"send 00 08 20 42 00 00 84 03 00 00 00 00 00 01", "MainMenuView.qml"},
        {"send 00 08 20 4E 00 00 00 00 B4 00 00 00 00 01", "CooldownView.qml"},
        {"send 00 08 20 46 00 00 00 00 00 00 00 00 00 01", "StartView.qml"},
    };
    for (const auto &s : statuses) {
        system.simCommand(s.status);
        QVERIFY2(system.waitForProbe("internal", "getroot loadedScreen", s.screen, 10000), s.screen);
        // Loader.Ready
        QCOMPARE(system.probe("internal", "getroot mainLoaderStatus"), QString("1"));
        if (QByteArray(s.screen) == "CooldownView.qml")
            QCOMPARE(system.probe("internal", "get kx30TelegramManager.cooldownTime"), QString("03:00"));
    }

    // A fan step and a fan level from the internal display reach the line as unit
    // commands of the body fan (unit 0x01).
    system.clearSimOutput();
    QVERIFY(system.probeOk("internal", "call fanSetupController.sendIncreaseBodyFan"));
    QVERIFY2(system.waitForSim("08 C8 03 00 B1 01 82", 10000), system.simOutput().constData());
    QVERIFY(system.probeOk("internal", "call fanSetupController.setBodyFanLevel 5"));
    QVERIFY2(system.waitForSim("08 C8 03 00 B1 01 05", 10000), system.simOutput().constData());
    // The shown level does not change until the main control reports it.
    QCOMPARE(system.probe("internal", "get fanSetupController.bodyFanLevel"), QString("255"));
    // Body fan unit state (six bytes): level 5, valid, limits 0 to 10.
    system.simCommand("send 00 08 21 01 05 01 00 0a 00");
    QVERIFY(system.waitForProbe("internal", "get fanSetupController.bodyFanLevel", "5", 10000));
    QVERIFY(system.waitForProbe("internal", "get fanSetupController.bodyFanMaxValue", "10", 10000));
    QCOMPARE(system.probe("internal", "get fanSetupController.bodyFanValid"), QString("true"));

    // The internal GUI killed and started again registers again and, once the main
    // control reports, is back on its standby screen.
    system.killGui("internal");
    system.clearSimOutput();
    QVERIFY(system.startGui("internal") > 0);
    QVERIFY(reachesLine(system, "internal", kInternalLanguageRead));
    system.pushStartReports();
    QVERIFY(system.waitForProbe("internal", "get appState.currentScreen", "StartView.qml", 20000));
    // The restarted process starts from an unreported fan level.
    QCOMPARE(system.probe("internal", "get fanSetupController.bodyFanLevel"), QString("255"));

    // The broker restarted: it waits for the main control's first transmission, then both
    // GUIs register again on their own and their telegrams reach the line.
    system.killBroker();
    system.clearSimOutput();
    QVERIFY2(system.startBroker(), qPrintable(system.error()));
    // First transmissions until the new broker's layer answers one, whenever it opens the line.
    system.simCommand("announce");
    QVERIFY(reachesLine(system, "internal", kInternalLanguageRead));
    QVERIFY(reachesLine(system, "external", kExternalLanguageRead));

    // And reports reach both again: a new fan level in the internal GUI.
    system.simCommand("send 00 08 21 01 07 01 00 0a 00");
    QVERIFY(system.waitForProbe("internal", "get fanSetupController.bodyFanLevel", "7", 10000));

    // The main control reports an error and then clears its errors with an empty list
    // (what the device mode's "errors clear" sends): the error text goes.
    system.simCommand("send 00 08 23 05");
    QVERIFY(system.waitForProbe("internal", "get errorController.error", "E005", 10000));
    system.simCommand("send 00 08 23");
    QVERIFY(system.waitForProbe("internal", "get errorController.error", "", 10000));
}

QTEST_GUILESS_MAIN(EndToEndTest)
#include "tst_endtoend.moc"
