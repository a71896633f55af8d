#ifndef KX30RUNTIMEFOLDER_H
#define KX30RUNTIMEFOLDER_H

#include <QByteArray>
#include <QString>

// Small markers the broker keeps across its own restarts, but not across a reboot of the
// board: a software update that runs and a reboot that waits for it. They live in the
// folder "/run/kx30" (cleared at every boot), which the broker makes for its own user only
// (mode 0700) in a parent that only the superuser or that user can change. Nothing is
// followed through a link and a folder of anyone else is never used, so no other local
// user can plant, change or remove a marker to force or suppress an update or a reboot.
namespace Kx30Runtime {

// Names of the markers.
extern const char *const UpdateMarker;  // "update": the running script, pid and start time
extern const char *const RebootMarker;  // "reboot": a reboot put off until no update runs

QString folderPath();

enum class Read { Found, Absent, Refused };

// At most 4096 bytes of the marker. Refused (with the reason) when the folder or the
// marker is not the broker's own.
Read readMarker(const char *name, QByteArray *content, QString *reason = nullptr);
// Written whole or not at all; the folder is made when missing.
bool writeMarker(const char *name, const QByteArray &content, QString *reason = nullptr);
// True when the marker is gone (or was never there).
bool removeMarker(const char *name, QString *reason = nullptr);

} // namespace Kx30Runtime

#endif // KX30RUNTIMEFOLDER_H
