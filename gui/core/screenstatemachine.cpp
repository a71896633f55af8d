#include "screenstatemachine.h"

#include <QDebug>
#include <QHash>
#include <QSet>
#include <QState>
#include <QStateMachine>

#include "applicationcontroller.h"
#include "appstate.h"
#include "deviceinfocontroller.h"
#include "kx30telegrammanager.h"

#include "updatecontroller.h"

namespace ScreenStateMachine {

namespace {

using StateSignal = void (ApplicationController::*)();

enum StateId {
    Booting,
    StandbyMode,
    SessionMode,
    CoolDown,
    CleanDevice,
    Error,
    Error2,
    EmergencyOff,
    Setup,
    Service,
    LoginView,
    Update,
    UpdateApplication,
    TestMode,
    StateCount
};

struct StateInfo
{
    const char* name;
    StateSignal signal; // the signal that enters the state; none for the test mode
};

const StateInfo kStates[StateCount] = {
    { "BootingState", &ApplicationController::goToBootingState },
    { "StandbyModeState", &ApplicationController::goToStandbyModeState },
    { "SessionModeState", &ApplicationController::goToSessionModeState },
    { "CoolDownState", &ApplicationController::goToCoolDownState },
    { "CleanDeviceState", &ApplicationController::goToCleanDeviceState },
    { "ErrorState", &ApplicationController::goToErrorState },
    { "Error2State", &ApplicationController::goToError2State },
    { "EmergencyOffState", &ApplicationController::goToEmergencyOffState },
    { "SetupState", &ApplicationController::goToSetupState },
    { "ServiceState", &ApplicationController::goToServiceState },
    { "LoginViewState", &ApplicationController::goToLoginViewState },
    { "UpdateState", &ApplicationController::goToUpdateState },
    { "UpdateApplicationState", &ApplicationController::goToUpdateApplicationState },
    { "TestModeState", nullptr },
};

// Targets a source state has no transition to (besides itself and the test
// mode, which nothing enters). The application-update state is never left.
QSet<int> blockedTargets(int source)
{
    switch (source) {
    case StandbyMode:
        return {};
    case Error:
    case Error2:
        return { UpdateApplication };
    case Booting:
    case TestMode:
        return { EmergencyOff, LoginView, UpdateApplication };
    case EmergencyOff:
    case Setup:
    case CoolDown:
    case CleanDevice:
    case Service:
        return { LoginView, UpdateApplication };
    case SessionMode:
        return { CleanDevice, LoginView, UpdateApplication };
    case LoginView:
        return { SessionMode, CleanDevice, UpdateApplication };
    case Update:
        return { SessionMode, CleanDevice, LoginView };
    default:
        return {};
    }
}

const char kCurrentScreen[] = "currentScreen";
const char kServiceModeStarted[] = "serviceModeStarted";
const char kStateScreen[] = "stateScreen";
const char kStateShowsStart[] = "stateShowsStart";

} // namespace

VariantScreens variantScreens(bool calvera, bool hestrel)
{
    if (calvera) {
        return { QStringLiteral("StartViewCalvera.qml"), QStringLiteral("Error2ViewCalvera.qml"),
                 QStringLiteral("StartViewCalveraExtern.qml"), QStringLiteral("ErrorViewExt.qml"),
                 QStringLiteral("Error2ViewCalveraExt.qml") };
    }
    if (hestrel) {
        return { QStringLiteral("StartViewHestrel.qml"), QStringLiteral("Error2ViewHestrel.qml"),
                 QStringLiteral("StartViewHestrelExtern.qml"), QStringLiteral("ErrorViewHestrelExt.qml"),
                 QStringLiteral("Error2ViewHestrelExt.qml") };
    }
    return { QStringLiteral("StartView.qml"), QStringLiteral("Error2View.qml"),
             QStringLiteral("StartViewExtern.qml"), QStringLiteral("ErrorViewExt.qml"),
             QStringLiteral("Error2ViewExt.qml") };
}

void build(QStateMachine& machine, ApplicationController* app, AppState* appState, int displayType,
           DeviceInfoController* deviceInfo, UpdateController* updateController)
{
    QState* states[StateCount] = {};
    for (int i = 0; i < StateCount; ++i) {
        states[i] = new QState();
        states[i]->setObjectName(QString::fromLatin1(kStates[i].name));
    }

    // Hooks into the manager and the update controller.
    Kx30TelegramManager* manager = Kx30TelegramManager::getInstance();
    QObject::connect(states[Setup], &QState::activeChanged, manager, &Kx30TelegramManager::onPsmModeActiveChanged);
    QObject::connect(states[SessionMode], &QState::entered, manager, &Kx30TelegramManager::onSessionModeEntered);
    if (updateController)
        QObject::connect(states[Update], &QState::exited, updateController,
                         &UpdateController::onApplicationUpdateEntered);

    // The variant is fixed by what the device-model tests know right now.
    const bool calvera = deviceInfo && deviceInfo->isCalvera();
    const bool hestrel = deviceInfo
        && deviceInfo->customerVariant() == EnumProviderClass::CUSTOMER_VARIANT_HESTREL;
    const VariantScreens variant = variantScreens(calvera, hestrel);

    // Without an application state (no controller graph yet) the machine
    // still follows the signals, it just has nowhere to show the screen.
    // The state's screen is also kept apart from the shown one: after a medium
    // the window returns to it.
    auto screen = [&](int state, const QString& file) {
        if (!appState)
            return;
        states[state]->assignProperty(appState, kStateShowsStart, state == StandbyMode || state == SessionMode);
        states[state]->assignProperty(appState, kStateScreen, file);
        states[state]->assignProperty(appState, kCurrentScreen, file);
        // The state's screen wins over a medium selected before it (the screen is set
        // before the state announces its entry).
        QObject::connect(states[state], &QState::entered, appState, &AppState::stateScreenEntered);
    };

    if (displayType == 1) {
        screen(StandbyMode, variant.internalStart);
        screen(SessionMode, QStringLiteral("MainMenuView.qml"));
        screen(CoolDown, QStringLiteral("CooldownView.qml"));
        screen(CleanDevice, QStringLiteral("CleanDeviceView.qml"));
        screen(Error, QStringLiteral("ErrorView.qml"));
        screen(Error2, variant.internalError2);
        screen(EmergencyOff, QStringLiteral("EmergencyView.qml"));
    } else if (displayType == 2) {
        // Standby and session show the same file, so switching between them
        // does not reload the external screen. Emergency off keeps the screen.
        screen(StandbyMode, variant.externalStart);
        screen(SessionMode, variant.externalStart);
        screen(CoolDown, QStringLiteral("CooldownViewExt.qml"));
        screen(CleanDevice, QStringLiteral("CleanDeviceExt.qml"));
        screen(Error, variant.externalError);
        screen(Error2, variant.externalError2);
    } else {
        qWarning() << "Wrong or no touch detected!";
    }

    screen(LoginView, QStringLiteral("../qml-psm/LoginView.qml"));
    screen(Update, QStringLiteral("UpdateView.qml"));
    screen(UpdateApplication, QStringLiteral("UpdateApplicationView.qml"));
    screen(Booting, QStringLiteral("BootingView.qml"));

    for (int i = 0; i < StateCount; ++i) {
        if (i == UpdateApplication || !appState)
            continue; // the result screen stays until the program restarts
        states[i]->assignProperty(appState, kServiceModeStarted, i == Service);
    }

    for (int source = 0; source < StateCount; ++source) {
        if (source == UpdateApplication)
            continue;
        const QSet<int> blocked = blockedTargets(source);
        for (int target = 0; target < StateCount; ++target) {
            if (target == source || target == TestMode || blocked.contains(target))
                continue;
            states[source]->addTransition(app, kStates[target].signal, states[target]);
        }
    }

    for (QState* state : states)
        machine.addState(state);
    machine.setInitialState(states[StandbyMode]);
}

} // namespace ScreenStateMachine
