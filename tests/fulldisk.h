#ifndef KX30_TESTS_FULLDISK_H
#define KX30_TESTS_FULLDISK_H

// Full-disk fixtures: a tiny tmpfs, mounted in a mount namespace private to the test
// process (so nothing is visible outside it and it vanishes with the process), filled
// until nothing more fits. Needs root (CI runs as root); otherwise the tests skip.
//
// Call FullDisk::enterPrivateMountNamespace() first thing in main(): a process can only
// leave its mount namespace while it has a single thread.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <cerrno>
#include <cstring>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace FullDisk {

// Why tiny file systems cannot be mounted here; empty when they can.
inline QString &unavailableReason()
{
    static QString reason = QStringLiteral("enterPrivateMountNamespace() was not called");
    return reason;
}

inline void enterPrivateMountNamespace()
{
    QString &reason = unavailableReason();
    if (::geteuid() != 0) {
        reason = QStringLiteral("not running as root");
        return;
    }
    if (::unshare(CLONE_NEWNS) != 0) {
        reason = QStringLiteral("unshare(CLONE_NEWNS): %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    // Mounts made from here on must never propagate back to the machine's namespace.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        reason = QStringLiteral("making mounts private: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    reason.clear();
}

// Mounts an empty tmpfs of the given size at dir (created if needed). Returns an empty
// text on success, else why not (for QSKIP).
inline QString mountTiny(const QString &dir, int kib = 64)
{
    if (!unavailableReason().isEmpty())
        return QStringLiteral("cannot mount a small file system: ") + unavailableReason();
    QDir().mkpath(dir);
    const QByteArray options = QByteArray("size=") + QByteArray::number(kib) + "k,mode=755";
    if (::mount("kx30-fulldisk", QFile::encodeName(dir).constData(), "tmpfs", 0, options.constData()) != 0)
        return QStringLiteral("cannot mount a small file system: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
    return QString();
}

inline void unmount(const QString &dir)
{
    ::umount2(QFile::encodeName(dir).constData(), MNT_DETACH);
}

// A tiny file system at a folder until the end of the scope, a failed or skipped test's
// included.
class ScopedMount
{
public:
    ScopedMount() = default;
    ScopedMount(const ScopedMount &) = delete;
    ScopedMount &operator=(const ScopedMount &) = delete;
    ~ScopedMount()
    {
        if (!m_dir.isEmpty())
            unmount(m_dir);
    }
    // As mountTiny(): an empty text on success, else why not (for QSKIP).
    QString mount(const QString &dir, int kib)
    {
        const QString reason = mountTiny(dir, kib);
        if (reason.isEmpty())
            m_dir = dir;
        return reason;
    }

private:
    QString m_dir;
};

// Name of the file that fills the file system; tests leave it out of their listings.
inline QString fillerName()
{
    return QStringLiteral("zz-filler");
}

// Fills the file system holding dir until not one more byte fits in a new file.
inline bool fill(const QString &dir)
{
    QFile filler(dir + QLatin1Char('/') + fillerName());
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return false;
    const QByteArray block(4096, 'f');
    while (filler.write(block) == block.size()) {
    }
    while (filler.write("f", 1) == 1) {
    }
    filler.close();
    // Proof: a fresh file cannot take a single byte.
    QFile probe(dir + QStringLiteral("/zz-probe"));
    bool full = false;
    if (probe.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        full = probe.write("p", 1) != 1 || !probe.flush();
        probe.close();
    }
    probe.remove();
    return full;
}

// The files in dir, sorted, without the filler.
inline QStringList entries(const QString &dir)
{
    QStringList list = QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                           QDir::Name);
    list.removeAll(fillerName());
    return list;
}

} // namespace FullDisk

#endif // KX30_TESTS_FULLDISK_H
