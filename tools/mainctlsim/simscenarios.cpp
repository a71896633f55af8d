#include "simscenarios.h"

#include "simconsole.h"
#include "simdevice.h"

namespace Kx30Sim {

namespace {

struct Scenario
{
    const char *name;
    const char *help;
    const char *text;
};

// Flag word bits: 7 mist hours, 8 lamp hours, 11 aroma hours, 16 high-pressure lamp
// hours, 17 shoulder-tanner hours, 18 air-filter hours, 20 air-condition hours,
// 24 graphical operation, 26 lamp output reduced, 28 error information button.
const Scenario kScenarios[] = {
    {"standby", "standby start screen, no hints",
     "flags 01000000\n"
     "standby\n"},
    {"session", "15-minute session with music (SD card) and every comfort unit",
     // Music: SD card source with a track, player valid and playing, folder "Lounge",
     // loudness valid; comfort units: air condition on, climate, mist on the body,
     // aroma on, voice guide on, voice control present.
     "unit 1E 90 01 00 00 4E 69 67 68 74 20 53 6B 79 7D 4D 6F 6F 6E 6C 69 67 68 74 7E\n"
     "unit 11 00 01\n"
     "unit 10 32 01\n"
     "unit 21 00 00 00 00 4C 6F 75 6E 67 65 00\n"
     "unit 05 81 01\n"
     "unit 06 03 01 00 06 00\n"
     "unit 08 02 01\n"
     "unit 07 81 01\n"
     "unit 0D 81 01\n"
     "unit 22 80 01\n"
     "flags 01000000\n"
     "session 900\n"},
    {"session-locked", "session without graphical operation (zoomed countdown, no menu buttons)",
     "flags 00000000\n"
     "session 600\n"},
    {"cooldown", "3-minute cool-down after a session",
     "flags 01000000\n"
     "cooldown 180\n"},
    // A main control asks for cleaning after a session, never during one: standby first.
    {"clean", "cleaning request with all eight maintenance hints and the information button",
     "standby\n"
     "flags 15170980\n"
     "clean\n"},
    {"errors", "error screen with two error codes cycling",
     "errors 05 12\n"},
    {"errors2", "device-not-ready start screen: error list of info codes 301 and 701",
     "flags 11000000\n"
     "errors2 012D 02BD\n"},
    {"update", "update of the main control in progress, 10 % to 100 % over 10 s",
     "update 01 02 03 04 32 04 00 0A 00\n"
     "at 1000 update 01 02 03 04 32 04 00 14 00\n"
     "at 2000 update 01 02 03 04 32 04 00 1E 00\n"
     "at 3000 update 01 02 03 04 32 04 00 28 00\n"
     "at 4000 update 01 02 03 04 32 04 00 32 00\n"
     "at 5000 update 01 02 03 04 32 04 00 3C 00\n"
     "at 6000 update 01 02 03 04 32 04 00 46 00\n"
     "at 7000 update 01 02 03 04 32 04 00 50 00\n"
     "at 8000 update 01 02 03 04 32 04 00 5A 00\n"
     "at 9000 update 01 02 03 04 32 04 00 64 00\n"},
    {"emergency", "emergency off",
     "emergency\n"},
    {"boot", "main control booting",
     "boot\n"},
};

} // namespace

QStringList builtInScenarioNames()
{
    QStringList names;
    for (const Scenario &s : kScenarios)
        names << QString::fromLatin1(s.name);
    return names;
}

QString builtInScenario(const QString &name)
{
    for (const Scenario &s : kScenarios) {
        if (name == QLatin1String(s.name))
            return QString::fromLatin1(s.text);
    }
    return QString();
}

void attachScenarioCommands(DeviceModel *device, SimConsole *console)
{
    QString help = QStringLiteral("screen <name>        bring the device into a state to see a screen:");
    for (const Scenario &s : kScenarios)
        help += QStringLiteral("\n  screen %1%2").arg(QLatin1String(s.name), -16).arg(QLatin1String(s.help));
    console->addHandler(
        [device, console](const QString &cmd, const QStringList &args, bool *handled) {
            if (cmd != QLatin1String("screen") || args.size() != 1) {
                *handled = false;
                return false;
            }
            *handled = true;
            const QString text = builtInScenario(args.at(0));
            if (text.isEmpty()) {
                console->print(QStringLiteral("?? unknown scenario %1 (one of: %2)")
                                   .arg(args.at(0), builtInScenarioNames().join(QLatin1String(", "))));
                return false;
            }
            QString error;
            if (!device->runScenarioText(text, &error)) {
                console->print(QStringLiteral("?? scenario %1: %2").arg(args.at(0), error));
                return false;
            }
            return true;
        },
        help);
}

} // namespace Kx30Sim
