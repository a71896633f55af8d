#include "kx30usbhandler.h"

#include "kx30localsocket.h"
#include "kx30udisks.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVariant>
#include <QDebug>
#include <QDir>
#include <QMutexLocker>

using namespace Kx30UDisks;

namespace {
QAtomicInt g_connectionCount;
}

// ---------------------------------------------------------------------------

kx30UsbHandlerConnection::kx30UsbHandlerConnection(const kx30UsbStick &stick, QLocalSocket *socket,
                                                   QObject *parent)
    : QObject(parent), m_stick(stick), m_socket(socket)
{
    g_connectionCount.ref();
}

kx30UsbHandlerConnection::~kx30UsbHandlerConnection()
{
    delete m_socket;
    g_connectionCount.deref();
}

int kx30UsbHandlerConnection::instanceCount()
{
    return g_connectionCount.loadRelaxed();
}

void kx30UsbHandlerConnection::onStateChanged(QLocalSocket::LocalSocketState state)
{
    if (state == QLocalSocket::UnconnectedState)
        emit connectionDied(this);
}

void kx30UsbHandlerConnection::onGuiNotification()
{
    if (!m_socket)
        return;
    const QByteArray bytes = m_socket->readAll();
    // The echo may carry a terminating zero and anything after it; only the text counts.
    const QString text = QString::fromUtf8(untilZero(bytes));
    if (!bytes.isEmpty() && text == m_stick.rootPath()) {
        m_echoed = true;
        emit usbFilesLoaded(this);
    }
}

// ---------------------------------------------------------------------------

kx30UsbHandler *kx30UsbHandler::s_instance = nullptr;

const char *const kx30UsbHandler::ExternalUsbNotify = "kx30GuiExternalUsbNotify";
const char *const kx30UsbHandler::UpdateStartingNotify = "kxNNNGuiNotifyUpdateStarting";
const char *const kx30UsbHandler::UpdateSucceededNotify = "kxNNNGuiNotifyUpdateSucceeded";
const char *const kx30UsbHandler::UpdateFailedNotify = "kxNNNGuiNotifyUpdateFailed";

kx30UsbHandler *kx30UsbHandler::instance()
{
    if (!s_instance) {
        s_instance = new kx30UsbHandler();
        // Fallback when nobody ends it explicitly: still before the application object is gone.
        static bool routineAdded = false;
        if (!routineAdded) {
            routineAdded = true;
            qAddPostRoutine(&kx30UsbHandler::destroyInstance);
        }
    }
    return s_instance;
}

void kx30UsbHandler::destroyInstance()
{
    kx30UsbHandler *h = s_instance;
    s_instance = nullptr;
    delete h;
}

kx30UsbHandler::kx30UsbHandler()
    : QObject(nullptr),
      m_bus(QDBusConnection::systemBus()),
      m_checksumNames({ QStringLiteral("rootfs-kx30.sha256"), QStringLiteral("u-boot.sha256"),
                        QStringLiteral("uImage.sha256"), QStringLiteral("penv.sha256"),
                        QStringLiteral("dtb.sha256") })
{
    registerTypes();
    if (m_bus.isConnected()) {
        if (!m_bus.connect(QLatin1String(Service), QLatin1String(RootPath), QLatin1String(ObjectManagerIface),
                           QStringLiteral("InterfacesAdded"), this,
                           SLOT(onInterfaceAdded(QDBusObjectPath))))
            qWarning() << "could not watch UDisks2 for new file systems:" << m_bus.lastError().message();
    }
    // The script's error output goes to the broker's own (the journal); its output is logged.
    m_updateProcess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    connect(&m_updateProcess, &QProcess::readyRead, this, &kx30UsbHandler::onReadUpdateData);
    connect(&m_updateProcess, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished),
            this, &kx30UsbHandler::onUpdateFinished);
    connect(&m_updateProcess, &QProcess::errorOccurred, this, &kx30UsbHandler::onRunUpdateError);
}

kx30UsbHandler::~kx30UsbHandler()
{
    if (m_bus.isConnected())
        m_bus.disconnect(QLatin1String(Service), QLatin1String(RootPath), QLatin1String(ObjectManagerIface),
                         QStringLiteral("InterfacesAdded"), this, SLOT(onInterfaceAdded(QDBusObjectPath)));
    m_updateProcess.disconnect(this);
    if (m_updateProcess.state() != QProcess::NotRunning) {
        m_updateProcess.kill();
        m_updateProcess.waitForFinished(3000);
    }
    // The script ends with the handler: a release that waited for its end is carried out
    // now, or the stick a GUI gave back (or none could take) would stay mounted for good.
    if (m_updateActive && m_releaseAfterUpdate) {
        m_updateActive = false;
        m_releaseAfterUpdate = false;
        const Released released = unmountStick(m_updateStick);
        qWarning().noquote() << QStringLiteral("the update ends with the broker; %1").arg(releasedText(m_updateStick, released));
    }
    QList<kx30UsbHandlerConnection *> left;
    {
        QMutexLocker lock(&m_connectionLock);
        left.swap(m_connections);
    }
    qDeleteAll(left);
}

int kx30UsbHandler::connectionCount() const
{
    QMutexLocker lock(&m_connectionLock);
    return m_connections.size();
}

void kx30UsbHandler::onInterfaceAdded(const QDBusObjectPath &path)
{
    const QDBusMessage reply = udisks(path.path(), QLatin1String(PropertiesIface), QStringLiteral("GetAll"),
                                      { QLatin1String(FilesystemIface) });
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return;  // not a file system
    const QVariant props = reply.arguments().first();
    QVariantMap map;
    if (props.userType() == qMetaTypeId<QDBusArgument>())
        props.value<QDBusArgument>() >> map;
    else
        map = props.toMap();
    if (!map.isEmpty())
        mountAndNotify(path.path());
}

bool kx30UsbHandler::mountAndNotify(const QString &objectPath)
{
    const QDBusMessage reply = udisks(objectPath, QLatin1String(FilesystemIface), QStringLiteral("Mount"),
                                      { emptyOptions() });
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return false;
    const QString mountPath = reply.arguments().first().toString();
    if (mountPath.isEmpty())
        return false;
    const kx30UsbStick stick = stickFor(mountPath, objectPath);
    checkUpdate(stick);
    // Nobody at the name: the service menu's videos page is not open, and the stick stays
    // mounted as it always did. Something else at the name (another user's link, folder,
    // file or server, which the page could not clear): no GUI can take the stick now, so
    // it is not left mounted for nobody, though not under an update that runs from it.
    QString reason;
    if (notify(stick, QLatin1String(ExternalUsbNotify), &reason) == Notified::Refused) {
        if (updatingFrom(stick)) {
            m_releaseAfterUpdate = true;
            qWarning().noquote() << QStringLiteral("%1 refused: %2; nothing sent, the stick %3 stays mounted for "
                                                   "the update that runs from it and is unmounted when it has ended")
                                        .arg(QLatin1String(ExternalUsbNotify), reason, stick.rootPath().left(64));
        } else {
            const Released released = unmountStick(stick);
            qWarning().noquote() << QStringLiteral("%1 refused: %2; nothing sent, %3")
                                        .arg(QLatin1String(ExternalUsbNotify), reason, releasedText(stick, released));
        }
    }
    return true;
}

kx30UsbStick kx30UsbHandler::stickFor(const QString &mountPath, const QString &objectPath)
{
    // On the board the mount path is a mount point and the storage information names its
    // device. Where it is not (a stand-in folder), ask UDisks2 for the block's device node.
    const QStorageInfo storage(mountPath);
    if (storage.isValid() && QDir(storage.rootPath()) == QDir(mountPath))
        return kx30UsbStick(mountPath, QString::fromUtf8(storage.device()));
    const QDBusMessage reply = udisks(objectPath, QLatin1String(PropertiesIface), QStringLiteral("Get"),
                                      { QLatin1String(BlockIface), QStringLiteral("Device") });
    QString device;
    if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()) {
        QVariant v = reply.arguments().first();
        if (v.userType() == qMetaTypeId<QDBusVariant>())
            v = v.value<QDBusVariant>().variant();
        device = QString::fromUtf8(untilZero(v.toByteArray()));
    } else {
        qWarning() << "no device node for" << objectPath << reply.errorMessage();
    }
    return kx30UsbStick(mountPath, device);
}

bool kx30UsbHandler::checkUpdate(const kx30UsbStick &stick)
{
    const QDir root(stick.rootPath());
    if (root.entryList(m_checksumNames).isEmpty())
        return false;
    notifyGui(stick, QLatin1String(UpdateStartingNotify));
    if (m_updateProcess.state() == QProcess::NotRunning) {
        m_updateStick = stick;
        m_updateActive = true;
        m_releaseAfterUpdate = false;
        // Only the installed script runs; nothing on the stick is executed by the broker.
        m_updateProcess.start(QStringLiteral("systemupdate.sh"),
                              { QStringLiteral("-d"), root.absolutePath() }, QIODevice::ReadWrite);
        qDebug() << "STARTE UPDater";
    }
    return true;
}

bool kx30UsbHandler::notifyGui(const kx30UsbStick &stick, const QString &serverName)
{
    QString reason;
    const Notified result = notify(stick, serverName, &reason);
    if (result == Notified::Refused)
        qWarning().noquote() << QStringLiteral("%1 refused: %2; nothing sent").arg(serverName, reason);
    return result == Notified::Sent;
}

kx30UsbHandler::Notified kx30UsbHandler::notify(const kx30UsbStick &stick, const QString &serverName,
                                                QString *reason)
{
    auto *socket = new QLocalSocket();
    // The names lie in a folder every local user can write to: the stick's path (and the
    // unmount an echo asks for) goes only to the socket of the name that the superuser or
    // the broker's user serves, never through a link or to another user's server.
    switch (Kx30Local::connectTo(*socket, serverName, m_connectTimeoutMs, reason)) {
    case Kx30Local::Connection::Made:
        break;
    case Kx30Local::Connection::NotServed:
        delete socket;
        return Notified::NotServed;
    case Kx30Local::Connection::Refused:
        delete socket;
        return Notified::Refused;
    }
    kx30UsbHandlerConnection *conn = addConnection(socket, stick);
    socket->write(stick.rootPath().toUtf8());
    socket->waitForBytesWritten(m_writeTimeoutMs);
    if (serverName != QLatin1String(ExternalUsbNotify)) {
        // The update servers react to the connection itself; nothing comes back.
        socket->disconnectFromServer();
        releaseConnection(conn);
    }
    return Notified::Sent;
}

bool kx30UsbHandler::updatingFrom(const kx30UsbStick &stick) const
{
    if (!m_updateActive || m_updateStick.isEmpty())
        return false;
    return stick.rootPath() == m_updateStick.rootPath()
           || (!stick.device().isEmpty() && stick.device() == m_updateStick.device());
}

kx30UsbHandler::Released kx30UsbHandler::unmountStick(const kx30UsbStick &stick)
{
    if (updatingFrom(stick)) {
        // The script reads its files from the stick: unmounting it now would break the
        // update part-way. The release is carried out when the script has ended.
        m_releaseAfterUpdate = true;
        qInfo().noquote() << QStringLiteral("the stick %1 stays mounted until the update that runs from it has ended")
                                 .arg(stick.rootPath().left(64));
        return Released::PutOff;
    }
    bool resolved = false;
    bool unmounted = false;
    bool failed = false;
    for (const QString &object : resolveDevice(stick.device(), &resolved)) {
        bool notMounted = false;
        if (unmountFilesystem(object, &notMounted))
            unmounted = true;
        else if (!notMounted)
            failed = true;
    }
    if (unmounted)
        return Released::Unmounted;
    // A stick pulled out (or unmounted by someone else) before: nothing was unmounted.
    return failed || !resolved ? Released::Failed : Released::Gone;
}

QString kx30UsbHandler::releasedText(const kx30UsbStick &stick, Released released)
{
    const QString root = stick.rootPath().left(64);
    switch (released) {
    case Released::Unmounted:
        return QStringLiteral("the stick %1 is unmounted").arg(root);
    case Released::Gone:
        return QStringLiteral("the stick %1 was gone already; nothing was unmounted").arg(root);
    case Released::Failed:
        return QStringLiteral("the stick %1 could not be unmounted").arg(root);
    case Released::PutOff:
        break;
    }
    return QStringLiteral("the stick %1 stays mounted until the update that runs from it has ended").arg(root);
}

kx30UsbHandlerConnection *kx30UsbHandler::addConnection(QLocalSocket *socket, const kx30UsbStick &stick)
{
    QMutexLocker lock(&m_connectionLock);
    auto *conn = new kx30UsbHandlerConnection(stick, socket);
    m_connections.append(conn);
    connect(conn, &kx30UsbHandlerConnection::usbFilesLoaded, this, &kx30UsbHandler::onUsbFilesLoaded,
            Qt::QueuedConnection);
    connect(socket, &QLocalSocket::readyRead, conn, &kx30UsbHandlerConnection::onGuiNotification,
            Qt::QueuedConnection);
    // Queued behind a pending echo, so a GUI that answers and hangs up is still heard. An
    // echo already taken leaves the release to onUsbFilesLoaded, queued one step later.
    connect(socket, &QLocalSocket::disconnected, conn, [this, conn] {
        if (!conn->echoReceived())
            releaseConnection(conn);
    }, Qt::QueuedConnection);
    return conn;
}

void kx30UsbHandler::releaseConnection(kx30UsbHandlerConnection *conn)
{
    {
        QMutexLocker lock(&m_connectionLock);
        if (!m_connections.removeOne(conn))
            return;
    }
    conn->deleteLater();
}

void kx30UsbHandler::onUsbFilesLoaded(kx30UsbHandlerConnection *conn)
{
    {
        QMutexLocker lock(&m_connectionLock);
        if (!m_connections.contains(conn))
            return;
    }
    unmountStick(conn->getStick());
    if (QLocalSocket *s = conn->getSocket())
        s->close();
    releaseConnection(conn);
}

QStringList kx30UsbHandler::resolveDevice(const QString &device, bool *ok)
{
    if (ok)
        *ok = false;
    QVariantMap spec;
    spec.insert(QStringLiteral("path"), device);
    const QDBusMessage reply = udisks(QLatin1String(ManagerPath), QLatin1String(ManagerIface),
                                      QStringLiteral("ResolveDevice"),
                                      { QVariant::fromValue(spec), emptyOptions() });
    if (reply.type() != QDBusMessage::ReplyMessage) {
        qWarning() << "could not resolve" << device << ":" << reply.errorMessage();
        return QStringList();
    }
    if (ok)
        *ok = true;
    QStringList objects;
    if (!reply.arguments().isEmpty()) {
        const QVariant v = reply.arguments().first();
        QList<QDBusObjectPath> paths;
        if (v.userType() == qMetaTypeId<QDBusArgument>())
            v.value<QDBusArgument>() >> paths;
        else
            paths = v.value<QList<QDBusObjectPath>>();
        for (const QDBusObjectPath &p : qAsConst(paths))
            objects << p.path();
    }
    return objects;
}

bool kx30UsbHandler::unmountFilesystem(const QString &objectPath, bool *notMounted)
{
    const QDBusMessage reply = udisks(objectPath, QLatin1String(FilesystemIface), QStringLiteral("Unmount"),
                                      { emptyOptions() });
    if (reply.type() == QDBusMessage::ReplyMessage)
        return true;
    const bool wasNotMounted = reply.errorName() == QLatin1String("org.freedesktop.UDisks2.Error.NotMounted");
    if (notMounted)
        *notMounted = wasNotMounted;
    if (!wasNotMounted)
        qWarning() << "could not unmount" << objectPath << ":" << reply.errorMessage();
    return false;
}

QString kx30UsbHandler::getDrive(const QString &blockObjectPath)
{
    const QDBusMessage reply = udisks(blockObjectPath, QLatin1String(PropertiesIface), QStringLiteral("Get"),
                                      { QLatin1String(BlockIface), QStringLiteral("Drive") });
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return QString();
    QVariant v = reply.arguments().first();
    if (v.userType() == qMetaTypeId<QDBusVariant>())
        v = v.value<QDBusVariant>().variant();
    return v.value<QDBusObjectPath>().path();
}

void kx30UsbHandler::ejectDevice(const kx30UsbStick &stick)
{
    for (const QString &object : resolveDevice(stick.device())) {
        const QString drive = getDrive(object);
        unmountFilesystem(object);
        if (drive.isEmpty())
            continue;
        const QDBusMessage reply = udisks(drive, QLatin1String(DriveIface), QStringLiteral("Eject"),
                                          { emptyOptions() });
        if (reply.type() != QDBusMessage::ReplyMessage)
            qWarning() << "could not eject" << drive << ":" << reply.errorMessage();
    }
}

void kx30UsbHandler::removeConnection(const QString &rootPath)
{
    QList<kx30UsbHandlerConnection *> gone;
    {
        QMutexLocker lock(&m_connectionLock);
        for (auto it = m_connections.begin(); it != m_connections.end();) {
            if ((*it)->getStick().rootPath() == rootPath) {
                gone << *it;
                it = m_connections.erase(it);
            } else {
                ++it;
            }
        }
    }
    for (kx30UsbHandlerConnection *c : qAsConst(gone))
        c->deleteLater();
}

void kx30UsbHandler::onConnectionDied(kx30UsbHandlerConnection *conn)
{
    removeConnection(conn->getStick().rootPath());
}

void kx30UsbHandler::onReadUpdateData()
{
    qDebug() << "Read update output:" << m_updateProcess.readAllStandardOutput();
}

void kx30UsbHandler::onUpdateFinished(int exitCode, QProcess::ExitStatus exitStatus)
{
    endUpdate(exitCode == 0 && exitStatus == QProcess::NormalExit);
}

void kx30UsbHandler::onRunUpdateError(QProcess::ProcessError error)
{
    m_updateProcess.closeReadChannel(QProcess::StandardOutput);
    m_updateProcess.closeReadChannel(QProcess::StandardError);
    if (error == QProcess::FailedToStart) {
        // No end will ever be reported for a script that never ran: tell the GUIs now.
        qWarning() << "could not start systemupdate.sh:" << m_updateProcess.errorString();
        endUpdate(false);
    }
}

void kx30UsbHandler::endUpdate(bool succeeded)
{
    if (!m_updateActive)
        return;
    m_updateActive = false;
    notifyGui(m_updateStick, QLatin1String(succeeded ? UpdateSucceededNotify : UpdateFailedNotify));
    if (m_releaseAfterUpdate) {
        m_releaseAfterUpdate = false;
        const Released released = unmountStick(m_updateStick);
        qInfo().noquote() << QStringLiteral("the update has ended; %1").arg(releasedText(m_updateStick, released));
    }
    emit updateEnded(succeeded);
}
