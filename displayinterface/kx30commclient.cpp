#include "kx30commclient.h"

#include "kx30loopback_p.h"

#include <QHostAddress>
#include <QtDebug>

kx30CommClient::kx30CommClient(uchar sdrAddr, QByteArray recAddr, ushort portIn, ushort portOut, QObject *parent)
    : QObject(parent)
    , m_sdrAddr(sdrAddr)
    , m_recAddr(recAddr)
    , m_socket(this)
    , m_portIn(portIn)
    , m_portOut(portOut)
{
    m_bound = Kx30Link::bindLoopback(m_socket, portIn);
    if (!m_bound) {
        qCritical().noquote() << QStringLiteral("CommClient %1: cannot bind UDP port %2: %3")
                                     .arg(sdrAddr)
                                     .arg(portIn)
                                     .arg(m_socket.errorString());
    }
    connect(&m_socket, &QUdpSocket::readyRead, this, &kx30CommClient::onTelegramToSend);
    qInfo().noquote() << QStringLiteral("CommClient %1 created. Listening to %2 portIn %3 portOut %4")
                             .arg(sdrAddr)
                             .arg(QString::fromLatin1(m_recAddr.toHex()))
                             .arg(portIn)
                             .arg(portOut);
}

kx30CommClient::~kx30CommClient() = default;

quint8 kx30CommClient::getSdrAddr() const
{
    return m_sdrAddr;
}

QByteArray kx30CommClient::getRecAddr() const
{
    return m_recAddr;
}

void kx30CommClient::setRecAddr(const QByteArray &recAddr)
{
    m_recAddr = recAddr;
}

quint16 kx30CommClient::portIn() const
{
    return m_portIn;
}

quint16 kx30CommClient::portOut() const
{
    return m_portOut;
}

bool kx30CommClient::isBound() const
{
    return m_bound;
}

void kx30CommClient::onTelegramUp(kx30Telegram &telegram)
{
    m_socket.writeDatagram(telegram.toDatagram(), QHostAddress(QHostAddress::LocalHost), m_portOut);
}

void kx30CommClient::onTelegramToSend()
{
    QByteArray datagram;
    QHostAddress from;
    quint16 fromPort = 0;
    while (m_socket.hasPendingDatagrams()) {
        if (!Kx30Link::readDatagram(m_socket, datagram, from, fromPort))
            break;
        if (!Kx30Link::isExpectedPeer(from, fromPort, m_portOut)) {
            qDebug().noquote() << QStringLiteral("CommClient %1: datagram from %2:%3 dropped (expected port %4)")
                                      .arg(m_sdrAddr)
                                      .arg(from.toString())
                                      .arg(fromPort)
                                      .arg(m_portOut);
            continue;
        }
        if (datagram.isEmpty())
            continue;
        kx30Telegram telegram = kx30Telegram::fromDatagram(datagram);
        emit telegramDown(telegram);
    }
}
