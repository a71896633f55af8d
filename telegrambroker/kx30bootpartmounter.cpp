/*
 * Locates one partition by its UUID over D-Bus with UDisks2, mounts it if needed and unmounts it
 * again. mount() drives the sequence: findBootPartition() stores the object path, getMountPoint()
 * asks for an existing mount, and mountFilesystem() runs only when there is none. The stored path
 * is the state that the later D-Bus calls share, and they do nothing while it is empty. The
 * directory and storage info are filled in only once a mount directory is known.
 */
#include "kx30bootpartmounter.h"

#include "kx30udisks.h"

#include <QDBusObjectPath>
#include <QDebug>

using namespace Kx30UDisks;

namespace {
const char *const kBootUuid = "0cc66cc0-01";

// An object path held in a variant does not convert with toString(), which would give an empty
// text, so that type is unpacked first.
QString objectPathOf(const QVariant &value)
{
    if (value.userType() == qMetaTypeId<QDBusObjectPath>())
        return value.value<QDBusObjectPath>().path();
    return value.toString();
}

// A partition on a stick or another removable or USB drive: never the board's own.
bool onRemovableDrive(const ManagedObjects &objects, const QString &blockPath)
{
    const QString drive = objectPathOf(objects.value(blockPath).value(QLatin1String(BlockIface)).value(QStringLiteral("Drive")));
    // UDisks2 reports "/" for a block device without a drive object; such a partition counts as
    // not removable.
    if (drive.isEmpty() || drive == QLatin1String("/"))
        return false;
    const QVariantMap props = objects.value(drive).value(QLatin1String(DriveIface));
    return props.value(QStringLiteral("Removable")).toBool()
            || props.value(QStringLiteral("ConnectionBus")).toString() == QLatin1String("usb");
}
} // namespace

kx30BootPartMounter::kx30BootPartMounter(QObject *parent) : QObject(parent)
{
    registerTypes();
}

kx30BootPartMounter::~kx30BootPartMounter()
{
    // Leave the partition as it was before the broker looked at it: unmounted.
    if (!m_objectPath.isEmpty() && !getMountPoint().isEmpty())
        callUnmount();
}

bool kx30BootPartMounter::findBootPartition()
{
    const QDBusMessage reply = udisks(QLatin1String(RootPath), QLatin1String(ObjectManagerIface),
                                      QStringLiteral("GetManagedObjects"));
    if (reply.type() != QDBusMessage::ReplyMessage) {
        qWarning() << "could not list UDisks2 objects:" << reply.errorMessage();
        // A failed listing keeps the path from an earlier search, so the result is still true if
        // one was found before.
        return !m_objectPath.isEmpty();
    }
    for (const QVariant &arg : reply.arguments()) {
        ManagedObjects objects;
        if (!readManagedObjects(arg, &objects))
            continue;
        QStringList matches;
        for (auto it = objects.cbegin(); it != objects.cend(); ++it) {  // ascending path order
            const QVariantMap partition = it.value().value(QLatin1String(PartitionIface));
            if (partition.value(QStringLiteral("UUID")).toString() == QLatin1String(kBootUuid))
                matches << it.key();
        }
        // A stick that carries a copy of the boot partition must not be taken for it.
        QStringList own;
        for (const QString &path : qAsConst(matches))
            if (!onRemovableDrive(objects, path))
                own << path;
        // When all matches sit on removable drives, they remain candidates rather than leaving
        // none. The last one wins: of paths ending in "mmcblk0p1" and "mmcblk2p1", the second is
        // taken. A listing that was read but holds no match clears the stored path.
        const QStringList &candidates = own.isEmpty() ? matches : own;
        if (matches.size() > 1)
            qWarning() << "several partitions carry the UUID" << kBootUuid << matches << "- using"
                       << candidates.last();
        m_objectPath = candidates.isEmpty() ? QString() : candidates.last();
    }
    return !m_objectPath.isEmpty();
}

QString kx30BootPartMounter::getMountPoint()
{
    if (m_objectPath.isEmpty())
        return QString();
    const QDBusMessage reply = udisks(m_objectPath, QLatin1String(PropertiesIface), QStringLiteral("Get"),
                                      { QLatin1String(FilesystemIface), QStringLiteral("MountPoints") });
    if (reply.type() != QDBusMessage::ReplyMessage) {
        qWarning() << reply.errorMessage();
        return QString();
    }
    QString result;
    // MountPoints is a list of zero-terminated byte strings. Only the first is used, cut at its
    // zero; an unmounted partition has an empty list and gives an empty text.
    for (const QVariant &arg : reply.arguments()) {
        QList<QByteArray> points;
        if (readByteStrings(arg, &points) && !points.isEmpty())
            result = QString::fromUtf8(untilZero(points.first()));
    }
    return result;
}

QString kx30BootPartMounter::mountFilesystem()
{
    if (m_objectPath.isEmpty())
        return QString();
    const QDBusMessage reply = udisks(m_objectPath, QLatin1String(FilesystemIface), QStringLiteral("Mount"),
                                      { emptyOptions() });
    if (reply.type() != QDBusMessage::ReplyMessage) {
        qWarning() << reply.errorMessage();
        return QString();
    }
    // Mount answers with the directory UDisks2 chose.
    return reply.arguments().isEmpty() ? QString() : reply.arguments().first().toString();
}

bool kx30BootPartMounter::mount()
{
    if (!findBootPartition()) {
        // No object to talk to: calls on an empty object path would only fail.
        qWarning() << "no partition with the UUID" << kBootUuid << "found";
        return false;
    }
    // Ask before mounting: UDisks2 refuses to mount a filesystem that is already mounted.
    QString dir = getMountPoint();
    if (dir.isEmpty())
        dir = mountFilesystem();
    if (dir.isEmpty())
        return false;
    // Set only on success, because unmount() takes a non-empty root path as the sign that there is
    // something to undo.
    m_rootPath = dir;
    m_storage = QStorageInfo(dir);
    return true;
}

QStorageInfo kx30BootPartMounter::storage() const
{
    return m_storage;
}

QString kx30BootPartMounter::rootPath() const
{
    return m_rootPath;
}

void kx30BootPartMounter::unmount()
{
    // Only what mount() found or mounted: after a failed mount there is nothing to undo.
    if (m_rootPath.isEmpty())
        return;
    callUnmount();
}

// Shared by unmount() and the destructor, which checks the live mount point instead of the stored
// root path. A failure is only logged, so callers do not learn of it.
void kx30BootPartMounter::callUnmount()
{
    if (m_objectPath.isEmpty())
        return;
    const QDBusMessage reply = udisks(m_objectPath, QLatin1String(FilesystemIface), QStringLiteral("Unmount"),
                                      { emptyOptions() });
    if (reply.type() != QDBusMessage::ReplyMessage)
        qWarning() << "could not unmount the boot partition:" << reply.errorMessage();
}
