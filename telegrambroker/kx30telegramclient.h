#ifndef KX30TELEGRAMCLIENT_H
#define KX30TELEGRAMCLIENT_H

#include <QByteArray>
#include <QLocalSocket>
#include <QObject>

class kx30CommClient;

// The broker's record of one registered GUI: its control-server connection and the comm
// client that exchanges its telegram datagrams.
class kx30telegramclient : public QObject
{
    Q_OBJECT
public:
    kx30telegramclient(quint8 address, QLocalSocket *socket, quint16 portIn, quint16 portOut,
                       const QByteArray &addressList, QObject *parent = nullptr);
    ~kx30telegramclient() override;

    kx30CommClient *getCommClient() const { return m_commClient; }
    quint8 getAddress() const { return m_address; }
    QByteArray getAddressList() const { return m_addressList; }
    quint16 getPortIn() const { return m_portIn; }
    quint16 getPortOut() const { return m_portOut; }
    QLocalSocket *getSocket() const { return m_socket; }

    // Gives the connection back to the caller: the destructor leaves it alone.
    void releaseSocket() { m_socket = nullptr; }
    // Deletes the comm client at once (its UDP port is free afterwards); the record
    // itself may go later.
    void releasePorts();
    // True while the GUI's control connection is open.
    bool isConnected() const;

    static int instanceCount();

signals:
    void connctionDied(kx30telegramclient *client);

public slots:
    void onStateChanged(QLocalSocket::LocalSocketState state);

private:
    quint8 m_address;
    QLocalSocket *m_socket;
    kx30CommClient *m_commClient;
    quint16 m_portIn;
    quint16 m_portOut;
    QByteArray m_addressList;
};

#endif // KX30TELEGRAMCLIENT_H
