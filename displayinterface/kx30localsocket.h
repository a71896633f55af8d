#ifndef KX30LOCALSOCKET_H
#define KX30LOCALSOCKET_H

#include "kx30displayinterface_global.h"

#include <QString>

class QLocalServer;
class QLocalSocket;

// Local sockets between the broker and the GUIs. Their names live in a folder that other
// local users can write to (/tmp on the board), so another user may have put anything
// at a name first, or may listen there himself.
namespace Kx30Local {

// The file-system path Qt uses for a server name.
KX30DISPLAYINTERFACE_EXPORT QString serverPath(const QString &name);

// Frees the name for a new server: whatever is there (a stale socket, another user's
// socket, a file, a link or a folder tree) is removed without following any link. False,
// with the reason, when something stays.
KX30DISPLAYINTERFACE_EXPORT bool clearServerName(const QString &name, QString *reason = nullptr);

// Clears the name and listens on it (with the server's socket options). False, with the
// reason, when the server does not listen; the caller says so and carries on.
KX30DISPLAYINTERFACE_EXPORT bool listen(QLocalServer &server, const QString &name, QString *reason = nullptr);

// The user of the process at the other end of a connected socket (for a client: the user
// that set up the listening server); -1 when unknown.
KX30DISPLAYINTERFACE_EXPORT int peerUid(const QLocalSocket &socket);

// A peer the system's processes may trust: the superuser or this process's own user.
KX30DISPLAYINTERFACE_EXPORT bool isTrustedPeer(const QLocalSocket &socket);

} // namespace Kx30Local

#endif // KX30LOCALSOCKET_H
