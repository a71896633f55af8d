// kx30-bench-link: throughput, latency and idle cost of the serial link layer.
//
// The router (kx30CommControl with its kx30CommLayer thread) runs against the simulated
// main control, which paces its side at 921600 baud and acknowledges each block only after
// the block's own time on such a line. Everything runs under a temporary KX30_SYSROOT.
// This is a measurement, not a test: it prints figures and targets, and its exit status is
// 0 whenever it could measure.

#include "kx30commclient.h"
#include "kx30commcontrol.h"
#include "kx30platformpath.h"
#include "simlink.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <condition_variable>
#include <netinet/in.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <termios.h>
#include <fcntl.h>
#include <thread>
#include <unistd.h>
#include <vector>

using Kx30Sim::monotonicNs;

namespace {

constexpr quint8 kClientAddress = 0xC8;
constexpr quint16 kPortIn = 18620;  // the comm client listens here
constexpr quint16 kPortOut = 18621; // the bench's own socket (the client's program)

// The client program's side: one UDP socket on 127.0.0.1:kPortOut. A thread of its own
// takes every datagram the moment it arrives and stamps it, so the figure does not
// include the bench's own event loop.
class ClientEnd
{
public:
    ~ClientEnd() { close(); }
    bool open()
    {
        m_fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        if (m_fd < 0)
            return false;
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(kPortOut);
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::bind(m_fd, reinterpret_cast<sockaddr *>(&a), sizeof a) != 0)
            return false;
        m_thread = std::thread([this]() { receiveLoop(); });
        return true;
    }
    void close()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }
    bool sendDatagram(const QByteArray &d)
    {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(kPortIn);
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        return ::sendto(m_fd, d.constData(), size_t(d.size()), 0,
                        reinterpret_cast<sockaddr *>(&a), sizeof a) == d.size();
    }
    // Waits (without an event loop of its own) for the next datagram; returns its stamp.
    bool waitNext(qint64 *stampNs, QByteArray *datagram, int timeoutMs)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (!m_cond.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                             [this]() { return !m_got.empty(); }))
            return false;
        *stampNs = m_got.front().first;
        *datagram = m_got.front().second;
        m_got.erase(m_got.begin());
        return true;
    }
    bool hasNext()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return !m_got.empty();
    }

private:
    void receiveLoop()
    {
        char buf[70000];
        while (!m_stop) {
            pollfd p{m_fd, POLLIN, 0};
            if (::poll(&p, 1, 50) <= 0)
                continue;
            const ssize_t r = ::recv(m_fd, buf, sizeof buf, 0);
            const qint64 now = monotonicNs();
            if (r <= 0)
                continue;
            std::lock_guard<std::mutex> lock(m_mutex);
            m_got.emplace_back(now, QByteArray(buf, int(r)));
            m_cond.notify_all();
        }
    }

    int m_fd = -1;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::mutex m_mutex;
    std::condition_variable m_cond;
    std::vector<std::pair<qint64, QByteArray>> m_got;
};

void spin(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Runs the event loop (sleeping in it, as the broker does) until pred() or the time-out;
// pred() is checked every millisecond. The router's sockets are served the moment they
// are ready, so the check interval adds nothing to the figures.
template<typename Pred>
bool spinUntil(Pred pred, int timeoutMs)
{
    if (pred())
        return true;
    QEventLoop loop;
    QElapsedTimer t;
    t.start();
    bool result = false;
    QTimer check;
    check.setTimerType(Qt::PreciseTimer);
    QObject::connect(&check, &QTimer::timeout, &loop, [&]() {
        if (pred()) {
            result = true;
            loop.quit();
        } else if (t.elapsed() > timeoutMs) {
            loop.quit();
        }
    });
    check.start(1);
    loop.exec();
    return result;
}

// CPU time a thread has used, in ns, from the scheduler's statistics (fine-grained);
// falls back to utime + stime in clock ticks.
qint64 threadCpuNs(const QString &tid)
{
    QFile sched(QStringLiteral("/proc/self/task/%1/schedstat").arg(tid));
    if (sched.open(QIODevice::ReadOnly)) {
        const QList<QByteArray> f = sched.readAll().trimmed().split(' ');
        if (!f.isEmpty() && !f.at(0).isEmpty())
            return f.at(0).toLongLong();
    }
    QFile stat(QStringLiteral("/proc/self/task/%1/stat").arg(tid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray s = stat.readAll();
    const QList<QByteArray> f = s.mid(s.lastIndexOf(')') + 2).split(' ');
    if (f.size() < 13)
        return -1;
    const qint64 ticks = f.at(11).toLongLong() + f.at(12).toLongLong();
    return ticks * 1000000000LL / sysconf(_SC_CLK_TCK);
}

QString findThread(const QByteArray &name)
{
    const QStringList tids = QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &tid : tids) {
        QFile comm(QStringLiteral("/proc/self/task/%1/comm").arg(tid));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == name)
            return tid;
    }
    return QString();
}

qint64 processCpuNs()
{
    timespec ts;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return qint64(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

double percentile(std::vector<double> v, double p)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t idx = std::min(v.size() - 1, size_t(p * double(v.size() - 1) + 0.5));
    return v[idx];
}

const char *verdict(bool ok)
{
    return ok ? "met" : "MISSED";
}

// Reads exactly n bytes (or fails after timeoutMs without progress).
bool readExactly(int fd, char *buf, int n, int timeoutMs)
{
    int got = 0;
    while (got < n) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, timeoutMs) <= 0)
            return false;
        const ssize_t r = ::read(fd, buf + got, size_t(n - got));
        if (r > 0)
            got += int(r);
        else if (r < 0 && errno != EINTR && errno != EAGAIN)
            return false;
    }
    return true;
}

bool writeAll(int fd, const char *buf, int n)
{
    int done = 0;
    while (done < n) {
        const ssize_t w = ::write(fd, buf + done, size_t(n - done));
        if (w > 0)
            done += int(w);
        else if (w < 0 && errno != EINTR && errno != EAGAIN)
            return false;
    }
    return true;
}

bool makeRaw(int fd)
{
    termios tio;
    if (::tcgetattr(fd, &tio) != 0)
        return false;
    ::cfmakeraw(&tio);
    return ::tcsetattr(fd, TCSANOW, &tio) == 0;
}

// The bare pseudo-terminal round trip: one side writes a 2-byte ACK, the other answers
// with a 104-byte transmission at once; no layer, no simulator, no pacing. Microseconds.
std::vector<double> barePtyRoundTrips(int count)
{
    std::vector<double> rtt;
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0)
        return rtt;
    const int slave = ::open(::ptsname(master), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (slave < 0 || !makeRaw(slave)) {
        ::close(master);
        return rtt;
    }
    std::thread peer([master, count]() {
        char ack[2];
        const QByteArray reply(104, '\x55');
        for (int i = 0; i < count; ++i) {
            if (!readExactly(master, ack, 2, 1000) || !writeAll(master, reply.constData(), reply.size()))
                return;
        }
    });
    char buf[104];
    for (int i = 0; i < count; ++i) {
        const qint64 t0 = monotonicNs();
        if (!writeAll(slave, "\xFF\xF0", 2) || !readExactly(slave, buf, 104, 1000))
            break;
        rtt.push_back(double(monotonicNs() - t0) / 1e3);
    }
    peer.join();
    ::close(slave);
    ::close(master);
    return rtt;
}

// The reference sender: writes a block's transmission and waits for its ACK, nothing
// else (no scan, no reassembly, no sockets). Sends the given telegrams, block by block,
// each block up to five times. Returns false when the device cannot be used.
bool referenceSender(const QString &device, const QList<QByteArray> &wires)
{
    const int fd = ::open(QFile::encodeName(device).constData(), O_RDWR | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0 || !makeRaw(fd))
        return false;
    char buf[256];
    quint8 tid = 0;
    for (const QByteArray &wire : wires) {
        for (const QByteArray &block : Kx30Sim::splitToBlocks(wire, tid)) {
            const QByteArray tx = Kx30Sim::frameTransmission(block);
            for (int attempt = 0; attempt < 5; ++attempt) {
                if (!writeAll(fd, tx.constData(), tx.size()))
                    break;
                bool acked = false;
                bool ff = false;
                const qint64 deadline = monotonicNs() + 50 * 1000000LL;
                while (!acked && monotonicNs() < deadline) {
                    pollfd p{fd, POLLIN, 0};
                    if (::poll(&p, 1, 50) <= 0)
                        break;
                    const ssize_t r = ::read(fd, buf, sizeof buf);
                    for (ssize_t k = 0; k < r && !acked; ++k) {
                        acked = ff && quint8(buf[k]) == 0xF0;
                        ff = quint8(buf[k]) == 0xFF;
                    }
                }
                if (acked)
                    break;
            }
        }
        ++tid;
    }
    ::close(fd);
    return true;
}

// Steady-state goodput of completed telegrams (first to last), in telegram bytes per second.
double steadyGoodput(const QList<Kx30Sim::ReceivedTelegram> &got, const QByteArray &data, int *good)
{
    *good = 0;
    for (const auto &t : got)
        *good += t.crcOk && t.data() == data ? 1 : 0;
    if (got.size() < 2)
        return 0;
    const double seconds = double(got.last().atNs - got.first().atNs) * 1e-9;
    return double(*good - 1) * double(data.size() + 3) / seconds;
}

} // namespace

int main(int argc, char **argv)
{
    int telegrams = 200;   // goodput: telegrams of five full blocks each
    int samples = 500;     // latency samples
    int idleSeconds = 3;
    for (int i = 1; i < argc; ++i) {
        const QByteArray a = argv[i];
        if (a == "--quick") {
            telegrams = 40;
            samples = 100;
            idleSeconds = 1;
        } else if (a == "--help" || a == "-h") {
            printf("usage: kx30-bench-link [--quick]\n"
                   "Runs the link layer against the simulated main control at 921600 baud\n"
                   "and prints goodput, latency and idle CPU figures with their targets.\n"
                   "Needs the loopback ports 8888 and 8889 free.\n");
            return 0;
        }
    }

    QTemporaryDir root;
    if (!root.isValid()) {
        fprintf(stderr, "kx30-bench-link: cannot create a temporary root\n");
        return 1;
    }
    qputenv("KX30_SYSROOT", root.path().toLocal8Bit());
    qputenv("QT_LOGGING_RULES", "*.debug=false;*.info=false");
    QCoreApplication app(argc, argv);

    // The simulated main control in a thread of its own: its paced writes sleep precisely
    // inside its handlers.
    QThread simThread;
    simThread.setObjectName(QStringLiteral("mainctl-sim"));
    simThread.start(QThread::TimeCriticalPriority);
    auto *sim = new Kx30Sim::PtyMainControl;
    sim->moveToThread(&simThread);
    // Ends the simulator in its own thread on every way out of main().
    struct SimGuard
    {
        QThread *thread;
        Kx30Sim::PtyMainControl *sim;
        ~SimGuard()
        {
            QMetaObject::invokeMethod(sim, [s = sim]() { delete s; }, Qt::BlockingQueuedConnection);
            thread->quit();
            thread->wait();
        }
    } simGuard{&simThread, sim};
    // Fine timer slack for the simulator's precise waits. (No real-time policy: a spinning
    // real-time thread starves the kernel worker that moves pseudo-terminal bytes.)
    QMetaObject::invokeMethod(sim, []() { prctl(PR_SET_TIMERSLACK, 1UL, 0, 0, 0); },
                              Qt::BlockingQueuedConnection);
    const QString device = Kx30::platformPath(QStringLiteral("/dev/ttymxc1"));
    if (!sim->open(device)) {
        fprintf(stderr, "kx30-bench-link: %s\n", qPrintable(sim->errorString()));
        return 1;
    }
    sim->setLinePacing(true);

    // --- references: the bare pseudo-terminal round trip and a minimal sender --------------
    // Both before the layer opens the line, against the same pacing simulator.
    QByteArray data;
    for (int i = 0; i < 197; ++i)
        data.append(char(i * 13 + 1));
    const std::vector<double> bareRtt = barePtyRoundTrips(2000);
    QList<QByteArray> refWires;
    for (int i = 0; i < telegrams; ++i)
        refWires << Kx30Sim::buildWireTelegram(0x08, kClientAddress, 0x7E, data);
    sim->resetCounters();
    sim->clearReceived();
    sim->takeTurnaroundsUs();
    if (!referenceSender(device, refWires)) {
        fprintf(stderr, "kx30-bench-link: the reference sender cannot open %s\n", qPrintable(device));
        return 1;
    }
    spinUntil([&]() { return sim->counters().telegramsReceived >= telegrams; }, 2000);
    const QVector<int> refTurnaroundUs = sim->takeTurnaroundsUs();
    int refGood = 0;
    const double refGoodput = steadyGoodput(sim->takeReceivedTelegrams(), data, &refGood);
    sim->resetCounters();
    sim->clearReceived();

    sim->announce(0, 20);

    kx30CommControl router;
    if (!router.isLayerRunning() || !router.isBound()) {
        fprintf(stderr, "kx30-bench-link: the link did not start (ports 8888/8889 busy?)\n");
        return 1;
    }
    kx30CommClient client(kClientAddress, QByteArray("\x00\x02\x06\xC8", 4), kPortIn, kPortOut);
    if (!client.isBound() || !router.registerCommClient(client)) {
        fprintf(stderr, "kx30-bench-link: cannot set up the comm client on port %u\n", kPortIn);
        return 1;
    }
    ClientEnd end;
    if (!end.open()) {
        fprintf(stderr, "kx30-bench-link: cannot bind 127.0.0.1:%u\n", kPortOut);
        return 1;
    }
    if (!spinUntil([&]() { return !sim->isAnnouncing(); }, 5000)) {
        fprintf(stderr, "kx30-bench-link: the layer never acknowledged the first transmission\n");
        return 1;
    }
    spin(50);

    const double byteNs = Kx30Sim::kLineByteNs;
    const double limit = 40.0 / (106.0 * byteNs * 1e-9); // telegram bytes per second
    QFile loadavg(QStringLiteral("/proc/loadavg"));
    const QByteArray load = loadavg.open(QIODevice::ReadOnly) ? loadavg.readAll().trimmed() : QByteArray("?");
    printf("kx30-bench-link: serial link layer against the simulated main control, "
           "paced at 921600 baud (%.2f us per byte)\n"
           "machine: %d cores, load average %s (the timing figures need an otherwise idle machine)\n\n",
           byteNs / 1000.0, QThread::idealThreadCount(), load.constData());

    // --- goodput: client -> line ---------------------------------------------------------
    // 200 bytes from the command onward = five full 40-byte chunks per telegram.
    sim->resetCounters();
    sim->clearReceived();
    // The client keeps a few telegrams ahead of the line: enough that the layer never
    // waits for work, few enough that no loopback socket buffer overflows.
    const int ahead = 8;
    int sent = 0;
    const auto sendOne = [&]() {
        const QByteArray wire = Kx30Sim::buildWireTelegram(0x08, kClientAddress, 0x7E, data);
        end.sendDatagram(wire + char(quint8(sent)));
        ++sent;
    };
    const qint64 t0 = monotonicNs();
    while (sent < qMin(ahead, telegrams))
        sendOne();
    const bool allArrived = spinUntil(
        [&]() {
            const int done = sim->counters().telegramsReceived;
            while (sent < telegrams && sent - done < ahead)
                sendOne();
            return done >= telegrams;
        },
        telegrams * 50 + 5000);
    const QVector<int> turnaround = sim->takeTurnaroundsUs();
    const QList<Kx30Sim::ReceivedTelegram> got = sim->takeReceivedTelegrams();
    const Kx30Sim::LinkCounters gc = sim->counters();
    int good = 0;
    for (const auto &t : got)
        good += t.crcOk && t.data() == data ? 1 : 0;
    // Steady state: from the first completed telegram to the last, so that the start-up of
    // the first datagram's path is reported apart.
    double goodput = 0;
    if (got.size() >= 2) {
        const double seconds = double(got.last().atNs - got.first().atNs) * 1e-9;
        goodput = double(good - 1) * 200.0 / seconds;
    }
    printf("goodput client -> line : %.0f telegram bytes/s = %.3f of the limit %.0f B/s\n"
           "    (%d of %d telegrams of 200 bytes from the command on, %d blocks on the line, "
           "%d blocks sent again%s; first telegram complete %.2f ms after its datagram)\n",
           goodput, goodput / limit, limit, good, telegrams, gc.blocksReceived,
           gc.blocksReceived - good * 5, allArrived ? "" : ", SOME LOST",
           got.isEmpty() ? 0.0 : double(got.first().atNs - t0) / 1e6);
    std::vector<double> ta(turnaround.begin(), turnaround.end());
    printf("    per block: %.3f ms on the line (104 + 2 bytes) plus the layer's turnaround from the ACK "
           "to its next transmission: median %.0f us, p90 %.0f us, p99 %.0f us\n"
           "    (turnaround includes both pseudo-terminal hops and the simulator's wake-up)\n",
           106 * byteNs / 1e6, percentile(ta, 0.5), percentile(ta, 0.9), percentile(ta, 0.99));
    printf("    target >= 0.95 of the limit: %s\n\n", verdict(goodput / limit >= 0.95));

    // --- the same run's references ---------------------------------------------------------
    std::vector<double> refTa(refTurnaroundUs.begin(), refTurnaroundUs.end());
    const double bareMedian = percentile(bareRtt, 0.5);
    const double refTaMedian = percentile(refTa, 0.5);
    printf("reference: bare pseudo-terminal round trip (2-byte ACK -> 104-byte reply, no layer, no simulator): "
           "median %.0f us, p90 %.0f us, p99 %.0f us (%zu exchanges)\n",
           bareMedian, percentile(bareRtt, 0.9), percentile(bareRtt, 0.99), bareRtt.size());
    printf("reference: minimal sender (write a block, wait for its ACK) against the same simulator: "
           "%.0f B/s = %.3f of the limit (%d of %d telegrams); its turnaround median %.0f us, p90 %.0f us\n",
           refGoodput, refGoodput / limit, refGood, telegrams, refTaMedian, percentile(refTa, 0.9));
    const double simOwn = refTaMedian - bareMedian;
    printf("    the simulator's own part of a turnaround (minimal sender's median minus the bare round trip): "
           "%.0f us; target <= 10 us: %s\n", simOwn, verdict(!refTa.empty() && !bareRtt.empty() && simOwn <= 10.0));
    const double ofRef = refGoodput > 0 ? goodput / refGoodput : 0;
    printf("layer goodput: %.3f of the protocol limit, %.3f of the minimal sender; target >= 0.98 of the minimal "
           "sender: %s\n\n", goodput / limit, ofRef, verdict(ofRef >= 0.98));

    // --- latency: line -> client ---------------------------------------------------------
    QByteArray small;
    for (int i = 0; i < 16; ++i)
        small.append(char(0x30 + i));
    const QByteArray smallWire = Kx30Sim::buildWireTelegram(kClientAddress, 0x08, 0x22, small);
    const int txBytes = Kx30Sim::frameTransmission(Kx30Sim::splitToBlocks(smallWire, 0).at(0)).size();
    std::vector<double> lat;
    int lost = 0;
    sim->resetCounters();
    for (int i = 0; i < samples; ++i) {
        sim->sendWire(smallWire, quint8(i));
        qint64 stamp = 0;
        QByteArray dg;
        bool ok = false;
        QElapsedTimer w;
        w.start();
        // Skip anything but this sample's telegram (a repeat after a lost ACK is delivered
        // again by the layer, as it should be).
        while (!ok && w.elapsed() < 1000) {
            if (!spinUntil([&]() { return end.hasNext(); }, 1000))
                break;
            ok = end.waitNext(&stamp, &dg, 10) && dg.left(dg.size() - 1) == smallWire
                 && quint8(dg.back()) == quint8(i);
        }
        if (!ok) {
            ++lost;
            continue;
        }
        const qint64 lastByte = sim->lastTransmissionEndNs();
        lat.push_back(double(stamp - lastByte) / 1e6);
        spinUntil([&]() { return sim->isSendIdle(); }, 1000);
    }
    const double lineMs = txBytes * byteNs / 1e6;
    const double med = percentile(lat, 0.5);
    const double p99 = percentile(lat, 0.99);
    printf("latency line -> client : median %.3f ms, p99 %.3f ms after the last byte on the line "
           "(%zu samples, %d lost; a %d-byte transmission takes %.3f ms on the line)\n",
           med, p99, lat.size(), lost, txBytes, lineMs);
    printf("    target p99 within 1 ms of the line time: %s\n\n", verdict(!lat.empty() && p99 <= 1.0));

    // --- reaction of an idle layer: client -> first byte on the line -------------------------
    std::atomic<qint64> firstByteNs{0};
    QObject::connect(sim, &Kx30Sim::PtyMainControl::rawReceived, sim, [&firstByteNs]() {
        qint64 zero = 0;
        firstByteNs.compare_exchange_strong(zero, monotonicNs());
    }, Qt::DirectConnection);
    std::vector<double> react;
    for (int i = 0; i < samples / 5; ++i) {
        spin(20); // let the layer fall idle
        firstByteNs = 0;
        const qint64 sentNs = monotonicNs();
        end.sendDatagram(Kx30Sim::buildWireTelegram(0x08, kClientAddress, 0x7E, small) + char(quint8(i)));
        if (!spinUntil([&]() { return firstByteNs.load() != 0; }, 1000))
            continue;
        react.push_back(double(firstByteNs.load() - sentNs) / 1e6);
        spinUntil([&]() { return sim->counters().telegramsReceived > 0; }, 1000);
        sim->resetCounters();
    }
    printf("idle layer, client -> line: first byte on the line median %.3f ms, p99 %.3f ms after "
           "the datagram (%zu samples; not a target, shows that an idle layer wakes at once)\n\n",
           percentile(react, 0.5), percentile(react, 0.99), react.size());

    // --- idle CPU ----------------------------------------------------------------------
    spin(300);
    const QString layerTid = findThread("kx30CommLayer");
    const qint64 l0 = layerTid.isEmpty() ? -1 : threadCpuNs(layerTid);
    const qint64 p0 = processCpuNs();
    const qint64 w0 = monotonicNs();
    spin(idleSeconds * 1000);
    const qint64 w1 = monotonicNs();
    const qint64 l1 = layerTid.isEmpty() ? -1 : threadCpuNs(layerTid);
    const qint64 p1 = processCpuNs();
    const double wall = double(w1 - w0);
    if (l0 >= 0 && l1 >= 0) {
        const double pct = 100.0 * double(l1 - l0) / wall;
        printf("idle layer thread      : %.3f %% of one core (%.1f us CPU per second of wall time "
               "over %d s)\n", pct, double(l1 - l0) / 1e3 / (wall / 1e9), idleSeconds);
        printf("    target < 0.5 %% of one core: %s\n", verdict(pct < 0.5));
    } else {
        printf("idle layer thread      : thread not found; whole process below\n");
    }
    printf("idle process (all threads, simulator and bench included): %.3f %% of one core\n",
           100.0 * double(p1 - p0) / wall);

    router.unregisterCommClient(client);
    end.close();
    return 0;
}
