#ifndef KX30USBHANDLER_H
#define KX30USBHANDLER_H

#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QList>
#include <QLocalSocket>
#include <QMutex>
#include <QObject>
#include <QProcess>
#include <QStorageInfo>
#include <QString>
#include <QStringList>
#include <QTimer>

// A mounted USB file system: where it is mounted and which device node carries it.
class kx30UsbStick
{
public:
    kx30UsbStick() = default;
    kx30UsbStick(const QString &rootPath, const QString &device)
        : m_rootPath(rootPath), m_device(device) {}
    QString rootPath() const { return m_rootPath; }
    QString device() const { return m_device; }
    bool isEmpty() const { return m_rootPath.isEmpty(); }

private:
    QString m_rootPath;
    QString m_device;
};

// One notification connection to a GUI server, for one stick. Owns its socket.
class kx30UsbHandlerConnection : public QObject
{
    Q_OBJECT
public:
    kx30UsbHandlerConnection(const kx30UsbStick &stick, QLocalSocket *socket, QObject *parent = nullptr);
    ~kx30UsbHandlerConnection() override;

    QLocalSocket *getSocket() const { return m_socket; }
    kx30UsbStick getStick() const { return m_stick; }
    // The GUI echoed the stick's path; the release is on its way.
    bool echoReceived() const { return m_echoed; }

    static int instanceCount();

signals:
    void usbFilesLoaded(kx30UsbHandlerConnection *conn);
    void connectionDied(kx30UsbHandlerConnection *conn);

public slots:
    void onStateChanged(QLocalSocket::LocalSocketState state);
    void onGuiNotification();

private:
    kx30UsbStick m_stick;
    QLocalSocket *m_socket;
    bool m_echoed = false;
};

// The update script runs in a process group of its own, so that ending it ends whatever it
// started as well.
class kx30UpdateProcess : public QProcess
{
    Q_OBJECT
public:
    using QProcess::QProcess;

protected:
    void setupChildProcess() override;
};

// Watches UDisks2 for new file systems, mounts them, starts software updates from them and
// tells the GUI processes about sticks and updates over their local servers.
class kx30UsbHandler : public QObject
{
    Q_OBJECT
public:
    static kx30UsbHandler *instance();
    // The handler if one exists, without creating it.
    static kx30UsbHandler *existingInstance() { return s_instance; }
    // Ends the handler before the application object goes; instance() makes a new one.
    static void destroyInstance();
    ~kx30UsbHandler() override;

    static const char *const ExternalUsbNotify;      // "kx30GuiExternalUsbNotify"
    static const char *const UpdateStartingNotify;   // "kxNNNGuiNotifyUpdateStarting"
    static const char *const UpdateSucceededNotify;  // "kxNNNGuiNotifyUpdateSucceeded"
    static const char *const UpdateFailedNotify;     // "kxNNNGuiNotifyUpdateFailed"

    bool mountAndNotify(const QString &objectPath);
    bool checkUpdate(const kx30UsbStick &stick);
    // True when the stick's path went to the GUI's server of that name. A name held by
    // something other than this system's socket is refused with a log line.
    bool notifyGui(const kx30UsbStick &stick, const QString &serverName);
    void removeConnection(const QString &rootPath);
    // True when the file system was unmounted; notMounted says that it was not mounted.
    bool unmountFilesystem(const QString &objectPath, bool *notMounted = nullptr);
    QString getDrive(const QString &blockObjectPath);
    void ejectDevice(const kx30UsbStick &stick);

    int connectionCount() const;
    // A script runs: this handler's, or one that an earlier run of the broker started and
    // that outlived it.
    bool updateRunning() const { return m_updateProcess.state() != QProcess::NotRunning || m_leftPid > 0; }
    // The pid of a script left by an earlier run of the broker, 0 when there is none.
    qint64 leftUpdatePid() const { return m_leftPid; }
    kx30UsbStick updateStick() const { return m_updateStick; }
    QStringList checksumNames() const { return m_checksumNames; }

    // Waits, settable so that tests run fast.
    void setNotifyConnectTimeout(int ms) { m_connectTimeoutMs = ms; }
    void setNotifyWriteTimeout(int ms) { m_writeTimeoutMs = ms; }

signals:
    void filesystemReady(QStorageInfo &storage);
    // The update script ended (or could not start); the GUIs have been told.
    void updateEnded(bool succeeded);

public slots:
    void onUsbFilesLoaded(kx30UsbHandlerConnection *conn);
    void onConnectionDied(kx30UsbHandlerConnection *conn);
    void onInterfaceAdded(const QDBusObjectPath &path);
    void onReadUpdateData();
    void onUpdateFinished(int exitCode, QProcess::ExitStatus exitStatus);
    void onRunUpdateError(QProcess::ProcessError error);

private:
    kx30UsbHandler();
    kx30UsbHandlerConnection *addConnection(QLocalSocket *socket, const kx30UsbStick &stick);
    // Takes one record out of the list and deletes it once pending events are handled.
    void releaseConnection(kx30UsbHandlerConnection *conn);
    kx30UsbStick stickFor(const QString &mountPath, const QString &objectPath);
    // ok is false when UDisks2 could not answer (logged).
    QStringList resolveDevice(const QString &device, bool *ok = nullptr);
    enum class Notified { Sent, NotServed, Refused };
    // notifyGui without the log; reason says why nothing was sent.
    Notified notify(const kx30UsbStick &stick, const QString &serverName, QString *reason);
    // What releasing a stick came to.
    enum class Released {
        Unmounted,  // an unmount was made
        Gone,       // the stick was gone already (removed, or not mounted): nothing to unmount
        Failed,     // it could not be unmounted (logged)
        PutOff      // an update runs from it: unmounted when the script has ended
    };
    // Unmounts the stick, unless an update runs from it: then it stays mounted until the
    // script has ended.
    Released unmountStick(const kx30UsbStick &stick);
    // "the stick <path> is unmounted", or what happened instead, for the log.
    static QString releasedText(const kx30UsbStick &stick, Released released);
    bool updatingFrom(const kx30UsbStick &stick) const;
    // The GUIs are told how the update ended and a release it held up is made; announce:
    // updateEnded is emitted (not when the handler itself ends the update).
    void endUpdate(bool succeeded, bool announce = true);
    // Notes the script just started in the runtime folder, so that a restarted broker
    // starts no second one while it runs.
    void recordUpdate();
    // Takes on the script an earlier run of the broker left running, if any.
    void takeLeftUpdate();
    void checkLeftUpdate();
    // Ends the running script and what it started; true when it has ended.
    bool endScript();

    QDBusConnection m_bus;
    QStringList m_checksumNames;
    QList<kx30UsbHandlerConnection *> m_connections;
    mutable QMutex m_connectionLock;
    kx30UpdateProcess m_updateProcess;
    kx30UsbStick m_updateStick;
    bool m_updateActive = false;        // from the script's start until its end is handled
    bool m_releaseAfterUpdate = false;  // its release was asked for while the script ran
    qint64 m_leftPid = 0;               // a script left by an earlier run of the broker
    QByteArray m_leftStartTime;         // its start time, so a reused pid is not taken for it
    QTimer m_leftWatch;
    int m_connectTimeoutMs = 250;
    int m_writeTimeoutMs = 30000;

    static kx30UsbHandler *s_instance;
};

#endif // KX30USBHANDLER_H
