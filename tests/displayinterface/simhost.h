#ifndef KX30_TEST_SIMHOST_H
#define KX30_TEST_SIMHOST_H

// The simulated main control in a thread of its own, so it answers within the layer's
// acknowledgement window whatever the test's main thread is doing (also while a router
// constructor blocks it). Its public calls run in that thread (the caller waits).

#include "kx30platformpath.h"
#include "simlink.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QPair>
#include <QList>
#include <QMetaObject>
#include <QMutex>
#include <QMutexLocker>
#include <QThread>

#include <termios.h>
#include <unistd.h>

class SimHost
{
public:
    SimHost()
    {
        m_thread.start();
        m_context.moveToThread(&m_thread);
        QMetaObject::invokeMethod(&m_context, [this] {
            m_sim = new Kx30Sim::PtyMainControl;
            // The layer answers at once, but a loaded machine (sanitizers, parallel tests)
            // may read the answer late; a retry would deliver a telegram twice.
            m_sim->setAckWindowMs(500);
            // Recorded in the simulator's thread, in line order.
            QObject::connect(m_sim, &Kx30Sim::PtyMainControl::blockReceived, m_sim,
                             [this](const QByteArray &block, bool crcOk) { record(crcOk ? "block" : "badblock", block); },
                             Qt::DirectConnection);
            QObject::connect(m_sim, &Kx30Sim::PtyMainControl::ackReceived, m_sim,
                             [this] { record("ack", QByteArray()); }, Qt::DirectConnection);
            QObject::connect(m_sim, &Kx30Sim::PtyMainControl::nakReceived, m_sim,
                             [this] { record("nak", QByteArray()); }, Qt::DirectConnection);
        }, Qt::BlockingQueuedConnection);
    }

    ~SimHost()
    {
        QMetaObject::invokeMethod(&m_context, [this] {
            delete m_sim;
            m_sim = nullptr;
            m_context.moveToThread(QCoreApplication::instance()->thread());
        }, Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
    }

    // Opens the pseudo-terminal with its slave published as the board's serial device.
    bool open()
    {
        m_linkPath = Kx30::platformPath(QStringLiteral("/dev/ttymxc1"));
        return m_sim->open(m_linkPath);
    }

    Kx30Sim::PtyMainControl *operator->() const { return m_sim; }
    Kx30Sim::PtyMainControl *sim() const { return m_sim; }

    // Runs fn in the simulator's thread (for hooks that must react in line order).
    void inSimThread(const std::function<void(Kx30Sim::PtyMainControl *)> &fn)
    {
        QMetaObject::invokeMethod(&m_context, [this, fn] { fn(m_sim); }, Qt::BlockingQueuedConnection);
    }

    struct Event
    {
        QByteArray kind;
        QByteArray bytes;
    };
    QList<Event> events() const
    {
        QMutexLocker lock(&m_mutex);
        return m_events;
    }
    QList<QByteArray> eventKinds() const
    {
        QList<QByteArray> kinds;
        for (const Event &e : events())
            kinds << e.kind;
        return kinds;
    }
    int count(const QByteArray &kind) const
    {
        int n = 0;
        for (const Event &e : events())
            n += (e.kind == kind);
        return n;
    }
    // The telegrams the simulator received, each once: the link sends a transmission again
    // when its acknowledgement came late, and the repeat arrives with the telegram id and
    // bytes of the telegram before it from that sender (every telegram a sender builds takes
    // the next id); it is the same telegram, not a second one.
    QList<Kx30Sim::ReceivedTelegram> telegramsById() const
    {
        QList<Kx30Sim::ReceivedTelegram> once;
        QHash<quint8, QPair<quint8, QByteArray>> lastOf;
        for (const Kx30Sim::ReceivedTelegram &t : m_sim->receivedTelegrams()) {
            const QPair<quint8, QByteArray> id(t.tid, t.wire);
            const bool repeat = lastOf.contains(t.snd()) && lastOf.value(t.snd()) == id;
            lastOf.insert(t.snd(), id);
            if (!repeat)
                once << t;
        }
        return once;
    }
    // The blocks the simulator received (good CRC or not), each once: a block sent again
    // right after an attempt whose acknowledgement came late is the same block.
    QList<QByteArray> blocksById() const
    {
        QList<QByteArray> once;
        for (const Event &e : events())
            if ((e.kind == "block" || e.kind == "badblock") && (once.isEmpty() || once.constLast() != e.bytes))
                once << e.bytes;
        return once;
    }
    void clearEvents()
    {
        QMutexLocker lock(&m_mutex);
        m_events.clear();
    }

    // Descriptors of this process open on the terminal device at path (the simulator keeps
    // one of its own while the line is open; the layer under test runs in this process).
    static int openCount(const QString &path)
    {
        if (path.isEmpty())
            return 0;
        int n = 0;
        const QDir fds(QStringLiteral("/proc/self/fd"));
        for (const QString &fd : fds.entryList(QDir::System | QDir::NoDotAndDotDot)) {
            const QString target = QFile::symLinkTarget(fds.filePath(fd));
            n += (target == path || target == path + QStringLiteral(" (deleted)"));
        }
        return n;
    }

    // Waits until the number of descriptors on the line's device satisfies pred: the way
    // to know that the layer has opened the line, or let go of it.
    template<typename Pred>
    static bool waitOpenCount(const QString &path, Pred pred, int timeoutMs = 10000)
    {
        QElapsedTimer clock;
        clock.start();
        while (!pred(openCount(path))) {
            if (clock.elapsed() > timeoutMs)
                return false;
            QThread::msleep(2);
        }
        return true;
    }

private:
    void record(const char *kind, const QByteArray &bytes)
    {
        QMutexLocker lock(&m_mutex);
        m_events.append({QByteArray(kind), bytes});
    }

    QThread m_thread;
    QObject m_context;
    Kx30Sim::PtyMainControl *m_sim = nullptr;
    QString m_linkPath;
    mutable QMutex m_mutex;
    QList<Event> m_events;
};

#endif // KX30_TEST_SIMHOST_H
