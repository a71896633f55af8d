#include "mediafilescontroller.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QQmlEngine>
#include <QSettings>
#include <QThread>
#include <QThreadPool>

#include <memory>

#include "datastorage.h"
#include "kx30platformpath.h"
#include "mediafilescopyhelper.h"
#include "systemconfigdir.h"
#include "translationcontroller.h"

namespace {

const char SdCardRoot[] = "/media/sd_card";
const char DefaultPublicKey[] = "/usr/share/keys/media/public.pem";
const char PublicKeySetting[] = "signature/publicKey";
const char *const VerificationFailedText =
    QT_TRANSLATE_NOOP("MediaFilesController", "Verifizierung der Signierung fehlgeschlagen!");

// Pictures are decoded once, before they are shown, at most at the external display's
// size; what a decode may cost is bounded in mediapicture.h.
const QSize ExternalScreen(1280, 800);

MediaFilesController *g_instance = nullptr;

bool inRange(int n, int low, int high)
{
    return n >= low && n <= high;
}

bool isMakerNumber(int n)
{
    return inRange(n, 1001, 1099) || inRange(n, 2001, 2099);
}

QString mediaSettingsPath()
{
    return Kx30Ui::systemConfigDirectory() + QStringLiteral("/kx30/media.conf");
}

} // namespace

MediaFilesController *MediaFilesController::getInstance()
{
    static MediaFilesController *instance = new MediaFilesController();
    static const std::unique_ptr<MediaFilesController> release(instance);
    return instance;
}

MediaFilesController::MediaFilesController()
    : QObject(nullptr)
    , m_mediaModelCustom(new MediaModelPsm())
    , m_mediaModelOrvane(new MediaModelPsm())
    , m_mediaModel2000(new MediaModelPsm())
{
    g_instance = this;
    m_videoFilters = QStringList{"*.mp4", "*.MP4", "*.mP4", "*.Mp4"};
    m_pictureFilters = QStringList{"*.jpeg", "*.jpg", "*.png", "*.gif"};
    m_allFilters = m_pictureFilters + m_videoFilters;

    qRegisterMetaType<MediaFilesController *>("MediaFilesController*");
    qRegisterMetaType<MediaModelPsm *>("MediaModelPsm*");
    qRegisterMetaType<VideoPathInfo *>("VideoPathInfo*");
    // QML reads the models through properties; they stay the library's.
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
    for (MediaModelPsm *model : {m_mediaModelCustom, m_mediaModelOrvane, m_mediaModel2000})
        QQmlEngine::setObjectOwnership(model, QQmlEngine::CppOwnership);

    m_copyHelper = new MediaFilesCopyHelper(this);
    m_copyThread = new QThread();
    m_copyThread->setObjectName(QStringLiteral("mediaCopy"));
    m_copyHelper->moveToThread(m_copyThread);
    connect(this, &MediaFilesController::startThreadCopyMediaFiles, m_copyHelper,
            &MediaFilesCopyHelper::onStartCopyFiles);
    connect(m_copyHelper, &MediaFilesCopyHelper::copyFileFinished, this,
            &MediaFilesController::mediaModelCustomChanged);
    connect(m_copyHelper, &MediaFilesCopyHelper::copyFilesThreadFinished, this,
            &MediaFilesController::onCopyJobEnded);

    connect(&m_verifyProcess, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
            &MediaFilesController::onMediaFileVerifyFinished);
    connect(&m_verifyProcess, &QProcess::errorOccurred, this, &MediaFilesController::onMediaFileVerifyError);
    m_verifyTimer.setSingleShot(true);
    connect(&m_verifyTimer, &QTimer::timeout, this, &MediaFilesController::onVerifyTimeout);
    qRegisterMetaType<PreparedPicture>("PreparedPicture");
    m_picturePool = new QThreadPool(this);
    m_picturePool->setMaxThreadCount(1);

    // The worker thread must be gone before the application object is: at the end of
    // the event loop, or at the latest while the application object is destroyed.
    if (QCoreApplication *app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &MediaFilesController::shutdownCopyThread);
    qAddPostRoutine(&MediaFilesController::shutdownAtExit);

    // A copy cut short by the GUI's end left its files on the card; only the display that
    // copies clears them, as the other may start while a copy is under way.
    if (Kx30Ui::DataStorage::getInstance()->getZvDisplayType() == Kx30Ui::DataStorage::DISPLAY_TYPE_EXTERNAL)
        m_copyHelper->removeLeftovers(sdCardRootPath());
    updateMediaModels();
}

MediaFilesController::~MediaFilesController()
{
    stopPictureDecoding();
    shutdownCopyThread();
    m_verifyTimer.stop();
    if (m_verifyProcess.state() != QProcess::NotRunning) {
        m_verifyProcess.kill();
        m_verifyProcess.waitForFinished(1000);
    }
    delete m_mediaModelCustom;
    delete m_mediaModelOrvane;
    delete m_mediaModel2000;
    if (g_instance == this)
        g_instance = nullptr;
}

void MediaFilesController::shutdownAtExit()
{
    if (!g_instance)
        return;
    g_instance->stopPictureDecoding();
    g_instance->shutdownCopyThread();
    // No signature check outlives the event loop.
    g_instance->m_verifyTimer.stop();
    if (g_instance->m_verifyProcess.state() != QProcess::NotRunning) {
        g_instance->m_verifyProcess.kill();
        g_instance->m_verifyProcess.waitForFinished(1000);
    }
}

void MediaFilesController::shutdownCopyThread()
{
    if (!m_copyThread)
        return;
    m_copyHelper->requestStop();
    m_copyThread->quit();
    m_copyThread->wait();
    delete m_copyHelper;
    m_copyHelper = nullptr;
    delete m_copyThread;
    m_copyThread = nullptr;
    // No job writes the card any more, whether or not its end signal still arrives.
    m_copyJobs = 0;
}

// ---------------------------------------------------------------- names and paths

QString MediaFilesController::sdCardRootPath() const
{
    return QDir::cleanPath(QDir(Kx30::platformPath(QLatin1String(SdCardRoot))).absolutePath());
}

QString MediaFilesController::languageFolder() const
{
    const QString code = TranslationController::getInstance()->languageCode();
    if (code.isEmpty())
        return QString();
    return sdCardRootPath() + QLatin1Char('/') + code;
}

QString MediaFilesController::mediaPublicKeyPath()
{
    const QSettings settings(mediaSettingsPath(), QSettings::IniFormat);
    const QString configured = settings.value(QLatin1String(PublicKeySetting)).toString().trimmed();
    return Kx30::platformPath(configured.isEmpty() ? QLatin1String(DefaultPublicKey) : configured);
}

QString MediaFilesController::signaturePathFor(const QString &mediaFile)
{
    // Only the file name decides: a "." in a folder name must not cut the path.
    const int slash = mediaFile.lastIndexOf(QLatin1Char('/'));
    const QString name = mediaFile.mid(slash + 1);
    const int dot = name.indexOf(QLatin1Char('.'));
    if (dot < 0)
        return QString();
    return mediaFile.left(slash + 1) + name.left(dot) + QStringLiteral(".sha256");
}

quint16 MediaFilesController::mediumNumberOf(const QString &fileName)
{
    const QString name = fileName.mid(fileName.lastIndexOf(QLatin1Char('/')) + 1);
    if (name.size() < 4)
        return 0;
    quint16 number = 0;
    for (int i = 0; i < 4; ++i) {
        const QChar c = name.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return 0;
        number = quint16(number * 10 + (c.unicode() - '0'));
    }
    return number;
}

bool MediaFilesController::isSystemContentName(const QString &fileName)
{
    const QString name = fileName.mid(fileName.lastIndexOf(QLatin1Char('/')) + 1);
    const QString head = name.left(4);
    if (head.isEmpty())
        return false;
    int value = 0;
    for (const QChar c : head) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
        value = value * 10 + (c.unicode() - '0');
    }
    return isMakerNumber(value);
}

bool MediaFilesController::isSystemContent(const QString &fileName) const
{
    return isSystemContentName(fileName);
}

bool MediaFilesController::isVideoFileName(const QString &fileName) const
{
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return false;
    const QString suffix = fileName.mid(dot + 1);
    for (const QString &filter : m_videoFilters) {
        if (suffix.contains(filter.right(3), Qt::CaseSensitive))
            return true;
    }
    return false;
}

QUrl MediaFilesController::fileUrl(const QString &path) const
{
    return path.isEmpty() ? QUrl() : QUrl::fromLocalFile(path);
}

bool MediaFilesController::isPictureReadable(const QString &path) const
{
    return !MediaPicture::decode(path, ExternalScreen).frames.isEmpty();
}

// ---------------------------------------------------------------- picture preparation

void MediaFilesController::preparePicture(const QString &path)
{
    if (!m_picturePool)
        return;
    m_pictureRequested = path;
    // Any decode under way is no longer wanted: it ends at its next read, and this one
    // follows at once (one worker, so that two decodes never hold their memory together).
    const quint64 request = ++m_pictureWanted;
    const int timeLimitMs = m_pictureTimeLimitMs;
    ++m_pictureDecodes;
    m_picturePool->start([this, request, path, timeLimitMs] {
        PreparedPicture picture;
        if (m_pictureWanted == request) {
            // The pool is waited for before the controller goes: it is still there.
            picture = MediaPicture::decode(path, ExternalScreen, [this, request] { return m_pictureWanted == request; },
                                           timeLimitMs);
        } else {
            picture.abandoned = true;
        }
        QMetaObject::invokeMethod(this, [this, request, path, picture] { onPictureDecoded(request, path, picture); },
                                  Qt::QueuedConnection);
    });
}

void MediaFilesController::cancelPicture()
{
    ++m_pictureWanted;
    m_pictureRequested.clear();
    releasePictureFrames();
}

void MediaFilesController::releasePictureFrames()
{
    const QMutexLocker lock(&m_frameMutex);
    m_picture = PreparedPicture();
}

void MediaFilesController::onPictureDecoded(quint64 request, const QString &path, const PreparedPicture &picture)
{
    if (m_pictureDecodes > 0)
        --m_pictureDecodes;
    if (request != m_pictureWanted || path != m_pictureRequested) {
        qCDebug(kx30Media) << "Decoded picture dropped, no longer asked for:" << path;
        return;
    }
    m_pictureRequested.clear();
    if (picture.frames.isEmpty()) {
        // Selections come from outside: one line a second at most, with the count left out.
        if (!m_pictureLogClock.isValid() || m_pictureLogClock.elapsed() >= 1000) {
            qCInfo(kx30Media).noquote() << "Picture cannot be shown:" << path.right(200) << "-" << picture.error
                                        << (m_pictureLinesLeftOut > 0
                                                ? QStringLiteral("(%1 more since the last line)").arg(m_pictureLinesLeftOut)
                                                : QString());
            m_pictureLogClock.start();
            m_pictureLinesLeftOut = 0;
        } else {
            ++m_pictureLinesLeftOut;
        }
        emit picturePrepared(path, false);
        return;
    }
    {
        const QMutexLocker lock(&m_frameMutex);
        m_picture = picture;
        ++m_pictureSerial;
    }
    emit picturePrepared(path, true);
}

void MediaFilesController::stopPictureDecoding()
{
    if (!m_picturePool)
        return;
    // A decode under way ends at its next read of the file; its result is not delivered.
    ++m_pictureWanted;
    m_picturePool->waitForDone();
    delete m_picturePool;
    m_picturePool = nullptr;
    m_pictureDecodes = 0;
}

int MediaFilesController::pictureFrameCount() const
{
    const QMutexLocker lock(&m_frameMutex);
    return m_picture.frames.size();
}

QUrl MediaFilesController::pictureFrameUrl(int index) const
{
    const QMutexLocker lock(&m_frameMutex);
    if (index < 0 || index >= m_picture.frames.size())
        return QUrl();
    return QUrl(QStringLiteral("image://medium/%1/%2").arg(m_pictureSerial).arg(index));
}

int MediaFilesController::pictureFrameDelay(int index) const
{
    const QMutexLocker lock(&m_frameMutex);
    return m_picture.delaysMs.value(index, 0);
}

QImage MediaFilesController::pictureFrame(int serial, int index) const
{
    const QMutexLocker lock(&m_frameMutex);
    if (serial != m_pictureSerial || index < 0 || index >= m_picture.frames.size())
        return QImage();
    return m_picture.frames.at(index);
}

// ---------------------------------------------------------------- scans

void MediaFilesController::updateMediaModels()
{
    scanCustomFiles();
    scanSystemFiles();
}

void MediaFilesController::scanCustomFiles()
{
    if (!m_mediaModelCustom) {
        qDebug() << "media model custom null!!!";
        return;
    }
    m_mediaModelCustom->clearAll();
    QDirIterator it(sdCardRootPath(), m_allFilters, QDir::Files);
    while (it.hasNext()) {
        it.next();
        const QString name = it.fileName();
        m_mediaModelCustom->addMediaFile(mediumNumberOf(name), it.filePath(), name, isVideoFileName(name));
    }
    emit mediaModelCustomChanged();
}

void MediaFilesController::scanSystemFiles()
{
    if (!m_mediaModelOrvane || !m_mediaModel2000) {
        qDebug() << "media model orvane null!!!";
        return;
    }
    m_mediaModelOrvane->clearAll();
    m_mediaModel2000->clearAll();
    // Without a language there is no language folder; the card's root holds the
    // studio's files, which must not be listed as the maker's.
    const QString folder = languageFolder();
    if (!folder.isEmpty()) {
        QDirIterator it(folder, m_allFilters, QDir::Files);
        while (it.hasNext()) {
            it.next();
            const QString name = it.fileName();
            const quint16 number = mediumNumberOf(name);
            if (inRange(number, 1001, 1099))
                m_mediaModelOrvane->addMediaFile(number, it.filePath(), name, isVideoFileName(name));
            else if (inRange(number, 2001, 2099))
                m_mediaModel2000->addMediaFile(number, it.filePath(), name, isVideoFileName(name));
        }
    }
    emit mediaModelOrvaneChanged();
}

bool MediaFilesController::customModelContains(int mediumNumber) const
{
    return m_mediaModelCustom && inRange(mediumNumber, 0, 0xFFFF)
           && m_mediaModelCustom->contains(ushort(mediumNumber));
}

// ---------------------------------------------------------------- selection

void MediaFilesController::setSelectedMediaFile(int mediumNumber)
{
    m_selectedMediumNumber = mediumNumber;
    emit selectedMediaFileChanged();
}

QString MediaFilesController::selectedMediaFile() const
{
    if (!m_mediaModelCustom || !m_mediaModelOrvane || !m_mediaModel2000) {
        qDebug() << "Media model custom or media model orvane is null!!!";
        return QString();
    }
    const int n = m_selectedMediumNumber;
    if (!inRange(n, 0, 0xFFFF))
        return QString();
    if (customModelContains(n))
        return m_mediaModelCustom->absoluteFilePath(ushort(n));
    const QString path = inRange(n, 2001, 2099) ? m_mediaModel2000->absoluteFilePath(ushort(n))
                                                : m_mediaModelOrvane->absoluteFilePath(ushort(n));
    // Only a file of the current language's folder; none while no language is set.
    const QString folder = languageFolder();
    if (folder.isEmpty() || !path.startsWith(folder + QLatin1Char('/')))
        return QString();
    return path;
}

QUrl MediaFilesController::selectedMediaFileUrl() const
{
    return fileUrl(selectedMediaFile());
}

bool MediaFilesController::selectedMediaExists() const
{
    if (!m_mediaModelCustom || !m_mediaModelOrvane || !m_mediaModel2000) {
        qDebug() << "Media model custom or media model orvane is null!!!";
        return false;
    }
    const QString path = selectedMediaFile();
    return !path.isEmpty() && QFileInfo(path).isFile();
}

bool MediaFilesController::isSelectedMediaVideo() const
{
    if (!m_mediaModelCustom || !m_mediaModelOrvane || !m_mediaModel2000) {
        qDebug() << "Media model custom or media model orvane is null!!!";
        return false;
    }
    const int n = m_selectedMediumNumber;
    if (!inRange(n, 0, 0xFFFF))
        return false;
    if (customModelContains(n))
        return m_mediaModelCustom->isVideoFile(ushort(n));
    if (inRange(n, 2001, 2099))
        return m_mediaModel2000->isVideoFile(ushort(n));
    return m_mediaModelOrvane->isVideoFile(ushort(n));
}

// ---------------------------------------------------------------- deletion

bool MediaFilesController::deleteFile(const QString &file, bool fileIsDir)
{
    // Only entries strictly inside the card; the folder part is resolved, so neither
    // ".." nor a linked folder leads out. A link itself is removed, never its target.
    const QString root = QFileInfo(sdCardRootPath()).canonicalFilePath();
    const QFileInfo entry(file);
    const QString folder = QFileInfo(entry.absolutePath()).canonicalFilePath();
    const QString name = entry.fileName();
    if (root.isEmpty() || folder.isEmpty() || name.isEmpty() || name == QLatin1String(".")
        || name == QLatin1String("..")
        || (folder != root && !folder.startsWith(root + QLatin1Char('/')))) {
        qWarning() << "Refused to delete a path outside the SD card:" << file;
        return false;
    }
    const QString path = folder + QLatin1Char('/') + name;
    const QFileInfo target(path);
    if (target.isSymLink())
        return QFile::remove(path);
    if (fileIsDir)
        return target.isDir() && QDir(path).removeRecursively();
    return target.exists() && !target.isDir() && QFile::remove(path);
}

// ---------------------------------------------------------------- signature check

void MediaFilesController::checkMediaFileSigning(const QString &fileName)
{
    // openssl reads its arguments as options where they begin with "-": only absolute
    // paths are handed over.
    if (!QDir::isAbsolutePath(fileName)) {
        qWarning() << "Signature check refused for a path that is not absolute:" << fileName;
        return;
    }
    if (m_checkActive || m_copyJobs > 0) {
        // The latest request wins; it runs when the current one, and every copy job
        // writing the card, has ended.
        m_pendingCheckFile = fileName;
        if (m_copyJobs > 0)
            qDebug() << "Signature check waits for the media copy to end:" << fileName;
        return;
    }
    startSignatureCheck(fileName);
}

void MediaFilesController::startPendingCheck()
{
    if (m_checkActive || m_copyJobs > 0 || m_pendingCheckFile.isEmpty())
        return;
    const QString next = m_pendingCheckFile;
    m_pendingCheckFile.clear();
    startSignatureCheck(next);
}

void MediaFilesController::startSignatureCheck(const QString &fileName)
{
    m_checkActive = true;
    m_checkTimedOut = false;
    m_checkVoided = false;
    m_checkingFile = fileName;
    const QStringList arguments{QStringLiteral("dgst"),
                                QStringLiteral("-sha256"),
                                QStringLiteral("-verify"),
                                mediaPublicKeyPath(),
                                QStringLiteral("-signature"),
                                signaturePathFor(fileName),
                                fileName};
    m_verifyProcess.setProcessChannelMode(QProcess::MergedChannels);
    m_verifyProcess.setStandardInputFile(QProcess::nullDevice());
    m_verifyTimer.start(m_verifyTimeoutMs);
    m_verifyProcess.start(QStringLiteral("openssl"), arguments, QIODevice::ReadWrite);
}

void MediaFilesController::onVerifyTimeout()
{
    if (!m_checkActive || m_verifyProcess.state() == QProcess::NotRunning)
        return;
    qWarning() << "openssl did not finish the signature check within" << m_verifyTimeoutMs
               << "ms; it is stopped:" << m_checkingFile;
    m_checkTimedOut = true;
    m_verifyProcess.kill();
}

void MediaFilesController::onMediaFileVerifyFinished(int exitCode, QProcess::ExitStatus exitStatus)
{
    const QByteArray output = m_verifyProcess.readAll().left(512).trimmed();
    m_verifyProcess.closeReadChannel(QProcess::StandardOutput);
    m_verifyProcess.closeReadChannel(QProcess::StandardError);
    const bool verified = exitStatus == QProcess::NormalExit && exitCode == 0 && !m_checkTimedOut;
    if (!verified)
        qDebug() << "Signature check failed for" << m_checkingFile << "exit code" << exitCode << output;
    finishSignatureCheck(verified, QCoreApplication::translate("MediaFilesController", VerificationFailedText));
}

void MediaFilesController::onMediaFileVerifyError(QProcess::ProcessError error)
{
    // A crash or a stopped run also ends in finished(); only a start failure ends here.
    if (error != QProcess::FailedToStart)
        return;
    m_verifyProcess.closeReadChannel(QProcess::StandardOutput);
    m_verifyProcess.closeReadChannel(QProcess::StandardError);
    qWarning() << "openssl could not be started:" << m_verifyProcess.errorString();
    finishSignatureCheck(false, m_verifyProcess.errorString());
}

void MediaFilesController::finishSignatureCheck(bool verified, const QString &error)
{
    if (!m_checkActive)
        return;
    m_checkActive = false;
    m_verifyTimer.stop();
    const QString checked = m_checkingFile;
    m_checkingFile.clear();

    if (m_checkVoided || !m_pendingCheckFile.isEmpty()) {
        // A later request came in, or a copy job wrote the card while openssl read the
        // file: this result answers a question nobody asks any more.
        startPendingCheck();
        return;
    }
    // The result belongs to its file: only the file still selected may play or stop.
    if (checked != selectedMediaFile()) {
        qDebug() << "Signature result dropped, the file is no longer selected:" << checked;
        return;
    }
    if (verified)
        emit playVerifiedMediaFile();
    else
        emit errorPlayMediaFile(error);
}

// ---------------------------------------------------------------- copy

void MediaFilesController::startCopyMediaFiles(VideoPathInfo *vPI)
{
    if (!vPI)
        return;
    if (!m_copyThread) {
        qWarning() << "Media copy requested after the copy thread ended; ignored";
        return;
    }
    // The job reads the language once, here in the GUI thread.
    vPI->setLanguageCode(TranslationController::getInstance()->languageCode());
    // From here until the job's end no check counts: a check under way is repeated after it.
    ++m_copyJobs;
    if (m_checkActive && !m_checkVoided) {
        m_checkVoided = true;
        if (m_pendingCheckFile.isEmpty())
            m_pendingCheckFile = m_checkingFile;
    }
    m_copyThread->start();
    emit startThreadCopyMediaFiles(vPI, sdCardRootPath(), m_allFilters);
}

void MediaFilesController::onCopyJobEnded(VideoPathInfo *vPI)
{
    if (m_copyJobs > 0)
        --m_copyJobs;
    emit copyFilesFinished(vPI);
    // After the receivers of the end (the videos page scans the card again), so that the
    // check and the playback see the card as the job left it.
    if (m_copyJobs == 0 && !m_pendingCheckFile.isEmpty())
        QTimer::singleShot(0, this, &MediaFilesController::startPendingCheck);
}
