// kx30-fakedbus: fake org.freedesktop.UDisks2 and org.freedesktop.systemd1 services on
// the system bus (DBUS_SYSTEM_BUS_ADDRESS), with the control interface org.kx30.FakeControl
// under the name org.kx30.FakeDBus.
//
//   kx30-fakedbus [--udisks2] [--systemd] [--root DIR] [--boot-partition]
//
// Without --udisks2/--systemd both services are offered. DIR holds the fake file systems
// (DIR/media/<name>); it defaults to KX30_SYSROOT, then the current folder. "ready" is
// printed on standard output once every name is owned.

#include "fakeservices.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QTextStream>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser p;
    p.addHelpOption();
    QCommandLineOption optUdisks(QStringLiteral("udisks2"), QStringLiteral("Offer org.freedesktop.UDisks2."));
    QCommandLineOption optSystemd(QStringLiteral("systemd"), QStringLiteral("Offer org.freedesktop.systemd1."));
    QCommandLineOption optRoot(QStringLiteral("root"), QStringLiteral("Folder of the fake file systems."),
                               QStringLiteral("dir"));
    p.addOption(optUdisks);
    p.addOption(optSystemd);
    QCommandLineOption optBoot(QStringLiteral("boot-partition"),
                               QStringLiteral("Start with the board's boot partition (UUID 0cc66cc0-01), unmounted."));
    p.addOption(optRoot);
    p.addOption(optBoot);
    p.process(app);

    QString root = p.value(optRoot);
    if (root.isEmpty())
        root = qEnvironmentVariable("KX30_SYSROOT");
    if (root.isEmpty())
        root = QDir::currentPath();
    root = QDir(root).absolutePath();

    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected()) {
        QTextStream(stderr) << "kx30-fakedbus: no system bus: " << bus.lastError().message() << '\n';
        return 2;
    }

    FakeState state(bus, root);
    state.udisksEnabled = p.isSet(optUdisks) || !p.isSet(optSystemd);
    state.systemdEnabled = p.isSet(optSystemd) || !p.isSet(optUdisks);

    FakeUDisks2 udisks(&state);
    FakeSystemd systemd(&state);
    FakeControl control(&state);

    bool ok = bus.registerObject(QStringLiteral("/org/kx30/FakeControl"), &control,
                                 QDBusConnection::ExportAllSlots);
    QStringList names{ QStringLiteral("org.kx30.FakeDBus") };
    if (state.udisksEnabled) {
        ok = ok && bus.registerVirtualObject(QStringLiteral("/org/freedesktop/UDisks2"), &udisks,
                                             QDBusConnection::SubPath);
        names << QStringLiteral("org.freedesktop.UDisks2");
    }
    if (state.systemdEnabled) {
        ok = ok && bus.registerVirtualObject(QStringLiteral("/org/freedesktop/systemd1"), &systemd,
                                             QDBusConnection::SubPath);
        names << QStringLiteral("org.freedesktop.systemd1");
    }
    if (p.isSet(optBoot) && state.udisksEnabled)
        control.AddFilesystem(QStringLiteral("mmcblk0p1"), QStringLiteral("0cc66cc0-01"), QStringList(), false, false);
    for (const QString &n : qAsConst(names))
        ok = ok && bus.registerService(n);
    if (!ok) {
        QTextStream(stderr) << "kx30-fakedbus: cannot register: " << bus.lastError().message() << '\n';
        return 2;
    }
    // End with the bus, so that a test's private bus takes its fakes along.
    bus.connect(QString(), QStringLiteral("/org/freedesktop/DBus/Local"),
                QStringLiteral("org.freedesktop.DBus.Local"), QStringLiteral("Disconnected"),
                &app, SLOT(quit()));
    QTextStream(stdout) << "ready" << Qt::endl;
    return app.exec();
}
