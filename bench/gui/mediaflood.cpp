// Media-selection flood of kx30-bench-gui (`kx30-bench-gui --media-flood [seconds]`): the
// simulated main control, the broker and the external GUI (offscreen, software back end)
// on an SD card with the studio's media 0001 to 0003 (two pictures and, when
// gst-launch-1.0 is installed, a video). The simulator is given 100 selections every
// 50 ms (2,000 a second), in two phases of 30 s each:
//   1. media 1, 2, 3 in turn: the GUI's resident memory before and after, and how fast
//      each process's log grew (bytes a minute);
//   2. media 4, 5, 6, which the card does not hold: the same figures.
// The simulator sends what the line carries; how many transmissions it sent in each
// phase is printed with the figures. Binds the fixed loopback ports: run it while no
// other instance of the system runs.
#include "mediabench.h"
#include "benchsystem.h"
#include "systemharness.h"
#include "tempfolder.h"

#include "../benchfigures.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <cstdio>

using BenchFigures::loadAverage;

namespace {

constexpr double GrowthGoalMiB = 25.0;
constexpr double LogGoalBytesPerMinute = 100.0 * 1024.0;

double residentMiB(qint64 pid)
{
    const long kib = BenchFigures::residentKiB(pid);
    return kib < 0 ? -1 : double(kib) / 1024.0;
}

qint64 fileSize(const QString &path)
{
    return QFileInfo(path).size();
}

bool makeVideo(const QString &file)
{
    const QString gst = QStandardPaths::findExecutable(QStringLiteral("gst-launch-1.0"));
    if (gst.isEmpty())
        return false;
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.setStandardOutputFile(QProcess::nullDevice());
    p.start(gst, {"-q", "videotestsrc", "num-buffers=100", "!", "video/x-raw,width=320,height=200,framerate=25/1", "!",
                  "jpegenc", "!", "qtmux", "!", "filesink", "location=" + file});
    return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

struct Phase
{
    const char *name;
    int media[3];
};

} // namespace

int runMediaFloodBenchmark(int seconds)
{
    TempFolder base;
    if (!base.prepareRun())
        return 1;
    SystemHarness system(base.path(), BenchSystem::paths());

    // The studio's media in the card's root, there before the GUI scans the card.
    const QString sd = BenchSystem::writeStudioPictures(system);
    if (sd.isEmpty()) {
        fprintf(stderr, "kx30-bench-gui: could not write the pictures\n");
        return 1;
    }
    const bool video = makeVideo(sd + QStringLiteral("/0003studio-clip.mp4"));
    if (!video)
        QFile::copy(sd + QStringLiteral("/0002studio-cooling.png"), sd + QStringLiteral("/0003studio-third.png"));

    const qint64 pid = BenchSystem::startExternalAtStandby(system, base.path(), {"--device", "--report-interval", "0"});
    if (pid <= 0)
        return 1;
    SystemHarness::pump(2000);
    // Each medium shown once, as in normal use: the libraries a picture and a video need
    // are loaded once per process, which is not what a flood adds.
    const double cold = residentMiB(pid);
    for (const char *medium : {"media 1", "media 2", "media 3", "media 0"}) {
        system.simCommand(QLatin1String(medium));
        SystemHarness::pump(2000);
    }
    const double warm = residentMiB(pid);

    const QString guiLog = base.path() + QStringLiteral("/logs/kx30-external.log");
    const QString brokerLog = base.path() + QStringLiteral("/logs/telegrambroker.log");
    printf("media-selection flood at the external display (offscreen, software back end), %d s a phase,"
           " 100 selections every 50 ms%s\n",
           seconds, video ? "" : " (no gst-launch-1.0: medium 3 is a picture)");
    printf("resident memory: %.1f MiB at the standby screen, %.1f MiB after each medium was shown once\n", cold,
           warm);
    printf("%-28s %10s %10s %10s %10s %14s %14s %12s\n", "phase", "MiB before", "MiB after", "growth", "5 s later",
           "GUI log B/min", "broker B/min", "sent/s");

    const Phase phases[] = {{"media 1..3 (on the card)", {1, 2, 3}}, {"media 4..6 (not on the card)", {4, 5, 6}}};
    bool met = true;
    for (const Phase &phase : phases) {
        QString batch;
        for (int i = 0; i < 100; ++i)
            batch += QStringLiteral("media %1%2").arg(phase.media[i % 3]).arg(i < 99 ? "\n" : "");
        const double before = residentMiB(pid);
        const qint64 guiLogBefore = fileSize(guiLog);
        const qint64 brokerLogBefore = fileSize(brokerLog);
        const qint64 sentBefore = BenchSystem::simTransmissions(system);
        QElapsedTimer t;
        t.start();
        qint64 next = 0;
        while (t.elapsed() < qint64(seconds) * 1000) {
            if (t.elapsed() >= next) {
                system.simCommand(batch);
                next += 50;
            }
            SystemHarness::pump(5);
            // What the simulator prints of every telegram is not what is measured.
            if (system.simOutput().size() > 1024 * 1024)
                system.clearSimOutput();
        }
        const double elapsedMinutes = t.elapsed() / 60000.0;
        const double after = residentMiB(pid);
        const qint64 guiLogAfter = fileSize(guiLog);
        const qint64 brokerLogAfter = fileSize(brokerLog);
        const qint64 sentAfter = BenchSystem::simTransmissions(system);
        // The selections still queued at the simulator go out meanwhile.
        SystemHarness::pump(5000);
        const double settled = residentMiB(pid);
        const double guiRate = (guiLogAfter - guiLogBefore) / elapsedMinutes;
        const double brokerRate = (brokerLogAfter - brokerLogBefore) / elapsedMinutes;
        const double sentRate = sentBefore >= 0 && sentAfter >= 0 ? (sentAfter - sentBefore) / (t.elapsed() / 1000.0) : -1;
        printf("%-28s %10.1f %10.1f %10.1f %10.1f %14.0f %14.0f %12.0f\n", phase.name, before, after, after - before,
               settled, guiRate, brokerRate, sentRate);
        // A flood that never reached the line measured nothing.
        if (sentRate <= 0) {
            fprintf(stderr, "kx30-bench-gui: the simulator sent nothing in this phase\n");
            met = false;
        }
        if (after < 0 || after - before >= GrowthGoalMiB || guiRate >= LogGoalBytesPerMinute
            || brokerRate >= LogGoalBytesPerMinute)
            met = false;
        if (system.guiPid(QStringLiteral("external")) <= 0 || after < 0) {
            fprintf(stderr, "kx30-bench-gui: the external GUI ended during the flood\n");
            return 1;
        }
    }
    printf("resident memory at the end: %.1f MiB, %.1f MiB above the standby screen (the libraries of the"
           " first picture and video included)\n",
           residentMiB(pid), residentMiB(pid) - cold);
    printf("goals: growth < %.0f MiB, every log < 100 KB a minute: %s; load average %s\n", GrowthGoalMiB,
           met ? "met" : "missed", loadAverage().constData());
    return met ? 0 : 1;
}
