#ifndef KX30UDISKS_H
#define KX30UDISKS_H

#include <QByteArray>
#include <QDBusMessage>
#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>
#include <QVariantMap>

// Small helpers for the synchronous UDisks2 and systemd calls of the broker.
namespace Kx30UDisks {

typedef QMap<QString, QVariantMap> InterfaceList;                  // a{sa{sv}}
typedef QMap<QString, InterfaceList> ManagedObjects;              // a{oa{sa{sv}}}, keyed by path text

extern const char *const Service;             // org.freedesktop.UDisks2
extern const char *const RootPath;            // /org/freedesktop/UDisks2
extern const char *const ManagerPath;         // /org/freedesktop/UDisks2/Manager
extern const char *const ObjectManagerIface;  // org.freedesktop.DBus.ObjectManager
extern const char *const PropertiesIface;     // org.freedesktop.DBus.Properties
extern const char *const BlockIface;
extern const char *const FilesystemIface;
extern const char *const PartitionIface;
extern const char *const DriveIface;
extern const char *const ManagerIface;

void registerTypes();

// Blocking call on the system bus; the bus library's default reply time-out applies.
QDBusMessage call(const QString &service, const QString &path, const QString &iface,
                  const QString &method, const QVariantList &args = QVariantList());
inline QDBusMessage udisks(const QString &path, const QString &iface, const QString &method,
                           const QVariantList &args = QVariantList())
{
    return call(QLatin1String(Service), path, iface, method, args);
}

QVariant emptyOptions();  // a{sv} with no entry

// Reads an a{oa{sa{sv}}} reply argument; false when the argument has another signature.
bool readManagedObjects(const QVariant &arg, ManagedObjects *out);
// Unwraps a variant and reads an "aay" value; false for any other signature.
bool readByteStrings(const QVariant &arg, QList<QByteArray> *out);
// Byte string up to its first zero byte.
QByteArray untilZero(const QByteArray &bytes);

} // namespace Kx30UDisks

#endif // KX30UDISKS_H
