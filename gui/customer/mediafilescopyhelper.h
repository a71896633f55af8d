#ifndef MEDIAFILESCOPYHELPER_H
#define MEDIAFILESCOPYHELPER_H

#include <QAtomicInt>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class MediaFilesController;
class VideoPathInfo;

// Copies media from a USB stick to the SD card, in the media library's copy thread.
// The studio's own files in the stick's root get the next free four-digit number in the
// SD card's root; the maker's media in the stick's folder of the current language
// replace the language folders, but only once all of them are on the card. Touches only
// the file system and reports by signals.
class MediaFilesCopyHelper : public QObject
{
    Q_OBJECT
public:
    explicit MediaFilesCopyHelper(MediaFilesController *library, QObject *parent = nullptr);

    // True when a file directly in directory, matching filters, is named number + fileName.
    static bool isAlreadyCopied(const QString &directory, const QString &fileName, const QStringList &filters);
    // The smallest free studio number (1 to 9999, never a maker number) that no numbered
    // file in directory (matching filters) carries; 0 when every one is taken.
    static int nextFreeNumber(const QString &directory, const QStringList &filters);
    static bool isSystemContentName(const QString &fileName);
    // The language folders that maker media from a stick replace.
    static const QStringList &languageFoldersToWipe();
    // Where a job gathers the maker media before they replace the language folders;
    // directly in the SD card's root, hidden from the scans.
    static QString stagingFolderName();

    // Removes what a job cut short left on the card (its part files, its staging folder)
    // and puts back a language folder moved aside for a replacement that never came. Only
    // entries of these names directly in targetPath; links are removed, never followed.
    // Not while a job runs.
    void removeLeftovers(const QString &targetPath);

    // Makes a running job stop after the file it is copying; used at process end.
    void requestStop() { m_stop.storeRelaxed(1); }

public slots:
    void onStartCopyFiles(VideoPathInfo *vPI, QString targetPath, QStringList mediaFilesFilter);

signals:
    void copyFilesThreadFinished(VideoPathInfo *vPI);
    void copyFileFinished();

private:
    // A file written under a part name, waiting for the batch's flush to get its name.
    struct PendingFile
    {
        QString part;
        QString target;
        QString source;
        QString stickName;
        qint64 bytes = 0;
        int number = 0;       // studio number taken for it; 0 for the maker's media
    };

    bool writePart(const QString &source, const QString &targetFolder, const QString &targetName, PendingFile *pending);
    // Flushes the card once, then gives every part its name; done() learns of each file.
    // False when any of them failed.
    bool commitParts(QList<PendingFile> &pending, const QString &targetPath,
                     const std::function<void(const PendingFile &, bool)> &done);
    bool stickRootAccepted(const QString &stickRoot, const QString &targetPath) const;
    bool replaceLanguageFolders(const QString &targetPath, const QString &languageFolder, const QString &staging);
    void endJob(VideoPathInfo *vPI);

    MediaFilesController *m_library;
    QAtomicInt m_stop;
    quint64 m_partCounter = 0;
    // The last failed writePart, or the file commitParts last reported as failed, failed
    // for want of room on the card.
    bool m_lastWriteNoRoom = false;
};

#endif // MEDIAFILESCOPYHELPER_H
