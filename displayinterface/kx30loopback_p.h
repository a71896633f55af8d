#ifndef KX30LOOPBACK_P_H
#define KX30LOOPBACK_P_H

// Internal helpers of the display-interface library; not installed, not part of its API.

#include <QAbstractSocket>
#include <QByteArray>
#include <QHostAddress>
#include <QUdpSocket>

namespace Kx30Link {

constexpr quint16 routerPort = 8888;
constexpr quint16 layerPort = 8889;
constexpr int maxDatagramSize = 65535;

// Loopback sockets trust exactly one peer: 127.0.0.1 at the port they expect.
inline bool isExpectedPeer(const QHostAddress &from, quint16 fromPort, quint16 expectedPort)
{
    bool ok = false;
    const quint32 v4 = from.toIPv4Address(&ok);
    return ok && v4 == 0x7F000001u && fromPort == expectedPort;
}

// Binds exclusively: a second process on the same port must fail visibly instead of
// sharing (and splitting) the datagrams.
inline bool bindLoopback(QUdpSocket &socket, quint16 port)
{
    return socket.bind(QHostAddress(QHostAddress::LocalHost), port, QAbstractSocket::DontShareAddress);
}

// Reads one pending datagram (at most 65535 bytes). Returns false when nothing could be read.
inline bool readDatagram(QUdpSocket &socket, QByteArray &datagram, QHostAddress &from, quint16 &fromPort)
{
    datagram.resize(maxDatagramSize);
    const qint64 n = socket.readDatagram(datagram.data(), maxDatagramSize, &from, &fromPort);
    if (n < 0) {
        datagram.clear();
        return false;
    }
    datagram.truncate(static_cast<int>(n));
    return true;
}

} // namespace Kx30Link

#endif // KX30LOOPBACK_P_H
