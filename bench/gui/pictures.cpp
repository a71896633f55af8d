// Picture mode of kx30-bench-gui (`kx30-bench-gui --pictures [rounds]`): the simulated main
// control, the broker and the external GUI, first on an Xvfb screen of 1280 x 800 with the
// xcb platform (as the desktop run shows it), then offscreen with the software back end, on
// an SD card with the studio pictures made here: a 1280 x 800 JPEG, an 8000 x 6000 JPEG (a
// camera photo), an 8192 x 4096 PNG and a 4096 x 2048 animated GIF of 6 frames at 25 a
// second; and files made to hurt: a GIF of an 8192 x 4096 canvas and 1,000 frames of 1 x 1
// without delay, an 8192 x 4096 PNG of 16 bits a channel, a progressive JPEG of 50,000
// empty scans.
// For each good picture, selected from the start screen by the main control (medium
// number), it prints the time from the selection to the first frame the window drew
// showing it, the GUI thread's longest stall from the selection until one second after
// that frame (the longest answer time of the probe, which answers on the GUI thread, asked
// all the time), the resident memory while it shows and the peak above the start screen.
// For each hurtful file: how it ended (shown or refused), after how long, and the peak
// memory above the start screen; then the 1280 x 800 JPEG selected 0.5 s after the JPEG of
// many scans: the time from its selection to its first frame. For the animation it then
// prints the GUI's CPU over 5 s while it plays and the longest stall meanwhile.
// KX30_BENCH_PROGRAM=<path of kx30> runs another build of the GUI (for before-and-after
// figures). Binds the fixed loopback ports: run it while no other instance of the system runs.
#include "mediabench.h"
#include "benchsystem.h"
#include "systemharness.h"
#include "tempfolder.h"
#include "gifwriter.h"
#include "pngwriter.h"

#include "../benchfigures.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <time.h>
#include <unistd.h>
#include <vector>

using BenchFigures::cpuMs;
using BenchFigures::loadAverage;

namespace {

qint64 monotonicUs()
{
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

bool writePictures(const QString &sd)
{
    QImage small(1280, 800, QImage::Format_RGB32);
    small.fill(Qt::darkCyan);
    if (!small.save(sd + QStringLiteral("/0001bench-screen.jpg"), "JPEG", 85))
        return false;
    {
        QImage photo(8000, 6000, QImage::Format_RGB888);
        for (int y = 0; y < photo.height(); ++y) {
            uchar *line = photo.scanLine(y);
            for (int x = 0; x < photo.width(); ++x) {
                line[3 * x] = uchar(x / 32);
                line[3 * x + 1] = uchar(y / 24);
                line[3 * x + 2] = uchar((x + y) / 64);
            }
        }
        if (!photo.save(sd + QStringLiteral("/0002bench-camera.jpg"), "JPEG", 85))
            return false;
    }
    {
        QImage wide(8192, 4096, QImage::Format_RGB888);
        for (int y = 0; y < wide.height(); ++y) {
            uchar *line = wide.scanLine(y);
            for (int x = 0; x < wide.width(); ++x) {
                line[3 * x] = uchar(x / 32);
                line[3 * x + 1] = uchar(y / 16);
                line[3 * x + 2] = uchar(x ^ y);
            }
        }
        if (!wide.save(sd + QStringLiteral("/0003bench-wide.png"), "PNG"))
            return false;
    }
    if (!GifWriter::writeBands(sd + QStringLiteral("/0004bench-animation.gif"), 4096, 2048, 6, 4))
        return false;
    // Files made to hurt.
    if (!GifWriter::writeFrames(sd + QStringLiteral("/0005bench-canvas.gif"), 8192, 4096,
                                std::vector<std::pair<int, int>>(1000, {1, 1}), 0)
        || !PngWriter::writeBlack(sd + QStringLiteral("/0006bench-deep.png"), 8192, 4096, 16, 2))
        return false;
    QImage progressive(4000, 3000, QImage::Format_RGB32);
    progressive.fill(Qt::darkCyan);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(true);
    if (!writer.write(progressive))
        return false;
    jpeg.insert(jpeg.size() - 2, QByteArray::fromHex("FFDA0008010100013F10").repeated(50000));
    QFile scans(sd + QStringLiteral("/0007bench-scans.jpg"));
    return scans.open(QIODevice::WriteOnly) && scans.write(jpeg) == jpeg.size();
}

// The peak resident memory of a process from now on (its high-water mark is reset).
void resetPeak(qint64 pid)
{
    QFile clear(QStringLiteral("/proc/%1/clear_refs").arg(pid));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

double peakMiB(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return -1;
}

// Asks the probe over and over; the longest answer time is the GUI thread's longest stall.
struct Watch
{
    SystemHarness &system;
    qint64 longestUs = 0;

    QString ask(const QString &request)
    {
        const qint64 start = monotonicUs();
        const QString answer = system.probe(QStringLiteral("external"), request, 30000);
        longestUs = std::max(longestUs, monotonicUs() - start);
        return answer;
    }
};

struct Figures
{
    double firstFrameMs = -1;
    double stallMs = -1;
    double residentMiB = -1;
    double peakMiB = -1;
};

// The time of the first frame the window drew with the picture view after `sent`, 0 if none
// within the time.
qint64 firstFrameAfter(Watch &watch, qint64 sent, qint64 timeoutUs)
{
    while (monotonicUs() - sent < timeoutUs) {
        const QString at = watch.ask(QStringLiteral("frameat AnimatedImageView.qml"));
        if (!at.isEmpty() && at != QLatin1String("none") && at.toLongLong() > sent)
            return at.toLongLong();
        SystemHarness::pump(2);
    }
    return 0;
}

bool waitForScreen(SystemHarness &system, const QString &file, int timeoutMs)
{
    return system.waitForProbe(QStringLiteral("external"), QStringLiteral("getroot loadedScreen"), file, timeoutMs);
}

// Back to the start screen, then the medium selected: the resident memory just before (its
// peak reset from there) and when the selection went out; false when the start screen did
// not come back.
bool selectFromStart(SystemHarness &system, qint64 pid, int medium, double *beforeMiB, qint64 *sent)
{
    system.simCommand(QStringLiteral("media 0"));
    if (!waitForScreen(system, QStringLiteral("StartViewExtern.qml"), 10000))
        return false;
    SystemHarness::pump(500);
    *beforeMiB = BenchFigures::residentKiB(pid) / 1024.0;
    resetPeak(pid);
    *sent = monotonicUs();
    system.simCommand(QStringLiteral("media %1").arg(medium));
    return true;
}

// Selects the medium from the start screen; the figures of one showing.
Figures showOnce(SystemHarness &system, qint64 pid, int medium)
{
    Figures f;
    double before = 0;
    qint64 sent = 0;
    if (!selectFromStart(system, pid, medium, &before, &sent))
        return f;
    Watch watch{system};
    const qint64 shown = firstFrameAfter(watch, sent, 30000000);
    if (shown == 0)
        return f;
    const qint64 until = monotonicUs() + 1000000;
    while (monotonicUs() < until) {
        watch.ask(QStringLiteral("getroot loadedScreen"));
        SystemHarness::pump(2);
    }
    f.firstFrameMs = double(shown - sent) / 1000.0;
    f.stallMs = double(watch.longestUs) / 1000.0;
    f.residentMiB = BenchFigures::residentKiB(pid) / 1024.0;
    f.peakMiB = peakMiB(pid) - before;
    return f;
}

// A hurtful file selected from the start screen: shown or refused, after how long (ms), and
// the peak memory above the start screen (MiB).
struct Outcome
{
    QString how = QStringLiteral("nothing within 60 s");
    double ms = -1;
    double peakMiB = -1;
};

Outcome hurtOnce(SystemHarness &system, qint64 pid, int medium, const QString &name, const QString &log)
{
    Outcome o;
    double before = 0;
    qint64 sent = 0;
    if (!selectFromStart(system, pid, medium, &before, &sent))
        return o;
    Watch watch{system};
    const QByteArray refusal = name.toUtf8();
    while (monotonicUs() - sent < 60000000) {
        const QString at = watch.ask(QStringLiteral("frameat AnimatedImageView.qml"));
        if (!at.isEmpty() && at != QLatin1String("none") && at.toLongLong() > sent) {
            o.how = QStringLiteral("shown");
            o.ms = double(at.toLongLong() - sent) / 1000.0;
            break;
        }
        QFile file(log);
        const QList<QByteArray> lines = file.open(QIODevice::ReadOnly) ? file.readAll().split('\n') : QList<QByteArray>();
        if (std::any_of(lines.cbegin(), lines.cend(), [&refusal](const QByteArray &line) {
                return line.contains("Picture cannot be shown:") && line.contains(refusal);
            })) {
            o.how = QStringLiteral("refused");
            o.ms = double(monotonicUs() - sent) / 1000.0;
            break;
        }
        SystemHarness::pump(20);
    }
    SystemHarness::pump(1000);
    o.peakMiB = peakMiB(pid) - before;
    return o;
}

} // namespace

namespace {

// One series of figures, the GUI on `display` (xcb) or offscreen when it is empty.
int runPictureSeries(int rounds, const QString &display)
{
    TempFolder base;
    if (!base.prepareRun())
        return 1;
    SystemHarness::Paths paths = BenchSystem::paths();
    const QString program = qEnvironmentVariable("KX30_BENCH_PROGRAM");
    if (!program.isEmpty())
        paths.gui = program;
    SystemHarness system(base.path(), paths);
    const QString sd = system.root() + QStringLiteral("/media/sd_card");
    QDir().mkpath(sd);
    if (!writePictures(sd)) {
        fprintf(stderr, "kx30-bench-gui: could not write the pictures\n");
        return 1;
    }
    const qint64 pid = BenchSystem::startExternalAtStandby(system, base.path(), {"--device"}, display);
    if (pid <= 0)
        return 1;
    SystemHarness::pump(2000);
    const double standbyMiB = BenchFigures::residentKiB(pid) / 1024.0;
    printf("pictures at the external display (%s; %s), %d rounds each, from the start screen\n",
           qPrintable(BenchSystem::guiPlatform(display)), program.isEmpty() ? "this build" : qPrintable(program),
           rounds);
    printf("resident memory at the start screen: %.1f MiB\n", standbyMiB);
    printf("%-34s %22s %22s %16s %12s\n", "picture", "first frame ms (max)", "longest stall ms (max)", "resident MiB",
           "peak above");

    const struct { const char *name; int medium; } pictures[] = {
        {"1280 x 800 JPEG", 1}, {"8000 x 6000 JPEG", 2}, {"8192 x 4096 PNG", 3}, {"4096 x 2048 GIF, 6 frames, 25/s", 4}};
    bool all = true;
    for (const auto &p : pictures) {
        std::vector<double> frames, stalls;
        double resident = -1;
        double peak = -1;
        for (int r = 0; r < rounds; ++r) {
            const Figures f = showOnce(system, pid, p.medium);
            if (f.firstFrameMs < 0) {
                fprintf(stderr, "kx30-bench-gui: %s: not shown within 30 s\n", p.name);
                all = false;
                break;
            }
            frames.push_back(f.firstFrameMs);
            stalls.push_back(f.stallMs);
            resident = std::max(resident, f.residentMiB);
            peak = std::max(peak, f.peakMiB);
        }
        if (frames.empty()) {
            printf("%-34s %22s %22s %16s %12s\n", p.name, "never shown", "-", "-", "-");
            continue;
        }
        printf("%-34s %10.0f (%9.0f) %10.0f (%9.0f) %16.1f %12.1f\n", p.name, BenchFigures::percentile(frames, 0.5),
               *std::max_element(frames.begin(), frames.end()), BenchFigures::percentile(stalls, 0.5),
               *std::max_element(stalls.begin(), stalls.end()), resident, peak);
    }

    // Files made to hurt, once each.
    const QString log = base.path() + QStringLiteral("/logs/kx30-external.log");
    const struct { const char *name; int medium; const char *file; } hurtful[] = {
        {"GIF 8192 x 4096 canvas, 1000 frames 1 x 1", 5, "0005bench-canvas.gif"},
        {"PNG 8192 x 4096, 16 bits a channel", 6, "0006bench-deep.png"},
        {"progressive JPEG, 50,000 empty scans", 7, "0007bench-scans.jpg"}};
    printf("%-42s %-22s %12s %16s\n", "file", "outcome", "after ms", "peak above MiB");
    for (const auto &h : hurtful) {
        const Outcome o = hurtOnce(system, pid, h.medium, QString::fromLatin1(h.file), log);
        printf("%-42s %-22s %12.0f %16.1f\n", h.name, qPrintable(o.how), o.ms, o.peakMiB);
    }
    // A good picture selected 0.5 s after the JPEG of many scans.
    {
        system.simCommand(QStringLiteral("media 0"));
        waitForScreen(system, QStringLiteral("StartViewExtern.qml"), 10000);
        SystemHarness::pump(500);
        system.simCommand(QStringLiteral("media 7"));
        SystemHarness::pump(500);
        Watch watch{system};
        const qint64 sent = monotonicUs();
        system.simCommand(QStringLiteral("media 1"));
        const qint64 shown = firstFrameAfter(watch, sent, 60000000);
        if (shown > 0)
            printf("1280 x 800 JPEG selected 0.5 s after the JPEG of many scans: first frame after %.0f ms\n",
                   double(shown - sent) / 1000.0);
        else
            printf("1280 x 800 JPEG selected 0.5 s after the JPEG of many scans: not shown within 60 s\n");
    }

    // The animation on show: the GUI's CPU, and how long the GUI thread is held meanwhile.
    system.simCommand(QStringLiteral("media 0"));
    waitForScreen(system, QStringLiteral("StartViewExtern.qml"), 10000);
    SystemHarness::pump(1000);
    // 5 s of the GUI asked every 20 ms: its CPU (% of a core) and the longest stall (ms).
    const auto watchFiveSeconds = [&system, pid](double *cpuPercent, double *longestMs) {
        Watch watch{system};
        const qint64 before = cpuMs(pid);
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 5000) {
            watch.ask(QStringLiteral("getroot loadedScreen"));
            SystemHarness::pump(20);
        }
        *cpuPercent = 100.0 * double(cpuMs(pid) - before) / double(t.elapsed());
        *longestMs = watch.longestUs / 1000.0;
    };
    double cpu = 0;
    double longest = 0;
    watchFiveSeconds(&cpu, &longest);
    printf("start screen, 5 s: CPU %.0f %% of a core, longest stall %.0f ms\n", cpu, longest);
    system.simCommand(QStringLiteral("media 4"));
    if (!waitForScreen(system, QStringLiteral("AnimatedImageView.qml"), 30000)) {
        fprintf(stderr, "kx30-bench-gui: the animation was not shown\n");
        return 1;
    }
    SystemHarness::pump(1000);
    watchFiveSeconds(&cpu, &longest);
    printf("4096 x 2048 GIF playing, 5 s: CPU %.0f %% of a core, longest stall %.0f ms, resident %.1f MiB\n", cpu,
           longest, BenchFigures::residentKiB(pid) / 1024.0);
    printf("load average at the end: %s\n", loadAverage().constData());
    return all ? 0 : 1;
}

} // namespace

int runPictureBenchmark(int rounds)
{
    int status = 0;
    {
        std::vector<std::unique_ptr<QProcess>> xservers;
        const QString display = BenchSystem::startXvfb(xservers, 1280, 800);
        if (display.isEmpty()) {
            fprintf(stderr, "kx30-bench-gui: Xvfb did not start; only the offscreen figures follow\n");
            status = 1;
        } else {
            status |= runPictureSeries(rounds, display);
        }
        for (auto &server : xservers) {
            server->terminate();
            server->waitForFinished(5000);
        }
    }
    printf("\n");
    status |= runPictureSeries(rounds, QString());
    return status;
}
