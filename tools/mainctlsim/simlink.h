#ifndef KX30_SIMLINK_H
#define KX30_SIMLINK_H

// Simulated main control, link level.
//
// A test and desktop stand-in for the device's main control: it owns the master side of a
// pseudo-terminal, publishes the slave (optionally as a symlink such as
// $KX30_SYSROOT/dev/ttymxc1) and speaks the serial link protocol with its own encoder and
// decoder, kept apart from the display-interface library on purpose so that tests do not
// check the library against itself.
//
// Everything runs in the event loop of the thread that owns the PtyMainControl object
// (QSignalSpy::wait and the QTRY_ macros spin it). The public member functions may also be
// called from another thread: they are then run in the owner's thread and the caller waits.

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QVector>

#include <functional>

class QSocketNotifier;
class QTimer;

namespace Kx30Sim {

// ---------------------------------------------------------------------------------------
// Byte level helpers (own implementation of the wire format)

// CRC-16/CCITT-FALSE: polynomial 0x1021, start 0xFFFF, not reflected, no final xor.
quint16 crc16(const char *data, int length);
quint16 crc16(const QByteArray &bytes);

// Control codes written alone on the line.
QByteArray ackBytes(); // FF F0
QByteArray nakBytes(); // FF 0F

// Wire telegram: rcv, snd, length (data size + 1, low byte first), cmd, data, CRC high first.
QByteArray buildWireTelegram(quint8 rcv, quint8 snd, quint8 cmd, const QByteArray &data);

struct WireTelegram
{
    bool complete = false; // at least 7 bytes
    bool crcOk = false;    // CRC over all but the last two bytes matches them
    quint8 rcv = 0;
    quint8 snd = 0;
    quint16 length = 0;    // the length field as sent (not checked)
    quint8 cmd = 0;
    QByteArray data;       // bytes 5 .. size-3
    quint16 crc = 0;       // the received CRC field
};
WireTelegram parseWireTelegram(const QByteArray &wire);

// Raw blocks of a wire telegram: 40-byte chunks of the bytes from the command onward,
// flags = chunk length (+0x80 on the last), rcv, snd, tid, offset low/high, chunk.
QList<QByteArray> splitToRawBlocks(const QByteArray &wire, quint8 tid, int chunkSize = 40);
// Block: 00 00 + raw block + CRC-16 over both, high byte first.
QByteArray rawBlockToBlock(const QByteArray &rawBlock);
// splitToRawBlocks followed by rawBlockToBlock.
QList<QByteArray> splitToBlocks(const QByteArray &wire, quint8 tid);
// Checks a block's CRC (blocks of fewer than 3 bytes are never valid).
bool blockCrcOk(const QByteArray &block);
// FF C3, (marker, byte) for every block byte, FF 3C.
QByteArray frameTransmission(const QByteArray &block, quint8 marker = 0);

// Fields of a raw block (block without the two reserved and the two CRC bytes).
struct RawBlock
{
    bool ok = false; // at least the 6 header bytes and the chunk length fits
    quint8 flags = 0;
    quint8 rcv = 0;
    quint8 snd = 0;
    quint8 tid = 0;
    quint16 offset = 0;
    QByteArray chunk;
    bool last() const { return flags & 0x80; }
    bool ignored() const { return flags & 0x40; }
};
RawBlock parseRawBlock(const QByteArray &rawBlock);

// "08 C8 03 00" style text, upper case, one blank between bytes.
QString toHex(const QByteArray &bytes);
// Accepts blanks, commas, colons and optional 0x prefixes; *ok false on anything else.
QByteArray fromHex(const QString &text, bool *ok = nullptr);

// Monotonic clock in nanoseconds (CLOCK_MONOTONIC, the base of QElapsedTimer on Linux).
qint64 monotonicNs();

// Seconds per byte at 921600 baud with 8N1 (10 bits per byte): about 10.85 us.
constexpr double kLineByteNs = 10.0 * 1e9 / 921600.0;

// ---------------------------------------------------------------------------------------
// Receiving side: a streaming scanner and a reassembler of the simulator's own.

class TransmissionScanner
{
public:
    enum class Event { Ack, Nak, Transmission, Dropped };
    struct Item
    {
        Event event;
        QByteArray block;  // for Transmission: the data bytes (marker bytes removed)
        QByteArray raw;    // for Transmission/Dropped: the bytes as they were on the line
    };
    // Feeds received bytes; returns what was completed by them, in line order.
    QList<Item> feed(const QByteArray &bytes);
    void reset();
    bool inTransmission() const { return m_state != State::Idle && m_state != State::IdleFF; }

private:
    enum class State { Idle, IdleFF, Marker, Data, MarkerFF };
    State m_state = State::Idle;
    QByteArray m_block;
    QByteArray m_raw;
};

class Reassembler
{
public:
    struct Result
    {
        QByteArray wire; // receiver, sender, length (chunks - 2, low first), bytes from cmd on
        quint8 tid = 0;
    };
    // Takes one raw block; returns true and fills *out when a telegram was completed.
    // The newest block for each offset wins; blocks with flags bit 6 are ignored;
    // incomplete keys older than staleMs are dropped when a telegram completes.
    bool add(const QByteArray &rawBlock, Result *out, qint64 nowMs);
    void clear();
    int pendingKeys() const { return m_parts.size(); }
    int staleMs = 100;

private:
    struct Parts
    {
        QMap<quint16, QByteArray> byOffset; // offset -> raw block
        qint64 lastMs = 0;
    };
    QMap<quint16, Parts> m_parts; // key = snd | tid << 8
};

// ---------------------------------------------------------------------------------------

struct ReceivedTelegram
{
    QByteArray wire;
    quint8 tid = 0;
    bool crcOk = false;
    qint64 atNs = 0; // monotonicNs() when the last block was taken
    quint8 rcv() const { return wire.size() > 0 ? quint8(wire.at(0)) : 0; }
    quint8 snd() const { return wire.size() > 1 ? quint8(wire.at(1)) : 0; }
    quint8 cmd() const { return wire.size() > 4 ? quint8(wire.at(4)) : 0; }
    QByteArray data() const { return wire.size() >= 7 ? wire.mid(5, wire.size() - 7) : QByteArray(); }
};

struct LinkCounters
{
    int bytesReceived = 0;
    int bytesSent = 0;
    int blocksReceived = 0;     // transmissions with a block of 10 bytes or more
    int badBlocks = 0;          // of those, wrong CRC
    int telegramsReceived = 0;
    int acksSent = 0;
    int naksSent = 0;
    int acksReceived = 0;
    int naksReceived = 0;
    int transmissionsSent = 0;  // every attempt, retries included
    int retries = 0;
    int givenUp = 0;            // transmissions dropped after the last attempt
    int droppedTransmissions = 0; // transmissions the scanner discarded (bad marker, too long)
    // Answers this side wrote later than the overdue limit (2 ms unless set) after they
    // were due (its own thread was held up): a test can tell them from the lateness it
    // asked for.
    int answersOverdue = 0;
    // Times this side's thread waited for a processor longer than the overdue limit while
    // it had bytes to read or answers to write. Answers are due from when a block was read,
    // so a block read late is answered late after the peer wrote it, which the count above
    // cannot show. Counted where the kernel keeps scheduling statistics per thread.
    int heldUp = 0;
};

class PtyMainControl : public QObject
{
    Q_OBJECT
public:
    explicit PtyMainControl(QObject *parent = nullptr);
    ~PtyMainControl() override;

    // Creates the pseudo-terminal (raw, 921600 baud on the slave side). With a non-empty
    // symlinkPath, creates its parent folders and a symlink to the slave there (an existing
    // symlink is replaced; any other existing file makes open fail).
    bool open(const QString &symlinkPath = QString());
    void close();
    bool isOpen() const;
    QString slavePath() const;
    QString linkPath() const;
    QString errorString() const;

    // --- sending ---------------------------------------------------------------------
    // Marker byte used in every later transmission (default 0).
    void setMarker(quint8 marker);
    quint8 marker() const;
    // Writes one transmission whose marker bytes are all `marker`: the layer reads the
    // databyte marker from it. It carries a block with flags bit 6 (acknowledged, never
    // delivered). Not queued and not retried.
    void sendFirstTransmission(quint8 marker);
    // Repeats that transmission every intervalMs until the layer acknowledges one (its
    // loop is running) or maxCount transmissions were written (-1: no limit). Useful when
    // the layer opens the port later than the simulator starts.
    void announce(quint8 marker, int intervalMs = 50, int maxCount = -1);
    bool isAnnouncing() const;

    // Queue a telegram: split into blocks, framed with marker(), sent one block at a time,
    // each waiting for the ACK; up to maxAttempts() attempts per block.
    void sendTelegram(quint8 rcv, quint8 snd, quint8 cmd, const QByteArray &data, quint8 tid);
    void sendWire(const QByteArray &wire, quint8 tid);
    // Queue a ready block (00 00 raw CRC); sent like a telegram block.
    void sendBlock(const QByteArray &block);
    // Writes bytes as they are, now (bypasses the queue and the fault injection).
    void writeRaw(const QByteArray &bytes);
    // Seeded random bytes, written at once. With allowFF false no 0xFF is produced (so the
    // noise cannot form a control code).
    void writeNoise(int count, quint32 seed, bool allowFF = true);

    bool isSendIdle() const;             // queue empty and nothing waiting for an ACK
    int pendingSends() const;            // blocks queued or waiting for their ACK
    bool waitForSendIdle(int timeoutMs); // spins the owner's loop (call from the owner)

    void setAckWindowMs(int ms);  // default 4
    int ackWindowMs() const;
    void setMaxAttempts(int n);   // default 5
    int maxAttempts() const;

    // --- fault injection ---------------------------------------------------------------
    // Every answer (ACK or NAK) is written when the block and the answer have had their
    // time on a 921600 baud line after the block's first bytes were read, as a real main
    // control's answer comes; the faults below come on top of that.
    void setNoAck(int count);        // leave the next `count` good blocks unanswered; -1 until cleared
    void setNak(int count);          // answer the next `count` good blocks with NAK; -1 until cleared
    void setAckDelayMs(int ms);      // answer good blocks only ms after they arrived
    void setAckDelayUs(int us);      // the same in microseconds
    // How much later than due an answer may be written before it counts as overdue
    // (microseconds, default 2000): below the smallest margin a test's timing relies on.
    void setOverdueLimitUs(int us);
    // How one particular block is answered, whatever its CRC: the nth block received from
    // now (1 = the next one; every transmission with a block counts, retries included).
    // An ACK (also a doubled one) delivers the block, a NAK or no answer loses it.
    // AckThenNak: an ACK with a NAK right behind it, written at once, as a UART's receive
    // buffer hands a doubled answer of the block before and this block's refusal to the
    // peer in one read; the block is lost.
    enum class Answer { Ack, Nak, Twice, None, AckThenNak };
    void setAnswerFault(int nth, Answer how, int lateMs = 0);
    // The same with the lateness in microseconds; a doubled answer's second copy follows
    // the first copyGapUs later (0: right behind it on the line).
    void setAnswerFaultUs(int nth, Answer how, int lateUs, int copyGapUs = 0);
    // Answer faults not yet used.
    int pendingAnswerFaults() const;
    // Next outgoing queued transmission: xor one data byte (block byte index, -1 = middle).
    void corruptNext(int blockByteIndex = -1, quint8 xorMask = 0x01);
    // Next outgoing queued transmission: leave out one data byte (block byte index, -1 = middle).
    void dropNext(int blockByteIndex = -1);
    void clearFaults();

    // --- line pacing (benchmark) ---------------------------------------------------------
    // Writes leave at 921600 baud (bytes are written when their time on the line is over)
    // and each received block is acknowledged only after its own time on the line.
    // Sleeps precisely inside the handlers, and after each ACK waits up to 2 ms for the
    // peer's next transmission on the descriptor itself, so use it with the object in its
    // own thread.
    void setLinePacing(bool on);
    bool linePacing() const;
    // monotonicNs() when the last byte of the last transmission written left (paced mode:
    // when its line time was over).
    qint64 lastTransmissionEndNs() const;
    // Paced mode: for each transmission that arrived right after one of our ACKs, the
    // time from writing that ACK to reading the transmission's first bytes, in
    // microseconds (the peer's turnaround, both pseudo-terminal hops included).
    QVector<int> takeTurnaroundsUs();

    // --- what came in (thread-safe) -------------------------------------------------------
    QList<ReceivedTelegram> receivedTelegrams() const;
    QList<ReceivedTelegram> takeReceivedTelegrams();
    void clearReceived();
    LinkCounters counters() const;
    void resetCounters();
    quint8 lastDatabyteMarker() const { return m_firstMarker; }

    // Optional hook run for every reassembled telegram with a good CRC, before
    // telegramReceived is emitted (the device model uses it to answer).
    using TelegramHook = std::function<void(const ReceivedTelegram &)>;
    void setTelegramHook(TelegramHook hook);

signals:
    void telegramReceived(const QByteArray &wire, quint8 tid);
    void blockReceived(const QByteArray &block, bool crcOk);
    void ackReceived();
    void nakReceived();
    void rawReceived(const QByteArray &bytes);
    // A telegram was queued for sending (sendTelegram, sendWire).
    void telegramQueued(const QByteArray &wire, quint8 tid);
    // A queued telegram or block was sent (ok: every block acknowledged).
    void sendFinished(quint8 tid, bool ok);
    void transmissionGivenUp(const QByteArray &transmission);
    void announceAcknowledged();

private:
    struct Outgoing
    {
        QByteArray block;
        quint8 tid = 0;
        bool lastOfTelegram = true;
        bool telegramOk = true;
    };

    void runInOwner(const std::function<void()> &fn) const;
    void onReadable();
    bool awaitNextTransmission(qint64 *readNs);
    QByteArray readAvailable();
    void handleBytes(const QByteArray &bytes, qint64 firstNs);
    void takeBlock(const QByteArray &block, qint64 lineEndNs);
    // Writes the answer code (ACK, NAK or both in one write; twice when copies is 2, the
    // second copyGapUs after the first) lateUs after the block has arrived, then takes the
    // block `collect` (if any).
    void answer(const QByteArray &code, qint64 lineEndNs, int lateUs = 0, int copies = 1, int copyGapUs = 0,
                const QByteArray &collect = QByteArray());
    // Counts an answer written more than 2 ms after dueNs.
    void noteAnswerSlip(qint64 dueNs);
    // Compares the time this thread has waited for a processor with the last look.
    void noteHeldUp();
    // Writes the answers whose time has come, in order, and sets the timer for the next.
    void writeDueAnswers();
    void armAnswerTimer();
    // Reassembles an acknowledged block and delivers a completed telegram.
    void collectBlock(const QByteArray &block);
    // Paced mode: collects the block whose ACK was the last thing written, if any.
    void runAfterAck();
    void writeLine(const QByteArray &bytes);
    void pumpWrite();
    void startNext();
    void attempt();
    void onAckWindowOver();
    void finishCurrent(bool ok);
    void onAnnounceTick();
    QByteArray applyOutgoingFaults(QByteArray transmission);

    int m_master = -1;
    int m_slave = -1;
    QString m_slavePath;
    QString m_linkPath;
    QString m_error;
    QSocketNotifier *m_readNotifier = nullptr;
    QSocketNotifier *m_writeNotifier = nullptr;
    QByteArray m_writeBuffer;

    TransmissionScanner m_scanner;
    Reassembler m_reassembler;
    QElapsedTimer m_clock;

    quint8 m_marker = 0;
    quint8 m_firstMarker = 0;
    int m_ackWindowMs = 4;
    int m_maxAttempts = 5;

    QList<Outgoing> m_queue;
    bool m_busy = false;
    Outgoing m_current;
    QByteArray m_currentTransmission;
    int m_attempt = 0;
    QTimer *m_ackTimer = nullptr;

    QTimer *m_announceTimer = nullptr;
    QByteArray m_announceTransmission;
    int m_announceLeft = -1;
    bool m_announceWaitAck = false;

    int m_noAck = 0;
    int m_nak = 0;
    int m_ackDelayUs = 0;
    qint64 m_overdueLimitNs = 2000000;
    // This thread's scheduling statistics (run-queue wait), opened by the thread itself.
    int m_schedstatFd = -1;
    qint64 m_schedstatTid = 0;
    qint64 m_lastRunQueueWaitNs = -1;
    struct AnswerFault
    {
        Answer how = Answer::Ack;
        int lateUs = 0;
        int copyGapUs = 0;
    };
    QMap<qint64, AnswerFault> m_answerFaults; // by block number (m_blockNumber)
    struct DueAnswer
    {
        QByteArray code;
        QByteArray collect; // block taken once the answer is written
    };
    QMultiMap<qint64, DueAnswer> m_dueAnswers; // by the monotonic time they are due
    int m_answerTimerFd = -1;
    QSocketNotifier *m_answerNotifier = nullptr;
    qint64 m_blockNumber = 0;                 // blocks received so far
    bool m_corruptPending = false;
    int m_corruptIndex = -1;
    quint8 m_corruptMask = 0x01;
    bool m_dropPending = false;
    int m_dropIndex = -1;

    bool m_pacing = false;
    // Paced mode: how long after an ACK the next transmission is awaited on the descriptor
    // before the event loop takes over again.
    static constexpr qint64 kPacedFollowUpNs = 2000000;
    qint64 m_txLineFreeNs = 0;  // our line to the layer is busy until then
    qint64 m_rxLineFreeNs = 0;  // the layer's line to us is busy until then
    qint64 m_rxTransmissionStartNs = 0;
    qint64 m_lastTransmissionEndNs = 0;
    qint64 m_ackWrittenNs = 0; // paced mode: when our last ACK left, 0 once used
    QVector<int> m_turnaroundsUs;
    QByteArray m_afterAck; // paced mode: acknowledged block not collected yet

    TelegramHook m_hook;

    mutable QMutex m_mutex; // guards the two below
    QList<ReceivedTelegram> m_received;
    LinkCounters m_counters;
};

} // namespace Kx30Sim

#endif // KX30_SIMLINK_H
