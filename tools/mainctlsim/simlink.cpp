/*
 * Plays one end of a serial line over a pseudo terminal. Outgoing telegrams are cut into blocks,
 * queued, framed and sent one at a time; the next block waits until the current one is
 * acknowledged or its attempts are used up. Incoming bytes go through a scanner that yields
 * acknowledgements and blocks, and good blocks are answered before a reassembler joins them into
 * telegrams. Calls that change the link run in the object's own thread through runInOwner, while
 * counters, received telegrams and turnaround times are shared under a mutex. Answers leave at a
 * due time kept by a timer, or straight after their line time in paced mode.
 */
#include "simlink.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <QMutexLocker>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/timerfd.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

namespace Kx30Sim {

// ---------------------------------------------------------------------------------------
// Byte level

quint16 crc16(const char *data, int length)
{
    // The register starts at 0xFFFF and each byte enters at the top, highest bit first, with no
    // final inversion. Empty input therefore returns 0xFFFF, and the nine characters "123456789"
    // give 0x29B1.
    quint16 reg = 0xFFFF;
    for (int i = 0; i < length; ++i) {
        reg ^= quint16(quint8(data[i])) << 8;
        for (int bit = 0; bit < 8; ++bit)
            reg = (reg & 0x8000) ? quint16((reg << 1) ^ 0x1021) : quint16(reg << 1);
    }
    return reg;
}

quint16 crc16(const QByteArray &bytes)
{
    return crc16(bytes.constData(), bytes.size());
}

QByteArray ackBytes()
{
    return QByteArray("\xFF\xF0", 2);
}

QByteArray nakBytes()
{
    return QByteArray("\xFF\x0F", 2);
}

// The checksum is taken before anything is appended, so it covers exactly the bytes present on
// entry. It goes out high byte first, unlike lengths and offsets, which go low byte first.
static void appendCrc(QByteArray &bytes)
{
    const quint16 c = crc16(bytes);
    bytes.append(char(c >> 8));
    bytes.append(char(c & 0xFF));
}

QByteArray buildWireTelegram(quint8 rcv, quint8 snd, quint8 cmd, const QByteArray &data)
{
    QByteArray wire;
    wire.reserve(data.size() + 7);
    // The length counts the command and the data but not the addresses, the length field or the
    // CRC. Three data bytes give a length of 4 in a wire telegram of 10 bytes.
    const quint16 len = quint16(data.size() + 1);
    wire.append(char(rcv));
    wire.append(char(snd));
    wire.append(char(len & 0xFF));
    wire.append(char(len >> 8));
    wire.append(char(cmd));
    wire.append(data);
    appendCrc(wire);
    return wire;
}

// Takes a telegram apart without judging it: a bad CRC only shows in crcOk, and the length field
// is passed on as received while the data's extent comes from the byte count. Anything under 7
// bytes (two addresses, two length bytes, command, two CRC bytes) returns before complete is set.
WireTelegram parseWireTelegram(const QByteArray &wire)
{
    WireTelegram t;
    if (wire.size() < 7)
        return t;
    const auto u = [&wire](int i) { return quint8(wire.at(i)); };
    t.complete = true;
    t.rcv = u(0);
    t.snd = u(1);
    t.length = quint16(u(2) | (u(3) << 8));
    t.cmd = u(4);
    t.data = wire.mid(5, wire.size() - 7);
    t.crc = quint16((u(wire.size() - 2) << 8) | u(wire.size() - 1));
    t.crcOk = crc16(wire.constData(), wire.size() - 2) == t.crc;
    return t;
}

// Cuts a telegram into raw blocks of a six-byte header and a chunk. The flags byte has six bits
// for the chunk length, hence the limit of 63; a chunk size outside 1 to 63, or a wire telegram
// without a body, gives an empty list.
QList<QByteArray> splitToRawBlocks(const QByteArray &wire, quint8 tid, int chunkSize)
{
    QList<QByteArray> blocks;
    if (wire.size() < 5 || chunkSize < 1 || chunkSize > 63)
        return blocks;
    // The four leading bytes are not sent as body: the addresses are repeated in each block header
    // and the length follows from the body size, so the reassembler can rebuild them. A 100-byte
    // telegram in chunks of 40 has a 96-byte body, sent at offsets 0, 40 and 80; the last chunk
    // has 16 bytes and flags 0x90.
    const QByteArray body = wire.mid(4);
    for (int off = 0; off < body.size(); off += chunkSize) {
        const QByteArray chunk = body.mid(off, chunkSize);
        const bool last = off + chunkSize >= body.size();
        QByteArray raw;
        raw.append(char(chunk.size() | (last ? 0x80 : 0x00)));
        raw.append(wire.at(0));
        raw.append(wire.at(1));
        raw.append(char(tid));
        raw.append(char(off & 0xFF));
        raw.append(char((off >> 8) & 0xFF));
        raw.append(chunk);
        blocks.append(raw);
    }
    return blocks;
}

// Puts two zero bytes in front and the CRC behind. The CRC covers the zero bytes as well, so they
// must be added first; collectBlock strips all four again.
QByteArray rawBlockToBlock(const QByteArray &rawBlock)
{
    QByteArray block(2, '\0');
    block.append(rawBlock);
    appendCrc(block);
    return block;
}

QList<QByteArray> splitToBlocks(const QByteArray &wire, quint8 tid)
{
    QList<QByteArray> blocks;
    for (const QByteArray &raw : splitToRawBlocks(wire, tid))
        blocks.append(rawBlockToBlock(raw));
    return blocks;
}

bool blockCrcOk(const QByteArray &block)
{
    if (block.size() < 3)
        return false;
    const int n = block.size();
    const quint16 got = quint16((quint8(block.at(n - 2)) << 8) | quint8(block.at(n - 1)));
    return crc16(block.constData(), n - 2) == got;
}

// Puts the marker before every block byte, so n bytes become 2n + 4. A 0xFF inside the block then
// stands in a data position and cannot be taken for a control code: the bytes FF 01 with marker 2
// travel as FF C3 02 FF 02 01 FF 3C.
QByteArray frameTransmission(const QByteArray &block, quint8 marker)
{
    QByteArray t;
    t.reserve(block.size() * 2 + 4);
    t.append(char(0xFF));
    t.append(char(0xC3));
    for (char b : block) {
        t.append(char(marker));
        t.append(b);
    }
    t.append(char(0xFF));
    t.append(char(0x3C));
    return t;
}

// Reads the header fields even when the chunk turns out to be short, but ok stays unset then, so
// callers must test it first. Bytes behind the stated chunk length are ignored.
RawBlock parseRawBlock(const QByteArray &raw)
{
    RawBlock r;
    if (raw.size() < 6)
        return r;
    const auto u = [&raw](int i) { return quint8(raw.at(i)); };
    r.flags = u(0);
    r.rcv = u(1);
    r.snd = u(2);
    r.tid = u(3);
    r.offset = quint16(u(4) | (u(5) << 8));
    const int len = r.flags & 0x3F;
    if (6 + len > raw.size())
        return r; // chunk length claims more than is there
    r.chunk = raw.mid(6, len);
    r.ok = true;
    return r;
}

QString toHex(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex(' ').toUpper());
}

// Accepts separated bytes, an optional 0x before each part, and several bytes in one part, so
// "0x1A, 2B3C" gives three bytes. A part with an odd number of digits or a wrong digit discards
// everything converted so far. Empty text is valid and also returns an empty array, so only ok
// tells the two apart.
QByteArray fromHex(const QString &text, bool *ok)
{
    QByteArray out;
    bool good = true;
    const QStringList parts = text.split(QRegularExpression(QStringLiteral("[\\s,:]+")),
                                         Qt::SkipEmptyParts);
    for (QString p : parts) {
        if (p.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
            p = p.mid(2);
        if (p.isEmpty() || p.size() % 2 != 0) {
            good = false;
            break;
        }
        for (int i = 0; i < p.size(); i += 2) {
            bool byteOk = false;
            const uint v = p.midRef(i, 2).toUInt(&byteOk, 16);
            if (!byteOk) {
                good = false;
                break;
            }
            out.append(char(v));
        }
        if (!good)
            break;
    }
    if (ok)
        *ok = good;
    return good ? out : QByteArray();
}

qint64 monotonicNs()
{
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

// Sleeps until shortly before the due time and spins the rest: a plain sleep wakes up to
// a tenth of a millisecond late, which is a tenth of a block's time on the line.
static void sleepUntilNs(qint64 dueNs)
{
    // The last 200 microseconds are spun. A due time nearer than that skips the sleep altogether,
    // and one already past returns at once.
    constexpr qint64 spinNs = 200000;
    const qint64 wake = dueNs - spinNs;
    if (wake > monotonicNs()) {
        timespec ts;
        ts.tv_sec = time_t(wake / 1000000000LL);
        ts.tv_nsec = long(wake % 1000000000LL);
        // The wake-up time is absolute, so a sleep cut short by a signal is repeated with the same
        // value and does not grow longer.
        while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &ts, nullptr) == EINTR) {
        }
    }
    while (monotonicNs() < dueNs) {
    }
}

// ---------------------------------------------------------------------------------------
// Scanner: a main control's view of the line. Markers 0..3 are taken, 0xFF in a marker
// position always starts a control code, anything else there ends the transmission.

QList<TransmissionScanner::Item> TransmissionScanner::feed(const QByteArray &bytes)
{
    // State, block and raw bytes are kept between calls, so a transmission may arrive in pieces
    // over several reads. The raw bytes are handed out with it because the receiver works out its
    // time on the line from their number.
    QList<Item> items;
    const auto drop = [&]() {
        items.append({Event::Dropped, QByteArray(), m_raw});
        m_block.clear();
        m_raw.clear();
    };
    for (char ch : bytes) {
        const quint8 b = quint8(ch);
        switch (m_state) {
        case State::Idle:
            if (b == 0xFF)
                m_state = State::IdleFF;
            break;
        case State::IdleFF:
            if (b == 0xF0) {
                items.append({Event::Ack, QByteArray(), ackBytes()});
                m_state = State::Idle;
            } else if (b == 0x0F) {
                items.append({Event::Nak, QByteArray(), nakBytes()});
                m_state = State::Idle;
            } else if (b == 0xC3) {
                m_block.clear();
                m_raw = QByteArray("\xFF\xC3", 2);
                // A further 0xFF keeps this state, so FF FF F0 is still read as an
                // acknowledgement.
                m_state = State::Marker;
            } else if (b != 0xFF) {
                m_state = State::Idle;
            }
            break;
        case State::Marker:
            m_raw.append(ch);
            if (b <= 3) {
                m_state = State::Data;
            } else if (b == 0xFF) {
                m_state = State::MarkerFF;
            } else {
                drop();
                m_state = State::Idle;
            }
            break;
        case State::Data:
            m_raw.append(ch);
            m_block.append(ch);
            // Fifty block bytes are accepted and the 51st ends the transmission. What follows is
            // scanned as idle line until the next control code.
            if (m_block.size() > 50) { // longer than any block: cannot be valid
                drop();
                m_state = State::Idle;
            } else {
                m_state = State::Marker;
            }
            break;
        case State::MarkerFF:
            m_raw.append(ch);
            if (b == 0x3C) {
                items.append({Event::Transmission, m_block, m_raw});
                m_block.clear();
                m_raw.clear();
                m_state = State::Idle;
            } else if (b == 0xC3) {
                // The two bytes just read open a new transmission. They are cut off before the
                // broken one is reported and then become the start of the new raw bytes.
                m_raw.chop(2);
                drop();
                m_raw = QByteArray("\xFF\xC3", 2);
                m_state = State::Marker;
            } else {
                // An acknowledgement that cuts into a transmission still counts: the fragment is
                // reported without the last two bytes, then the code they form is evaluated on its
                // own.
                m_raw.chop(2);
                drop();
                if (b == 0xF0)
                    items.append({Event::Ack, QByteArray(), ackBytes()});
                else if (b == 0x0F)
                    items.append({Event::Nak, QByteArray(), nakBytes()});
                // After FF FF the second 0xFF may be the first half of a code, so it must not be
                // thrown away.
                m_state = b == 0xFF ? State::IdleFF : State::Idle;
            }
            break;
        }
    }
    return items;
}

// A transmission in progress is forgotten without a Dropped item.
void TransmissionScanner::reset()
{
    m_state = State::Idle;
    m_block.clear();
    m_raw.clear();
}

// ---------------------------------------------------------------------------------------

bool Reassembler::add(const QByteArray &rawBlock, Result *out, qint64 nowMs)
{
    // Blocks are collected by sender and transfer id, the id in the high byte of the key, so
    // telegrams that arrive interleaved do not mix. The receiver address is not part of the key.
    const RawBlock rb = parseRawBlock(rawBlock);
    if (!rb.ok)
        return false;
    const quint16 key = quint16(rb.snd | (rb.tid << 8));
    Parts &parts = m_parts[key];
    parts.lastMs = nowMs;
    // Looking up the key above created an entry. It is removed again if this block is the first
    // sight of the transfer, while a transfer already under way just has its time refreshed.
    if (rb.ignored()) {
        if (parts.byOffset.isEmpty())
            m_parts.remove(key);
        return false;
    }
    // A block repeated because its acknowledgement was lost has the same offset and replaces the
    // earlier copy, so its bytes are not added twice.
    parts.byOffset.insert(rb.offset, rawBlock);
    if (!rb.last())
        return false;

    QByteArray body;
    quint16 expected = 0;
    bool complete = false;
    // Follows the chunks from offset 0, each one's size giving the next offset, for example 0, 40,
    // 80. A gap ends the walk without a result. The guard keeps the loop finite even if the 16-bit
    // offset wraps round.
    for (int guard = 0; guard <= parts.byOffset.size(); ++guard) {
        const auto it = parts.byOffset.constFind(expected);
        if (it == parts.byOffset.constEnd())
            break;
        const RawBlock piece = parseRawBlock(it.value());
        body.append(piece.chunk);
        if (piece.last()) {
            complete = true;
            break;
        }
        if (piece.chunk.isEmpty())
            break; // would never advance
        expected = quint16(expected + piece.chunk.size());
    }
    // The parts go whether or not the telegram was complete, so the reference to them must not be
    // used below this line.
    m_parts.remove(key);
    // Transfers whose last block never came are cleared out here, when some other transfer ends;
    // no timer does it.
    for (auto it = m_parts.begin(); it != m_parts.end();) {
        if (nowMs - it.value().lastMs > staleMs)
            it = m_parts.erase(it);
        else
            ++it;
    }
    if (!complete)
        return false;
    if (out) {
        // The body holds command, data and CRC, so leaving out the two CRC bytes gives the length
        // as buildWireTelegram writes it. The telegram's own CRC, which covers addresses and
        // length, can then be checked against the rebuilt bytes.
        const quint16 len = quint16(body.size() - 2);
        out->wire.clear();
        out->wire.append(char(rb.rcv));
        out->wire.append(char(rb.snd));
        out->wire.append(char(len & 0xFF));
        out->wire.append(char(len >> 8));
        out->wire.append(body);
        out->tid = rb.tid;
    }
    return true;
}

void Reassembler::clear()
{
    m_parts.clear();
}

// ---------------------------------------------------------------------------------------

PtyMainControl::PtyMainControl(QObject *parent)
    : QObject(parent)
{
    m_clock.start();
    m_ackTimer = new QTimer(this);
    m_ackTimer->setSingleShot(true);
    // Qt's default timer type may be off by five percent, which would blur an acknowledgement
    // window of a few milliseconds.
    m_ackTimer->setTimerType(Qt::PreciseTimer);
    connect(m_ackTimer, &QTimer::timeout, this, &PtyMainControl::onAckWindowOver);
    m_announceTimer = new QTimer(this);
    m_announceTimer->setTimerType(Qt::PreciseTimer);
    connect(m_announceTimer, &QTimer::timeout, this, &PtyMainControl::onAnnounceTick);
    // Answers are written at their due time by a timer of nanosecond resolution, so the
    // thread never sleeps while blocks arrive: an answer that is due while another block
    // comes in is written on time, as by a main control that reads and writes at once.
    m_answerTimerFd = ::timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    if (m_answerTimerFd >= 0) {
        m_answerNotifier = new QSocketNotifier(m_answerTimerFd, QSocketNotifier::Read, this);
        connect(m_answerNotifier, &QSocketNotifier::activated, this, &PtyMainControl::writeDueAnswers);
    }
}

// close() comes first because it disarms the answer timer and needs that descriptor open. The
// notifier is deleted before its descriptor is closed, so it does not watch a number that may be
// given to another file.
PtyMainControl::~PtyMainControl()
{
    close();
    delete m_answerNotifier;
    if (m_answerTimerFd >= 0)
        ::close(m_answerTimerFd);
    if (m_schedstatFd >= 0)
        ::close(m_schedstatFd);
}

// Runs the function in the thread this object lives in and returns when it is done, so callers may
// capture locals by reference. In the owner thread it is called directly, because a blocking
// queued call to the same thread would deadlock. From another thread the owner's event loop must
// be running, or the caller waits for ever.
void PtyMainControl::runInOwner(const std::function<void()> &fn) const
{
    if (QThread::currentThread() == thread()) {
        fn();
        return;
    }
    QMetaObject::invokeMethod(const_cast<PtyMainControl *>(this), fn,
                              Qt::BlockingQueuedConnection);
}

// Opens the pseudo terminal and, if a path is given, puts a symlink to its slave side there. An
// open link is closed first, and every failure closes again whatever was opened by then and leaves
// its reason in errorString().
bool PtyMainControl::open(const QString &symlinkPath)
{
    bool result = false;
    runInOwner([&]() {
        close();
        m_error.clear();
        noteHeldUp(); // the first read is looked at, too
        const auto fail = [this](const QString &what) {
            // errno is turned into text before close(), whose own system calls may change it.
            m_error = what + QStringLiteral(": ") + QString::fromLocal8Bit(strerror(errno));
            close();
        };
        m_master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (m_master < 0)
            return fail(QStringLiteral("posix_openpt"));
        if (grantpt(m_master) != 0 || unlockpt(m_master) != 0)
            return fail(QStringLiteral("grantpt/unlockpt"));
        char name[128];
        if (ptsname_r(m_master, name, sizeof name) != 0)
            return fail(QStringLiteral("ptsname"));
        m_slavePath = QString::fromLocal8Bit(name);
        // readAvailable() and pumpWrite() loop until the kernel has no more bytes or no more room;
        // on a blocking descriptor they would hang there.
        fcntl(m_master, F_SETFL, fcntl(m_master, F_GETFL) | O_NONBLOCK);
        // The simulator keeps a slave descriptor open for its whole life: without one the
        // master reports hang-up whenever the other side closes, and settings set here
        // would be lost before the program under test opens the port.
        m_slave = ::open(name, O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        if (m_slave < 0)
            return fail(QStringLiteral("open slave"));
        termios tio;
        if (tcgetattr(m_slave, &tio) != 0)
            return fail(QStringLiteral("tcgetattr"));
        // Raw mode switches off echo, line editing and character translation, which would
        // otherwise alter or swallow bytes of a binary protocol.
        cfmakeraw(&tio);
        cfsetispeed(&tio, B921600);
        cfsetospeed(&tio, B921600);
        tio.c_cflag |= CLOCAL | CREAD;
        if (tcsetattr(m_slave, TCSANOW, &tio) != 0)
            return fail(QStringLiteral("tcsetattr"));

        if (!symlinkPath.isEmpty()) {
            const QFileInfo fi(symlinkPath);
            if (!QDir().mkpath(fi.absolutePath())) {
                m_error = QStringLiteral("cannot create ") + fi.absolutePath();
                close();
                return;
            }
            // The symlink test has to come first: exists() follows the link and reports false for
            // one left behind with no target, on which symlink() would then fail. Anything at the
            // path that is not a symlink is left alone and makes the call fail.
            if (fi.isSymLink()) {
                QFile::remove(symlinkPath);
            } else if (fi.exists()) {
                m_error = symlinkPath + QStringLiteral(" exists and is not a symlink");
                close();
                return;
            }
            if (::symlink(name, QFile::encodeName(symlinkPath).constData()) != 0)
                return fail(QStringLiteral("symlink ") + symlinkPath);
            m_linkPath = symlinkPath;
        }

        m_readNotifier = new QSocketNotifier(m_master, QSocketNotifier::Read, this);
        connect(m_readNotifier, &QSocketNotifier::activated, this, &PtyMainControl::onReadable);
        m_writeNotifier = new QSocketNotifier(m_master, QSocketNotifier::Write, this);
        // The master is writable nearly all the time, so an enabled notifier would fire without
        // pause. pumpWrite() switches it on only while bytes are left over.
        m_writeNotifier->setEnabled(false);
        connect(m_writeNotifier, &QSocketNotifier::activated, this, &PtyMainControl::pumpWrite);
        result = true;
    });
    return result;
}

// Can be called in any state, also halfway through a failed open(). Queued blocks are discarded
// without a sendFinished signal; received telegrams, counters and fault settings are kept.
void PtyMainControl::close()
{
    runInOwner([this]() {
        // The notifiers go before the descriptors they watch are closed below.
        delete m_readNotifier;
        m_readNotifier = nullptr;
        delete m_writeNotifier;
        m_writeNotifier = nullptr;
        if (!m_linkPath.isEmpty()) {
            const QFileInfo fi(m_linkPath);
            // The link is removed only while it still points to this slave, since another instance
            // may have put its own link at the same path.
            if (fi.isSymLink() && fi.symLinkTarget() == m_slavePath)
                QFile::remove(m_linkPath);
            m_linkPath.clear();
        }
        if (m_slave >= 0)
            ::close(m_slave);
        if (m_master >= 0)
            ::close(m_master);
        m_slave = m_master = -1;
        m_slavePath.clear();
        m_writeBuffer.clear();
        m_queue.clear();
        m_busy = false;
        m_ackTimer->stop();
        m_announceTimer->stop();
        m_scanner.reset();
        m_afterAck.clear();
        m_dueAnswers.clear();
        // With no answers left this disarms the timer.
        armAnswerTimer();
    });
}

bool PtyMainControl::isOpen() const
{
    return m_master >= 0;
}

QString PtyMainControl::slavePath() const
{
    return m_slavePath;
}

QString PtyMainControl::linkPath() const
{
    return m_linkPath;
}

QString PtyMainControl::errorString() const
{
    return m_error;
}

// --- sending ---------------------------------------------------------------------------

void PtyMainControl::setMarker(quint8 marker)
{
    // Takes effect with the next block from the queue. The block in flight was framed when it was
    // started and keeps its marker through all its attempts.
    runInOwner([=]() { m_marker = marker; });
}

quint8 PtyMainControl::marker() const
{
    return m_marker;
}

static QByteArray announceBlock()
{
    // Flags bit 6: the layer acknowledges the block and never delivers it.
    QByteArray raw;
    // The chunk length in the low bits is 0, so the finished block has 2 + 6 + 2 = 10 bytes and
    // its transmission 24.
    raw.append(char(0x40));
    raw.append(char(0x00));
    raw.append(char(0x08));
    raw.append(char(0x00));
    raw.append(char(0x00));
    raw.append(char(0x00));
    return rawBlockToBlock(raw);
}

// Written straight to the line, past the queue: nothing waits for its acknowledgement and it is
// not repeated.
void PtyMainControl::sendFirstTransmission(quint8 marker)
{
    runInOwner([=]() {
        m_firstMarker = marker;
        writeLine(frameTransmission(announceBlock(), marker));
    });
}

// Repeats the announce block until the peer acknowledges it, holding back queued blocks meanwhile.
// With maxCount 3 it is written now and on the next two ticks, and the tick after that gives up; a
// negative count has no limit.
void PtyMainControl::announce(quint8 marker, int intervalMs, int maxCount)
{
    runInOwner([=]() {
        m_firstMarker = marker;
        m_announceTransmission = frameTransmission(announceBlock(), marker);
        m_announceLeft = maxCount;
        m_announceWaitAck = true;
        m_announceTimer->start(qMax(1, intervalMs));
        // The first one goes out now rather than after a full interval.
        onAnnounceTick();
    });
}

bool PtyMainControl::isAnnouncing() const
{
    return m_announceTimer->isActive();
}

void PtyMainControl::onAnnounceTick()
{
    if (!m_announceWaitAck || m_busy) // a queued send is in flight; try on the next tick
        return;
    if (m_announceLeft == 0) {
        // The timer and the flag must be cleared before startNext(), which refuses to send while
        // both are set. Blocks queued during the announcement go out from here, although nobody
        // answered.
        m_announceTimer->stop();
        m_announceWaitAck = false;
        startNext();
        return;
    }
    if (m_announceLeft > 0)
        --m_announceLeft;
    writeLine(m_announceTransmission);
}

void PtyMainControl::sendTelegram(quint8 rcv, quint8 snd, quint8 cmd, const QByteArray &data,
                                  quint8 tid)
{
    sendWire(buildWireTelegram(rcv, snd, cmd, data), tid);
}

// All blocks of a telegram are queued in one go in the owner thread, so blocks of another telegram
// cannot get in between. Sending goes on after the return; sendFinished reports the outcome with
// the last block.
void PtyMainControl::sendWire(const QByteArray &wire, quint8 tid)
{
    runInOwner([=]() {
        const QList<QByteArray> blocks = splitToBlocks(wire, tid);
        for (int i = 0; i < blocks.size(); ++i) {
            Outgoing o;
            o.block = blocks.at(i);
            o.tid = tid;
            o.lastOfTelegram = i == blocks.size() - 1;
            m_queue.append(o);
        }
        emit telegramQueued(wire, tid);
        startNext();
    });
}

// Queues a ready-made block just as it is, without checking or renewing its CRC, so a deliberately
// wrong block can be sent with the usual acknowledgement and retry handling.
void PtyMainControl::sendBlock(const QByteArray &block)
{
    runInOwner([=]() {
        Outgoing o;
        o.block = block;
        // Behind the two leading bytes come flags, receiver and sender, which puts the transfer id
        // at index 5.
        o.tid = block.size() > 5 ? quint8(block.at(5)) : 0;
        m_queue.append(o);
        startNext();
    });
}

void PtyMainControl::writeRaw(const QByteArray &bytes)
{
    runInOwner([=]() { writeLine(bytes); });
}

void PtyMainControl::writeNoise(int count, quint32 seed, bool allowFF)
{
    runInOwner([=]() {
        QRandomGenerator gen(seed);
        QByteArray noise;
        noise.reserve(count);
        while (noise.size() < count) {
            // The upper bound is exclusive: 255 yields 0 to 254, so without allowFF the noise
            // cannot contain the start of a control code. The same seed gives the same bytes
            // again.
            const quint8 b = quint8(gen.bounded(allowFF ? 256 : 255));
            noise.append(char(b));
        }
        writeLine(noise);
    });
}

bool PtyMainControl::isSendIdle() const
{
    bool idle = false;
    runInOwner([&]() { idle = !m_busy && m_queue.isEmpty(); });
    return idle;
}

int PtyMainControl::pendingSends() const
{
    int n = 0;
    runInOwner([&]() { n = m_queue.size() + (m_busy ? 1 : 0); });
    return n;
}

// The short local event loops let timers and notifiers of this thread go on working. A plain sleep
// in the owner thread would block the very acknowledgements being waited for. Idle is tested
// before the time, so an empty queue returns true even with a timeout of 0.
bool PtyMainControl::waitForSendIdle(int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    while (!isSendIdle()) {
        if (t.elapsed() > timeoutMs)
            return false;
        QEventLoop loop;
        QTimer::singleShot(2, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

void PtyMainControl::setAckWindowMs(int ms)
{
    runInOwner([=]() { m_ackWindowMs = qMax(1, ms); });
}

int PtyMainControl::ackWindowMs() const
{
    return m_ackWindowMs;
}

void PtyMainControl::setMaxAttempts(int n)
{
    runInOwner([=]() { m_maxAttempts = qMax(1, n); });
}

int PtyMainControl::maxAttempts() const
{
    return m_maxAttempts;
}

// The single place where a block leaves the queue. It may be called at any time and does nothing
// while a block is in flight, the queue is empty, the link is closed or an announcement is still
// unanswered.
void PtyMainControl::startNext()
{
    if (m_busy || m_queue.isEmpty() || m_master < 0)
        return;
    if (m_announceWaitAck && m_announceTimer->isActive())
        return; // the layer is not listening yet
    m_current = m_queue.takeFirst();
    // Framed once and kept. Faults are applied to a copy for each attempt, so a retry carries the
    // undamaged bytes.
    m_currentTransmission = frameTransmission(m_current.block, m_marker);
    m_busy = true;
    m_attempt = 0;
    attempt();
}

// Applies pending faults to one attempt and clears them, so the following retry is unaffected.
QByteArray PtyMainControl::applyOutgoingFaults(QByteArray t)
{
    // Two bytes open and two close the transmission, and each block byte takes two, so data byte i
    // is at 3 + 2i. For a 10-byte block, index 4 is position 11; an index out of range, such as
    // -1, picks the middle byte 5 at position 13.
    const int blockLen = (t.size() - 4) / 2;
    const auto posOf = [&](int idx) {
        if (idx < 0 || idx >= blockLen)
            idx = blockLen / 2;
        return 3 + 2 * idx;
    };
    if (blockLen <= 0)
        return t;
    if (m_corruptPending) {
        m_corruptPending = false;
        const int p = posOf(m_corruptIndex);
        // A mask of 0 would change nothing, so the lowest bit is flipped instead.
        t[p] = char(quint8(t.at(p)) ^ (m_corruptMask ? m_corruptMask : 0x01));
    }
    if (m_dropPending) {
        m_dropPending = false;
        // Only the data byte goes and its marker stays, so the receiver takes the next marker for
        // data and all later pairs are shifted. This comes after the corruption, whose position is
        // worked out for the full length.
        t.remove(posOf(m_dropIndex), 1);
    }
    return t;
}

void PtyMainControl::attempt()
{
    ++m_attempt;
    {
        QMutexLocker lock(&m_mutex);
        ++m_counters.transmissionsSent;
        if (m_attempt > 1)
            ++m_counters.retries;
    }
    writeLine(applyOutgoingFaults(m_currentTransmission));
    // The window starts once writeLine() has returned. In paced mode that is after the last byte
    // has had its time on the line, so long blocks do not use up their own window.
    m_ackTimer->start(m_ackWindowMs);
}

void PtyMainControl::onAckWindowOver()
{
    if (!m_busy)
        return;
    // An acknowledgement may be waiting unread when the loop was busy: read it first.
    onReadable();
    // The read may have finished this block and started the next one, or repeated it after a
    // refusal. A running timer means a new attempt is already waiting, which must not be repeated
    // here.
    if (!m_busy || m_ackTimer->isActive())
        return;
    if (m_attempt < m_maxAttempts)
        attempt();
    else
        finishCurrent(false);
}

// Ends the block in flight, acknowledged or given up, and starts the next one. sendFinished comes
// once per telegram, with its last block, and reports success only if none of its blocks was given
// up.
void PtyMainControl::finishCurrent(bool ok)
{
    m_ackTimer->stop();
    m_busy = false;
    if (!ok) {
        {
            QMutexLocker lock(&m_mutex);
            ++m_counters.givenUp;
        }
        emit transmissionGivenUp(m_currentTransmission);
        // Later blocks of the same telegram still go out, as on the real line, but the
        // telegram is reported as failed.
        m_current.telegramOk = false;
        if (!m_current.lastOfTelegram) {
            // Marks the remaining blocks up to the end of this telegram and no further, so the
            // next telegram in the queue starts with a good state.
            for (Outgoing &o : m_queue) {
                o.telegramOk = false;
                if (o.lastOfTelegram)
                    break;
            }
        }
    }
    if (m_current.lastOfTelegram)
        emit sendFinished(m_current.tid, m_current.telegramOk);
    startNext();
}

// --- fault injection -------------------------------------------------------------------

void PtyMainControl::setNoAck(int count)
{
    // A positive count leaves that many blocks unanswered, a negative one all of them until it is
    // changed, and 0 switches it off. Blocks with a bad CRC use up the count, too.
    runInOwner([=]() { m_noAck = count; });
}

void PtyMainControl::setNak(int count)
{
    // Counts like setNoAck(), but only blocks with a good CRC use it up; bad ones are refused
    // anyway.
    runInOwner([=]() { m_nak = count; });
}

// Kept in microseconds and applied to acknowledgements of good blocks; refusals are not delayed.
// Answers with a fault of their own use that fault's delay instead.
void PtyMainControl::setAckDelayMs(int ms)
{
    runInOwner([=]() { m_ackDelayUs = qMax(0, ms) * 1000; });
}

void PtyMainControl::setAckDelayUs(int us)
{
    runInOwner([=]() { m_ackDelayUs = qMax(0, us); });
}

void PtyMainControl::setOverdueLimitUs(int us)
{
    runInOwner([=]() {
        m_overdueLimitNs = qint64(qMax(0, us)) * 1000;
        noteHeldUp(); // counted from here
    });
}

void PtyMainControl::setAnswerFault(int nth, Answer how, int lateMs)
{
    setAnswerFaultUs(nth, how, qMax(0, lateMs) * 1000);
}

void PtyMainControl::setAnswerFaultUs(int nth, Answer how, int lateUs, int copyGapUs)
{
    runInOwner([=]() {
        if (nth < 1)
            return;
        // nth counts from the next block, which is 1, because takeBlock() raises the number before
        // looking it up. After 12 blocks, nth = 2 hits block 14. A second fault for the same block
        // replaces the first.
        m_answerFaults.insert(m_blockNumber + nth, {how, qMax(0, lateUs), qMax(0, copyGapUs)});
    });
}

int PtyMainControl::pendingAnswerFaults() const
{
    int n = 0;
    runInOwner([&]() { n = m_answerFaults.size(); });
    return n;
}

// Hits the next attempt written, which may be a retry of the block in flight. An index outside the
// block picks its middle byte.
void PtyMainControl::corruptNext(int blockByteIndex, quint8 xorMask)
{
    runInOwner([=]() {
        m_corruptPending = true;
        m_corruptIndex = blockByteIndex;
        m_corruptMask = xorMask;
    });
}

void PtyMainControl::dropNext(int blockByteIndex)
{
    runInOwner([=]() {
        m_dropPending = true;
        m_dropIndex = blockByteIndex;
    });
}

// Affects blocks still to come: answers already scheduled keep their delay, and the block
// numbering goes on.
void PtyMainControl::clearFaults()
{
    runInOwner([=]() {
        m_noAck = 0;
        m_nak = 0;
        m_ackDelayUs = 0;
        m_answerFaults.clear();
        m_corruptPending = false;
        m_dropPending = false;
    });
}

// --- pacing ----------------------------------------------------------------------------

void PtyMainControl::setLinePacing(bool on)
{
    runInOwner([=]() { m_pacing = on; });
}

bool PtyMainControl::linePacing() const
{
    return m_pacing;
}

qint64 PtyMainControl::lastTransmissionEndNs() const
{
    QMutexLocker lock(&m_mutex);
    return m_lastTransmissionEndNs;
}

// --- writing ---------------------------------------------------------------------------

void PtyMainControl::writeLine(const QByteArray &bytes)
{
    if (m_master < 0 || bytes.isEmpty())
        return;
    {
        QMutexLocker lock(&m_mutex);
        m_counters.bytesSent += bytes.size();
    }
    // Only block transmissions set the end time that lastTransmissionEndNs() returns; two-byte
    // answers and noise that does not look like one leave it alone.
    const bool isTransmission = bytes.size() >= 4 && quint8(bytes.at(0)) == 0xFF
                                && quint8(bytes.at(1)) == 0xC3;
    if (!m_pacing) {
        // Appended even if the line could take the bytes directly, so they cannot overtake earlier
        // ones still waiting for room.
        m_writeBuffer.append(bytes);
        pumpWrite();
        if (isTransmission) {
            QMutexLocker lock(&m_mutex);
            m_lastTransmissionEndNs = monotonicNs();
        }
        return;
    }
    // Paced: the bytes are handed over when the last of them has had its time on a
    // 921600 baud line, so the reader sees them when a UART would have delivered the last
    // one. (Trickling them out in pieces would not be more faithful: every piece waits
    // for a kernel worker on the writer's CPU, which a precise wait keeps from running.)
    m_writeBuffer.append(bytes);
    // The line carries one thing at a time: a write begins when the previous one has had its time,
    // even if it is asked for earlier. Calls in quick succession therefore go out back to back.
    const qint64 start = qMax(monotonicNs(), m_txLineFreeNs);
    const qint64 due = start + qint64(bytes.size() * kLineByteNs);
    sleepUntilNs(due);
    m_txLineFreeNs = due;
    if (isTransmission) {
        QMutexLocker lock(&m_mutex);
        // Stamped before the bytes are handed over, so the peer's reaction cannot come earlier
        // than the stamp.
        m_lastTransmissionEndNs = monotonicNs();
    }
    pumpWrite();
}

// Writes as much as the terminal takes. The rest stays in the buffer and the write notifier calls
// this again when there is room.
void PtyMainControl::pumpWrite()
{
    while (!m_writeBuffer.isEmpty() && m_master >= 0) {
        const ssize_t w = ::write(m_master, m_writeBuffer.constData(), size_t(m_writeBuffer.size()));
        if (w > 0) {
            m_writeBuffer.remove(0, int(w));
            continue;
        }
        if (w < 0 && errno == EINTR)
            continue;
        break; // EAGAIN: the reader is behind; wait for room
    }
    if (m_writeNotifier)
        m_writeNotifier->setEnabled(!m_writeBuffer.isEmpty());
}

// --- receiving -------------------------------------------------------------------------

QByteArray PtyMainControl::readAvailable()
{
    QByteArray bytes;
    char buf[4096];
    while (m_master >= 0) {
        const ssize_t r = ::read(m_master, buf, sizeof buf);
        if (r > 0) {
            bytes.append(buf, int(r));
            continue;
        }
        if (r < 0 && errno == EINTR)
            continue;
        break;
    }
    return bytes;
}

// Without pacing it reads once and returns to the event loop. In paced mode it stays in the loop
// as long as the peer's next transmission follows an acknowledgement directly.
void PtyMainControl::onReadable()
{
    if (m_master < 0)
        return;
    // Stamped before the read: the bytes were there when the wait ended.
    qint64 readNs = monotonicNs();
    // Looked at when the thread wakes and when it goes back to sleep: the wait before the
    // read and any held up while answering.
    noteHeldUp();
    const auto beforeSleep = qScopeGuard([this] { noteHeldUp(); });
    for (;;) {
        const QByteArray bytes = readAvailable();
        if (!bytes.isEmpty())
            handleBytes(bytes, readNs);
        // The wait comes before runAfterAck(), so that collecting the last telegram does not delay
        // the time noted for the next arrival. A successful wait also renews readNs for the next
        // round.
        const bool next = m_pacing && m_master >= 0 && awaitNextTransmission(&readNs);
        runAfterAck();
        if (!next)
            return;
    }
}

bool PtyMainControl::awaitNextTransmission(qint64 *readNs)
{
    // Paced mode, right after one of our ACKs: the peer's next transmission is due at
    // once, so wait for it on the descriptor itself. A round through the event loop and
    // its notifier would add its own wake-up to every block and be charged to the peer.
    if (m_ackWrittenNs <= 0)
        return false;
    qint64 until = m_ackWrittenNs + kPacedFollowUpNs;
    // The acknowledgement timer cannot fire while this method blocks the thread, so the wait must
    // end no later than that timer would.
    if (m_busy) { // our own acknowledgement window still rules
        if (!m_ackTimer->isActive())
            return false;
        until = qMin(until, monotonicNs() + qint64(m_ackTimer->remainingTime()) * 1000000);
    }
    for (;;) {
        const qint64 left = until - monotonicNs();
        if (left <= 0)
            return false;
        pollfd p{m_master, POLLIN, 0};
        timespec ts{time_t(left / 1000000000LL), long(left % 1000000000LL)};
        // After a signal the loop works out the remaining time afresh, so interruptions do not
        // prolong the wait.
        const int rc = ppoll(&p, 1, &ts, nullptr);
        if (rc > 0) {
            *readNs = monotonicNs();
            return (p.revents & POLLIN) != 0;
        }
        if (rc < 0 && errno != EINTR)
            return false;
    }
}

void PtyMainControl::handleBytes(const QByteArray &bytes, qint64 readNs)
{
    {
        QMutexLocker lock(&m_mutex);
        m_counters.bytesReceived += bytes.size();
    }
    emit rawReceived(bytes);
    if (!m_scanner.inTransmission()) {
        // A new transmission cannot have begun before the previous one's time on the line was
        // over, even if both were read almost together.
        m_rxTransmissionStartNs = qMax(readNs, m_rxLineFreeNs);
        // Only a transmission that directly follows an acknowledgement gives a turnaround sample.
        // The time stamp is cleared below in any case, so each acknowledgement gives one sample at
        // most.
        if (m_pacing && m_ackWrittenNs > 0 && bytes.startsWith(QByteArray("\xFF\xC3", 2))) {
            QMutexLocker lock(&m_mutex);
            if (m_turnaroundsUs.size() < 1000000)
                m_turnaroundsUs.append(int((readNs - m_ackWrittenNs) / 1000));
        }
        m_ackWrittenNs = 0;
    }
    const QList<TransmissionScanner::Item> items = m_scanner.feed(bytes);
    for (const TransmissionScanner::Item &item : items) {
        switch (item.event) {
        case TransmissionScanner::Event::Ack:
            {
                QMutexLocker lock(&m_mutex);
                ++m_counters.acksReceived;
            }
            emit ackReceived();
            // A block in flight has first claim on an acknowledgement, then a running
            // announcement. One that nobody waits for is merely counted.
            if (m_busy) {
                finishCurrent(true);
            } else if (m_announceWaitAck) {
                m_announceWaitAck = false;
                m_announceTimer->stop();
                emit announceAcknowledged();
                startNext();
            }
            break;
        case TransmissionScanner::Event::Nak:
            {
                QMutexLocker lock(&m_mutex);
                ++m_counters.naksReceived;
            }
            emit nakReceived();
            if (m_busy) {
                // A refusal repeats the block at once instead of waiting for the window to end;
                // attempt() starts the timer again.
                m_ackTimer->stop();
                if (m_attempt < m_maxAttempts)
                    attempt();
                else
                    finishCurrent(false);
            }
            break;
        case TransmissionScanner::Event::Transmission: {
            const qint64 lineEnd = m_rxTransmissionStartNs
                                   + qint64(item.raw.size() * kLineByteNs);
            m_rxLineFreeNs = lineEnd;
            takeBlock(item.block, lineEnd);
            break;
        }
        case TransmissionScanner::Event::Dropped: {
            QMutexLocker lock(&m_mutex);
            ++m_counters.droppedTransmissions;
            break;
        }
        }
        // The scanner has already consumed the whole read, so being inside a transmission here
        // means the read ended partway through the next one, whose time starts no earlier than the
        // end of the last.
        if (m_scanner.inTransmission())
            m_rxTransmissionStartNs = qMax(readNs, m_rxLineFreeNs);
    }
}

// Decides the answer to one received block, in this order: a fault set for its number, the
// unanswered count, the refusal count, then the CRC. Ten bytes, a block with an empty chunk, is
// the shortest that gets an answer.
void PtyMainControl::takeBlock(const QByteArray &block, qint64 lineEndNs)
{
    if (block.size() <= 9)
        return; // too short to be a block: no answer
    // Only one block can be held back, and answer() below may overwrite it.
    runAfterAck(); // an earlier block of the same read comes first
    const bool ok = blockCrcOk(block);
    {
        QMutexLocker lock(&m_mutex);
        ++m_counters.blocksReceived;
        if (!ok)
            ++m_counters.badBlocks;
    }
    emit blockReceived(block, ok);

    // Fault injection: a block left unanswered or refused counts as lost.
    const auto fault = m_answerFaults.find(++m_blockNumber);
    if (fault != m_answerFaults.end()) {
        // Copied, because erasing the entry invalidates the iterator.
        const AnswerFault f = fault.value();
        m_answerFaults.erase(fault);
        if (f.how == Answer::None)
            return;
        if (f.how == Answer::AckThenNak) {
            answer(ackBytes() + nakBytes(), lineEndNs, f.lateUs);
            return;
        }
        // A fault can acknowledge a block whose CRC is wrong, but only an intact one is passed on
        // for reassembly.
        const bool ack = f.how != Answer::Nak;
        answer(ack ? ackBytes() : nakBytes(), lineEndNs, f.lateUs, f.how == Answer::Twice ? 2 : 1, f.copyGapUs,
               ack && ok ? block : QByteArray());
        return;
    }
    if (m_noAck != 0) {
        if (m_noAck > 0)
            --m_noAck;
        return;
    }
    if (ok && m_nak != 0) {
        if (m_nak > 0)
            --m_nak;
        answer(nakBytes(), lineEndNs);
        return;
    }
    // The block is handed on only together with an acknowledgement. A refused block comes again,
    // and its repetition is the one collected.
    answer(ok ? ackBytes() : nakBytes(), lineEndNs, ok ? m_ackDelayUs : 0, 1, 0, ok ? block : QByteArray());
}

void PtyMainControl::runAfterAck()
{
    if (m_afterAck.isEmpty())
        return;
    const QByteArray block = m_afterAck;
    // Cleared first, because collecting runs the hook and signals, and a call that leads back here
    // must not take the block twice.
    m_afterAck.clear();
    collectBlock(block);
}

void PtyMainControl::collectBlock(const QByteArray &block)
{
    Reassembler::Result res;
    // Strips the two leading zero bytes and the CRC. Until the last block of a telegram arrives
    // there is nothing more to do.
    if (!m_reassembler.add(block.mid(2, block.size() - 4), &res, m_clock.elapsed()))
        return;
    ReceivedTelegram t;
    t.wire = res.wire;
    t.tid = res.tid;
    t.crcOk = parseWireTelegram(res.wire).crcOk;
    t.atNs = monotonicNs();
    {
        QMutexLocker lock(&m_mutex);
        m_received.append(t);
        ++m_counters.telegramsReceived;
    }
    // The hook sees only telegrams with a good CRC, while the list and the signal get bad ones as
    // well. The mutex is already released, so the hook may call the inspection methods.
    if (t.crcOk && m_hook)
        m_hook(t);
    emit telegramReceived(t.wire, t.tid);
}

// Sends an answer code, once or several times, and hands the block over for reassembly after the
// first copy. Copies are spaced by their own time on the line plus copyGapUs, so two
// acknowledgements with a gap of 500 are due two byte times and 500 microseconds apart.
void PtyMainControl::answer(const QByteArray &code, qint64 lineEndNs, int lateUs, int copies, int copyGapUs,
                            const QByteArray &collect)
{
    const bool endsInAck = code.endsWith(ackBytes());
    {
        QMutexLocker lock(&m_mutex);
        // The code may join several two-byte answers: an acknowledgement followed by a refusal
        // adds to both counters.
        for (int at = 0; at + 1 < code.size(); at += 2) {
            if (code.mid(at, 2) == ackBytes())
                m_counters.acksSent += copies;
            else
                m_counters.naksSent += copies;
        }
    }
    // The answer cannot leave before the block has arrived, nor arrive before its own time
    // on the line is over.
    const qint64 dueNs = lineEndNs + qint64(code.size() * kLineByteNs) + qint64(lateUs) * 1000;
    // Without an extra delay a paced answer is written here, and writeLine() waits out its line
    // time counted from the end of the block. A delay or gap goes through the timer even in paced
    // mode.
    if (m_pacing && lateUs == 0 && copyGapUs == 0) {
        if (lineEndNs > m_txLineFreeNs)
            m_txLineFreeNs = lineEndNs;
        for (int n = 0; n < copies; ++n)
            writeLine(code);
        // This stamp is what a turnaround is measured from, and it lets awaitNextTransmission()
        // wait; a refusal leaves it unset.
        if (endsInAck)
            m_ackWrittenNs = monotonicNs();
        // Right after an ACK the peer's next block is due at once: what only this side
        // needs waits until that block's arrival has been noted, so the peer's turnaround
        // does not include it (the block's own time on the line leaves room for it).
        if (!collect.isEmpty())
            m_afterAck = collect;
        return;
    }
    // A second copy follows the first on the line. The block is taken once it has been
    // answered, so what it makes this side send follows the answer.
    for (int n = 0; n < copies; ++n)
        m_dueAnswers.insert(dueNs + qint64(n * code.size() * kLineByteNs) + qint64(n) * copyGapUs * 1000,
                            {code, n == 0 ? collect : QByteArray()});
    if (m_answerTimerFd < 0) {
        // No timer: written now, late or not.
        writeDueAnswers();
        return;
    }
    armAnswerTimer();
}

// One timer serves all answers and is set to the earliest, so it must be armed again whenever the
// list changes. With nothing due the zeroed time disarms it.
void PtyMainControl::armAnswerTimer()
{
    if (m_answerTimerFd < 0)
        return;
    itimerspec spec{};
    if (!m_dueAnswers.isEmpty()) {
        // An absolute time already past expires at once; zero would disarm.
        const qint64 due = qMax<qint64>(1, m_dueAnswers.firstKey());
        spec.it_value.tv_sec = time_t(due / 1000000000LL);
        spec.it_value.tv_nsec = long(due % 1000000000LL);
    }
    ::timerfd_settime(m_answerTimerFd, TFD_TIMER_ABSTIME, &spec, nullptr);
}

void PtyMainControl::writeDueAnswers()
{
    noteHeldUp();
    if (m_answerTimerFd >= 0) {
        quint64 expirations;
        // Reading clears the expiry; otherwise the notifier would fire again at once. The
        // descriptor does not block, so the loop ends when nothing is left to read.
        while (::read(m_answerTimerFd, &expirations, sizeof expirations) > 0) {
        }
    }
    // Taken once for the whole loop. An answer falling due meanwhile is caught by arming the timer
    // again, which expires immediately for a time already past.
    const qint64 now = monotonicNs();
    while (!m_dueAnswers.isEmpty() && (m_answerTimerFd < 0 || m_dueAnswers.firstKey() <= now)) {
        const auto first = m_dueAnswers.begin();
        noteAnswerSlip(first.key());
        // Copied and removed before writing and collecting, because the hook and signals run there
        // may change the list.
        const DueAnswer due = first.value();
        m_dueAnswers.erase(first);
        writeLine(due.code);
        if (!due.collect.isEmpty())
            collectBlock(due.collect);
    }
    armAnswerTimer();
    noteHeldUp();
}

// Counts an answer as overdue only when it is later than the limit, measured against its planned
// time. A delay asked for by a fault is part of that time and does not count.
void PtyMainControl::noteAnswerSlip(qint64 dueNs)
{
    if (monotonicNs() - dueNs <= m_overdueLimitNs)
        return;
    QMutexLocker lock(&m_mutex);
    ++m_counters.answersOverdue;
}

void PtyMainControl::noteHeldUp()
{
    // The second field of the thread's schedstat: nanoseconds spent runnable on a run
    // queue, not running. What grew since the last look delayed this thread's reads and
    // answers; sleeping in a wait does not count. Not in a paced run: a benchmark measures
    // the peer's turnaround, and the look costs a system call at every wake-up.
    if (m_pacing)
        return;
    const qint64 tid = qint64(::gettid());
    // The statistics belong to one thread. If this runs in another one, that thread's file is
    // opened and the base value dropped, since totals of two threads cannot be compared.
    if (m_schedstatFd >= 0 && m_schedstatTid != tid) {
        ::close(m_schedstatFd);
        m_schedstatFd = -1;
        m_lastRunQueueWaitNs = -1;
    }
    if (m_schedstatFd < 0) {
        m_schedstatFd = ::open(QByteArray("/proc/self/task/" + QByteArray::number(tid) + "/schedstat").constData(),
                               O_RDONLY | O_CLOEXEC);
        m_schedstatTid = tid;
        if (m_schedstatFd < 0)
            return;
    }
    char text[96];
    // Reading at offset 0 gets fresh values from the same open descriptor each time. One byte
    // stays free for the terminator.
    const ssize_t n = ::pread(m_schedstatFd, text, sizeof text - 1, 0);
    if (n <= 0)
        return;
    text[n] = '\0';
    unsigned long long running = 0, waiting = 0;
    if (std::sscanf(text, "%llu %llu", &running, &waiting) != 2)
        return;
    const qint64 waitNs = qint64(waiting);
    // The first look only sets the base. With a limit of 500000 ns, a total that grows from
    // 1200000 to 1900000 has grown by 700000 and counts as one delay, however long it was.
    if (m_lastRunQueueWaitNs >= 0 && waitNs - m_lastRunQueueWaitNs > m_overdueLimitNs) {
        QMutexLocker lock(&m_mutex);
        ++m_counters.heldUp;
    }
    m_lastRunQueueWaitNs = waitNs;
}

// --- inspection ------------------------------------------------------------------------

QList<ReceivedTelegram> PtyMainControl::receivedTelegrams() const
{
    QMutexLocker lock(&m_mutex);
    return m_received;
}

// Reading and emptying happen under one lock, so a telegram that arrives in between cannot be
// lost, as it could with receivedTelegrams() followed by clearReceived().
QList<ReceivedTelegram> PtyMainControl::takeReceivedTelegrams()
{
    QMutexLocker lock(&m_mutex);
    QList<ReceivedTelegram> out;
    out.swap(m_received);
    return out;
}

void PtyMainControl::clearReceived()
{
    QMutexLocker lock(&m_mutex);
    m_received.clear();
}

// Hands over the samples collected so far and starts a new series. The numbers are microseconds
// from an acknowledgement written to the peer's next transmission read, and arise in paced mode
// only.
QVector<int> PtyMainControl::takeTurnaroundsUs()
{
    QMutexLocker lock(&m_mutex);
    QVector<int> out;
    out.swap(m_turnaroundsUs);
    return out;
}

// Copied under the lock, so the values belong to the same moment.
LinkCounters PtyMainControl::counters() const
{
    QMutexLocker lock(&m_mutex);
    return m_counters;
}

void PtyMainControl::resetCounters()
{
    QMutexLocker lock(&m_mutex);
    m_counters = LinkCounters();
}

// Set in the owner thread, where collectBlock() also calls it, so it needs no lock. A slow hook
// holds up reading and answering.
void PtyMainControl::setTelegramHook(TelegramHook hook)
{
    runInOwner([=]() { m_hook = hook; });
}

} // namespace Kx30Sim
