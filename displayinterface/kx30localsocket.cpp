#include "kx30localsocket.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace Kx30Local {

namespace {

// Bounds for a folder tree someone put at a name: deep or huge trees are not chased.
const int kMaxDepth = 32;
const int kMaxEntries = 10000;

QString errnoText(int err)
{
    return QString::fromLocal8Bit(std::strerror(err));
}

// Removes the entry name in the folder parentFd. Folders are opened relative to their
// parent with O_NOFOLLOW, so a link swapped in meanwhile is removed as a link and never
// leads out of the tree.
bool removeAt(int parentFd, const char *name, int depth, int &budget, int &err)
{
    if (--budget < 0) {
        err = E2BIG;
        return false;
    }
    if (::unlinkat(parentFd, name, 0) == 0 || errno == ENOENT)
        return true;
    if (errno != EISDIR && errno != EPERM) {
        err = errno;
        return false;
    }
    if (depth >= kMaxDepth) {
        err = ELOOP;
        return false;
    }
    const int fd = ::openat(parentFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        err = errno;
        return false;
    }
    DIR *dir = ::fdopendir(fd);
    if (!dir) {
        err = errno;
        ::close(fd);
        return false;
    }
    bool ok = true;
    while (struct dirent *e = ::readdir(dir)) {
        if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0)
            continue;
        if (!removeAt(::dirfd(dir), e->d_name, depth + 1, budget, err)) {
            ok = false;
            break;
        }
    }
    ::closedir(dir);
    if (!ok)
        return false;
    if (::unlinkat(parentFd, name, AT_REMOVEDIR) != 0 && errno != ENOENT) {
        err = errno;
        return false;
    }
    return true;
}

const char *kindOf(mode_t mode)
{
    if (S_ISSOCK(mode))
        return "socket";
    if (S_ISDIR(mode))
        return "folder";
    if (S_ISLNK(mode))
        return "link";
    if (S_ISREG(mode))
        return "file";
    return "special file";
}

bool isTrustedUid(uid_t uid)
{
    return uid == 0 || uid == ::geteuid();
}

// The address the server at the other end bound: the path of the name it listens on.
QByteArray peerAddress(const QLocalSocket &socket)
{
    sockaddr_un address = {};
    socklen_t len = sizeof address;
    const int fd = int(socket.socketDescriptor());
    if (fd < 0 || ::getpeername(fd, reinterpret_cast<sockaddr *>(&address), &len) != 0
        || len <= socklen_t(offsetof(sockaddr_un, sun_path)))
        return QByteArray();
    const size_t room = size_t(len) - offsetof(sockaddr_un, sun_path);
    return QByteArray(address.sun_path, int(::strnlen(address.sun_path, std::min(room, sizeof address.sun_path))));
}

// At most 64 bytes of a name someone else chose, for a log line.
QString shown(const QByteArray &bytes)
{
    return QString::fromLocal8Bit(bytes.left(64)) + (bytes.size() > 64 ? QStringLiteral("...") : QString());
}

} // namespace

QString serverPath(const QString &name)
{
    if (name.startsWith(QLatin1Char('/')))
        return name;
    return QDir::cleanPath(QDir::tempPath()) + QLatin1Char('/') + name;
}

bool clearServerName(const QString &name, QString *reason)
{
    const QString path = serverPath(name);
    const QFileInfo info(path);
    const QByteArray folder = QFile::encodeName(info.absolutePath());
    const QByteArray entry = QFile::encodeName(info.fileName());
    const int dirFd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0) {
        if (reason)
            *reason = QStringLiteral("folder %1 cannot be opened (%2)").arg(info.absolutePath(), errnoText(errno));
        return false;
    }
    struct stat st;
    bool ok = true;
    if (::fstatat(dirFd, entry.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
        // A socket is what a previous run leaves behind; anything else was put there.
        if (!S_ISSOCK(st.st_mode) || st.st_uid != ::geteuid())
            qWarning().noquote() << QStringLiteral("%1 is taken by a %2 of user %3; removing it")
                                        .arg(path, QLatin1String(kindOf(st.st_mode)))
                                        .arg(st.st_uid);
        int budget = kMaxEntries;
        int err = 0;
        if (!removeAt(dirFd, entry.constData(), 0, budget, err)) {
            ok = false;
            if (reason)
                *reason = QStringLiteral("the %1 at %2 cannot be removed (%3)")
                              .arg(QLatin1String(kindOf(st.st_mode)), path,
                                   err == E2BIG ? QStringLiteral("too many entries")
                                                : err == ELOOP ? QStringLiteral("too deep")
                                                               : errnoText(err));
        }
    } else if (errno != ENOENT) {
        ok = false;
        if (reason)
            *reason = QStringLiteral("%1 cannot be checked (%2)").arg(path, errnoText(errno));
    }
    ::close(dirFd);
    return ok;
}

int listenAt(const QString &name, bool ownerOnly, QString *reason)
{
    const auto fail = [reason](const QString &why) {
        if (reason)
            *reason = why;
        return -1;
    };
    const QString path = serverPath(name);
    const QByteArray target = QFile::encodeName(path);
    if (size_t(target.size()) >= sizeof(sockaddr_un::sun_path))
        return fail(QStringLiteral("the socket path is too long: %1").arg(path));
    QString why;
    if (!clearServerName(name, &why))
        return fail(why);

    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return fail(QStringLiteral("no socket (%1)").arg(errnoText(errno)));
    // The socket's own mode becomes the file's mode when it is bound: no other user can
    // connect in the moment between bind and a chmod.
    if (ownerOnly && ::fchmod(fd, S_IRUSR | S_IWUSR) != 0) {
        const int err = errno;
        ::close(fd);
        return fail(QStringLiteral("the socket cannot be made owner-only (%1)").arg(errnoText(err)));
    }
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, target.constData(), size_t(target.size()));
    // Bound at the name itself, not moved there: a client compares the address the server
    // bound with the name it asked for, and so notices a link that led it elsewhere.
    if (::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
        const int err = errno;
        ::close(fd);
        return fail(QStringLiteral("%1 cannot be bound (%2)").arg(path, errnoText(err)));
    }
    struct stat st;
    if (ownerOnly && (::lstat(target.constData(), &st) != 0 || !S_ISSOCK(st.st_mode)
                      || (st.st_mode & (S_IRWXG | S_IRWXO)) != 0)) {
        ::unlink(target.constData());
        ::close(fd);
        return fail(QStringLiteral("%1 is not owner-only after binding").arg(path));
    }
    if (::listen(fd, SOMAXCONN) != 0) {
        const int err = errno;
        ::unlink(target.constData());
        ::close(fd);
        return fail(QStringLiteral("%1 cannot listen (%2)").arg(path, errnoText(err)));
    }
    return fd;
}

bool listen(QLocalServer &server, const QString &name, QString *reason)
{
    const QLocalServer::SocketOptions options = server.socketOptions();
    const bool ownerOnly = options.testFlag(QLocalServer::UserAccessOption)
                           && !options.testFlag(QLocalServer::GroupAccessOption)
                           && !options.testFlag(QLocalServer::OtherAccessOption);
    QString why;
    const int fd = listenAt(name, ownerOnly, &why);
    if (fd < 0) {
        if (reason)
            *reason = why;
        return false;
    }
    if (server.listen(qintptr(fd)))
        return true;
    if (reason)
        *reason = server.errorString();
    ::unlink(QFile::encodeName(serverPath(name)).constData());
    ::close(fd);
    return false;
}

int peerUid(const QLocalSocket &socket)
{
    struct ucred cred = {};
    socklen_t len = sizeof cred;
    const int fd = int(socket.socketDescriptor());
    if (fd < 0 || ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0 || len != sizeof cred)
        return -1;
    return int(cred.uid);
}

bool isTrustedPeer(const QLocalSocket &socket)
{
    const int uid = peerUid(socket);
    return uid >= 0 && isTrustedUid(uid_t(uid));
}

Connection connectTo(QLocalSocket &socket, const QString &name, int timeoutMs, QString *reason)
{
    const auto result = [reason](Connection c, const QString &why) {
        if (reason)
            *reason = why;
        return c;
    };
    const QString path = serverPath(name);
    const QByteArray encoded = QFile::encodeName(path);
    // The name itself, not where a link would lead.
    struct stat st;
    if (::lstat(encoded.constData(), &st) != 0) {
        const int err = errno;
        if (err == ENOENT)
            return result(Connection::NotServed, QStringLiteral("nothing at %1").arg(path));
        return result(Connection::Refused, QStringLiteral("%1 cannot be checked (%2)").arg(path, errnoText(err)));
    }
    if (!S_ISSOCK(st.st_mode))
        return result(Connection::Refused, QStringLiteral("%1 is a %2 of user %3, not a socket of this system")
                                               .arg(path, QLatin1String(kindOf(st.st_mode)))
                                               .arg(st.st_uid));
    if (!isTrustedUid(st.st_uid))
        return result(Connection::Refused, QStringLiteral("%1 is a socket of user %2").arg(path).arg(st.st_uid));

    socket.connectToServer(path, QIODevice::ReadWrite);
    if (!socket.waitForConnected(timeoutMs)) {
        const QString why = socket.errorString();
        socket.abort();
        return result(Connection::NotServed, QStringLiteral("%1 does not accept (%2)").arg(path, why));
    }
    // The name may have changed since it was checked: who serves, and where that server
    // bound, show what was actually reached.
    const int uid = peerUid(socket);
    if (uid < 0 || !isTrustedUid(uid_t(uid))) {
        socket.abort();
        return result(Connection::Refused, QStringLiteral("%1 is served by user %2").arg(path).arg(uid));
    }
    const QByteArray bound = peerAddress(socket);
    if (bound != encoded) {
        socket.abort();
        return result(Connection::Refused, QStringLiteral("%1 led to a socket bound at \"%2\"").arg(path, shown(bound)));
    }
    return Connection::Made;
}

} // namespace Kx30Local
