/*
 * Routes telegrams between the serial layer and the registered comm clients. Upwards, a datagram
 * from the layer's port is parsed and emitted as telegramArrived, which the connected clients
 * forward to their programs; downwards, a client's telegramDown becomes a datagram to the layer's
 * port. Clients are keyed by bus address, and a change to that map rebuilds the joined
 * receive-address list by which the layer picks the blocks it keeps.
 */
#include "kx30commcontrol.h"

#include "kx30commclient.h"
#include "kx30commlayer.h"
#include "kx30loopback_p.h"

#include <QHostAddress>
#include <QUdpSocket>
#include <QtDebug>

Kx30TelegramLayerInterface::~Kx30TelegramLayerInterface() = default;

kx30CommControl::kx30CommControl(QObject *parent)
    : QObject(parent)
    , m_drops(new Kx30Link::DropWatch)
    , m_foreignLog(new Kx30Link::LogLimiter)
{
    m_layer = new kx30CommLayer(nullptr);
    // The layer object lives in the creating thread although its run() does not, so the slot runs
    // directly during the emit; the layer's mutex guards the list against its running thread.
    connect(this, &kx30CommControl::adrListChanged, m_layer, &kx30CommLayer::onAdrListChanged);

    m_socket = new QUdpSocket;
    // Bound before the layer starts, so its first telegrams wait in the socket's buffer until the
    // event loop runs.
    m_bound = Kx30Link::bindLoopback(*m_socket, Kx30Link::routerPort);
    if (!m_bound) {
        qCritical().noquote() << QStringLiteral("Telegram router: cannot bind UDP port %1: %2")
                                     .arg(Kx30Link::routerPort)
                                     .arg(m_socket->errorString());
    } else {
        // Telegrams the line has acknowledged are repeated by nobody: a burst must fit
        // while the event loop is busy, and datagrams of anyone but the serial layer must
        // not take that room.
        Kx30Link::enlargeReceiveBuffer(*m_socket);
        if (!Kx30Link::connectLoopback(*m_socket, Kx30Link::layerPort))
            qWarning("Telegram router: port %u cannot be tied to the serial layer's port %u; foreign datagrams are filtered later",
                     unsigned(Kx30Link::routerPort), unsigned(Kx30Link::layerPort));
    }
    connect(m_socket, &QUdpSocket::readyRead, this, &kx30CommControl::onTelegramReady);

    // init() must precede start(): it moves the serial port and the layer's socket to the new
    // thread. It returns false only when the layer's UDP port cannot be bound.
    if (m_layer->init()) {
        m_layer->start(QThread::HighPriority);
        m_layerRunning = true;
    } else {
        qCritical("Telegram router: the serial layer failed to initialise; no telegram is exchanged");
        emit commError(LayerInitFailed);
    }
    m_dbm = m_layer->getDbm();
}

kx30CommControl::~kx30CommControl()
{
    // Must come before the deletes: the ending thread closes its port and socket and hands them
    // back to this thread, where they are destroyed.
    m_layer->stop(m_stopTimeoutMs);
    delete m_layer;
    m_layer = nullptr;
    delete m_socket;
    m_socket = nullptr;
}

quint8 kx30CommControl::getDBM() const
{
    return m_dbm;
}

bool kx30CommControl::isBound() const
{
    return m_bound;
}

bool kx30CommControl::isLayerRunning() const
{
    return m_layerRunning;
}

void kx30CommControl::setStopTimeout(int msecs)
{
    m_stopTimeoutMs = qMax(0, msecs);
}

kx30CommLayer *kx30CommControl::layer() const
{
    return m_layer;
}

QByteArray kx30CommControl::adrList() const
{
    return m_adrList;
}

bool kx30CommControl::registerCommClient(kx30CommClient &client)
{
    const quint8 address = client.getSdrAddr();
    // Refused before anything is connected, so the client already holding the address is
    // undisturbed.
    if (m_clients.contains(address))
        return false;
    connect(this, &kx30CommControl::telegramArrived, &client, &kx30CommClient::onTelegramUp);
    m_clients.insert(address, client.getRecAddr());
    // A QPointer, so unregistering after the client was destroyed finds null; the address stays
    // taken until then.
    m_clientObjects.insert(address, &client);
    rebuildAdrList();
    connect(&client, &kx30CommClient::telegramDown, this, &kx30CommControl::onTelegramToSend);
    return true;
}

void kx30CommControl::disconnectClient(kx30CommClient *client)
{
    if (!client)
        return;
    disconnect(this, &kx30CommControl::telegramArrived, client, &kx30CommClient::onTelegramUp);
    disconnect(client, &kx30CommClient::telegramDown, this, &kx30CommControl::onTelegramToSend);
}

void kx30CommControl::unregisterCommClient(kx30CommClient &client)
{
    const quint8 address = client.getSdrAddr();
    // The registered object may differ from the one handed in (same address): both lose
    // their connections, so an unregistered client neither receives nor sends.
    disconnectClient(m_clientObjects.take(address).data());
    disconnectClient(&client);
    m_clients.remove(address);
    rebuildAdrList();
}

bool kx30CommControl::updateCommClient(kx30CommClient &client)
{
    const quint8 address = client.getSdrAddr();
    if (!m_clients.contains(address))
        return false;
    m_clients.insert(address, client.getRecAddr());
    rebuildAdrList();
    return true;
}

void kx30CommControl::rebuildAdrList()
{
    QByteArray list;
    // Joined in ascending bus address, duplicates kept: client 10 with 08 and client 200 with 08
    // 09 give 08 08 09. The layer only asks whether a receiver is contained. An empty list makes
    // it keep no block.
    for (auto it = m_clients.cbegin(); it != m_clients.cend(); ++it)
        list.append(it.value());
    m_adrList = list;
    emit adrListChanged(list);
}

void kx30CommControl::onTelegramToSend(kx30Telegram &telegram)
{
    // Sent from this socket because the layer accepts only the router's port as source.
    m_socket->writeDatagram(telegram.toDatagram(), QHostAddress(QHostAddress::LocalHost), Kx30Link::layerPort);
}

bool kx30CommControl::onUpdateCommClient(kx30CommClient &client)
{
    return updateCommClient(client);
}

bool kx30CommControl::onRegisterCommClient(kx30CommClient &client)
{
    return registerCommClient(client);
}

void kx30CommControl::onUnregisterCommClient(kx30CommClient &client)
{
    unregisterCommClient(client);
}

void kx30CommControl::onTelegramReady()
{
    QByteArray datagram;
    QHostAddress from;
    quint16 fromPort = 0;
    // Drained completely, since one readyRead can stand for several datagrams.
    while (Kx30Link::readDatagram(*m_socket, datagram, from, fromPort)) {
        if (!Kx30Link::isExpectedPeer(from, fromPort, Kx30Link::layerPort)) {
            const QString sender = from.toString();
            m_foreignLog->report([sender, fromPort](int n) {
                qDebug().noquote() << QStringLiteral("Telegram router: %1 datagrams dropped (not the serial layer), the latest from %2:%3")
                                          .arg(n)
                                          .arg(sender)
                                          .arg(fromPort);
            });
            continue;
        }
        if (datagram.isEmpty())
            continue;
        kx30Telegram telegram = kx30Telegram::fromDatagram(datagram);
        // No filtering by client: with 08 and 09 registered by different clients, both get
        // telegrams for either.
        if (telegram.isValid())
            emit telegramArrived(telegram);
    }
    m_drops->check(*m_socket, QStringLiteral("Telegram router: port %1").arg(Kx30Link::routerPort));
}
