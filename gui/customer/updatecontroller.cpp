#include "updatecontroller.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QSignalBlocker>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include "applicationcontroller.h"
#include "kx30localsocket.h"
#include "kx30logging.h"
#include "kx30telegrammanager.h"

const char* const UpdateController::kStartingServerName = "kxNNNGuiNotifyUpdateStarting";
const char* const UpdateController::kSucceededServerName = "kxNNNGuiNotifyUpdateSucceeded";
const char* const UpdateController::kFailedServerName = "kxNNNGuiNotifyUpdateFailed";
const char* const UpdateController::kHolderName = "kx30GuiUpdateNamesHolder";

namespace {

// The three names are taken together, under this lock of the socket folder: both displays
// create the servers, and the one that takes the names last holds all three.
const char* const kNamesLock = "update-notifications";

// Connections to the holder kept at once; the other display needs one.
const int kMaxWatchers = 8;

// A local connection is made or refused at once; only a full queue waits.
const int kWatchConnectMs = 250;

// Checks that events start are this far apart at least: a flood of changes in the socket
// folder costs at most ten checks a second.
const int kEventCheckSpacingMs = 100;

const uint32_t kFolderEvents = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_ATTRIB | IN_MOVE_SELF
                               | IN_DELETE_SELF | IN_ONLYDIR | IN_DONT_FOLLOW;
// The folder above the socket folder (followed as the socket folder's code follows it):
// only events of the socket folder's own name are looked at.
const uint32_t kParentEvents = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_ATTRIB | IN_MOVE_SELF
                               | IN_DELETE_SELF | IN_ONLYDIR;

bool sameSocket(const Kx30Local::SocketId& a, const Kx30Local::SocketId& b)
{
    return a.device == b.device && a.inode == b.inode;
}

// The file at path as the file system knows it, without following a link; none (0, 0)
// when nothing is there or it is not of the wanted kind.
Kx30Local::SocketId fileAt(const QString& path, mode_t kind)
{
    struct stat st = {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0 || (st.st_mode & S_IFMT) != kind)
        return Kx30Local::SocketId{};
    return Kx30Local::SocketId{ quint64(st.st_dev), quint64(st.st_ino) };
}

// The folder at path, a link followed.
Kx30Local::SocketId folderAt(const QString& path)
{
    struct stat st = {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        return Kx30Local::SocketId{};
    return Kx30Local::SocketId{ quint64(st.st_dev), quint64(st.st_ino) };
}

} // namespace

UpdateController::UpdateController(QObject* parent, int connectionReleaseMs)
    : QObject(parent)
    , m_connectionReleaseMs(connectionReleaseMs)
{
    connect(&m_startingServer, &OwnedLocalServer::newConnection, this, &UpdateController::onAppUpdateStarting);
    connect(&m_succeededServer, &OwnedLocalServer::newConnection, this, &UpdateController::onAppUpdateFinished);
    connect(&m_failedServer, &OwnedLocalServer::newConnection, this, &UpdateController::onAppUpdateFailed);
    connect(&m_holderServer, &OwnedLocalServer::newConnection, this, &UpdateController::onWatcherConnected);
    // The display holding the names has ended (or closed its servers): looked at at once.
    connect(&m_watch, &QLocalSocket::disconnected, this, [this]() { queueCheck(); });
    // Notifications the holder passes on are single bytes; more is never kept.
    m_watch.setReadBufferSize(256);
    connect(&m_watch, &QLocalSocket::readyRead, this, &UpdateController::onHolderNotice);
    m_eventCheck.setSingleShot(true);
    connect(&m_eventCheck, &QTimer::timeout, this, [this]() { check(m_retryOnCheck); });
    m_holderRetry.setSingleShot(true);
    connect(&m_holderRetry, &QTimer::timeout, this, [this]() { queueCheck(); });
    takeOrWatch();
    watchFolder();
    connect(&m_nameCheck, &QTimer::timeout, this, &UpdateController::checkNames);
    m_nameCheck.start(kNameCheckMs);
    // The controller lives until the process ends; its servers go when the event loop
    // ends normally (a closed window, a quit signal), so the other display need not wait.
    if (QCoreApplication* app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &UpdateController::closeServers);
}

UpdateController::~UpdateController()
{
    closeServers();
}

void UpdateController::closeServers()
{
    if (m_closed)
        return;
    m_closed = true;
    m_nameCheck.stop();
    m_eventCheck.stop();
    m_holderRetry.stop();
    delete m_folderNotifier;
    m_folderNotifier = nullptr;
    if (m_folderEvents >= 0)
        ::close(m_folderEvents);
    m_folderEvents = -1;
    {
        const QSignalBlocker quiet(&m_watch);
        m_watch.abort();
    }
    // Under the lock, so a display taking the names right now keeps them. The holder goes
    // last: the other display then finds the names free.
    const Kx30Local::NameLock lock(QString::fromLatin1(kNamesLock));
    m_startingServer.close();
    m_succeededServer.close();
    m_failedServer.close();
    m_holderServer.close();
    for (const QPointer<QLocalSocket>& watcher : qAsConst(m_watchers)) {
        if (watcher) {
            watcher->abort();
            watcher->deleteLater();
        }
    }
    m_watchers.clear();
}

void UpdateController::takeOrWatch()
{
    const Kx30Local::NameLock lock(QString::fromLatin1(kNamesLock));
    if (!lock.isHeld())
        qWarning().noquote() << "Update notification names are taken without their lock:" << lock.errorString();
    // A display that holds the names and lives keeps them: an update it was told of may be
    // running, and its end must reach the display that set the update bit. This one
    // watches that holder and gets every notification from it.
    if (fileAt(Kx30Local::serverPath(QString::fromLatin1(kHolderName)), S_IFSOCK).inode != 0 && holderAlive(nullptr)) {
        m_leftToOther = true;
        return;
    }
    listenAll();
}

void UpdateController::listenAll()
{
    // Only processes of the same user may connect (owner-only sockets). Whatever is at a
    // name is removed first; if a name still cannot be taken, the display runs on without
    // that notification and says so, and tries again at the next check.
    for (int i = 0; i < kServers; ++i) {
        Server entry = server(i);
        m_listenFailed[i] = !entry.server.listen(QString::fromLatin1(entry.name));
        if (m_listenFailed[i])
            reportListenFailure(i);
    }
}

void UpdateController::reportListenFailure(int index)
{
    Server entry = server(index);
    if (index == kHolder)
        qWarning().noquote() << "Update notification names: the holder's server" << entry.name
                             << "cannot listen; the other display learns of this one's end only at its next "
                                "check:"
                             << entry.server.errorString();
    else
        qWarning().noquote() << "Update notification server" << entry.name
                             << "cannot listen; updates are not shown on this display:"
                             << entry.server.errorString();
}

UpdateController::Server UpdateController::server(int index)
{
    switch (index) {
    case 0:
        return Server{ m_startingServer, kStartingServerName };
    case 1:
        return Server{ m_succeededServer, kSucceededServerName };
    case 2:
        return Server{ m_failedServer, kFailedServerName };
    default:
        return Server{ m_holderServer, kHolderName };
    }
}

Kx30Local::Served UpdateController::served(int index, QString* what)
{
    Server entry = server(index);
    if (entry.server.isListening())
        return entry.server.served(what);
    // A name this display never took (it started while the other display held them) or
    // could not take: whoever serves it now.
    return Kx30Local::checkServed(QString::fromLatin1(entry.name), Kx30Local::SocketId{}, what);
}

void UpdateController::checkNames()
{
    check(true);
}

void UpdateController::queueCheck()
{
    if (m_closed || m_eventCheck.isActive())
        return;
    const qint64 since = m_lastCheck.isValid() ? m_lastCheck.elapsed() : qint64(kEventCheckSpacingMs);
    m_eventCheck.start(int(qBound<qint64>(0, kEventCheckSpacingMs - since, kEventCheckSpacingMs)));
}

bool UpdateController::holderAlive(QString* what)
{
    const Kx30Local::SocketId now = fileAt(Kx30Local::serverPath(QString::fromLatin1(kHolderName)), S_IFSOCK);
    if (m_watch.state() == QLocalSocket::ConnectedState && now.inode != 0 && sameSocket(now, m_watched)) {
        if (what)
            *what = QStringLiteral("its holder is connected to");
        return true;
    }
    // Its signals wait: a connection refused after it was made is no end of the holder.
    const QSignalBlocker quiet(&m_watch);
    m_watch.abort();
    m_watched = Kx30Local::SocketId{};
    bool leftBehind = false;
    switch (Kx30Local::connectTo(m_watch, QString::fromLatin1(kHolderName), kWatchConnectMs, what, &leftBehind)) {
    case Kx30Local::Connection::Made:
        m_watched = now;
        qDebug().noquote() << "Update notification names are held by the other display; this display takes them "
                              "when that one ends";
        return true;
    case Kx30Local::Connection::NotServed:
        // A socket that neither accepts nor refuses has a full queue: someone still
        // listens. Tried again soon: no connection can tell of that display's end.
        if (!leftBehind && now.inode != 0) {
            m_holderRetry.start(kHolderRetryMs);
            return true;
        }
        return false;
    case Kx30Local::Connection::Refused:
        break;
    }
    return false;
}

void UpdateController::check(bool retryFailed)
{
    if (m_closed)
        return;
    m_lastCheck.start();
    if (retryFailed)
        m_retryOnCheck = false;
    // A look at each name first; the lock is taken only when one is not this display's.
    bool allOurs = true;
    for (int i = 0; i < kServers && allOurs; ++i)
        allOurs = server(i).server.served() == Kx30Local::Served::Ours;
    // After the look: the socket folder exists again if it had gone.
    watchFolder();
    if (allOurs) {
        const QSignalBlocker quiet(&m_watch);
        m_watch.abort();
        return;
    }
    const Kx30Local::NameLock lock(QString::fromLatin1(kNamesLock));
    // Looked at again under the lock: the other display may have taken them just now, and
    // then keeps them. The names stay together: only the display that holds some of them,
    // or any display when nobody holds any, takes the lost ones. Names left behind by a
    // display that has ended (its holder refuses connections or is gone) are lost too.
    Kx30Local::Served state[kServers];
    QString what[kServers];
    bool holds = false;
    bool heldElsewhere = false;
    for (int i = 0; i < kServers; ++i) {
        state[i] = served(i, &what[i]);
        if (i == kHolder)
            continue;
        holds = holds || state[i] == Kx30Local::Served::Ours;
        heldElsewhere = heldElsewhere || state[i] == Kx30Local::Served::System;
    }
    bool leftBehind = false;
    QString holder;
    if (heldElsewhere && state[kHolder] != Kx30Local::Served::Ours) {
        leftBehind = !holderAlive(&holder);
        if (!leftBehind && !holds) {
            m_leftToOther = true;
            return;
        }
    }
    if (!heldElsewhere || leftBehind) {
        const QSignalBlocker quiet(&m_watch);
        m_watch.abort();
    }
    // The other display held the names and has ended or closed its servers: a hand-over,
    // said once, not a loss.
    const bool handedOver = leftBehind || (m_leftToOther && !holds);
    m_leftToOther = false;
    if (handedOver)
        qInfo().noquote() << "Update notification names are no longer served by the other display ("
                                 + (leftBehind ? holder : what[0]) + "); this display takes them";
    bool holdsAll = true;
    for (int i = 0; i < kServers; ++i) {
        const bool take = state[i] == Kx30Local::Served::Lost || (leftBehind && state[i] == Kx30Local::Served::System)
                          // The holder follows the names: it is taken from a display that
                          // holds none of them any more.
                          || (i == kHolder && holdsAll && state[i] == Kx30Local::Served::System);
        if (take && (retryFailed || !m_listenFailed[i]))
            listenOn(i, handedOver || state[i] != Kx30Local::Served::Lost ? QString() : what[i]);
        if (i != kHolder)
            holdsAll = holdsAll && server(i).server.served() == Kx30Local::Served::Ours;
    }
    // A socket folder the servers made just now is watched from now on.
    watchFolder();
}

void UpdateController::listenOn(int index, const QString& lost)
{
    Server entry = server(index);
    const bool wasListening = entry.server.isListening();
    if (entry.server.listen(QString::fromLatin1(entry.name))) {
        if (index == kHolder)
            qDebug().noquote() << "Update notification names: the holder's server listens at" << entry.name;
        else if (!lost.isEmpty() && wasListening)
            qWarning().noquote() << "Update notification server" << entry.name
                                 << "lost its name (" + lost + "); listening again";
        else
            qInfo().noquote() << "Update notification server" << entry.name << "listens now";
        m_listenFailed[index] = false;
    } else if (!m_listenFailed[index]) {
        // Once until it listens again: the check runs every few seconds.
        m_listenFailed[index] = true;
        reportListenFailure(index);
    }
}

void UpdateController::watchFolder()
{
    if (m_closed)
        return;
    if (m_folderEvents < 0) {
        if (m_folderUnwatched)
            return; // said once: the periodic check does it all
        m_folderEvents = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (m_folderEvents < 0) {
            m_folderUnwatched = true;
            qWarning().noquote() << "Update notification names: changes in the socket folder cannot be watched ("
                                        + QString::fromLocal8Bit(std::strerror(errno))
                                        + "); the names are looked at every"
                                 << kNameCheckMs / 1000 << "s only";
            return;
        }
        m_folderNotifier = new QSocketNotifier(m_folderEvents, QSocketNotifier::Read, this);
        connect(m_folderNotifier, &QSocketNotifier::activated, this, &UpdateController::onFolderEvent);
    }
    // The folder above first: it tells of the socket folder moved away, removed or made
    // anew (by any process), also while the socket folder itself cannot be watched.
    const QFileInfo folderInfo(Kx30Local::socketFolderPath());
    m_folderName = QFile::encodeName(folderInfo.fileName());
    const QString parent = folderInfo.path();
    const Kx30Local::SocketId parentNow = folderAt(parent);
    if (m_parentWatch < 0 || !sameSocket(parentNow, m_watchedParent)) {
        if (m_parentWatch >= 0)
            ::inotify_rm_watch(m_folderEvents, m_parentWatch);
        m_parentWatch = parentNow.inode == 0
            ? -1
            : ::inotify_add_watch(m_folderEvents, QFile::encodeName(parent).constData(), kParentEvents);
        m_watchedParent = m_parentWatch >= 0 ? parentNow : Kx30Local::SocketId{};
    }
    // The socket folder as it is now; nothing is made here.
    const QString folder = folderInfo.filePath();
    const Kx30Local::SocketId now = fileAt(folder, S_IFDIR);
    if (m_folderWatch >= 0 && sameSocket(now, m_watchedFolder))
        return;
    if (m_folderWatch >= 0)
        ::inotify_rm_watch(m_folderEvents, m_folderWatch);
    m_folderWatch = now.inode == 0 ? -1 : ::inotify_add_watch(m_folderEvents, QFile::encodeName(folder).constData(), kFolderEvents);
    m_watchedFolder = m_folderWatch >= 0 ? now : Kx30Local::SocketId{};
}

void UpdateController::onFolderEvent()
{
    // Only what concerns the names: the folder itself, or an entry of one of the names.
    bool concerns = false;
    alignas(struct inotify_event) char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(m_folderEvents, buffer, sizeof buffer);
        if (got <= 0)
            break;
        for (ssize_t at = 0; at + ssize_t(sizeof(struct inotify_event)) <= got;) {
            const auto* event = reinterpret_cast<const struct inotify_event*>(buffer + at);
            at += ssize_t(sizeof(struct inotify_event)) + ssize_t(event->len);
            if (event->mask & IN_Q_OVERFLOW) {
                concerns = true;
                m_retryOnCheck = true;
                continue;
            }
            if (event->wd == m_parentWatch) {
                // The folder above has gone or moved: watched anew at the check.
                if (event->mask & IN_IGNORED) {
                    m_parentWatch = -1;
                    m_watchedParent = Kx30Local::SocketId{};
                }
                bool ours = (event->mask & (IN_IGNORED | IN_DELETE_SELF | IN_MOVE_SELF)) != 0;
                if (!ours && event->len > 0)
                    ours = QByteArray(event->name, int(::strnlen(event->name, event->len))) == m_folderName;
                // The socket folder's own name changed: servers that could not listen try
                // again.
                if (ours) {
                    concerns = true;
                    m_retryOnCheck = true;
                }
                continue;
            }
            if (event->mask & (IN_IGNORED | IN_DELETE_SELF | IN_MOVE_SELF)) {
                if (event->wd == m_folderWatch && (event->mask & IN_IGNORED)) {
                    m_folderWatch = -1;
                    m_watchedFolder = Kx30Local::SocketId{};
                }
                concerns = true;
                continue;
            }
            if (event->len == 0) {
                concerns = concerns || (event->mask & IN_ATTRIB);
                continue;
            }
            const QByteArray name(event->name, int(::strnlen(event->name, event->len)));
            for (int i = 0; i < kServers && !concerns; ++i)
                concerns = name == server(i).name;
        }
    }
    if (concerns)
        queueCheck();
}

void UpdateController::onWatcherConnected()
{
    // Kept until the watcher goes; nothing is expected on them, anything sent is dropped.
    // The newest are kept: a display that connects again replaces its old connection.
    while (m_holderServer.hasPendingConnections()) {
        QLocalSocket* socket = m_holderServer.nextPendingConnection();
        if (!socket)
            break;
        if (!Kx30Local::isTrustedPeer(*socket)) {
            socket->abort();
            delete socket;
            continue;
        }
        m_watchers.removeAll(QPointer<QLocalSocket>());
        while (m_watchers.size() >= kMaxWatchers) {
            const QPointer<QLocalSocket> oldest = m_watchers.takeFirst();
            if (oldest) {
                oldest->abort();
                oldest->deleteLater();
            }
        }
        socket->setParent(this);
        connect(socket, &QLocalSocket::readyRead, socket, [socket]() { socket->readAll(); });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        m_watchers.append(socket);
        if (socket->state() == QLocalSocket::UnconnectedState)
            socket->deleteLater();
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
    notice(kNoticeStarting, true);
}

void UpdateController::onAppUpdateFinished()
{
    releasePendingConnections(m_succeededServer);
    notice(kNoticeSucceeded, true);
}

void UpdateController::onAppUpdateFailed()
{
    releasePendingConnections(m_failedServer);
    notice(kNoticeFailed, true);
}

void UpdateController::onHolderNotice()
{
    char bytes[64];
    qint64 got = 0;
    while ((got = m_watch.read(bytes, sizeof bytes)) > 0) {
        for (qint64 i = 0; i < got; ++i) {
            const char kind = bytes[i];
            if (kind == kNoticeStarting || kind == kNoticeSucceeded || kind == kNoticeFailed) {
                notice(kind, false);
                continue;
            }
            m_badNoticeLog.report([kind](int n) {
                qWarning().noquote() << QStringLiteral("Update notification from the other display not understood "
                                                       "(byte %1); dropped%2")
                                            .arg(uint(uchar(kind)), 2, 16, QLatin1Char('0'))
                                            .arg(Kx30Link::repeatNote(n));
            });
        }
    }
}

void UpdateController::notice(char kind, bool fromBroker)
{
    // The other display gets what the broker told this one, so it neither keeps the
    // update bit nor shows a result it does not know. Only the broker's notifications go
    // on: nothing comes back.
    if (fromBroker) {
        m_holderServer.acceptWaiting(); // connections still waiting are served too
        for (const QPointer<QLocalSocket>& watcher : qAsConst(m_watchers)) {
            if (watcher && watcher->state() == QLocalSocket::ConnectedState) {
                watcher->write(&kind, 1);
                watcher->flush();
            }
        }
    }
    Kx30TelegramManager* manager = Kx30TelegramManager::getInstance();
    if (kind == kNoticeStarting) {
        m_endKnown = false;
        manager->sendUnitStatusTelegram(EnumProviderClass::UPDATE_EVENT, true);
        setAppUpdateState(EnumProviderClass::UPDATE_APPLICATION_RUNNING);
        return;
    }
    m_endKnown = true;
    manager->sendUnitStatusTelegram(EnumProviderClass::UPDATE_EVENT, false);
    setAppUpdateState(kind == kNoticeSucceeded ? EnumProviderClass::UPDATE_APPLICATION_SUCCEDED
                                               : EnumProviderClass::UPDATE_APPLICATION_FAILED);
    if (m_resultPending) {
        m_resultPending = false;
        if (m_updateApplication)
            emit ApplicationController::getInstance()->goToUpdateApplicationState();
    }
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
        // A result already notified stays: a later report must not turn it back into a
        // running update whose end never comes.
        if (!m_endKnown)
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
    // The result screen says the update has ended, and how: only a notified end is shown.
    // While the script runs (or its end has not reached this display), the screen waits
    // for the end notification.
    if (!m_endKnown) {
        if (!m_resultPending)
            qInfo() << "The update screen was left before the update's end was notified; the result is shown at its end";
        m_resultPending = true;
        return;
    }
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
