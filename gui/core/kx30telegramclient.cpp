#include "kx30telegramclient.h"

#include "kx30localsocket.h"
#include "kx30loopback_p.h"

#include <QDeadlineTimer>
#include <QDebug>
#include <QHostAddress>
#include <QNetworkDatagram>
#include <QTimer>

namespace {

const char BrokerServerName[] = "kx30TelegramBroker";
constexpr char RegisterMessageType = 0x01;
// Shortest telegram datagram: 7 wire bytes and the telegram id.
constexpr int MinimumDatagramSize = 8;

} // namespace

kx30TelegramClient::kx30TelegramClient(quint8 busAddress, const QByteArray &receiveAddresses,
                                       quint16 ownPort, QObject *parent, int waitTimeout,
                                       int retryInterval)
    : QObject(parent)
    , m_udpSocket(nullptr)
    , m_localSocket(nullptr)
    , m_ownPort(ownPort)
    , m_drops(new Kx30Link::DropWatch)
    , m_waitTimeout(waitTimeout)
    , m_retryInterval(retryInterval)
{
    m_registrationMessage.append(RegisterMessageType);
    m_registrationMessage.append(char(busAddress));
    m_registrationMessage.append(char(ownPort >> 8));
    m_registrationMessage.append(char(ownPort & 0xFF));
    m_registrationMessage.append(receiveAddresses);

    connect(&m_localSocket, &QLocalSocket::errorOccurred, &m_localSocket,
            [this](QLocalSocket::LocalSocketError socketError) {
                qInfo() << "local socket error code:" << socketError;
                qInfo() << "local socket state:" << m_localSocket.state();
                recoverConnection();
            },
            Qt::DirectConnection);
    connect(&m_localSocket, &QLocalSocket::stateChanged, this, &kx30TelegramClient::onStateChanged);
    connect(&m_udpSocket, &QUdpSocket::readyRead, this, &kx30TelegramClient::onTelegramsPending);

    doConnect();
}

kx30TelegramClient::~kx30TelegramClient()
{
    // Closing the sockets below must not start another registration.
    m_localSocket.blockSignals(true);
    m_udpSocket.blockSignals(true);
}

void kx30TelegramClient::scheduleReconnect()
{
    QTimer::singleShot(m_retryInterval, this, &kx30TelegramClient::doConnect);
}

void kx30TelegramClient::recoverConnection()
{
    qInfo() << "recovering from" << m_localSocket.errorString();
    scheduleReconnect();
}

void kx30TelegramClient::onLocalSocketError(QLocalSocket::LocalSocketError socketError)
{
    qInfo() << "local socket error:" << socketError;
}

void kx30TelegramClient::setUnregistered()
{
    // Whoever holds the broker's old port now must not be heard: nothing is accepted
    // until the next registration names the broker's new port.
    m_sendPort = 0;
    if (m_bound && !Kx30Link::connectLoopback(m_udpSocket, m_boundPort))
        qWarning() << "own port" << m_boundPort << "cannot be closed to other senders";
}

void kx30TelegramClient::onStateChanged(QLocalSocket::LocalSocketState state)
{
    qDebug() << "state chhanged to:" << state;
    switch (state) {
    case QLocalSocket::UnconnectedState:
        setUnregistered();
        // Queued, so the socket has finished its own state change before we reuse it.
        QMetaObject::invokeMethod(this, &kx30TelegramClient::doConnect, Qt::QueuedConnection);
        break;
    case QLocalSocket::ConnectingState:
    case QLocalSocket::ConnectedState:
    case QLocalSocket::ClosingState:
        break;
    default:
        qWarning() << "unknown QLocalSocket state:" << m_localSocket.state();
        break;
    }
}

void kx30TelegramClient::doConnect()
{
    if (m_localSocket.state() != QLocalSocket::UnconnectedState) {
        qDebug() << "socket not ready for connect";
        return;
    }

    // Not connected to the broker: not registered either.
    setUnregistered();
    qDebug() << "opening connection";
    // Our own reactions to the socket's signals would start further attempts while
    // this one runs.
    const bool wasBlocked = m_localSocket.blockSignals(true);
    m_localSocket.abort();

    // The broker's name lies in a folder other local users can write to: only the socket
    // of the name itself, served by root or our own user, is used; a link there, another
    // kind of file or another user's server gets nothing.
    QString reason;
    const Kx30Local::Connection connection =
        Kx30Local::connectTo(m_localSocket, QLatin1String(BrokerServerName), m_waitTimeout, &reason);
    if (connection != Kx30Local::Connection::Made) {
        if (connection == Kx30Local::Connection::Refused) {
            // Held for as long as the foreign entry stays: one line a second at most.
            m_refusedNameLog.report([reason](int n) {
                qWarning().noquote() << "broker socket refused:" << reason << "- nothing sent" + Kx30Link::repeatNote(n);
            });
        } else
            qWarning().noquote() << "Could not connect to broker:" << reason;
        m_localSocket.abort();
        scheduleReconnect();
        m_localSocket.blockSignals(wasBlocked);
        return;
    }

    qDebug() << "established";
    // The own port is bound before registering, so the broker can see that it is ours;
    // when another process holds it, the next free port above it is used.
    if (!bindOwnPort()) {
        m_localSocket.abort();
        scheduleReconnect();
        m_localSocket.blockSignals(wasBlocked);
        return;
    }
    m_localSocket.write(m_registrationMessage);
    m_localSocket.waitForBytesWritten(m_waitTimeout);
    m_localSocket.flush();

    // The reply is the 2-byte port; it may arrive in pieces.
    QByteArray reply;
    QDeadlineTimer deadline(m_waitTimeout);
    while (reply.size() < 2) {
        if (m_localSocket.bytesAvailable() == 0
            && !m_localSocket.waitForReadyRead(int(deadline.remainingTime())))
            break;
        reply += m_localSocket.readAll();
        if (deadline.hasExpired())
            break;
    }
    reply += m_localSocket.readAll();

    if (reply.isEmpty() && m_localSocket.state() != QLocalSocket::ConnectedState) {
        // The broker closed the connection without a port: it does not take our address
        // now (during its own start-up it uses the address itself). Not an error of ours.
        const int address = quint8(m_registrationMessage.at(1));
        const int retry = m_retryInterval;
        m_refusedRegistrationLog.report([address, retry](int n) {
            qInfo().noquote() << QStringLiteral("the broker refused address %1 for now; retrying in %2 ms%3")
                                     .arg(address).arg(retry).arg(Kx30Link::repeatNote(n));
        });
        m_localSocket.abort();
        scheduleReconnect();
        m_localSocket.blockSignals(wasBlocked);
        return;
    }
    if (reply.size() != 2) {
        qDebug() << "server sent garbage:" << reply.left(64).toHex(' ') << reply.size() << "bytes";
        // Without a port the connection is of no use: drop it so the next attempt
        // starts afresh instead of finding a connected socket and giving up.
        m_localSocket.abort();
        scheduleReconnect();
        m_localSocket.blockSignals(wasBlocked);
        return;
    }

    qDebug() << "port: " << m_boundPort;
    m_sendPort = quint16((quint8(reply.at(0)) << 8) | quint8(reply.at(1)));
    qDebug() << "retrieved communication ports: " << (m_bound ? "true" : "false");
    // From now on only the broker's port for this registration is heard; the kernel
    // drops every other sender's datagrams before they take buffer space.
    if (!Kx30Link::connectLoopback(m_udpSocket, m_sendPort))
        qWarning() << "own port" << m_boundPort << "cannot be tied to the broker's port" << m_sendPort;
    m_localSocket.blockSignals(wasBlocked);
    // Telegrams sent before this moment went nowhere: whoever needs an answer asks again.
    emit registered();
}

bool kx30TelegramClient::bindFirstFreeOwnPort()
{
    // Exclusive: a socket that allows sharing must not split our telegrams.
    for (quint32 port = m_ownPort; port <= 65535 && port < quint32(m_ownPort) + OwnPortRange; ++port) {
        if (Kx30Link::bindLoopback(m_udpSocket, quint16(port))) {
            if (port != m_ownPort)
                qWarning() << "own port" << m_ownPort << "is held by another process; using" << port;
            return true;
        }
    }
    // Other processes (maybe another user's) hold the whole range. The registration names
    // the port, so any port will do: the display must not stay blank for as long as
    // someone else holds a range of ports.
    if (Kx30Link::bindLoopback(m_udpSocket, 0)) {
        qWarning() << "own ports" << m_ownPort << "to" << qMin(65535, m_ownPort + OwnPortRange - 1)
                   << "are held by other processes; using port" << m_udpSocket.localPort() << "given by the system";
        return true;
    }
    qWarning() << "no free own port:" << m_udpSocket.errorString();
    return false;
}

bool kx30TelegramClient::bindOwnPort()
{
    if (m_bound && m_udpSocket.state() == QAbstractSocket::BoundState)
        return true;
    m_udpSocket.abort();
    m_bound = bindFirstFreeOwnPort();
    if (!m_bound)
        return false;
    m_boundPort = m_udpSocket.localPort();
    // Nothing is heard before the broker has named its port.
    Kx30Link::connectLoopback(m_udpSocket, m_boundPort);
    // The broker's room for a burst: a report the line has acknowledged is never sent
    // again, so what does not fit while the screens keep this thread busy is lost.
    const int buffer = Kx30Link::enlargeReceiveBuffer(m_udpSocket);
    if (buffer < Kx30Link::burstReceiveBuffer)
        qWarning() << "own port" << m_boundPort << "has a receive buffer of" << buffer
                   << "bytes only; reports may be lost in a burst";
    // A new socket: its drop counter starts from zero.
    m_drops.reset(new Kx30Link::DropWatch);
    m_registrationMessage[2] = char(m_boundPort >> 8);
    m_registrationMessage[3] = char(m_boundPort & 0xFF);
    return true;
}

int kx30TelegramClient::receiveBufferSize() const
{
    const int fd = int(m_udpSocket.socketDescriptor());
    int size = 0;
    socklen_t len = sizeof size;
    if (fd < 0 || ::getsockopt(fd, SOL_SOCKET, SO_RCVBUF, &size, &len) != 0)
        return 0;
    return size;
}

void kx30TelegramClient::onTelegramToSend(kx30Telegram &t)
{
    if (m_sendPort == 0) {
        // Every telegram while no broker takes us (a silent main control keeps the broker
        // from listening at all): one line a second at most, with the count.
        m_unregisteredLog.report([](int n) {
            qDebug().noquote() << QStringLiteral("not registered at the broker; telegram dropped%1")
                                      .arg(Kx30Link::repeatNote(n));
        });
        return;
    }
    QByteArray datagram = t.getTelegram();
    datagram.append(char(t.getTId()));
    m_udpSocket.writeDatagram(datagram, QHostAddress(QHostAddress::LocalHost), m_sendPort);
}

void kx30TelegramClient::onTelegramsPending()
{
    QByteArray bytes;
    QHostAddress from;
    quint16 fromPort = 0;
    int read = 0;
    while (Kx30Link::readDatagram(m_udpSocket, bytes, from, fromPort)) {
        // A backlog that never drains must not hide what the kernel drops meanwhile.
        if (++read % DropCheckEvery == 0)
            checkDrops();
        // Only the broker's port for this client may deliver telegrams.
        if (m_sendPort == 0 || !Kx30Link::isExpectedPeer(from, fromPort, m_sendPort)) {
            // Counted and logged at most once a second: foreign datagrams must not flood the log.
            m_foreignLog.report([from, fromPort](int n) {
                qDebug() << n << "datagrams from unexpected senders dropped, the latest from" << from << fromPort;
            });
            continue;
        }
        if (bytes.size() < MinimumDatagramSize)
            continue;

        kx30Telegram telegram(quint8(bytes.at(bytes.size() - 1)), bytes.left(bytes.size() - 1));
        if (!telegram.isValid()) {
            m_badCrcLog.report([](int n) {
                qDebug().noquote() << QStringLiteral("telegram with wrong CRC dropped%1").arg(Kx30Link::repeatNote(n));
            });
            continue;
        }
        emit telegramArrived(telegram);
    }
    checkDrops();
}

void kx30TelegramClient::checkDrops()
{
    // What the kernel dropped (a full buffer) is counted and logged, at most once a second.
    m_drops->check(m_udpSocket, QStringLiteral("Broker client: own port %1").arg(m_boundPort));
}
