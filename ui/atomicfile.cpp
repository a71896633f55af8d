#include "atomicfile.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Kx30Ui {

namespace {

mode_t toMode(QFileDevice::Permissions p)
{
    mode_t m = 0;
    if (p & (QFileDevice::ReadOwner | QFileDevice::ReadUser)) m |= S_IRUSR;
    if (p & (QFileDevice::WriteOwner | QFileDevice::WriteUser)) m |= S_IWUSR;
    if (p & (QFileDevice::ExeOwner | QFileDevice::ExeUser)) m |= S_IXUSR;
    if (p & QFileDevice::ReadGroup) m |= S_IRGRP;
    if (p & QFileDevice::WriteGroup) m |= S_IWGRP;
    if (p & QFileDevice::ExeGroup) m |= S_IXGRP;
    if (p & QFileDevice::ReadOther) m |= S_IROTH;
    if (p & QFileDevice::WriteOther) m |= S_IWOTH;
    if (p & QFileDevice::ExeOther) m |= S_IXOTH;
    return m;
}

QString errnoText(int err)
{
    return QString::fromLocal8Bit(std::strerror(err));
}

// The folder whose entry the rename changes: QSaveFile writes through a symlink to its
// target, so the target's folder is the one to sync.
QString entryFolder(const QString &path)
{
    const QFileInfo info(path);
    if (info.isSymLink())
        return QFileInfo(info.symLinkTarget()).absolutePath();
    return info.absolutePath();
}

void logFailure(const QString &path, const QString &reason)
{
    // Only a file that is there is kept; a new file simply was not written.
    if (QFileInfo::exists(path))
        qWarning().noquote() << QStringLiteral("Could not write file %1: %2; the previous file is kept")
                                    .arg(QDir::toNativeSeparators(path), reason);
    else
        qWarning().noquote() << QStringLiteral("Could not write file %1: %2")
                                    .arg(QDir::toNativeSeparators(path), reason);
}

// Why a write or flush of file failed, from the errno of the failing call (cleared
// before it). Qt's own text says "Unknown error" when the system took part of the data
// before it refused the rest, as a disk filling up does.
QString writeFailure(const QFileDevice &file, int err)
{
    if (err != 0)
        return errnoText(err);
    if (file.error() != QFileDevice::NoError && !file.errorString().isEmpty())
        return file.errorString();
    return QStringLiteral("short write");
}

} // namespace

struct AtomicFile::Private
{
    explicit Private(const QString &p) : path(p), file(p) {}

    QString path;
    QSaveFile file;
    bool havePermissions = false;
    QFileDevice::Permissions permissions;
    bool failed = false;
    bool reported = false;
    qint64 written = 0;
    QString error;

    void fail(const QString &reason)
    {
        if (!failed) {
            failed = true;
            error = reason;
        }
    }

    // One warning per failed write, whether the caller goes on to commit() or gives up.
    void report()
    {
        if (!reported) {
            reported = true;
            logFailure(path, error);
        }
    }

    void discard()
    {
        if (file.isOpen()) {
            file.cancelWriting();
            file.commit(); // with writing cancelled this only closes and removes the temporary file
        }
    }
};

AtomicFile::AtomicFile(const QString &path) : d(new Private(path))
{
    // Never fall back to writing the target in place.
    d->file.setDirectWriteFallback(false);
}

AtomicFile::~AtomicFile()
{
    d->discard();
}

void AtomicFile::setPermissions(QFileDevice::Permissions permissions)
{
    d->havePermissions = true;
    d->permissions = permissions;
}

bool AtomicFile::open()
{
    d->failed = false;
    d->reported = false;
    d->written = 0;
    d->error.clear();
    if (d->file.isOpen())
        d->discard();
    if (!d->file.open(QIODevice::WriteOnly)) {
        d->fail(QStringLiteral("cannot create a temporary file next to it (%1)").arg(d->file.errorString()));
        d->report();
        return false;
    }
    if (d->havePermissions && ::fchmod(d->file.handle(), toMode(d->permissions)) != 0) {
        d->fail(QStringLiteral("cannot set its permissions (%1)").arg(errnoText(errno)));
        d->discard();
        d->report();
        return false;
    }
    return true;
}

bool AtomicFile::isOpen() const
{
    return d->file.isOpen();
}

qint64 AtomicFile::write(const char *data, qint64 size)
{
    if (!d->file.isOpen() || d->failed)
        return -1;
    errno = 0;
    const qint64 n = d->file.write(data, size);
    if (n != size) {
        d->fail(writeFailure(d->file, errno));
        d->report();
        return n < 0 ? -1 : n;
    }
    d->written += n;
    return n;
}

qint64 AtomicFile::write(const QByteArray &data)
{
    return write(data.constData(), data.size());
}

QIODevice *AtomicFile::device()
{
    return &d->file;
}

bool AtomicFile::commit()
{
    if (!d->file.isOpen()) {
        d->fail(QStringLiteral("not open (nothing written, or the write was cancelled)"));
        d->report();
        return false;
    }

    // Bytes may also have come through device(); count what the file holds, not our calls.
    errno = 0;
    if (!d->failed && !d->file.flush())
        d->fail(QStringLiteral("cannot flush it (%1)").arg(writeFailure(d->file, errno)));
    if (!d->failed) {
        struct stat st;
        if (::fstat(d->file.handle(), &st) != 0)
            d->fail(QStringLiteral("cannot check it (%1)").arg(errnoText(errno)));
        else if (st.st_size != d->file.pos())
            d->fail(QStringLiteral("only %1 of %2 bytes reached the disk").arg(st.st_size).arg(d->file.pos()));
    }
    // fsync() is the step that reports a full disk on file systems that allocate late.
    if (!d->failed && ::fsync(d->file.handle()) != 0 && errno != EINVAL)
        d->fail(QStringLiteral("cannot sync it to disk (%1)").arg(errnoText(errno)));

    if (d->failed) {
        d->discard();
        d->report();
        return false;
    }
    if (!d->file.commit()) {
        d->fail(QStringLiteral("cannot replace it (%1)").arg(d->file.errorString()));
        d->report();
        return false;
    }
    const QString folder = entryFolder(d->path);
    if (!syncDirectory(folder)) {
        d->fail(QStringLiteral("folder %1 could not be synced").arg(folder));
        qWarning().noquote() << QStringLiteral("File %1 was replaced, but its folder could not be synced; "
                                               "it may not survive a power cut")
                                    .arg(QDir::toNativeSeparators(d->path));
        return false;
    }
    return true;
}

void AtomicFile::cancel()
{
    d->discard();
}

QString AtomicFile::fileName() const
{
    return d->path;
}

QString AtomicFile::errorString() const
{
    return d->error;
}

bool writeFileAtomically(const QString &path, const QByteArray &data)
{
    AtomicFile file(path);
    if (!file.open())
        return false;
    file.write(data);
    return file.commit();
}

bool writeFileAtomically(const QString &path, const QByteArray &data, QFileDevice::Permissions permissions)
{
    AtomicFile file(path);
    file.setPermissions(permissions);
    if (!file.open())
        return false;
    file.write(data);
    return file.commit();
}

bool syncDirectory(const QString &dirPath)
{
    const QByteArray native = QFile::encodeName(dirPath);
    const int fd = ::open(native.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        qWarning().noquote() << QStringLiteral("Could not open folder %1 to sync it: %2")
                                    .arg(QDir::toNativeSeparators(dirPath), errnoText(errno));
        return false;
    }
    bool ok = true;
    if (::fsync(fd) != 0) {
        const int err = errno;
        // Some file systems cannot sync a folder; their renames are as durable as they get.
        if (err != EINVAL && err != EROFS) {
            qWarning().noquote() << QStringLiteral("Could not sync folder %1: %2")
                                        .arg(QDir::toNativeSeparators(dirPath), errnoText(err));
            ok = false;
        }
    }
    ::close(fd);
    return ok;
}

bool syncSettings(QSettings &settings)
{
    settings.sync();
    const QString path = settings.fileName();
    if (settings.status() != QSettings::NoError) {
        const QString reason = settings.status() == QSettings::AccessError
                                   ? QStringLiteral("settings could not be saved (access error or disk full)")
                                   : QStringLiteral("settings file is not valid");
        logFailure(path, reason);
        return false;
    }
    // QSettings replaces the file through a temporary file and a rename, but does not
    // promise that the content and the folder are on disk; make sure of both. The file
    // may not exist at all when nothing was ever set.
    if (!QFileInfo::exists(path))
        return true;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        logFailure(path, QStringLiteral("cannot open it to sync it (%1)").arg(errnoText(errno)));
        return false;
    }
    const bool synced = ::fsync(fd) == 0 || errno == EINVAL;
    const int err = errno;
    ::close(fd);
    if (!synced) {
        logFailure(path, QStringLiteral("cannot sync it to disk (%1)").arg(errnoText(err)));
        return false;
    }
    return syncDirectory(QFileInfo(path).absolutePath());
}

} // namespace Kx30Ui
