#ifndef KX30LOOPBACK_P_H
#define KX30LOOPBACK_P_H

// Helpers of the loopback sockets of the link (the library, the broker and the GUI's
// broker client); not installed, not part of the library's API.

#include <QAbstractSocket>
#include <QByteArray>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QString>
#include <QUdpSocket>

#include "kx30loglimiter.h"

#include <QFile>
#include <QList>

#include <arpa/inet.h>
#include <linux/sock_diag.h>
#include <netinet/in.h>
#include <sys/socket.h>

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

// Reads the next datagram (at most 65535 bytes). Returns false when none is pending.
// Called until it returns false: on a connect()ed socket a send to a peer that is not
// there yet is reported by the kernel as a refused read; that report is passed over, and
// the read that finds nothing re-arms the socket's read notification (a notification
// that ends without a read would leave the socket deaf).
inline bool readDatagram(QUdpSocket &socket, QByteArray &datagram, QHostAddress &from, quint16 &fromPort)
{
    for (int attempt = 0; attempt < 2; ++attempt) {
        datagram.resize(maxDatagramSize);
        const qint64 n = socket.readDatagram(datagram.data(), maxDatagramSize, &from, &fromPort);
        if (n >= 0) {
            datagram.truncate(static_cast<int>(n));
            return true;
        }
        if (socket.error() != QAbstractSocket::ConnectionRefusedError)
            break;
    }
    datagram.clear();
    return false;
}

// Associates a bound loopback socket with its one legitimate peer, 127.0.0.1:peerPort:
// the kernel then drops datagrams from anyone else before they take buffer space. The
// socket stays bound for Qt (datagrams are still sent and read as before). False when
// the system refused.
inline bool connectLoopback(QUdpSocket &socket, quint16 peerPort)
{
    const int fd = static_cast<int>(socket.socketDescriptor());
    if (fd < 0)
        return false;
    sockaddr_in peer = {};
    peer.sin_family = AF_INET;
    peer.sin_port = htons(peerPort);
    peer.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return ::connect(fd, reinterpret_cast<const sockaddr *>(&peer), sizeof peer) == 0;
}

// Receive buffer of the sockets that carry telegrams: a burst of a few thousand telegram
// datagrams (each costs about 1 kB of buffer in the kernel) must fit while the reader is
// busy, since nothing repeats a telegram the line has already acknowledged.
constexpr int burstReceiveBuffer = 4 * 1024 * 1024;

// Sets the socket's receive buffer; above the system's limit only a privileged process
// gets it (as the broker on the board). Returns the size in effect.
inline int enlargeReceiveBuffer(QUdpSocket &socket, int bytes = burstReceiveBuffer)
{
    const int fd = static_cast<int>(socket.socketDescriptor());
    if (fd < 0)
        return 0;
    int value = bytes;
    ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &value, sizeof value);
    int effective = 0;
    socklen_t len = sizeof effective;
    ::getsockopt(fd, SOL_SOCKET, SO_RCVBUF, &effective, &len);
    // The kernel reports twice the requested size (its bookkeeping share included).
    if (effective < bytes) {
        value = bytes;
        if (::setsockopt(fd, SOL_SOCKET, SO_RCVBUFFORCE, &value, sizeof value) == 0)
            ::getsockopt(fd, SOL_SOCKET, SO_RCVBUF, &effective, &len);
    }
    return effective;
}

// Datagrams the kernel dropped for this socket so far (a full receive buffer); 0 when
// the system does not tell.
inline quint32 receiveDrops(const QAbstractSocket &socket)
{
    const int fd = static_cast<int>(socket.socketDescriptor());
    quint32 info[SK_MEMINFO_VARS] = {};
    socklen_t len = sizeof info;
    if (fd < 0 || ::getsockopt(fd, SOL_SOCKET, SO_MEMINFO, info, &len) != 0
            || len < sizeof(quint32) * (SK_MEMINFO_DROPS + 1))
        return 0;
    return info[SK_MEMINFO_DROPS];
}

// Watches a socket's drop counter and logs new drops, at most once per second.
// Drops within a second after a line are written, counted, when that second ends.
class DropWatch
{
public:
    explicit DropWatch(LogLimiter::FlushMode mode = LogLimiter::FlushByTimer)
        : m_limiter(mode)
    {
    }

    // Returns the number of drops in the line written now (0 when nothing is written).
    int check(const QAbstractSocket &socket, const QString &who)
    {
        const quint32 drops = receiveDrops(socket);
        if (drops == m_seen)
            return 0;
        const int fresh = static_cast<int>(drops - m_seen);
        m_seen = drops;
        return m_limiter.report([who](int n) {
            qWarning("%s: dropped %d datagrams, its receive buffer was full", qPrintable(who), n);
        }, fresh);
    }

    // For a watch of FlushByPoll: see LogLimiter::flushDue().
    int flushDue() { return m_limiter.flushDue(); }

private:
    quint32 m_seen = 0;
    LogLimiter m_limiter;
};

// Users (uids) of the sockets bound to the UDP port on 127.0.0.1 or on every address,
// from the kernel's UDP tables of this network namespace.
inline QList<uint> udpPortHolders(quint16 port)
{
    QList<uint> uids;
    const QByteArray portHex = QByteArray::number(port, 16).toUpper().rightJustified(4, '0');
    static const QList<QByteArray> ownAddresses = {
        "0100007F", "00000000",                                   // IPv4 loopback, any
        "00000000000000000000000000000000",                       // IPv6 any
        "0000000000000000FFFF00000100007F",                       // IPv4-mapped loopback
    };
    for (const char *table : {"/proc/net/udp", "/proc/net/udp6"}) {
        QFile file(QString::fromLatin1(table));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        file.readLine(); // header
        while (!file.atEnd()) {
            const QList<QByteArray> fields = file.readLine().simplified().split(' ');
            // sl local_address rem_address st tx_queue:rx_queue tr:tm->when retrnsmt uid ...
            if (fields.size() < 8)
                continue;
            const QList<QByteArray> local = fields.at(1).split(':');
            if (local.size() != 2 || local.at(1) != portHex || !ownAddresses.contains(local.at(0)))
                continue;
            bool ok = false;
            const uint uid = fields.at(7).toUInt(&ok);
            if (ok)
                uids.append(uid);
        }
    }
    return uids;
}

} // namespace Kx30Link

#endif // KX30LOOPBACK_P_H
