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
    bool updateRunning() const { return m_updateProcess.state() != QProcess::NotRunning; }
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
    void endUpdate(bool succeeded);

    QDBusConnection m_bus;
    QStringList m_checksumNames;
    QList<kx30UsbHandlerConnection *> m_connections;
    mutable QMutex m_connectionLock;
    QProcess m_updateProcess;
    kx30UsbStick m_updateStick;
    bool m_updateActive = false;        // from the script's start until its end is handled
    bool m_releaseAfterUpdate = false;  // its release was asked for while the script ran
    int m_connectTimeoutMs = 250;
    int m_writeTimeoutMs = 30000;

    static kx30UsbHandler *s_instance;
};

#endif // KX30USBHANDLER_H
