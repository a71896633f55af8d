// kx30-bench-gui --language-flood [changes] [seconds]
//
// Runs the simulated main control (as the whole device), the broker and the internal GUI
// (offscreen, software back end; on $DISPLAY with the xcb platform when it is set) and
// prints:
//  - the GUI's resident memory before and after `changes` (default 300) language reports
//    (paragraph 321, alternating English and French) sent back to back, once the last
//    one shows and again after 30 s without input;
//  - the growth of every process's log in bytes per minute while, for `seconds` (default
//    60) each, the main control floods the language reports, floods paragraph answers the
//    GUI cannot use (too short, unknown, a media selection without its number), and while
//    a second GUI (the external role) starts without any broker listening.
// It binds the fixed loopback ports: run it while no other instance of the system runs.
#include "languagefloodbench.h"
#include "benchsystem.h"

#include "systemharness.h"
#include "tempfolder.h"

#include "../benchfigures.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>

using BenchFigures::residentKiB;

namespace {

struct LogSizes
{
    QString folder;
    const QStringList names = {QStringLiteral("kx30-internal"), QStringLiteral("kx30-external"),
                               QStringLiteral("telegrambroker")};
    QList<qint64> take() const
    {
        QList<qint64> sizes;
        for (const QString &name : names)
            sizes << QFileInfo(folder + QLatin1Char('/') + name + QStringLiteral(".log")).size();
        return sizes;
    }
    void print(const char *what, const QList<qint64> &before, const QList<qint64> &after, qint64 ms) const
    {
        printf("log growth, %s:", what);
        for (int i = 0; i < names.size(); ++i)
            printf(" %s %.1f KB/min;", qPrintable(names.at(i)),
                   double(after.at(i) - before.at(i)) / 1024.0 * 60000.0 / double(qMax<qint64>(1, ms)));
        printf(" load average %s\n", BenchFigures::loadAverage().constData());
        fflush(stdout);
    }
};

// Paragraph-321 answers to both displays, alternating English (1) and French (10) from
// `first`; the last one is French when `count` is even.
QString languageReports(int count)
{
    QString lines;
    for (int i = 0; i < count; ++i)
        lines += QStringLiteral("send 00 08 09 41 01 %1\n").arg(i % 2 ? QStringLiteral("0a") : QStringLiteral("01"));
    return lines;
}

// Answers the GUI has no use for: too short for their paragraph, unknown, a media
// selection without its number.
QString unusableAnswers()
{
    return QStringLiteral("send 00 08 09 a1 00\n"          // 161 without a value
                          "send 00 08 09 41 01\n"          // 321 without a value
                          "send 00 08 09 97 01\n"          // 407 without a value
                          "send 00 08 09 a6 01\n"          // 422 without a value
                          "send 00 08 09 37 01 01 02 03\n" // 311 with 3 bytes
                          "send 00 08 09 cd 01 01 02\n"    // 461 with 2 bytes
                          "send 00 08 09 96 01 01\n"       // 406 with 1 byte
                          "send 00 08 09 f4 01 07\n"       // 500, unknown
                          "send 00 08 b0 03\n");           // media selection, 1 byte
}

} // namespace

int runLanguageFloodBenchmark(int argc, char **argv)
{
    const auto [changes, seconds] = BenchSystem::floodArgs(argc, argv);

    TempFolder base;
    if (!base.prepareRun())
        return 1;
    SystemHarness system(base.path(), BenchSystem::paths());
    const LogSizes logs{base.path() + QStringLiteral("/logs")};
    const QString display = qEnvironmentVariable("DISPLAY");
    printf("language flood: %d changes; floods of %d s; GUIs %s; load average %s\n", changes, seconds,
           qPrintable(BenchSystem::guiPlatform(display)),
           BenchFigures::loadAverage().constData());
    fflush(stdout);
    if (!system.startBus() || !system.startSim({"--device", "--report-interval", "0", "--quiet"})) {
        fprintf(stderr, "kx30-bench-gui: %s\n", qPrintable(system.error()));
        return 1;
    }

    // A GUI while no broker listens (as while a silent main control keeps the broker from
    // listening at all).
    {
        if (system.startGui(QStringLiteral("external"), display) <= 0) {
            fprintf(stderr, "kx30-bench-gui: the external GUI did not start: %s\n", qPrintable(system.error()));
            return 1;
        }
        SystemHarness::pump(3000);
        const QList<qint64> before = logs.take();
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < seconds * 1000)
            SystemHarness::pump(100);
        logs.print("a GUI without a broker (external)", before, logs.take(), t.elapsed());
        system.killGui(QStringLiteral("external"));
    }

    if (!system.startBroker()) {
        fprintf(stderr, "kx30-bench-gui: %s\n", qPrintable(system.error()));
        return 1;
    }
    const qint64 pid = system.startGui(QStringLiteral("internal"), display);
    if (pid <= 0 || !system.waitForProbe(QStringLiteral("internal"), QStringLiteral("getroot loadedScreen"),
                                         QStringLiteral("StartView.qml"), 60000)) {
        fprintf(stderr, "kx30-bench-gui: the internal display did not show its standby screen\n");
        return 1;
    }
    SystemHarness::pump(3000);

    // Memory: the changes back to back, the last one French.
    const long before = residentKiB(pid);
    QElapsedTimer flood;
    flood.start();
    system.simCommand(languageReports(changes));
    const QString last = changes % 2 ? QStringLiteral("1") : QStringLiteral("10");
    // On a loaded machine the line may give up on a transmission: the last report is sent
    // again every 5 s until it shows (counted).
    int resent = 0;
    bool lastShown = false;
    while (!lastShown && flood.elapsed() < 120000) {
        lastShown = system.waitForProbe(QStringLiteral("internal"), QStringLiteral("get translationController.language"),
                                        last, 5000);
        if (!lastShown) {
            system.simCommand(languageReports(changes).section(QLatin1Char('\n'), -2, -2) + QLatin1Char('\n'));
            ++resent;
        }
    }
    if (resent > 0)
        printf("the last report was sent again %d times\n", resent);
    if (!lastShown) {
        printf("resident memory (internal): %.1f MiB before, %.1f MiB 120 s after %d changes back to back, the last "
               "one not shown yet: growth %.1f MiB; load average %s\n",
               before / 1024.0, residentKiB(pid) / 1024.0, changes, (residentKiB(pid) - before) / 1024.0,
               BenchFigures::loadAverage().constData());
        fprintf(stderr, "kx30-bench-gui: the last language did not show within 120 s\n");
        return 1;
    }
    const qint64 shownMs = flood.elapsed();
    SystemHarness::pump(1000);
    const long shown = residentKiB(pid);
    QElapsedTimer idle;
    idle.start();
    while (idle.elapsed() < 30000)
        SystemHarness::pump(100);
    const long later = residentKiB(pid);
    printf("resident memory (internal): %.1f MiB before, %.1f MiB after %d changes back to back (last shown after "
           "%lld ms), %.1f MiB 30 s later: growth %.1f MiB, %.1f MiB; load average %s\n",
           before / 1024.0, shown / 1024.0, changes, shownMs, later / 1024.0, (shown - before) / 1024.0,
           (later - before) / 1024.0, BenchFigures::loadAverage().constData());
    fflush(stdout);

    // Logs under the floods, each for `seconds`: 100 reports every 100 ms.
    const auto floodFor = [&](const char *what, const QString &batch) {
        const QList<qint64> start = logs.take();
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < seconds * 1000) {
            system.simCommand(batch);
            SystemHarness::pump(100);
        }
        logs.print(what, start, logs.take(), t.elapsed());
    };
    floodFor("language reports back to back", languageReports(100));
    QString unusable;
    for (int i = 0; i < 11; ++i)
        unusable += unusableAnswers();
    floodFor("unusable paragraph answers", unusable);
    const long end = residentKiB(pid);
    printf("resident memory (internal) after the floods: %.1f MiB\n", end / 1024.0);
    return 0;
}
