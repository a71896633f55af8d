/*
 * Computes one 32-bit number over the files of four system folders. onCalculateCrc32() walks the
 * folders, scanDirectory() adds up the checksums of the files that qualify, and fileChecksum()
 * runs a table-driven CRC over each file's bytes. The table is filled in the constructor and only
 * read afterwards. The total is emitted through finished(), except when the thread is asked to
 * stop, in which case no signal follows.
 */
#include "calculatecrc32thread.h"

#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMetaType>
#include <QThread>

#include "kx30platformpath.h"

namespace {

constexpr qint64 ReadBlockSize = 16000;

bool interruptionRequested()
{
    // Asks the thread that runs the scan, so the request has to be made on that thread and not on
    // the one that created the worker.
    QThread *thread = QThread::currentThread();
    return thread && thread->isInterruptionRequested();
}

} // namespace

CalculateCRC32Thread::CalculateCRC32Thread(uint32_t polynomial, QObject *parent)
    : QObject(parent)
{
    // Queued connections between threads look up argument types by name, so uint32_t is registered
    // under the spelling used in the signals.
    qRegisterMetaType<uint32_t>("uint32_t");
    // Each entry is the CRC effect of one byte value, lowest bit first. Entry 128 shifts down to 1
    // in seven steps and the eighth yields the polynomial itself, 0x82F63B78 by default.
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t c = i;
        for (int bit = 0; bit < 8; ++bit)
            c = (c & 1u) ? (c >> 1) ^ polynomial : (c >> 1);
        m_table[i] = c;
    }
}

QStringList CalculateCRC32Thread::scanDirectories()
{
    return {Kx30::platformPath(QStringLiteral("/usr/lib")),
            Kx30::platformPath(QStringLiteral("/usr/bin")),
            Kx30::platformPath(QStringLiteral("/lib")),
            Kx30::platformPath(QStringLiteral("/bin"))};
}

bool CalculateCRC32Thread::isSkipped(const QString &filePath)
{
    static const char *const skippedPaths[] = {
        "/usr/bin/kx30", // the GUI program itself
        "/lib/systemd/system/kx30-internal.service",
        "/lib/systemd/system/kx30-external.service",
        "/lib/systemd/system/vm52.service",
    };
    // Compiled QML and JavaScript caches, configuration and temporary files change
    // on the device and are not part of the installed software.
    static const char *const skippedSuffixParts[] = {"qmlc", "jsc", "conf", "tmp", "temp"};

    for (const char *path : skippedPaths) {
        if (filePath == Kx30::platformPath(QString::fromLatin1(path)))
            return true;
    }
    // completeSuffix() is everything after the first dot of the file name, and a part matches
    // anywhere in it: "a.conf.bak" and "a.template" are both skipped.
    const QString suffix = QFileInfo(filePath).completeSuffix();
    for (const char *part : skippedSuffixParts) {
        if (suffix.contains(QLatin1String(part), Qt::CaseSensitive))
            return true;
    }
    return false;
}

bool CalculateCRC32Thread::fileChecksum(const QString &filePath, uint32_t *checksum) const
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return false;

    // The register carries over from block to block, so the block size does not affect the result.
    // An empty file leaves it at 0xFFFFFFFF, and the final inversion makes its checksum 0.
    uint32_t c = 0xFFFFFFFFu;
    QByteArray block(int(ReadBlockSize), Qt::Uninitialized);
    for (;;) {
        const qint64 got = file.read(block.data(), ReadBlockSize);
        if (got < 0) {
            // A read error ends this file; it counts as unreadable.
            qDebug() << "Read error in" << filePath << ":" << file.errorString();
            return false;
        }
        if (got == 0)
            break;
        const auto *bytes = reinterpret_cast<const uchar *>(block.constData());
        for (qint64 i = 0; i < got; ++i)
            c = m_table[(c ^ bytes[i]) & 0xFFu] ^ (c >> 8);
    }
    *checksum = ~c;
    return true;
}

uint32_t CalculateCRC32Thread::scanDirectory(const QString &directory, bool *interrupted) const
{
    // The sum starts at 0xFFFFFFFF and wraps modulo 2^32: a folder without qualifying files
    // returns 0xFFFFFFFF, one file with checksum 5 gives 4. Addition does not depend on order,
    // which matters because QDirIterator promises none.
    uint32_t sum = 0xFFFFFFFFu;
    // Hidden files are installed files like any other and are included.
    QDirIterator it(directory, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        // Checked once per file, so a file already begun is read to its end. A caller that passes
        // no flag cannot tell the partial sum from a full one.
        if (interruptionRequested()) {
            if (interrupted)
                *interrupted = true;
            return sum;
        }
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        if (!info.isFile() || info.isSymLink() || !info.isWritable())
            continue;
        if (isSkipped(path))
            continue;
        uint32_t checksum = 0;
        if (!fileChecksum(path, &checksum)) {
            qDebug() << "File not found!";
            // Drops what this folder has added up so far; the caller goes on with the remaining
            // folders.
            return 0;
        }
        sum += checksum;
    }
    return sum;
}

void CalculateCRC32Thread::onCalculateCrc32()
{
    // Reset so that a repeated run does not add to the previous total.
    m_total = 0;
    for (const QString &directory : scanDirectories()) {
        bool interrupted = false;
        const uint32_t result = scanDirectory(directory, &interrupted);
        if (interrupted) {
            // The program is ending; a partial sum is no result.
            qDebug() << "Checksum calculation interrupted";
            return;
        }
        m_total += result;
    }
    emit finished(m_total);
}

void CalculateCRC32Thread::onScanFinished(uint32_t crcVal)
{
    m_total += crcVal;
}
