#ifndef PENDINGBITWRITES_H
#define PENDINGBITWRITES_H

#include <QObject>

#include <cstdint>
#include <vector>

class QTimer;

// Bit writes of flag paragraphs that no report has confirmed yet. Each write's bits
// stay on top of the paragraph's last report (apply) until the next report ends every
// entry of the paragraph (confirm), so two quick writes keep both changes. An entry
// that no report ends within its hold gives way: its bits go back to the report, and
// gaveWay() names them so that the editors showing them can show the report again.
class PendingBitWrites : public QObject
{
    Q_OBJECT

public:
    explicit PendingBitWrites(QObject* parent = nullptr);
    ~PendingBitWrites() override;

    // A write of the bits in mask, held for holdMs. The bits written now are no longer
    // an older entry's: at most one entry per bit.
    void hold(uint16_t paragraph, uint32_t mask, uint32_t bits, int holdMs);
    // A report of the paragraph: it confirms or overrules every entry of it.
    void confirm(uint16_t paragraph);
    // The reported value with the paragraph's pending bits, oldest entry first.
    uint32_t apply(uint16_t paragraph, uint32_t reported) const;

signals:
    // Raised after the entry is gone: apply() no longer carries its bits.
    void gaveWay(uint16_t paragraph, uint32_t mask);

private:
    struct Entry
    {
        uint16_t paragraph = 0;
        uint32_t mask = 0;
        uint32_t bits = 0;
        QTimer* timer = nullptr;
    };

    void expired(QTimer* timer);

    std::vector<Entry> m_entries;
};

#endif // PENDINGBITWRITES_H
