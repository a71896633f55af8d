#ifndef KX30LOCALSOCKET_H
#define KX30LOCALSOCKET_H

#include "kx30displayinterface_global.h"

#include <QString>
#include <QtGlobal>

class QLocalServer;
class QLocalSocket;

// Local sockets between the broker and the GUIs. Their names live in one folder below the
// temporary folder, "kx30", that the system's user makes for itself alone (mode 0700), so
// no other user can put, move or link anything at a name. Whatever else is found at the
// folder's place is taken out of the way at once without following links (a folder tree
// is moved into a fresh hidden folder of the system's own beside it, made under a name
// nobody can foresee, and removed there by a thread of its own, so that no tree holds up
// the caller; what such a removal leaves when its process ends, the next process of the
// system removes) and replaced; when that fails, the folder is refused and no server
// listens and no client connects. Names are plain names (no '/'), the same in the broker
// and the GUIs.
namespace Kx30Local {

// Makes (or checks) the socket folder and returns its path; empty, with the reason, when
// it cannot serve.
KX30DISPLAYINTERFACE_EXPORT QString socketFolder(QString *reason = nullptr);

// The file-system path of a server name: the name in the socket folder.
KX30DISPLAYINTERFACE_EXPORT QString serverPath(const QString &name);

// Where the socket folder belongs, whether or not it is there or serves (nothing is made).
KX30DISPLAYINTERFACE_EXPORT QString socketFolderPath();

// Frees the name for a new server: whatever is there (a stale socket, or anything else
// found there, a folder tree of any size and depth included) is removed without following
// any link (a tree in the background, once moved aside). False, with the reason, when
// something stays.
KX30DISPLAYINTERFACE_EXPORT bool clearServerName(const QString &name, QString *reason = nullptr);

// The socket file a server bound at its name, as the file system knows it.
struct SocketId
{
    quint64 device = 0;
    quint64 inode = 0;
};

// Clears the name and returns a socket listening there, bound at the name itself (so a
// client can see that it reached the socket of the name, not one a link leads to), and
// accessible to the owner only when ownerOnly is set, from the first moment. -1, with the
// reason, when the name cannot be taken. id gets the socket file bound.
KX30DISPLAYINTERFACE_EXPORT int listenAt(const QString &name, bool ownerOnly, QString *reason = nullptr,
                                         SocketId *id = nullptr);

// Clears the name and listens on it (owner only when the server's socket options ask for
// it). False, with the reason, when the server does not listen; the caller says so and
// carries on. id gets the socket file bound.
KX30DISPLAYINTERFACE_EXPORT bool listen(QLocalServer &server, const QString &name, QString *reason = nullptr,
                                        SocketId *id = nullptr);

// What a server finds at its name when it looks again (the socket folder may have been
// moved away or made anew, the socket removed or replaced).
enum class Served {
    Ours,     // still the socket this server bound
    System,   // another socket of the superuser or our own user: another process of the
              // system took the name over (or took it and has ended since: only a
              // connection can tell, see connectTo)
    Lost      // nothing, or something no process of the system serves: listen again
};

// Looks at name in the checked socket folder (made anew when it has gone) and compares it
// with the socket a server bound there. what says what was found, for the log.
KX30DISPLAYINTERFACE_EXPORT Served checkServed(const QString &name, const SocketId &id, QString *what = nullptr);

// How a connection to a name ended.
enum class Connection {
    Made,        // connected to the socket of the name, served by root or our own user
    NotServed,   // nothing at the name, or nobody accepts there (in time)
    Refused      // something else holds the name: nothing may be sent there
};

// Connects socket to the server of name, but only through the checked socket folder and
// only to the socket at the name itself that root or our own user set up and serves:
// never through a link, to another kind of file, or to a server of another user. Checked before connecting (the name, not followed) and
// after (who serves, and that the server's socket is the one bound at the name). On
// anything but Made the socket is left unconnected and reason says why (for the log).
// leftBehind is set when the name holds a socket of root or our own user that refuses the
// connection: nobody listens there any more, its process has ended (NotServed).
KX30DISPLAYINTERFACE_EXPORT Connection connectTo(QLocalSocket &socket, const QString &name, int timeoutMs,
                                                 QString *reason = nullptr, bool *leftBehind = nullptr);

// The user of the process at the other end of a connected socket (for a client: the user
// that set up the listening server); -1 when unknown.
KX30DISPLAYINTERFACE_EXPORT int peerUid(const QLocalSocket &socket);

// A peer the system's processes may trust: the superuser or this process's own user.
KX30DISPLAYINTERFACE_EXPORT bool isTrustedPeer(const QLocalSocket &socket);

// Serialises taking a group of names among the system's processes: held from construction
// (waiting up to timeoutMs for another holder) until destruction. A lock file in the
// socket folder, released by the kernel when its holder ends.
class KX30DISPLAYINTERFACE_EXPORT NameLock
{
public:
    explicit NameLock(const QString &kind, int timeoutMs = 5000);
    ~NameLock();
    NameLock(const NameLock &) = delete;
    NameLock &operator=(const NameLock &) = delete;

    bool isHeld() const { return m_fd >= 0; }
    QString errorString() const { return m_error; }

private:
    int m_fd = -1;
    QString m_error;
};

} // namespace Kx30Local

#endif // KX30LOCALSOCKET_H
