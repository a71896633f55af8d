#ifndef UPDATECONTROLLER_H
#define UPDATECONTROLLER_H

#include <QByteArray>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include "enumproviderclass.h"
#include "kx30loglimiter.h"
#include "ownedlocalserver.h"

class QSocketNotifier;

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

    // Served beside the three names by the display that holds them. The other display
    // stays connected to it: the connection ends when that display ends, however it ends,
    // and the other one takes the names at once. The holder passes every notification it
    // gets on this connection, one byte each (kNoticeStarting...), so both displays know
    // how an update goes; nothing goes the other way.
    static const char* const kHolderName;
    static constexpr char kNoticeStarting = 'S';
    static constexpr char kNoticeSucceeded = 'O';
    static constexpr char kNoticeFailed = 'F';

    // A notification connection the broker does not close itself is released
    // after this time.
    static constexpr int kConnectionReleaseMs = 30000;
    // How often the names are looked at without an event: only a fallback, for a change
    // no event told of (changes cannot be watched, a server that could not listen and saw
    // no change of the socket folder since). Everything else is an event and looked at at
    // once: the socket folder moved away, removed, made anew or changed (watched in the
    // folder above it too), a socket of the names removed or replaced, the end of the
    // display holding the names (its holder's connection ends).
    static constexpr int kNameCheckMs = 60000;
    // While the holder of the other display neither accepts nor refuses a connection (its
    // queue is full), it is tried again this often.
    static constexpr int kHolderRetryMs = 5000;

    explicit UpdateController(QObject* parent = nullptr, int connectionReleaseMs = kConnectionReleaseMs);
    ~UpdateController() override;

    // Closes the servers and removes their socket files while they are still its own, so
    // that the other display takes the names at once. Done when the program ends normally
    // (the controller itself lives until the process ends).
    void closeServers();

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
    void onWatcherConnected();
    void onHolderNotice();
    void checkNames();

private:
    // The three notification servers, then the holder's.
    static constexpr int kServers = 4;
    static constexpr int kHolder = 3;
    struct Server
    {
        OwnedLocalServer& server;
        const char* name;
    };
    Server server(int index);
    Kx30Local::Served served(int index, QString* what);
    void takeOrWatch();
    void listenAll();
    // A notification of the broker (fromBroker, passed on to the other display) or one
    // the holder passed on.
    void notice(char kind, bool fromBroker);
    void check(bool retryFailed);
    void listenOn(int index, const QString& lost);
    void reportListenFailure(int index);
    bool holderAlive(QString* what);
    void queueCheck();
    void watchFolder();
    void onFolderEvent();
    void releasePendingConnections(OwnedLocalServer& server);
    void setAppUpdateState(EnumProviderClass::ApplicationUpdateState state);
    void setUpdateApplication(bool updateApplication);

    // Servers that remove their socket on close only while it is still theirs: the
    // other display may have taken the names meanwhile.
    OwnedLocalServer m_startingServer;
    OwnedLocalServer m_succeededServer;
    OwnedLocalServer m_failedServer;
    OwnedLocalServer m_holderServer;
    bool m_listenFailed[kServers] = { false, false, false, false };
    QTimer m_nameCheck;
    // Connection to the holder of the names while another display holds them, and the
    // socket file it was made to.
    QLocalSocket m_watch;
    Kx30Local::SocketId m_watched;
    // The last check left the names to another display.
    bool m_leftToOther = false;
    // Changes in the socket folder (inotify), and the folder watched; the folder above it
    // for changes of the socket folder's own name (moved, removed, made anew).
    int m_folderEvents = -1;
    int m_folderWatch = -1;
    Kx30Local::SocketId m_watchedFolder;
    int m_parentWatch = -1;
    Kx30Local::SocketId m_watchedParent;
    QByteArray m_folderName;
    // The socket folder's own name changed: the next check tries failed servers again.
    bool m_retryOnCheck = false;
    QTimer m_holderRetry;
    bool m_folderUnwatched = false;
    QSocketNotifier* m_folderNotifier = nullptr;
    QTimer m_eventCheck;
    QElapsedTimer m_lastCheck;
    bool m_closed = false;
    // Connections of the other display to the holder.
    QList<QPointer<QLocalSocket>> m_watchers;
    uint32_t m_softwareId = 0;
    QString m_softwareVersion;
    uint8_t m_updateStatus = 0;
    EnumProviderClass::ApplicationUpdateState m_appUpdateState =
        EnumProviderClass::UPDATE_APPLICATION_UNDEFINED_STATE;
    bool m_updateApplication = false;
    // The end of the current update was notified (no starting notification since): its
    // result is known.
    bool m_endKnown = false;
    // The update state was left while the result was not known yet: the result screen
    // comes with the end notification.
    bool m_resultPending = false;
    Kx30Link::LogLimiter m_badNoticeLog;
    int m_connectionReleaseMs;
};

#endif // UPDATECONTROLLER_H
