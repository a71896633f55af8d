#ifndef KX30_SIMRESPONDER_H
#define KX30_SIMRESPONDER_H

// Answers of the simulated main control to what it receives: paragraph reads (command 0x89,
// answered with 0x09 from address 8) and generic rules "on command X reply with ...".
// Runs in the thread of the PtyMainControl it is attached to.

#include "simlink.h"

#include <QHash>
#include <QObject>
#include <QSet>

#include <functional>

namespace Kx30Sim {

constexpr quint8 kMainControlAddress = 0x08;
constexpr quint8 kCmdParagraphRead = 0x89;
constexpr quint8 kCmdParagraphAnswer = 0x09;

struct Reply
{
    quint8 rcv = 0;
    quint8 snd = kMainControlAddress;
    quint8 cmd = 0;
    QByteArray data;
};

class Responder : public QObject
{
    Q_OBJECT
public:
    explicit Responder(PtyMainControl *sim, QObject *parent = nullptr);

    // Paragraph values (the bytes after the paragraph number in the answer).
    void setParagraph(quint16 number, const QByteArray &value);
    void removeParagraph(quint16 number);
    bool hasParagraph(quint16 number) const;
    QByteArray paragraph(quint16 number) const;
    // A silent paragraph is never answered, whatever its value, nor pushed unasked.
    void setSilent(quint16 number, bool silent);
    bool isSilent(quint16 number) const;
    // Off: reads of paragraphs without a value (those the source would fill) go unanswered.
    void setAnswerUnknown(bool on) { m_answerUnknown = on; }
    bool answersUnknown() const { return m_answerUnknown; }
    // Off: the device model no longer pushes the start-up reports unasked when a display
    // appears; a display gets only what it asks for.
    void setStartupPush(bool on) { m_startupPush = on; }
    bool startupPush() const { return m_startupPush; }
    // Consulted for paragraphs without a value; return true and fill *value to answer.
    using ParagraphSource = std::function<bool(quint16 number, QByteArray *value)>;
    void setParagraphSource(const ParagraphSource &source);
    // How many reads of a paragraph arrived (answered or not), each read once: a repeat
    // (the telegram id and bytes of the telegram before it from that sender, sent again
    // after a late acknowledgement) is answered again but not counted again.
    int readCount(quint16 number) const;

    // Generic rules, tried in the order added; a rule returns the replies to send (none:
    // the telegram was not for it). Rules see every received telegram with a good CRC,
    // paragraph reads included (checked first).
    using Rule = std::function<QList<Reply>(const ReceivedTelegram &)>;
    int addRule(const Rule &rule);
    // Convenience: on command `cmd` (from anyone to address 8) reply to the asker with
    // `replyCmd` and `replyData`.
    int addStaticRule(quint8 cmd, quint8 replyCmd, const QByteArray &replyData);
    void removeRule(int id);
    void clearRules();

    // Telegram id of replies: the asker's id (default) or an own counter.
    void setEchoTid(bool echo) { m_echoTid = echo; }
    // Sends a telegram with the next own telegram id.
    void send(const Reply &reply);

signals:
    void paragraphRead(quint16 number, bool answered);

private:
    void onTelegram(const QByteArray &wire, quint8 tid);
    void sendReply(const Reply &reply, quint8 tid);

    PtyMainControl *m_sim;
    QHash<quint16, QByteArray> m_paragraphs;
    QSet<quint16> m_silent;
    QHash<quint16, int> m_reads;
    QHash<quint8, QPair<quint8, QByteArray>> m_lastOf; // sender -> its last telegram (id, wire)
    ParagraphSource m_source;
    QList<QPair<int, Rule>> m_rules;
    int m_nextRuleId = 1;
    bool m_echoTid = true;
    bool m_answerUnknown = true;
    bool m_startupPush = true;
    quint8 m_ownTid = 0;
};

} // namespace Kx30Sim

#endif // KX30_SIMRESPONDER_H
