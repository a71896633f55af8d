// kx30-bench-gui --idle-wakeups [seconds]
//
// Runs the simulated main control, the broker and both GUIs (offscreen), brings both
// displays to their start screens, lets them settle for 5 s and then counts, over
// `seconds` (default 60), the context switches of each GUI from /proc: its main thread's
// and those of all its threads, as wake-ups a second, with the busiest threads by name,
// and the CPU time it took as a share of one core. Nothing is asked of the GUIs meanwhile.
// It binds the fixed loopback ports: run it while no other instance of the system runs.
#include "idlewakeupsbench.h"

#include "benchsystem.h"
#include "systemharness.h"
#include "tempfolder.h"

#include "../benchfigures.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

struct ThreadCount
{
    QString name;
    long switches = 0;
};

// Voluntary and involuntary context switches per thread of pid (by thread id).
QMap<qint64, ThreadCount> switchesOf(qint64 pid)
{
    QMap<qint64, ThreadCount> counts;
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    for (const QString &tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile status(tasks.filePath(tid + QStringLiteral("/status")));
        if (!status.open(QIODevice::ReadOnly))
            continue;
        ThreadCount count;
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("Name:"))
                count.name = QString::fromUtf8(line.mid(5).trimmed());
            else if (line.startsWith("voluntary_ctxt_switches:") || line.startsWith("nonvoluntary_ctxt_switches:"))
                count.switches += line.mid(line.indexOf(':') + 1).trimmed().toLong();
        }
        counts.insert(tid.toLongLong(), count);
    }
    return counts;
}

// User and system time of pid in clock ticks.
long cpuTicks(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray text = stat.readAll();
    // The fields after the command name (which may hold spaces) start after its ')'.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 12 ? fields.at(11).toLong() + fields.at(12).toLong() : -1;
}

bool reachesLine(SystemHarness &system, const QString &role, const QString &wire)
{
    for (int i = 0; i < 40; ++i) {
        system.probe(role, QStringLiteral("call kx30TelegramManager.requestLanguage"));
        if (system.waitForSim(wire, 500))
            return true;
    }
    return false;
}

} // namespace

int runIdleWakeupsBenchmark(int argc, char **argv)
{
    const int seconds = argc > 2 ? std::max(5, atoi(argv[2])) : 60;
    TempFolder base;
    if (!base.prepareRun())
        return 1;
    SystemHarness system(base.path(), BenchSystem::paths());
    const auto fail = [&system](const char *what) {
        fprintf(stderr, "kx30-bench-gui: %s %s\n", what, qPrintable(system.error()));
        return 1;
    };
    if (!system.startBus() || !system.startSim() || !system.startBroker())
        return fail("the system did not start:");
    const QStringList roles = {QStringLiteral("internal"), QStringLiteral("external")};
    for (const QString &role : roles) {
        if (system.startGui(role) <= 0)
            return fail("a GUI did not start:");
    }
    if (!reachesLine(system, roles[0], QStringLiteral("08 C8 03 00 89 41 01"))
        || !reachesLine(system, roles[1], QStringLiteral("08 94 03 00 89 41 01")))
        return fail("a GUI did not register");
    system.pushStartReports();
    if (!system.waitForProbe(roles[0], QStringLiteral("get appState.currentScreen"), QStringLiteral("StartView.qml"), 30000)
        || !system.waitForProbe(roles[1], QStringLiteral("get appState.currentScreen"),
                                QStringLiteral("StartViewExtern.qml"), 30000))
        return fail("a GUI did not show its start screen");
    SystemHarness::pump(5000);

    QMap<QString, QMap<qint64, ThreadCount>> before;
    QMap<QString, long> ticksBefore;
    for (const QString &role : roles) {
        before.insert(role, switchesOf(system.guiPid(role)));
        ticksBefore.insert(role, cpuTicks(system.guiPid(role)));
    }
    QElapsedTimer window;
    window.start();
    // Idle: this process only sleeps meanwhile (the probe is not asked).
    ::sleep(unsigned(seconds));
    const double elapsed = double(window.elapsed()) / 1000.0;
    const double tickRate = double(::sysconf(_SC_CLK_TCK));
    printf("idle GUIs, start screens shown, offscreen, over %.1f s; load average %s\n", elapsed,
           BenchFigures::loadAverage().constData());
    for (const QString &role : roles) {
        const qint64 pid = system.guiPid(role);
        const QMap<qint64, ThreadCount> after = switchesOf(pid);
        const long ticks = cpuTicks(pid);
        long all = 0;
        double main = 0;
        QVector<QPair<double, QString>> threads;
        for (auto it = after.constBegin(); it != after.constEnd(); ++it) {
            const long delta = it.value().switches - before.value(role).value(it.key()).switches;
            all += delta;
            if (it.key() == pid)
                main = double(delta) / elapsed;
            if (delta > 0)
                threads.append({double(delta) / elapsed, it.value().name});
        }
        std::sort(threads.begin(), threads.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
        QStringList busiest;
        for (int i = 0; i < threads.size() && i < 4; ++i)
            busiest << QStringLiteral("%1 %2").arg(threads.at(i).second).arg(threads.at(i).first, 0, 'f', 3);
        printf("%s: wake-ups a second: main thread %.3f, all threads %.3f (%s); CPU %.3f %% of a core\n",
               qPrintable(role), main, double(all) / elapsed, qPrintable(busiest.join(QStringLiteral(", "))),
               100.0 * double(ticks - ticksBefore.value(role)) / tickRate / elapsed);
    }
    fflush(stdout);
    return 0;
}
