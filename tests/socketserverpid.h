#ifndef KX30_TEST_SOCKETSERVERPID_H
#define KX30_TEST_SOCKETSERVERPID_H

// The process that serves the local socket at path, as the kernel names it (SO_PEERCRED);
// -1 when nobody accepts within timeoutMs. Connecting is what a client of that name does:
// callers make sure that is harmless.
#include <QLocalSocket>
#include <QString>

#include <sys/socket.h>

namespace Kx30Test {

inline qint64 socketServerPid(const QString &path, int timeoutMs)
{
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(timeoutMs))
        return -1;
    struct ucred cred = {};
    socklen_t len = sizeof cred;
    if (::getsockopt(int(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0)
        return -1;
    return cred.pid;
}

} // namespace Kx30Test

#endif // KX30_TEST_SOCKETSERVERPID_H
