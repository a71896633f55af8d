#include "kx30answerledger.h"

namespace Kx30Link {

AnswerLedger::AnswerLedger(qint64 windowNs)
    : m_windowNs(qMax<qint64>(0, windowNs))
{
}

void AnswerLedger::setWindowNs(qint64 ns)
{
    m_windowNs = qMax<qint64>(0, ns);
}

qint64 AnswerLedger::windowNs() const
{
    return m_windowNs;
}

qint64 AnswerLedger::noteWrite(qint64 startNs, int bytes, qint64 doneNs)
{
    // The bytes cannot leave before the line has sent what was written before them.
    const qint64 begin = qMax(startNs, m_lineFreeNs);
    m_lineFreeNs = qMax(begin + qMax(0, bytes) * lineByteNs, doneNs);
    return m_lineFreeNs;
}

void AnswerLedger::notePending(qint64 nowNs, int pending)
{
    if (pending <= 0)
        return;
    const qint64 free = nowNs + pending * lineByteNs;
    m_lineFreeNs = qMax(m_lineFreeNs, free);
    // What the port still holds may be the newest transmission's tail: its window starts
    // only once that has left.
    if (m_inBlock && !m_leftNs.isEmpty())
        m_leftNs.last() = qMax(m_leftNs.last(), free);
}

qint64 AnswerLedger::lineFreeNs() const
{
    return m_lineFreeNs;
}

void AnswerLedger::beginBlock()
{
    m_inBlock = true;
    m_leftNs.clear();
    m_answers = 0;
    m_acknowledged = false;
    m_refused = false;
}

void AnswerLedger::noteTransmission()
{
    if (!m_inBlock)
        return;
    m_leftNs.append(m_lineFreeNs);
    m_refused = false;
}

AnswerLedger::Taken AnswerLedger::take(bool ack, qint64 nowNs)
{
    if (!m_inBlock)
        return Taken::Stray;
    // Transmissions whose answer can have arrived by now; they left in sending order.
    int could = 0;
    while (could < m_leftNs.size() && m_leftNs.at(could) + answerLineNs <= nowNs)
        ++could;
    // Each of them answers once: one answer more than they can have given is not theirs.
    if (m_answers + 1 > could)
        return Taken::Stray;
    ++m_answers;
    const bool current = nowNs >= earliestAnswerNs();
    if (ack)
        m_acknowledged = true;
    else if (current && m_answers == m_leftNs.size())
        m_refused = true;
    return current ? Taken::Current : Taken::Earlier;
}

void AnswerLedger::endBlock()
{
    m_inBlock = false;
    m_leftNs.clear();
    m_answers = 0;
    m_refused = false;
}

bool AnswerLedger::inBlock() const
{
    return m_inBlock;
}

int AnswerLedger::transmissions() const
{
    return m_leftNs.size();
}

int AnswerLedger::answers() const
{
    return m_answers;
}

int AnswerLedger::owed() const
{
    return m_leftNs.size() - m_answers;
}

bool AnswerLedger::acknowledged() const
{
    return m_acknowledged;
}

bool AnswerLedger::refused() const
{
    return m_refused && !m_acknowledged;
}

qint64 AnswerLedger::currentLeftNs() const
{
    return m_leftNs.isEmpty() ? m_lineFreeNs : m_leftNs.last();
}

qint64 AnswerLedger::earliestAnswerNs() const
{
    return currentLeftNs() + answerLineNs;
}

qint64 AnswerLedger::windowEndNs() const
{
    return currentLeftNs() + m_windowNs;
}

qint64 AnswerLedger::lateBoundNs() const
{
    return currentLeftNs() + lateAnswerWindows * m_windowNs;
}

} // namespace Kx30Link
