/*
 * Makes blocking D-Bus calls on the system bus and turns raw reply arguments into plain Qt
 * containers. Callers pass an argument of the reply from call() to one of the readers, which check
 * its D-Bus signature before decoding. The readers and emptyOptions() register the container types
 * themselves, so no set-up call has to come first.
 */
#include "kx30udisks.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>

namespace Kx30UDisks {

const char *const Service = "org.freedesktop.UDisks2";
const char *const RootPath = "/org/freedesktop/UDisks2";
const char *const ManagerPath = "/org/freedesktop/UDisks2/Manager";
const char *const ObjectManagerIface = "org.freedesktop.DBus.ObjectManager";
const char *const PropertiesIface = "org.freedesktop.DBus.Properties";
const char *const BlockIface = "org.freedesktop.UDisks2.Block";
const char *const FilesystemIface = "org.freedesktop.UDisks2.Filesystem";
const char *const PartitionIface = "org.freedesktop.UDisks2.Partition";
const char *const DriveIface = "org.freedesktop.UDisks2.Drive";
const char *const ManagerIface = "org.freedesktop.UDisks2.Manager";

// D-Bus object paths have their own type "o"; a map keyed by QString would stand for "s" and not
// match the reply.
typedef QMap<QDBusObjectPath, InterfaceList> WireManagedObjects;

void registerTypes()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    qDBusRegisterMetaType<QList<QByteArray>>();
    qDBusRegisterMetaType<InterfaceList>();
    qDBusRegisterMetaType<WireManagedObjects>();
}

// QDBus::Block runs no event loop while waiting, so the calling thread handles no events. A
// failure comes back as an error message, so check the reply's type before its arguments.
QDBusMessage call(const QString &service, const QString &path, const QString &iface,
                  const QString &method, const QVariantList &args)
{
    QDBusMessage msg = QDBusMessage::createMethodCall(service, path, iface, method);
    msg.setArguments(args);
    return QDBusConnection::systemBus().call(msg, QDBus::Block);
}

QVariant emptyOptions()
{
    registerTypes();
    return QVariant::fromValue(QVariantMap());
}

bool readManagedObjects(const QVariant &arg, ManagedObjects *out)
{
    registerTypes();
    if (arg.userType() != qMetaTypeId<QDBusArgument>())
        return false;
    const QDBusArgument dbusArg = arg.value<QDBusArgument>();
    if (dbusArg.currentSignature() != QLatin1String("a{oa{sa{sv}}}"))
        return false;
    WireManagedObjects wire;
    dbusArg >> wire;
    // Reached only after both checks, so a false return leaves the caller's map as it was.
    out->clear();
    for (auto it = wire.cbegin(); it != wire.cend(); ++it)
        out->insert(it.key().path(), it.value());
    return true;
}

bool readByteStrings(const QVariant &arg, QList<QByteArray> *out)
{
    registerTypes();
    // The value may arrive wrapped in a variant, already converted to a list, or still undecoded;
    // each form is handled in turn.
    QVariant v = arg;
    if (v.userType() == qMetaTypeId<QDBusVariant>())
        v = v.value<QDBusVariant>().variant();
    if (v.userType() == qMetaTypeId<QList<QByteArray>>()) {
        *out = v.value<QList<QByteArray>>();
        return true;
    }
    if (v.userType() != qMetaTypeId<QDBusArgument>())
        return false;
    const QDBusArgument dbusArg = v.value<QDBusArgument>();
    if (dbusArg.currentSignature() != QLatin1String("aay"))
        return false;
    QList<QByteArray> list;
    dbusArg >> list;
    *out = list;
    return true;
}

QByteArray untilZero(const QByteArray &bytes)
{
    // For example "/mnt\0" has its zero at index 4, giving "/mnt"; without a zero the bytes return
    // unchanged.
    const int zero = bytes.indexOf('\0');
    return zero < 0 ? bytes : bytes.left(zero);
}

} // namespace Kx30UDisks
