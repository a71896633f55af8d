#include "kx30telegramclient.h"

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

void kx30TelegramClient::abortSilently()
{
    const bool wasBlocked = m_localSocket.blockSignals(true);
    m_localSocket.abort();
    m_localSocket.blockSignals(wasBlocked);
}

void kx30TelegramClient::onLocalSocketError(QLocalSocket::LocalSocketError socketError)
{
    qInfo() << "local socket error:" << socketError;
}

void kx30TelegramClient::onStateChanged(QLocalSocket::LocalSocketState state)
{
    qDebug() << "state chhanged to:" << state;
    switch (state) {
    case QLocalSocket::UnconnectedState:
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

    qDebug() << "opening connection";
    // Our own reactions to the socket's signals would start further attempts while
    // this one runs.
    const bool wasBlocked = m_localSocket.blockSignals(true);
    m_localSocket.abort();
    m_localSocket.connectToServer(QLatin1String(BrokerServerName), QIODevice::ReadWrite);

    if (!m_localSocket.waitForConnected(m_waitTimeout)) {
        qWarning() << "Could not connect to broker:" << m_localSocket.errorString();
        m_localSocket.abort();
        scheduleReconnect();
        m_localSocket.blockSignals(wasBlocked);
        return;
    }

    qDebug() << "established";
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

    if (reply.size() != 2) {
        qDebug() << "server sent garbage:" << QString::fromLatin1(reply);
        // Without a port the connection is of no use: drop it so the next attempt
        // starts afresh instead of finding a connected socket and giving up.
        m_localSocket.abort();
        scheduleReconnect();
        m_localSocket.blockSignals(wasBlocked);
        return;
    }

    qDebug() << "port: " << m_ownPort;
    m_udpSocket.abort();
    m_bound = m_udpSocket.bind(QHostAddress(QHostAddress::LocalHost), m_ownPort);
    m_sendPort = quint16((quint8(reply.at(0)) << 8) | quint8(reply.at(1)));
    qDebug() << "retrieved communication ports: " << (m_bound ? "true" : "false");

    if (!m_bound) {
        m_localSocket.disconnectFromServer();
        m_localSocket.abort();
        scheduleReconnect();
    }
    m_localSocket.blockSignals(wasBlocked);
}

void kx30TelegramClient::onTelegramToSend(kx30Telegram &t)
{
    if (m_sendPort == 0) {
        qDebug() << "not registered at the broker; telegram dropped";
        return;
    }
    QByteArray datagram = t.getTelegram();
    datagram.append(char(t.getTId()));
    m_udpSocket.writeDatagram(datagram, QHostAddress(QHostAddress::LocalHost), m_sendPort);
}

void kx30TelegramClient::onTelegramsPending()
{
    while (m_udpSocket.hasPendingDatagrams()) {
        const QNetworkDatagram datagram = m_udpSocket.receiveDatagram(65535);
        const QByteArray bytes = datagram.data();

        // Only the broker's port for this client may deliver telegrams.
        bool fromLoopback = false;
        const quint32 ipv4 = datagram.senderAddress().toIPv4Address(&fromLoopback);
        fromLoopback = fromLoopback && ipv4 == QHostAddress(QHostAddress::LocalHost).toIPv4Address();
        if (!fromLoopback || m_sendPort == 0 || datagram.senderPort() != int(m_sendPort)) {
            qDebug() << "datagram from unexpected sender dropped:" << datagram.senderAddress()
                     << datagram.senderPort();
            continue;
        }
        if (bytes.size() < MinimumDatagramSize)
            continue;

        kx30Telegram telegram(quint8(bytes.at(bytes.size() - 1)), bytes.left(bytes.size() - 1));
        if (!telegram.isValid()) {
            qDebug() << "telegram with wrong CRC dropped";
            continue;
        }
        emit telegramArrived(telegram);
    }
}
