#include "kx30localsocket.h"

#include <QDeadlineTimer>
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
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

#include "kx30loglimiter.h"

namespace Kx30Local {

namespace {

// The system's socket names live in this folder below the temporary folder: made by the
// system's user, for that user alone, so no other user can put, move or link anything
// at a name in it.
const char kFolderName[] = "kx30";

// Bound for a tree someone put where a name or the folder belongs: each entry costs a
// system call or two, so a huge tree cannot hold the caller up for long. Depth is not
// bounded.
const long kMaxEntries = 200000;

QString errnoText(int err)
{
    return QString::fromLocal8Bit(std::strerror(err));
}

bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Removes the entry name in the folder parentFd, whatever it is, without following a link
// and without recursion: the walk goes down through openat(O_NOFOLLOW) and back up
// through "..", checked against the folder it came from, so a tree of any depth goes and
// a folder moved away meanwhile stops the walk instead of leading it out of the tree.
// Only the way down is kept: one descriptor, and the identity and name of each level.
bool removeEntry(int parentFd, const char *name, int &err)
{
    if (::unlinkat(parentFd, name, 0) == 0 || errno == ENOENT)
        return true;
    if (errno != EISDIR && errno != EPERM) {
        err = errno;
        return false;
    }
    int fd = ::openat(parentFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        err = errno == ENOENT ? 0 : errno;
        return errno == ENOENT;
    }
    struct stat top;
    if (::fstat(fd, &top) != 0) {
        err = errno;
        ::close(fd);
        return false;
    }
    std::vector<struct stat> way{ top }; // the folders from the top down to the current one
    std::vector<std::string> names;      // the name of each folder below the top in its parent
    long budget = kMaxEntries;
    const auto fail = [&fd, &err](int e) {
        err = e;
        ::close(fd);
        return false;
    };
    for (;;) {
        if (--budget < 0)
            return fail(E2BIG);
        // The first entry left in the current folder (removed ones do not come back).
        const int scanFd = ::dup(fd);
        DIR *dir = scanFd >= 0 ? ::fdopendir(scanFd) : nullptr;
        if (!dir) {
            const int e = errno;
            if (scanFd >= 0)
                ::close(scanFd);
            return fail(e);
        }
        ::rewinddir(dir);
        std::string entry;
        while (struct dirent *e = ::readdir(dir)) {
            if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) {
                entry = e->d_name;
                break;
            }
        }
        ::closedir(dir);

        if (!entry.empty()) {
            if (::unlinkat(fd, entry.c_str(), 0) == 0 || errno == ENOENT)
                continue;
            if (errno != EISDIR && errno != EPERM)
                return fail(errno);
            const int child = ::openat(fd, entry.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            struct stat st;
            // Gone meanwhile: another process of ours removes the same tree.
            if (child < 0 && errno == ENOENT)
                continue;
            if (child < 0)
                return fail(errno);
            if (::fstat(child, &st) != 0 || st.st_dev != top.st_dev) {
                // Another file system mounted inside is not ours to empty.
                ::close(child);
                return fail(EXDEV);
            }
            ::close(fd);
            fd = child;
            way.push_back(st);
            names.push_back(entry);
            continue;
        }

        // The current folder is empty: remove it from its parent.
        if (names.empty()) {
            ::close(fd);
            if (::unlinkat(parentFd, name, AT_REMOVEDIR) != 0 && errno != ENOENT) {
                err = errno;
                return false;
            }
            return true;
        }
        const int up = ::openat(fd, "..", O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        struct stat upSt;
        if (up < 0)
            return fail(errno);
        if (::fstat(up, &upSt) != 0 || !sameFile(upSt, way[way.size() - 2])) {
            ::close(up);
            return fail(EBUSY); // moved while being removed; the next attempt starts again
        }
        struct stat here;
        const std::string child = names.back();
        if (::fstatat(up, child.c_str(), &here, AT_SYMLINK_NOFOLLOW) == 0 && sameFile(here, way.back())
            && ::unlinkat(up, child.c_str(), AT_REMOVEDIR) != 0 && errno != ENOENT && errno != ENOTEMPTY) {
            const int e = errno;
            ::close(up);
            return fail(e);
        }
        // A folder that filled again meanwhile is met again on the next scan.
        ::close(fd);
        fd = up;
        way.pop_back();
        names.pop_back();
    }
}

QString removalError(int err)
{
    if (err == E2BIG)
        return QStringLiteral("too many entries");
    if (err == EBUSY)
        return QStringLiteral("it was moved while being removed");
    return errnoText(err);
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

QString folderPath()
{
    return QDir::cleanPath(QDir::tempPath()) + QLatin1Char('/') + QLatin1String(kFolderName);
}

bool isPlainName(const QString &name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && name != QLatin1String(".")
           && name != QLatin1String("..");
}

// Opens the socket folder, making it when it is missing. Whatever else is at its place
// (another user's folder tree, file or link, or a folder others could write to) is removed
// without following links and replaced; the folder is only ever used through the
// descriptor checked here. -1, with the reason, when the folder cannot serve.
int openFolder(QString *reason)
{
    static Kx30Link::LogLimiter replacedLog;
    const auto fail = [reason](const QString &why) {
        if (reason)
            *reason = why;
        return -1;
    };
    const QString base = QDir::cleanPath(QDir::tempPath());
    const QString path = folderPath();
    const int baseFd = ::open(QFile::encodeName(base).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (baseFd < 0)
        return fail(QStringLiteral("the temporary folder %1 cannot be opened (%2)").arg(base, errnoText(errno)));
    int result = -1;
    QString why;
    // Three rounds: another user may put something at the place again between the removal
    // and the mkdir.
    for (int round = 0; round < 3 && result < 0 && why.isEmpty(); ++round) {
        if (::mkdirat(baseFd, kFolderName, 0700) != 0 && errno != EEXIST) {
            why = QStringLiteral("the socket folder %1 cannot be made (%2)").arg(path, errnoText(errno));
            break;
        }
        const int fd = ::openat(baseFd, kFolderName, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        struct stat st;
        // Ours, and nobody else's to use: no bits for the group or others.
        if (fd >= 0 && ::fstat(fd, &st) == 0 && st.st_uid == ::geteuid() && (st.st_mode & 077) == 0) {
            // The umask may have taken some of the owner's bits.
            if ((st.st_mode & 0700) == 0700 || ::fchmod(fd, 0700) == 0) {
                result = fd;
                break;
            }
        }
        if (fd >= 0)
            ::close(fd);
        struct stat found;
        if (::fstatat(baseFd, kFolderName, &found, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno == ENOENT)
                continue;
            why = QStringLiteral("%1 cannot be checked (%2)").arg(path, errnoText(errno));
            break;
        }
        const QString what = QStringLiteral("%1 is a %2 of user %3 with mode %4")
                                 .arg(path, QLatin1String(kindOf(found.st_mode)))
                                 .arg(found.st_uid)
                                 .arg(found.st_mode & 07777, 4, 8, QLatin1Char('0'));
        replacedLog.report([what](int n) {
            qWarning().noquote() << QStringLiteral("%1, not the system's socket folder: it is removed and not used%2")
                                        .arg(what, Kx30Link::repeatNote(n));
        });
        int err = 0;
        struct stat now;
        if (!removeEntry(baseFd, kFolderName, err)
            // Another process of ours may have removed it (and made the folder) meanwhile:
            // refused only while the entry found is still there.
            && ::fstatat(baseFd, kFolderName, &now, AT_SYMLINK_NOFOLLOW) == 0 && sameFile(now, found))
            why = QStringLiteral("%1 and cannot be removed (%2); the socket folder is refused")
                      .arg(what, removalError(err));
    }
    ::close(baseFd);
    if (result < 0)
        return fail(why.isEmpty() ? QStringLiteral("the socket folder %1 keeps being taken").arg(path) : why);
    return result;
}

} // namespace

QString socketFolder(QString *reason)
{
    const int fd = openFolder(reason);
    if (fd < 0)
        return QString();
    ::close(fd);
    return folderPath();
}

QString serverPath(const QString &name)
{
    return folderPath() + QLatin1Char('/') + name;
}

namespace {

// Clears the name in the open socket folder.
bool clearIn(int folderFd, const QString &name, QString *reason)
{
    const QString path = serverPath(name);
    const QByteArray entry = QFile::encodeName(name);
    struct stat st;
    if (::fstatat(folderFd, entry.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno == ENOENT)
            return true;
        if (reason)
            *reason = QStringLiteral("%1 cannot be checked (%2)").arg(path, errnoText(errno));
        return false;
    }
    // A socket is what a previous run leaves behind; anything else is out of place.
    if (!S_ISSOCK(st.st_mode) || st.st_uid != ::geteuid())
        qWarning().noquote() << QStringLiteral("%1 is taken by a %2 of user %3; removing it")
                                    .arg(path, QLatin1String(kindOf(st.st_mode)))
                                    .arg(st.st_uid);
    int err = 0;
    if (!removeEntry(folderFd, entry.constData(), err)) {
        if (reason)
            *reason = QStringLiteral("the %1 at %2 cannot be removed (%3)")
                          .arg(QLatin1String(kindOf(st.st_mode)), path, removalError(err));
        return false;
    }
    return true;
}

} // namespace

bool clearServerName(const QString &name, QString *reason)
{
    if (!isPlainName(name)) {
        if (reason)
            *reason = QStringLiteral("\"%1\" is no socket name").arg(name);
        return false;
    }
    const int folderFd = openFolder(reason);
    if (folderFd < 0)
        return false;
    const bool ok = clearIn(folderFd, name, reason);
    ::close(folderFd);
    return ok;
}

int listenAt(const QString &name, bool ownerOnly, QString *reason)
{
    const auto fail = [reason](const QString &why) {
        if (reason)
            *reason = why;
        return -1;
    };
    if (!isPlainName(name))
        return fail(QStringLiteral("\"%1\" is no socket name").arg(name));
    const QString path = serverPath(name);
    const QByteArray target = QFile::encodeName(path);
    const QByteArray entry = QFile::encodeName(name);
    if (size_t(target.size()) >= sizeof(sockaddr_un::sun_path))
        return fail(QStringLiteral("the socket path is too long: %1").arg(path));
    QString why;
    const int folderFd = openFolder(&why);
    if (folderFd < 0)
        return fail(why);
    const auto failIn = [folderFd, &fail](const QString &text) {
        ::close(folderFd);
        return fail(text);
    };
    if (!clearIn(folderFd, name, &why))
        return failIn(why);

    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return failIn(QStringLiteral("no socket (%1)").arg(errnoText(errno)));
    // The socket's own mode becomes the file's mode when it is bound: no other user can
    // connect in the moment between bind and a chmod.
    if (ownerOnly && ::fchmod(fd, S_IRUSR | S_IWUSR) != 0) {
        const int err = errno;
        ::close(fd);
        return failIn(QStringLiteral("the socket cannot be made owner-only (%1)").arg(errnoText(err)));
    }
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, target.constData(), size_t(target.size()));
    // Bound at the name itself, not moved there: a client compares the address the server
    // bound with the name it asked for, and so notices a socket that was not made there.
    if (::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
        const int err = errno;
        ::close(fd);
        return failIn(QStringLiteral("%1 cannot be bound (%2)").arg(path, errnoText(err)));
    }
    // The path was resolved again by bind: the socket must have come into the folder
    // checked above (nobody else can make anything there).
    struct stat st;
    if (::fstatat(folderFd, entry.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISSOCK(st.st_mode)
        || st.st_uid != ::geteuid() || (ownerOnly && (st.st_mode & (S_IRWXG | S_IRWXO)) != 0)) {
        ::unlinkat(folderFd, entry.constData(), 0);
        ::close(fd);
        return failIn(QStringLiteral("%1 is not the owner-only socket just bound").arg(path));
    }
    if (::listen(fd, SOMAXCONN) != 0) {
        const int err = errno;
        ::unlinkat(folderFd, entry.constData(), 0);
        ::close(fd);
        return failIn(QStringLiteral("%1 cannot listen (%2)").arg(path, errnoText(err)));
    }
    ::close(folderFd);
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
    if (!isPlainName(name))
        return result(Connection::Refused, QStringLiteral("\"%1\" is no socket name").arg(name));
    const QString path = serverPath(name);
    const QByteArray encoded = QFile::encodeName(path);
    const QByteArray entry = QFile::encodeName(name);
    QString why;
    const int folderFd = openFolder(&why);
    if (folderFd < 0)
        return result(Connection::Refused, why);
    const auto done = [folderFd, &result](Connection c, const QString &text) {
        ::close(folderFd);
        return result(c, text);
    };
    // The name itself, in the folder just checked, not where a link would lead.
    struct stat st;
    if (::fstatat(folderFd, entry.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        const int err = errno;
        if (err == ENOENT)
            return done(Connection::NotServed, QStringLiteral("nothing at %1").arg(path));
        return done(Connection::Refused, QStringLiteral("%1 cannot be checked (%2)").arg(path, errnoText(err)));
    }
    if (!S_ISSOCK(st.st_mode))
        return done(Connection::Refused, QStringLiteral("%1 is a %2 of user %3, not a socket of this system")
                                             .arg(path, QLatin1String(kindOf(st.st_mode)))
                                             .arg(st.st_uid));
    if (!isTrustedUid(st.st_uid))
        return done(Connection::Refused, QStringLiteral("%1 is a socket of user %2").arg(path).arg(st.st_uid));

    // Connected through the descriptor of the checked folder where /proc offers it, so the
    // folder cannot be swapped for another between the check and the connect.
    const QString viaFolder = QStringLiteral("/proc/self/fd/%1/%2").arg(folderFd).arg(name);
    const bool throughFolder =
        ::access(QFile::encodeName(QStringLiteral("/proc/self/fd/%1").arg(folderFd)).constData(), X_OK) == 0;
    socket.connectToServer(throughFolder ? viaFolder : path, QIODevice::ReadWrite);
    if (!socket.waitForConnected(timeoutMs)) {
        const QString error = socket.errorString();
        socket.abort();
        return done(Connection::NotServed, QStringLiteral("%1 does not accept (%2)").arg(path, error));
    }
    // Who serves, and where that server bound, show what was actually reached.
    const int uid = peerUid(socket);
    if (uid < 0 || !isTrustedUid(uid_t(uid))) {
        socket.abort();
        return done(Connection::Refused, QStringLiteral("%1 is served by user %2").arg(path).arg(uid));
    }
    const QByteArray bound = peerAddress(socket);
    if (bound != encoded) {
        socket.abort();
        return done(Connection::Refused, QStringLiteral("%1 led to a socket bound at \"%2\"").arg(path, shown(bound)));
    }
    ::close(folderFd);
    return Connection::Made;
}

NameLock::NameLock(const QString &kind, int timeoutMs)
{
    QString why;
    const int folderFd = openFolder(&why);
    if (folderFd < 0) {
        m_error = why;
        return;
    }
    const QByteArray file = QFile::encodeName(QStringLiteral(".%1.lock").arg(kind));
    const int fd = ::openat(folderFd, file.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    ::close(folderFd);
    if (fd < 0) {
        m_error = QStringLiteral("the lock %1 cannot be opened (%2)").arg(QString::fromLocal8Bit(file), errnoText(errno));
        return;
    }
    // Held only for the moment another process of ours takes its names; bounded all the
    // same, so a stopped process cannot hold a display's start up for good.
    QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            m_fd = fd;
            return;
        }
        if (errno != EWOULDBLOCK && errno != EINTR)
            break;
        if (deadline.hasExpired()) {
            errno = ETIMEDOUT;
            break;
        }
        const struct timespec pause = { 0, 5 * 1000 * 1000 };
        ::nanosleep(&pause, nullptr);
    }
    m_error = QStringLiteral("the lock %1 cannot be taken (%2)").arg(QString::fromLocal8Bit(file), errnoText(errno));
    ::close(fd);
}

NameLock::~NameLock()
{
    if (m_fd >= 0)
        ::close(m_fd); // releases the lock
}

} // namespace Kx30Local
