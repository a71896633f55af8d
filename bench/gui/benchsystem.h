#ifndef KX30_BENCH_BENCHSYSTEM_H
#define KX30_BENCH_BENCHSYSTEM_H

// What the benchmark modes that run the whole system (simulated main control, broker,
// GUIs) share: the programs' paths, the simulator's transmission count, the studio
// pictures on the SD card and how the GUIs are shown.

#include "systemharness.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <QImage>
#include <QRegularExpression>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace BenchSystem {

inline SystemHarness::Paths paths()
{
    return {KX30_SIM, KX30_BROKER, KX30_FAKES, KX30_PROGRAM, KX30_PROBE_PLUGINS, KX30_BUS_CONFIG};
}

// The simulator's count of transmissions sent so far, from its "stats" line; -1 if none came.
inline qint64 simTransmissions(SystemHarness &system)
{
    system.clearSimOutput();
    system.simCommand(QStringLiteral("stats"));
    if (!system.waitForSim(QStringLiteral("transmissions "), 5000))
        return -1;
    const QRegularExpression pattern(QStringLiteral("tx bytes \\d+ transmissions (\\d+)"));
    const QRegularExpressionMatch m = pattern.match(QString::fromUtf8(system.simOutput()));
    return m.hasMatch() ? m.captured(1).toLongLong() : -1;
}

// The studio pictures 0001 and 0002 in the SD card's root of the system, there before a
// GUI scans the card; the card's folder, or an empty text when they could not be written.
inline QString writeStudioPictures(SystemHarness &system)
{
    const QString sd = system.root() + QStringLiteral("/media/sd_card");
    QDir().mkpath(sd);
    QImage picture(1280, 800, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    if (!picture.save(sd + QStringLiteral("/0001studio-welcome.jpg"))
        || !picture.save(sd + QStringLiteral("/0002studio-cooling.png")))
        return QString();
    return sd;
}

struct FloodArgs
{
    int changes;
    int seconds;
};

// `kx30-bench-gui --<mode> [changes] [seconds]`: at least 2 changes (300 by default) and
// floods of at least 5 s (60 by default).
inline FloodArgs floodArgs(int argc, char **argv)
{
    return {argc > 2 ? std::max(2, atoi(argv[2])) : 300, argc > 3 ? std::max(5, atoi(argv[3])) : 60};
}

// How the GUIs started on `display` (empty: none) are shown, for the figures' first line.
inline QString guiPlatform(const QString &display)
{
    return display.isEmpty() ? QStringLiteral("offscreen, software back end")
                             : QStringLiteral("on DISPLAY %1, xcb platform").arg(display);
}

// Starts an Xvfb screen of the given size on a free display number; returns ":n", or an
// empty text when none came up within 5 s.
inline QString startXvfb(std::vector<std::unique_ptr<QProcess>> &servers, int width, int height)
{
    for (int n = 90; n <= 140; ++n) {
        if (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)) || QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)))
            continue;
        std::unique_ptr<QProcess> p(new QProcess);
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->setStandardOutputFile(QProcess::nullDevice());
        p->start(QStringLiteral("Xvfb"), {QStringLiteral(":%1").arg(n), QStringLiteral("-screen"), QStringLiteral("0"),
                                          QStringLiteral("%1x%2x24").arg(width).arg(height),
                                          QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        if (!p->waitForStarted(5000))
            return QString();
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 5000 && p->state() == QProcess::Running
               && !QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)))
            QThread::msleep(20);
        if (p->state() != QProcess::Running)
            continue; // taken meanwhile: try the next number
        servers.push_back(std::move(p));
        return QStringLiteral(":%1").arg(n);
    }
    return QString();
}

// The bus, the simulated main control (with simArgs), the broker and the external GUI
// started (on `display` with the xcb platform, or offscreen when it is empty), the GUI
// showing its start screen; its pid, or 0 after a line on stderr.
inline qint64 startExternalAtStandby(SystemHarness &system, const QString &base, const QStringList &simArgs,
                                     const QString &display = QString())
{
    if (!system.startBus() || !system.startSim(simArgs) || !system.startBroker()) {
        fprintf(stderr, "kx30-bench-gui: %s\n", qPrintable(system.error()));
        return 0;
    }
    SystemHarness::waitForFile(base + QStringLiteral("/logs/telegrambroker.log"), "DISPLAY TYPE", 15000);
    const qint64 pid = system.startGui(QStringLiteral("external"), display);
    if (pid <= 0) {
        fprintf(stderr, "kx30-bench-gui: the external GUI did not start: %s\n", qPrintable(system.error()));
        return 0;
    }
    QElapsedTimer t;
    t.start();
    QString shown;
    while (t.elapsed() < 30000 && (shown.isEmpty() || shown == QLatin1String("none"))) {
        system.pushStartReports();
        shown = system.probe(QStringLiteral("external"), QStringLiteral("screenat StartViewExtern.qml"), 500);
        SystemHarness::pump(50);
    }
    if (shown.isEmpty() || shown == QLatin1String("none")) {
        fprintf(stderr, "kx30-bench-gui: the external display did not show its standby screen\n");
        return 0;
    }
    return pid;
}

} // namespace BenchSystem

#endif // KX30_BENCH_BENCHSYSTEM_H
