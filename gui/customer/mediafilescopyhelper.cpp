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
#include <cstdio>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qint64 ChunkBytes = 1 << 20;
constexpr int HighestStudioNumber = 9999;
const char StagingFolder[] = ".kx30-maker-staging";
// A language folder being replaced is first renamed to this prefix plus its code.
const char RetiredPrefix[] = ".kx30-maker-old-";
// A copied file is written under this prefix until the card has been flushed.
const char PartPrefix[] = ".kx30-part-";
// Files and bytes written before the card is flushed and they get their names.
constexpr int BatchFiles = 256;
constexpr qint64 BatchBytes = qint64(64) << 20;

bool isInside(const QString &path, const QString &folder)
{
    return path.startsWith(folder + QLatin1Char('/'));
}

bool isNoRoom(int err)
{
    return err == ENOSPC || err == EDQUOT;
}

bool isMakerNumber(int n)
{
    return (n >= 1001 && n <= 1099) || (n >= 2001 && n <= 2099);
}

// Foreign names in a log line: at most 64 characters of them.
QString shortName(const QString &name)
{
    return name.size() > 64 ? name.left(64) + QStringLiteral("...") : name;
}

// The SD card's root as one copy job sees it, from a single look at the folder: which
// stick names were copied before (a numbered name without its number) and which numbers
// are taken. Studio numbers go from 1 to 9999 and never take a maker number, which the
// lookups by number would read as the maker's medium.
class RootIndex
{
public:
    RootIndex(const QString &directory, const QStringList &filters)
    {
        QDirIterator it(directory, filters, QDir::Files);
        while (it.hasNext()) {
            it.next();
            const QString name = it.fileName();
            m_copiedNames.insert(name.mid(4));
            const quint16 number = MediaFilesController::mediumNumberOf(name);
            if (number != 0)
                m_used.insert(number);
        }
    }

    bool copied(const QString &stickName) const { return m_copiedNames.contains(stickName); }

    // The smallest free number, now taken; 0 when none is left.
    int take()
    {
        while (m_next <= HighestStudioNumber && (m_used.contains(m_next) || isMakerNumber(m_next)))
            ++m_next;
        if (m_next > HighestStudioNumber)
            return 0;
        m_used.insert(m_next);
        return m_next;
    }

    // A number whose copy failed is free again.
    void giveBack(int number)
    {
        m_used.remove(number);
        m_next = qMin(m_next, number);
    }

    void markCopied(const QString &stickName) { m_copiedNames.insert(stickName); }
    void forget(const QString &stickName) { m_copiedNames.remove(stickName); }

private:
    QSet<QString> m_copiedNames;
    QSet<int> m_used;
    int m_next = 1;
};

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

QString MediaFilesCopyHelper::stagingFolderName()
{
    return QLatin1String(StagingFolder);
}

bool MediaFilesCopyHelper::isSystemContentName(const QString &fileName)
{
    return MediaFilesController::isSystemContentName(fileName);
}

bool MediaFilesCopyHelper::isAlreadyCopied(const QString &directory, const QString &fileName,
                                           const QStringList &filters)
{
    return RootIndex(directory, filters).copied(fileName);
}

int MediaFilesCopyHelper::nextFreeNumber(const QString &directory, const QStringList &filters)
{
    return RootIndex(directory, filters).take();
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

void MediaFilesCopyHelper::removeLeftovers(const QString &targetPath)
{
    // A job cut short (the GUI ended, power lost) may have left its part files, its
    // staging folder, or a language folder renamed for its replacement: that one goes
    // back if nothing took its place. Only these names directly in the card's root; a
    // link of such a name is removed itself (the library never follows one).
    QDir root(targetPath);
    int removed = 0;
    const QFileInfo staging(root.filePath(QLatin1String(StagingFolder)));
    const bool stagingFolder = staging.isDir() && !staging.isSymLink();
    if ((staging.exists() || staging.isSymLink()) && m_library->deleteFile(staging.filePath(), stagingFolder))
        ++removed;
    const QDir::Filters any = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    for (const QFileInfo &part : root.entryInfoList({QLatin1String(PartPrefix) + QLatin1Char('*')}, any)) {
        if (part.isDir() && !part.isSymLink())
            continue;
        if (m_library->deleteFile(part.filePath(), false))
            ++removed;
    }
    for (const QFileInfo &entry : root.entryInfoList({QLatin1String(RetiredPrefix) + QLatin1Char('*')}, any)) {
        const QString name = entry.fileName();
        const QString code = name.mid(int(qstrlen(RetiredPrefix)));
        const bool folder = entry.isDir() && !entry.isSymLink();
        if (folder && !code.isEmpty() && !code.contains(QLatin1Char('/')) && !QFileInfo::exists(root.filePath(code))
            && !QFileInfo(root.filePath(code)).isSymLink() && root.rename(name, code)) {
            qWarning() << "Media copy: restored the language folder of an interrupted copy:" << shortName(code);
            continue;
        }
        if (m_library->deleteFile(entry.filePath(), folder))
            ++removed;
    }
    if (removed > 0)
        qInfo() << "Media copy: removed" << removed << "leftovers of an interrupted copy from" << targetPath;
}

bool MediaFilesCopyHelper::replaceLanguageFolders(const QString &targetPath, const QString &languageFolder,
                                                  const QString &staging)
{
    QDir root(targetPath);
    const QString code = QFileInfo(languageFolder).fileName();
    const QString retired = QLatin1String(RetiredPrefix) + code;
    const QFileInfo old(languageFolder);
    const bool existed = old.exists() || old.isSymLink();
    if (existed && !root.rename(code, retired)) {
        qWarning() << "Maker media not replaced: the language folder could not be moved aside:" << languageFolder;
        return false;
    }
    if (!root.rename(QFileInfo(staging).fileName(), code)) {
        qWarning() << "Maker media not replaced: the new media could not be moved into place:" << languageFolder;
        if (existed && !root.rename(retired, code))
            qWarning() << "Media copy: the old language folder stays under" << root.filePath(retired)
                       << "until the next copy";
        return false;
    }
    // The new media are in place; only now does what they replace go.
    if (existed) {
        for (const QString &other : languageFoldersToWipe()) {
            const QString folder = root.filePath(other);
            if (other != code && QFileInfo(folder).isDir()) {
                qDebug() << "lösche" << folder;
                m_library->deleteFile(folder, true);
            }
        }
        m_library->deleteFile(root.filePath(retired), true);
    }
    Kx30Ui::syncDirectory(targetPath);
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
    removeLeftovers(targetPath);

    // The card's root is looked at once per job: every later answer comes from here.
    RootIndex rootIndex(targetPath, mediaFilesFilter);
    int withoutNumber = 0;
    QString firstWithoutNumber;

    // The maker's media are gathered in a staging folder; they replace the language
    // folders only when every one of them was copied whole.
    const QString staging = targetPath + QLatin1Char('/') + QLatin1String(StagingFolder);
    bool makerSeen = false;
    bool stagingMade = false;
    bool makerFailed = false;
    // The card had no room for a file of them (the old ones are still there meanwhile).
    bool makerWithoutRoom = false;
    // A studio file of the stick's root found no room on the card.
    bool studioWithoutRoom = false;
    bool stopped = false;
    int makerMedia = 0;   // media files among them, not counting signatures
    const QString signatureSuffix = QStringLiteral(".sha256");

    // Files are written under part names and named in batches, after one flush of the card.
    QList<PendingFile> batch;
    qint64 batchBytes = 0;
    auto commitBatch = [&] {
        commitParts(batch, targetPath, [&](const PendingFile &file, bool ok) {
            if (file.number == 0) {
                makerFailed = makerFailed || !ok;
                makerWithoutRoom = makerWithoutRoom || (!ok && m_lastWriteNoRoom);
                return;
            }
            if (!ok) {
                studioWithoutRoom = studioWithoutRoom || m_lastWriteNoRoom;
                rootIndex.forget(file.stickName);
                rootIndex.giveBack(file.number);
            }
            emit copyFileFinished();
        });
        batchBytes = 0;
    };
    auto add = [&](const PendingFile &file) {
        batch.append(file);
        batchBytes += file.bytes;
        if (batch.size() >= BatchFiles || batchBytes >= BatchBytes)
            commitBatch();
    };

    // Links on the stick are neither followed nor copied.
    QDirIterator it(stickRoot, mediaFilesFilter, QDir::Files | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        if (m_stop.loadRelaxed()) {
            stopped = true;
            break;
        }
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
            // Only the maker's media in the stick's folder of the current language count.
            if (!languageFolder.isEmpty() && destination == languageFolder && isSystemContentName(name)
                && !makerFailed) {
                makerSeen = true;
                if (!stagingMade) {
                    stagingMade = ::mkdir(QFile::encodeName(staging).constData(), 0755) == 0;
                    if (!stagingMade) {
                        const int err = errno;
                        makerWithoutRoom = isNoRoom(err);
                        qWarning() << "Media copy: the staging folder could not be made:" << staging << "-"
                                   << QString::fromLocal8Bit(std::strerror(err));
                    }
                }
                PendingFile file;
                if (!stagingMade) {
                    makerFailed = true;
                } else if (!writePart(source, staging, name, &file)) {
                    makerFailed = true;
                    makerWithoutRoom = m_lastWriteNoRoom;
                } else {
                    add(file);
                    if (!name.endsWith(signatureSuffix, Qt::CaseInsensitive))
                        ++makerMedia;
                }
            }
            emit copyFileFinished();
            continue;
        }

        if (rootIndex.copied(name))
            continue;
        const int number = rootIndex.take();
        if (number == 0) {
            if (withoutNumber++ == 0)
                firstWithoutNumber = name;
            continue;
        }
        PendingFile file;
        if (writePart(source, targetPath, QString::number(number).rightJustified(4, QLatin1Char('0')) + name, &file)) {
            file.number = number;
            file.stickName = name;
            // Known as copied from here on, so the same name is not taken twice meanwhile.
            rootIndex.markCopied(name);
            add(file);
        } else {
            studioWithoutRoom = studioWithoutRoom || m_lastWriteNoRoom;
            rootIndex.giveBack(number);
            emit copyFileFinished();
        }
    }
    if (stopped) {
        for (const PendingFile &file : qAsConst(batch))
            ::unlink(QFile::encodeName(file.part).constData());
        batch.clear();
    } else {
        commitBatch();
    }

    if (makerSeen) {
        if (stopped) {
            qWarning() << "Maker media not replaced: the copy was stopped; the old media are kept";
        } else if (makerFailed) {
            qWarning() << "Maker media not replaced: not every file of the stick's folder" << languageCode
                       << "could be copied; the old media are kept";
            // The technician is told: they do not fit beside the old ones.
            vPI->setMakerMediaWithoutRoom(makerWithoutRoom);
        } else if (makerMedia == 0) {
            qWarning() << "Maker media not replaced: the stick's folder" << languageCode
                       << "holds no media file, only signatures; the old media are kept";
        } else if (replaceLanguageFolders(targetPath, languageFolder, staging)) {
            qDebug() << "Maker media of" << languageCode << "replaced:" << makerMedia << "media files";
        }
        if (QFileInfo::exists(staging))
            m_library->deleteFile(staging, true);
    }
    if (studioWithoutRoom) {
        qWarning() << "Media copy: the SD card has no room for every studio file of the stick's root";
        vPI->setStudioMediaWithoutRoom(true);
    }
    if (withoutNumber > 0) {
        qWarning().noquote() << QStringLiteral("Media copy: %1 files of the stick's root were not copied, every studio "
                                               "number up to %2 is taken (first: %3)")
                                    .arg(withoutNumber)
                                    .arg(HighestStudioNumber)
                                    .arg(shortName(firstWithoutNumber));
    }
    endJob(vPI);
}

void MediaFilesCopyHelper::endJob(VideoPathInfo *vPI)
{
    ::sync();
    emit copyFilesThreadFinished(vPI);
}

bool MediaFilesCopyHelper::writePart(const QString &source, const QString &targetFolder, const QString &targetName,
                                     PendingFile *pending)
{
    const QString target = targetFolder + QLatin1Char('/') + targetName;
    auto fail = [&](const QString &why) {
        qWarning() << "Media file not copied:" << source << "to" << target << "-" << why;
        return false;
    };
    auto errnoText = [this](int err) {
        m_lastWriteNoRoom = m_lastWriteNoRoom || isNoRoom(err);
        return QString::fromLocal8Bit(std::strerror(err));
    };
    m_lastWriteNoRoom = false;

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
    const int in = ::open(QFile::encodeName(source).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (in < 0)
        return fail(errnoText(errno));
    struct stat st;
    if (::fstat(in, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(in);
        return fail(QStringLiteral("not a regular file"));
    }

    // Written under a part name beside the target (no media filter matches it) and given
    // its name only once it is on the disk, so a pulled stick, a full card or a power cut
    // never leaves a numbered half file behind.
    QString part;
    int out = -1;
    for (int attempt = 0; attempt < 100 && out < 0; ++attempt) {
        part = folder + QLatin1Char('/') + QLatin1String(PartPrefix) + QString::number(++m_partCounter);
        out = ::open(QFile::encodeName(part).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (out < 0 && errno != EEXIST)
            break;
    }
    if (out < 0) {
        const int err = errno;
        ::close(in);
        return fail(QStringLiteral("cannot create a file next to it: ") + errnoText(err));
    }
    std::vector<char> buffer(static_cast<size_t>(ChunkBytes));
    QString why;
    for (;;) {
        if (m_stop.loadRelaxed()) {
            why = QStringLiteral("stopped");
            break;
        }
        const ssize_t got = ::read(in, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            why = QStringLiteral("read error: ") + errnoText(errno);
            break;
        }
        if (got == 0)
            break;
        ssize_t done = 0;
        while (done < got) {
            const ssize_t n = ::write(out, buffer.data() + done, size_t(got - done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                // The system's own reason, also when it took part of the data first.
                why = QStringLiteral("write error: ") + (n < 0 ? errnoText(errno) : QStringLiteral("nothing written"));
                break;
            }
            done += n;
        }
        if (!why.isEmpty())
            break;
    }
    ::close(in);
    if (::close(out) != 0 && why.isEmpty())
        why = QStringLiteral("write error: ") + errnoText(errno);
    if (!why.isEmpty()) {
        ::unlink(QFile::encodeName(part).constData());
        return fail(why);
    }
    pending->part = part;
    pending->target = finalPath;
    pending->source = source;
    pending->bytes = st.st_size;
    return true;
}

bool MediaFilesCopyHelper::commitParts(QList<PendingFile> &pending, const QString &targetPath,
                                       const std::function<void(const PendingFile &, bool)> &done)
{
    if (pending.isEmpty())
        return true;
    // One flush of the card for the whole batch instead of one per file: what is renamed
    // below is on the disk.
    bool synced = false;
    int syncError = 0;
    const int root = ::open(QFile::encodeName(targetPath).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (root >= 0) {
        synced = ::syncfs(root) == 0;
        if (!synced) {
            syncError = errno;
            qWarning() << "Media copy: the SD card could not be flushed:" << QString::fromLocal8Bit(std::strerror(syncError));
        }
        ::close(root);
    }
    QSet<QString> folders;
    bool allDone = true;
    for (const PendingFile &file : qAsConst(pending)) {
        bool ok = false;
        int error = syncError;
        if (synced) {
            // Never over a file that appeared under the name meanwhile.
            int result = ::renameat2(AT_FDCWD, QFile::encodeName(file.part).constData(), AT_FDCWD,
                                     QFile::encodeName(file.target).constData(), RENAME_NOREPLACE);
            if (result != 0 && errno == EINVAL) {
                // A file system without that flag.
                result = QFileInfo::exists(file.target) || QFileInfo(file.target).isSymLink()
                             ? -1
                             : ::rename(QFile::encodeName(file.part).constData(), QFile::encodeName(file.target).constData());
                if (result != 0 && errno == EINVAL)
                    errno = EEXIST;
            }
            ok = result == 0;
            if (!ok) {
                error = errno;
                qWarning() << "Media file not copied:" << file.source << "to" << file.target << "-"
                           << QString::fromLocal8Bit(std::strerror(error));
            }
        }
        if (ok) {
            folders.insert(QFileInfo(file.target).absolutePath());
            qDebug() << "succesfully copied!" << file.target;
        } else {
            ::unlink(QFile::encodeName(file.part).constData());
            allDone = false;
        }
        // done() learns from here whether the card's room was wanting.
        m_lastWriteNoRoom = !ok && isNoRoom(error);
        done(file, ok);
    }
    for (const QString &folder : qAsConst(folders))
        Kx30Ui::syncDirectory(folder);
    pending.clear();
    return allDone;
}
