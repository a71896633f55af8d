#ifndef KX30UI_ATOMICFILE_H
#define KX30UI_ATOMICFILE_H

#include "kx30ui_global.h"

#include <QByteArray>
#include <QFileDevice>
#include <QString>

#include <memory>

class QIODevice;
class QSettings;

// Writing files so that a power cut or a full disk leaves either the old file or the
// new one, never an empty or half-written one. The board is switched off at the wall
// and reboots right after some of these writes, so every file the system writes itself
// goes through here.
//
// How: the content goes to a temporary file in the target's own folder (so the rename
// cannot cross file systems), which is flushed and fsync'ed, then renamed over the old
// file; finally the folder is fsync'ed so the rename itself is on disk. A failure at any
// step removes the temporary file, leaves the old file byte for byte, logs a warning
// naming the file and is returned to the caller.

namespace Kx30Ui {

// Replaces the file at path by data. True once the new content and the rename are on
// disk. An existing file keeps its permissions; a new one gets the usual ones (umask).
KX30UI_EXPORT bool writeFileAtomically(const QString &path, const QByteArray &data);

// The same, with the permissions the file must have afterwards. They are set on the
// temporary file before anything is written into it, so content meant for its owner
// only is never readable by others, not even for a moment.
KX30UI_EXPORT bool writeFileAtomically(const QString &path, const QByteArray &data,
                                       QFileDevice::Permissions permissions);

// Makes the entries of a folder (a file created, renamed or removed in it) durable.
// File systems that cannot sync a folder count as success. Logs and returns false on
// a real error.
KX30UI_EXPORT bool syncDirectory(const QString &dirPath);

// For files written through QSettings (which writes INI files through a temporary file
// and a rename itself): sync(), check status(), then sync the file's folder. Logs a
// warning naming the file and returns false when the settings did not reach the disk;
// the previous file is then left as it was.
KX30UI_EXPORT bool syncSettings(QSettings &settings);

// Streaming form of writeFileAtomically, for content that is produced in chunks
// (a media copy in chunks, a QTextStream). Nothing is visible under the target name
// until commit() has succeeded; destroying the object without commit(), or cancel(),
// removes the temporary file and leaves the old file untouched.
//
//     Kx30Ui::AtomicFile out(target);
//     if (!out.open())
//         return false;                       // logged
//     while (...) {
//         if (out.write(chunk) != chunk.size())
//             return false;                   // logged; temporary file removed with out
//         if (aborted) { out.cancel(); return false; }
//     }
//     return out.commit();                    // flush, fsync, rename, folder fsync
//
// Use from one thread at a time (a worker thread may own it).
class KX30UI_EXPORT AtomicFile
{
public:
    explicit AtomicFile(const QString &path);
    ~AtomicFile();

    AtomicFile(const AtomicFile &) = delete;
    AtomicFile &operator=(const AtomicFile &) = delete;

    // Permissions the file gets; call before open(). Without it an existing file keeps
    // its permissions and a new one gets the usual ones.
    void setPermissions(QFileDevice::Permissions permissions);

    // Creates the temporary file next to the target. Logs and returns false on failure.
    bool open();
    bool isOpen() const;

    // Appends to the temporary file; returns the bytes taken, -1 on error. A write error
    // is logged once and makes every later write and commit() fail.
    qint64 write(const QByteArray &data);
    qint64 write(const char *data, qint64 size);

    // The temporary file as a device, for streams. Valid while open.
    QIODevice *device();

    // Flushes and syncs the temporary file, renames it over the target and syncs the
    // folder. Logs and returns false on any failure (the old file is then unchanged,
    // unless only the final folder sync failed, which is logged as such).
    bool commit();

    // Drops everything written; the old file stays. Harmless when not open.
    void cancel();

    // The target path, and the reason of the last failure (empty when none).
    QString fileName() const;
    QString errorString() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Kx30Ui

#endif // KX30UI_ATOMICFILE_H
