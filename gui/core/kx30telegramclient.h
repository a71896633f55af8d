#ifndef KX30TELEGRAMCLIENT_H
#define KX30TELEGRAMCLIENT_H

#include <QByteArray>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QObject>
#include <QUdpSocket>

#include "kx30loglimiter.h"
#include "kx30telegram.h"

#include <memory>

namespace Kx30Link {
class DropWatch;
}

// The GUI process's end of the link to the broker daemon: registers at the broker's
// local server, binds the own loopback UDP port and exchanges telegram datagrams with
// the port the broker assigned. Registers again whenever the broker connection is
// lost; it never gives up.
class kx30TelegramClient : public QObject
{
    Q_OBJECT
public:
    static constexpr int DefaultWaitTimeout = 30000;
    static constexpr int DefaultRetryInterval = 1000;

    // Registers synchronously (each wait up to waitTimeout ms) before returning and
    // retries every retryInterval ms while the broker cannot be reached.
    kx30TelegramClient(quint8 busAddress, const QByteArray &receiveAddresses, quint16 ownPort,
                       QObject *parent = nullptr, int waitTimeout = DefaultWaitTimeout,
                       int retryInterval = DefaultRetryInterval);
    ~kx30TelegramClient() override;

    // The broker-side port of the last successful registration; 0 until then.
    quint16 sendPort() const { return m_sendPort; }
    bool isBound() const { return m_bound; }
    // Ports tried from the requested one upwards before any free port the system gives
    // is taken.
    static constexpr int OwnPortRange = 100;
    // While a backlog is read, the kernel's drop counter is looked at after every so many
    // datagrams, not only once the backlog is drained.
    static constexpr int DropCheckEvery = 64;

    // The UDP port actually bound: the requested one, the next free one above it, or,
    // when other processes hold all of those, one the system gave.
    quint16 ownPort() const { return m_boundPort; }
    // The receive buffer of the own port in bytes as the kernel reports it; 0 when unbound.
    int receiveBufferSize() const;
    QByteArray registrationMessage() const { return m_registrationMessage; }

signals:
    void telegramArrived(kx30Telegram &t);
    // A registration succeeded (the first one or one after the broker was lost).
    void registered();

public slots:
    void onTelegramToSend(kx30Telegram &t);
    void onTelegramsPending();

private slots:
    void onStateChanged(QLocalSocket::LocalSocketState state);
    void onLocalSocketError(QLocalSocket::LocalSocketError socketError);
    void doConnect();

private:
    void scheduleReconnect();
    void recoverConnection();
    // Forgets the broker's port and closes the own port to every sender.
    void setUnregistered();
    // Binds the own UDP port (or a free one, see ownPort()) if not bound yet.
    bool bindOwnPort();
    bool bindFirstFreeOwnPort();
    void checkDrops();

    QUdpSocket m_udpSocket;
    QLocalSocket m_localSocket;
    quint16 m_ownPort = 0;
    quint16 m_boundPort = 0;
    Kx30Link::LogLimiter m_foreignLog;
    Kx30Link::LogLimiter m_badCrcLog;
    // Lines each attempt or telegram would repeat for as long as the broker is missing,
    // refuses us or someone else holds its name.
    Kx30Link::LogLimiter m_refusedNameLog;
    Kx30Link::LogLimiter m_refusedRegistrationLog;
    Kx30Link::LogLimiter m_unregisteredLog;
    std::unique_ptr<Kx30Link::DropWatch> m_drops;
    quint16 m_sendPort = 0;
    QByteArray m_registrationMessage;
    bool m_bound = false;
    int m_waitTimeout = DefaultWaitTimeout;
    int m_retryInterval = DefaultRetryInterval;
};

#endif // KX30TELEGRAMCLIENT_H
