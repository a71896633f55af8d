/*
 * Turns telegrams arriving on the simulated link into replies. The constructor hooks onTelegram to
 * the link's signal; a telegram with a bad CRC is dropped there, a paragraph read is looked up in
 * the stored values and then in the optional source, and afterwards the rules run over the same
 * telegram. Replies leave through sendReply, which picks the telegram id. The tables have no lock,
 * so change them from the thread that delivers telegrams.
 */
#include "simresponder.h"

namespace Kx30Sim {

Responder::Responder(PtyMainControl *sim, QObject *parent)
    : QObject(parent)
    , m_sim(sim)
{
    connect(m_sim, &PtyMainControl::telegramReceived, this, &Responder::onTelegram);
}

void Responder::setParagraph(quint16 number, const QByteArray &value)
{
    m_paragraphs.insert(number, value);
}

void Responder::removeParagraph(quint16 number)
{
    m_paragraphs.remove(number);
}

bool Responder::hasParagraph(quint16 number) const
{
    return m_paragraphs.contains(number);
}

QByteArray Responder::paragraph(quint16 number) const
{
    return m_paragraphs.value(number);
}

void Responder::setSilent(quint16 number, bool silent)
{
    if (silent)
        m_silent.insert(number);
    else
        m_silent.remove(number);
}

bool Responder::isSilent(quint16 number) const
{
    return m_silent.contains(number);
}

void Responder::setParagraphSource(const ParagraphSource &source)
{
    m_source = source;
}

int Responder::readCount(quint16 number) const
{
    return m_reads.value(number);
}

int Responder::addRule(const Rule &rule)
{
    // Ids only count up, even across clearRules(), so an old id cannot remove a later rule.
    const int id = m_nextRuleId++;
    m_rules.append(qMakePair(id, rule));
    return id;
}

int Responder::addStaticRule(quint8 cmd, quint8 replyCmd, const QByteArray &replyData)
{
    // Captures by value because the rule outlives this call.
    return addRule([=](const ReceivedTelegram &t) {
        QList<Reply> out;
        if (t.cmd() == cmd && t.rcv() == kMainControlAddress)
            out.append(Reply{t.snd(), kMainControlAddress, replyCmd, replyData});
        return out;
    });
}

void Responder::removeRule(int id)
{
    for (int i = 0; i < m_rules.size(); ++i) {
        if (m_rules.at(i).first == id) {
            m_rules.removeAt(i);
            return;
        }
    }
}

void Responder::clearRules()
{
    m_rules.clear();
}

void Responder::send(const Reply &reply)
{
    // The own id is one byte and wraps from 255 to 0.
    m_sim->sendTelegram(reply.rcv, reply.snd, reply.cmd, reply.data, m_ownTid++);
}

void Responder::sendReply(const Reply &reply, quint8 tid)
{
    if (m_echoTid)
        m_sim->sendTelegram(reply.rcv, reply.snd, reply.cmd, reply.data, tid);
    else
        send(reply);
}

void Responder::onTelegram(const QByteArray &wire, quint8 tid)
{
    const WireTelegram w = parseWireTelegram(wire);
    if (!w.crcOk)
        return;
    ReceivedTelegram t;
    t.wire = wire;
    t.tid = tid;
    t.crcOk = true;
    const QPair<quint8, QByteArray> id(tid, wire);
    // Compare before the insert below, or each telegram would match itself.
    const bool repeat = m_lastOf.contains(w.snd) && m_lastOf.value(w.snd) == id;
    m_lastOf.insert(w.snd, id);

    if (w.cmd == kCmdParagraphRead && w.rcv == kMainControlAddress && w.data.size() >= 2) {
        // Low byte first: 36 01 (hex) is paragraph 0x0136 = 310. The quint8 casts prevent sign
        // extension of bytes from 0x80 up.
        const quint16 number = quint16(quint8(w.data.at(0)) | (quint8(w.data.at(1)) << 8));
        if (!repeat)
            ++m_reads[number];
        bool answered = false;
        if (!m_silent.contains(number)) {
            QByteArray value;
            bool known = false;
            // A stored value wins over the source; a stored empty one still counts as known and is
            // answered with the number alone.
            if (m_paragraphs.contains(number)) {
                value = m_paragraphs.value(number);
                known = true;
            } else if (m_source && m_answerUnknown) {
                known = m_source(number, &value);
            }
            if (known) {
                QByteArray data;
                data.append(char(number & 0xFF));
                data.append(char(number >> 8));
                data.append(value);
                sendReply(Reply{w.snd, kMainControlAddress, kCmdParagraphAnswer, data}, tid);
                answered = true;
            }
        }
        emit paragraphRead(number, answered);
    }
    // Copy: a rule may add or remove rules.
    const auto rules = m_rules;
    for (const auto &r : rules) {
        // A rule removed by an earlier one still runs for this telegram; an added one starts with
        // the next.
        for (const Reply &reply : r.second(t))
            sendReply(reply, tid);
    }
}

} // namespace Kx30Sim
