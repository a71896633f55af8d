// kx30-bench-gui: runs the simulated main control, the broker and both GUIs, the GUIs as
// scripts/run.sh runs them (both at once, on $DISPLAY, or each on an Xvfb screen of its
// own, with the xcb platform), and prints, per role, the time from process start to the first frame the
// window drew showing the standby screen and the resident memory after the start; on the
// internal display, the round trip from a fan-level call to the changed controller
// property after the main control's report, and the screen change: from the tanning
// status sent by the main control to the first frame of the new screen. Before that it
// prints the media library's figures (mediabench.h). The load average goes with them.
//   kx30-bench-gui [calls] [screen changes]   (default 1000 calls, 60 changes)
//   kx30-bench-gui media        (only the media figures; binds no port)
//   kx30-bench-gui --media-flood [seconds]   (media selections at 2,000 a second, mediaflood.cpp)
//   kx30-bench-gui --language-flood [changes] [seconds]   (languageflood.cpp)
//   kx30-bench-gui --socket-folder [entries]   (a wide folder at the socket folder's place, socketfolder.cpp)
//   kx30-bench-gui --screen-flood [changes] [seconds]   (screenflood.cpp)
//   kx30-bench-gui --pictures [rounds]   (pictures at the external display, pictures.cpp)
//   kx30-bench-gui --idle-wakeups [seconds]   (how often the idle GUIs wake up, idlewakeups.cpp)
// It binds the fixed loopback ports: run it while no other instance of the system runs.
#include "idlewakeupsbench.h"
#include "languagefloodbench.h"
#include "mediabench.h"
#include "screenfloodbench.h"
#include "socketfolderbench.h"
#include "benchsystem.h"
#include "systemharness.h"
#include "tempfolder.h"

#include "../benchfigures.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>
#include <time.h>

using BenchFigures::loadAverage;
using BenchFigures::percentile;

using BenchFigures::residentKiB;

namespace {

qint64 monotonicUs()
{
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

// One request to a GUI's probe, as the harness sends it, but keeping the reason of a
// failure: the probe's own answer ("err ..."), or what went wrong on the way to it.
struct ProbeReply
{
    bool ok = false;
    QString value;  // after "ok "
    QString reason; // when not ok
};

ProbeReply probeRequest(const QString &server, const QString &request, int timeoutMs)
{
    ProbeReply r;
    QLocalSocket socket;
    socket.connectToServer(server);
    if (!socket.waitForConnected(timeoutMs)) {
        r.reason = QStringLiteral("no connection to the GUI's probe (%1)").arg(socket.errorString());
        return r;
    }
    socket.write(request.toUtf8() + '\n');
    socket.flush();
    QElapsedTimer t;
    t.start();
    while (!socket.canReadLine() && t.elapsed() < timeoutMs && socket.state() == QLocalSocket::ConnectedState)
        socket.waitForReadyRead(50);
    if (!socket.canReadLine()) {
        r.reason = socket.state() == QLocalSocket::ConnectedState
                       ? QStringLiteral("no answer from the probe within %1 ms").arg(timeoutMs)
                       : QStringLiteral("the probe closed the connection without an answer (GUI gone?)");
        return r;
    }
    // At most 64 characters of the answer are shown.
    const QString line = QString::fromUtf8(socket.readLine()).trimmed().left(64);
    if (line == QLatin1String("ok") || line.startsWith(QLatin1String("ok "))) {
        r.ok = true;
        r.value = line.mid(3);
    } else if (line == QLatin1String("err timeout")) {
        r.reason = QStringLiteral("the property did not change in time (probe: %1)").arg(line);
    } else if (line == QLatin1String("err bad request")) {
        r.reason = QStringLiteral("the probe refused the call, an earlier round trip still pending (probe: %1)").arg(line);
    } else {
        r.reason = QStringLiteral("probe: %1").arg(line.isEmpty() ? QStringLiteral("(empty line)") : line);
    }
    return r;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], "media") == 0)
        return runMediaBenchmark();
    if (argc > 1 && qstrcmp(argv[1], "--media-flood") == 0)
        return runMediaFloodBenchmark(argc > 2 ? std::max(1, atoi(argv[2])) : 30);
    if (argc > 1 && qstrcmp(argv[1], "--language-flood") == 0)
        return runLanguageFloodBenchmark(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], "--socket-folder") == 0)
        return runSocketFolderBenchmark(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], "--screen-flood") == 0)
        return runScreenFloodBenchmark(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], "--pictures") == 0)
        return runPictureBenchmark(argc > 2 ? std::max(1, atoi(argv[2])) : 5);
    if (argc > 1 && qstrcmp(argv[1], "--idle-wakeups") == 0)
        return runIdleWakeupsBenchmark(argc, argv);
    const int calls = argc > 1 ? std::max(1, atoi(argv[1])) : 1000;
    // First, while nothing else of the system runs in the background.
    const int mediaResult = runMediaBenchmark();
    printf("load average after the media figures: %s\n", loadAverage().constData());
    const int changes = argc > 2 ? std::max(2, atoi(argv[2])) : 60;

    // Declared before the system, so that it is removed after every process has ended.
    TempFolder base;
    if (!base.prepareRun())
        return 1;
    SystemHarness system(base.path(), BenchSystem::paths());
    if (!system.startBus() || !system.startSim() || !system.startBroker()) {
        fprintf(stderr, "kx30-bench-gui: %s\n", qPrintable(system.error()));
        return 1;
    }
    // Let the broker finish its display configuration, which holds the internal address
    // (a GUI refused meanwhile retries a second later, which is not start-up time).
    SystemHarness::waitForFile(base.path() + QStringLiteral("/logs/telegrambroker.log"), "DISPLAY TYPE", 15000);
    SystemHarness::pump(500);

    // The GUIs run as the desktop run starts them: on the user's display, or each on an
    // Xvfb screen of its own size, with the xcb platform and Qt Quick's default back end.
    const struct { const char *role; const char *standby; int width; int height; } roles[] = {
        {"internal", "StartView.qml", 800, 480}, {"external", "StartViewExtern.qml", 1280, 800}};
    std::vector<std::unique_ptr<QProcess>> xservers;
    struct XGuard
    {
        std::vector<std::unique_ptr<QProcess>> &servers;
        ~XGuard()
        {
            for (auto &p : servers) {
                p->terminate();
                if (!p->waitForFinished(3000))
                    p->kill();
                p->waitForFinished(1000);
            }
        }
    } xguard{xservers};
    const QString userDisplay = qEnvironmentVariable("DISPLAY");
    // KX30_BENCH_OFFSCREEN=1: offscreen with the software back end instead, for comparison.
    const bool offscreen = qEnvironmentVariableIntValue("KX30_BENCH_OFFSCREEN") == 1;
    printf("GUIs %s; load average %s\n",
           offscreen ? "offscreen, software back end (KX30_BENCH_OFFSCREEN=1)"
                     : userDisplay.isEmpty() ? "on an Xvfb screen each, xcb platform"
                                             : qPrintable("on DISPLAY " + userDisplay + ", xcb platform"),
           loadAverage().constData());
    printf("%-9s %24s %28s %14s\n", "role", "standby handed after ms", "first standby frame after ms", "resident MiB");
    // Both GUIs at once, as the desktop run starts them: each one's screen, then the GUI,
    // without waiting for the first to draw. Each is timed from its own process start.
    struct Started
    {
        qint64 pid = -1;
        qint64 startUs = 0;
        qint64 startEpochMs = 0;
        QString drawnAt;
    };
    Started started[2];
    for (int i = 0; i < 2; ++i) {
        const auto &r = roles[i];
        QString display = offscreen ? QString() : userDisplay;
        if (!offscreen && display.isEmpty()) {
            display = BenchSystem::startXvfb(xservers, r.width, r.height);
            if (display.isEmpty()) {
                fprintf(stderr, "kx30-bench-gui: Xvfb did not start\n");
                return 1;
            }
        }
        started[i].startUs = monotonicUs();
        started[i].startEpochMs = QDateTime::currentMSecsSinceEpoch();
        started[i].pid = system.startGui(r.role, display);
        if (started[i].pid <= 0) {
            fprintf(stderr, "kx30-bench-gui: the %s GUI did not start: %s\n", r.role, qPrintable(system.error()));
            return 1;
        }
    }
    // The main control answers at once: its start reports go out again and again until
    // both displays have drawn their standby screen. The probe's frame time is the first
    // frame the window drew after it was handed that screen to load.
    {
        QElapsedTimer t;
        t.start();
        const auto drawn = [](const QString &at) { return !at.isEmpty() && at != QLatin1String("none"); };
        while (t.elapsed() < 30000 && !(drawn(started[0].drawnAt) && drawn(started[1].drawnAt))) {
            system.pushStartReports();
            for (int i = 0; i < 2; ++i) {
                if (!drawn(started[i].drawnAt))
                    started[i].drawnAt = system.probe(roles[i].role, QStringLiteral("frameat ") + roles[i].standby, 500);
            }
            SystemHarness::pump(20);
        }
        for (int i = 0; i < 2; ++i) {
            if (!drawn(started[i].drawnAt)) {
                fprintf(stderr, "kx30-bench-gui: the %s display did not draw its standby screen\n", roles[i].role);
                return 1;
            }
        }
    }
    SystemHarness::pump(1000);
    for (int i = 0; i < 2; ++i) {
        const auto &r = roles[i];
        // When the window was handed the screen to load, for comparison (wall clock, ms).
        const QString chosenAt = system.probe(r.role, QStringLiteral("screenat ") + r.standby, 500);
        printf("%-9s %24lld %28.0f %14.1f\n", r.role, chosenAt.toLongLong() - started[i].startEpochMs,
               double(started[i].drawnAt.toLongLong() - started[i].startUs) / 1000.0,
               residentKiB(started[i].pid) / 1024.0);
    }
    printf("(both GUIs started together; load average %s)\n", loadAverage().constData());

    // Round trip on the internal display: the main control reports each new level.
    std::vector<double> ms;
    int failures = 0;
    for (int i = 0; i < calls; ++i) {
        const int level = 3 + (i % 2);
        system.simCommand(QStringLiteral("rule clear"));
        system.simCommand(QStringLiteral("rule b1 21 01 %1 01 00 0a 00").arg(level, 2, 16, QLatin1Char('0')));
        SystemHarness::pump(30);
        const ProbeReply reply = probeRequest(system.tmp() + QStringLiteral("/probe-internal"),
            QStringLiteral("roundtrip fanSetupController.setBodyFanLevel %1 fanSetupController.bodyFanLevel 2000").arg(level),
            5000);
        const QStringList parts = reply.value.split(' ');
        if (reply.ok && parts.size() == 2 && parts.at(1) == QString::number(level)) {
            ms.push_back(parts.at(0).toDouble() / 1000.0);
        } else {
            ++failures;
            const QString why = !reply.ok ? reply.reason
                                          : parts.size() == 2 ? QStringLiteral("the property changed to %1, not to %2")
                                                                    .arg(parts.at(1).left(16)).arg(level)
                                                              : QStringLiteral("unexpected answer: ok %1").arg(reply.value);
            fprintf(stderr, "kx30-bench-gui: call %d (level %d) lost: %s\n", i, level, qPrintable(why));
        }
    }
    printf("round trip (internal, %zu of %d calls): p50 %.2f ms, p99 %.2f ms, load average %s\n", ms.size(), calls,
           percentile(ms, 0.5), percentile(ms, 0.99), loadAverage().constData());

    // Screen change on the internal display, standby and session in turn. The clock starts
    // when the simulator is told to send the new status, which it puts on the idle line at
    // once; it stops at the first frame the window draws after it was handed the new
    // screen to load (the probe's frame time, same monotonic clock).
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
    printf("screen change (internal, %zu of %d changes): p50 %.2f ms, p99 %.2f ms, load average %s\n", frames.size(),
           changes, percentile(frames, 0.5), percentile(frames, 0.99), loadAverage().constData());
    printf("lost round trips: %d of %d\n", failures, calls);
    printf("load average at the end: %s\n", loadAverage().constData());
    return failures == calls || missed == changes || mediaResult != 0 ? 1 : 0;
}
