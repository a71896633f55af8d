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

UpdateController::UpdateController(QObject* parent, int connectionReleaseMs)
    : QObject(parent)
    , m_connectionReleaseMs(connectionReleaseMs)
{
    listen(m_startingServer, kStartingServerName, &UpdateController::onAppUpdateStarting);
    listen(m_succeededServer, kSucceededServerName, &UpdateController::onAppUpdateFinished);
    listen(m_failedServer, kFailedServerName, &UpdateController::onAppUpdateFailed);
}

UpdateController::~UpdateController()
{
    for (QLocalServer* server : { &m_startingServer, &m_succeededServer, &m_failedServer }) {
        if (server->isListening()) {
            const QString name = server->serverName();
            server->close();
            QLocalServer::removeServer(name);
        }
    }
}

void UpdateController::listen(QLocalServer& server, const char* name, void (UpdateController::*slot)())
{
    // Only processes of the same user may announce an update.
    server.setSocketOptions(QLocalServer::UserAccessOption);
    // Whatever another user put at the name is removed first; if it still cannot be
    // taken, the display runs on without this notification and says so.
    QString reason;
    if (!Kx30Local::listen(server, QString::fromLatin1(name), &reason))
        qWarning().noquote() << "Update notification server" << name
                             << "cannot listen; updates are not shown on this display:" << reason;
    connect(&server, &QLocalServer::newConnection, this, slot);
}

bool UpdateController::isListening(const QString& serverName) const
{
    for (const QLocalServer* server : { &m_startingServer, &m_succeededServer, &m_failedServer }) {
        if (server->serverName() == serverName)
            return server->isListening();
    }
    return false;
}

void UpdateController::releasePendingConnections(QLocalServer& server)
{
    // The connection itself is the message. Each one is taken so the server's
    // queue does not fill up; whatever the broker writes is discarded, and the
    // socket goes when the broker closes it or after the release time.
    while (server.hasPendingConnections()) {
        QLocalSocket* socket = server.nextPendingConnection();
        if (!socket)
            break;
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
