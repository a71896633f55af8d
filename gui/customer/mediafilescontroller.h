#ifndef MEDIAFILESCONTROLLER_H
#define MEDIAFILESCONTROLLER_H

#include <QElapsedTimer>
#include <atomic>
#include <QMutex>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QUrl>

#include "mediamodelpsm.h"
#include "mediapicture.h"
#include "videopathinfo.h"

class QThread;
class QThreadPool;
class MediaFilesCopyHelper;

// The GUI's view of the pictures and videos on the SD card: the studio's own files in
// the card's root and the maker's numbered files in the folder of the current language.
// It answers which file belongs to the selected medium number, checks the signature of
// the maker's files with openssl before they may play, decodes a picture for the external
// display once, at the screen's size, in a worker thread, and runs the copy of media from
// a USB stick in a worker thread. One instance per process.
class MediaFilesController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(MediaModelPsm *mediaModelCustom READ mediaModelCustom NOTIFY mediaModelCustomChanged)
    Q_PROPERTY(MediaModelPsm *mediaModelOrvane READ mediaModelOrvane NOTIFY mediaModelOrvaneChanged)
    Q_PROPERTY(bool isSelectedMediaVideo READ isSelectedMediaVideo CONSTANT)
    Q_PROPERTY(QString selectedMediaFile READ selectedMediaFile NOTIFY selectedMediaFileChanged)
    // The selected file as a URL for media elements; unlike "file://" + path it stays
    // right for names with "#", "?", "%" or spaces.
    Q_PROPERTY(QUrl selectedMediaFileUrl READ selectedMediaFileUrl NOTIFY selectedMediaFileChanged)

public:
    static MediaFilesController *getInstance();
    ~MediaFilesController() override;

    MediaModelPsm *mediaModelCustom() const { return m_mediaModelCustom; }
    MediaModelPsm *mediaModelOrvane() const { return m_mediaModelOrvane; }
    MediaModelPsm *mediaModel2000() const { return m_mediaModel2000; }

    bool isSelectedMediaVideo() const;
    QString selectedMediaFile() const;
    QUrl selectedMediaFileUrl() const;

    Q_INVOKABLE bool isSystemContent(const QString &fileName) const;
    Q_INVOKABLE bool selectedMediaExists() const;
    Q_INVOKABLE QString sdCardRootPath() const;
    // Removes a file, or with fileIsDir a folder with its contents, strictly inside the
    // SD card. Safe to call from the copy thread: it touches only the file system.
    Q_INVOKABLE bool deleteFile(const QString &file, bool fileIsDir);
    Q_INVOKABLE void checkMediaFileSigning(const QString &fileName);
    Q_INVOKABLE QUrl fileUrl(const QString &path) const;
    // True only for a picture that decodes (at most at the screen's size): false for an
    // empty file, bytes of no known format, a known header whose body does not decode, or
    // a picture whose decode would need more memory than the bound (mediapicture.h).
    // It decodes in the calling thread: never on the GUI thread (preparePicture is for that).
    bool isPictureReadable(const QString &path) const;

    // Decodes the picture at path once, at most at the external display's size, in a
    // worker thread; picturePrepared(path, ok) tells the result. Only the newest request is
    // answered: a decode under way for an older one ends at once (at its next read of the
    // file) and the new one starts. Its frames stay until the next request or cancelPicture().
    Q_INVOKABLE void preparePicture(const QString &path);
    // No answer to the requests so far, a decode under way ends at once; the prepared
    // frames are released.
    Q_INVOKABLE void cancelPicture();
    // The prepared frames are released (their view is gone); a request under way stays.
    Q_INVOKABLE void releasePictureFrames();
    // The prepared picture: its frames (image URLs of the "medium" image provider) and how
    // long each stays on (ms).
    Q_INVOKABLE int pictureFrameCount() const;
    Q_INVOKABLE QUrl pictureFrameUrl(int index) const;
    Q_INVOKABLE int pictureFrameDelay(int index) const;
    // A prepared frame for the image provider (any thread); null when it is gone.
    QImage pictureFrame(int serial, int index) const;
    // True while a decode runs in the worker thread, or waits for it.
    bool isPictureDecoding() const { return m_pictureDecodes > 0; }
    // How long one decode may take before it is given up (a file crafted to keep it busy).
    int pictureTimeLimitMs() const { return m_pictureTimeLimitMs; }
    void setPictureTimeLimitMs(int ms) { m_pictureTimeLimitMs = ms; }

    void setSelectedMediaFile(int mediumNumber);
    int selectedMediumNumber() const { return m_selectedMediumNumber; }
    void updateMediaModels();
    bool customModelContains(int mediumNumber) const;
    void startCopyMediaFiles(VideoPathInfo *vPI);
    // True from the start of a copy job until its end signal: the card is being written,
    // so signature checks wait (a file could change between its check and its playback).
    bool isCopyRunning() const { return m_copyJobs > 0; }

    const QStringList &allFilters() const { return m_allFilters; }
    const QStringList &videoFilters() const { return m_videoFilters; }
    const QStringList &pictureFilters() const { return m_pictureFilters; }

    // The current language's media folder; empty while no language is set.
    QString languageFolder() const;
    // The public key the maker's media are verified against (a setting).
    static QString mediaPublicKeyPath();
    // The signature file of a media file: the name up to its first ".", then ".sha256",
    // in the same folder; empty for a name without ".".
    static QString signaturePathFor(const QString &mediaFile);
    // The number a media file name begins with (its first four characters), 0 if none.
    static quint16 mediumNumberOf(const QString &fileName);
    // True for a name (or path) numbered 1001 to 1099 or 2001 to 2099: the maker's media.
    static bool isSystemContentName(const QString &fileName);

    // How long one openssl run may take before it is stopped and counted as failed.
    int verifyTimeoutMs() const { return m_verifyTimeoutMs; }
    void setVerifyTimeoutMs(int ms) { m_verifyTimeoutMs = ms; }

    // Ends the copy thread and releases worker and thread; runs before the application
    // object goes away. Later copy requests are ignored.
    void shutdownCopyThread();

signals:
    void mediaModelCustomChanged();
    void mediaModelOrvaneChanged();
    void selectedMediaFileIsVideoChanged();
    void startThreadCopyMediaFiles(VideoPathInfo *vPI, QString targetPath, QStringList mediaFilesFilter);
    void copyFilesFinished(VideoPathInfo *vPI);
    void selectedMediaFileChanged();
    void playVerifiedMediaFile();
    void errorPlayMediaFile(QString error);
    void picturePrepared(QString path, bool ok);

private slots:
    void onMediaFileVerifyFinished(int exitCode, QProcess::ExitStatus exitStatus);
    void onMediaFileVerifyError(QProcess::ProcessError error);
    void onCopyJobEnded(VideoPathInfo *vPI);

private:
    MediaFilesController();
    Q_DISABLE_COPY(MediaFilesController)

    void scanCustomFiles();
    void scanSystemFiles();
    bool isVideoFileName(const QString &fileName) const;
    void startSignatureCheck(const QString &fileName);
    void finishSignatureCheck(bool verified, const QString &error);
    void startPendingCheck();
    void onVerifyTimeout();
    static void shutdownAtExit();
    void onPictureDecoded(quint64 request, const QString &path, const PreparedPicture &picture);
    void stopPictureDecoding();

    MediaModelPsm *m_mediaModelCustom = nullptr;
    MediaModelPsm *m_mediaModelOrvane = nullptr;
    MediaModelPsm *m_mediaModel2000 = nullptr;
    MediaFilesCopyHelper *m_copyHelper = nullptr;
    QThread *m_copyThread = nullptr;
    QStringList m_allFilters;
    QStringList m_videoFilters;
    QStringList m_pictureFilters;
    int m_selectedMediumNumber = 0;

    QProcess m_verifyProcess;
    QTimer m_verifyTimer;
    int m_verifyTimeoutMs = 120000;
    bool m_checkActive = false;       // an openssl run is under way
    bool m_checkTimedOut = false;
    QString m_checkingFile;           // the file of that run
    QString m_pendingCheckFile;       // the latest request that came in meanwhile, or
                                      // one waiting for the copy jobs to end
    bool m_checkVoided = false;       // a copy job started during the run: its result counts not
    int m_copyJobs = 0;               // copy jobs started and not yet ended

    QThreadPool *m_picturePool = nullptr; // one thread: one decode's memory at a time
    // The newest request's number: a decode of any other has ended its work (read by the
    // worker at every read of the file).
    std::atomic<quint64> m_pictureWanted { 0 };
    int m_pictureDecodes = 0;         // decodes started and not yet answered
    int m_pictureTimeLimitMs = MediaPicture::DecodeTimeLimitMs;
    QString m_pictureRequested;       // the newest request, answered when its decode ends
    mutable QMutex m_frameMutex;      // the provider reads the frames on the scene graph's side
    PreparedPicture m_picture;
    int m_pictureSerial = 0;
    QElapsedTimer m_pictureLogClock;
    int m_pictureLinesLeftOut = 0;
};

#endif // MEDIAFILESCONTROLLER_H
