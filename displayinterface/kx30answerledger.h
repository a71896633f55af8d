#ifndef KX30ANSWERLEDGER_H
#define KX30ANSWERLEDGER_H

#include "kx30displayinterface_global.h"

#include <QtGlobal>
#include <QVector>

namespace Kx30Link {

// The answers of the block being sent, as the serial layer counts them.
//
// ACK and NAK carry no block number, so an answer cannot say which transmission it is for.
// What can be known: each transmission gets at most one answer, and none before the
// transmission and the answer have had their time on the line. So the ledger keeps when
// each transmission of the block left the port and how many answers have come; an answer
// that more transmissions could have had is counted, one that none still waiting could
// have had (a doubled answer, one later than the bound, or noise) is stray.
//
// It also keeps the line's clock: when the bytes written so far will have left the port,
// at 921600 baud and 10 bits a byte, corrected by what the port reports it still holds.
//
// Pure bookkeeping: every time is passed in (monotonic nanoseconds), nothing is read or
// written here, so its decisions can be checked with chosen times.
class KX30DISPLAYINTERFACE_EXPORT AnswerLedger
{
public:
    // What an arriving answer was counted for.
    enum class Taken {
        Current, // it may be the newest transmission's answer
        Earlier, // too early for the newest transmission: an earlier one's
        Stray    // no transmission of the block that is still waiting could have had it
    };

    static constexpr qint64 lineByteNs = 10 * 1000000000LL / 921600;
    static constexpr qint64 answerLineNs = 2 * lineByteNs;
    // Answers still owed after a resent block are awaited until this many windows after
    // the newest transmission left the port.
    static constexpr int lateAnswerWindows = 3;

    explicit AnswerLedger(qint64 windowNs = 4000000);

    void setWindowNs(qint64 ns);
    qint64 windowNs() const;

    // --- the line's clock ---------------------------------------------------------------
    // Bytes handed to the port, the write begun at startNs and returned at doneNs: they
    // leave after what was written before them, each taking its line time. Returns when
    // the last of them will have left.
    qint64 noteWrite(qint64 startNs, int bytes, qint64 doneNs);
    // The port still holds pending bytes at nowNs: they leave only after that, and so does
    // the newest transmission if it is among them.
    void notePending(qint64 nowNs, int pending);
    qint64 lineFreeNs() const;

    // --- the block being sent -------------------------------------------------------------
    // A new block: nothing sent, nothing owed.
    void beginBlock();
    // A transmission of the block has been handed to the port completely; it leaves when
    // the line is free (call after noteWrite).
    void noteTransmission();
    // An ACK or NAK read at nowNs.
    Taken take(bool ack, qint64 nowNs);
    // The block is over: answers that come now are stray.
    void endBlock();

    bool inBlock() const;
    int transmissions() const;
    int answers() const;
    // Answers the block's transmissions still owe.
    int owed() const;
    // An ACK has been counted: the main control has the block.
    bool acknowledged() const;
    // A NAK that must be the newest transmission's: every transmission has had its
    // answer and none was an ACK. (A NAK that may be an earlier one's leaves the newest
    // transmission its window.)
    bool refused() const;
    // When the newest transmission leaves the port, when its answer can come at the
    // earliest, and when its window ends.
    qint64 currentLeftNs() const;
    qint64 earliestAnswerNs() const;
    qint64 windowEndNs() const;
    // Until when answers still owed are awaited: lateAnswerWindows windows after the
    // newest transmission left the port.
    qint64 lateBoundNs() const;

private:
    qint64 m_windowNs;
    qint64 m_lineFreeNs = 0;
    bool m_inBlock = false;
    QVector<qint64> m_leftNs; // per transmission of the block, in sending order
    int m_answers = 0;
    bool m_acknowledged = false;
    bool m_refused = false;
};

} // namespace Kx30Link

#endif // KX30ANSWERLEDGER_H
