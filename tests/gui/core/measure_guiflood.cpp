// Measurement, not a test (ctest does not run it): reports the main control sends while
// the GUI's thread is busy and processes of another user flood the GUI's ports. The real
// broker program runs as its own process on the simulated main control's pseudo-terminal;
// this process is the GUI: the broker client in a main thread that a timer keeps busy
// (as page loads and drawing do), the simulated main control in a thread of its own.
// For every run it prints how many of the reports the line acknowledged never reached
// the client, and what the client logged about drops.
//
// Needs root (the flooders run as uid 65534) and a private environment:
//   tests/run-isolated.sh --dbus -- build/tests/gui/core/measure_guiflood [options]
// Options: --runs N (5), --reports N (2000), --busy-ms N (500) of every --period-ms N
// (1000), --hogs N (2: further processes that only spin), --flooders N (4, half on the
// GUI's own port, half on the broker's port for it), --default-buffer (shrinks the
// client's receive buffer to the system's default, as before the client enlarged it).

#include "../../foreignuser.h"
#include "brokertestsupport.h"
#include "kx30telegram.h"
#include "kx30telegramclient.h"
#include "simlink.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTimer>

#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr quint8 kGui = 0xC8;
constexpr quint16 kGuiPort = 8280;
constexpr quint8 kReportCommand = 0x21;

int g_dropLines = 0;
qint64 g_droppedDatagrams = 0;
QtMessageHandler g_previous = nullptr;

void countDrops(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    static const QRegularExpression drop(QStringLiteral("dropped (\\d+) datagrams, its receive buffer was full"));
    const QRegularExpressionMatch m = drop.match(message);
    if (m.hasMatch()) {
        ++g_dropLines;
        g_droppedDatagrams += m.captured(1).toLongLong();
    }
    // The client's per-attempt debug lines are of no interest here.
    if (type != QtDebugMsg)
        g_previous(type, context, message);
}

// The descriptor of this process's UDP socket bound to port, -1 if none.
int udpSocketOnPort(quint16 port)
{
    for (const QString &entry : QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::NoDotAndDotDot | QDir::System | QDir::Files)) {
        const int fd = entry.toInt();
        sockaddr_in addr = {};
        socklen_t len = sizeof addr;
        int type = 0;
        socklen_t typeLen = sizeof type;
        if (::getsockname(fd, reinterpret_cast<sockaddr *>(&addr), &len) == 0 && addr.sin_family == AF_INET
            && ntohs(addr.sin_port) == port && ::getsockopt(fd, SOL_SOCKET, SO_TYPE, &type, &typeLen) == 0
            && type == SOCK_DGRAM)
            return fd;
    }
    return -1;
}

// Processes that only spin, as other programs on a loaded board.
class Hogs
{
public:
    explicit Hogs(int count)
    {
        for (int i = 0; i < count; ++i) {
            const pid_t pid = ::fork();
            if (pid == 0) {
                volatile unsigned long n = 0;
                for (;;)
                    ++n;
            }
            if (pid > 0)
                m_pids.push_back(pid);
        }
    }
    ~Hogs()
    {
        for (pid_t pid : m_pids) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
    }

private:
    std::vector<pid_t> m_pids;
};

bool spinUntil(const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption runsOption("runs", "runs", "n", "5");
    const QCommandLineOption reportsOption("reports", "reports per run", "n", "2000");
    const QCommandLineOption busyOption("busy-ms", "busy time of the GUI thread per period", "ms", "500");
    const QCommandLineOption periodOption("period-ms", "period of the busy time", "ms", "1000");
    const QCommandLineOption hogsOption("hogs", "spinning processes", "n", "2");
    const QCommandLineOption floodersOption("flooders", "flooding processes of another user", "n", "4");
    const QCommandLineOption defaultBufferOption("default-buffer", "the system's default receive buffer for the client");
    parser.addOptions({runsOption, reportsOption, busyOption, periodOption, hogsOption, floodersOption, defaultBufferOption});
    parser.process(app);
    const int runs = parser.value(runsOption).toInt();
    const int reports = parser.value(reportsOption).toInt();
    const int busyMs = parser.value(busyOption).toInt();
    const int periodMs = parser.value(periodOption).toInt();
    if (::getuid() != 0) {
        std::fprintf(stderr, "measure_guiflood: needs root (the flooders run as another user)\n");
        return 2;
    }
    if (reports <= 0 || reports * runs > 60000) {
        std::fprintf(stderr, "measure_guiflood: at most 60000 reports in all\n");
        return 2;
    }

    FakeBus bus;
    if (!bus.start())
        return 2;
    bus.addFilesystem(QStringLiteral("mmcblk0p1"), QStringLiteral("0cc66cc0-01"), {}, false, false);
    QDir().mkpath(qEnvironmentVariable("KX30_SYSROOT") + QStringLiteral("/lib/systemd/system"));
    SimHarness sim;
    if (!sim.start())
        return 2;
    sim.setParagraph(236, QByteArray(1, 0));
    sim.setParagraph(424, QByteArray(1, 1));
    sim.setParagraph(425, QByteArray(1, 1));
    sim.announce(0);

    QProcess broker;
    // The broker's lines go to its own file: only the figures are printed here.
    broker.setStandardOutputFile(QProcess::nullDevice());
    broker.setStandardErrorFile(QDir::tempPath() + QStringLiteral("/broker.log"));
    broker.start(QStringLiteral(KX30_BROKER_PROGRAM), QStringList());
    if (!broker.waitForStarted(10000)) {
        std::fprintf(stderr, "measure_guiflood: the broker did not start\n");
        return 2;
    }

    g_previous = qInstallMessageHandler(countDrops);
    kx30TelegramClient client(kGui, QByteArray::fromHex("000206C8"), kGuiPort, nullptr, 2000, 1000);
    if (!spinUntil([&] { return client.sendPort() != 0; }, 30000)) {
        std::fprintf(stderr, "measure_guiflood: the client did not register\n");
        return 2;
    }
    if (parser.isSet(defaultBufferOption)) {
        const int fd = udpSocketOnPort(client.ownPort());
        int half = 212992 / 2; // the kernel doubles it: the usual rmem_default
        if (fd < 0 || ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &half, sizeof half) != 0) {
            std::fprintf(stderr, "measure_guiflood: cannot shrink the client's buffer\n");
            return 2;
        }
    }
    std::printf("client: own port %u, broker port %u, receive buffer %d bytes\n", unsigned(client.ownPort()),
                unsigned(client.sendPort()), client.receiveBufferSize());

    // Which reports the line acknowledged: the simulated main control finishes its
    // telegrams in the order it queued them.
    QList<int> queued;     // report number, -1 for other telegrams; touched in the sim's thread only
    QSet<int> acknowledged;
    sim.run([&] {
        QObject::connect(sim.sim(), &Kx30Sim::PtyMainControl::telegramQueued, sim.sim(),
                         [&queued](const QByteArray &wire, quint8) {
                             const bool report = wire.size() == 10 && quint8(wire.at(4)) == kReportCommand
                                     && quint8(wire.at(5)) == 0x7A;
                             queued.append(report ? (quint8(wire.at(6)) << 8) | quint8(wire.at(7)) : -1);
                         });
        QObject::connect(sim.sim(), &Kx30Sim::PtyMainControl::sendFinished, sim.sim(),
                         [&queued, &acknowledged](quint8, bool ok) {
                             const int report = queued.isEmpty() ? -1 : queued.takeFirst();
                             if (ok && report >= 0)
                                 acknowledged.insert(report);
                         });
    });

    QSet<int> arrived;
    QObject::connect(&client, &kx30TelegramClient::telegramArrived, [&arrived](kx30Telegram &t) {
        const QByteArray d = t.getTdata();
        if (t.command() == kReportCommand && d.size() == 3 && quint8(d.at(0)) == 0x7A)
            arrived.insert((quint8(d.at(1)) << 8) | quint8(d.at(2)));
    });

    // The GUI's own load: its thread is busy for busyMs of every periodMs.
    QTimer busy;
    const auto keepBusy = [busyMs] {
        QElapsedTimer spin;
        spin.start();
        while (spin.elapsed() < busyMs) {
        }
    };
    QObject::connect(&busy, &QTimer::timeout, keepBusy);

    std::vector<std::unique_ptr<ForeignUser>> flooders;
    const int flooderCount = parser.value(floodersOption).toInt();
    for (int i = 0; i < flooderCount; ++i) {
        flooders.emplace_back(new ForeignUser);
        const quint16 target = i % 2 == 0 ? client.ownPort() : client.sendPort();
        if (!flooders.back()->floodUdp(0, target, QByteArray(512, '\xAB'))) {
            std::fprintf(stderr, "measure_guiflood: a flooder could not start\n");
            return 2;
        }
    }
    Hogs hogs(parser.value(hogsOption).toInt());
    std::printf("load: GUI thread busy %d of every %d ms, %d flooders of uid 65534 (own and broker port), %d spinning processes\n",
                busyMs, periodMs, flooderCount, parser.value(hogsOption).toInt());

    int cleanRuns = 0;
    for (int run = 0; run < runs; ++run) {
        const int first = run * reports;
        const int dropLinesBefore = g_dropLines;
        const qint64 droppedBefore = g_droppedDatagrams;
        busy.start(periodMs);
        QElapsedTimer clock;
        clock.start();
        sim.run([&] {
            for (int n = first; n < first + reports; ++n)
                sim.sim()->sendTelegram(kGui, 0x08, kReportCommand,
                                        QByteArray::fromHex("7A") + char(n >> 8) + char(n & 0xFF), quint8(n));
        });
        // The burst meets a busy GUI thread (a page being loaded), as it does on a board.
        keepBusy();
        int pending = -1;
        spinUntil([&] {
            sim.run([&] { pending = sim.sim()->pendingSends(); });
            return pending == 0;
        }, 600000);
        const qint64 sentMs = clock.elapsed();
        QSet<int> acked;
        sim.run([&] {
            for (int v : acknowledged)
                if (v >= first && v < first + reports)
                    acked.insert(v);
        });
        const auto ackedArrived = [&] {
            int n = 0;
            for (int v : acked)
                n += arrived.contains(v);
            return n;
        };
        // What the line acknowledged is on its way; a loss shows as a shortfall once
        // nothing more arrives for a few seconds.
        int seen = -1;
        QElapsedTimer quiet;
        quiet.start();
        spinUntil([&] {
            const int now = ackedArrived();
            if (now != seen) {
                seen = now;
                quiet.restart();
            }
            return now == acked.size() || quiet.elapsed() > 3 * periodMs + 2000;
        }, 120000);
        busy.stop();
        const int lost = acked.size() - ackedArrived();
        cleanRuns += lost == 0;
        std::printf("run %d: %d of %d acknowledged reports lost (%d not acknowledged by the line), sent in %lld ms; "
                    "drop lines %d, datagrams reported dropped %lld\n",
                    run + 1, lost, int(acked.size()), reports - int(acked.size()), static_cast<long long>(sentMs),
                    g_dropLines - dropLinesBefore,
                    static_cast<long long>(g_droppedDatagrams - droppedBefore));
        std::fflush(stdout);
    }
    std::printf("runs without a lost report: %d of %d\n", cleanRuns, runs);
    flooders.clear();
    qInstallMessageHandler(g_previous);
    broker.terminate();
    broker.waitForFinished(5000);
    sim.stop();
    return 0;
}
