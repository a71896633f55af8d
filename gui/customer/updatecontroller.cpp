#include "updatecontroller.h"

#include <QDebug>
#include <QLocalSocket>
#include <QTimer>

#include "applicationcontroller.h"
#include "kx30localsocket.h"
#include "kx30logging.h"
#include "kx30telegrammanager.h"

const char* const UpdateController::kStartingServerName = "kxNNNGuiNotifyUpdateStarting";
const char* const UpdateController::kSucceededServerName = "kxNNNGuiNotifyUpdateSucceeded";
const char* const UpdateController::kFailedServerName = "kxNNNGuiNotifyUpdateFailed";

namespace {

// The three names are taken together, under this lock of the socket folder: both displays
// create the servers, and the one that takes the names last holds all three.
const char* const kNamesLock = "update-notifications";

} // namespace

UpdateController::UpdateController(QObject* parent, int connectionReleaseMs)
    : QObject(parent)
    , m_connectionReleaseMs(connectionReleaseMs)
{
    connect(&m_startingServer, &OwnedLocalServer::newConnection, this, &UpdateController::onAppUpdateStarting);
    connect(&m_succeededServer, &OwnedLocalServer::newConnection, this, &UpdateController::onAppUpdateFinished);
    connect(&m_failedServer, &OwnedLocalServer::newConnection, this, &UpdateController::onAppUpdateFailed);
    listenAll();
    connect(&m_nameCheck, &QTimer::timeout, this, &UpdateController::checkNames);
    m_nameCheck.start(kNameCheckMs);
}

UpdateController::~UpdateController()
{
    m_nameCheck.stop();
    // Under the lock, so a display taking the names right now keeps them.
    const Kx30Local::NameLock lock(QString::fromLatin1(kNamesLock));
    m_startingServer.close();
    m_succeededServer.close();
    m_failedServer.close();
}

void UpdateController::listenAll()
{
    const Kx30Local::NameLock lock(QString::fromLatin1(kNamesLock));
    if (!lock.isHeld())
        qWarning().noquote() << "Update notification names are taken without their lock:" << lock.errorString();
    // Only processes of the same user may connect (owner-only sockets). Whatever is at a
    // name is removed first; if a name still cannot be taken, the display runs on without
    // that notification and says so, and tries again at the next check.
    for (int i = 0; i < kServers; ++i) {
        Server entry = server(i);
        m_listenFailed[i] = !entry.server.listen(QString::fromLatin1(entry.name));
        if (m_listenFailed[i])
            qWarning().noquote() << "Update notification server" << entry.name
                                 << "cannot listen; updates are not shown on this display:"
                                 << entry.server.errorString();
    }
}

UpdateController::Server UpdateController::server(int index)
{
    switch (index) {
    case 0:
        return Server{ m_startingServer, kStartingServerName };
    case 1:
        return Server{ m_succeededServer, kSucceededServerName };
    default:
        return Server{ m_failedServer, kFailedServerName };
    }
}

void UpdateController::checkNames()
{
    // A look at each name first; the lock is taken only when one needs listening again.
    bool lost = false;
    for (int i = 0; i < kServers && !lost; ++i)
        lost = server(i).server.served() == Kx30Local::Served::Lost;
    if (!lost)
        return;
    const Kx30Local::NameLock lock(QString::fromLatin1(kNamesLock));
    // Looked at again under the lock: the other display may have taken them just now, and
    // then keeps them. The names stay together: only the display that holds some of them,
    // or any display when nobody holds any, takes the lost ones.
    Kx30Local::Served state[kServers];
    QString what[kServers];
    bool holds = false;
    bool heldElsewhere = false;
    for (int i = 0; i < kServers; ++i) {
        state[i] = server(i).server.served(&what[i]);
        holds = holds || state[i] == Kx30Local::Served::Ours;
        heldElsewhere = heldElsewhere || state[i] == Kx30Local::Served::System;
    }
    if (!holds && heldElsewhere)
        return;
    for (int i = 0; i < kServers; ++i) {
        if (state[i] != Kx30Local::Served::Lost)
            continue;
        Server entry = server(i);
        const bool wasListening = entry.server.isListening();
        if (entry.server.listen(QString::fromLatin1(entry.name))) {
            if (wasListening)
                qWarning().noquote() << "Update notification server" << entry.name
                                     << "lost its name (" + what[i] + "); listening again";
            else
                qInfo().noquote() << "Update notification server" << entry.name << "listens now";
            m_listenFailed[i] = false;
        } else if (!m_listenFailed[i]) {
            // Once until it listens again: the check runs every second.
            m_listenFailed[i] = true;
            qWarning().noquote() << "Update notification server" << entry.name
                                 << "cannot listen; updates are not shown on this display:"
                                 << entry.server.errorString();
        }
    }
}

bool UpdateController::isListening(const QString& serverName) const
{
    if (serverName == QLatin1String(kStartingServerName))
        return m_startingServer.isListening();
    if (serverName == QLatin1String(kSucceededServerName))
        return m_succeededServer.isListening();
    if (serverName == QLatin1String(kFailedServerName))
        return m_failedServer.isListening();
    return false;
}

void UpdateController::releasePendingConnections(OwnedLocalServer& server)
{
    // The connection itself is the message. Each one is taken so the server's
    // queue does not fill up; whatever the broker writes is discarded, and the
    // socket goes when the broker closes it or after the release time.
    while (server.hasPendingConnections()) {
        QLocalSocket* socket = server.nextPendingConnection();
        if (!socket)
            break;
        socket->setParent(this);
        connect(socket, &QLocalSocket::readyRead, socket, [socket]() { socket->readAll(); });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        QTimer::singleShot(m_connectionReleaseMs, socket, [socket]() {
            socket->abort();
            socket->deleteLater();
        });
        if (socket->state() == QLocalSocket::UnconnectedState)
            socket->deleteLater();
    }
}

void UpdateController::onAppUpdateStarting()
{
    releasePendingConnections(m_startingServer);
    Kx30TelegramManager::getInstance()->sendUnitStatusTelegram(EnumProviderClass::UPDATE_EVENT, true);
    setAppUpdateState(EnumProviderClass::UPDATE_APPLICATION_RUNNING);
}

void UpdateController::onAppUpdateFinished()
{
    releasePendingConnections(m_succeededServer);
    Kx30TelegramManager::getInstance()->sendUnitStatusTelegram(EnumProviderClass::UPDATE_EVENT, false);
    setAppUpdateState(EnumProviderClass::UPDATE_APPLICATION_SUCCEDED);
}

void UpdateController::onAppUpdateFailed()
{
    releasePendingConnections(m_failedServer);
    Kx30TelegramManager::getInstance()->sendUnitStatusTelegram(EnumProviderClass::UPDATE_EVENT, false);
    setAppUpdateState(EnumProviderClass::UPDATE_APPLICATION_FAILED);
}

void UpdateController::setSoftwareId(uint32_t softwareId)
{
    if (softwareId == m_softwareId)
        return;
    m_softwareId = softwareId;
    emit softwareIdChanged();
}

void UpdateController::setSoftwareVersion(const QString& softwareVersion)
{
    if (softwareVersion == m_softwareVersion)
        return;
    m_softwareVersion = softwareVersion;
    emit softwareVersionChanged();
}

void UpdateController::setUpdateStatus(uint8_t status)
{
    if (status == 255) {
        qCDebug(kx30Telegrams) << "Application software update";
        setUpdateApplication(true);
        setAppUpdateState(EnumProviderClass::UPDATE_APPLICATION_RUNNING);
        return;
    }
    setUpdateApplication(false);
    if (status == m_updateStatus)
        return;
    m_updateStatus = status;
    emit updateStatusChanged();
}

void UpdateController::onApplicationUpdateEntered()
{
    if (!m_updateApplication)
        return;
    // A failed update stays failed on the result screen.
    if (m_appUpdateState != EnumProviderClass::UPDATE_APPLICATION_FAILED)
        setAppUpdateState(EnumProviderClass::UPDATE_APPLICATION_SUCCEDED);
    emit ApplicationController::getInstance()->goToUpdateApplicationState();
}

void UpdateController::setAppUpdateState(EnumProviderClass::ApplicationUpdateState state)
{
    if (state == m_appUpdateState)
        return;
    m_appUpdateState = state;
    emit appUpdateStateChanged();
}

void UpdateController::setUpdateApplication(bool updateApplication)
{
    if (updateApplication == m_updateApplication)
        return;
    m_updateApplication = updateApplication;
    emit updateApplicationChanged();
}
