#ifndef KX30COMMLAYER_H
#define KX30COMMLAYER_H

#include "kx30answerledger.h"
#include "kx30displayinterface_global.h"
#include "kx30telegram.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>

namespace Kx30Link {
class DropWatch;
class LogLimiter;
}

class QSerialPort;
class QUdpSocket;

// The serial link to the main control, in a thread of its own.
//
// Telegrams to send arrive as datagrams on 127.0.0.1:8889 (from the router's port 8888
// only); they are cut into blocks of at most 40 telegram bytes, framed as transmissions
// and written one at a time, each up to five times until the main control acknowledges.
// Received bytes are scanned for transmissions; every block is checked and answered
// (ACK/NAK), blocks for receivers in the address list are reassembled into telegrams,
// which go to 127.0.0.1:8888 as datagrams.
//
// The processing steps are public so they can be driven directly; only the layer itself
// calls them in normal operation.
class KX30DISPLAYINTERFACE_EXPORT kx30CommLayer : public QThread
{
    Q_OBJECT

public:
    // One framed transmission waiting to be sent, with what a give-up warning names.
    struct Transmission
    {
        QByteArray bytes;
        quint8 receiver = 0;
        quint8 sender = 0;
        quint8 command = 0;
        quint8 telegramId = 0;
        quint16 offset = 0;
        bool last = false; // the telegram's last block
        // Queued again because an answer may have gone to the wrong block; never again for
        // that reason, so a main control that doubles every answer cannot hold a telegram up.
        bool sentAgain = false;
    };

    static constexpr int maxChunk = 40;
    static constexpr int maxTransmission = 104;
    static constexpr int sendAttempts = 5;
    static constexpr int defaultAckTimeoutMs = 4;
    // Answers carry no block number. After a block that needed more than one transmission,
    // the answers its transmissions still owe are awaited until this many acknowledgement
    // windows have passed since the newest of them left the port (12 ms with the 4 ms
    // window): an answer up to a window past the window is never taken for the next block,
    // with a window to spare. One later than that cannot be told from the next block's.
    static constexpr int lateAnswerWindows = Kx30Link::AnswerLedger::lateAnswerWindows;
    // Telegrams named in one log line at most; the rest are counted.
    static constexpr int namedTelegrams = 8;
    // Acknowledged blocks kept, while answers may still be on the way, to send again or
    // name when one of them may have taken a wrong answer.
    static constexpr int runBlocks = 16;
    static constexpr int defaultWriteTimeoutMs = 100;
    static constexpr int defaultIdleWaitMs = 1000;
    static constexpr int blockLifetimeMs = 100;
    static constexpr int reopenIntervalMs = 1000;
    // Real-time priority the layer's thread asks for (SCHED_FIFO): above every normal
    // thread, so a busy board still answers within the acknowledgement window, and low
    // among real-time threads, below the kernel's own interrupt threads (50).
    static constexpr int realtimePriority = 10;

    explicit kx30CommLayer(QObject *parent = nullptr);
    ~kx30CommLayer() override;

    // Opens the port, waits for the main control's first transmission (databyte marker)
    // and binds port 8889. Call once, in the owner's thread, before start().
    bool init();
    quint8 getDbm() const;

    // True when port 8889 is bound (a failed bind is logged at critical level).
    bool isBound() const;

    // Acknowledgement window, from the moment a transmission has left the port.
    void setAckTimeout(int msecs);
    int ackTimeout() const;
    // What the port reports it still holds for sending, in place of asking it (tests).
    // Set before start().
    using PendingProbe = std::function<int()>;
    void setPendingProbe(PendingProbe probe);
    // Upper bound for handing one write to the port.
    void setWriteTimeout(int msecs);
    int writeTimeout() const;
    // Longest sleep of an idle loop pass; input and wakeUp() end it at once.
    void setIdleWait(int msecs);

    // Ends a running loop: requests interruption, wakes the loop and waits up to msecs.
    // Only if the loop does not end in time is the thread terminated. True when the
    // loop ended by itself (or was not running).
    bool stop(int msecs);
    // Wakes the loop from its wait (thread-safe).
    void wakeUp();

    // State, for diagnostics and tests.
    QByteArray receiveBuffer() const;
    QByteArray addressList() const;
    // Total blocks stored (safe to read from any thread).
    int storedBlockCount() const;
    int storedBlockCount(quint16 key) const;
    int blockTimerCount() const;
    int queuedTransmissionCount() const;
    // Set when an answer is taken for the block being sent (ACK) or for its current
    // transmission (NAK); cleared before each attempt.
    int ackFlag() const;
    int nakFlag() const;
    // Control codes the scan has found, whether or not a transmission could take them.
    int acksReceived() const;
    int naksReceived() const;
    // Bytes taken from the line into the scan since construction (safe to read from any
    // thread): a test knows from it that a read has ended.
    qint64 lineBytesRead() const;
    // Appends received bytes to the receive buffer and scans it, as a read from the
    // port does.
    void feedBytes(const QByteArray &bytes);

    // Processing steps.
    void _initSerial();
    void _readDbm();
    bool _readSerial(int msecs);
    void _scanBuffer();
    void _spoolToPos(int pos);
    static QByteArray _transmissionToBlock(const QByteArray &transmission);
    void _takeBlock(const QByteArray &block);
    // Returns the datagram of a telegram completed by this block, else an empty array.
    QByteArray _addBlock(const QByteArray &rawBlock);
    void insertTime(quint16 key);
    QList<QByteArray> _takeBlocksById(quint16 key);
    static bool _pullBlock(QList<QByteArray> &blocks, quint16 offset, QByteArray &block);
    // Returns the datagram sent to the router, or an empty array when the chain was broken.
    QByteArray _processRawBlocks(QList<QByteArray> blocks, quint16 key);
    void _cleanBlockbuffer();
    void _processTelegramDown(const kx30Telegram &telegram);
    static QList<QByteArray> _telegramToRawBlocks(const kx30Telegram &telegram);
    static QList<QByteArray> _rawBlocksToBlocks(const QList<QByteArray> &rawBlocks);
    static QByteArray _blockToTransmission(const QByteArray &block);
    void _sendBlocks(const QList<QByteArray> &blocks, const kx30Telegram &telegram);
    bool _sendTransmission(const Transmission &transmission);
    bool _attemptToSendTransmission(const QByteArray &transmission);
    bool _sendBytes(const QByteArray &bytes);

public slots:
    void onAdrListChanged(QByteArray &adrList);

protected:
    void run() override;

private:
    // Asks for SCHED_FIFO at realtimePriority for the calling thread; logs once when refused.
    void requestRealtime();
    bool readSerialFor(qint64 nsecs);
    // Takes an answer the scan found for the transmission it can belong to.
    void takeAnswer(bool ack);
    // Bytes the port still holds for sending; 0 where it cannot tell (pseudo-terminal).
    int outputPending() const;
    // After the last attempt of a block: reads until every transmission of the block has
    // been answered or the bound for late answers has passed.
    void awaitLateAnswers();
    // An answer that no transmission still waiting could have had: an earlier answer may
    // have gone to the wrong block. Queues the suspect blocks again where that is safe and
    // names the telegrams of the others, which may not have arrived whole.
    void noteStrayAnswer(bool ack);
    // Outside a block, once no answer to the acknowledged run can still come: forgets it.
    void forgetQuietRun();
    // Handles a failed write (errno value): a hung-up line is reopened later.
    bool writeFailed(int error);
    bool pollSerial(qint64 nsecs);
    void waitForInput(int msecs);
    void readDatagrams();
    // Drops blocks of telegrams whose last block never came, also while nothing completes.
    void cleanOnTimer();
    // Writes the log lines whose second has ended; the milliseconds until the next is due, or -1.
    int flushLogs();
    bool serialUsable() const;
    void noteHangup(short revents);
    void markHungUp();
    // Closes and reopens a hung-up port, at most once per reopenIntervalMs; true when usable.
    bool reopenSerial();

    static constexpr int readChunk = 4096;

    QSerialPort *m_serial = nullptr;
    QUdpSocket *m_socket = nullptr;
    QByteArray m_receiveBuffer;
    QByteArray m_outputBytes;
    quint8 m_dbm = 0;
    QList<Transmission> m_queue;
    int m_ack = 0;
    int m_nak = 0;
    int m_acksReceived = 0;
    int m_naksReceived = 0;
    std::atomic<qint64> m_lineBytesRead{0};
    // When the bytes written so far leave the port, and the answers of the block being sent.
    Kx30Link::AnswerLedger m_ledger;
    PendingProbe m_pendingProbe;
    // Blocks acknowledged since the line was last quiet (no answer could still be on the
    // way): an answer taken for the wrong block shifts the answers of the blocks after it,
    // so any of them may be the one that did not arrive. Oldest first; at most runBlocks,
    // the older ones counted.
    QList<Transmission> m_acknowledgedRun;
    int m_acknowledgedRunMore = 0;
    // The block being sent, and whether a stray answer has already made it a suspect (it
    // is then sent again or named, and not added to the run).
    Transmission m_current;
    bool m_currentSuspect = false;
    struct TelegramName
    {
        quint8 receiver;
        quint8 sender;
        quint8 command;
        quint8 telegramId;
        bool operator==(const TelegramName &o) const
        {
            return receiver == o.receiver && sender == o.sender && command == o.command && telegramId == o.telegramId;
        }
    };
    // No answer to the run's blocks can come after this (the last block's late bound).
    qint64 m_runQuietNs = 0;
    // Telegrams waiting to be named in the next line of a limited kind.
    struct NameList;
    std::shared_ptr<NameList> m_givenUpNames;
    std::shared_ptr<NameList> m_strayNames;
    // Per key, the newest raw block for each offset: looked up by offset, not scanned.
    QHash<quint16, QMap<quint16, QByteArray>> m_blockStore;
    std::atomic<int> m_storedBlocks{0};
    QElapsedTimer m_cleanClock;
    QHash<quint16, QElapsedTimer> m_blockTimers;
    mutable QMutex m_adrListMutex;
    QByteArray m_adrList;
    bool m_bound = false;
    bool m_serialHungUp = false;
    short m_lastSerialEvents = 0;
    int m_failedReads = 0;
    QElapsedTimer m_reopenClock;
    QElapsedTimer m_outageClock;
    int m_droppedInOutage = 0;
    std::unique_ptr<Kx30Link::DropWatch> m_drops;
    std::unique_ptr<Kx30Link::LogLimiter> m_foreignLog;
    // Lines that bad bytes on the line can cause, one limiter per kind.
    std::unique_ptr<Kx30Link::LogLimiter> m_nakLog;
    std::unique_ptr<Kx30Link::LogLimiter> m_offsetLog;
    std::unique_ptr<Kx30Link::LogLimiter> m_shortBlockLog;
    std::unique_ptr<Kx30Link::LogLimiter> m_givenUpLog;
    std::unique_ptr<Kx30Link::LogLimiter> m_strayAnswerLog;
    std::unique_ptr<Kx30Link::LogLimiter> m_wrongAnswerLog;
    std::unique_ptr<Kx30Link::LogLimiter> m_sentAgainLog;
    int m_wakeFd = -1;
    std::atomic<int> m_ackTimeoutMs{defaultAckTimeoutMs};
    std::atomic<int> m_writeTimeoutMs{defaultWriteTimeoutMs};
    std::atomic<int> m_idleWaitMs{defaultIdleWaitMs};
};

#endif // KX30COMMLAYER_H
