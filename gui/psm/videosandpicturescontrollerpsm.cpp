#include "videosandpicturescontrollerpsm.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QStorageInfo>
#include <QTimer>

#include <sys/socket.h>
#include <unistd.h>

#include "datastorage.h"
#include "demomounts.h"
#include "kx30loopback_p.h"
#include "kx30platformpath.h"
#include "mediafilescontroller.h"
#include "psmdatacontroller.h"
#include "psmparameterio.h"
#include "psmparametertable.h"
#include "videopathinfo.h"

namespace {

constexpr uint16_t kWelcomeFlags = 413;
constexpr uint16_t kCoolingFlags = 414;
constexpr uint16_t kWelcomeMedium = 415;
constexpr uint16_t kCoolingMedium = 416;
constexpr int kLoopBit = 0;
constexpr int kSoundBit = 1;
// Foreign text in a log line.
constexpr int kLoggedBytes = 64;

// Refusals are logged at most once a second per kind, with the number they stand for.
Kx30Link::LogLimiter& refusedLog()
{
    static Kx30Link::LogLimiter limiter;
    return limiter;
}

Kx30Link::LogLimiter& foreignUserLog()
{
    static Kx30Link::LogLimiter limiter;
    return limiter;
}

// Read in this order when the page opens.
const uint16_t kInitialReads[] = {kWelcomeFlags, kWelcomeMedium, kCoolingFlags, kCoolingMedium};

// Copies started from any videos page, until the media library reports their end.
QSet<VideoPathInfo*>& runningCopies()
{
    static QSet<VideoPathInfo*> copies;
    return copies;
}

// What the copy last released by the echo reported; the pages' own end slots run right
// after the echo, within the same signal, and read it there (the object is gone by then).
struct ReleasedCopy
{
    const VideoPathInfo* info = nullptr;
    bool makerMediaWithoutRoom = false;
    bool studioMediaWithoutRoom = false;
};

ReleasedCopy& lastReleased()
{
    static ReleasedCopy released;
    return released;
}

// The echo lives with the media library, which outlives every service menu: a stick
// whose copy was started is released even when the menu closed meanwhile.
void releaseStick(VideoPathInfo* vPI)
{
    if (!vPI || !runningCopies().remove(vPI))
        return;
    lastReleased() = {vPI, vPI->makerMediaWithoutRoom(), vPI->studioMediaWithoutRoom()};
    if (QIODevice* connection = vPI->connection()) {
        if (connection->isOpen())
            connection->write(vPI->rootPath().toUtf8());
    }
    // Flushes the echo, then closes the connection.
    delete vPI;
    MediaFilesController::getInstance()->updateMediaModels();
}

void connectEchoOnce()
{
    static bool connected = false;
    if (connected)
        return;
    connected = true;
    MediaFilesController* library = MediaFilesController::getInstance();
    QObject::connect(library, &MediaFilesController::copyFilesFinished, library, &releaseStick);
}

QString canonical(const QString& path)
{
    return path.isEmpty() ? QString() : QFileInfo(path).canonicalFilePath();
}

bool isInside(const QString& path, const QString& folder)
{
    return !folder.isEmpty() && path.startsWith(folder + QLatin1Char('/'));
}

} // namespace

const char* const VideosAndPicturesControllerPsm::ExternalUsbNotify = "kx30GuiExternalUsbNotify";

VideosAndPicturesControllerPsm::VideosAndPicturesControllerPsm(QObject* parent)
    : PsmControllerInterface(parent)
{
    qRegisterMetaType<QStorageInfo>("QStorageInfo&");
    qRegisterMetaType<VideoPathInfo*>("VideoPathInfo*");
    connectEchoOnce();
    connect(MediaFilesController::getInstance(), &MediaFilesController::copyFilesFinished, this,
            &VideosAndPicturesControllerPsm::onCopyFilesFinished);

    if (Kx30Ui::DataStorage::getInstance()->getZvDisplayType() == Kx30Ui::DataStorage::DISPLAY_TYPE_EXTERNAL) {
        // Only the owner's user may connect. Whatever is at the name (a stale socket, or a
        // link, file or folder another user put there) is removed first; if it stays, the
        // broker finds it there too and unmounts the sticks it cannot hand over.
        connect(&m_server, &OwnedLocalServer::newConnection, this, &VideosAndPicturesControllerPsm::onUsbNotification);
        m_usbSticksReadable = m_server.listen(QString::fromLatin1(ExternalUsbNotify));
        if (!m_usbSticksReadable)
            qWarning().noquote() << "USB stick announcements cannot be received:" << m_server.errorString();
        connect(&m_nameCheck, &QTimer::timeout, this, &VideosAndPicturesControllerPsm::checkName);
        m_nameCheck.start(1000);
    }
}

void VideosAndPicturesControllerPsm::checkName()
{
    // Only a name this page served: one it could not take at the start is said on the page
    // instead. A lost name that cannot be taken again is said there too until it is.
    if (!m_server.isListening() && !m_nameLost)
        return;
    QString what;
    if (m_server.served(&what) != Kx30Local::Served::Lost)
        return;
    const bool listening = m_server.listen(QString::fromLatin1(ExternalUsbNotify));
    if (listening) {
        qWarning().noquote() << "USB stick announcements: the name was lost (" + what + "); listening again";
        m_nameLost = false;
    } else if (!m_nameLost) {
        // Once until it listens again: the check runs every second.
        qWarning().noquote() << "USB stick announcements: the name was lost (" + what
                                    + ") and cannot be taken again; sticks cannot be received:"
                             << m_server.errorString();
        m_nameLost = true;
    }
    if (m_usbSticksReadable != listening) {
        m_usbSticksReadable = listening;
        emit usbSticksReadableChanged();
    }
}

VideosAndPicturesControllerPsm::~VideosAndPicturesControllerPsm()
{
    // Announcements whose copy never started close their connection; the broker keeps
    // the stick mounted as it would without a service menu.
    qDeleteAll(m_pending);
    m_pending.clear();
    // Connections still silent are closed before the page's members go.
    const QList<QLocalSocket*> waiting = m_waiting;
    m_waiting.clear();
    for (QLocalSocket* socket : waiting) {
        socket->disconnect(this);
        delete socket;
    }
    // The socket file goes only while it is this page's own (see OwnedLocalServer).
    m_server.close();
}

void VideosAndPicturesControllerPsm::setLogInterval(int ms)
{
    refusedLog().setInterval(ms);
    foreignUserLog().setInterval(ms);
}

void VideosAndPicturesControllerPsm::initView()
{
    for (const uint16_t number : kInitialReads)
        PsmParameterIo::requestParagraph(number);
    MediaFilesController::getInstance()->updateMediaModels();
}

bool VideosAndPicturesControllerPsm::welcomeScreenVideoLoop() const
{
    return m_welcomeScreenVideoLoop;
}

bool VideosAndPicturesControllerPsm::welcomeScreenVideoSound() const
{
    return m_welcomeScreenVideoSound;
}

bool VideosAndPicturesControllerPsm::coolingScreenVideoLoop() const
{
    return m_coolingScreenVideoLoop;
}

bool VideosAndPicturesControllerPsm::coolingScreenVideoSound() const
{
    return m_coolingScreenVideoSound;
}

uint16_t VideosAndPicturesControllerPsm::selectedMediumNumberWelcomeScreen() const
{
    return m_selectedMediumNumberWelcomeScreen;
}

uint16_t VideosAndPicturesControllerPsm::selectedMediumNumberCoolingScreen() const
{
    return m_selectedMediumNumberCoolingScreen;
}

// ---------------------------------------------------------------- writes

namespace {

PsmDataController* dataOf(QObject* page)
{
    auto* data = qobject_cast<PsmDataController*>(page->parent());
    if (!data)
        qWarning() << "Video flags not written: no service-menu data";
    return data;
}

} // namespace

void VideosAndPicturesControllerPsm::setWelcomeScreenVideoLoop(bool on)
{
    if (PsmDataController* data = dataOf(this))
        data->writeWelcomeScreenVideoFlagBit(kLoopBit, on);
}

void VideosAndPicturesControllerPsm::setWelcomeScreenVideoSound(bool on)
{
    if (PsmDataController* data = dataOf(this))
        data->writeWelcomeScreenVideoFlagBit(kSoundBit, on);
}

void VideosAndPicturesControllerPsm::setCoolingScreenVideoLoop(bool on)
{
    if (PsmDataController* data = dataOf(this))
        data->writeCoolingScreenVideoFlagBit(kLoopBit, on);
}

void VideosAndPicturesControllerPsm::setCoolingScreenVideoSound(bool on)
{
    if (PsmDataController* data = dataOf(this))
        data->writeCoolingScreenVideoFlagBit(kSoundBit, on);
}

void VideosAndPicturesControllerPsm::setSelectedMediumNumberWelcomeScreen(uint16_t mediumNumber)
{
    PsmParameterTable::writeValue(kWelcomeMedium, mediumNumber);
}

void VideosAndPicturesControllerPsm::setSelectedMediumNumberCoolingScreen(uint16_t mediumNumber)
{
    PsmParameterTable::writeValue(kCoolingMedium, mediumNumber);
}

// ---------------------------------------------------------------- media

bool VideosAndPicturesControllerPsm::mediaFileFormat(int mediumNumber) const
{
    MediaFilesController* library = MediaFilesController::getInstance();
    MediaModelPsm* custom = library->mediaModelCustom();
    MediaModelPsm* orvane = library->mediaModelOrvane();
    if (!custom || !orvane) {
        qDebug() << "Media model custom or media model orvane is null!!!";
        return false;
    }
    if (mediumNumber < 0 || mediumNumber > 0xFFFF)
        return false;
    const ushort number = ushort(mediumNumber);
    return library->customModelContains(number) ? custom->isVideoFile(number) : orvane->isVideoFile(number);
}

void VideosAndPicturesControllerPsm::deleteSelectedMedium(int mediumNumber)
{
    if (mediumNumber <= 0 || mediumNumber > 0xFFFF)
        return;
    MediaFilesController* library = MediaFilesController::getInstance();
    if (!library->mediaModelCustom())
        return;
    const QString path = library->mediaModelCustom()->absoluteFilePath(ushort(mediumNumber));
    if (path.isEmpty() || !QFileInfo::exists(path))
        return;
    // The library removes only entries inside the SD card.
    if (library->deleteFile(path, false))
        library->updateMediaModels();
}

void VideosAndPicturesControllerPsm::deleteMediaFile(const QString& absoluteFilePath)
{
    MediaFilesController* library = MediaFilesController::getInstance();
    MediaModelPsm* custom = library->mediaModelCustom();
    if (!custom || absoluteFilePath.isEmpty())
        return;
    // Only a row the page shows: the path comes from the list, never from elsewhere.
    if (!custom->rowOfPath(absoluteFilePath, nullptr)) {
        qWarning() << "Medium not deleted, it is not one of the studio's own media:"
                   << absoluteFilePath.left(kLoggedBytes);
        return;
    }
    // The studio's media lie directly in the card's root; the folder is resolved, so no
    // linked folder leads elsewhere.
    const QFileInfo entry(absoluteFilePath);
    const QString root = canonical(library->sdCardRootPath());
    if (root.isEmpty() || canonical(entry.absolutePath()) != root) {
        qWarning() << "Medium not deleted, it is not in the SD card's root:" << absoluteFilePath.left(kLoggedBytes);
        return;
    }
    // Gone meanwhile (taken off another way): the lists follow the card.
    if (!entry.exists() && !entry.isSymLink()) {
        library->updateMediaModels();
        return;
    }
    // The library removes a link itself, never what it points to.
    if (library->deleteFile(absoluteFilePath, false))
        library->updateMediaModels();
}

bool VideosAndPicturesControllerPsm::mediumChoosable(const QString& absoluteFilePath) const
{
    MediaFilesController* library = MediaFilesController::getInstance();
    const QList<MediaModelPsm*> models{library->mediaModelCustom(), library->mediaModelOrvane(),
                                       library->mediaModel2000()};
    MediaFilePsm row;
    bool listed = false;
    for (MediaModelPsm* model : models) {
        if (!model)
            return false;
        listed = listed || model->rowOfPath(absoluteFilePath, &row);
    }
    if (!listed || row.mediumNumber == 0)
        return false;
    // The number the device gets must lead to this file alone, whichever list holds the
    // others: the library takes the studio's file first, and of several the last scanned.
    int withNumber = 0;
    for (MediaModelPsm* model : models)
        withNumber += model->countWithNumber(row.mediumNumber);
    return withNumber == 1;
}

void VideosAndPicturesControllerPsm::setMakerMediaWithoutRoom(bool withoutRoom)
{
    if (m_makerMediaWithoutRoom == withoutRoom)
        return;
    m_makerMediaWithoutRoom = withoutRoom;
    emit makerMediaWithoutRoomChanged();
}

void VideosAndPicturesControllerPsm::setStudioMediaWithoutRoom(bool withoutRoom)
{
    if (m_studioMediaWithoutRoom == withoutRoom)
        return;
    m_studioMediaWithoutRoom = withoutRoom;
    emit studioMediaWithoutRoomChanged();
}

QString VideosAndPicturesControllerPsm::mediumName(ushort number) const
{
    MediaFilesController* library = MediaFilesController::getInstance();
    MediaModelPsm* custom = library->mediaModelCustom();
    MediaModelPsm* orvane = library->mediaModelOrvane();
    if (!custom || !orvane) {
        qDebug() << "media model custom or orvane is null!";
        return QString();
    }
    return library->customModelContains(number) ? custom->fileName(number) : orvane->fileName(number);
}

void VideosAndPicturesControllerPsm::onWelcomeScreenVideoLoopChanged(bool value)
{
    m_welcomeScreenVideoLoop = value;
    emit welcomeScreenVideoLoopChanged();
}

void VideosAndPicturesControllerPsm::onWelcomeScreenVideoSoundChanged(bool value)
{
    m_welcomeScreenVideoSound = value;
    emit welcomeScreenVideoSoundChanged();
}

void VideosAndPicturesControllerPsm::onCoolingScreenVideoLoopChanged(bool value)
{
    m_coolingScreenVideoLoop = value;
    emit coolingScreenVideoLoopChanged();
}

void VideosAndPicturesControllerPsm::onCoolingScreenVideoSoundChanged(bool value)
{
    m_coolingScreenVideoSound = value;
    emit coolingScreenVideoSoundChanged();
}

void VideosAndPicturesControllerPsm::onWelcomeScreenSelectedMediaFileChanged(ushort value)
{
    m_selectedMediumNumberWelcomeScreen = value;
    m_selectedMediaFileWelcomeScreen = mediumName(value);
    emit selectedMediumWelcomeScreenChanged();
}

void VideosAndPicturesControllerPsm::onCoolingScreenSelectedMediaFileChanged(ushort value)
{
    m_selectedMediumNumberCoolingScreen = value;
    m_selectedMediaFileCoolingScreen = mediumName(value);
    emit selectedMediaFileCoolingScreenChanged();
}

// ---------------------------------------------------------------- USB sticks

bool VideosAndPicturesControllerPsm::peerAllowed(QLocalSocket* socket)
{
    const qintptr fd = socket->socketDescriptor();
    struct ucred cred = {};
    socklen_t length = sizeof(cred);
    if (fd < 0 || getsockopt(int(fd), SOL_SOCKET, SO_PEERCRED, &cred, &length) != 0 || length != sizeof(cred))
        return false;
    return cred.uid == 0 || cred.uid == getuid();
}

QString VideosAndPicturesControllerPsm::acceptedStickRoot(const QByteArray& announcement, const QString& sdRoot,
                                                          const QString& standInFolder, QString* reason)
{
    auto refuse = [reason](const QString& why) {
        if (reason)
            *reason = why;
        return QString();
    };
    const int zero = announcement.indexOf('\0');
    const QString path = QString::fromUtf8(zero < 0 ? announcement : announcement.left(zero));
    if (path.isEmpty())
        return refuse(QStringLiteral("empty path"));
    if (!QDir::isAbsolutePath(path))
        return refuse(QStringLiteral("not an absolute path"));
    const QString real = canonical(path);
    if (real.isEmpty())
        return refuse(QStringLiteral("no such folder"));
    if (real != path)
        return refuse(QStringLiteral("not a canonical path"));
    if (!QFileInfo(path).isDir())
        return refuse(QStringLiteral("not a folder"));
    if (path == QLatin1String("/"))
        return refuse(QStringLiteral("the root file system"));

    const QString sd = canonical(sdRoot);
    if (!sd.isEmpty() && (path == sd || isInside(path, sd) || isInside(sd, path)))
        return refuse(QStringLiteral("the SD card"));

    const QStorageInfo storage(path);
    const bool mountRoot = storage.isValid() && storage.isReady() && QDir::cleanPath(storage.rootPath()) == path;
    if (mountRoot) {
        const QStorageInfo sdStorage(sd);
        if (!sd.isEmpty() && sdStorage.isValid() && sdStorage.rootPath() == storage.rootPath())
            return refuse(QStringLiteral("the SD card's file system"));
        return path;
    }
    if (isInside(path, canonical(standInFolder)))
        return path;
    return refuse(QStringLiteral("not the root of a mounted file system"));
}

void VideosAndPicturesControllerPsm::onUsbNotification()
{
    while (m_server.hasPendingConnections()) {
        QLocalSocket* socket = m_server.nextPendingConnection();
        if (socket)
            takeAnnouncement(socket);
    }
}

void VideosAndPicturesControllerPsm::takeAnnouncement(QLocalSocket* socket)
{
    if (!peerAllowed(socket)) {
        foreignUserLog().report([](int n) {
            qWarning() << "USB stick announcement from a process of another user refused (" << n
                       << "since the last report)";
        });
        delete socket;
        return;
    }
    // The path is read from the event loop: a peer that connects and stays silent must not
    // hold up the display. It has the announcement wait to send it, then it is closed.
    socket->setParent(this);
    m_waiting.append(socket);
    auto* timeout = new QTimer(socket);
    timeout->setSingleShot(true);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket]() { readAnnouncement(socket); });
    connect(timeout, &QTimer::timeout, this, [this, socket]() { readAnnouncement(socket); });
    // A peer that closes without a word is done with at once.
    connect(socket, &QLocalSocket::disconnected, this, [this, socket]() { readAnnouncement(socket); });
    if (socket->bytesAvailable() > 0)
        readAnnouncement(socket);
    else
        timeout->start(m_announcementWaitMs);
}

void VideosAndPicturesControllerPsm::readAnnouncement(QLocalSocket* socket)
{
    // One announcement per connection, read once.
    if (!m_waiting.removeOne(socket))
        return;
    socket->disconnect(this);
    for (QTimer* timer : socket->findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly))
        timer->deleteLater();
    // The connection belongs to its announcement from here on, not to the page.
    socket->setParent(nullptr);

    const QByteArray announcement = socket->readAll();
    if (announcement.isEmpty()) {
        socket->deleteLater();
        return;
    }
    // On the board only mount roots pass; a desktop run may let its demo folders stand in.
    const QString standIn = Kx30::demoMountFolder();
    QString reason;
    const QString root = acceptedStickRoot(announcement, MediaFilesController::getInstance()->sdCardRootPath(),
                                           standIn, &reason);
    if (root.isEmpty()) {
        // Quoted, so control characters show as escapes.
        refusedLog().report([reason, shown = QString::fromUtf8(announcement.left(kLoggedBytes))](int n) {
            if (n == 1)
                qWarning() << "USB stick announcement refused," << qPrintable(reason) << ":" << shown;
            else
                qWarning() << "USB stick announcement refused," << qPrintable(reason) << ":" << shown << "("
                           << n << "refusals since the last report)";
        });
        socket->deleteLater();
        return;
    }
    auto* info = new VideoPathInfo(QStorageInfo(root), socket, root, this);
    m_pending.append(info);
    emit copyingMediaFileStarted(info);
}

void VideosAndPicturesControllerPsm::copyingMediaFileIsRunning(VideoPathInfo* vPI)
{
    if (!vPI)
        return;
    if (!m_pending.removeOne(vPI)) {
        qWarning() << "Copy not started: the stick was not announced to this page";
        return;
    }
    // From now on the media library's end signal releases it, whatever becomes of the page.
    vPI->setParent(nullptr);
    runningCopies().insert(vPI);
    m_started.insert(vPI);
    // A new copy: what the last one said no longer stands.
    setMakerMediaWithoutRoom(false);
    setStudioMediaWithoutRoom(false);
    MediaFilesController::getInstance()->startCopyMediaFiles(vPI);
}

void VideosAndPicturesControllerPsm::onCopyFilesFinished(VideoPathInfo* vPI)
{
    // The echo has gone out already (connected first); vPI is only compared here.
    if (!vPI || !m_started.remove(vPI))
        return;
    if (lastReleased().info == vPI) {
        if (lastReleased().makerMediaWithoutRoom)
            setMakerMediaWithoutRoom(true);
        if (lastReleased().studioMediaWithoutRoom)
            setStudioMediaWithoutRoom(true);
    }
    emit copyingMediaFileFinished();
}
