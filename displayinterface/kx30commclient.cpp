#include "kx30commclient.h"

#include "kx30loglimiter.h"
#include "kx30loopback_p.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QMutex>
#include <QMutexLocker>
#include <QtDebug>

#include <map>

namespace {

// The "created" line of every comm client, limited per bus address and program port: the
// lines of different clients made within one second (the broker's own, each display's, a
// refused attempt) are all written at once, while one program that registers again and
// again still gets one line a second, with its count. A key unused for two intervals holds
// nothing any more and is dropped; beyond kMaxKeys keys in use at once (a flood over many
// ports), the rest share one limiter.
class CreatedLog
{
public:
    void report(quint8 address, quint16 portOut, Kx30Link::LogLimiter::Writer writer)
    {
        QMutexLocker lock(&m_mutex);
        for (auto it = m_entries.begin(); it != m_entries.end();) {
            // flushDue() writes a held line that is due; -1: nothing is held any more.
            if (it->second.lastUse.elapsed() > 2 * kIntervalMs && it->second.limiter.flushDue() < 0)
                it = m_entries.erase(it);
            else
                ++it;
        }
        const quint32 key = (quint32(address) << 16) | portOut;
        auto it = m_entries.find(key);
        if (it == m_entries.end()) {
            if (m_entries.size() >= kMaxKeys) {
                m_overflow.report(std::move(writer));
                return;
            }
            it = m_entries.emplace(key, Entry()).first;
        }
        it->second.lastUse.start();
        it->second.limiter.report(std::move(writer));
    }

private:
    static constexpr int kIntervalMs = 1000;  // the limiter's interval
    static constexpr std::size_t kMaxKeys = 64;
    struct Entry
    {
        Kx30Link::LogLimiter limiter;
        QElapsedTimer lastUse;
    };
    QMutex m_mutex;
    std::map<quint32, Entry> m_entries;
    Kx30Link::LogLimiter m_overflow;
};

} // namespace

kx30CommClient::kx30CommClient(uchar sdrAddr, QByteArray recAddr, ushort portIn, ushort portOut, QObject *parent)
    : QObject(parent)
    , m_sdrAddr(sdrAddr)
    , m_recAddr(recAddr)
    , m_socket(this)
    , m_portIn(portIn)
    , m_portOut(portOut)
    , m_drops(new Kx30Link::DropWatch)
    , m_foreignLog(new Kx30Link::LogLimiter)
{
    m_bound = Kx30Link::bindLoopback(m_socket, portIn);
    if (m_bound) {
        Kx30Link::enlargeReceiveBuffer(m_socket);
        // Only the program's own port may send here: the kernel drops everyone else's
        // datagrams before they take the buffer's room.
        if (!Kx30Link::connectLoopback(m_socket, portOut))
            qWarning().noquote() << QStringLiteral("CommClient %1: port %2 cannot be tied to port %3; foreign datagrams are filtered later")
                                        .arg(sdrAddr)
                                        .arg(portIn)
                                        .arg(portOut);
    } else {
        qCritical().noquote() << QStringLiteral("CommClient %1: cannot bind UDP port %2: %3")
                                     .arg(sdrAddr)
                                     .arg(portIn)
                                     .arg(m_socket.errorString());
    }
    connect(&m_socket, &QUdpSocket::readyRead, this, &kx30CommClient::onTelegramToSend);
    // A registration line: bounded like every line a peer can cause (the list comes from
    // the registering program).
    static CreatedLog createdLog;
    const QString list = Kx30Link::limitedHex(m_recAddr, '\0');
    createdLog.report(sdrAddr, portOut, [sdrAddr, list, portIn, portOut](int n) {
        qInfo().noquote() << QStringLiteral("CommClient %1 created. Listening to %2 portIn %3 portOut %4%5")
                                 .arg(sdrAddr)
                                 .arg(list)
                                 .arg(portIn)
                                 .arg(portOut)
                                 .arg(Kx30Link::repeatNote(n));
    });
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

void kx30CommClient::setPeerUid(int uid)
{
    m_peerUid = uid;
    m_lastPeerCheckMs = -1;
    if (uid >= 0)
        checkPeer();
    else
        m_peerState = PeerOk;
}

int kx30CommClient::peerUid() const
{
    return m_peerUid;
}

kx30CommClient::PeerCheck kx30CommClient::checkPeer()
{
    if (m_peerUid < 0)
        return m_peerState = PeerOk;
    m_lastPeerCheckMs = QDateTime::currentMSecsSinceEpoch();
    const QList<uint> holders = Kx30Link::udpPortHolders(m_portOut);
    if (holders.contains(uint(m_peerUid)))
        m_peerState = PeerOk;
    else if (holders.isEmpty())
        m_peerState = PeerAbsent;
    else
        m_peerState = PeerForeign;
    return m_peerState;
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
    while (Kx30Link::readDatagram(m_socket, datagram, from, fromPort)) {
        if (!Kx30Link::isExpectedPeer(from, fromPort, m_portOut)) {
            const quint8 address = m_sdrAddr;
            const quint16 expected = m_portOut;
            const QString sender = from.toString();
            m_foreignLog->report([address, expected, sender, fromPort](int n) {
                qDebug().noquote() << QStringLiteral("CommClient %1: %2 datagrams dropped (expected port %3), the latest from %4:%5")
                                          .arg(address)
                                          .arg(n)
                                          .arg(expected)
                                          .arg(sender)
                                          .arg(fromPort);
            });
            continue;
        }
        if (datagram.isEmpty())
            continue;
        if (m_peerState != PeerOk) {
            // Unconfirmed holder of the program's port: look again, at most once a second.
            const qint64 now = QDateTime::currentMSecsSinceEpoch();
            if (m_lastPeerCheckMs < 0 || now - m_lastPeerCheckMs >= 1000)
                checkPeer();
            if (m_peerState != PeerOk) {
                const quint8 address = m_sdrAddr;
                const quint16 port = m_portOut;
                const int uid = m_peerUid;
                m_foreignLog->report([address, port, uid](int n) {
                    qWarning().noquote() << QStringLiteral("CommClient %1: %2 datagrams dropped, port %3 is not held by user %4")
                                                .arg(address)
                                                .arg(n)
                                                .arg(port)
                                                .arg(uid);
                });
                continue;
            }
        }
        kx30Telegram telegram = kx30Telegram::fromDatagram(datagram);
        emit telegramDown(telegram);
    }
    if (m_bound)
        m_drops->check(m_socket, QStringLiteral("CommClient %1: port %2").arg(m_sdrAddr).arg(m_portIn));
}
