// kx30-bench-gui: runs the simulated main control, the broker and both GUIs (offscreen)
// and prints, per role, the time from process start to the standby screen, the resident
// memory after the start and, on the internal display, the round trip from a fan-level
// call to the changed controller property after the main control's report, and the
// screen change: from the tanning status sent by the main control to the first frame of
// the new screen on the internal display. Before that it prints the media library's
// figures (mediabench.h).
//   kx30-bench-gui [calls] [screen changes]   (default 1000 calls, 60 changes)
//   kx30-bench-gui media        (only the media figures; binds no port)
// It binds the fixed loopback ports: run it while no other instance of the system runs.
#include "mediabench.h"
#include "systemharness.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <time.h>

namespace {

long residentKiB(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

qint64 monotonicUs()
{
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

double percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t index = std::min(values.size() - 1, size_t(p * double(values.size() - 1) + 0.5));
    return values[index];
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], "media") == 0)
        return runMediaBenchmark();
    const int calls = argc > 1 ? std::max(1, atoi(argv[1])) : 1000;
    // First, while nothing else of the system runs in the background.
    const int mediaResult = runMediaBenchmark();
    const int changes = argc > 2 ? std::max(2, atoi(argv[2])) : 60;

    QTemporaryDir base;
    // KX30_BENCH_KEEP=1 keeps the run's folder (logs of every process) for a look afterwards.
    if (qEnvironmentVariableIsSet("KX30_BENCH_KEEP")) {
        base.setAutoRemove(false);
        fprintf(stderr, "kx30-bench-gui: logs in %s/logs\n", qPrintable(base.path()));
    }
    SystemHarness system(base.path(), {KX30_SIM, KX30_BROKER, KX30_FAKES, KX30_PROGRAM, KX30_PROBE_PLUGINS,
                                       KX30_BUS_CONFIG});
    if (!system.startBus() || !system.startSim() || !system.startBroker()) {
        fprintf(stderr, "kx30-bench-gui: %s\n", qPrintable(system.error()));
        return 1;
    }
    // Let the broker finish its display configuration, which holds the internal address.
    SystemHarness::pump(1500);

    const struct { const char *role; const char *standby; } roles[] = {
        {"internal", "StartView.qml"}, {"external", "StartViewExtern.qml"}};
    printf("%-9s %16s %14s\n", "role", "standby after ms", "resident MiB");
    for (const auto &r : roles) {
        const qint64 start = QDateTime::currentMSecsSinceEpoch();
        const qint64 pid = system.startGui(r.role);
        // The main control answers at once: its start reports go out again and again
        // until the display shows its standby screen.
        QString shownAt;
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 20000) {
            system.pushStartReports();
            shownAt = system.probe(r.role, QStringLiteral("screenat ") + r.standby, 500);
            if (!shownAt.isEmpty() && shownAt != QLatin1String("none"))
                break;
            SystemHarness::pump(20);
        }
        if (shownAt.isEmpty() || shownAt == QLatin1String("none")) {
            fprintf(stderr, "kx30-bench-gui: the %s display did not reach its standby screen\n", r.role);
            return 1;
        }
        SystemHarness::pump(1000);
        printf("%-9s %16lld %14.1f\n", r.role, shownAt.toLongLong() - start, residentKiB(pid) / 1024.0);
    }

    // Round trip on the internal display: the main control reports each new level.
    std::vector<double> ms;
    int failures = 0;
    for (int i = 0; i < calls; ++i) {
        const int level = 3 + (i % 2);
        system.simCommand(QStringLiteral("rule clear"));
        system.simCommand(QStringLiteral("rule b1 21 01 %1 01 00 0a 00").arg(level, 2, 16, QLatin1Char('0')));
        SystemHarness::pump(30);
        const QString reply = system.probe("internal",
            QStringLiteral("roundtrip fanSetupController.setBodyFanLevel %1 fanSetupController.bodyFanLevel 2000").arg(level));
        const QStringList parts = reply.split(' ');
        if (parts.size() == 2 && parts.at(1) == QString::number(level))
            ms.push_back(parts.at(0).toDouble() / 1000.0);
        else {
            ++failures;
            fprintf(stderr, "kx30-bench-gui: call %d (level %d) got no report: %s\n", i, level, qPrintable(reply));
        }
    }
    printf("round trip (internal, %zu of %d calls): p50 %.2f ms, p99 %.2f ms\n", ms.size(), calls,
           percentile(ms, 0.5), percentile(ms, 0.99));

    // Screen change on the internal display, standby and session in turn. The clock starts
    // when the simulator is told to send the new status, which it puts on the idle line at
    // once; it stops at the first frame the window draws after the state machine chose the
    // new screen (the probe's frame time, same monotonic clock).
    std::vector<double> frames;
    int missed = 0;
    for (int i = 0; i < changes; ++i) {
        const bool session = i % 2 == 0;
        const QString file = session ? QStringLiteral("MainMenuView.qml") : QStringLiteral("StartView.qml");
        SystemHarness::pump(150);
        const qint64 sent = monotonicUs();
        // Tanning status (broadcast from the main control): time session 'B' or standby 'F',
        // graphical operation allowed.
        system.simCommand(session ? QStringLiteral("send 00 08 20 42 00 00 00 00 00 00 00 00 00 01")
                                  : QStringLiteral("send 00 08 20 46 00 00 00 00 00 00 00 00 00 01"));
        qint64 shown = 0;
        QElapsedTimer wait;
        wait.start();
        while (wait.elapsed() < 3000) {
            const QString at = system.probe("internal", QStringLiteral("frameat ") + file, 500);
            if (!at.isEmpty() && at != QLatin1String("none") && at.toLongLong() > sent) {
                shown = at.toLongLong();
                break;
            }
            SystemHarness::pump(5);
        }
        if (shown > 0) {
            frames.push_back(double(shown - sent) / 1000.0);
        } else {
            ++missed;
            fprintf(stderr, "kx30-bench-gui: change %d to %s: no frame within 3 s\n", i, qPrintable(file));
        }
    }
    printf("screen change (internal, %zu of %d changes): p50 %.2f ms, p99 %.2f ms\n", frames.size(), changes,
           percentile(frames, 0.5), percentile(frames, 0.99));
    printf("lost round trips: %d of %d\n", failures, calls);
    return failures == calls || missed == changes || mediaResult != 0 ? 1 : 0;
}
