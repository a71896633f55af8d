#include "kx30usbhandler.h"

#include "kx30localsocket.h"
#include "kx30platformpath.h"
#include "kx30runtimefolder.h"
#include "kx30udisks.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVariant>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QPointer>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

using namespace Kx30UDisks;

namespace {
QAtomicInt g_connectionCount;

const int kLeftWatchMs = 500;
const int kScriptEndMs = 3000;

// What /proc tells about a process: its state letter, process group and start time (in
// clock ticks since boot; with the pid it names one process, even when the pid is reused).
struct ProcessInfo
{
    char state = 0;
    qint64 group = 0;
    QByteArray startTime;
    bool exists() const { return state != 0 && state != 'Z' && state != 'X'; }
};

ProcessInfo processInfo(qint64 pid)
{
    ProcessInfo info;
    if (pid <= 1)
        return info;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return info;
    const QByteArray line = stat.read(4096);
    // The name in parentheses may hold blanks and parentheses: the fields follow the last ')'.
    const int close = line.lastIndexOf(')');
    if (close < 0)
        return info;
    const QList<QByteArray> fields = line.mid(close + 2).simplified().split(' ');
    // state is field 3 of the line, pgrp field 5, starttime field 22.
    if (fields.size() < 20 || fields.at(0).size() != 1)
        return info;
    info.state = fields.at(0).at(0);
    info.group = fields.at(2).toLongLong();
    info.startTime = fields.at(19);
    return info;
}

bool isSameProcess(qint64 pid, const QByteArray &startTime)
{
    const ProcessInfo info = processInfo(pid);
    return info.exists() && !startTime.isEmpty() && info.startTime == startTime;
}

const char kUpdateScript[] = "systemupdate.sh";

// Whether the live process pid runs the update script for the stick at root, as this
// broker starts it: the installed script (found as the broker finds it) with "-d" and the
// stick's path, run by the broker's user. why says what is not so.
bool runsUpdateScript(qint64 pid, const QString &root, QString *why)
{
    const QString proc = QStringLiteral("/proc/%1").arg(pid);
    struct stat st;
    if (::stat(QFile::encodeName(proc).constData(), &st) != 0 || st.st_uid != ::geteuid()) {
        *why = QStringLiteral("process %1 is not one of the broker's user").arg(pid);
        return false;
    }
    const QString script = QFileInfo(QStandardPaths::findExecutable(QLatin1String(kUpdateScript))).canonicalFilePath();
    if (script.isEmpty()) {
        *why = QStringLiteral("%1 is not found").arg(QLatin1String(kUpdateScript));
        return false;
    }
    QFile cmdline(proc + QStringLiteral("/cmdline"));
    QList<QByteArray> args;
    if (cmdline.open(QIODevice::ReadOnly))
        args = cmdline.read(64 * 1024).split('\0');
    if (!args.isEmpty() && args.constLast().isEmpty())
        args.removeLast();
    // The script is the program itself, or the file its interpreter runs.
    const int at = args.size() - 3;
    const bool runs = at >= 0 && QFileInfo(QFile::decodeName(args.at(at))).fileName() == QLatin1String(kUpdateScript)
                      && QFileInfo(QFile::decodeName(args.at(at))).canonicalFilePath() == script
                      && args.at(at + 1) == "-d" && QFile::decodeName(args.at(at + 2)) == root;
    if (!runs) {
        *why = QStringLiteral("process %1 does not run %2 for that stick").arg(pid).arg(script);
        return false;
    }
    return true;
}

// Whether the path of a stick lies below a media folder, where UDisks2 mounts sticks
// ("/media" as the file-system standard has it, "/run/media" as UDisks2 does by default):
// an absolute path as the file system would spell it (no "..", ".", doubled or trailing
// '/'), that no link leads out of.
bool isBelowMediaFolder(const QString &root, QString *why)
{
    const QFileInfo info(root);
    const QString real = info.canonicalFilePath();
    for (const char *folder : { "/media", "/run/media" }) {
        const QString media = QDir::cleanPath(Kx30::platformPath(QLatin1String(folder)));
        if (!QDir::isAbsolutePath(root) || QDir::cleanPath(root) != root || !root.startsWith(media + QLatin1Char('/')))
            continue;
        const QString realMedia = QFileInfo(media).canonicalFilePath();
        if ((info.exists() || info.isSymLink()) && (real.isEmpty() || realMedia.isEmpty()
                                                    || !real.startsWith(realMedia + QLatin1Char('/')))) {
            *why = QStringLiteral("the stick's path leads out of %1").arg(media);
            return false;
        }
        return true;
    }
    *why = QStringLiteral("the stick's path is not below %1 or %2")
               .arg(QDir::cleanPath(Kx30::platformPath(QStringLiteral("/media"))),
                    QDir::cleanPath(Kx30::platformPath(QStringLiteral("/run/media"))));
    return false;
}

// Sends sig to the script's process group when it leads one, else to the script alone.
void signalScript(qint64 pid, int sig)
{
    if (pid <= 1)
        return;
    if (processInfo(pid).group == pid && ::kill(pid_t(-pid), sig) == 0)
        return;
    ::kill(pid_t(pid), sig);
}

} // namespace

void kx30UpdateProcess::setupChildProcess()
{
    // In the child, before the script runs.
    ::setpgid(0, 0);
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
    m_leftWatch.setInterval(kLeftWatchMs);
    connect(&m_leftWatch, &QTimer::timeout, this, &kx30UsbHandler::checkLeftUpdate);
    takeLeftUpdate();
}

kx30UsbHandler::~kx30UsbHandler()
{
    if (m_bus.isConnected())
        m_bus.disconnect(QLatin1String(Service), QLatin1String(RootPath), QLatin1String(ObjectManagerIface),
                         QStringLiteral("InterfacesAdded"), this, SLOT(onInterfaceAdded(QDBusObjectPath)));
    m_updateProcess.disconnect(this);
    m_leftWatch.stop();
    if (m_updateActive) {
        // The broker ends (stopped or restarted by its unit) while an update runs: the
        // script is ended with it rather than left running unwatched, the GUIs learn that
        // the update failed, and the stick, which no later run of the broker could give
        // back, is unmounted.
        qWarning().noquote() << QStringLiteral("the broker ends while the software update from %1 runs: the update "
                                               "script is ended and the update reported as failed")
                                    .arg(m_updateStick.rootPath().left(64));
        const bool ended = endScript();
        m_releaseAfterUpdate = false;
        endUpdate(false, false);
        if (ended) {
            const Released released = unmountStick(m_updateStick);
            qWarning().noquote() << QStringLiteral("the update ends with the broker; %1").arg(releasedText(m_updateStick, released));
        } else {
            // Still noted in the runtime folder: the next run of the broker waits for it.
            qCritical() << "the update script could not be ended; its stick stays mounted";
        }
    } else if (m_updateProcess.state() != QProcess::NotRunning) {
        endScript();
    }
    QList<kx30UsbHandlerConnection *> left;
    {
        QMutexLocker lock(&m_connectionLock);
        left.swap(m_connections);
    }
    qDeleteAll(left);
}

bool kx30UsbHandler::endScript()
{
    if (m_updateProcess.state() != QProcess::NotRunning) {
        const qint64 pid = m_updateProcess.processId();
        signalScript(pid, SIGTERM);
        if (!m_updateProcess.waitForFinished(kScriptEndMs)) {
            signalScript(pid, SIGKILL);
            m_updateProcess.waitForFinished(kScriptEndMs);
        }
        return m_updateProcess.state() == QProcess::NotRunning;
    }
    if (m_leftPid <= 0)
        return true;
    // Not a child of this process: its end is seen in /proc.
    const auto waitForEnd = [this]() {
        QElapsedTimer waited;
        waited.start();
        while (isSameProcess(m_leftPid, m_leftStartTime)) {
            if (waited.elapsed() > kScriptEndMs)
                return false;
            QThread::msleep(20);
        }
        return true;
    };
    if (isSameProcess(m_leftPid, m_leftStartTime))
        signalScript(m_leftPid, SIGTERM);
    if (!waitForEnd()) {
        if (isSameProcess(m_leftPid, m_leftStartTime))
            signalScript(m_leftPid, SIGKILL);
        if (!waitForEnd())
            return false;
    }
    m_leftPid = 0;
    return true;
}

void kx30UsbHandler::recordUpdate()
{
    const qint64 pid = m_updateProcess.processId();
    if (pid <= 0)
        return;
    // Also from this side: the group exists before the script can start anything.
    ::setpgid(pid_t(pid), pid_t(pid));
    // The mount path carries the stick's label: encoded, so that a line end in it cannot
    // make a line of its own (read back as the stick's device after a restart).
    const QByteArray record = QByteArray::number(pid) + ' ' + processInfo(pid).startTime + '\n'
                              + m_updateStick.rootPath().toUtf8().toPercentEncoding("/") + '\n'
                              + m_updateStick.device().toUtf8().toPercentEncoding("/") + '\n';
    QString reason;
    if (!Kx30Runtime::writeMarker(Kx30Runtime::UpdateMarker, record, &reason))
        qWarning().noquote() << QStringLiteral("the running update cannot be noted (%1): a restarted broker would not "
                                               "know of it")
                                    .arg(reason);
}

void kx30UsbHandler::takeLeftUpdate()
{
    QByteArray record;
    QString reason;
    switch (Kx30Runtime::readMarker(Kx30Runtime::UpdateMarker, &record, &reason)) {
    case Kx30Runtime::Read::Absent:
        return;
    case Kx30Runtime::Read::Refused:
        qWarning().noquote() << QStringLiteral("an update left by an earlier run of the broker cannot be looked up: %1")
                                    .arg(reason);
        return;
    case Kx30Runtime::Read::Found:
        break;
    }
    const QList<QByteArray> lines = record.split('\n');
    const QList<QByteArray> id = lines.value(0).split(' ');
    const qint64 pid = id.value(0).toLongLong();
    const QByteArray startTime = id.value(1);
    if (lines.size() < 3 || !isSameProcess(pid, startTime)) {
        // Its script has ended (or the record is damaged): nothing runs any more.
        Kx30Runtime::removeMarker(Kx30Runtime::UpdateMarker);
        return;
    }
    const QString root = QString::fromUtf8(QByteArray::fromPercentEncoding(lines.at(1)));
    // The note decides which process group is signalled and which stick unmounted: it is
    // used only for the update script itself and a stick where sticks are mounted.
    QString why;
    if (!isBelowMediaFolder(root, &why) || !runsUpdateScript(pid, root, &why) || !isSameProcess(pid, startTime)) {
        qWarning().noquote() << QStringLiteral("the note of an update left by an earlier run of the broker is not "
                                               "used (%1); it is struck off")
                                    .arg(why.isEmpty() ? QStringLiteral("its process has ended") : why.left(200));
        Kx30Runtime::removeMarker(Kx30Runtime::UpdateMarker);
        return;
    }
    const QString device = QString::fromUtf8(QByteArray::fromPercentEncoding(lines.at(2)));
    // Where the stick is still mounted, its device is known without the note.
    const QStorageInfo mounted(root);
    if (mounted.isValid() && QDir(mounted.rootPath()) == QDir(root) && QString::fromUtf8(mounted.device()) != device) {
        qWarning().noquote() << QStringLiteral("the note of an update left by an earlier run of the broker is not "
                                               "used (its device is not the one mounted at %1); it is struck off")
                                    .arg(root.left(64));
        Kx30Runtime::removeMarker(Kx30Runtime::UpdateMarker);
        return;
    }
    m_leftPid = pid;
    m_leftStartTime = startTime;
    m_updateStick = kx30UsbStick(root, device);
    m_updateActive = true;
    // No GUI can give that stick back to this run of the broker: it goes when the script has.
    m_releaseAfterUpdate = true;
    qWarning().noquote() << QStringLiteral("the update script started by an earlier run of the broker (pid %1, from "
                                           "%2) still runs; no other update starts until it has ended")
                                .arg(pid)
                                .arg(m_updateStick.rootPath().left(64));
    m_leftWatch.start();
}

void kx30UsbHandler::checkLeftUpdate()
{
    if (m_leftPid <= 0 || isSameProcess(m_leftPid, m_leftStartTime))
        return;
    m_leftWatch.stop();
    qWarning().noquote() << QStringLiteral("the update script started by an earlier run of the broker (pid %1) has "
                                           "ended; its outcome is not known here and is reported as failed")
                                .arg(m_leftPid);
    m_leftPid = 0;
    endUpdate(false);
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
    if (!updateRunning()) {
        m_updateStick = stick;
        m_updateActive = true;
        m_releaseAfterUpdate = false;
        // Only the installed script runs; nothing on the stick is executed by the broker.
        m_updateProcess.start(QLatin1String(kUpdateScript),
                              { QStringLiteral("-d"), root.absolutePath() }, QIODevice::ReadWrite);
        if (m_updateProcess.state() != QProcess::NotRunning)
            recordUpdate();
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
    // The handler may be gone by then (the end notification it sends as it ends).
    connect(socket, &QLocalSocket::disconnected, conn, [handler = QPointer<kx30UsbHandler>(this), conn] {
        if (handler && !conn->echoReceived())
            handler->releaseConnection(conn);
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

void kx30UsbHandler::endUpdate(bool succeeded, bool announce)
{
    if (!m_updateActive)
        return;
    m_updateActive = false;
    if (!updateRunning()) {
        QString reason;
        if (!Kx30Runtime::removeMarker(Kx30Runtime::UpdateMarker, &reason))
            qWarning().noquote() << QStringLiteral("the ended update cannot be struck off (%1)").arg(reason);
    }
    notifyGui(m_updateStick, QLatin1String(succeeded ? UpdateSucceededNotify : UpdateFailedNotify));
    if (m_releaseAfterUpdate) {
        m_releaseAfterUpdate = false;
        const Released released = unmountStick(m_updateStick);
        qInfo().noquote() << QStringLiteral("the update has ended; %1").arg(releasedText(m_updateStick, released));
    }
    if (announce)
        emit updateEnded(succeeded);
}
