#ifndef KX30LOGLIMITER_H
#define KX30LOGLIMITER_H

// Bounds for log lines that outside input can trigger: a rate limiter per kind of line
// and a short form of foreign bytes. Header-only; used by the link, the broker and the GUI.

#include <QAbstractEventDispatcher>
#include <QByteArray>
#include <QElapsedTimer>
#include <QString>
#include <QTimer>

#include <atomic>
#include <functional>
#include <memory>
#include <utility>

namespace Kx30Link {

// Lets a repeated log message through at most once per interval (a second), with the
// number of events it stands for, so foreign or broken input cannot flood the log.
//
// report(): the first event of an interval is written at once; the events that follow
// within the interval are counted, and one line with their count (the latest event's
// text) is written when the interval ends, so no event is held back longer than that.
// The line at the interval's end is written from the event loop of the thread that
// reported (a single-shot timer); a thread without an event loop creates its limiter
// with FlushByPoll and calls flushDue() from its own loop.
//
// hit() is the older form: it says whether to write a line now and with which count;
// events held back by it are counted into the next line that passes.
class LogLimiter
{
public:
    // Writes the line for the given number of events (at least 1).
    using Writer = std::function<void(int events)>;

    enum FlushMode { FlushByTimer, FlushByPoll };

    explicit LogLimiter(FlushMode mode = FlushByTimer)
        : m_state(std::make_shared<State>())
    {
        m_state->mode = mode;
    }

    // A copy has the settings, not the events or the line held back.
    LogLimiter(const LogLimiter &other)
        : LogLimiter(other.m_state->mode)
    {
        m_state->intervalMs = other.m_state->intervalMs;
    }
    LogLimiter &operator=(const LogLimiter &other)
    {
        if (this != &other) {
            m_state = std::make_shared<State>();
            m_state->mode = other.m_state->mode;
            m_state->intervalMs = other.m_state->intervalMs;
        }
        return *this;
    }

    // One event (or several) of this kind: writes its line now, or holds it until the
    // interval ends. The writer must hold copies of what it shows. Returns the number of
    // events in the line written now, 0 when it is held back.
    int report(Writer writer, int events = 1)
    {
        State &s = *m_state;
        if (!s.clock.isValid() || s.clock.elapsed() >= s.intervalMs) {
            s.clock.start();
            const int n = s.pending + events;
            s.pending = 0;
            s.writer = nullptr;
            writer(n);
            return n;
        }
        s.pending += events;
        s.writer = std::move(writer);
        arm(m_state);
        return 0;
    }

    // The number of events to report when a line may be written now, else 0.
    int hit(int events = 1)
    {
        State &s = *m_state;
        s.pending += events;
        if (s.clock.isValid() && s.clock.elapsed() < s.intervalMs)
            return 0;
        s.clock.start();
        const int n = s.pending;
        s.pending = 0;
        s.writer = nullptr;
        return n;
    }

    // Writes the held-back line if its interval has ended. Returns the milliseconds until
    // a held-back line is due, or -1 when none is held.
    int flushDue()
    {
        State &s = *m_state;
        if (s.pending == 0 || !s.writer)
            return -1;
        const qint64 left = s.intervalMs - s.clock.elapsed();
        if (left > 0)
            return int(left);
        flush(s);
        return -1;
    }

    void setInterval(int ms) { m_state->intervalMs = ms; }

    // Timers of held-back lines still to fire, in the whole process (each is a QObject
    // until it has fired; a test that counts objects waits for this to be 0).
    static int pendingTimers() { return timerCount().load(); }

private:
    struct State
    {
        QElapsedTimer clock;  // since the last line written
        int pending = 0;      // events not yet in a line
        Writer writer;        // the latest held-back event's line
        int intervalMs = 1000;
        FlushMode mode = FlushByTimer;
        bool armed = false;
    };

    static std::atomic<int> &timerCount()
    {
        static std::atomic<int> count{0};
        return count;
    }

    static void flush(State &s)
    {
        if (s.pending == 0 || !s.writer)
            return;
        const int n = s.pending;
        s.pending = 0;
        const Writer writer = std::move(s.writer);
        s.writer = nullptr;
        s.clock.start();  // the held-back line opens the next interval
        writer(n);
    }

    static void arm(const std::shared_ptr<State> &state)
    {
        State &s = *state;
        // Without an event loop in this thread no timer can fire: the events then go into
        // the next line that passes.
        if (s.mode != FlushByTimer || s.armed || !QAbstractEventDispatcher::instance())
            return;
        s.armed = true;
        const int left = int(qMax<qint64>(0, s.intervalMs - s.clock.elapsed()));
        // The timer may outlive the limiter: it holds only a weak reference.
        const std::weak_ptr<State> weak = state;
        ++timerCount();
        QTimer::singleShot(left, [weak]() {
            --timerCount();
            const std::shared_ptr<State> state = weak.lock();
            if (!state)
                return;
            state->armed = false;
            if (state->pending == 0 || !state->writer)
                return;
            // A line written directly since the timer was set opened a new interval: what
            // was held back after it waits for that interval's end, not for this timer.
            if (state->clock.isValid() && state->clock.elapsed() < state->intervalMs)
                arm(state);
            else
                flush(*state);
        });
    }

    std::shared_ptr<State> m_state;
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
