#include "kx30localsocket.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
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

bool listen(QLocalServer &server, const QString &name, QString *reason)
{
    QString why;
    if (!clearServerName(name, &why)) {
        if (reason)
            *reason = why;
        return false;
    }
    if (server.listen(name))
        return true;
    if (reason)
        *reason = server.errorString();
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
    return uid == 0 || (uid > 0 && uid_t(uid) == ::geteuid());
}

} // namespace Kx30Local
