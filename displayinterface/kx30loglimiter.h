#ifndef KX30LOGLIMITER_H
#define KX30LOGLIMITER_H

// Bounds for log lines that outside input can trigger: a rate limiter per kind of line
// and a short form of foreign bytes. Header-only; used by the link, the broker and the GUI.

#include <QByteArray>
#include <QElapsedTimer>
#include <QString>

namespace Kx30Link {

// Lets a repeated log message through at most once per second, with the number of
// events it stands for, so foreign or broken input cannot flood the log.
class LogLimiter
{
public:
    // The number of events to report when a line may be written now, else 0.
    int hit(int events = 1)
    {
        m_pending += events;
        if (m_clock.isValid() && m_clock.elapsed() < m_intervalMs)
            return 0;
        m_clock.start();
        const int n = m_pending;
        m_pending = 0;
        return n;
    }

    void setInterval(int ms) { m_intervalMs = ms; }

private:
    QElapsedTimer m_clock;
    int m_pending = 0;
    int m_intervalMs = 1000;
};

// Foreign bytes in a log line: at most 64 of them, in hexadecimal (separated by the
// separator unless it is '\0'), with the full length.
inline QString limitedHex(const QByteArray &bytes, char separator = ' ')
{
    constexpr int shown = 64;
    QString text = QString::fromLatin1(bytes.left(shown).toHex(separator));
    if (bytes.size() > shown)
        text += QStringLiteral(" ... (%1 bytes)").arg(bytes.size());
    return text;
}

// " (n times since the last report)" for a line that stands for n > 1 events, else "".
inline QString repeatNote(int events)
{
    return events > 1 ? QStringLiteral(" (%1 times since the last report)").arg(events) : QString();
}

} // namespace Kx30Link

#endif // KX30LOGLIMITER_H
