#ifndef SCREENSTATEMACHINE_H
#define SCREENSTATEMACHINE_H

#include <QString>

class QStateMachine;
class ApplicationController;
class AppState;
class DeviceInfoController;
class UpdateController;

// The screen state machine: one flat state per operating state of the
// device, entered by the application controller's state signals. Entering a
// state writes its screen file into the application state.
namespace ScreenStateMachine {

// Screen files that depend on the device model and the customer variant.
struct VariantScreens
{
    QString internalStart;
    QString internalError2;
    QString externalStart;
    QString externalError;
    QString externalError2;
};

// Calvera devices first, then the Hestrel customer variant, else the default.
VariantScreens variantScreens(bool calvera, bool hestrel);

// Adds the states, their screen assignments, transitions and hooks to an
// empty machine; the initial state is the standby state. States carry their
// names as object names ("StandbyModeState", ...). updateController may be
// null (then the update state's exit hook is not connected), as may
// deviceInfo (default screens).
void build(QStateMachine& machine, ApplicationController* app, AppState* appState, int displayType,
           DeviceInfoController* deviceInfo, UpdateController* updateController);

} // namespace ScreenStateMachine

#endif // SCREENSTATEMACHINE_H
