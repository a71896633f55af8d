/*
 * Keeps small marker files in a folder below /run that belongs to the broker's user alone.
 * Reading, writing and removing each begin with openFolder, which checks the parent, then the
 * folder, and returns a descriptor that the caller must close. The marker is then reached by name
 * relative to that descriptor, so the folder that was checked is the one that is used. An empty
 * reason from openFolder means that the folder is missing, any other text that it was refused;
 * readMarker and removeMarker build their result on that.
 */
#include "kx30runtimefolder.h"

#include "kx30platformpath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Kx30Runtime {

// The extern declarations in the header give these names external linkage; a const pointer at
// namespace scope would otherwise be local to this source file.
const char *const UpdateMarker = "update";
const char *const RebootMarker = "reboot";

namespace {

const char kFolderName[] = "kx30";
// Limits reading only: a longer marker is written whole and comes back as its first 4096 bytes.
const qint64 kMaxMarker = 4096;

QString errnoText(int err)
{
    return QString::fromLocal8Bit(std::strerror(err));
}

QString parentPath()
{
    return Kx30::platformPath(QStringLiteral("/run"));
}

// Used for the parent only: /run belongs to the superuser, a parent made below a test root to the
// user who runs the program.
bool isTrusted(uid_t uid)
{
    return uid == 0 || uid == ::geteuid();
}

// Opens the folder through its checked parent, making it when create is set. -1 with the
// reason when it is missing (reason empty) or not the broker's own.
int openFolder(bool create, QString *reason)
{
    const auto fail = [reason](const QString &why) {
        if (reason)
            *reason = why;
        return -1;
    };
    const QString parent = parentPath();
    // Below a test root the parent is made as well; on the board /run always exists.
    if (create && Kx30::hasPlatformRoot() && !QFileInfo::exists(parent) && !QDir().mkpath(parent))
        return fail(QStringLiteral("%1 cannot be made").arg(parent));
    const int parentFd = ::open(QFile::encodeName(parent).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (parentFd < 0)
        return errno == ENOENT && !create
                   ? fail(QString())
                   : fail(QStringLiteral("%1 cannot be opened (%2)").arg(parent, errnoText(errno)));
    // Modes 0755 and 1777 pass, 0777 does not: with the sticky bit, other users cannot rename
    // entries they do not own.
    struct stat st;
    // Someone who may rename entries in the parent could swap the folder for another.
    if (::fstat(parentFd, &st) != 0 || !isTrusted(st.st_uid)
        || ((st.st_mode & (S_IWGRP | S_IWOTH)) != 0 && (st.st_mode & S_ISVTX) == 0)) {
        ::close(parentFd);
        return fail(QStringLiteral("%1 may be changed by other users").arg(parent));
    }
    // A folder that already exists is accepted here, as the owner and mode checks below apply to
    // it just as to a new one.
    if (create && ::mkdirat(parentFd, kFolderName, 0700) != 0 && errno != EEXIST) {
        const int err = errno;
        ::close(parentFd);
        return fail(QStringLiteral("%1/%2 cannot be made (%3)").arg(parent, QLatin1String(kFolderName), errnoText(err)));
    }
    const int fd = ::openat(parentFd, kFolderName, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    // Kept at once, since close and the building of the message may change errno.
    const int err = errno;
    ::close(parentFd);
    const QString path = folderPath();
    if (fd < 0) {
        if (err == ENOENT)
            return fail(QString());
        return fail(QStringLiteral("%1 is not a folder of the broker (%2)").arg(path, errnoText(err)));
    }
    // Stricter than for the parent: the owner must be the broker's effective user, and mode 0700
    // passes where 0750 does not.
    if (::fstat(fd, &st) != 0 || st.st_uid != ::geteuid() || (st.st_mode & 077) != 0) {
        ::close(fd);
        return fail(QStringLiteral("%1 belongs to user %2 with mode %3, not to the broker alone")
                        .arg(path)
                        .arg(st.st_uid)
                        .arg(st.st_mode & 07777, 4, 8, QLatin1Char('0')));
    }
    return fd;
}

} // namespace

QString folderPath()
{
    return parentPath() + QLatin1Char('/') + QLatin1String(kFolderName);
}

Read readMarker(const char *name, QByteArray *content, QString *reason)
{
    QString why;
    const int folderFd = openFolder(false, &why);
    if (folderFd < 0) {
        if (reason)
            *reason = why;
        return why.isEmpty() ? Read::Absent : Read::Refused;
    }
    // Without O_NONBLOCK, opening a FIFO at this name would wait for a writer; this way it opens
    // and the file type check below refuses it.
    const int fd = ::openat(folderFd, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    const int err = errno;
    ::close(folderFd);
    if (fd < 0) {
        if (err == ENOENT)
            return Read::Absent;
        if (reason)
            *reason = QStringLiteral("%1/%2 cannot be read (%3)").arg(folderPath(), QLatin1String(name), errnoText(err));
        return Read::Refused;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) {
        ::close(fd);
        if (reason)
            *reason = QStringLiteral("%1/%2 is not a marker of the broker").arg(folderPath(), QLatin1String(name));
        return Read::Refused;
    }
    QByteArray bytes(int(kMaxMarker), '\0');
    qint64 got = 0;
    while (got < kMaxMarker) {
        const ssize_t n = ::read(fd, bytes.data() + got, size_t(kMaxMarker - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += n;
    }
    ::close(fd);
    bytes.truncate(int(got));
    // The broker passes null when it only asks whether the marker exists; an empty marker still
    // counts as found.
    if (content)
        *content = bytes;
    return Read::Found;
}

bool writeMarker(const char *name, const QByteArray &content, QString *reason)
{
    const int folderFd = openFolder(true, reason);
    if (folderFd < 0)
        return false;
    // For "reboot" this is ".reboot.new". A leftover from an interrupted write is removed first,
    // because O_EXCL refuses a name that exists.
    const QByteArray temp = QByteArray(".") + name + ".new";
    ::unlinkat(folderFd, temp.constData(), 0);
    const int fd = ::openat(folderFd, temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        const int err = errno;
        ::close(folderFd);
        if (reason)
            *reason = QStringLiteral("%1/%2 cannot be written (%3)").arg(folderPath(), QLatin1String(name), errnoText(err));
        return false;
    }
    const char *data = content.constData();
    qint64 left = content.size();
    bool ok = true;
    while (left > 0) {
        const ssize_t n = ::write(fd, data, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ok = false;
            break;
        }
        data += n;
        left -= n;
    }
    const int writeErr = errno;
    // close stands first in the expression so that the descriptor is released even after a failed
    // write.
    ok = (::close(fd) == 0) && ok;
    // Renamed into place: a reader sees the whole marker or the one before.
    if (ok && ::renameat(folderFd, temp.constData(), folderFd, name) == 0) {
        ::close(folderFd);
        return true;
    }
    // If ok is still true, the rename failed and errno is its own; otherwise the value saved
    // before close is used.
    const int err = ok ? errno : writeErr;
    ::unlinkat(folderFd, temp.constData(), 0);
    ::close(folderFd);
    if (reason)
        *reason = QStringLiteral("%1/%2 cannot be written (%3)").arg(folderPath(), QLatin1String(name), errnoText(err));
    return false;
}

bool removeMarker(const char *name, QString *reason)
{
    QString why;
    const int folderFd = openFolder(false, &why);
    if (folderFd < 0) {
        if (reason)
            *reason = why;
        // A missing folder cannot hold the marker, so that counts as removed; a refused folder
        // does not.
        return why.isEmpty();
    }
    const bool ok = ::unlinkat(folderFd, name, 0) == 0 || errno == ENOENT;
    const int err = errno;
    ::close(folderFd);
    if (!ok && reason)
        *reason = QStringLiteral("%1/%2 cannot be removed (%3)").arg(folderPath(), QLatin1String(name), errnoText(err));
    return ok;
}

} // namespace Kx30Runtime
