#include "kx30commlayer.h"

#include "kx30crc.h"
#include "kx30loopback_p.h"
#include "kx30platformpath.h"

#include <QHostAddress>
#include <QMutexLocker>
#include <QSerialPort>
#include <QUdpSocket>
#include <QtDebug>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <poll.h>
#include <pthread.h>
#include <sched.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

namespace {

const char ackCode[] = {'\xFF', '\xF0'};
const char nakCode[] = {'\xFF', '\x0F'};

constexpr qint64 nsPerMs = 1000000;
constexpr qint32 lineBaud = 921600;
// Start bit, eight data bits, stop bit.
constexpr qint64 lineByteNs = Kx30Link::AnswerLedger::lineByteNs;

qint64 monotonicNs()
{
    struct timespec ts;
    ::clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

quint8 byteAt(const QByteArray &bytes, int i)
{
    return static_cast<quint8>(bytes.at(i));
}

quint16 rawBlockOffset(const QByteArray &rawBlock)
{
    return static_cast<quint16>(byteAt(rawBlock, 4) | (byteAt(rawBlock, 5) << 8));
}

// ppoll with a nanosecond timeout; a negative timeout waits without limit.
int pollFor(struct pollfd *fds, nfds_t count, qint64 nsecs)
{
    struct timespec ts;
    struct timespec *tsp = nullptr;
    if (nsecs >= 0) {
        ts.tv_sec = static_cast<time_t>(nsecs / 1000000000);
        ts.tv_nsec = static_cast<long>(nsecs % 1000000000);
        tsp = &ts;
    }
    int rc;
    do {
        rc = ::ppoll(fds, count, tsp, nullptr);
    } while (rc < 0 && errno == EINTR);
    return rc;
}

} // namespace

// Telegrams to name in the next line of one limited kind, each once.
struct kx30CommLayer::NameList
{
    QList<TelegramName> names;
    int more = 0;
    int earlierBlocks = 0; // blocks whose telegrams were no longer kept

    void add(const TelegramName &name)
    {
        if (names.contains(name))
            return;
        if (names.size() < namedTelegrams)
            names.append(name);
        else
            ++more;
    }

    // "receiver 8, sender 200, command 0xA9, telegram id 97; ..." and empties the list.
    QString take()
    {
        QStringList parts;
        for (const TelegramName &n : qAsConst(names))
            parts << QStringLiteral("receiver %1, sender %2, command 0x%3, telegram id %4")
                         .arg(n.receiver)
                         .arg(n.sender)
                         .arg(QString::number(n.command, 16).toUpper().rightJustified(2, QLatin1Char('0')))
                         .arg(n.telegramId);
        QString text = parts.join(QStringLiteral("; "));
        if (more > 0)
            text += QStringLiteral("; and %1 more").arg(more);
        if (earlierBlocks > 0)
            text += QStringLiteral("; and the telegrams of %1 blocks before them").arg(earlierBlocks);
        names.clear();
        more = 0;
        earlierBlocks = 0;
        return text;
    }
};

kx30CommLayer::kx30CommLayer(QObject *parent)
    : QThread(parent)
    , m_serial(new QSerialPort)
    , m_socket(new QUdpSocket)
    // The layer's thread runs no event loop: its loop writes the held-back lines.
    , m_drops(new Kx30Link::DropWatch(Kx30Link::LogLimiter::FlushByPoll))
    , m_foreignLog(new Kx30Link::LogLimiter(Kx30Link::LogLimiter::FlushByPoll))
    , m_nakLog(new Kx30Link::LogLimiter(Kx30Link::LogLimiter::FlushByPoll))
    , m_offsetLog(new Kx30Link::LogLimiter(Kx30Link::LogLimiter::FlushByPoll))
    , m_shortBlockLog(new Kx30Link::LogLimiter(Kx30Link::LogLimiter::FlushByPoll))
    , m_givenUpLog(new Kx30Link::LogLimiter(Kx30Link::LogLimiter::FlushByPoll))
    , m_strayAnswerLog(new Kx30Link::LogLimiter(Kx30Link::LogLimiter::FlushByPoll))
    , m_wrongAnswerLog(new Kx30Link::LogLimiter(Kx30Link::LogLimiter::FlushByPoll))
    , m_sentAgainLog(new Kx30Link::LogLimiter(Kx30Link::LogLimiter::FlushByPoll))
    , m_givenUpNames(std::make_shared<NameList>())
    , m_strayNames(std::make_shared<NameList>())
{
    // Room for a read and an open transmission, kept for the layer's life.
    m_receiveBuffer.reserve(2 * readChunk);
    m_wakeFd = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (m_wakeFd < 0)
        qWarning("Serial layer: cannot create its wake-up handle (errno %d)", errno);
}

kx30CommLayer::~kx30CommLayer()
{
    if (isRunning())
        stop(5000);
    delete m_socket;
    delete m_serial;
    if (m_wakeFd >= 0)
        ::close(m_wakeFd);
}

bool kx30CommLayer::init()
{
    _initSerial();
    _readDbm();
    m_bound = Kx30Link::bindLoopback(*m_socket, Kx30Link::layerPort);
    if (!m_bound) {
        qCritical().noquote() << QStringLiteral("Serial layer: cannot bind UDP port %1: %2")
                                     .arg(Kx30Link::layerPort)
                                     .arg(m_socket->errorString());
        return false;
    }
    // A burst of telegrams from the GUIs waits here while a transmission is in flight;
    // only the router may take that room.
    Kx30Link::enlargeReceiveBuffer(*m_socket);
    if (!Kx30Link::connectLoopback(*m_socket, Kx30Link::routerPort))
        qWarning("Serial layer: port %u cannot be tied to the router's port %u; foreign datagrams are filtered later",
                 unsigned(Kx30Link::layerPort), unsigned(Kx30Link::routerPort));
    m_serial->moveToThread(this);
    m_socket->moveToThread(this);
    return true;
}

quint8 kx30CommLayer::getDbm() const
{
    return m_dbm;
}

bool kx30CommLayer::isBound() const
{
    return m_bound;
}

void kx30CommLayer::setAckTimeout(int msecs)
{
    m_ackTimeoutMs = qMax(0, msecs);
}

int kx30CommLayer::ackTimeout() const
{
    return m_ackTimeoutMs;
}

void kx30CommLayer::setPendingProbe(PendingProbe probe)
{
    m_pendingProbe = std::move(probe);
}

void kx30CommLayer::setWriteTimeout(int msecs)
{
    m_writeTimeoutMs = qMax(1, msecs);
}

int kx30CommLayer::writeTimeout() const
{
    return m_writeTimeoutMs;
}

void kx30CommLayer::setIdleWait(int msecs)
{
    m_idleWaitMs = qMax(1, msecs);
}

bool kx30CommLayer::stop(int msecs)
{
    if (!isRunning())
        return true;
    requestInterruption();
    wakeUp();
    if (wait(static_cast<unsigned long>(qMax(0, msecs))))
        return true;
    qCritical("Serial layer: the thread did not end within %d ms; terminating it", msecs);
    terminate();
    wait();
    return false;
}

void kx30CommLayer::wakeUp()
{
    if (m_wakeFd < 0)
        return;
    const quint64 one = 1;
    ssize_t rc;
    do {
        rc = ::write(m_wakeFd, &one, sizeof one);
    } while (rc < 0 && errno == EINTR);
}

QByteArray kx30CommLayer::receiveBuffer() const
{
    return m_receiveBuffer;
}

QByteArray kx30CommLayer::addressList() const
{
    QMutexLocker lock(&m_adrListMutex);
    return m_adrList;
}

int kx30CommLayer::storedBlockCount() const
{
    return m_storedBlocks.load();
}

int kx30CommLayer::storedBlockCount(quint16 key) const
{
    return m_blockStore.value(key).size();
}

int kx30CommLayer::blockTimerCount() const
{
    return m_blockTimers.size();
}

int kx30CommLayer::queuedTransmissionCount() const
{
    return m_queue.size();
}

int kx30CommLayer::ackFlag() const
{
    return m_ack;
}

int kx30CommLayer::nakFlag() const
{
    return m_nak;
}

int kx30CommLayer::acksReceived() const
{
    return m_acksReceived;
}

int kx30CommLayer::naksReceived() const
{
    return m_naksReceived;
}

qint64 kx30CommLayer::lineBytesRead() const
{
    return m_lineBytesRead.load();
}

void kx30CommLayer::feedBytes(const QByteArray &bytes)
{
    m_receiveBuffer.append(bytes);
    _scanBuffer();
}

void kx30CommLayer::onAdrListChanged(QByteArray &adrList)
{
    QMutexLocker lock(&m_adrListMutex);
    m_adrList = adrList;
    m_adrList.detach();
}

// ---------------------------------------------------------------------------
// Serial port

void kx30CommLayer::_initSerial()
{
    m_serial->setPortName(Kx30::platformPath(QStringLiteral("/dev/ttymxc1")));
    m_serial->setBaudRate(lineBaud, QSerialPort::AllDirections);
    m_serial->setDataBits(QSerialPort::Data8);
    m_serial->setParity(QSerialPort::NoParity);
    m_serial->setStopBits(QSerialPort::OneStop);
    m_serial->setFlowControl(QSerialPort::NoFlowControl);
    if (!m_serial->open(QIODevice::ReadWrite))
        qFatal("Error opening serial: %s", qPrintable(m_serial->errorString()));
    m_serialHungUp = false;
}

void kx30CommLayer::_readDbm()
{
    // The marker is the byte after the first 0xFF 0xC3; everything read here is consumed.
    QByteArray seen;
    for (;;) {
        if (!serialUsable()) {
            // A line that hung up before the first transmission is reopened like one that
            // hangs up later.
            if (!reopenSerial())
                QThread::msleep(50);
            continue;
        }
        if (m_serial->bytesAvailable() == 0) {
            QElapsedTimer clock;
            clock.start();
            if (!m_serial->waitForReadyRead(30000)) {
                if (clock.elapsed() < 30000) {
                    // The port reports an error at once: a hung-up line is reopened,
                    // anything else must not make this loop spin.
                    struct pollfd fds = {static_cast<int>(m_serial->handle()), POLLIN, 0};
                    if (pollFor(&fds, 1, 0) < 0 || (fds.revents & (POLLHUP | POLLERR | POLLNVAL)))
                        markHungUp();
                    m_serial->clearError();
                    QThread::msleep(50);
                } else {
                    qInfo("Serial layer: still waiting for the main control's first transmission");
                }
                continue;
            }
        }
        const QByteArray read = m_serial->readAll();
        m_lineBytesRead += read.size();
        seen.append(read);
        const int start = seen.indexOf(QByteArray::fromRawData("\xFF\xC3", 2));
        if (start >= 0 && start + 2 < seen.size()) {
            m_dbm = byteAt(seen, start + 2);
            qInfo("Serial layer: databyte marker %u", m_dbm);
            return;
        }
        // Keep only what can still be part of the start code and its marker.
        if (start >= 0)
            seen.remove(0, start);
        else if (!seen.isEmpty())
            seen = seen.right(1);
    }
}

void kx30CommLayer::markHungUp()
{
    if (!m_serialHungUp) {
        // Logged once per outage; the reopen attempts that follow are quiet.
        qWarning().noquote() << QStringLiteral("Serial layer: the serial line hung up; reopening %1 about once a second")
                                    .arg(m_serial->portName());
        m_reopenClock.start();
        m_outageClock.start();
        m_droppedInOutage = 0;
    }
    m_serialHungUp = true;
}

bool kx30CommLayer::reopenSerial()
{
    if (serialUsable())
        return true;
    if (m_reopenClock.isValid() && m_reopenClock.elapsed() < reopenIntervalMs)
        return false;
    m_reopenClock.start();
    m_serialHungUp = true;
    m_serial->close();
    m_serial->clearError();
    if (!m_serial->open(QIODevice::ReadWrite)) {
        m_serial->clearError();
        return false;
    }
    // A device that opens but is still hung up (its other end not back yet) stays out.
    struct pollfd fds = {static_cast<int>(m_serial->handle()), POLLIN, 0};
    if (pollFor(&fds, 1, 0) < 0 || ((fds.revents & (POLLHUP | POLLERR | POLLNVAL)) && !(fds.revents & POLLIN))) {
        m_serial->close();
        return false;
    }
    m_serialHungUp = false;
    m_lastSerialEvents = 0;
    m_failedReads = 0;
    // Bytes of the old line belong to transmissions that cannot be completed any more.
    m_receiveBuffer.clear();
    m_outputBytes.clear();
    if (m_droppedInOutage > 0)
        qInfo("Serial layer: the serial line is back after %lld ms; %d transmissions could not be sent meanwhile",
              static_cast<long long>(m_outageClock.elapsed()), m_droppedInOutage);
    else
        qInfo("Serial layer: the serial line is back after %lld ms", static_cast<long long>(m_outageClock.elapsed()));
    m_droppedInOutage = 0;
    return true;
}

bool kx30CommLayer::serialUsable() const
{
    return m_serial->isOpen() && !m_serialHungUp;
}

void kx30CommLayer::noteHangup(short revents)
{
    m_lastSerialEvents = revents;
    // With data still pending the bytes are read first; the read then finds the hang-up.
    if ((revents & (POLLHUP | POLLERR | POLLNVAL)) && !(revents & POLLIN))
        markHungUp();
}

bool kx30CommLayer::pollSerial(qint64 nsecs)
{
    struct pollfd fds[2];
    nfds_t count = 0;
    const bool usable = serialUsable();
    if (usable) {
        fds[count].fd = static_cast<int>(m_serial->handle());
        fds[count].events = POLLIN;
        fds[count].revents = 0;
        ++count;
    }
    // Without a usable port the wait still lasts its time (no busy loop), but a stop
    // request ends it.
    if (!usable && m_wakeFd >= 0 && nsecs != 0) {
        fds[count].fd = m_wakeFd;
        fds[count].events = POLLIN;
        fds[count].revents = 0;
        ++count;
    }
    if (count == 0)
        return false;
    if (pollFor(fds, count, nsecs) <= 0 || !usable)
        return false;
    noteHangup(fds[0].revents);
    return (fds[0].revents & POLLIN) != 0;
}

bool kx30CommLayer::readSerialFor(qint64 nsecs)
{
    if (!m_serial->isOpen())
        return false;
    // Bytes the port object still holds (from the wait for the databyte marker) come first.
    if (m_serial->bytesAvailable() > 0) {
        const QByteArray held = m_serial->readAll();
        m_lineBytesRead += held.size();
        feedBytes(held);
        return true;
    }
    if (!pollSerial(nsecs))
        return false;
    // Read straight from the descriptor: the port object would poll a second time and
    // copy through its own buffer, which costs more than the read on every acknowledgement.
    // The receive buffer keeps its capacity, so a read allocates nothing.
    const int fd = static_cast<int>(m_serial->handle());
    const int before = m_receiveBuffer.size();
    char buffer[readChunk];
    for (;;) {
        const ssize_t r = ::read(fd, buffer, sizeof buffer);
        if (r > 0) {
            m_lineBytesRead += r;
            m_receiveBuffer.append(buffer, static_cast<int>(r));
            if (r < readChunk)
                break;
            continue;
        }
        if (r < 0 && errno == EINTR)
            continue;
        if (m_receiveBuffer.size() > before)
            break;
        const int error = r < 0 ? errno : 0;
        if (r == 0 || error == EIO || error == ENXIO || error == EBADF || (m_lastSerialEvents & (POLLHUP | POLLERR))) {
            markHungUp();
        } else if (++m_failedReads >= 3) {
            // Readable but nothing can be read, again and again: do not spin.
            if (m_failedReads == 3)
                qWarning("Serial layer: reading keeps failing: %s", strerror(error));
            QThread::msleep(10);
        }
        return false;
    }
    m_failedReads = 0;
    _scanBuffer();
    return true;
}

bool kx30CommLayer::_readSerial(int msecs)
{
    return readSerialFor(qMax(0, msecs) * nsPerMs);
}

bool kx30CommLayer::_sendBytes(const QByteArray &bytes)
{
    if (!serialUsable())
        return false;
    // Written straight to the descriptor: the port object's own path arms a notifier and
    // polls before it writes, on every block. Bytes the kernel has accepted have not yet
    // left the port: when they will is counted at the line rate (the ledger's line clock),
    // and the acknowledgement window starts only then.
    const int fd = static_cast<int>(m_serial->handle());
    const qint64 startNs = monotonicNs();
    // The usual case costs one system call: the port takes the whole transmission, and
    // nothing is copied.
    ssize_t accepted;
    do {
        accepted = ::write(fd, bytes.constData(), static_cast<size_t>(bytes.size()));
    } while (accepted < 0 && errno == EINTR);
    if (accepted == bytes.size()) {
        m_ledger.noteWrite(startNs, bytes.size(), startNs);
        return true;
    }
    if (accepted < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
        return writeFailed(errno);
    QElapsedTimer clock;
    clock.start();
    const int limit = m_writeTimeoutMs;
    m_outputBytes = bytes.mid(static_cast<int>(qMax<ssize_t>(accepted, 0)));
    while (!m_outputBytes.isEmpty()) {
        accepted = ::write(fd, m_outputBytes.constData(), static_cast<size_t>(m_outputBytes.size()));
        if (accepted > 0) {
            m_outputBytes.remove(0, static_cast<int>(accepted));
            continue;
        }
        if (accepted < 0 && errno == EINTR)
            continue;
        if (accepted < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
            return writeFailed(errno);
        // The port's buffer is full: wait for room, within the limit.
        const qint64 left = limit * nsPerMs - clock.nsecsElapsed();
        struct pollfd fds = {fd, POLLOUT, 0};
        if (left > 0 && pollFor(&fds, 1, left) > 0)
            continue;
        qWarning("Serial layer: write timed out after %d ms with %lld bytes unsent",
                 limit, static_cast<long long>(m_outputBytes.size()));
        // Drop what is left so a stale half transmission cannot pile up.
        ::tcflush(fd, TCOFLUSH);
        m_outputBytes.clear();
        return false;
    }
    m_ledger.noteWrite(startNs, bytes.size(), monotonicNs());
    return true;
}

bool kx30CommLayer::writeFailed(int error)
{
    if (error == EIO || error == ENXIO || error == EBADF || error == EPIPE)
        markHungUp();
    else
        qWarning("Serial layer: write failed: %s", strerror(error));
    m_outputBytes.clear();
    return false;
}

// ---------------------------------------------------------------------------
// Receiving

void kx30CommLayer::_spoolToPos(int pos)
{
    m_receiveBuffer.remove(0, qBound(0, pos, m_receiveBuffer.size()));
}

void kx30CommLayer::_scanBuffer()
{
    for (;;) {
        bool inTransmission = false;
        int s = 0;
        int i = 0;
        bool restart = false;
        const int size = m_receiveBuffer.size();
        while (i <= size - 2) {
            const quint8 b = byteAt(m_receiveBuffer, i);
            const quint8 c = byteAt(m_receiveBuffer, i + 1);
            const bool even = ((i - s) % 2) == 0;
            if (b <= 3) {
                ++i;
            } else if (b == 0xFF) {
                if (c == 0xF0) {
                    takeAnswer(true);
                    _spoolToPos(i + 2);
                    restart = true;
                    break;
                } else if (c == 0x0F) {
                    takeAnswer(false);
                    _spoolToPos(i + 2);
                    restart = true;
                    break;
                } else if (c == 0xC3) {
                    inTransmission = true;
                    s = i;
                    i += 2;
                } else if (c == 0x3C) {
                    if (inTransmission && even) {
                        const QByteArray transmission = m_receiveBuffer.mid(s, i + 2 - s);
                        _spoolToPos(i + 2);
                        if (transmission.size() > 2)
                            _takeBlock(_transmissionToBlock(transmission));
                        restart = true;
                        break;
                    } else if (inTransmission) {
                        inTransmission = false;
                        i += 2;
                    } else {
                        ++i;
                    }
                } else if (c == 0x00 || c == 0xFF) {
                    if (even) {
                        inTransmission = false;
                        s = 0;
                        i += 2;
                    } else {
                        ++i;
                    }
                } else {
                    ++i;
                }
            } else {
                // A marker byte out of range ends the transmission.
                if (inTransmission && even) {
                    inTransmission = false;
                    s = 0;
                }
                ++i;
            }
        }
        if (restart)
            continue;
        if (inTransmission) {
            // Measured from the transmission's start: garbage in front of it must not
            // make a valid transmission look too long.
            if (i - s > maxTransmission) {
                _spoolToPos(i);
                continue;
            }
            _spoolToPos(s);
            return;
        }
        // A trailing 0xFF may begin a control code completed by the next read.
        // Emptied in place: the buffer keeps its capacity for the next read.
        if (!m_receiveBuffer.isEmpty() && byteAt(m_receiveBuffer, m_receiveBuffer.size() - 1) == 0xFF)
            m_receiveBuffer.remove(0, m_receiveBuffer.size() - 1);
        else
            m_receiveBuffer.resize(0);
        return;
    }
}

QByteArray kx30CommLayer::_transmissionToBlock(const QByteArray &transmission)
{
    QByteArray block;
    const int count = (transmission.size() - 4) / 2;
    if (count <= 0)
        return block;
    block.reserve(count);
    for (int n = 0; n < count; ++n)
        block.append(transmission.at(3 + 2 * n));
    return block;
}

void kx30CommLayer::_takeBlock(const QByteArray &block)
{
    if (block.size() <= 9)
        return;
    QByteArray covered = block.left(block.size() - 2);
    const quint16 computed = calculateCRC16(covered);
    const quint16 received = static_cast<quint16>((byteAt(block, block.size() - 2) << 8) | byteAt(block, block.size() - 1));
    if (computed != received) {
        _sendBytes(QByteArray::fromRawData(nakCode, 2));
        m_nakLog->report([](int n) {
            qDebug("Serial layer: block with a wrong CRC answered with NAK%s", qPrintable(Kx30Link::repeatNote(n)));
        });
        return;
    }
    _sendBytes(QByteArray::fromRawData(ackCode, 2));
    const char receiver = block.at(3);
    bool wanted;
    {
        QMutexLocker lock(&m_adrListMutex);
        wanted = !m_adrList.isEmpty() && m_adrList.contains(receiver);
    }
    if (wanted)
        _addBlock(block.mid(2, block.size() - 4));
}

void kx30CommLayer::insertTime(quint16 key)
{
    m_blockTimers[key].start();
}

QByteArray kx30CommLayer::_addBlock(const QByteArray &rawBlock)
{
    if (rawBlock.size() < 6) {
        const int size = rawBlock.size();
        m_shortBlockLog->report([size](int n) {
            qDebug("Serial layer: raw block of %d bytes ignored%s", size, qPrintable(Kx30Link::repeatNote(n)));
        });
        return QByteArray();
    }
    const quint16 key = static_cast<quint16>(byteAt(rawBlock, 2) | (byteAt(rawBlock, 3) << 8));
    insertTime(key);
    const quint8 flags = byteAt(rawBlock, 0);
    if (flags & 0x40)
        return QByteArray();

    // A repeated block replaces the one stored for the same offset: the newest wins
    // anyway, and the store cannot grow with repeats.
    QMap<quint16, QByteArray> &blocks = m_blockStore[key];
    const int before = blocks.size();
    blocks.insert(rawBlockOffset(rawBlock), rawBlock);
    m_storedBlocks += blocks.size() - before;

    if (!(flags & 0x80))
        return QByteArray();
    const QByteArray datagram = _processRawBlocks(_takeBlocksById(key), key);
    m_blockTimers.remove(key);
    _cleanBlockbuffer();
    return datagram;
}

QList<QByteArray> kx30CommLayer::_takeBlocksById(quint16 key)
{
    // One block per offset, in offset order.
    const QList<QByteArray> blocks = m_blockStore.take(key).values();
    m_storedBlocks -= blocks.size();
    return blocks;
}

bool kx30CommLayer::_pullBlock(QList<QByteArray> &blocks, quint16 offset, QByteArray &block)
{
    for (int n = blocks.size() - 1; n >= 0; --n) {
        if (blocks.at(n).size() >= 6 && rawBlockOffset(blocks.at(n)) == offset) {
            block = blocks.takeAt(n);
            return true;
        }
    }
    return false;
}

QByteArray kx30CommLayer::_processRawBlocks(QList<QByteArray> blocks, quint16 key)
{
    quint16 expected = 0;
    QByteArray bytes;
    char receiver = 0;
    char sender = 0;
    // Indexed by offset once, the later block of an offset replacing the earlier one, so
    // a long telegram is not put together by scanning its blocks for every offset.
    QHash<quint16, QByteArray> byOffset;
    byOffset.reserve(blocks.size());
    for (const QByteArray &b : qAsConst(blocks))
        if (b.size() >= 6)
            byOffset.insert(rawBlockOffset(b), b);
    for (;;) {
        QByteArray block = byOffset.take(expected);
        if (block.isEmpty()) {
            m_offsetLog->report([key, expected](int n) {
                qDebug("Serial layer: blocks of key 0x%04X dropped, offset %u missing%s", key, expected,
                       qPrintable(Kx30Link::repeatNote(n)));
            });
            return QByteArray();
        }
        const quint8 flags = byteAt(block, 0);
        // The chunk never extends past the block, whatever its flags claim.
        const int length = qMin(flags & 0x3F, block.size() - 6);
        bytes.append(block.constData() + 6, length);
        receiver = block.at(1);
        sender = block.at(2);
        if ((flags & 0x80) || byOffset.isEmpty())
            break;
        expected = static_cast<quint16>(expected + length);
    }
    const quint16 lengthField = static_cast<quint16>(bytes.size() - 2);
    QByteArray wire;
    wire.reserve(bytes.size() + 4);
    wire.append(receiver);
    wire.append(sender);
    wire.append(static_cast<char>(lengthField & 0xFF));
    wire.append(static_cast<char>(lengthField >> 8));
    wire.append(bytes);
    const kx30Telegram telegram(static_cast<uchar>(key >> 8), wire);
    const QByteArray datagram = telegram.toDatagram();
    // Only a bound socket sends: an unbound one would pick a random source port, which
    // the router rejects anyway.
    if (m_bound)
        m_socket->writeDatagram(datagram, QHostAddress(QHostAddress::LocalHost), Kx30Link::routerPort);
    return datagram;
}

void kx30CommLayer::_cleanBlockbuffer()
{
    for (auto it = m_blockTimers.begin(); it != m_blockTimers.end();) {
        if (it.value().elapsed() > blockLifetimeMs) {
            m_storedBlocks -= m_blockStore.take(it.key()).size();
            it = m_blockTimers.erase(it);
        } else {
            ++it;
        }
    }
}

// ---------------------------------------------------------------------------
// Sending

void kx30CommLayer::_processTelegramDown(const kx30Telegram &telegram)
{
    if (!telegram.isValid())
        return;
    _sendBlocks(_rawBlocksToBlocks(_telegramToRawBlocks(telegram)), telegram);
}

QList<QByteArray> kx30CommLayer::_telegramToRawBlocks(const kx30Telegram &telegram)
{
    QList<QByteArray> rawBlocks;
    const QByteArray wire = telegram.getTelegram();
    if (wire.size() < 5)
        return rawBlocks;
    const QByteArray tail = wire.mid(4);
    const int count = (tail.size() + maxChunk - 1) / maxChunk;
    for (int k = 0; k < count; ++k) {
        const QByteArray chunk = tail.mid(k * maxChunk, maxChunk);
        const quint16 offset = static_cast<quint16>(k * maxChunk);
        QByteArray raw;
        raw.reserve(6 + chunk.size());
        raw.append(static_cast<char>(chunk.size() | (k == count - 1 ? 0x80 : 0x00)));
        raw.append(static_cast<char>(telegram.receiverAddress()));
        raw.append(static_cast<char>(telegram.senderAddress()));
        raw.append(static_cast<char>(telegram.getTId()));
        raw.append(static_cast<char>(offset & 0xFF));
        raw.append(static_cast<char>(offset >> 8));
        raw.append(chunk);
        rawBlocks.append(raw);
    }
    return rawBlocks;
}

QList<QByteArray> kx30CommLayer::_rawBlocksToBlocks(const QList<QByteArray> &rawBlocks)
{
    QList<QByteArray> blocks;
    for (const QByteArray &raw : rawBlocks) {
        QByteArray block(2, '\0');
        block.append(raw);
        const quint16 crc = calculateCRC16(block);
        block.append(static_cast<char>(crc >> 8));
        block.append(static_cast<char>(crc & 0xFF));
        blocks.append(block);
    }
    return blocks;
}

QByteArray kx30CommLayer::_blockToTransmission(const QByteArray &block)
{
    QByteArray transmission;
    transmission.reserve(2 * block.size() + 4);
    transmission.append('\xFF');
    transmission.append('\xC3');
    for (char byte : block) {
        transmission.append('\0');
        transmission.append(byte);
    }
    transmission.append('\xFF');
    transmission.append('\x3C');
    return transmission;
}

void kx30CommLayer::_sendBlocks(const QList<QByteArray> &blocks, const kx30Telegram &telegram)
{
    for (const QByteArray &block : blocks) {
        Transmission t;
        t.bytes = _blockToTransmission(block);
        t.receiver = telegram.receiverAddress();
        t.sender = telegram.senderAddress();
        t.command = telegram.command();
        t.telegramId = telegram.getTId();
        t.offset = rawBlockOffset(block.mid(2));
        t.last = (byteAt(block, 2) & 0x80) != 0;
        m_queue.append(t);
    }
}

bool kx30CommLayer::_sendTransmission(const Transmission &transmission)
{
    // Answers carry no block number: the ledger counts an answer only while a transmission
    // of this block can still have given it, and an ACK to any of them means the main
    // control has the block.
    forgetQuietRun();
    m_current = transmission;
    m_currentSuspect = false;
    m_ledger.setWindowNs(m_ackTimeoutMs * nsPerMs);
    m_ledger.beginBlock();
    bool acknowledged = false;
    for (int attempt = 0; attempt < sendAttempts && !acknowledged; ++attempt)
        acknowledged = _attemptToSendTransmission(transmission.bytes);
    const TelegramName name{transmission.receiver, transmission.sender, transmission.command, transmission.telegramId};
    const auto noteAcknowledged = [this, &transmission] {
        if (m_currentSuspect)
            return;
        m_acknowledgedRun.append(transmission);
        // Bounded: the oldest go first, counted.
        if (m_acknowledgedRun.size() > runBlocks) {
            m_acknowledgedRun.removeFirst();
            ++m_acknowledgedRunMore;
        }
    };
    if (acknowledged)
        noteAcknowledged();
    // Answers to this block's transmissions that are still on the way must not be taken
    // for the next block. A block acknowledged on its first transmission owes none.
    if (m_ledger.owed() > 0) {
        awaitLateAnswers();
        if (!acknowledged && m_ledger.acknowledged()) {
            acknowledged = true;
            m_ack = 1;
            noteAcknowledged();
        }
    }
    m_runQuietNs = m_ledger.lateBoundNs();
    m_ledger.endBlock();
    if (acknowledged)
        return true;
    // A silent main control under a stream of telegrams gives up every block: bounded, and
    // the line written for many names each telegram lost since the line before.
    const Transmission t = transmission;
    m_givenUpNames->add(name);
    const std::shared_ptr<NameList> names = m_givenUpNames;
    m_givenUpLog->report([t, names](int n) {
        const QString lost = names->take();
        const QString list = n > 1 ? QStringLiteral("; telegrams given up since the last report: %1").arg(lost) : QString();
        qWarning("Serial layer: transmission given up after %d attempts: receiver %u, sender %u, command 0x%02X, telegram id %u, "
                 "offset %u; the telegram does not arrive whole%s%s",
                 sendAttempts, t.receiver, t.sender, t.command, t.telegramId, t.offset, qPrintable(list),
                 qPrintable(Kx30Link::repeatNote(n)));
    });
    return false;
}

bool kx30CommLayer::_attemptToSendTransmission(const QByteArray &transmission)
{
    m_ack = 0;
    m_nak = 0;
    // A write that does not complete in time counts as a failed attempt; its remains were
    // flushed, so nothing answers it.
    if (!_sendBytes(transmission))
        return false;
    // The window starts when the transmission has left the port, and no answer to it can
    // arrive before the answer, too, has had its time on the line.
    m_ledger.noteTransmission();
    // A port that never empties (a broken driver) is not waited for beyond the write limit.
    const qint64 askUntilNs = m_ledger.currentLeftNs() + m_writeTimeoutMs * nsPerMs;
    bool portEmpty = false;
    for (;;) {
        if (m_ledger.acknowledged()) {
            m_ack = 1;
            return true;
        }
        if (m_ledger.refused()) {
            m_nak = 1;
            return false;
        }
        const qint64 now = monotonicNs();
        const qint64 earliest = m_ledger.earliestAnswerNs();
        if (now < earliest) {
            // Sleeping until the answer is due, not through the whole window: a thread that
            // slept through it is woken from the processor's idle state by the answer itself,
            // and that wake-up was the largest part of the time between blocks. An answer to
            // an earlier transmission still ends the wait at once.
            readSerialFor(earliest - now);
            continue;
        }
        if (!portEmpty) {
            // A UART tells what it still holds (a pseudo-terminal tells nothing, and the
            // line time counted above stands).
            const int pending = outputPending();
            if (pending > 0 && now < askUntilNs) {
                m_ledger.notePending(now, pending);
                continue;
            }
            portEmpty = true;
        }
        const qint64 left = m_ledger.windowEndNs() - now;
        if (left > 0) {
            readSerialFor(left);
            continue;
        }
        // What has arrived by now is read before the window is declared over.
        readSerialFor(0);
        m_ack = m_ledger.acknowledged() ? 1 : 0;
        return m_ack != 0;
    }
}

void kx30CommLayer::takeAnswer(bool ack)
{
    (ack ? m_acksReceived : m_naksReceived) += 1;
    if (m_ledger.take(ack, monotonicNs()) == Kx30Link::AnswerLedger::Taken::Stray)
        noteStrayAnswer(ack);
}

void kx30CommLayer::forgetQuietRun()
{
    if (m_ledger.inBlock() || monotonicNs() <= m_runQuietNs)
        return;
    // No answer to the blocks before can still be on the way.
    m_acknowledgedRun.clear();
    m_acknowledgedRunMore = 0;
}

void kx30CommLayer::noteStrayAnswer(bool ack)
{
    forgetQuietRun();
    // The block under way is a suspect too once it has taken an ACK: that ACK may have been
    // an earlier block's doubled answer and this one the block's own (a receive buffer hands
    // several answers over in one read).
    QList<Transmission> suspects = m_acknowledgedRun;
    if (m_ledger.inBlock() && m_ledger.acknowledged() && !m_currentSuspect) {
        suspects.append(m_current);
        m_currentSuspect = true;
    }
    if (suspects.isEmpty()) {
        // No block has taken an answer since the line was quiet: a doubled answer, or one
        // later than the bound, that went nowhere.
        m_strayAnswerLog->report([ack](int n) {
            qDebug("Serial layer: %s that no transmission could take ignored%s", ack ? "ACK" : "NAK",
                   qPrintable(Kx30Link::repeatNote(n)));
        });
        return;
    }
    // One answer more than the transmissions could have given: this one, or one taken
    // earlier for a block it did not belong to, whose own answer then went to the block
    // after it. Which block lost its answer cannot be told, so every block acknowledged
    // since the line was quiet is suspect, the one under way included. A block that is not
    // its telegram's last, of a telegram whose last block is still queued, is sent again
    // before it (once): a repeated middle block does no harm at the main control. Any other
    // (a last block delivers its telegram again when repeated) is named in a warning.
    const auto stillQueued = [this](const Transmission &b) {
        for (const Transmission &q : qAsConst(m_queue))
            if (q.receiver == b.receiver && q.sender == b.sender && q.telegramId == b.telegramId && q.command == b.command)
                return true;
        return false;
    };
    QList<Transmission> again;
    bool named = false;
    for (const Transmission &b : qAsConst(suspects)) {
        if (!b.last && !b.sentAgain && stillQueued(b)) {
            again.append(b);
            again.last().sentAgain = true;
        } else {
            m_strayNames->add({b.receiver, b.sender, b.command, b.telegramId});
            named = true;
        }
    }
    if (m_acknowledgedRunMore > 0) {
        m_strayNames->earlierBlocks += m_acknowledgedRunMore;
        named = true;
    }
    m_acknowledgedRun.clear();
    m_acknowledgedRunMore = 0;
    if (!again.isEmpty()) {
        for (int n = again.size() - 1; n >= 0; --n)
            m_queue.prepend(again.at(n));
        const Transmission first = again.first();
        const int count = again.size();
        m_sentAgainLog->report([ack, first, count](int n) {
            qInfo("Serial layer: %s that no transmission was waiting for: %d blocks of the telegram to receiver %u, "
                  "sender %u, command 0x%02X, telegram id %u sent again, from offset %u%s",
                  ack ? "ACK" : "NAK", count, first.receiver, first.sender, first.command, first.telegramId, first.offset,
                  qPrintable(Kx30Link::repeatNote(n)));
        });
    }
    if (!named)
        return;
    const std::shared_ptr<NameList> names = m_strayNames;
    m_wrongAnswerLog->report([ack, names](int n) {
        qWarning("Serial layer: %s that no transmission was waiting for: an answer went to the wrong block; "
                 "telegrams that may not have arrived whole: %s%s",
                 ack ? "ACK" : "NAK", qPrintable(names->take()), qPrintable(Kx30Link::repeatNote(n)));
    });
}

int kx30CommLayer::outputPending() const
{
    if (m_pendingProbe)
        return qMax(0, m_pendingProbe());
    int pending = 0;
    if (::ioctl(static_cast<int>(m_serial->handle()), TIOCOUTQ, &pending) != 0)
        return 0;
    return qMax(0, pending);
}

void kx30CommLayer::awaitLateAnswers()
{
    // Counted from the block's newest transmission: the answers still owed may be any of
    // its transmissions', in any order.
    const qint64 untilNs = m_ledger.lateBoundNs();
    while (m_ledger.owed() > 0) {
        const qint64 left = untilNs - monotonicNs();
        if (left <= 0) {
            readSerialFor(0);
            return;
        }
        readSerialFor(left);
    }
}

// ---------------------------------------------------------------------------
// Loop

void kx30CommLayer::waitForInput(int msecs)
{
    if (m_serial->bytesAvailable() > 0 || (m_bound && m_socket->hasPendingDatagrams()))
        return;
    struct pollfd fds[3];
    nfds_t count = 0;
    int serialIndex = -1;
    if (serialUsable()) {
        serialIndex = static_cast<int>(count);
        fds[count++] = {static_cast<int>(m_serial->handle()), POLLIN, 0};
    }
    if (m_bound)
        fds[count++] = {static_cast<int>(m_socket->socketDescriptor()), POLLIN, 0};
    int wakeIndex = -1;
    if (m_wakeFd >= 0) {
        wakeIndex = static_cast<int>(count);
        fds[count++] = {m_wakeFd, POLLIN, 0};
    }
    if (count == 0) {
        QThread::msleep(static_cast<unsigned long>(msecs));
        return;
    }
    if (pollFor(fds, count, msecs * nsPerMs) <= 0)
        return;
    if (serialIndex >= 0)
        noteHangup(fds[serialIndex].revents);
    if (wakeIndex >= 0 && (fds[wakeIndex].revents & POLLIN)) {
        quint64 value;
        while (::read(m_wakeFd, &value, sizeof value) > 0) {
        }
    }
}

int kx30CommLayer::flushLogs()
{
    int due = -1;
    const auto take = [&due](int ms) {
        if (ms >= 0 && (due < 0 || ms < due))
            due = ms;
    };
    take(m_drops->flushDue());
    take(m_foreignLog->flushDue());
    take(m_nakLog->flushDue());
    take(m_offsetLog->flushDue());
    take(m_shortBlockLog->flushDue());
    take(m_givenUpLog->flushDue());
    take(m_strayAnswerLog->flushDue());
    take(m_wrongAnswerLog->flushDue());
    take(m_sentAgainLog->flushDue());
    return due;
}

void kx30CommLayer::cleanOnTimer()
{
    if (m_blockTimers.isEmpty())
        return;
    if (m_cleanClock.isValid() && m_cleanClock.elapsed() < blockLifetimeMs)
        return;
    m_cleanClock.start();
    _cleanBlockbuffer();
}

void kx30CommLayer::readDatagrams()
{
    if (!m_bound)
        return;
    QByteArray datagram;
    QHostAddress from;
    quint16 fromPort = 0;
    while (!isInterruptionRequested() && Kx30Link::readDatagram(*m_socket, datagram, from, fromPort)) {
        if (!Kx30Link::isExpectedPeer(from, fromPort, Kx30Link::routerPort)) {
            const QString sender = from.toString();
            m_foreignLog->report([sender, fromPort](int n) {
                qDebug().noquote() << QStringLiteral("Serial layer: %1 datagrams dropped (not the router), the latest from %2:%3")
                                          .arg(n)
                                          .arg(sender)
                                          .arg(fromPort);
            });
            continue;
        }
        if (datagram.isEmpty())
            continue;
        _processTelegramDown(kx30Telegram::fromDatagram(datagram));
        _readSerial(0);
    }
    m_drops->check(*m_socket, QStringLiteral("Serial layer: port %1").arg(Kx30Link::layerPort));
}

void kx30CommLayer::requestRealtime()
{
    // QThread's priorities do nothing under Linux's default policy. The broker's unit allows
    // this priority (LimitRTPRIO); elsewhere the request may be refused, and the layer then
    // runs as an ordinary thread.
    struct sched_param param;
    std::memset(&param, 0, sizeof param);
    param.sched_priority = realtimePriority;
    const int rc = ::pthread_setschedparam(::pthread_self(), SCHED_FIFO, &param);
    if (rc != 0)
        qWarning("Serial layer: real-time scheduling (SCHED_FIFO, priority %d) refused: %s; "
                 "running at normal priority", realtimePriority, strerror(rc));
    else
        qInfo("Serial layer: running with real-time scheduling (SCHED_FIFO, priority %d)", realtimePriority);
}

void kx30CommLayer::run()
{
    requestRealtime();
    // Same order of work as a polling loop (serial bytes, then datagrams, then the
    // queue), but one wait covers the port, the socket and a stop request, so whatever
    // arrives first is handled at once and an idle layer sleeps.
    while (!isInterruptionRequested()) {
        if (!serialUsable())
            reopenSerial();
        // While the line is out the wait is short enough to reopen about once a second;
        // while blocks of incomplete telegrams are stored, short enough to clean them in time.
        int wait = serialUsable() ? int(m_idleWaitMs) : qMin(int(m_idleWaitMs), reopenIntervalMs / 4);
        if (!m_blockTimers.isEmpty())
            wait = qMin(wait, blockLifetimeMs);
        const int logDue = flushLogs();
        if (logDue >= 0)
            wait = qMin(wait, qMax(1, logDue));
        waitForInput(wait);
        _readSerial(0);
        readDatagrams();
        cleanOnTimer();
        while (!m_queue.isEmpty() && !isInterruptionRequested()) {
            const Transmission transmission = m_queue.takeFirst();
            if (!serialUsable()) {
                // Nothing can be written while the line is out: counted, reported once
                // when it is back.
                ++m_droppedInOutage;
                continue;
            }
            // The read that carried the ACK took everything the port held: the next block
            // follows at once, and bytes that come later are read during its window.
            if (!_sendTransmission(transmission))
                _readSerial(0);
        }
    }
    // Close in this thread and hand the objects back to the owner's thread, where they
    // are destroyed.
    m_socket->close();
    m_serial->close();
    m_socket->moveToThread(QObject::thread());
    m_serial->moveToThread(QObject::thread());
}
