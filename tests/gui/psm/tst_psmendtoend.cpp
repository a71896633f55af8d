// The service menu over the whole system: the simulated main control (acting as the
// device), the broker and the internal GUI. From the standby screen through the code
// entry into the service menu, where the data controller's reads are answered, and back
// to standby.
#include "systemharness.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString kInternalLanguageRead = "08 C8 03 00 89 41 01";

SystemHarness::Paths paths()
{
    return {KX30_SIM, KX30_BROKER, KX30_FAKES, KX30_PROGRAM, KX30_PROBE_PLUGINS,
            KX30_SOURCE_DIR "/tests/dbus/system-bus.conf.in"};
}

} // namespace

class PsmEndToEndTest : public QObject
{
    Q_OBJECT

private slots:
    void loginServiceMenuAndBack();

private:
    bool reachesLine(SystemHarness& system)
    {
        for (int i = 0; i < 40; ++i) {
            system.probe("internal", "call kx30TelegramManager.requestLanguage");
            if (system.waitForSim(kInternalLanguageRead, 500))
                return true;
        }
        return false;
    }

    void press(SystemHarness& system, const QString& keys)
    {
        for (const QChar key : keys)
            QCOMPARE(system.probe("internal", QStringLiteral("call #hexKey%1.clicked").arg(key)), QString(""));
    }
};

void PsmEndToEndTest::loginServiceMenuAndBack()
{
    QTemporaryDir base;
    QVERIFY(base.isValid());
    SystemHarness system(base.path(), paths());
    auto logs = qScopeGuard([&] {
        if (QTest::currentTestFailed()) {
            base.setAutoRemove(false);
            qWarning("logs kept in %s", qPrintable(base.path() + "/logs"));
        }
    });

    QVERIFY2(system.startBus(), qPrintable(system.error()));
    QVERIFY2(system.startSim({"--device", "--report-interval", "0"}), qPrintable(system.error()));
    QVERIFY2(system.startBroker(), qPrintable(system.error()));
    QVERIFY(system.startGui("internal") > 0);
    QVERIFY(reachesLine(system));
    // The device's start-up reports may have gone out while the GUI was not yet let in.
    system.simCommand("report");
    QVERIFY(system.waitForProbe("internal", "get appState.currentScreen", "StartView.qml", 20000));

    // The logo's hold on the start screen: the code is asked for and the login shown.
    QCOMPARE(system.probe("internal", "call kx30TelegramManager.requestMasterCode"), QString(""));
    QCOMPARE(system.probe("internal", "call kx30TelegramManager.setIsPsmLoginView 1"), QString(""));
    QVERIFY(system.waitForProbe("internal", "get appState.currentScreen", "../qml-psm/LoginView.qml", 10000));
    // The device reports no code of its own: the default code applies.
    QVERIFY(system.waitForProbe("internal", "get kx30TelegramManager.masterCode", "9163", 10000));

    // A wrong code sends nothing and brings the start screen back.
    system.clearSimOutput();
    press(system, "9164");
    QCOMPARE(system.probe("internal", "get #customTextField.text"), QString("9164"));
    QCOMPARE(system.probe("internal", "get #hexKeypadConfirm.enabled"), QString("true"));
    QCOMPARE(system.probe("internal", "call #hexKeypadConfirm.clicked"), QString(""));
    QVERIFY(system.waitForProbe("internal", "get appState.currentScreen", "StartView.qml", 10000));
    QVERIFY(!system.waitForSim("08 C8 02 00 B2 09", 1000));

    // The right code: enter service mode; the device's setup status opens the menu.
    QCOMPARE(system.probe("internal", "call kx30TelegramManager.setIsPsmLoginView 1"), QString(""));
    QVERIFY(system.waitForProbe("internal", "get appState.currentScreen", "../qml-psm/LoginView.qml", 10000));
    press(system, "916");
    QCOMPARE(system.probe("internal", "get #hexKeypadConfirm.enabled"), QString("false"));
    press(system, "3");
    QCOMPARE(system.probe("internal", "call #hexKeypadConfirm.clicked"), QString(""));
    QVERIFY2(system.waitForSim("08 C8 02 00 B2 09", 10000), system.simOutput().constData());
    QVERIFY(system.waitForProbe("internal", "get appState.currentScreen", "../qml-psm/MainView.qml", 10000));

    // The data controller's reads, answered from the device's parameters: paragraph 308
    // (code 2, 60 %) first, then 294, 98, 406 and 225.
    QVERIFY(system.waitForSim("08 C8 03 00 89 34 01", 5000));
    QVERIFY(system.waitForSim("08 C8 03 00 89 E1 00", 5000));
    QVERIFY(system.waitForProbe("internal", "get lightingControllerPsm.intensityReduce", "60", 10000));
    QVERIFY(system.waitForProbe("internal", "get viewsAndOperationController.defaultSessionProgram", "141", 10000));
    QVERIFY(system.waitForProbe("internal", "get kalvorAndFanController.kalvor", "true", 10000));
    // The main view asks for the factory-operation flags (472).
    QVERIFY(system.waitForSim("08 C8 03 00 89 D8 01", 5000));
    // A page's reads go out and come back.
    QCOMPARE(system.probe("internal", "call operatingHoursController.initView"), QString(""));
    QVERIFY(system.waitForProbe("internal", "get operatingHoursController.totalHours", "1523", 10000));

    // Back at the top: stop service mode; the device returns to standby, the menu closes
    // and its pages are gone.
    QCOMPARE(system.probe("internal", "call kx30TelegramManager.stopPsmMode"), QString(""));
    QVERIFY(system.waitForSim("08 C8 02 00 B2 0C", 10000));
    QVERIFY(system.waitForProbe("internal", "get appState.currentScreen", "StartView.qml", 10000));
    QVERIFY(system.probe("internal", "get lightingControllerPsm.intensityReduce").isNull());
    QCOMPARE(system.probe("internal", "get kx30TelegramManager.isTanningSession"), QString("false"));
}

QTEST_GUILESS_MAIN(PsmEndToEndTest)
#include "tst_psmendtoend.moc"
