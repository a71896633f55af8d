// The log limiter: one line per interval per kind, the count of the events held back
// written when the interval ends, and nothing held back below the flood rate.

#include "kx30loglimiter.h"

#include <QElapsedTimer>
#include <QtTest>

using Kx30Link::LogLimiter;

namespace {

// A line as the writer saw it: the event's text and the count it stands for.
struct Line
{
    QString text;
    int events;
    qint64 atMs;
};

} // namespace

class TestLogLimiter : public QObject
{
    Q_OBJECT

private:
    QList<Line> m_lines;
    QElapsedTimer m_clock;

    LogLimiter::Writer writer(const QString &text)
    {
        return [this, text](int events) { m_lines << Line{text, events, m_clock.elapsed()}; };
    }

private slots:
    void init()
    {
        m_lines.clear();
        m_clock.start();
    }

    // Events further apart than the interval are each written at once, with count 1.
    void slowEventsAreWrittenAtOnce()
    {
        LogLimiter limiter;
        limiter.setInterval(100);
        for (int n = 0; n < 3; ++n) {
            QCOMPARE(limiter.report(writer(QString::number(n))), 1);
            QCOMPARE(m_lines.size(), n + 1);
            QCOMPARE(m_lines.last().text, QString::number(n));
            QCOMPARE(m_lines.last().events, 1);
            QTest::qWait(150);
            QCOMPARE(m_lines.size(), n + 1);  // nothing held, nothing more written
        }
    }

    // A flood: the first event at once, the rest of the interval in one line with their
    // count and the latest event's text, written when the interval ends without any
    // further event; then the limiter is quiet again.
    void floodIsCountedWhenTheIntervalEnds()
    {
        LogLimiter limiter;
        limiter.setInterval(1000);
        QCOMPARE(limiter.report(writer(QStringLiteral("first"))), 1);
        for (int n = 1; n < 100; ++n)
            limiter.report(writer(QStringLiteral("event %1").arg(n)));
        const qint64 floodMs = m_clock.elapsed();
        if (floodMs >= 1000)
            QSKIP("the flood took longer than the interval on this machine");
        QCOMPARE(m_lines.size(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(m_lines.size(), 2, 5000);
        QCOMPARE(m_lines.at(1).text, QStringLiteral("event 99"));
        QCOMPARE(m_lines.at(1).events, 99);
        QVERIFY2(m_lines.at(1).atMs >= 1000, qPrintable(QString::number(m_lines.at(1).atMs)));
        QTest::qWait(1200);
        QCOMPARE(m_lines.size(), 2);
    }

    // Events given in numbers (datagrams dropped) are summed.
    void eventCountsAreSummed()
    {
        LogLimiter limiter;
        limiter.setInterval(500);
        QCOMPARE(limiter.report(writer(QStringLiteral("drops")), 7), 7);
        QCOMPARE(limiter.report(writer(QStringLiteral("drops")), 5), 0);
        QCOMPARE(limiter.report(writer(QStringLiteral("drops")), 30), 0);
        QTRY_COMPARE_WITH_TIMEOUT(m_lines.size(), 2, 5000);
        QCOMPARE(m_lines.at(0).events, 7);
        QCOMPARE(m_lines.at(1).events, 35);
    }

    // The event loop is busy past the interval's end: the next event is written at once
    // (with the held one's count) before the timer runs. An event held after that line
    // waits for the new interval's end; the stale timer must not write it early.
    void lineWrittenBeforeTheTimerOpensANewInterval()
    {
        LogLimiter limiter;
        limiter.setInterval(300);
        QCOMPARE(limiter.report(writer(QStringLiteral("a"))), 1);
        QCOMPARE(limiter.report(writer(QStringLiteral("b"))), 0);
        QElapsedTimer busy;
        busy.start();
        while (busy.elapsed() < 320) {
            // no event processing: the timer of "b" is due but cannot run
        }
        QCOMPARE(limiter.report(writer(QStringLiteral("c"))), 2);
        QCOMPARE(limiter.report(writer(QStringLiteral("d"))), 0);
        QTRY_COMPARE_WITH_TIMEOUT(m_lines.size(), 3, 5000);
        QCOMPARE(m_lines.at(2).text, QStringLiteral("d"));
        QCOMPARE(m_lines.at(2).events, 1);
        const qint64 gap = m_lines.at(2).atMs - m_lines.at(1).atMs;
        QVERIFY2(gap >= 290, qPrintable(QStringLiteral("%1 ms after the line before").arg(gap)));
    }

    // A limiter that is gone takes its held line with it (the timer outlives it).
    void destroyedLimiterWritesNothing()
    {
        {
            LogLimiter limiter;
            limiter.setInterval(100);
            limiter.report(writer(QStringLiteral("a")));
            limiter.report(writer(QStringLiteral("b")));
        }
        QTest::qWait(300);
        QCOMPARE(m_lines.size(), 1);
    }

    // A thread without an event loop polls: nothing is written before the interval ends,
    // the time left is told, and the held line comes with the first poll after it.
    void pollModeWritesOnTheFirstPollAfterTheInterval()
    {
        LogLimiter limiter(LogLimiter::FlushByPoll);
        limiter.setInterval(300);
        QCOMPARE(limiter.flushDue(), -1);
        limiter.report(writer(QStringLiteral("a")));
        limiter.report(writer(QStringLiteral("b")));
        limiter.report(writer(QStringLiteral("c")));
        const int left = limiter.flushDue();
        QVERIFY2(left > 0 && left <= 300, qPrintable(QString::number(left)));
        QCOMPARE(m_lines.size(), 1);
        QTest::qWait(400);  // the event loop runs: no timer writes in this mode
        QCOMPARE(m_lines.size(), 1);
        QCOMPARE(limiter.flushDue(), -1);
        QCOMPARE(m_lines.size(), 2);
        QCOMPARE(m_lines.at(1).text, QStringLiteral("c"));
        QCOMPARE(m_lines.at(1).events, 2);
        QCOMPARE(limiter.flushDue(), -1);
        QCOMPARE(m_lines.size(), 2);
    }

    // The older form: a line now with the count, held events go into the next line.
    void hitCountsIntoTheNextLine()
    {
        LogLimiter limiter;
        limiter.setInterval(200);
        QCOMPARE(limiter.hit(), 1);
        QCOMPARE(limiter.hit(), 0);
        QCOMPARE(limiter.hit(3), 0);
        QTest::qWait(250);
        QCOMPARE(limiter.hit(), 5);
    }

    // Interval 0 lets every line through (tests that check each line use it).
    void zeroIntervalWritesEveryLine()
    {
        LogLimiter limiter;
        limiter.setInterval(0);
        for (int n = 0; n < 5; ++n)
            QCOMPARE(limiter.report(writer(QStringLiteral("x"))), 1);
        QCOMPARE(m_lines.size(), 5);
    }

    // A copy has the interval but not the held line.
    void copyKeepsTheSettingsOnly()
    {
        LogLimiter limiter;
        limiter.setInterval(200);
        limiter.report(writer(QStringLiteral("a")));
        limiter.report(writer(QStringLiteral("b")));
        LogLimiter copy(limiter);
        QCOMPARE(copy.report(writer(QStringLiteral("c"))), 1);
        QCOMPARE(copy.report(writer(QStringLiteral("d"))), 0);
        QTRY_COMPARE_WITH_TIMEOUT(m_lines.size(), 4, 5000);
        QStringList texts;
        for (const Line &line : m_lines)
            texts << line.text;
        QCOMPARE(texts.mid(0, 2), QStringList({QStringLiteral("a"), QStringLiteral("c")}));
        QStringList held = texts.mid(2);
        held.sort();
        QCOMPARE(held, QStringList({QStringLiteral("b"), QStringLiteral("d")}));
    }

    void limitedHexShowsAtMost64Bytes()
    {
        QCOMPARE(Kx30Link::limitedHex(QByteArray::fromHex("0aff")), QStringLiteral("0a ff"));
        const QString shown = Kx30Link::limitedHex(QByteArray(200, 'A'), '\0');
        QCOMPARE(shown, QStringLiteral("41").repeated(64) + QStringLiteral(" ... (200 bytes)"));
    }
};

QTEST_GUILESS_MAIN(TestLogLimiter)
#include "tst_loglimiter.moc"
