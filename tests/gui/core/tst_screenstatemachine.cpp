// The screen state machine: transition table, screen files per display,
// device model and variant, synchronous transitions and the hooks.
#include <QState>
#include <QStateMachine>
#include <QtTest>

#include "applicationcontroller.h"
#include "appstate.h"
#include "deviceinfocontroller.h"
#include "kx30telegrammanager.h"
#include "screenstatemachine.h"
#include "tst_decodersupport.h"
#include "updatecontroller.h"

using namespace decodertest;

namespace {

// Object names of the states under test. One spelling serves three purposes: the key for
// findChild, the key of the tables below, and the tail of the "goTo..." signal name. A name added
// here therefore needs a state and a signal spelled the same way, and it adds a row and a column
// to the transition matrix.
const QStringList kStates { "BootingState", "StandbyModeState", "SessionModeState", "CoolDownState",
                            "CleanDeviceState", "ErrorState", "Error2State", "EmergencyOffState",
                            "SetupState", "ServiceState", "LoginViewState", "UpdateState",
                            "UpdateApplicationState", "TestModeState" };

// Targets each state cannot reach, as the device's screen rules give them.
QStringList blocked(const QString& from)
{
    // TestModeState does not appear as a blocked target in the single lists, because
    // transitions_data rules it out separately. UpdateApplicationState blocks the whole of
    // kStates, which makes it a final stop. The table is built on the first call, when kStates
    // already exists.
    static const QHash<QString, QStringList> table {
        { "StandbyModeState", {} },
        { "ErrorState", { "UpdateApplicationState" } },
        { "Error2State", { "UpdateApplicationState" } },
        { "BootingState", { "EmergencyOffState", "LoginViewState", "UpdateApplicationState" } },
        { "TestModeState", { "EmergencyOffState", "LoginViewState", "UpdateApplicationState" } },
        { "EmergencyOffState", { "LoginViewState", "UpdateApplicationState" } },
        { "SetupState", { "LoginViewState", "UpdateApplicationState" } },
        { "CoolDownState", { "LoginViewState", "UpdateApplicationState" } },
        { "CleanDeviceState", { "LoginViewState", "UpdateApplicationState" } },
        { "ServiceState", { "LoginViewState", "UpdateApplicationState" } },
        { "SessionModeState", { "CleanDeviceState", "LoginViewState", "UpdateApplicationState" } },
        { "LoginViewState", { "SessionModeState", "CleanDeviceState", "UpdateApplicationState" } },
        { "UpdateState", { "SessionModeState", "CleanDeviceState", "LoginViewState" } },
        { "UpdateApplicationState", kStates },
    };
    // A name without an entry yields an empty list, which reads as "nothing blocked", so a
    // misspelt key loosens the expectation instead of raising an error here.
    return table.value(from);
}

// Internal display, default variant; empty: the state assigns no file.
QString internalScreen(const QString& state)
{
    // SetupState, ServiceState and TestModeState have no entry, so the lookup gives an empty
    // string. The tests take that as "the screen from before stays".
    static const QHash<QString, QString> files {
        { "BootingState", "BootingView.qml" }, { "StandbyModeState", "StartView.qml" },
        { "SessionModeState", "MainMenuView.qml" }, { "CoolDownState", "CooldownView.qml" },
        { "CleanDeviceState", "CleanDeviceView.qml" }, { "ErrorState", "ErrorView.qml" },
        { "Error2State", "Error2View.qml" }, { "EmergencyOffState", "EmergencyView.qml" },
        { "LoginViewState", "../qml-psm/LoginView.qml" }, { "UpdateState", "UpdateView.qml" },
        { "UpdateApplicationState", "UpdateApplicationView.qml" },
    };
    return files.value(state);
}

// Marker screen that no state assigns. If it is still current after a state was entered, that
// state set no file.
const char kBefore[] = "before.qml";

// A freshly built screen state machine with its own AppState, startable in a state of the test's
// choice. The controller it listens to is the shared ApplicationController instance, so emitSignal
// reaches it without a reference to this object.
struct Machine
{
    // Declared before the machine so that it is destroyed after it: the machine was built with a
    // pointer to this object.
    AppState appState { nullptr };
    QStateMachine machine;

    // The info and update objects are passed on as plain pointers and stay owned by the test,
    // which declares them before the Machine so that they outlive it. The marker screen is set
    // after the build and before the start, so a later change of screen comes from entering a
    // state.
    Machine(int display, DeviceInfoController* info = nullptr, UpdateController* update = nullptr)
    {
        ScreenStateMachine::build(machine, ApplicationController::getInstance(), &appState, display, info, update);
        appState.setCurrentScreen(kBefore);
    }
    QState* state(const QString& name) { return machine.findChild<QState*>(name); }
    // Overrides the initial state, so a test can begin in a state without walking there by
    // signals. Returns false for an unknown name or when the machine does not report its start
    // within two seconds.
    bool startIn(const QString& name)
    {
        if (!state(name))
            return false;
        machine.setInitialState(state(name));
        // The spy has to exist before start(), or an early started signal would be missed.
        QSignalSpy started(&machine, &QStateMachine::started);
        machine.start();
        // wait() reports only emissions that happen while it waits. The count covers a started
        // signal that came before it.
        return started.wait(2000) || started.count() == 1;
    }
    // Name of the one active state. With none or several active it returns a text such as "0
    // states", which matches no state name, so the comparison in the test fails with a readable
    // value.
    QString active() const
    {
        const auto config = machine.configuration();
        return config.size() == 1 ? (*config.begin())->objectName() : QString("%1 states").arg(config.size());
    }
};

// Emits a controller signal by its name, which lets the data tables hold signals as text. The
// direct call runs directly connected receivers before it returns. An unknown name fails the
// running test, but QVERIFY leaves just this helper, so the caller carries on with its next line.
void emitSignal(const QString& name)
{
    QVERIFY(QMetaObject::invokeMethod(ApplicationController::getInstance(), qPrintable(name), Qt::DirectConnection));
}

} // namespace

// The cases build their own AppState or Machine on the stack, so screens and active states do not
// carry over. The ApplicationController and the telegram manager are singletons and do live on
// from case to case.
class ScreenStateMachineTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        registerTypes();
        // Type 1 is the internal display, the same number most cases pass to Machine. The two are
        // set separately: the Machine argument is what reaches build().
        setDisplayType(1);
        stopStartupTimer();
    }

    // Crosses the 14 states with 15 signals, one per state plus the shutdown signal, which gives
    // 210 rows.
    void transitions_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("signalName");
        QTest::addColumn<QString>("expected");

        QStringList signalNames;
        // Gives for example "goToErrorState". The text must equal the signal's name in
        // ApplicationController, since emitSignal looks it up at run time.
        for (const QString& s : kStates)
            signalNames << "go" + QString("To") + s;
        // A signal without a matching entry in kStates; it is expected to move nothing from any of
        // the states.
        signalNames << "goToShutdownState";
        for (const QString& from : kStates) {
            for (const QString& signalName : signalNames) {
                // Drops the four letters of "goTo", so "goToErrorState" becomes "ErrorState".
                const QString target = signalName.mid(4);
                // A signal for the current state counts as no move. Examples: StandbyModeState
                // with goToErrorState expects ErrorState, as its blocked list is empty;
                // BootingState with goToEmergencyOffState is blocked and expects BootingState
                // again.
                const bool moves = target != from && target != "TestModeState" && target != "ShutdownState"
                    && !blocked(from).contains(target);
                QTest::newRow(qPrintable(from + " " + signalName)) << from << signalName << (moves ? target : from);
            }
        }
    }

    // Starts directly in the row's state, sends one signal and compares the active state, the
    // screen and the service flag with what they were before.
    void transitions()
    {
        QFETCH(QString, from);
        QFETCH(QString, signalName);
        QFETCH(QString, expected);

        UpdateController update; // its hook only acts on an application update
        Machine m(1, nullptr, &update);
        QVERIFY(m.startIn(from));
        const QString screenBefore = m.appState.currentScreen();
        const bool serviceBefore = m.appState.serviceModeStarted();
        // Checks the starting point first: the state's own internal file, or the marker for a
        // state that assigns none.
        QCOMPARE(screenBefore, internalScreen(from).isEmpty() ? QString(kBefore) : internalScreen(from));

        // Created after the start, so the screen set on entering the first state is not counted.
        QSignalSpy screenChanged(&m.appState, &AppState::currentScreenChanged);
        emitSignal(signalName);
        // No event loop in between: the transition is complete when the emit returns.
        QCOMPARE(m.active(), expected);
        const QString file = internalScreen(expected);
        // A signal that moves nothing must not enter the current state again, hence neither a new
        // screen nor a change signal.
        if (expected == from) {
            QCOMPARE(m.appState.currentScreen(), screenBefore);
            QCOMPARE(screenChanged.count(), 0);
        } else {
            // A target without a file keeps the old screen: from ErrorState to SetupState,
            // "ErrorView.qml" remains current.
            QCOMPARE(m.appState.currentScreen(), file.isEmpty() ? screenBefore : file);
        }
        // Entering UpdateApplicationState leaves the service flag as it was. For the other states
        // the flag tells whether ServiceState is active, so going from ServiceState to ErrorState
        // clears it.
        if (expected == "UpdateApplicationState")
            QCOMPARE(m.appState.serviceModeStarted(), serviceBefore);
        else
            QCOMPARE(m.appState.serviceModeStarted(), expected == "ServiceState");
    }

    void screenFiles_data()
    {
        QTest::addColumn<int>("display");
        QTest::addColumn<int>("deviceType");
        QTest::addColumn<int>("variant");
        QTest::addColumn<QStringList>("files"); // standby session cooldown clean error error2 emergency

        // The three files in the middle of the column order, which are the same in each of the
        // internal rows.
        const QStringList internalTail { "CooldownView.qml", "CleanDeviceView.qml", "ErrorView.qml" };
        QTest::newRow("internal default") << 1 << 0 << 0
            << (QStringList { "StartView.qml", "MainMenuView.qml" } + internalTail + QStringList { "Error2View.qml", "EmergencyView.qml" });
        QTest::newRow("internal hestrel") << 1 << 0 << 2
            << (QStringList { "StartViewHestrel.qml", "MainMenuView.qml" } + internalTail + QStringList { "Error2ViewHestrel.qml", "EmergencyView.qml" });
        QTest::newRow("internal calvera") << 1 << 5 << 0
            << (QStringList { "StartViewCalvera.qml", "MainMenuView.qml" } + internalTail + QStringList { "Error2ViewCalvera.qml", "EmergencyView.qml" });
        // Device type 5 and variant 2 each have screens of their own. With both set, the device
        // type decides.
        QTest::newRow("internal calvera before hestrel") << 1 << 5 << 2
            << (QStringList { "StartViewCalvera.qml", "MainMenuView.qml" } + internalTail + QStringList { "Error2ViewCalvera.qml", "EmergencyView.qml" });
        QTest::newRow("internal quillo uses default") << 1 << 7 << 16
            << (QStringList { "StartView.qml", "MainMenuView.qml" } + internalTail + QStringList { "Error2View.qml", "EmergencyView.qml" });
        // On the external display standby and session share one file, and the emergency state
        // assigns none, so the marker is expected there.
        QTest::newRow("external default") << 2 << 0 << 0
            << QStringList { "StartViewExtern.qml", "StartViewExtern.qml", "CooldownViewExt.qml", "CleanDeviceExt.qml",
                             "ErrorViewExt.qml", "Error2ViewExt.qml", kBefore };
        QTest::newRow("external hestrel") << 2 << 0 << 2
            << QStringList { "StartViewHestrelExtern.qml", "StartViewHestrelExtern.qml", "CooldownViewExt.qml",
                             "CleanDeviceExt.qml", "ErrorViewHestrelExt.qml", "Error2ViewHestrelExt.qml", kBefore };
        // Variant 2 is set here too, yet the device type wins throughout: the error screen is the
        // plain external one, not the Hestrel one.
        QTest::newRow("external calvera") << 2 << 5 << 2
            << QStringList { "StartViewCalveraExtern.qml", "StartViewCalveraExtern.qml", "CooldownViewExt.qml",
                             "CleanDeviceExt.qml", "ErrorViewExt.qml", "Error2ViewCalveraExt.qml", kBefore };
        QTest::newRow("no display") << 0 << 0 << 0 << QStringList { kBefore, kBefore, kBefore, kBefore, kBefore, kBefore, kBefore };
    }

    // Builds one machine per state and device setup and checks the file each state assigns on
    // entry, then walks through the screens that do not depend on the display.
    void screenFiles()
    {
        QFETCH(int, display);
        QFETCH(int, deviceType);
        QFETCH(int, variant);
        QFETCH(QStringList, files);

        // Filled before the first Machine is built, because the files are picked during the build.
        DeviceInfoController info;
        info.setDeviceType(deviceType);
        info.setCustomerVariant(variant);
        // The order must match the "files" column, since both lists are read with the same index.
        const QStringList states { "StandbyModeState", "SessionModeState", "CoolDownState", "CleanDeviceState",
                                   "ErrorState", "Error2State", "EmergencyOffState" };
        for (int i = 0; i < states.size(); ++i) {
            // Each build for display 0 logs this warning once. An announcement covers a single
            // message, and one that never arrives fails the test, so it is repeated for each
            // machine.
            if (display == 0)
                QTest::ignoreMessage(QtWarningMsg, "Wrong or no touch detected!");
            Machine m(display, &info);
            QVERIFY(m.startIn(states.at(i)));
            QCOMPARE(m.appState.currentScreen(), files.at(i));
        }
        // The common screens are there on every display.
        if (display == 0)
            QTest::ignoreMessage(QtWarningMsg, "Wrong or no touch detected!");
        Machine m(display, &info);
        QVERIFY(m.startIn("BootingState"));
        QCOMPARE(m.appState.currentScreen(), QString("BootingView.qml"));
        // LoginViewState is blocked from BootingState, so the screen stays. The detour through
        // standby below makes it reachable.
        emitSignal("goToLoginViewState");
        QCOMPARE(m.appState.currentScreen(), QString("BootingView.qml"));
        emitSignal("goToStandbyModeState");
        emitSignal("goToLoginViewState");
        QCOMPARE(m.appState.currentScreen(), QString("../qml-psm/LoginView.qml"));
        emitSignal("goToUpdateState");
        QCOMPARE(m.appState.currentScreen(), QString("UpdateView.qml"));
    }

    // Files are chosen when the machine is built; later reports change nothing.
    void filesFixedAtBuild()
    {
        DeviceInfoController info;
        Machine m(1, &info);
        // Type 5 known before the build would have given "StartViewCalvera.qml".
        info.setDeviceType(5);
        QVERIFY(m.startIn("StandbyModeState"));
        QCOMPARE(m.appState.currentScreen(), QString("StartView.qml"));
    }

    // Session sets the file that standby has already set, and the emergency state sets none on
    // this display. The state moves twice while the change signal stays silent.
    void externalStandbyAndSessionShareTheScreen()
    {
        Machine m(2);
        QVERIFY(m.startIn("StandbyModeState"));
        QSignalSpy changed(&m.appState, &AppState::currentScreenChanged);
        emitSignal("goToSessionModeState");
        QCOMPARE(m.active(), QString("SessionModeState"));
        emitSignal("goToEmergencyOffState");
        QCOMPARE(m.active(), QString("EmergencyOffState"));
        QCOMPARE(m.appState.currentScreen(), QString("StartViewExtern.qml"));
        QCOMPARE(changed.count(), 0);
    }

    // Every entry of a state with a screen of its own on the external display is
    // announced once its screen is set, also when the screen is the state before's (a
    // medium selected before it must not cover it); a state without one, or a signal that
    // moves nothing, announces nothing.
    void stateScreenEnteredAnnounced()
    {
        Machine m(2);
        // Started before the connection below, so the entry into CoolDownState is not recorded.
        QVERIFY(m.startIn("CoolDownState"));
        QStringList seen;
        // Notes the active state and the screen at the moment of the announcement, which shows
        // that both are already the new ones when receivers run.
        QObject::connect(&m.appState, &AppState::stateScreenEntered, &m.appState,
                         [&] { seen << m.active() + " " + m.appState.currentScreen(); });
        // Six signals, four announcements: the second session signal moves nothing, and the
        // emergency state has no external screen.
        for (const char* signal : { "goToStandbyModeState", "goToSessionModeState", "goToSessionModeState",
                                    "goToEmergencyOffState", "goToErrorState", "goToCleanDeviceState" })
            emitSignal(QString::fromLatin1(signal));
        QCOMPARE(seen, (QStringList { "StandbyModeState StartViewExtern.qml", "SessionModeState StartViewExtern.qml",
                                      "ErrorState ErrorViewExt.qml", "CleanDeviceState CleanDeviceExt.qml" }));
    }

    // The window shows screens of its own (a medium, the comfort settings) over the
    // state's; the state's screen stays known until the next state that has one.
    void stateScreenStaysUnderTheWindowsOwn()
    {
        Machine m(2);
        // The constructor has already set the marker through setCurrentScreen, so an empty value
        // here shows that this call does not count as a state's screen.
        QCOMPARE(m.appState.stateScreen(), QString());
        QVERIFY(m.startIn("Error2State"));
        QCOMPARE(m.appState.stateScreen(), QString("Error2ViewExt.qml"));
        QVERIFY(!m.appState.stateShowsStart());
        m.appState.setCurrentScreen("AnimatedImageView.qml");
        QCOMPARE(m.appState.stateScreen(), QString("Error2ViewExt.qml"));

        // Table: signal, state's screen after it, whether that is the start screen.
        const struct { const char* signal; const char* screen; bool start; } steps[] = {
            { "goToErrorState", "ErrorViewExt.qml", false },
            { "goToStandbyModeState", "StartViewExtern.qml", true },
            { "goToSessionModeState", "StartViewExtern.qml", true },
            { "goToCoolDownState", "CooldownViewExt.qml", false },
            // No screen of its own on this display: the state's screen stays.
            { "goToEmergencyOffState", "CooldownViewExt.qml", false },
            { "goToCleanDeviceState", "CleanDeviceExt.qml", false },
            { "goToSetupState", "CleanDeviceExt.qml", false },
            { "goToError2State", "Error2ViewExt.qml", false },
            { "goToLoginViewState", "../qml-psm/LoginView.qml", false },
            { "goToStandbyModeState", "StartViewExtern.qml", true },
        };
        for (const auto& step : steps) {
            // Puts a foreign screen on top before each step, so the expected value cannot come
            // from the current screen left by the step before.
            m.appState.setCurrentScreen("ComfortSetupViewExt.qml");
            emitSignal(step.signal);
            QCOMPARE(m.appState.stateScreen(), QString(step.screen));
            QCOMPARE(m.appState.stateShowsStart(), step.start);
        }
    }

    // Entering the session state sends exactly one telegram with command 0x89 and data 62 00.
    void sessionHookAsksForEquipment()
    {
        TelegramRecorder out;
        Machine m(1);
        QVERIFY(m.startIn("StandbyModeState"));
        emitSignal("goToSessionModeState");
        const auto reads = out.withCommand(0x89);
        QCOMPARE(reads.size(), 1);
        QCOMPARE(reads.first().getTdata(), bytes({ 0x62, 0x00 }));
        // Re-emitting the signal of the current state enters nothing.
        emitSignal("goToSessionModeState");
        // The recorder still holds the first read, so a count of one means that no second was
        // sent.
        QCOMPARE(out.withCommand(0x89).size(), 1);
    }

    // The login belongs to the shared manager and not to the machine, so leaving the setup state
    // has to undo it. The test checks both directions and the single 0xB2 telegram sent on entry.
    void setupHookLogsInAndOut()
    {
        Kx30TelegramManager* manager = Kx30TelegramManager::getInstance();
        TelegramRecorder out;
        Machine m(1);
        QVERIFY(m.startIn("StandbyModeState"));
        emitSignal("goToSetupState");
        QVERIFY(manager->isLoggedInPsm());
        const auto service = out.withCommand(0xB2);
        QCOMPARE(service.size(), 1);
        QCOMPARE(service.first().getTdata(), bytes({ 0x09 }));
        emitSignal("goToStandbyModeState");
        QVERIFY(!manager->isLoggedInPsm());
    }

    void updateExitHook_data()
    {
        QTest::addColumn<bool>("applicationUpdate");
        QTest::addColumn<QString>("notification"); // slot run before leaving
        QTest::addColumn<QString>("exitSignal");
        QTest::addColumn<QString>("finalState");
        // Expected result: 0 for no end reported, 1 for success, 2 for failure, and -1 when the
        // update is not one of the application.
        QTest::addColumn<int>("appUpdateState");

        // Without a notified end nothing says the update has ended, let alone succeeded.
        QTest::newRow("app update, exit to standby") << true << "" << "goToStandbyModeState" << "StandbyModeState" << 0;
        // The signal asks for standby, but the reported end makes the exit hook lead on to the
        // result screen.
        QTest::newRow("app update succeeded") << true << "onAppUpdateFinished" << "goToStandbyModeState" << "UpdateApplicationState" << 1;
        QTest::newRow("app update failed keeps failure") << true << "onAppUpdateFailed" << "goToStandbyModeState" << "UpdateApplicationState" << 2;
        QTest::newRow("app update, exit to error") << true << "" << "goToErrorState" << "ErrorState" << 0;
        QTest::newRow("app update, exit to cool-down") << true << "" << "goToCoolDownState" << "CoolDownState" << 0;
        QTest::newRow("unit update, exit to standby") << false << "" << "goToStandbyModeState" << "StandbyModeState" << -1;
    }

    // Enters the update state from standby, optionally reports an end, leaves by the row's signal
    // and checks where the machine comes to rest and which result is kept.
    void updateExitHook()
    {
        QFETCH(bool, applicationUpdate);
        QFETCH(QString, notification);
        QFETCH(QString, exitSignal);
        QFETCH(QString, finalState);
        QFETCH(int, appUpdateState);

        UpdateController update;
        // Status 255 makes it an application update, which sets the result to 0 at once; 40 stands
        // for the other kind and leaves it at -1.
        update.setUpdateStatus(applicationUpdate ? 255 : 40);
        if (applicationUpdate)
            QCOMPARE(int(update.appUpdateState()), 0);
        Machine m(1, nullptr, &update);
        QVERIFY(m.startIn("StandbyModeState"));
        emitSignal("goToUpdateState");
        QCOMPARE(m.active(), QString("UpdateState"));
        if (!notification.isEmpty())
            QVERIFY(QMetaObject::invokeMethod(&update, qPrintable(notification)));

        // The hook's signal arrives during the exit and is judged from the state entered.
        emitSignal(exitSignal);
        // In the success row the machine passes through StandbyModeState, which does not block
        // UpdateApplicationState, and is already there when emitSignal returns.
        QCOMPARE(m.active(), finalState);
        QCOMPARE(int(update.appUpdateState()), appUpdateState);
        if (finalState == "UpdateApplicationState") {
            QCOMPARE(m.appState.currentScreen(), QString("UpdateApplicationView.qml"));
            // The result screen is a final stop: none of the 14 state signals, its own included,
            // leads away from it.
            for (const QString& s : kStates)
                emitSignal("goTo" + s);
            QCOMPARE(m.active(), QString("UpdateApplicationState"));
        }
    }

    // The update screen left while the display's update still runs: the result screen comes
    // with the end notification, showing that end.
    void theResultComesWithTheEnd()
    {
        UpdateController update;
        QVERIFY(QMetaObject::invokeMethod(&update, "onAppUpdateStarting"));
        update.setUpdateStatus(255);
        Machine m(1, nullptr, &update);
        QVERIFY(m.startIn("StandbyModeState"));
        emitSignal("goToUpdateState");
        // No end has been reported yet, so the exit hook does not redirect and standby is kept.
        emitSignal("goToStandbyModeState");
        QCOMPARE(m.active(), QString("StandbyModeState"));
        QCOMPARE(int(update.appUpdateState()), 0);
        // The notification alone moves the machine here, with no controller signal from the test.
        QVERIFY(QMetaObject::invokeMethod(&update, "onAppUpdateFailed"));
        QCOMPARE(m.active(), QString("UpdateApplicationState"));
        QCOMPARE(m.appState.currentScreen(), QString("UpdateApplicationView.qml"));
        QCOMPARE(int(update.appUpdateState()), 2);
    }

    // Error and standby reports back to back: the state follows each at once, the screen
    // is handed to the root documents once the event loop is free, the newest only; a burst
    // that ends on the screen shown hands over nothing.
    void burstOfStateSignalsShowsTheNewestScreenOnce()
    {
        Machine m(1);
        QVERIFY(m.startIn("StandbyModeState"));
        // The start screen is handed over late as well. Without this wait it could be counted in
        // the burst below.
        QTRY_VERIFY(!m.appState.screenChangePending());
        QCOMPARE(m.appState.shownScreen(), QString("StartView.qml"));

        QSignalSpy shown(&m.appState, &AppState::showScreen);
        // Even numbers go to error, odd ones to standby, so the loop ends in standby with i = 299
        // and the cool-down signal after it is the newest.
        for (int i = 0; i < 300; ++i)
            emitSignal(i % 2 ? "goToStandbyModeState" : "goToErrorState");
        emitSignal("goToCoolDownState");
        QCOMPARE(m.active(), QString("CoolDownState"));
        QCOMPARE(m.appState.currentScreen(), QString("CooldownView.qml"));
        // Nothing has run the event loop since the spy was made, so the states and the current
        // screen have moved on while no screen has been handed over.
        QCOMPARE(shown.count(), 0);
        QVERIFY(m.appState.screenChangePending());
        QVERIFY(shown.wait(2000));
        QTRY_VERIFY(!m.appState.screenChangePending());
        QCOMPARE(shown.count(), 1);
        QCOMPARE(shown.at(0).at(0).toString(), QString("CooldownView.qml"));
        QCOMPARE(m.appState.shownScreen(), QString("CooldownView.qml"));

        shown.clear();
        // Ends with i = 299 in CoolDownState, whose screen is the one already shown, so there is
        // nothing left to hand over.
        for (int i = 0; i < 300; ++i)
            emitSignal(i % 2 ? "goToCoolDownState" : "goToErrorState");
        QCOMPARE(m.appState.currentScreen(), QString("CooldownView.qml"));
        QTRY_VERIFY(!m.appState.screenChangePending());
        QCOMPARE(shown.count(), 0);
        QCOMPARE(m.appState.shownScreen(), QString("CooldownView.qml"));
    }

    // A view of the selected medium opens and closes at once: its playing bits follow a
    // new selection or a stop at once (the selections are coalesced on their own). A
    // change that waits is dropped when a view opens.
    void mediaViewsChangeAtOnce()
    {
        AppState appState(nullptr);
        QSignalSpy shown(&appState, &AppState::showScreen);
        const QStringList steps { "StartViewExtern.qml", "AnimatedImageView.qml", "CooldownViewExt.qml",
                                  "VideoPlayerView.qml", "ErrorViewExt.qml", "StartViewExtern.qml" };
        // How many screens have been handed over right after each step.
        const QList<int> counts { 0, 1, 2, 3, 4, 4 };
        // The first start screen waits and is dropped when the image view opens. Opening and
        // closing the two views then hands over one screen each time, up to 4. The last step goes
        // from one ordinary screen to another, so it waits for the event loop and becomes the
        // fifth.
        for (int i = 0; i < steps.size(); ++i) {
            appState.setCurrentScreen(steps.at(i));
            QCOMPARE(shown.count(), counts.at(i));
        }
        QCOMPARE(shown.at(0).at(0).toString(), QString("AnimatedImageView.qml"));
        QCOMPARE(shown.at(1).at(0).toString(), QString("CooldownViewExt.qml"));
        QCOMPARE(shown.at(2).at(0).toString(), QString("VideoPlayerView.qml"));
        QCOMPARE(shown.at(3).at(0).toString(), QString("ErrorViewExt.qml"));
        QVERIFY(shown.wait(2000));
        QCOMPARE(shown.count(), 5);
        QCOMPARE(shown.at(4).at(0).toString(), QString("StartViewExtern.qml"));
        QTRY_VERIFY(!appState.screenChangePending());
        QCOMPARE(shown.count(), 5);
    }

    // The update controller may be null: the machine still builds, and leaving the update state
    // ends in standby with no redirect.
    void noUpdateControllerNoHook()
    {
        Machine m(1, nullptr, nullptr);
        QVERIFY(m.startIn("UpdateState"));
        emitSignal("goToStandbyModeState");
        QCOMPARE(m.active(), QString("StandbyModeState"));
    }
};

// Supplies a main() with a QCoreApplication, so the event loop that the machine's start and the
// spies' wait() need is there without a window system.
QTEST_GUILESS_MAIN(ScreenStateMachineTest)
#include "tst_screenstatemachine.moc"
