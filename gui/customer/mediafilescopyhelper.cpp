#include "mediafilescopyhelper.h"

#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include "atomicfile.h"
#include "mediafilescontroller.h"
#include "videopathinfo.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qint64 ChunkBytes = 1 << 20;

bool isInside(const QString &path, const QString &folder)
{
    return path.startsWith(folder + QLatin1Char('/'));
}

} // namespace

MediaFilesCopyHelper::MediaFilesCopyHelper(MediaFilesController *library, QObject *parent)
    : QObject(parent)
    , m_library(library)
{
}

const QStringList &MediaFilesCopyHelper::languageFoldersToWipe()
{
    static const QStringList folders{
        QStringLiteral("de_de"), QStringLiteral("cz_cz"), QStringLiteral("nl_nl"), QStringLiteral("en_gb"),
        QStringLiteral("us_us"), QStringLiteral("ee_ee"), QStringLiteral("fr_fr"), QStringLiteral("hu_hu"),
        QStringLiteral("it_it"), QStringLiteral("lt_lt"), QStringLiteral("pl_pl"), QStringLiteral("ru_ru"),
        QStringLiteral("pt_pt"), QStringLiteral("es_es"), QStringLiteral("se_se")};
    return folders;
}

bool MediaFilesCopyHelper::isSystemContentName(const QString &fileName)
{
    return MediaFilesController::isSystemContentName(fileName);
}

bool MediaFilesCopyHelper::isAlreadyCopied(const QString &directory, const QString &fileName,
                                           const QStringList &filters)
{
    QDirIterator it(directory, filters, QDir::Files);
    while (it.hasNext()) {
        it.next();
        if (it.fileName().mid(4) == fileName)
            return true;
    }
    return false;
}

int MediaFilesCopyHelper::nextFreeNumber(const QString &directory, const QStringList &filters)
{
    // Every number in use counts, gaps are filled, and no file has to make room.
    QSet<int> used;
    QDirIterator it(directory, filters, QDir::Files);
    while (it.hasNext()) {
        it.next();
        const QString name = it.fileName();
        if (name.size() >= 4 && MediaFilesController::mediumNumberOf(name) != 0)
            used.insert(MediaFilesController::mediumNumberOf(name));
    }
    int n = 1;
    while (used.contains(n))
        ++n;
    return n;
}

bool MediaFilesCopyHelper::stickRootAccepted(const QString &stickRoot, const QString &targetPath) const
{
    const QFileInfo stick(stickRoot);
    const QString sdRoot = QFileInfo(targetPath).canonicalFilePath();
    if (!QDir::isAbsolutePath(stickRoot) || !stick.isDir()) {
        qWarning() << "Media copy refused: the stick's root is not a folder:" << stickRoot;
        return false;
    }
    if (sdRoot.isEmpty()) {
        qWarning() << "Media copy refused: the SD card folder does not exist:" << targetPath;
        return false;
    }
    const QString root = stick.canonicalFilePath();
    if (root.isEmpty() || root == QLatin1String("/") || QDir::cleanPath(stickRoot) == QLatin1String("/")) {
        qWarning() << "Media copy refused: the stick's root is the file system's root";
        return false;
    }
    // A stick that holds the SD card, or lies on it, would copy the card onto itself.
    if (root == sdRoot || isInside(sdRoot, root) || isInside(root, sdRoot)) {
        qWarning() << "Media copy refused: the stick's root overlaps the SD card:" << stickRoot;
        return false;
    }
    return true;
}

void MediaFilesCopyHelper::onStartCopyFiles(VideoPathInfo *vPI, QString targetPath, QStringList mediaFilesFilter)
{
    if (!vPI)
        return;
    mediaFilesFilter << QStringLiteral("*.sha256");
    targetPath = QDir::cleanPath(targetPath);
    const QString stickRoot = QDir::cleanPath(vPI->rootPath());
    const QString languageCode = vPI->languageCode();
    if (!stickRootAccepted(stickRoot, targetPath)) {
        endJob(vPI);
        return;
    }
    const QString languageFolder =
        languageCode.isEmpty() ? QString() : targetPath + QLatin1Char('/') + languageCode;
    bool wiped = false;

    // Links on the stick are neither followed nor copied.
    QDirIterator it(stickRoot, mediaFilesFilter, QDir::Files | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        if (m_stop.loadRelaxed())
            break;
        const QString source = it.next();
        const QFileInfo info = it.fileInfo();
        if (info.isSymLink())
            continue;
        const QString name = info.fileName();
        const QString folder = info.absolutePath();
        // The stick's root is taken off the front only.
        if (folder != stickRoot && !isInside(folder, stickRoot))
            continue;
        const QString relativeFolder = folder.mid(stickRoot.size());

        if (!relativeFolder.isEmpty()) {
            const QString destination = targetPath + relativeFolder;
            // Only the maker's media in the stick's folder of the current language count;
            // the old folders go just before the first of them, so a stick without any
            // leaves the card as it was.
            if (!languageFolder.isEmpty() && destination == languageFolder && isSystemContentName(name)) {
                if (!wiped) {
                    if (QFileInfo::exists(destination)) {
                        for (const QString &code : languageFoldersToWipe()) {
                            const QString old = targetPath + QLatin1Char('/') + code;
                            if (QFileInfo(old).isDir()) {
                                qDebug() << "lösche" << old;
                                m_library->deleteFile(old, true);
                            }
                        }
                        if ((!QFileInfo::exists(destination) || m_library->deleteFile(destination, true))
                            && QDir().mkpath(destination))
                            wiped = true;
                    } else {
                        wiped = true;
                        QDir().mkpath(destination);
                    }
                }
                copyFile(source, destination, name);
            }
            emit copyFileFinished();
            continue;
        }

        if (isAlreadyCopied(targetPath, name, mediaFilesFilter))
            continue;
        const QString number = QString::number(nextFreeNumber(targetPath, mediaFilesFilter))
                                   .rightJustified(4, QLatin1Char('0'));
        copyFile(source, targetPath, number + name);
        emit copyFileFinished();
    }
    endJob(vPI);
}

void MediaFilesCopyHelper::endJob(VideoPathInfo *vPI)
{
    ::sync();
    emit copyFilesThreadFinished(vPI);
}

bool MediaFilesCopyHelper::copyFile(const QString &source, const QString &targetFolder, const QString &targetName)
{
    const QString target = targetFolder + QLatin1Char('/') + targetName;
    auto fail = [&](const QString &why) {
        qWarning() << "Media file not copied:" << source << "to" << target << "-" << why;
        return false;
    };

    // Every target stays inside the SD card, also through a linked folder.
    const QString sdRoot = QFileInfo(m_library->sdCardRootPath()).canonicalFilePath();
    const QString folder = QFileInfo(targetFolder).canonicalFilePath();
    if (targetName.contains(QLatin1Char('/')) || sdRoot.isEmpty() || folder.isEmpty()
        || (folder != sdRoot && !isInside(folder, sdRoot)))
        return fail(QStringLiteral("target outside the SD card"));
    const QString finalPath = folder + QLatin1Char('/') + targetName;
    const QFileInfo existing(finalPath);
    if (existing.exists() || existing.isSymLink())
        return fail(QStringLiteral("target exists"));

    // Opened without following a link that replaced the file meanwhile.
    const int fd = ::open(QFile::encodeName(source).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return fail(QString::fromLocal8Bit(strerror(errno)));
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return fail(QStringLiteral("not a regular file"));
    }
    QFile in;
    if (!in.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return fail(in.errorString());
    }

    // Written under a temporary name beside the target and renamed when complete, so a
    // pulled stick or a full card never leaves a numbered half file behind.
    Kx30Ui::AtomicFile out(finalPath);
    if (!out.open())
        return fail(out.errorString());
    QByteArray buffer;
    buffer.resize(int(ChunkBytes));
    for (;;) {
        if (m_stop.loadRelaxed()) {
            out.cancel();
            return fail(QStringLiteral("stopped"));
        }
        const qint64 got = in.read(buffer.data(), ChunkBytes);
        if (got < 0) {
            const QString why = in.errorString();
            out.cancel();
            return fail(QStringLiteral("read error: ") + why);
        }
        if (got == 0)
            break;
        if (out.write(buffer.constData(), got) != got) {
            out.cancel();
            return fail(QStringLiteral("write error: ") + out.errorString());
        }
    }
    // The rename replaces; a file that appeared under the name meanwhile stays.
    if (QFileInfo::exists(finalPath) || QFileInfo(finalPath).isSymLink()) {
        out.cancel();
        return fail(QStringLiteral("target appeared meanwhile"));
    }
    if (!out.commit())
        return fail(out.errorString());
    qDebug() << "succesfully copied!" << target;
    return true;
}
