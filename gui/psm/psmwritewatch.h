#ifndef PSMWRITEWATCH_H
#define PSMWRITEWATCH_H

#include <QByteArray>
#include <QHash>
#include <QObject>

#include <cstdint>

class QTimer;

// Follows every parameter write of the service menu until its paragraph answers. A
// main control that neither echoes nor takes a write would leave an editor showing the
// user's entry for ever: when no answer of the written paragraph has come within
// answerTimeout, the paragraph is read again (command 0x89, the pages' read path). The
// editors give up their entry after two such periods (PsmHeldValue), showing what the
// device answered, or else the last value it reported.
// At most one watch per paragraph of the parameter table.
class PsmWriteWatch : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int answerTimeout READ answerTimeout WRITE setAnswerTimeout NOTIFY answerTimeoutChanged)

public:
    static constexpr int kDefaultAnswerTimeoutMs = 3000;

    explicit PsmWriteWatch(QObject* parent = nullptr);

    int answerTimeout() const { return m_answerTimeout; }
    void setAnswerTimeout(int ms);

    // Paragraphs written and not answered yet (re-read or not).
    bool isWatching(uint16_t paragraph) const { return m_watches.contains(paragraph); }

public slots:
    // Every telegram the GUI sends to the main control; only writes (0xA9) count.
    void onTelegramSent(uchar command, const QByteArray& data);
    // A decoded answer of the paragraph.
    void onAnswered(uint16_t paragraph);

signals:
    void answerTimeoutChanged();
    // The paragraph was read again after a write that no answer followed.
    void reread(ushort paragraph);

private:
    struct Watch
    {
        QTimer* timer = nullptr;
        bool reread = false;
    };

    void watch(uint16_t paragraph);
    void expired(uint16_t paragraph);
    void drop(uint16_t paragraph);

    int m_answerTimeout = kDefaultAnswerTimeoutMs;
    QHash<uint16_t, Watch> m_watches;
};

#endif // PSMWRITEWATCH_H
