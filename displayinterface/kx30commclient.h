#ifndef KX30COMMCLIENT_H
#define KX30COMMCLIENT_H

#include "kx30displayinterface_global.h"
#include "kx30telegram.h"

#include <QByteArray>
#include <QObject>
#include <QUdpSocket>

#include <memory>

namespace Kx30Link {
class DropWatch;
class LogLimiter;
}

// One local program's endpoint at the router: telegram datagrams that the program sends
// to the input port go down to the serial line; every telegram from the line is sent to
// the program's output port. Only datagrams from 127.0.0.1 at the output port (the
// program's own socket) are accepted.
class KX30DISPLAYINTERFACE_EXPORT kx30CommClient : public QObject
{
    Q_OBJECT

public:
    kx30CommClient(uchar sdrAddr, QByteArray recAddr, ushort portIn, ushort portOut, QObject *parent = nullptr);
    ~kx30CommClient() override;

    quint8 getSdrAddr() const;
    QByteArray getRecAddr() const;
    // Changes the receive-address list; the router takes it over with updateCommClient.
    void setRecAddr(const QByteArray &recAddr);

    quint16 portIn() const;
    quint16 portOut() const;
    // True when the input port is bound (a failed bind is logged at critical level).
    bool isBound() const;

    // Whose socket holds the output port, the only port datagrams are accepted from.
    enum PeerCheck { PeerOk, PeerAbsent, PeerForeign };
    // Accepts datagrams only while the output port is held by a socket of this user
    // (-1, the default: any holder). Checked at once and then only while not confirmed,
    // at most once a second: never per datagram.
    void setPeerUid(int uid);
    int peerUid() const;
    PeerCheck checkPeer();

signals:
    void telegramArrived(kx30Telegram &telegram);
    void telegramDown(kx30Telegram &telegram);

public slots:
    void onTelegramUp(kx30Telegram &telegram);
    void onTelegramToSend();

private:
    quint8 m_sdrAddr;
    QByteArray m_recAddr;
    QUdpSocket m_socket;
    quint16 m_portIn;
    quint16 m_portOut;
    bool m_bound = false;
    int m_peerUid = -1;
    PeerCheck m_peerState = PeerOk;
    qint64 m_lastPeerCheckMs = -1;
    std::unique_ptr<Kx30Link::DropWatch> m_drops;
    std::unique_ptr<Kx30Link::LogLimiter> m_foreignLog;
};

#endif // KX30COMMCLIENT_H
