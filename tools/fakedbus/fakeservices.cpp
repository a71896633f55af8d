/*
 * Answers D-Bus calls in place of UDisks2 and systemd's Reboot, using in-memory state that a test
 * sets up through a control object. FakeState holds the blocks, drives, pending failures and call
 * log, and FakeUDisks2, FakeSystemd and FakeControl share one pointer-held instance of that class.
 * A call to a faked service is logged first, then checked against the pending failures, and only
 * then matched by path, interface and member. FakeControl methods change the state directly and
 * are not logged, so the log holds only what the program under test sent. A block must be added
 * before its path can be announced, mounted or configured.
 */
#include "fakeservices.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusMetaType>
#include <QDBusVariant>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

namespace {

const char *const kUDisksRoot = "/org/freedesktop/UDisks2";
const char *const kManagerPath = "/org/freedesktop/UDisks2/Manager";
const char *const kObjectManager = "org.freedesktop.DBus.ObjectManager";
const char *const kProperties = "org.freedesktop.DBus.Properties";
const char *const kIfBlock = "org.freedesktop.UDisks2.Block";
const char *const kIfFilesystem = "org.freedesktop.UDisks2.Filesystem";
const char *const kIfPartition = "org.freedesktop.UDisks2.Partition";
const char *const kIfDrive = "org.freedesktop.UDisks2.Drive";
const char *const kIfManager = "org.freedesktop.UDisks2.Manager";

// An a{sv} argument can arrive from the bus as a still marshalled QDBusArgument, on which
// QVariant::toMap() would give an empty map, so that case is demarshalled explicitly. A plain map
// variant takes the second path.
QVariantMap toMap(const QVariant &v)
{
    if (v.userType() == qMetaTypeId<QDBusArgument>())
        return qdbus_cast<QVariantMap>(v.value<QDBusArgument>());
    return v.toMap();
}

// Recurses through QDBusVariant wrappers until it reaches the plain value. Byte arrays are written
// as hex so that a terminating NUL stays visible in the log: the bytes of "ab" plus NUL become
// 616200.
QString formatValue(const QVariant &v)
{
    if (v.userType() == qMetaTypeId<QDBusVariant>())
        return formatValue(v.value<QDBusVariant>().variant());
    if (v.userType() == qMetaTypeId<QDBusObjectPath>())
        return v.value<QDBusObjectPath>().path();
    if (v.userType() == QMetaType::QByteArray)
        return QString::fromLatin1(v.toByteArray().toHex());
    return v.toString();
}

// QVariantMap iterates in key order, so the same options give the same text whatever order the
// caller inserted them in. An empty map gives {}.
QString formatMap(const QVariantMap &m)
{
    QStringList parts;
    for (auto it = m.cbegin(); it != m.cend(); ++it)
        parts << it.key() + QLatin1Char('=') + formatValue(it.value());
    return QLatin1Char('{') + parts.join(QLatin1Char(',')) + QLatin1Char('}');
}

// Arguments as text: strings as they are, maps as {k=v,...}.
QString formatArgs(const QDBusMessage &m)
{
    QStringList out;
    for (const QVariant &a : m.arguments()) {
        if (a.userType() == qMetaTypeId<QDBusArgument>()) {
            const QDBusArgument arg = a.value<QDBusArgument>();
            // Only maps are decoded here. Another marshalled type is logged as its signature in
            // angle brackets, since there is no general text form for it.
            if (arg.currentType() == QDBusArgument::MapType)
                out << formatMap(qdbus_cast<QVariantMap>(arg));
            else
                out << QStringLiteral("<%1>").arg(arg.currentSignature());
        } else {
            out << formatValue(a);
        }
    }
    return out.join(QLatin1Char(' '));
}

// Accepts only paths that stay below the folder they are appended to: "sub/a.txt" passes, while
// "/a.txt", "../a.txt", "sub//a.txt" and "sub/" are refused. The last two fail because splitting
// at the slash leaves an empty part.
bool safeRelative(const QString &rel)
{
    if (rel.isEmpty() || rel.startsWith(QLatin1Char('/')))
        return false;
    for (const QString &part : rel.split(QLatin1Char('/')))
        if (part == QLatin1String("..") || part.isEmpty())
            return false;
    return true;
}

// The result becomes the last element of an object path, a device name and a folder name, so it
// must not be empty or contain separators. "my-disk 1" becomes "my_disk_1" and an empty name
// becomes "x". Different names can end up the same: "a-b" and "a_b" both give "a_b" and therefore
// the same block.
QString sanitizedName(const QString &name)
{
    QString out;
    for (QChar c : name)
        out += (c.isLetterOrNumber() || c == QLatin1Char('_')) ? c : QLatin1Char('_');
    return out.isEmpty() ? QStringLiteral("x") : out;
}

} // namespace

FakeState::FakeState(const QDBusConnection &b, const QString &r, QObject *parent)
    : QObject(parent), bus(b), root(r)
{
    // QtDBus can marshal these container types only after registration, so this has to happen
    // before the first reply or signal carries mount points, an interface list or the managed
    // objects.
    qDBusRegisterMetaType<QList<QByteArray>>();
    qDBusRegisterMetaType<FakeInterfaceList>();
    qDBusRegisterMetaType<FakeManagedObjects>();
}

// The line goes to the list that Calls() returns and also to stderr, so the sequence can be
// followed while a test runs.
void FakeState::record(const QString &line)
{
    calls << line;
    QTextStream(stderr) << "fakedbus: " << line << '\n';
}

// Returns true at most once for each stored failure. When nothing is pending for the member,
// errorName is left as it was.
bool FakeState::takeFailure(const QString &member, QString *errorName)
{
    auto it = failNext.find(member);
    if (it == failNext.end())
        return false;
    *errorName = it.value();
    // Removing the entry is what makes the failure a single event: the next call of the same
    // member is handled normally.
    failNext.erase(it);
    return true;
}

// Builds the block's D-Bus view afresh from the stored fields on each call, so GetManagedObjects,
// property reads and InterfacesAdded agree with the latest mount state. Which interfaces exist
// depends on the data: Block is always present, Filesystem needs the filesystem flag, and
// Partition needs a non-empty UUID.
FakeInterfaceList FakeState::interfacesOf(const FakeBlock &b) const
{
    FakeInterfaceList ifs;
    QByteArray dev = b.device;
    // UDisks2 passes paths as byte arrays ending in NUL. The stored device name has no terminator,
    // which lets ResolveDevice compare it directly with the requested path.
    dev.append('\0');
    QVariantMap block;
    block.insert(QStringLiteral("Device"), dev);
    block.insert(QStringLiteral("PreferredDevice"), dev);
    block.insert(QStringLiteral("Drive"), QVariant::fromValue(QDBusObjectPath(b.drivePath)));
    block.insert(QStringLiteral("IdUUID"), b.uuid);
    block.insert(QStringLiteral("IdType"), b.filesystem ? QStringLiteral("vfat") : QString());
    // The quint64 cast fixes the D-Bus type as well as the range: the value is 67108864 bytes and
    // goes out as an unsigned 64-bit number, not as a signed int.
    block.insert(QStringLiteral("Size"), QVariant::fromValue(quint64(64) * 1024 * 1024));
    ifs.insert(QLatin1String(kIfBlock), block);
    if (b.filesystem) {
        QVariantMap fs;
        fs.insert(QStringLiteral("MountPoints"), QVariant::fromValue(b.mountPoints));
        fs.insert(QStringLiteral("Size"), QVariant::fromValue(quint64(64) * 1024 * 1024));
        ifs.insert(QLatin1String(kIfFilesystem), fs);
    }
    if (!b.uuid.isEmpty()) {
        QVariantMap part;
        part.insert(QStringLiteral("UUID"), b.uuid);
        part.insert(QStringLiteral("Number"), QVariant::fromValue(quint32(1)));
        ifs.insert(QLatin1String(kIfPartition), part);
    }
    return ifs;
}

QVariantMap FakeState::drivePropsOf(const QString &drivePath) const
{
    QVariantMap d;
    // The Id is the last path element, so ".../drives/drive_usb1" gives "drive_usb1".
    d.insert(QStringLiteral("Id"), drivePath.section(QLatin1Char('/'), -1));
    d.insert(QStringLiteral("Ejectable"), true);
    d.insert(QStringLiteral("Removable"), true);
    d.insert(QStringLiteral("ConnectionBus"), QString());
    // Values stored by SetDrive are inserted last and so replace the defaults above. A drive
    // without stored values reports itself as removable with an empty connection bus.
    const QVariantMap set = driveProps.value(drivePath);
    for (auto it = set.cbegin(); it != set.cend(); ++it)
        d.insert(it.key(), it.value());
    return d;
}

// Looks the path up among the blocks first and then the drives, and sends nothing for an unknown
// path. Announcing a block does not announce its drive, which needs a call with its own path.
void FakeState::announce(const QString &path)
{
    FakeInterfaceList ifs;
    if (blocks.contains(path))
        ifs = interfacesOf(blocks.value(path));
    else if (drives.contains(path))
        ifs.insert(QLatin1String(kIfDrive), drivePropsOf(path));
    else
        return;
    // The signal is emitted from the object manager's root path, and the new object's path travels
    // as the first argument, as the ObjectManager interface prescribes.
    QDBusMessage sig = QDBusMessage::createSignal(QLatin1String(kUDisksRoot),
                                                  QLatin1String(kObjectManager),
                                                  QStringLiteral("InterfacesAdded"));
    sig << QVariant::fromValue(QDBusObjectPath(path)) << QVariant::fromValue(ifs);
    bus.send(sig);
}

// ---------------------------------------------------------------------------

FakeUDisks2::FakeUDisks2(FakeState *state, QObject *parent) : QDBusVirtualObject(parent), s(state) {}

// The description follows the current state: a block's Filesystem interface appears only if it has
// a filesystem, and a path that matches nothing gives an empty string.
QString FakeUDisks2::introspect(const QString &path) const
{
    QString xml;
    if (path == QLatin1String(kUDisksRoot))
        xml += QStringLiteral("<interface name=\"org.freedesktop.DBus.ObjectManager\">"
                              "<method name=\"GetManagedObjects\"><arg type=\"a{oa{sa{sv}}}\" direction=\"out\"/></method>"
                              "<signal name=\"InterfacesAdded\"><arg type=\"o\"/><arg type=\"a{sa{sv}}\"/></signal>"
                              "</interface>");
    if (path == QLatin1String(kManagerPath))
        xml += QStringLiteral("<interface name=\"org.freedesktop.UDisks2.Manager\">"
                              "<method name=\"ResolveDevice\"><arg type=\"a{sv}\" direction=\"in\"/>"
                              "<arg type=\"a{sv}\" direction=\"in\"/><arg type=\"ao\" direction=\"out\"/></method>"
                              "</interface>");
    if (s->blocks.contains(path)) {
        const FakeBlock b = s->blocks.value(path);
        if (b.filesystem)
            xml += QStringLiteral("<interface name=\"org.freedesktop.UDisks2.Filesystem\">"
                                  "<method name=\"Mount\"><arg type=\"a{sv}\" direction=\"in\"/><arg type=\"s\" direction=\"out\"/></method>"
                                  "<method name=\"Unmount\"><arg type=\"a{sv}\" direction=\"in\"/></method>"
                                  "<property name=\"MountPoints\" type=\"aay\" access=\"read\"/>"
                                  "</interface>");
        xml += QStringLiteral("<interface name=\"org.freedesktop.UDisks2.Block\">"
                              "<property name=\"Device\" type=\"ay\" access=\"read\"/>"
                              "<property name=\"Drive\" type=\"o\" access=\"read\"/>"
                              "</interface>");
    }
    if (s->drives.contains(path))
        xml += QStringLiteral("<interface name=\"org.freedesktop.UDisks2.Drive\">"
                              "<method name=\"Eject\"><arg type=\"a{sv}\" direction=\"in\"/></method>"
                              "</interface>");
    return xml;
}

bool FakeUDisks2::handleMessage(const QDBusMessage &message, const QDBusConnection &connection)
{
    if (message.type() != QDBusMessage::MethodCallMessage)
        return false;
    if (message.interface() == QLatin1String("org.freedesktop.DBus.Introspectable"))
        return false;  // answered by the bus library from introspect()
    // Gives lines such as "ResolveDevice /org/freedesktop/UDisks2/Manager {path=/dev/fake_usb}
    // {}". The space before the arguments is added only if there are some, so a call without
    // arguments has no trailing blank.
    const QString line = message.member() + QLatin1Char(' ') + message.path()
            + (message.arguments().isEmpty() ? QString() : QLatin1Char(' ') + formatArgs(message));
    // Logged before dispatch, so calls that end in an error reply are in the list too.
    s->record(line);
    QDBusMessage reply = dispatch(message);
    QDBusConnection(connection).send(reply);
    // Returning true tells QtDBus that the message was handled. Each path through dispatch()
    // yields a reply, so the caller gets either a result or an error and does not run into a
    // timeout.
    return true;
}

// Picks the object by path first, in the order root, manager, drive, block, and then checks
// interface and member. The first three branches return in every case, so the code after them
// deals only with blocks and unknown paths.
QDBusMessage FakeUDisks2::dispatch(const QDBusMessage &m)
{
    const QString member = m.member();
    const QString iface = m.interface();
    const QString path = m.path();
    const QVariantList args = m.arguments();

    // Injected failures come before any path or signature check and before any state change. After
    // FailNext("Mount", ...) the next Mount returns the error and leaves the block unmounted, and
    // a second Mount succeeds. The match is by member name alone, so a failure for "GetAll" hits
    // the next GetAll on whichever object it is made.
    QString errName;
    if (s->takeFailure(member, &errName))
        return m.createErrorReply(errName, QStringLiteral("injected failure of %1").arg(member));

    auto bad = [&](const QString &what) {
        return m.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs"), what);
    };
    auto unknown = [&]() {
        return m.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod"),
                                  QStringLiteral("No such method %1.%2 on %3").arg(iface, member, path));
    };

    if (path == QLatin1String(kUDisksRoot)) {
        if (iface == QLatin1String(kObjectManager) && member == QLatin1String("GetManagedObjects")) {
            FakeManagedObjects all;
            for (const FakeBlock &b : qAsConst(s->blocks))
                all.insert(QDBusObjectPath(b.path), s->interfacesOf(b));
            for (const QString &d : qAsConst(s->drives)) {
                FakeInterfaceList ifs;
                ifs.insert(QLatin1String(kIfDrive), s->drivePropsOf(d));
                all.insert(QDBusObjectPath(d), ifs);
            }
            return m.createReply(QVariant::fromValue(all));
        }
        return unknown();
    }

    if (path == QLatin1String(kManagerPath)) {
        if (iface == QLatin1String(kIfManager) && member == QLatin1String("ResolveDevice")) {
            // The signature is checked before args is indexed, because QList::at() requires an
            // existing element. The other branches that read arguments keep the same order.
            if (m.signature() != QLatin1String("a{sv}a{sv}"))
                return bad(QStringLiteral("ResolveDevice expects a{sv}a{sv}, got %1").arg(m.signature()));
            const QVariantMap spec = toMap(args.at(0));
            // Only the "path" key of the first map is considered. A missing or empty path matches
            // no block, and the reply is then an empty list, not an error.
            const QByteArray want = spec.value(QStringLiteral("path")).toString().toUtf8();
            QList<QDBusObjectPath> found;
            for (const FakeBlock &b : qAsConst(s->blocks))
                if (!want.isEmpty() && b.device == want)
                    found << QDBusObjectPath(b.path);
            return m.createReply(QVariant::fromValue(found));
        }
        return unknown();
    }

    if (s->drives.contains(path)) {
        if (iface == QLatin1String(kIfDrive) && member == QLatin1String("Eject")) {
            if (m.signature() != QLatin1String("a{sv}"))
                return bad(QStringLiteral("Eject expects a{sv}"));
            return m.createReply();
        }
        // The signature is part of the condition here, so a GetAll with other arguments falls
        // through to the unknown-method reply.
        if (iface == QLatin1String(kProperties) && member == QLatin1String("GetAll")
                && m.signature() == QLatin1String("s")) {
            if (args.at(0).toString() == QLatin1String(kIfDrive))
                return m.createReply(s->drivePropsOf(path));
            return bad(QStringLiteral("No such interface %1").arg(args.at(0).toString()));
        }
        return unknown();
    }

    auto it = s->blocks.find(path);
    if (it == s->blocks.end())
        return m.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.UnknownObject"),
                                  QStringLiteral("No such object %1").arg(path));
    // A reference into the stored entry, not a copy: Mount and Unmount write through it, and later
    // property reads and IsMounted see the change.
    FakeBlock &b = it.value();
    // A snapshot of the block before this call takes effect. The property branch below reads only
    // from it.
    const FakeInterfaceList ifs = s->interfacesOf(b);

    if (iface == QLatin1String(kProperties)) {
        if (member == QLatin1String("GetAll")) {
            if (m.signature() != QLatin1String("s"))
                return bad(QStringLiteral("GetAll expects s"));
            const QString want = args.at(0).toString();
            if (!ifs.contains(want))
                return bad(QStringLiteral("No such interface '%1'").arg(want));
            return m.createReply(ifs.value(want));
        }
        if (member == QLatin1String("Get")) {
            if (m.signature() != QLatin1String("ss"))
                return bad(QStringLiteral("Get expects ss"));
            const QString want = args.at(0).toString();
            const QString prop = args.at(1).toString();
            if (!ifs.contains(want) || !ifs.value(want).contains(prop))
                return bad(QStringLiteral("No such property '%1.%2'").arg(want, prop));
            // Get must wrap its value in a D-Bus variant, while GetAll returns the map itself,
            // whose values are already variants.
            return m.createReply(QVariant::fromValue(QDBusVariant(ifs.value(want).value(prop))));
        }
        return unknown();
    }

    // A block made by AddBlock has no filesystem, so Mount and Unmount on it skip this branch and
    // end as unknown methods.
    if (iface == QLatin1String(kIfFilesystem) && b.filesystem) {
        if (m.signature() != QLatin1String("a{sv}"))
            return bad(QStringLiteral("%1 expects a{sv}, got %2").arg(member, m.signature()));
        if (member == QLatin1String("Mount")) {
            if (!b.mountPoints.isEmpty())
                return m.createErrorReply(QStringLiteral("org.freedesktop.UDisks2.Error.AlreadyMounted"),
                                          QStringLiteral("Device %1 is already mounted").arg(QString::fromUtf8(b.device)));
            // Nothing is really mounted. The block's folder below the root serves as the mount
            // point and is created again here in case it was removed in the meantime.
            QDir().mkpath(b.storageDir);
            QByteArray mp = b.storageDir.toUtf8();
            // The stored mount point carries the terminating NUL that the MountPoints property
            // uses, while the Mount reply is an ordinary D-Bus string without it.
            mp.append('\0');
            b.mountPoints = { mp };
            return m.createReply(b.storageDir);
        }
        if (member == QLatin1String("Unmount")) {
            if (b.mountPoints.isEmpty())
                return m.createErrorReply(QStringLiteral("org.freedesktop.UDisks2.Error.NotMounted"),
                                          QStringLiteral("Device %1 is not mounted").arg(QString::fromUtf8(b.device)));
            b.mountPoints.clear();
            return m.createReply();
        }
    }
    // Reached for an interface the block does not offer and for Filesystem members other than
    // Mount and Unmount.
    return unknown();
}

// ---------------------------------------------------------------------------

FakeSystemd::FakeSystemd(FakeState *state, QObject *parent) : QDBusVirtualObject(parent), s(state) {}

QString FakeSystemd::introspect(const QString &path) const
{
    if (path != QLatin1String("/org/freedesktop/systemd1"))
        return QString();
    return QStringLiteral("<interface name=\"org.freedesktop.systemd1.Manager\">"
                          "<method name=\"Reboot\"/></interface>");
}

// Shares the call log and the pending failures with FakeUDisks2, so FailNext("Reboot", ...) works
// in the same way. The call is recorded before the outcome is decided, which lets a test see a
// reboot request even when it was made to fail.
bool FakeSystemd::handleMessage(const QDBusMessage &m, const QDBusConnection &connection)
{
    if (m.type() != QDBusMessage::MethodCallMessage)
        return false;
    if (m.interface() == QLatin1String("org.freedesktop.DBus.Introspectable"))
        return false;
    s->record(m.member() + QLatin1Char(' ') + m.path()
              + (m.arguments().isEmpty() ? QString() : QLatin1Char(' ') + formatArgs(m)));
    QDBusConnection c(connection);
    QString errName;
    if (s->takeFailure(m.member(), &errName)) {
        c.send(m.createErrorReply(errName, QStringLiteral("injected failure of %1").arg(m.member())));
        return true;
    }
    // Only a Reboot without arguments matches. With any argument the signature is not empty, and
    // the caller gets the unknown-method error.
    if (m.path() == QLatin1String("/org/freedesktop/systemd1")
            && m.interface() == QLatin1String("org.freedesktop.systemd1.Manager")
            && m.member() == QLatin1String("Reboot") && m.signature().isEmpty()) {
        c.send(m.createReply());  // a fake: nothing is rebooted
        return true;
    }
    c.send(m.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod"),
                              QStringLiteral("No such method %1").arg(m.member())));
    return true;
}

// ---------------------------------------------------------------------------

FakeControl::FakeControl(FakeState *state, QObject *parent) : QObject(parent), s(state) {}

// Creates the folder and its files on disk, stores the block and its drive, and returns the object
// path that the other control methods expect. Using the same name again replaces the stored block,
// but files already in its folder and values set by SetDrive remain.
QString FakeControl::AddFilesystem(const QString &name, const QString &uuid, const QStringList &files,
                                   bool mounted, bool announce)
{
    const QString n = sanitizedName(name);
    FakeBlock b;
    b.name = n;
    b.path = QStringLiteral("/org/freedesktop/UDisks2/block_devices/") + n;
    b.drivePath = QStringLiteral("/org/freedesktop/UDisks2/drives/drive_") + n;
    b.device = QByteArrayLiteral("/dev/fake_") + n.toUtf8();
    b.uuid = uuid;
    b.filesystem = true;
    b.storageDir = QDir::cleanPath(s->root + QStringLiteral("/media/") + n);
    QDir().mkpath(b.storageDir);
    for (const QString &f : files) {
        // Each entry is "path" or "path=content", split at the first equals sign. "a.txt=x=y"
        // writes "x=y" to a.txt, and "a.txt" alone creates an empty file.
        const int eq = f.indexOf(QLatin1Char('='));
        const QString rel = eq < 0 ? f : f.left(eq);
        // A refused entry is reported on stderr and skipped; the remaining files are still
        // written.
        if (!safeRelative(rel)) {
            QTextStream(stderr) << "fakedbus: refusing file name " << rel << '\n';
            continue;
        }
        const QString full = b.storageDir + QLatin1Char('/') + rel;
        // The relative path may contain folders, which must exist before QFile can create the
        // file.
        QDir().mkpath(QFileInfo(full).absolutePath());
        QFile out(full);
        if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            out.write(eq < 0 ? QByteArray() : f.mid(eq + 1).toUtf8());
    }
    // Produces the same state as a successful Mount call, so a later Mount answers AlreadyMounted
    // and Unmount works at once.
    if (mounted) {
        QByteArray mp = b.storageDir.toUtf8();
        mp.append('\0');
        b.mountPoints = { mp };
    }
    // Both inserts must come before the announcement, because announce() looks the path up in the
    // stored state and a client may query the objects as soon as the signal arrives.
    s->blocks.insert(b.path, b);
    s->drives.insert(b.drivePath);
    if (announce)
        s->announce(b.path);
    return b.path;
}

// Adds a block that offers neither Filesystem nor Partition, since no filesystem is flagged and no
// UUID is set. No folder is created on disk. It takes its paths from the name as AddFilesystem
// does, so the same name replaces an earlier block.
QString FakeControl::AddBlock(const QString &name, bool announce)
{
    const QString n = sanitizedName(name);
    FakeBlock b;
    b.name = n;
    b.path = QStringLiteral("/org/freedesktop/UDisks2/block_devices/") + n;
    b.drivePath = QStringLiteral("/org/freedesktop/UDisks2/drives/drive_") + n;
    b.device = QByteArrayLiteral("/dev/fake_") + n.toUtf8();
    b.filesystem = false;
    s->blocks.insert(b.path, b);
    s->drives.insert(b.drivePath);
    if (announce)
        s->announce(b.path);
    return b.path;
}

void FakeControl::Announce(const QString &objectPath) { s->announce(objectPath); }

// Stores the bytes exactly as given, without adding a NUL, so a test can present mount points that
// Mount would not produce. The list then has one entry even if raw is empty, so the block counts
// as mounted. An unknown path is ignored.
void FakeControl::SetMountPointRaw(const QString &objectPath, const QByteArray &raw)
{
    auto it = s->blocks.find(objectPath);
    if (it != s->blocks.end())
        it->mountPoints = { raw };
}

QString FakeControl::StorageDir(const QString &objectPath)
{
    return s->blocks.value(objectPath).storageDir;
}

// For an unknown path, value() returns a default-constructed block, so a missing block is not
// reported as an error.
bool FakeControl::IsMounted(const QString &objectPath)
{
    return !s->blocks.value(objectPath).mountPoints.isEmpty();
}

// Takes the path of a block, not of its drive, and sends no signal: the new values show up in the
// next property read, GetManagedObjects reply or announcement of the drive.
void FakeControl::SetDrive(const QString &blockPath, bool removable, const QString &connectionBus)
{
    const QString drive = s->blocks.value(blockPath).drivePath;
    // Stops an unknown block from creating an entry under an empty drive path, which operator[]
    // below would otherwise do.
    if (drive.isEmpty())
        return;
    QVariantMap &props = s->driveProps[drive];
    props.insert(QStringLiteral("Removable"), removable);
    props.insert(QStringLiteral("ConnectionBus"), connectionBus);
}

// Holds one pending failure per member: a second call for the same member before it is used
// replaces the error name instead of queuing another failure. An empty errorName selects the
// general UDisks2 error, for systemd members as well.
void FakeControl::FailNext(const QString &member, const QString &errorName)
{
    s->failNext.insert(member, errorName.isEmpty() ? QStringLiteral("org.freedesktop.UDisks2.Error.Failed")
                                                   : errorName);
}

QStringList FakeControl::Calls() { return s->calls; }

void FakeControl::ClearCalls() { s->calls.clear(); }

// Clears the state in memory, including unused failures that would otherwise hit a later test.
// Folders and files created by AddFilesystem stay on disk, and no signal tells clients that the
// objects are gone.
void FakeControl::Reset()
{
    s->driveProps.clear();
    s->blocks.clear();
    s->drives.clear();
    s->calls.clear();
    s->failNext.clear();
}

// The queued call lets this method return to the event loop before the application is asked to
// quit, instead of quitting from inside the D-Bus call.
void FakeControl::Quit() { QMetaObject::invokeMethod(qApp, "quit", Qt::QueuedConnection); }
