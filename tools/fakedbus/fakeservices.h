#ifndef KX30_FAKESERVICES_H
#define KX30_FAKESERVICES_H

#include <QByteArray>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVirtualObject>
#include <QHash>
#include <QMap>
#include <QVariantMap>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantMap>

// Stand-ins for the UDisks2 and systemd services of the board, for tests and the desktop
// run. They answer on a real (private) bus with the real interfaces and signatures, record
// every call and can be steered through a control interface.

typedef QMap<QString, QVariantMap> FakeInterfaceList;                    // a{sa{sv}}
typedef QMap<QDBusObjectPath, FakeInterfaceList> FakeManagedObjects;      // a{oa{sa{sv}}}

struct FakeBlock
{
    QString name;
    QString path;             // object path
    QString drivePath;        // object path of its drive
    QByteArray device;        // device node, without terminating zero
    QString uuid;             // partition UUID, empty: no Partition interface
    bool filesystem = true;   // carries org.freedesktop.UDisks2.Filesystem
    QString storageDir;       // where its files live; reported as the mount path
    QList<QByteArray> mountPoints;  // raw entries, as sent (zero-terminated)
};

class FakeState : public QObject
{
    Q_OBJECT
public:
    FakeState(const QDBusConnection &bus, const QString &root, QObject *parent = nullptr);

    QDBusConnection bus;
    QString root;
    QMap<QString, FakeBlock> blocks;  // by object path
    QSet<QString> drives;             // object paths of drives
    QHash<QString, QVariantMap> driveProps; // properties set by SetDrive, per drive
    QStringList calls;
    QMap<QString, QString> failNext;  // member -> D-Bus error name
    bool udisksEnabled = false;
    bool systemdEnabled = false;

    void record(const QString &line);
    // Returns true and fills errorName when the next call of member is to fail.
    bool takeFailure(const QString &member, QString *errorName);
    FakeInterfaceList interfacesOf(const FakeBlock &b) const;
    QVariantMap drivePropsOf(const QString &drivePath) const;
    void announce(const QString &path);
};

class FakeUDisks2 : public QDBusVirtualObject
{
    Q_OBJECT
public:
    explicit FakeUDisks2(FakeState *state, QObject *parent = nullptr);
    QString introspect(const QString &path) const override;
    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override;

private:
    FakeState *s;
    QDBusMessage dispatch(const QDBusMessage &m);
};

class FakeSystemd : public QDBusVirtualObject
{
    Q_OBJECT
public:
    explicit FakeSystemd(FakeState *state, QObject *parent = nullptr);
    QString introspect(const QString &path) const override;
    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override;

private:
    FakeState *s;
};

// Control interface for tests: org.kx30.FakeControl at /org/kx30/FakeControl.
class FakeControl : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kx30.FakeControl")
public:
    explicit FakeControl(FakeState *state, QObject *parent = nullptr);

public slots:
    // A block device with a file system. files: "relative/path" or "relative/path=content",
    // created below the storage folder. uuid non-empty adds a Partition interface.
    QString AddFilesystem(const QString &name, const QString &uuid, const QStringList &files,
                          bool mounted, bool announce);
    // A block device without a file system (e.g. a whole disk with a partition table).
    QString AddBlock(const QString &name, bool announce);
    void Announce(const QString &objectPath);
    void SetMountPointRaw(const QString &objectPath, const QByteArray &raw);
    QString StorageDir(const QString &objectPath);
    bool IsMounted(const QString &objectPath);
    void FailNext(const QString &member, const QString &errorName);
    // Sets the Removable and ConnectionBus properties of the drive of a block object
    // (default: removable, no bus named).
    void SetDrive(const QString &blockPath, bool removable, const QString &connectionBus);
    QStringList Calls();
    void ClearCalls();
    // Forgets every object, recorded call and pending failure (files stay on disk).
    void Reset();
    void Quit();

private:
    FakeState *s;
};

#endif // KX30_FAKESERVICES_H
