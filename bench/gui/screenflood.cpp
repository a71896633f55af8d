// kx30-bench-gui --screen-flood [changes] [seconds]
//
// Runs the simulated main control (as the whole device), the broker and both GUIs
// (offscreen, software back end; on $DISPLAY with the xcb platform when it is set), the
// SD card holding two studio pictures, and prints for each GUI:
//  - the resident memory before and after `changes` (default 300) error and standby
//    reports in turn (an error list with the error status, then the list cleared with the
//    standby status), sent back to back and ending on the error: once the line is quiet
//    and the error screen shows, and again 30 s later;
//  - the same for those reports at 100 a second for 20 s, each its own screen change;
//  - the same for a mixed flood of `seconds` (default 60): 50 reports every 100 ms of
//    every kind that changes what a display shows (error lists, device-not-ready lists,
//    NFC results, unit states, customer variant, language, medium selections), ending
//    on a known state, with the memory every 10 s and the CPU time during the flood;
//  - after each flood, once the line is quiet: the CPU time each GUI took in each of the
//    next three seconds, and when it was back to idle (below 2 % of a core over 500 ms);
//  - whether each display shows the screen of the device's last state.
// It binds the fixed loopback ports: run it while no other instance of the system runs.
#include "screenfloodbench.h"

#include "benchsystem.h"
#include "systemharness.h"
#include "tempfolder.h"

#include "../benchfigures.h"

#include <QElapsedTimer>
#include <QFile>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

using BenchFigures::cpuMs;
using BenchFigures::loadAverage;
using BenchFigures::residentKiB;
using BenchSystem::simTransmissions;

namespace {

constexpr double GrowthGoalMiB = 25.0;
constexpr int IdleWindowMs = 500;
constexpr double IdlePercent = 2.0;
constexpr qint64 IdleGoalMs = 2000;
constexpr int SpacedReports = 2000;

const char *const Roles[] = {"internal", "external"};

// Until the simulator has sent nothing for 500 ms (its queue is empty), at most timeoutMs;
// the time it took, or -1.
qint64 waitForQuietLine(SystemHarness &system, int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    qint64 last = simTransmissions(system);
    while (t.elapsed() < timeoutMs) {
        SystemHarness::pump(500);
        const qint64 now = simTransmissions(system);
        if (now >= 0 && now == last)
            return t.elapsed() - 500;
        last = now;
    }
    return -1;
}

struct Gui
{
    QString role;
    qint64 pid = -1;
    QString standby;
    QString error;
    QString error2;
};

// Both displays showing the screens given, at most timeoutMs.
bool waitForScreens(SystemHarness &system, const QList<Gui> &guis, QString Gui::*screen, int timeoutMs)
{
    for (const Gui &gui : guis) {
        if (!system.waitForProbe(gui.role, QStringLiteral("getroot loadedScreen"), gui.*screen, timeoutMs))
            return false;
    }
    return true;
}

// CPU of each GUI in the three seconds after now, one-second steps, and the time until it
// was idle (below IdlePercent of a core over IdleWindowMs, looked at for up to 10 s). True
// when every GUI was idle within IdleGoalMs.
bool printCpuAfter(const QList<Gui> &guis)
{
    struct Track
    {
        qint64 start = -1;
        qint64 last = -1;
        QList<double> seconds;
        qint64 idleAfterMs = -1;
    };
    QList<Track> tracks;
    for (const Gui &gui : guis) {
        Track t;
        t.start = t.last = cpuMs(gui.pid);
        tracks << t;
    }
    QElapsedTimer clock;
    clock.start();
    qint64 windowStart = 0;
    QList<qint64> windowCpu;
    for (const Gui &gui : guis)
        windowCpu << cpuMs(gui.pid);
    qint64 secondStart = 0;
    QList<qint64> secondCpu = windowCpu;
    while (clock.elapsed() < 10000) {
        SystemHarness::pump(50);
        const qint64 now = clock.elapsed();
        bool allIdle = true;
        for (int i = 0; i < guis.size(); ++i) {
            const qint64 used = cpuMs(guis.at(i).pid);
            if (now - secondStart >= 1000 && tracks[i].seconds.size() < 3)
                tracks[i].seconds << 100.0 * double(used - secondCpu.at(i)) / double(now - secondStart);
            if (now - windowStart >= IdleWindowMs) {
                const double percent = 100.0 * double(used - windowCpu.at(i)) / double(now - windowStart);
                if (tracks[i].idleAfterMs < 0 && percent < IdlePercent)
                    tracks[i].idleAfterMs = windowStart;
            }
            if (tracks[i].idleAfterMs < 0 || tracks[i].seconds.size() < 3)
                allIdle = false;
        }
        if (now - secondStart >= 1000) {
            secondStart = now;
            for (int i = 0; i < guis.size(); ++i)
                secondCpu[i] = cpuMs(guis.at(i).pid);
        }
        if (now - windowStart >= IdleWindowMs) {
            windowStart = now;
            for (int i = 0; i < guis.size(); ++i)
                windowCpu[i] = cpuMs(guis.at(i).pid);
        }
        if (allIdle)
            break;
    }
    bool idleInTime = true;
    for (int i = 0; i < guis.size(); ++i) {
        const Track &t = tracks.at(i);
        if (t.idleAfterMs < 0 || t.idleAfterMs > IdleGoalMs)
            idleInTime = false;
        printf("  CPU (%s) once the line was quiet: %.0f %%, %.0f %%, %.0f %% of a core in the first three seconds;",
               qPrintable(guis.at(i).role), t.seconds.value(0, -1), t.seconds.value(1, -1), t.seconds.value(2, -1));
        if (t.idleAfterMs >= 0)
            printf(" idle (< %.0f %% over %d ms) from %lld ms on\n", IdlePercent, IdleWindowMs, t.idleAfterMs);
        else
            printf(" not idle within 10 s\n");
    }
    fflush(stdout);
    return idleInTime;
}

// The error and standby reports in turn, back to back, the last one the error.
QString errorStandbyReports(int count)
{
    QString lines;
    for (int i = 0; i < count; ++i)
        lines += (count - 1 - i) % 2 == 0 ? QStringLiteral("errors 12 34\n") : QStringLiteral("errors clear\n");
    return lines;
}

// 50 reports of every kind that changes what a display shows (about 750 transmissions,
// so that the line carries them as they come).
QString mixedReports()
{
    static const char *const kinds[] = {
        "errors 12 34", "nfc 1", "errors2 012D 02BD", "unit 11 00 01", "errors clear", "variant 2", "language 10",
        "media 1", "errors2", "nfc 2", "unit 10 32 01", "variant 0", "language 1", "media 2", "errors 05",
        "unit 05 81 01", "media 0", "errors clear",
    };
    constexpr int kindCount = int(sizeof(kinds) / sizeof(kinds[0]));
    QString lines;
    for (int i = 0; i < 50; ++i)
        lines += QLatin1String(kinds[i % kindCount]) + QLatin1Char('\n');
    return lines;
}

struct Memory
{
    QList<long> kib;
    static Memory take(const QList<Gui> &guis)
    {
        Memory m;
        for (const Gui &gui : guis)
            m.kib << residentKiB(gui.pid);
        return m;
    }
};

void printMemory(const char *what, const QList<Gui> &guis, const Memory &before, const Memory &after,
                 const Memory &later, bool *met)
{
    for (int i = 0; i < guis.size(); ++i) {
        const double growth = (after.kib.at(i) - before.kib.at(i)) / 1024.0;
        const double growthLater = (later.kib.at(i) - before.kib.at(i)) / 1024.0;
        printf("  resident memory (%s), %s: %.1f MiB before, %.1f MiB after, %.1f MiB 30 s later: growth %.1f MiB, "
               "%.1f MiB\n",
               qPrintable(guis.at(i).role), what, before.kib.at(i) / 1024.0, after.kib.at(i) / 1024.0,
               later.kib.at(i) / 1024.0, growth, growthLater);
        if (after.kib.at(i) < 0 || growth >= GrowthGoalMiB || growthLater >= GrowthGoalMiB)
            *met = false;
    }
    fflush(stdout);
}

void idleFor(int ms)
{
    QElapsedTimer idle;
    idle.start();
    while (idle.elapsed() < ms)
        SystemHarness::pump(100);
}

// After a flood: the GUIs' CPU until they are idle, then their memory once more 30 s later.
void settleAfter(const char *what, const QList<Gui> &guis, const Memory &before, bool *idle, bool *met)
{
    *idle = printCpuAfter(guis) && *idle;
    const Memory after = Memory::take(guis);
    idleFor(30000);
    printMemory(what, guis, before, after, Memory::take(guis), met);
    printf("  load average %s\n", loadAverage().constData());
}

// The standby screen on both displays again, and 3 s of quiet before the next flood.
bool backToStandby(SystemHarness &system, const QList<Gui> &guis)
{
    system.simCommand(QStringLiteral("errors clear"));
    if (!waitForScreens(system, guis, &Gui::standby, 30000)) {
        fprintf(stderr, "kx30-bench-gui: the displays did not return to standby\n");
        return false;
    }
    idleFor(3000);
    return true;
}

// After reports that end on the error, once the line is quiet: whether the error screen
// shows on both displays; printed after `what` with the time the line took to be quiet.
bool errorShownOnceQuiet(SystemHarness &system, const QList<Gui> &guis, const QString &what)
{
    const qint64 drained = waitForQuietLine(system, 120000);
    const bool shown = waitForScreens(system, guis, &Gui::error, 10000);
    printf("%s: the line was quiet %lld ms after the last; the error screen %s\n", qPrintable(what),
           drained < 0 ? -1LL : drained, shown ? "shows on both displays" : "DOES NOT SHOW");
    return shown && drained >= 0;
}

} // namespace

int runScreenFloodBenchmark(int argc, char **argv)
{
    const auto [changes, seconds] = BenchSystem::floodArgs(argc, argv);

    TempFolder base;
    if (!base.prepareRun())
        return 1;
    SystemHarness system(base.path(), BenchSystem::paths());
    const QString display = qEnvironmentVariable("DISPLAY");
    printf("screen flood: %d error and standby reports back to back; a mixed flood of %d s; GUIs %s; load average "
           "%s\n",
           changes, seconds,
           qPrintable(BenchSystem::guiPlatform(display)),
           loadAverage().constData());
    fflush(stdout);

    // Two studio pictures, so that the selections in the mixed flood show something.
    if (BenchSystem::writeStudioPictures(system).isEmpty()) {
        fprintf(stderr, "kx30-bench-gui: could not write the pictures\n");
        return 1;
    }

    if (!system.startBus() || !system.startSim({"--device", "--report-interval", "0", "--quiet"})
        || !system.startBroker()) {
        fprintf(stderr, "kx30-bench-gui: %s\n", qPrintable(system.error()));
        return 1;
    }
    SystemHarness::waitForFile(base.path() + QStringLiteral("/logs/telegrambroker.log"), "DISPLAY TYPE", 15000);
    QList<Gui> guis = {
        {QStringLiteral("internal"), -1, QStringLiteral("StartView.qml"), QStringLiteral("ErrorView.qml"),
         QStringLiteral("Error2View.qml")},
        {QStringLiteral("external"), -1, QStringLiteral("StartViewExtern.qml"), QStringLiteral("ErrorViewExt.qml"),
         QStringLiteral("Error2ViewExt.qml")},
    };
    for (Gui &gui : guis) {
        gui.pid = system.startGui(gui.role, display);
        if (gui.pid <= 0) {
            fprintf(stderr, "kx30-bench-gui: the %s GUI did not start: %s\n", qPrintable(gui.role),
                    qPrintable(system.error()));
            return 1;
        }
    }
    if (!waitForScreens(system, guis, &Gui::standby, 60000)) {
        fprintf(stderr, "kx30-bench-gui: the displays did not show their standby screens\n");
        return 1;
    }
    // Each screen of the floods shown once, as in normal use: what a screen loads once per
    // process is not what a flood adds.
    const struct
    {
        const char *command;
        QString Gui::*screen;
    } warmUp[] = {{"errors 12 34", &Gui::error}, {"errors2 012D 02BD", &Gui::error2}, {"errors clear", &Gui::standby},
                  {"nfc 1", nullptr}, {"media 1", nullptr}, {"media 2", nullptr}, {"media 0", nullptr},
                  {"errors clear", &Gui::standby}};
    for (const auto &step : warmUp) {
        system.simCommand(QLatin1String(step.command));
        if (step.screen && !waitForScreens(system, guis, step.screen, 30000)) {
            fprintf(stderr, "kx30-bench-gui: the displays did not follow \"%s\"\n", step.command);
            return 1;
        }
        SystemHarness::pump(1500);
    }
    idleFor(3000);

    bool met = true;
    bool idle = true;
    bool lastShown = true;

    // The error and standby reports back to back.
    {
        const Memory before = Memory::take(guis);
        system.simCommand(errorStandbyReports(changes));
        lastShown = errorShownOnceQuiet(system, guis, QStringLiteral("%1 error and standby reports back to back")
                                                          .arg(changes))
                    && lastShown;
        settleAfter("error and standby reports", guis, before, &idle, &met);
    }

    // The error and standby reports in turn, 100 a second for 20 s: each one its own screen
    // change.
    {
        if (!backToStandby(system, guis))
            return 1;
        const Memory before = Memory::take(guis);
        QElapsedTimer t;
        t.start();
        int sent = 0;
        while (sent < SpacedReports) {
            if (t.elapsed() >= qint64(sent) * 10) {
                system.simCommand(sent % 2 ? QStringLiteral("errors 12 34") : QStringLiteral("errors clear"));
                ++sent;
            }
            SystemHarness::pump(1);
        }
        lastShown = errorShownOnceQuiet(system, guis, QStringLiteral("%1 error and standby reports, 100 a second")
                                                          .arg(SpacedReports))
                    && lastShown;
        settleAfter("100 reports a second", guis, before, &idle, &met);
    }

    // The mixed flood: 50 reports every 100 ms, then the last state.
    {
        if (!backToStandby(system, guis))
            return 1;
        const Memory before = Memory::take(guis);
        const QString batch = mixedReports();
        const qint64 sentBefore = simTransmissions(system);
        QList<qint64> cpuBefore;
        for (const Gui &gui : guis)
            cpuBefore << cpuMs(gui.pid);
        QElapsedTimer t;
        t.start();
        qint64 next = 0;
        qint64 nextLook = 10000;
        QList<Memory> during;
        while (t.elapsed() < qint64(seconds) * 1000) {
            if (t.elapsed() >= next) {
                system.simCommand(batch);
                next += 100;
            }
            if (t.elapsed() >= nextLook) {
                during << Memory::take(guis);
                nextLook += 10000;
            }
            SystemHarness::pump(10);
            if (system.simOutput().size() > 1024 * 1024)
                system.clearSimOutput();
        }
        QList<double> cpuDuring;
        for (int i = 0; i < guis.size(); ++i)
            cpuDuring << 100.0 * double(cpuMs(guis.at(i).pid) - cpuBefore.at(i)) / double(t.elapsed());
        const qint64 sentAfter = simTransmissions(system);
        const double sentRate = sentBefore >= 0 && sentAfter >= 0 ? (sentAfter - sentBefore) / (t.elapsed() / 1000.0)
                                                                  : -1;
        // The last state: no medium, variant 0, English, the error screen. The medium is
        // stopped first: a stop returns the external display to the screen of its own choice.
        system.simCommand(QStringLiteral("variant 0\nlanguage 1\nmedia 0"));
        const qint64 drained = waitForQuietLine(system, 120000);
        SystemHarness::pump(1000);
        system.simCommand(QStringLiteral("errors 12 34"));
        waitForQuietLine(system, 10000);
        bool shown = waitForScreens(system, guis, &Gui::error, 10000);
        for (const Gui &gui : guis)
            shown = shown && system.waitForProbe(gui.role, QStringLiteral("get translationController.language"),
                                                 QStringLiteral("1"), 5000);
        printf("mixed flood for %d s (%.0f transmissions a second on the line): the line was quiet %lld ms after the "
               "last batch; the last state (error screen, English) %s\n",
               seconds, sentRate, drained < 0 ? -1LL : drained,
               shown ? "shows on both displays" : "DOES NOT SHOW");
        lastShown = lastShown && shown && drained >= 0 && sentRate > 0;
        for (int i = 0; i < guis.size(); ++i) {
            printf("  resident memory (%s) every 10 s of the flood, MiB:", qPrintable(guis.at(i).role));
            for (const Memory &m : during)
                printf(" %.1f", m.kib.at(i) / 1024.0);
            printf("; CPU during the flood %.0f %% of a core\n", cpuDuring.at(i));
        }
        settleAfter("mixed flood", guis, before, &idle, &met);
    }

    for (const Gui &gui : guis) {
        if (system.guiPid(gui.role) <= 0 || residentKiB(gui.pid) < 0) {
            fprintf(stderr, "kx30-bench-gui: the %s GUI ended during the floods\n", qPrintable(gui.role));
            return 1;
        }
    }
    printf("goals: growth < %.0f MiB per GUI and flood: %s; idle within %lld ms once the line is quiet: %s; the last "
           "state shown: %s\n",
           GrowthGoalMiB, met ? "met" : "missed", IdleGoalMs, idle ? "met" : "missed", lastShown ? "yes" : "no");
    return met && idle && lastShown ? 0 : 1;
}
