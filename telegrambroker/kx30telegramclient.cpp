#include "kx30telegramclient.h"

#include "kx30commclient.h"

#include <QAtomicInt>
#include <QDebug>

namespace {
QAtomicInt g_clientCount;
}

kx30telegramclient::kx30telegramclient(quint8 address, QLocalSocket *socket, quint16 portIn, quint16 portOut,
                                       const QByteArray &addressList, QObject *parent)
    : QObject(parent),
      m_address(address),
      m_socket(socket),
      m_commClient(new kx30CommClient(address, addressList, portIn, portOut, nullptr)),
      m_portIn(portIn),
      m_portOut(portOut),
      m_addressList(addressList)
{
    g_clientCount.ref();
    // The GUI's control connection lives as long as the GUI: its end is the GUI's death.
    if (m_socket)
        connect(m_socket, &QLocalSocket::stateChanged, this, &kx30telegramclient::onStateChanged);
}

kx30telegramclient::~kx30telegramclient()
{
    if (m_socket) {
        // Closing it here is no death to report.
        m_socket->disconnect(this);
        m_socket->disconnectFromServer();
        m_socket->close();
        m_socket->abort();
    }
    delete m_commClient;
    delete m_socket;
    g_clientCount.deref();
}

int kx30telegramclient::instanceCount()
{
    return g_clientCount.loadRelaxed();
}

void kx30telegramclient::releasePorts()
{
    delete m_commClient;
    m_commClient = nullptr;
}

bool kx30telegramclient::isConnected() const
{
    return m_socket && m_socket->state() == QLocalSocket::ConnectedState;
}

void kx30telegramclient::onStateChanged(QLocalSocket::LocalSocketState state)
{
    switch (state) {
    case QLocalSocket::UnconnectedState:
        // The broker logs the death once, when it releases the record.
        emit connctionDied(this);
        break;
    case QLocalSocket::ConnectingState:
    case QLocalSocket::ConnectedState:
    case QLocalSocket::ClosingState:
        break;
    default:
        qWarning() << "unknown QLocalSocket state:" << int(state);
        break;
    }
}
