/*
 * Overlays writes still awaiting a report on the reported value of a paragraph. hold() appends an
 * entry with its own one-shot timer, and apply() folds the entries into a report without changing
 * them. An entry leaves silently through confirm() or a newer hold(), or through expired(), which
 * emits gaveWay().
 */
#include "pendingbitwrites.h"

#include <QTimer>

#include <algorithm>

namespace {

void dropTimer(QTimer* timer)
{
    timer->stop();
    // expired() runs inside this timer's own timeout signal, so deletion has to wait for the event
    // loop.
    timer->deleteLater();
}

} // namespace

PendingBitWrites::PendingBitWrites(QObject* parent)
    : QObject(parent)
{
}

PendingBitWrites::~PendingBitWrites() = default;

void PendingBitWrites::hold(uint16_t paragraph, uint32_t mask, uint32_t bits, int holdMs)
{
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        if (it->paragraph == paragraph)
            it->mask &= ~mask;
        // With mask 0x6, a new write of 0x2 leaves 0x4 on the old timer; one of 0x6 removes the
        // entry.
        if (it->paragraph == paragraph && it->mask == 0) {
            dropTimer(it->timer);
            it = m_entries.erase(it);
        } else {
            ++it;
        }
    }
    Entry entry;
    entry.paragraph = paragraph;
    entry.mask = mask;
    // apply() ORs these bits in unmasked, so bits outside the mask are cut here.
    entry.bits = bits & mask;
    entry.timer = new QTimer(this);
    entry.timer->setSingleShot(true);
    QTimer* timer = entry.timer;
    connect(timer, &QTimer::timeout, this, [this, timer] { expired(timer); });
    timer->start(holdMs);
    m_entries.push_back(entry);
}

void PendingBitWrites::confirm(uint16_t paragraph)
{
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        if (it->paragraph == paragraph) {
            dropTimer(it->timer);
            it = m_entries.erase(it);
        } else {
            ++it;
        }
    }
}

uint32_t PendingBitWrites::apply(uint16_t paragraph, uint32_t reported) const
{
    uint32_t value = reported;
    for (const Entry& entry : m_entries) {
        // Reported 0x1 with mask 0x6 and bits 0x2 gives 0x3.
        if (entry.paragraph == paragraph)
            value = (value & ~entry.mask) | entry.bits;
    }
    return value;
}

void PendingBitWrites::expired(QTimer* timer)
{
    auto it = std::find_if(m_entries.begin(), m_entries.end(),
                           [timer](const Entry& entry) { return entry.timer == timer; });
    if (it == m_entries.end())
        return;
    // Copied because erase() invalidates the iterator and the signal needs the values afterwards.
    const Entry entry = *it;
    m_entries.erase(it);
    dropTimer(timer);
    emit gaveWay(entry.paragraph, entry.mask);
}
