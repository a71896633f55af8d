// kx30-bench-gui --socket-folder [entries]
//
// Puts a folder of `entries` empty files (default 200,000; another user's, uid 65534, when
// run as root) where the socket folder belongs, in the run's own temporary folder on the
// disk the benchmark's temporary folder lies on, then starts the simulated main control
// and the broker and prints the seconds from the broker's start to "Broker listening", to
// the first registration of a display (address 148, tried every 50 ms through the checked
// folder as a GUI does), and until the folder found there is gone. It binds the fixed
// loopback ports: run it while no other instance of the system runs.
#include "socketfolderbench.h"

#include "benchsystem.h"
#include "systemharness.h"
#include "tempfolder.h"

#include "../benchfigures.h"

#include "kx30localsocket.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalSocket>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const uid_t kOtherUser = 65534;

// The folder with its files; the other user's when this runs as root.
bool makeWideFolder(const QString &path, int entries)
{
    const QByteArray p = QFile::encodeName(path);
    const bool asOther = ::geteuid() == 0;
    if (::mkdir(p.constData(), 0755) != 0)
        return false;
    const int dir = ::open(p.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0)
        return false;
    char name[32];
    bool ok = !asOther || ::fchown(dir, kOtherUser, kOtherUser) == 0;
    for (int i = 0; ok && i < entries; ++i) {
        std::snprintf(name, sizeof name, "f%07d", i);
        const int fd = ::openat(dir, name, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        ok = fd >= 0 && (!asOther || ::fchown(fd, kOtherUser, kOtherUser) == 0);
        if (fd >= 0)
            ::close(fd);
    }
    ::close(dir);
    return ok;
}

bool registers(quint8 address)
{
    QLocalSocket gui;
    if (Kx30Local::connectTo(gui, QStringLiteral("kx30TelegramBroker"), 1000) != Kx30Local::Connection::Made)
        return false;
    gui.write(QByteArray(1, 0x01) + char(address) + QByteArray::fromHex("2024") + char(address));
    gui.waitForBytesWritten(1000);
    QByteArray reply;
    QElapsedTimer t;
    t.start();
    while (reply.size() < 2 && t.elapsed() < 2000 && gui.state() == QLocalSocket::ConnectedState) {
        if (gui.waitForReadyRead(100))
            reply += gui.readAll();
    }
    return reply.size() == 2;
}

bool movedAsideLeft(const QString &tmp)
{
    return !QDir(tmp).entryList({QStringLiteral(".kx30-removed-*")}, QDir::AllEntries | QDir::Hidden).isEmpty();
}

} // namespace

int runSocketFolderBenchmark(int argc, char **argv)
{
    const int entries = argc > 2 ? std::max(1, atoi(argv[2])) : 200000;
    TempFolder base;
    if (!base.prepareRun())
        return 1;
    SystemHarness system(base.path(), BenchSystem::paths());
    const QString tmp = system.tmp();
    ::chmod(QFile::encodeName(tmp).constData(), 01777);
    QElapsedTimer making;
    making.start();
    if (!makeWideFolder(tmp + QStringLiteral("/kx30"), entries)) {
        fprintf(stderr, "kx30-bench-gui: the folder of %d entries could not be made below %s\n", entries, qPrintable(tmp));
        return 1;
    }
    printf("socket folder: a folder of %d files of %s at %s/kx30 (made in %.1f s); load average %s\n", entries,
           ::geteuid() == 0 ? "user 65534" : "this user", qPrintable(tmp), double(making.elapsed()) / 1000.0,
           BenchFigures::loadAverage().constData());
    fflush(stdout);
    if (!system.startBus() || !system.startSim()) {
        fprintf(stderr, "kx30-bench-gui: %s\n", qPrintable(system.error()));
        return 1;
    }
    // This process looks into the folder only once the broker has said that it listens:
    // the broker alone deals with what it finds there.
    qputenv("TMPDIR", QFile::encodeName(tmp));
    QElapsedTimer sinceStart;
    sinceStart.start();
    if (!system.startBroker()) {
        fprintf(stderr, "kx30-bench-gui: %s\n", qPrintable(system.error()));
        return 1;
    }
    const QString brokerLog = base.path() + QStringLiteral("/logs/telegrambroker.log");
    if (!SystemHarness::waitForFile(brokerLog, "Broker listening", 900000)) {
        fprintf(stderr, "kx30-bench-gui: the broker did not listen within 900 s\n");
        return 1;
    }
    const qint64 listening = sinceStart.elapsed();
    qint64 registered = -1;
    while (sinceStart.elapsed() < 900000) {
        if (registers(0x94)) {
            registered = sinceStart.elapsed();
            break;
        }
        SystemHarness::pump(50);
    }
    qint64 gone = -1;
    while (sinceStart.elapsed() < 900000) {
        if (!movedAsideLeft(tmp) && !QFileInfo(tmp + QStringLiteral("/kx30/f0000000")).exists()) {
            gone = sinceStart.elapsed();
            break;
        }
        SystemHarness::pump(20);
    }
    printf("broker start to \"Broker listening\": %.2f s; to the first registration: %s; until the folder found there "
           "is gone: %s; load average %s\n",
           double(listening) / 1000.0,
           registered < 0 ? "none within 900 s" : qPrintable(QString::number(double(registered) / 1000.0, 'f', 2) + " s"),
           gone < 0 ? "not within 900 s" : qPrintable(QString::number(double(gone) / 1000.0, 'f', 2) + " s"),
           BenchFigures::loadAverage().constData());
    fflush(stdout);
    return registered < 0 ? 1 : 0;
}
