// kx30-bench-link: throughput, latency and idle cost of the serial link layer.
//
// The router (kx30CommControl with its kx30CommLayer thread) runs against a minimal main
// control of the benchmark's own on a pseudo-terminal: it writes its ACK when the block's
// time on a 921600 baud line (and the ACK's own) is over, and does nothing else. Three
// references run in the same rounds, interleaved with the layer, so that the load of the
// machine hits them alike: the bare pseudo-terminal round trip, a minimal sender (write a
// block, wait for its ACK) against a second minimal main control, and that sender against
// the simulated main control (whose own share of a turnaround it shows). Everything runs
// under a temporary KX30_SYSROOT. This is a measurement, not a test: it prints figures and
// targets, and its exit status is 0 whenever it could measure.

#include "kx30commclient.h"
#include "kx30commcontrol.h"
#include "kx30platformpath.h"
#include "simlink.h"

#include "../benchfigures.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <condition_variable>
#include <netinet/in.h>
#include <poll.h>
#include <sched.h>
#include <sys/eventfd.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <termios.h>
#include <fcntl.h>
#include <thread>
#include <time.h>
#include <unistd.h>
#include <vector>

using Kx30Sim::monotonicNs;

using BenchFigures::loadAverage;
using BenchFigures::percentile;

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
// A thread's scheduling: policy and priority.
struct Scheduling
{
    int policy = SCHED_OTHER;
    int priority = 0;
};

Scheduling schedulingOf(pid_t tid)
{
    Scheduling s;
    s.policy = sched_getscheduler(tid);
    sched_param p{};
    if (sched_getparam(tid, &p) == 0)
        s.priority = p.sched_priority;
    return s;
}

// Gives the calling thread that scheduling; false when refused.
bool applyScheduling(const Scheduling &s)
{
    sched_param p{};
    p.sched_priority = s.priority;
    return pthread_setschedparam(pthread_self(), s.policy, &p) == 0;
}

// Runs fn in a thread of its own with the given scheduling and waits for it.
template<typename Fn>
void runScheduled(const Scheduling &s, Fn fn)
{
    std::thread t([&]() {
        applyScheduling(s);
        fn();
    });
    t.join();
}

// Waits until dueNs: sleeps, then spins the last stretch so the wake-up does not depend on
// the timer's slack.
void sleepUntilNs(qint64 dueNs)
{
    constexpr qint64 spinNs = 100000;
    const qint64 wake = dueNs - spinNs;
    if (wake > monotonicNs()) {
        timespec ts{time_t(wake / 1000000000LL), long(wake % 1000000000LL)};
        while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &ts, nullptr) == EINTR) {
        }
    }
    while (monotonicNs() < dueNs) {
    }
}

// How the answering side of a bare round trip waits for the ACK.
enum class BareMode {
    BackToBack,   // the next ACK follows the answer at once
    AfterLine,    // the next ACK comes a block's line time after the answer
    AfterLineAwake // the same, the answering side awake again when the ACK is due, as the layer
};

// The bare round trip: one side writes a 2-byte ACK, the other answers with a 104-byte
// transmission at once; no layer, no main control, no pacing. Microseconds.
// Back to back, the answering side runs with the main control's scheduling and the other
// with the layer's (the figure the issue of a turnaround was first measured against).
// After a line time, the answering side stands for the sender: it runs with the layer's
// scheduling and has waited a block's time on the line for the ACK, as every turnaround of
// the link comes; awake, it sleeps through that time first as the layer does.
std::vector<double> barePtyRoundTrips(int count, const Scheduling &device, const Scheduling &layer,
                                      BareMode mode = BareMode::BackToBack)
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
    const qint64 gapNs = mode == BareMode::BackToBack ? 0 : qint64(106 * Kx30Sim::kLineByteNs);
    const Scheduling answering = mode == BareMode::BackToBack ? device : layer;
    const Scheduling asking = mode == BareMode::BackToBack ? layer : device;
    std::thread peer([master, count, answering, gapNs, mode]() {
        applyScheduling(answering);
        char ack[2];
        const QByteArray reply(104, '\x55');
        qint64 answered = monotonicNs();
        for (int i = 0; i < count; ++i) {
            if (mode == BareMode::AfterLineAwake) {
                // An early ACK ends this wait too.
                const qint64 left = answered + gapNs - monotonicNs();
                if (left > 0) {
                    pollfd p{master, POLLIN, 0};
                    timespec ts{time_t(left / 1000000000LL), long(left % 1000000000LL)};
                    ::ppoll(&p, 1, &ts, nullptr);
                }
            }
            if (!readExactly(master, ack, 2, 1000) || !writeAll(master, reply.constData(), reply.size()))
                return;
            answered = monotonicNs();
        }
    });
    runScheduled(asking, [&]() {
        char buf[104];
        qint64 previous = monotonicNs();
        for (int i = 0; i < count; ++i) {
            if (gapNs > 0)
                sleepUntilNs(previous + gapNs);
            const qint64 t0 = monotonicNs();
            if (!writeAll(slave, "\xFF\xF0", 2) || !readExactly(slave, buf, 104, 1000))
                break;
            previous = monotonicNs();
            rtt.push_back(double(previous - t0) / 1e3);
        }
    });
    peer.join();
    ::close(slave);
    ::close(master);
    return rtt;
}

// A main control reduced to what the goodput needs: on the master side of a pseudo-
// terminal it finds each transmission (FF C3 ... FF 3C), waits until the transmission and
// the 2-byte ACK would have had their time on the line, counted from the moment the
// transmission's first bytes were read, and writes the ACK. It checks nothing before the
// ACK; the blocks are checked afterwards, outside the timed path.
class RefMainControl
{
public:
    struct Event
    {
        qint64 firstReadNs = 0; // the transmission's first bytes were read
        qint64 ackNs = 0;       // its ACK was written
        // Bytes of the sender were already waiting when the ACK was written: the sender
        // wrote again before this answer could have reached it.
        bool pendingAtAck = false;
        QByteArray transmission;
    };

    ~RefMainControl() { close(); }

    bool open(const QString &symlinkPath = QString())
    {
        m_master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (m_master < 0 || ::grantpt(m_master) != 0 || ::unlockpt(m_master) != 0)
            return false;
        char name[128];
        if (::ptsname_r(m_master, name, sizeof name) != 0)
            return false;
        m_slavePath = QString::fromLocal8Bit(name);
        ::fcntl(m_master, F_SETFL, ::fcntl(m_master, F_GETFL) | O_NONBLOCK);
        // Kept open so the settings survive until the peer opens the port.
        m_slave = ::open(name, O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        if (m_slave < 0 || !makeRaw(m_slave))
            return false;
        if (!symlinkPath.isEmpty()) {
            QDir().mkpath(QFileInfo(symlinkPath).absolutePath());
            QFile::remove(symlinkPath);
            if (::symlink(name, QFile::encodeName(symlinkPath).constData()) != 0)
                return false;
        }
        m_wake = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
        m_thread = std::thread([this]() { loop(); });
        return true;
    }
    void close()
    {
        if (m_thread.joinable()) {
            m_stop = true;
            const quint64 one = 1;
            (void)!::write(m_wake, &one, sizeof one);
            m_thread.join();
        }
        for (int *fd : {&m_master, &m_slave, &m_wake}) {
            if (*fd >= 0)
                ::close(*fd);
            *fd = -1;
        }
    }
    QString slavePath() const { return m_slavePath; }
    // Writes bytes to the peer at once (from any thread).
    qint64 writeNow(const QByteArray &bytes)
    {
        writeAll(m_master, bytes.constData(), bytes.size());
        return monotonicNs();
    }
    // Real-time policy for its thread, so that under load a late ACK is not the reference's.
    bool setRealtime(int priority)
    {
        sched_param p{};
        p.sched_priority = priority;
        return pthread_setschedparam(m_thread.native_handle(), SCHED_FIFO, &p) == 0;
    }
    int acknowledged() const { return m_acked.load(); }
    std::vector<Event> take()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<Event> out;
        out.swap(m_events);
        return out;
    }

private:
    void loop()
    {
        prctl(PR_SET_TIMERSLACK, 1UL, 0, 0, 0);
        QByteArray tx;
        tx.reserve(4096);
        bool inTx = false;
        bool ff = false;
        qint64 firstReadNs = 0;
        char buf[4096];
        while (!m_stop) {
            pollfd p[2] = {{m_master, POLLIN, 0}, {m_wake, POLLIN, 0}};
            if (::ppoll(p, 2, nullptr, nullptr) <= 0)
                continue;
            const qint64 readNs = monotonicNs();
            const ssize_t r = ::read(m_master, buf, sizeof buf);
            if (r <= 0)
                continue;
            for (ssize_t k = 0; k < r; ++k) {
                const quint8 c = quint8(buf[k]);
                if (!inTx) {
                    if (ff && c == 0xC3) {
                        inTx = true;
                        firstReadNs = readNs;
                        tx.resize(0);
                        tx.append('\xFF');
                        tx.append('\xC3');
                        ff = false;
                        continue;
                    }
                    ff = c == 0xFF;
                    continue;
                }
                tx.append(char(c));
                // FF 3C in a marker position (even offset) ends the transmission.
                const int n = tx.size();
                if (n >= 4 && (n % 2) == 0 && quint8(tx.at(n - 2)) == 0xFF && c == 0x3C) {
                    inTx = false;
                    const qint64 due = firstReadNs + qint64((n + 2) * Kx30Sim::kLineByteNs);
                    sleepUntilNs(due);
                    // Looked at just before the ACK goes out: the rest of this read, or
                    // bytes readable on the line.
                    bool pending = k + 1 < r;
                    if (!pending) {
                        pollfd q{m_master, POLLIN, 0};
                        pending = ::poll(&q, 1, 0) > 0 && (q.revents & POLLIN);
                    }
                    // Taken before the write: a thread held up on its way back from the
                    // write would note the ACK after the sender had already answered it.
                    const qint64 ackNs = monotonicNs();
                    writeAll(m_master, "\xFF\xF0", 2);
                    m_acked.fetch_add(1);
                    std::lock_guard<std::mutex> lock(m_mutex);
                    m_events.push_back({firstReadNs, ackNs, pending, tx});
                } else if (n > 104) {
                    inTx = false; // not a transmission of the layer
                }
            }
        }
    }

    int m_master = -1;
    int m_slave = -1;
    int m_wake = -1;
    QString m_slavePath;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_acked{0};
    std::mutex m_mutex;
    std::vector<Event> m_events;
};

// What each transmission a main control answered was, in the order it came.
enum class TxKind {
    First,  // a block's first transmission, sent after the ACK of the transmission before it
    Resend, // the same block again
    Stale   // a new block written before the ACK of the transmission before it had been
            // written: the sender took an earlier answer for that transmission, or gave up
            // waiting for one
};

std::vector<TxKind> classify(const std::vector<RefMainControl::Event> &events)
{
    std::vector<TxKind> kinds;
    kinds.reserve(events.size());
    int run = 0; // transmissions of the block before
    for (size_t i = 0; i < events.size(); ++i) {
        if (i > 0 && events[i].transmission == events[i - 1].transmission) {
            kinds.push_back(TxKind::Resend);
            ++run;
            continue;
        }
        // After five transmissions a block is given up, and the next may follow unanswered.
        const bool early = i > 0 && events[i - 1].pendingAtAck && run < 5;
        kinds.push_back(early ? TxKind::Stale : TxKind::First);
        run = 1;
    }
    return kinds;
}

// Turnarounds (us) from one ACK to the next transmission's first read. A turnaround counts
// only between two blocks that each went out once, the second after the ACK of the first:
// after a resend the sender may wait for answers still on the way, and a transmission that
// came before the ACK it follows has no turnaround at all.
void appendTurnarounds(const std::vector<RefMainControl::Event> &events, std::vector<double> &out)
{
    const std::vector<TxKind> kinds = classify(events);
    for (size_t i = 1; i < events.size(); ++i) {
        // Both first transmissions: the block before went out once, and this one after its ACK.
        if (kinds[i - 1] == TxKind::First && kinds[i] == TxKind::First)
            out.push_back(double(events[i].firstReadNs - events[i - 1].ackNs) / 1e3);
    }
}

struct BatchFigures
{
    int blocks = 0;     // distinct blocks acknowledged
    int resent = 0;     // transmissions equal to the one before (sent again)
    int stale = 0;      // new blocks written before the ACK of the transmission before
    int givenUp = 0;    // blocks sent five times
    int bad = 0;        // blocks with a wrong CRC or none at all
    double spanNs = 0;  // first transmission's start to the last one's start
};

// Goodput of a batch: 40 bytes per distinct block between the first block's start and the
// last block's start (the last block's own time is not counted, nor its 40 bytes).
BatchFigures batchFigures(const std::vector<RefMainControl::Event> &events)
{
    BatchFigures f;
    const std::vector<TxKind> kinds = classify(events);
    int run = 0;
    for (size_t i = 0; i < events.size(); ++i) {
        const auto &e = events[i];
        if (kinds[i] == TxKind::Resend) {
            ++f.resent;
            if (++run == 5)
                ++f.givenUp;
            continue;
        }
        run = 1;
        if (kinds[i] == TxKind::Stale)
            ++f.stale;
        QByteArray block;
        for (int i = 3; i + 2 < e.transmission.size(); i += 2)
            block.append(e.transmission.at(i));
        if (!Kx30Sim::blockCrcOk(block))
            ++f.bad;
        ++f.blocks;
    }
    if (events.size() >= 2)
        f.spanNs = double(events.back().firstReadNs - events.front().firstReadNs);
    return f;
}

// Distinct blocks among the transmissions (a block sent again counts once).
int distinctBlocks(const std::vector<RefMainControl::Event> &events)
{
    QSet<QByteArray> seen;
    for (const auto &e : events)
        seen.insert(e.transmission);
    return seen.size();
}

// The minimal sender's end of the line: the answers it reads. The main controls it runs
// against answer every transmission once, in order, so each answer is paid to the oldest
// transmission still owed one; only the rest belongs to the transmission just written.
class AnswerReader
{
public:
    explicit AnswerReader(int fd) : m_fd(fd) {}
    // Counts the transmission just written.
    void written() { ++m_outstanding; }
    // Waits until untilNs, polling no later than wakeNs once (as the layer splits its
    // wait), for the answer of the transmission just written: 1 ACK, -1 NAK, 0 none.
    // Answers owed to earlier transmissions are consumed on the way.
    int awaitOwn(qint64 wakeNs, qint64 untilNs)
    {
        for (;;) {
            while (m_outstanding > 1 && !m_answers.empty()) {
                m_answers.erase(m_answers.begin());
                --m_outstanding;
            }
            if (m_outstanding == 1 && !m_answers.empty()) {
                const int a = m_answers.front();
                m_answers.erase(m_answers.begin());
                m_outstanding = 0;
                return a;
            }
            const qint64 now = monotonicNs();
            if (now >= untilNs)
                return 0;
            const qint64 left = (now < wakeNs ? wakeNs : untilNs) - now;
            pollfd p{m_fd, POLLIN, 0};
            timespec ts{time_t(left / 1000000000LL), long(left % 1000000000LL)};
            if (::ppoll(&p, 1, &ts, nullptr) > 0)
                readAnswers();
        }
    }
    // Answers still owed to earlier transmissions: waits for them until untilNs, then
    // forgets them (an answer later than that cannot be told from the next block's).
    void settle(qint64 untilNs)
    {
        while (m_outstanding > 0) {
            while (m_outstanding > 0 && !m_answers.empty()) {
                m_answers.erase(m_answers.begin());
                --m_outstanding;
            }
            const qint64 left = untilNs - monotonicNs();
            if (m_outstanding == 0 || left <= 0)
                break;
            pollfd p{m_fd, POLLIN, 0};
            timespec ts{time_t(left / 1000000000LL), long(left % 1000000000LL)};
            if (::ppoll(&p, 1, &ts, nullptr) > 0)
                readAnswers();
        }
        m_outstanding = 0;
        m_answers.clear();
    }

private:
    void readAnswers()
    {
        char buf[256];
        const ssize_t r = ::read(m_fd, buf, sizeof buf);
        for (ssize_t k = 0; k < r; ++k) {
            const quint8 c = quint8(buf[k]);
            if (m_ff && (c == 0xF0 || c == 0x0F)) {
                m_answers.push_back(c == 0xF0 ? 1 : -1);
                m_ff = false;
            } else {
                m_ff = c == 0xFF;
            }
        }
    }

    int m_fd;
    bool m_ff = false;
    int m_outstanding = 0;
    std::vector<int> m_answers;
};

struct SenderFigures
{
    bool usable = false;
    int transmissions = 0;
    int resent = 0;
    int givenUp = 0;
};

// The minimal sender: writes a block's transmission, waits out its time on the line as the
// layer does, then waits for its ACK, nothing else. Each block up to five times; an answer
// is taken only for the transmission it belongs to, and after a block that went out more
// than once the next waits (one window at most) for the answers still on the way.
SenderFigures minimalSender(const QString &device, const QList<QByteArray> &wires, quint8 firstTid)
{
    SenderFigures f;
    const int fd = ::open(QFile::encodeName(device).constData(), O_RDWR | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0 || !makeRaw(fd)) {
        if (fd >= 0)
            ::close(fd);
        return f;
    }
    f.usable = true;
    QList<QByteArray> transmissions;
    quint8 tid = firstTid;
    for (const QByteArray &wire : wires) {
        for (const QByteArray &block : Kx30Sim::splitToBlocks(wire, tid))
            transmissions << Kx30Sim::frameTransmission(block);
        ++tid;
    }
    AnswerReader answers(fd);
    constexpr qint64 windowNs = 4 * 1000000LL;
    for (const QByteArray &tx : qAsConst(transmissions)) {
        qint64 written = 0;
        int attempt = 0;
        for (; attempt < 5; ++attempt) {
            if (!writeAll(fd, tx.constData(), tx.size()))
                break;
            written = monotonicNs();
            answers.written();
            ++f.transmissions;
            f.resent += attempt > 0 ? 1 : 0;
            const qint64 wake = written + qint64((tx.size() + 2) * Kx30Sim::kLineByteNs);
            if (answers.awaitOwn(wake, written + windowNs) > 0)
                break;
        }
        if (attempt == 5)
            ++f.givenUp;
        if (attempt > 0)
            answers.settle(written + windowNs);
    }
    ::close(fd);
    return f;
}

// Threads that only burn CPU, at normal priority: load the benchmark makes itself.
class Hogs
{
public:
    explicit Hogs(int count)
    {
        for (int i = 0; i < count; ++i)
            m_threads.emplace_back([this]() {
                volatile quint64 x = 0;
                while (!m_stop)
                    x = x + 1;
            });
    }
    ~Hogs()
    {
        m_stop = true;
        for (auto &t : m_threads)
            t.join();
    }

private:
    std::atomic<bool> m_stop{false};
    std::vector<std::thread> m_threads;
};

QString policyName(pid_t tid)
{
    const int policy = sched_getscheduler(tid);
    sched_param p{};
    sched_getparam(tid, &p);
    switch (policy) {
    case SCHED_FIFO:
        return QStringLiteral("SCHED_FIFO %1").arg(p.sched_priority);
    case SCHED_RR:
        return QStringLiteral("SCHED_RR %1").arg(p.sched_priority);
    case SCHED_OTHER:
        return QStringLiteral("SCHED_OTHER");
    default:
        return QStringLiteral("policy %1").arg(policy);
    }
}

// A share: the difference of two medians, next to the spread of the reference it is taken
// against (the interquartile range of the reference's samples, p25 to p75). A share below
// zero, or not above that spread, cannot be told apart from the reference's own variation.
struct Share
{
    bool valid = false;
    double us = 0;
    double spreadUs = 0;
    bool measurable() const { return valid && us >= 0 && us > spreadUs; }
};

Share shareOf(const std::vector<double> &samples, const std::vector<double> &reference)
{
    Share s;
    s.valid = !samples.empty() && !reference.empty();
    if (!s.valid)
        return s;
    s.us = percentile(samples, 0.5) - percentile(reference, 0.5);
    s.spreadUs = percentile(reference, 0.75) - percentile(reference, 0.25);
    return s;
}

QString shareText(const Share &s)
{
    if (!s.valid)
        return QStringLiteral("not measured");
    if (!s.measurable())
        return QStringLiteral("not measurable (%1 us, the reference's spread p25-p75 is %2 us)")
            .arg(s.us, 0, 'f', 0).arg(s.spreadUs, 0, 'f', 0);
    return QStringLiteral("%1 us (the reference's spread p25-p75 is %2 us)").arg(s.us, 0, 'f', 0).arg(s.spreadUs, 0, 'f', 0);
}

QString verdictShare(const Share &s, double target)
{
    if (!s.measurable())
        return QStringLiteral("not measurable");
    return QString::fromLatin1(verdict(s.us <= target));
}

} // namespace

int main(int argc, char **argv)
{
    int rounds = 10;       // interleaved rounds of the goodput measurement
    int telegramsPerRound = 20; // five full blocks each
    int samples = 500;     // latency samples
    int idleSeconds = 3;
    bool resends = false;
    bool layerNormal = false; // the layer's thread at normal priority, for comparison
    int resendBlocks = 300;
    int hogs = -1;
    for (int i = 1; i < argc; ++i) {
        const QByteArray a = argv[i];
        if (a == "--quick") {
            rounds = 3;
            samples = 100;
            idleSeconds = 1;
        } else if (a == "--rounds" && i + 1 < argc) {
            rounds = qMax(1, atoi(argv[++i]));
        } else if (a == "--layer-normal") {
            layerNormal = true;
        } else if (a == "--resends") {
            resends = true;
        } else if (a == "--hogs" && i + 1 < argc) {
            hogs = qMax(0, atoi(argv[++i]));
        } else if (a == "--help" || a == "-h") {
            printf("usage: kx30-bench-link [--quick] [--rounds N] [--layer-normal] [--hogs N] [--resends]\n"
                   "Runs the link layer against a minimal main control at 921600 baud and prints\n"
                   "goodput, turnaround, latency and idle CPU figures with their targets.\n"
                   "--resends: instead, sends 300 blocks under load (N busy threads, default two\n"
                   "per core) three times each with the layer's thread at normal priority and as the\n"
                   "layer sets it up, and counts the blocks sent again.\n"
                   "--hogs N: N busy threads of normal priority during the goodput rounds (default\n"
                   "none; with --resends, two per core).\n"
                   "--layer-normal: the layer's thread (and the references) at normal priority.\n"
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

    // The line the layer opens, and a second one for the minimal sender.
    RefMainControl lineMc;
    RefMainControl refMc;
    const QString device = Kx30::platformPath(QStringLiteral("/dev/ttymxc1"));
    if (!lineMc.open(device) || !refMc.open()) {
        fprintf(stderr, "kx30-bench-link: cannot set up the pseudo-terminals\n");
        return 1;
    }

    // The simulated main control in a thread of its own (its paced writes sleep precisely
    // inside its handlers), on a third pseudo-terminal, for its own share of a turnaround.
    QThread simThread;
    simThread.setObjectName(QStringLiteral("mainctl-sim"));
    simThread.start();
    auto *sim = new Kx30Sim::PtyMainControl;
    sim->moveToThread(&simThread);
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
    QMetaObject::invokeMethod(sim, []() { prctl(PR_SET_TIMERSLACK, 1UL, 0, 0, 0); },
                              Qt::BlockingQueuedConnection);
    const QString simDevice = root.path() + QStringLiteral("/dev/simtty");
    if (!sim->open(simDevice)) {
        fprintf(stderr, "kx30-bench-link: %s\n", qPrintable(sim->errorString()));
        return 1;
    }
    sim->setLinePacing(true);

    // The layer waits for the main control's first transmission: repeat one (a block the
    // layer acknowledges and ignores) until the router is up.
    std::atomic<bool> routerUp{false};
    std::thread announcer([&]() {
        QByteArray raw("\x40\x00\x08\x00\x00\x00", 6);
        const QByteArray tx = Kx30Sim::frameTransmission(Kx30Sim::rawBlockToBlock(raw));
        while (!routerUp) {
            lineMc.writeNow(tx);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });
    kx30CommControl router;
    routerUp = true;
    announcer.join();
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
    spin(100);
    lineMc.take();
    const QString layerTid = findThread("kx30CommLayer");
    // Counting resends under load, the main controls stand for a device of their own:
    // where allowed they run above the layer, so that the load does not delay their ACKs.
    // The references run with the same scheduling as the parts they stand for.
    const Scheduling deviceScheduling{SCHED_FIFO, 20};
    const bool deviceRt = resends && lineMc.setRealtime(deviceScheduling.priority)
                          && refMc.setRealtime(deviceScheduling.priority);
    const Scheduling deviceSched = deviceRt ? deviceScheduling : Scheduling{};
    if (layerNormal && !layerTid.isEmpty()) {
        sched_param p{};
        sched_setscheduler(pid_t(layerTid.toInt()), SCHED_OTHER, &p);
    }
    const Scheduling layerScheduling = layerTid.isEmpty() ? Scheduling{} : schedulingOf(pid_t(layerTid.toInt()));

    const double byteNs = Kx30Sim::kLineByteNs;
    const double blockLineUs = 106.0 * byteNs / 1e3;
    const double limit = 40.0 / (106.0 * byteNs * 1e-9); // telegram bytes per second

    // 200 bytes from the command onward = five full 40-byte chunks per telegram.
    QByteArray data;
    for (int i = 0; i < 197; ++i)
        data.append(char(i * 13 + 1));
    const QByteArray wire = Kx30Sim::buildWireTelegram(0x08, kClientAddress, 0x7E, data);
    quint8 tid = 0;

    // Sends `telegrams` telegrams through the layer, keeping a few ahead of the line (enough
    // that the layer never waits for work, few enough that no socket buffer overflows), and
    // returns the main control's events of these blocks.
    const auto runLayer = [&](int telegrams) {
        lineMc.take();
        const int base = lineMc.acknowledged();
        const int ahead = 8;
        int sent = 0;
        const auto sendOne = [&]() {
            end.sendDatagram(wire + char(tid++));
            ++sent;
        };
        spinUntil(
            [&]() {
                const int done = (lineMc.acknowledged() - base) / 5;
                while (sent < telegrams && sent - done < ahead)
                    sendOne();
                return lineMc.acknowledged() - base >= telegrams * 5;
            },
            telegrams * 50 + 5000);
        // Blocks sent again come on top: wait until the line is quiet.
        int seen = -1;
        while (seen != lineMc.acknowledged()) {
            seen = lineMc.acknowledged();
            spin(20);
        }
        return lineMc.take();
    };

    if (resends) {
        if (hogs < 0)
            hogs = 2 * QThread::idealThreadCount();
        printf("kx30-bench-link --resends: %d blocks through the layer, three times each with the layer's thread at "
               "normal priority and as the layer sets it up (in turn), with %d busy threads of normal priority in "
               "this process\n", resendBlocks, hogs);
        printf("the minimal main control's thread: %s\n\n",
               deviceRt ? "SCHED_FIFO 20 (its ACKs are not delayed by the load)"
                        : "normal priority (real-time refused: its own ACKs may come late under load)");
        if (layerTid.isEmpty()) {
            fprintf(stderr, "kx30-bench-link: the layer's thread was not found\n");
            return 1;
        }
        const pid_t tidNum = pid_t(layerTid.toInt());
        const int asSet = sched_getscheduler(tidNum);
        sched_param asSetParam{};
        sched_getparam(tidNum, &asSetParam);
        Hogs load(hogs);
        spin(500);
        // Normal priority (as before the layer asked for more) and as the layer set itself
        // up, in turn, three times each, so that changes of the load hit both alike.
        int resent[2] = {0, 0};
        int blocks[2] = {0, 0};
        int givenUp[2] = {0, 0};
        int stale[2] = {0, 0};
        int missing[2] = {0, 0};
        QByteArray loads[2];
        for (int pass = 0; pass < 6; ++pass) {
            const int kind = pass % 2;
            if (kind == 0) {
                sched_param p{};
                sched_setscheduler(tidNum, SCHED_OTHER, &p);
            } else {
                sched_setscheduler(tidNum, asSet, &asSetParam);
            }
            loads[kind] += (loads[kind].isEmpty() ? "" : "; ") + loadAverage();
            const auto events = runLayer(resendBlocks / 5);
            const BatchFigures f = batchFigures(events);
            const int absent = resendBlocks - distinctBlocks(events);
            resent[kind] += f.resent;
            blocks[kind] += f.blocks;
            givenUp[kind] += f.givenUp;
            stale[kind] += f.stale;
            missing[kind] += absent;
            printf("  pass %d, layer thread %-14s: %3d of %d blocks sent again; %d sent before the answer they follow, "
                   "%d never sent\n",
                   pass + 1, qPrintable(policyName(tidNum)), f.resent, f.blocks, f.stale, absent);
        }
        sched_setscheduler(tidNum, asSet, &asSetParam);
        printf("\n");
        for (int kind = 0; kind < 2; ++kind) {
            printf("layer thread %s: %.1f blocks sent again per 300 (%d of %d; %d sent five times)\n"
                   "    blocks written before the main control had answered the transmission before them: %d; "
                   "blocks never sent: %d; load average %s\n",
                   kind == 0 ? "at normal priority (SCHED_OTHER)" : qPrintable(QStringLiteral("as set up (%1)")
                                                                      .arg(asSet == SCHED_FIFO ? QStringLiteral("SCHED_FIFO %1").arg(asSetParam.sched_priority)
                                                                                               : QStringLiteral("SCHED_OTHER"))),
                   blocks[kind] > 0 ? 300.0 * resent[kind] / blocks[kind] : 0.0, resent[kind], blocks[kind],
                   givenUp[kind], stale[kind], missing[kind], loads[kind].constData());
        }
        router.unregisterCommClient(client);
        end.close();
        return 0;
    }

    printf("kx30-bench-link: serial link layer against a minimal main control, paced at 921600 baud "
           "(%.2f us per byte, %.0f us per block of 104 + 2 bytes)\n"
           "machine: %d cores, load average at the start %s; layer thread %s, minimal main controls %s\n"
           "%d rounds, each: 200 bare round trips (and twice 100 after a line time of silence), 4 telegrams of the minimal sender against the minimal "
           "main control and against the simulator, %d telegrams through the layer (5 blocks each)\n\n",
           byteNs / 1000.0, blockLineUs * 1.0, QThread::idealThreadCount(), loadAverage().constData(),
           layerTid.isEmpty() ? "not found" : qPrintable(policyName(pid_t(layerTid.toInt()))),
           deviceRt ? "SCHED_FIFO 20" : "SCHED_OTHER", rounds,
           telegramsPerRound);

    // --- goodput and turnaround, interleaved ------------------------------------------------
    std::vector<double> bare, bareAfterLine, bareAwake, layerTa, refTa, simTa;
    BatchFigures layerSum, refSum;
    double layerSpan = 0, refSpan = 0;
    int layerPeriods = 0, refPeriods = 0;
    int layerStaleRounds = 0, refStaleRounds = 0, simResentRounds = 0;
    SenderFigures refSender, simSender;
    QList<QByteArray> senderWires;
    for (int i = 0; i < 4; ++i)
        senderWires << wire;
    const QByteArray loadStart = loadAverage();
    std::unique_ptr<Hogs> load;
    if (hogs > 0)
        load.reset(new Hogs(hogs));
    for (int r = 0; r < rounds; ++r) {
        const std::vector<double> b = barePtyRoundTrips(200, deviceSched, layerScheduling);
        bare.insert(bare.end(), b.begin(), b.end());
        const std::vector<double> q = barePtyRoundTrips(100, deviceSched, layerScheduling, BareMode::AfterLine);
        bareAfterLine.insert(bareAfterLine.end(), q.begin(), q.end());
        const std::vector<double> w = barePtyRoundTrips(100, deviceSched, layerScheduling, BareMode::AfterLineAwake);
        bareAwake.insert(bareAwake.end(), w.begin(), w.end());

        refMc.take();
        SenderFigures sf;
        runScheduled(layerScheduling, [&]() { sf = minimalSender(refMc.slavePath(), senderWires, quint8(r * 4)); });
        spin(5);
        const auto refEvents = refMc.take();
        appendTurnarounds(refEvents, refTa);
        const BatchFigures rf = batchFigures(refEvents);
        refSender.transmissions += sf.transmissions;
        refSender.resent += sf.resent;
        refSender.givenUp += sf.givenUp;
        refSum.resent += rf.resent;
        refSum.stale += rf.stale;
        refSum.blocks += rf.blocks;
        // A round in which the sender went ahead of its answers shows no goodput a sender
        // that waits for each ACK can have (this sender does so only when an answer is later
        // than its bound).
        if (rf.stale == 0) {
            refSpan += rf.spanNs;
            refPeriods += qMax(0, rf.blocks - 1);
        } else {
            ++refStaleRounds;
        }

        sim->takeTurnaroundsUs();
        SenderFigures simf;
        runScheduled(layerScheduling, [&]() { simf = minimalSender(sim->slavePath(), senderWires, quint8(r * 4)); });
        const QVector<int> st = sim->takeTurnaroundsUs();
        simSender.transmissions += simf.transmissions;
        simSender.resent += simf.resent;
        simSender.givenUp += simf.givenUp;
        // The simulator's turnarounds carry no block: a round with a resend is left out whole.
        if (simf.resent == 0) {
            for (int v : st)
                simTa.push_back(double(v));
        } else {
            ++simResentRounds;
        }

        const auto events = runLayer(telegramsPerRound);
        appendTurnarounds(events, layerTa);
        const BatchFigures lf = batchFigures(events);
        layerSum.blocks += lf.blocks;
        layerSum.resent += lf.resent;
        layerSum.stale += lf.stale;
        layerSum.givenUp += lf.givenUp;
        layerSum.bad += lf.bad;
        if (lf.stale == 0) {
            layerSpan += lf.spanNs;
            layerPeriods += qMax(0, lf.blocks - 1);
        } else {
            ++layerStaleRounds;
        }
    }
    load.reset();
    const QByteArray loadEnd = loadAverage();

    // No turnaround can be shorter than the fastest bare round trip, which has the same two
    // hops and no work in between: a pair below it was timed wrongly and is left out.
    const double floorUs = bare.empty() ? 0.0 : *std::min_element(bare.begin(), bare.end());
    const auto dropBelowFloor = [floorUs](std::vector<double> &v) {
        const size_t before = v.size();
        v.erase(std::remove_if(v.begin(), v.end(), [floorUs](double x) { return x < floorUs; }), v.end());
        return int(before - v.size());
    };
    const int layerBelow = dropBelowFloor(layerTa);
    const int refBelow = dropBelowFloor(refTa);
    const int simBelow = dropBelowFloor(simTa);

    const double bareMedian = percentile(bare, 0.5);
    const double layerMedian = percentile(layerTa, 0.5);
    const double refMedian = percentile(refTa, 0.5);
    const double simMedian = percentile(simTa, 0.5);
    const double goodput = layerSpan > 0 ? 40.0 * layerPeriods / (layerSpan * 1e-9) : 0;
    const double refGoodput = refSpan > 0 ? 40.0 * refPeriods / (refSpan * 1e-9) : 0;
    const double ceiling = 40.0 / ((blockLineUs + bareMedian) * 1e-6);
    const double bareAfterLineMedian = percentile(bareAfterLine, 0.5);
    const double bareAwakeMedian = percentile(bareAwake, 0.5);
    const double awakeCeiling = 40.0 / ((blockLineUs + bareAwakeMedian) * 1e-6);
    // The turnaround's reference: the round trip whose answering side waits as the layer
    // does, after a block's line time, awake when the ACK is due. What the layer adds to the
    // best a sender can do on this machine.
    const Share layerShare = shareOf(layerTa, bareAwake);
    // Against the back-to-back round trip, for comparison: a turnaround this link cannot have.
    const Share layerBareShare = shareOf(layerTa, bare);
    const Share refShare = shareOf(refTa, bareAwake);
    // The simulator's own share: the same minimal sender against it and against the
    // minimal main control, so the sender's own part of the turnaround cancels out.
    const Share simShare = shareOf(simTa, refTa);

    printf("bare pseudo-terminal round trip (2-byte ACK -> 104-byte reply, no layer, no main control): "
           "median %.0f us, p25-p75 %.0f-%.0f us, p90 %.0f us, p99 %.0f us (%zu exchanges)\n",
           bareMedian, percentile(bare, 0.25), percentile(bare, 0.75), percentile(bare, 0.9), percentile(bare, 0.99),
           bare.size());
    printf("    ceiling from it: %.0f B/s = %.3f of the limit %.0f B/s\n", ceiling, ceiling / limit, limit);
    printf("    turnarounds below its fastest exchange (%.0f us) left out as wrongly timed: layer %d, minimal sender "
           "against the minimal main control %d, against the simulator %d\n",
           floorUs, layerBelow, refBelow, simBelow);
    printf("the same round trip after a block's time on the line without traffic (%.0f us), as every turnaround "
           "comes:\n    median %.0f us, p90 %.0f us (%zu exchanges); ceiling from it %.3f of the limit\n",
           106 * byteNs / 1e3, bareAfterLineMedian, percentile(bareAfterLine, 0.9), bareAfterLine.size(),
           40.0 / ((blockLineUs + bareAfterLineMedian) * 1e-6) / limit);
    printf("    with the answering side awake again when the ACK is due (as the layer waits), the turnaround's "
           "reference:\n    median %.0f us, p25-p75 %.0f-%.0f us, p90 %.0f us; ceiling from it %.3f of the limit\n\n",
           bareAwakeMedian, percentile(bareAwake, 0.25), percentile(bareAwake, 0.75), percentile(bareAwake, 0.9),
           awakeCeiling / limit);

    printf("goodput client -> line : ");
    if (layerPeriods > 0)
        printf("%.0f B/s = %.3f of the limit, %.3f of the ceiling after a line time, %.3f of the minimal sender%s\n",
               goodput, goodput / limit, goodput / awakeCeiling, refGoodput > 0 ? goodput / refGoodput : 0.0,
               refGoodput > 0 ? "" : " (minimal sender: not measured)");
    else
        printf("not measurable: the layer went ahead of its answers in every round\n");
    printf("    (%d blocks in %d rounds, %d with a wrong CRC; no target: every ACK follows a block's line time)\n",
           layerSum.blocks, rounds, layerSum.bad);
    printf("    rounds left out: %d of %d, in which the layer wrote a block before the ACK of the transmission "
           "before it\n", layerStaleRounds, rounds);
    printf("resends through the layer: %d blocks sent again, %d sent five times, %d written before the "
           "main control had answered the transmission before them\n",
           layerSum.resent, layerSum.givenUp, layerSum.stale);
    printf("layer turnaround (ACK, timed just before its write -> next transmission read; only between blocks sent "
           "once, each after the ACK before it):\n    median %.0f us, p25-p75 %.0f-%.0f us, p90 %.0f us, p99 %.0f us (%zu turnarounds)\n"
           "    its own share (median minus the awake round trip after a line time): %s; target <= 10 us: %s\n"
           "    above the back-to-back round trip, for comparison: %s\n\n",
           layerMedian, percentile(layerTa, 0.25), percentile(layerTa, 0.75), percentile(layerTa, 0.9),
           percentile(layerTa, 0.99), layerTa.size(), qPrintable(shareText(layerShare)),
           qPrintable(verdictShare(layerShare, 10.0)), qPrintable(shareText(layerBareShare)));

    printf("reference: minimal sender against the minimal main control: ");
    if (refPeriods > 0)
        printf("%.0f B/s = %.3f of the limit;", refGoodput, refGoodput / limit);
    else
        printf("goodput not measurable;");
    printf(" turnaround median %.0f us, p90 %.0f us (%zu turnarounds)\n"
           "    %d blocks sent again, %d given up, %d written before the answer they follow (%d rounds left out);\n"
           "    its share above the awake round trip: %s\n",
           refMedian, percentile(refTa, 0.9), refTa.size(), refSender.resent, refSender.givenUp, refSum.stale,
           refStaleRounds,
           qPrintable(shareText(refShare)));
    printf("simulated main control: the minimal sender's turnaround against it median %.0f us, p90 %.0f us "
           "(%zu turnarounds; %d of %d rounds left out for a resend)\n"
           "    the simulator's own share (minus the same sender's against the minimal main control): %s; "
           "target <= 10 us: %s\n\n",
           simMedian, percentile(simTa, 0.9), simTa.size(), simResentRounds, rounds, qPrintable(shareText(simShare)),
           qPrintable(verdictShare(simShare, 10.0)));

    // --- latency: line -> client ---------------------------------------------------------
    QByteArray small;
    for (int i = 0; i < 16; ++i)
        small.append(char(0x30 + i));
    const QByteArray smallWire = Kx30Sim::buildWireTelegram(kClientAddress, 0x08, 0x22, small);
    std::vector<double> lat;
    int lost = 0;
    int txBytes = 0;
    for (int i = 0; i < samples; ++i) {
        const QByteArray tx = Kx30Sim::frameTransmission(Kx30Sim::splitToBlocks(smallWire, quint8(i)).at(0));
        txBytes = tx.size();
        // Written at once: the moment of the write is when the last byte would have arrived.
        const qint64 lastByte = lineMc.writeNow(tx);
        qint64 stamp = 0;
        QByteArray dg;
        bool ok = false;
        QElapsedTimer w;
        w.start();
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
        lat.push_back(double(stamp - lastByte) / 1e6);
        spin(2);
    }
    const double lineMs = txBytes * byteNs / 1e6;
    printf("latency line -> client : median %.3f ms, p99 %.3f ms after the last byte on the line "
           "(%zu samples, %d lost; a %d-byte transmission takes %.3f ms on the line), load average %s\n",
           percentile(lat, 0.5), percentile(lat, 0.99), lat.size(), lost, txBytes, lineMs,
           loadAverage().constData());
    printf("    target p99 within 1 ms of the line time: %s\n\n", verdict(!lat.empty() && percentile(lat, 0.99) <= 1.0));

    // --- reaction of an idle layer: client -> first byte on the line -------------------------
    std::vector<double> react;
    for (int i = 0; i < samples / 5; ++i) {
        spin(20); // let the layer fall idle
        lineMc.take();
        const int base = lineMc.acknowledged();
        const qint64 sentNs = monotonicNs();
        end.sendDatagram(Kx30Sim::buildWireTelegram(0x08, kClientAddress, 0x7E, small) + char(tid++));
        if (!spinUntil([&]() { return lineMc.acknowledged() > base; }, 1000))
            continue;
        const auto ev = lineMc.take();
        if (!ev.empty())
            react.push_back(double(ev.front().firstReadNs - sentNs) / 1e6);
    }
    printf("idle layer, client -> line: first byte on the line median %.3f ms, p99 %.3f ms after "
           "the datagram (%zu samples; not a target, shows that an idle layer wakes at once)\n\n",
           percentile(react, 0.5), percentile(react, 0.99), react.size());

    // --- idle CPU ----------------------------------------------------------------------
    spin(300);
    const qint64 l0 = layerTid.isEmpty() ? -1 : threadCpuNs(layerTid);
    const qint64 p0 = processCpuNs();
    const qint64 w0 = monotonicNs();
    spin(idleSeconds * 1000);
    const qint64 w1 = monotonicNs();
    const qint64 l1 = layerTid.isEmpty() ? -1 : threadCpuNs(layerTid);
    const qint64 p1 = processCpuNs();
    const double wall = double(w1 - w0);
    double idlePct = -1;
    if (l0 >= 0 && l1 >= 0) {
        idlePct = 100.0 * double(l1 - l0) / wall;
        printf("idle layer thread      : %.3f %% of one core (%.1f us CPU per second of wall time "
               "over %d s)\n", idlePct, double(l1 - l0) / 1e3 / (wall / 1e9), idleSeconds);
        printf("    target < 0.5 %% of one core: %s\n", verdict(idlePct < 0.5));
    } else {
        printf("idle layer thread      : thread not found\n");
    }
    printf("idle process (all threads, main controls and bench included): %.3f %% of one core\n\n",
           100.0 * double(p1 - p0) / wall);

    // --- rows for the README ------------------------------------------------------------------
    const QByteArray loadNow = loadAverage();
    printf("README rows (load average during the goodput rounds: %s at the start, %s at the end):\n\n",
           loadStart.constData(), loadEnd.constData());
    if (layerPeriods > 0)
        printf("| link goodput against a minimal main control | %.3f of the limit, %.3f of the ceiling after a line "
               "time, %.3f of the minimal sender (%d blocks, %d sent again, %d rounds of %d left out) (load %s) | "
               "none (see below) |\n",
               goodput / limit, goodput / awakeCeiling, refGoodput > 0 ? goodput / refGoodput : 0.0, layerSum.blocks,
               layerSum.resent, layerStaleRounds, rounds, loadEnd.constData());
    else
        printf("| link goodput against a minimal main control | not measurable (the layer went ahead of its "
               "answers in every round) (load %s) | none (see below) |\n", loadEnd.constData());
    printf("| bare pseudo-terminal round trip, back to back, interleaved | median %.0f us, p90 %.0f us; ceiling %.3f "
           "of the limit (load %s) | for comparison |\n",
           bareMedian, percentile(bare, 0.9), ceiling / limit, loadEnd.constData());
    printf("| the same after a block's line time without traffic, interleaved | median %.0f us; answering side "
           "awake when the ACK is due: %.0f us, p25-p75 %.0f-%.0f us (ceiling %.3f) (load %s) | reference |\n",
           bareAfterLineMedian, bareAwakeMedian, percentile(bareAwake, 0.25), percentile(bareAwake, 0.75),
           awakeCeiling / limit, loadEnd.constData());
    printf("| minimal sender against the minimal main control | %.3f of the limit; turnaround median %.0f us "
           "(load %s) | reference |\n",
           refGoodput / limit, refMedian, loadEnd.constData());
    printf("| layer turnaround, ACK to next block (blocks sent once) | median %.0f us; own share %s against the "
           "awake round trip after a line time, %s against the back-to-back one (load %s) | <= 10 us above the "
           "awake round trip after a line time |\n",
           layerMedian, qPrintable(shareText(layerShare)), qPrintable(shareText(layerBareShare)), loadEnd.constData());
    printf("| simulator's own share of a turnaround | %s (load %s) | <= 10 us |\n", qPrintable(shareText(simShare)),
           loadEnd.constData());
    printf("| link latency after the last byte | median %.2f ms, p99 %.2f ms (load %s) | p99 within 1 ms of the "
           "line time |\n",
           percentile(lat, 0.5), percentile(lat, 0.99), loadNow.constData());
    printf("| idle layer CPU | %.3f %% of one core (load %s) | < 0.5 %% |\n", idlePct, loadNow.constData());

    router.unregisterCommClient(client);
    end.close();
    return 0;
}
