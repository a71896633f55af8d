#ifndef TST_FAKEBROKER_H
#define TST_FAKEBROKER_H

// A fake telegram broker: the local server "kx30TelegramBroker" (under the test's
// private TMPDIR) in a thread of its own, because the broker client's registration
// blocks the main thread. It records every registration message and answers with a
// configurable reply, no reply, or by closing the connection.

#include <QElapsedTimer>
#include <QHash>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMutex>
#include <QMutexLocker>
#include <QPair>
#include <QThread>

#include "kx30localsocket.h"
#include "tst_managersupport.h"

class FakeBroker : public QObject
{
    Q_OBJECT
public:
    enum Mode { Reply, NoReply, Close };

    explicit FakeBroker(int registrationSize)
        : m_registrationSize(registrationSize)
    {
        m_clock.start();
    }

    void configure(Mode mode, const QByteArray &reply)
    {
        QMutexLocker locker(&m_mutex);
        m_mode = mode;
        m_reply = reply;
    }

    QList<QPair<qint64, QByteArray>> registrations() const
    {
        QMutexLocker locker(&m_mutex);
        return m_registrations;
    }

    qint64 now() const { return m_clock.elapsed(); }

public slots:
    void listen()
    {
        if (!m_server) {
            m_server = new QLocalServer(this);
            connect(m_server, &QLocalServer::newConnection, this, &FakeBroker::onNewConnection);
        }
        // In the system's socket folder, where the GUI looks.
        if (!Kx30Local::listen(*m_server, QStringLiteral("kx30TelegramBroker")))
            qFatal("fake broker cannot listen: %s", qPrintable(m_server->errorString()));
    }

    void stop()
    {
        if (m_server)
            m_server->close();
        for (QLocalSocket *socket : findChildren<QLocalSocket *>()) {
            socket->abort();
            socket->deleteLater();
        }
    }

private slots:
    void onNewConnection()
    {
        while (QLocalSocket *socket = m_server->nextPendingConnection()) {
            socket->setParent(this);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                QByteArray &buffer = m_buffers[socket];
                buffer += socket->readAll();
                if (buffer.size() < m_registrationSize)
                    return;
                Mode mode;
                QByteArray reply;
                {
                    QMutexLocker locker(&m_mutex);
                    m_registrations.append({m_clock.elapsed(), buffer});
                    mode = m_mode;
                    reply = m_reply;
                }
                buffer.clear();
                if (mode == Reply) {
                    socket->write(reply);
                    socket->flush();
                } else if (mode == Close) {
                    socket->disconnectFromServer();
                }
            });
        }
    }

private:
    QLocalServer *m_server = nullptr;
    QHash<QLocalSocket *, QByteArray> m_buffers;
    const int m_registrationSize;
    mutable QMutex m_mutex;
    Mode m_mode = Reply;
    QByteArray m_reply = managertest::hex("2059");
    QList<QPair<qint64, QByteArray>> m_registrations;
    QElapsedTimer m_clock;
};

// Runs a FakeBroker in a thread of its own for the lifetime of the object.
class BrokerThread
{
public:
    explicit BrokerThread(FakeBroker::Mode mode = FakeBroker::Reply, const QByteArray &reply = managertest::hex("2059"))
        : broker(new FakeBroker(8))
    {
        broker->configure(mode, reply);
        broker->moveToThread(&thread);
        thread.start();
        listen();
    }
    ~BrokerThread()
    {
        stop();
        thread.quit();
        thread.wait();
        delete broker;
    }
    void listen() { QMetaObject::invokeMethod(broker, "listen", Qt::BlockingQueuedConnection); }
    void stop() { QMetaObject::invokeMethod(broker, "stop", Qt::BlockingQueuedConnection); }

    QThread thread;
    FakeBroker *broker;
};

#endif // TST_FAKEBROKER_H
