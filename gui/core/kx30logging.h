#ifndef KX30LOGGING_H
#define KX30LOGGING_H

#include <QLoggingCategory>

// Trace lines of what the GUI makes of each telegram (the decoders' "cmd: 9",
// "DIR NAME: ...", "devicetype: ..." and the controllers' lines that every report
// re-triggers). A stream of ordinary answers would otherwise fill the log, so they are off
// by default; a technician turns them on with QT_LOGGING_RULES="kx30.telegrams.debug=true".
Q_DECLARE_LOGGING_CATEGORY(kx30Telegrams)

#endif // KX30LOGGING_H
