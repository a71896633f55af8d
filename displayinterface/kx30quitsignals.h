#ifndef KX30QUITSIGNALS_H
#define KX30QUITSIGNALS_H

#include "kx30displayinterface_global.h"

// Ending a process under its supervisor: SIGTERM (systemd's stop and restart), SIGINT and
// SIGHUP leave the event loop of the application object, so that what follows exec() in
// main (the shutdown path) runs as on a normal exit. The handler itself only writes the
// signal's number into a pipe; the event loop reads it and quits.
namespace Kx30QuitSignals {

// Call once, after the application object exists and before exec(). A signal that comes
// before exec() ends the loop as soon as it starts. After the first signal has been taken,
// the signals have their default action again: a second one ends a shutdown that hangs.
// False (with a warning) when the pipe or the handlers cannot be set up.
KX30DISPLAYINTERFACE_EXPORT bool install();

// The signal that ended the event loop, 0 while none has.
KX30DISPLAYINTERFACE_EXPORT int received();

} // namespace Kx30QuitSignals

#endif // KX30QUITSIGNALS_H
