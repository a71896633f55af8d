#ifndef KX30_SIMSCENARIOS_H
#define KX30_SIMSCENARIOS_H

// Built-in scenarios of the simulated main control: each brings the device into a state in
// which a person sees one of the displays' screens ("screen session", "screen clean", ...).
// They are scenario texts made of the ordinary console commands.

#include <QString>
#include <QStringList>

namespace Kx30Sim {

class DeviceModel;
class SimConsole;

// The names, in the order the help lists them.
QStringList builtInScenarioNames();
// The scenario text of a name; empty for an unknown name.
QString builtInScenario(const QString &name);
// Adds the "screen <name>" command to the console.
void attachScenarioCommands(DeviceModel *device, SimConsole *console);

} // namespace Kx30Sim

#endif // KX30_SIMSCENARIOS_H
