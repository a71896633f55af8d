#ifndef UPDATECONTROLLER_H
#define UPDATECONTROLLER_H

#include <QObject>
#include <QString>
#include <QTimer>

#include "enumproviderclass.h"
#include "ownedlocalserver.h"

class QLocalSocket;

// GUI side of a software update ("updateController"): listens for the
// broker's update notifications, reports the update to the main control and
// holds what the update screens show.
class UpdateController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(uint32_t softwareId READ softwareId NOTIFY softwareIdChanged)
    Q_PROPERTY(QString softwareVersion READ softwareVersion NOTIFY softwareVersionChanged)
    Q_PROPERTY(uint8_t updateStatus READ updateStatus NOTIFY updateStatusChanged)
    Q_PROPERTY(EnumProviderClass::ApplicationUpdateState appUpdateState READ appUpdateState NOTIFY appUpdateStateChanged)
    Q_PROPERTY(bool updateApplication READ updateApplication NOTIFY updateApplicationChanged)

public:
    static const char* const kStartingServerName;
    static const char* const kSucceededServerName;
    static const char* const kFailedServerName;

    // A notification connection the broker does not close itself is released
    // after this time.
    static constexpr int kConnectionReleaseMs = 30000;
    // How often each name is looked at: a server whose name was lost (the socket folder
    // moved away or made anew) or that could not listen listens again.
    static constexpr int kNameCheckMs = 1000;

    explicit UpdateController(QObject* parent = nullptr, int connectionReleaseMs = kConnectionReleaseMs);
    ~UpdateController() override;

    uint32_t softwareId() const { return m_softwareId; }
    QString softwareVersion() const { return m_softwareVersion; }
    uint8_t updateStatus() const { return m_updateStatus; }
    EnumProviderClass::ApplicationUpdateState appUpdateState() const { return m_appUpdateState; }
    bool updateApplication() const { return m_updateApplication; }

    void setSoftwareId(uint32_t softwareId);
    void setSoftwareVersion(const QString& softwareVersion);
    void setUpdateStatus(uint8_t status);

    bool isListening(const QString& serverName) const;

signals:
    void softwareIdChanged();
    void softwareVersionChanged();
    void updateStatusChanged();
    void appUpdateStateChanged();
    void updateApplicationChanged();

public slots:
    void onApplicationUpdateEntered();

private slots:
    void onAppUpdateStarting();
    void onAppUpdateFinished();
    void onAppUpdateFailed();
    void checkNames();

private:
    static constexpr int kServers = 3;
    struct Server
    {
        OwnedLocalServer& server;
        const char* name;
    };
    Server server(int index);
    void listenAll();
    void releasePendingConnections(OwnedLocalServer& server);
    void setAppUpdateState(EnumProviderClass::ApplicationUpdateState state);
    void setUpdateApplication(bool updateApplication);

    // Servers that remove their socket on close only while it is still theirs: the
    // other display may have taken the names meanwhile.
    OwnedLocalServer m_startingServer;
    OwnedLocalServer m_succeededServer;
    OwnedLocalServer m_failedServer;
    bool m_listenFailed[kServers] = { false, false, false };
    QTimer m_nameCheck;
    uint32_t m_softwareId = 0;
    QString m_softwareVersion;
    uint8_t m_updateStatus = 0;
    EnumProviderClass::ApplicationUpdateState m_appUpdateState =
        EnumProviderClass::UPDATE_APPLICATION_UNDEFINED_STATE;
    bool m_updateApplication = false;
    int m_connectionReleaseMs;
};

#endif // UPDATECONTROLLER_H
