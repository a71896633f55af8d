#include "kx30displayconfig.h"

#include "atomicfile.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSettings>
#include <QVariant>
#include <QVector>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

void kx30ApplyParagraph236(Kx30DisplayConfig &cfg, quint8 value)
{
    cfg.dual = (value == 1) ? 1 : 0;
}

void kx30ApplyParagraph424(Kx30DisplayConfig &cfg, quint8 value)
{
    if (cfg.dual == 1 && value == 100) {
        cfg.disp0Panel = QStringLiteral("ET1010");
        cfg.disp0LvdsMode = QStringLiteral("spwg");
    } else {
        cfg.disp0Panel = QStringLiteral("ET0700");
        cfg.disp0LvdsMode = QStringLiteral("jeida");
    }
}

void kx30ApplyParagraph425(Kx30DisplayConfig &cfg, quint8 value, quint8 databyteMarker)
{
    if (value == 1 && cfg.dual == 1) {
        cfg.disp2Panel = QStringLiteral("ET0700");
        cfg.disp2LvdsMode = QStringLiteral("jeida");
    } else if (value == 100 && cfg.dual == 1) {
        cfg.disp2Panel = QStringLiteral("ET1010");
        cfg.disp2LvdsMode = QStringLiteral("spwg");
        cfg.displayVariant = 100;
    } else if (value == 100 && cfg.dual == 0 && databyteMarker == 1) {
        cfg.disp0Panel = QStringLiteral("ET1010");
        cfg.disp0LvdsMode = QStringLiteral("spwg");
        cfg.displayVariant = 100;
    } else if ((value == 101 || value == 102) && cfg.dual == 0 && databyteMarker == 1) {
        cfg.disp2Panel = QStringLiteral("ET1010");
        cfg.disp2LvdsMode = QStringLiteral("spwg");
        cfg.displayVariant = value;
    } else {
        cfg.disp2Panel = QStringLiteral("ET1010");
        cfg.disp2LvdsMode = QStringLiteral("spwg");
        cfg.displayVariant = 100;
    }
}

Kx30DisplayConfig kx30DecideDisplayConfig(int answer236, int answer424, int answer425,
                                          quint8 databyteMarker)
{
    Kx30DisplayConfig cfg;
    if (answer236 >= 0)
        kx30ApplyParagraph236(cfg, quint8(answer236));
    if (answer424 >= 0) {
        qDebug() << "Databyte marker: " << databyteMarker << "External display: "
                 << (answer424 == 100 ? "true" : "false") << " dualdisplay: " << cfg.dual;
        kx30ApplyParagraph424(cfg, quint8(answer424));
    }
    if (answer425 >= 0) {
        qDebug() << "Databyte marker: " << databyteMarker << "External display: "
                 << (answer425 == 100 ? "true" : "false") << " dualdisplay: " << cfg.dual;
        kx30ApplyParagraph425(cfg, quint8(answer425), databyteMarker);
    }
    return cfg;
}

namespace {

QString errnoText(int err)
{
    return QString::fromLocal8Bit(std::strerror(err));
}

void writeFailed(const QString &path, const QString &reason)
{
    qWarning().noquote() << QStringLiteral("Could not write file %1: %2; the previous file is kept").arg(path, reason);
}

// A top-level key of letters, digits, '_', '.' or '-', as every key of the file is.
bool isPlainKey(const QString &key)
{
    if (key.isEmpty())
        return false;
    for (const QChar c : key) {
        const ushort u = c.unicode();
        const bool plain = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_'
                           || u == '.' || u == '-';
        if (!plain)
            return false;
    }
    return true;
}

// Makes the new file's content durable before it replaces the old one.
bool syncFile(const QString &path, QString *reason)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        *reason = QStringLiteral("cannot open the new file (%1)").arg(errnoText(errno));
        return false;
    }
    const bool ok = ::fsync(fd) == 0 || errno == EINVAL;
    if (!ok)
        *reason = QStringLiteral("cannot sync it to disk (%1)").arg(errnoText(errno));
    ::close(fd);
    return ok;
}

// What stands at path, without following a link and without waiting: the kind of a
// non-regular entry ("fifo", "socket", ...), empty for a regular file or nothing there.
// Opening a fifo for reading would wait for a writer for ever.
QString specialKind(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY);
    struct stat st;
    if (fd < 0) {
        struct stat at;
        if (::lstat(QFile::encodeName(path).constData(), &at) != 0 || S_ISREG(at.st_mode) || S_ISLNK(at.st_mode)
            || S_ISDIR(at.st_mode))
            return QString();
        return S_ISSOCK(at.st_mode) ? QStringLiteral("socket") : QStringLiteral("special file");
    }
    const bool known = ::fstat(fd, &st) == 0;
    ::close(fd);
    if (!known || S_ISREG(st.st_mode) || S_ISDIR(st.st_mode))
        return QString();
    if (S_ISFIFO(st.st_mode))
        return QStringLiteral("fifo");
    return S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode) ? QStringLiteral("device") : QStringLiteral("special file");
}

// The bytes of the regular file at path, opened without waiting and without following a
// link. False when there is no regular file to read.
bool readRegularFile(const QString &path, QByteArray *content)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return false;
    struct stat st;
    QFile file;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    *content = file.readAll();
    return file.error() == QFileDevice::NoError;
}

} // namespace

Kx30LcdEnvResult kx30UpdateLcdEnv(const QString &path, const Kx30DisplayConfig &cfg)
{
    // Keys with the values they must hold afterwards; only keys written are checked again.
    QVector<QPair<QString, QVariant>> written;
    const QFileInfo info(path);
    // A link is never followed: its target is not the boot partition's file, so the link
    // counts as no settings at all and is replaced by a file of its own.
    const bool isLink = info.isSymLink();
    QMap<QString, QVariant> values;
    bool unreadableLines = false;
    const QString special = isLink ? QString() : specialKind(path);
    if (isLink) {
        qWarning().noquote() << QStringLiteral("display settings %1 are a link; it is replaced by a file").arg(path);
    } else if (!special.isEmpty()) {
        // Never opened for reading: a fifo would hold the start-up here for ever.
        qWarning().noquote() << QStringLiteral("display settings %1 are a %2, not a file; it is replaced by a file")
                                    .arg(path, special);
    } else {
        const QSettings old(path, QSettings::IniFormat);
        // Lines the settings class cannot parse are left out; the keys it could read count.
        unreadableLines = old.status() == QSettings::FormatError;
        for (const QString &key : old.allKeys()) {
            // The file is flat: a key below a section (a broken section line gives every
            // key after it one) or with a name that is not plain text came from a line
            // this file cannot hold. It is left out, not written back in escaped form.
            if (!isPlainKey(key)) {
                unreadableLines = true;
                continue;
            }
            values.insert(key, old.value(key));
        }
    }
    const auto stored = [&values](const char *key) { return values.value(QLatin1String(key)); };
    auto put = [&](const QString &key, const QVariant &value) {
        values.insert(key, value);
        written.append(qMakePair(key, value));
    };

    const int storedVariant = stored("displayVariant").toInt();
    if (storedVariant != cfg.displayVariant) {
        // A new variant starts as a single-display set-up; the next start settles dual.
        put(QStringLiteral("dualdisplay"), 1);
        put(QStringLiteral("displayVariant"), int(cfg.displayVariant));
    } else {
        const int storedDual = stored("dualdisplay").toInt();
        if (storedDual != cfg.dual && cfg.displayVariant != 101 && cfg.displayVariant != 102)
            put(QStringLiteral("dualdisplay"), cfg.dual);
    }
    qDebug() << "DISPLAY TYPE: " << cfg.displayVariant << "| dualdisplay in config: "
             << stored("dualdisplay").toInt();

    const QPair<QString, QString> texts[] = {
        { QStringLiteral("disp0"), cfg.disp0Panel },
        { QStringLiteral("disp2"), cfg.disp2Panel },
        { QStringLiteral("fbcon"), QString() },
        { QStringLiteral("disp0_lvdsmode"), cfg.disp0LvdsMode },
        { QStringLiteral("disp2_lvdsmode"), cfg.disp2LvdsMode },
    };
    for (const auto &t : texts) {
        if (stored(t.first.toLatin1().constData()).toString().compare(t.second, Qt::CaseSensitive) != 0)
            put(t.first, t.second);
    }

    if (written.isEmpty()) {
        if (unreadableLines)
            qWarning().noquote() << QStringLiteral("display settings %1 have lines that cannot be read; the display "
                                                   "set-up they hold is right, so the file is left as it is")
                                        .arg(path);
        return Kx30LcdEnvResult::Unchanged;
    }

    // The whole new file is written beside the old one and renamed over it: the rename
    // replaces a link itself, and a power cut leaves the old file or the new one.
    const QString folder = info.absolutePath();
    const QString scratch = folder + QStringLiteral("/.lcdenv.new");
    ::unlink(QFile::encodeName(scratch).constData());
    QString reason;
    bool ok = true;
    {
        QSettings out(scratch, QSettings::IniFormat);
        out.clear();  // the settings class may still hold an earlier scratch file
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            out.setValue(it.key(), it.value());
        out.sync();
        if (out.status() != QSettings::NoError) {
            ok = false;
            reason = out.status() == QSettings::AccessError
                         ? QStringLiteral("settings could not be saved (access error or disk full)")
                         : QStringLiteral("the new settings could not be written");
        }
    }
    ok = ok && syncFile(scratch, &reason);
    if (ok && ::rename(QFile::encodeName(scratch).constData(), QFile::encodeName(path).constData()) != 0) {
        ok = false;
        reason = QStringLiteral("cannot replace it (%1)").arg(errnoText(errno));
    }
    if (!ok) {
        ::unlink(QFile::encodeName(scratch).constData());
        writeFailed(path, reason);
        qCritical() << "could not write display settings" << path << "; unit files and reboot skipped";
        return Kx30LcdEnvResult::WriteFailed;
    }
    if (!Kx30Ui::syncDirectory(folder))
        qWarning() << "display settings" << path << "were replaced, but their folder could not be synced";
    if (unreadableLines)
        qWarning().noquote() << QStringLiteral("display settings %1 had lines that could not be read; "
                                               "the file was written anew without them")
                                    .arg(path);

    // Read the file again from disk. A new settings object could be served from the settings
    // cache, which holds what was meant to be written, so the text is read directly.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qCritical() << "could not read back display settings" << path << ":" << file.errorString()
                    << "; unit files and reboot skipped";
        return Kx30LcdEnvResult::WriteFailed;
    }
    QMap<QString, QString> onDisk;
    QString section = QStringLiteral("General");
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            section = line.mid(1, line.size() - 2);
            continue;
        }
        const int eq = line.indexOf(QLatin1Char('='));
        if (section != QLatin1String("General") || eq <= 0)
            continue;
        QString value = line.mid(eq + 1).trimmed();
        if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
            value = value.mid(1, value.size() - 2);
        onDisk.insert(line.left(eq).trimmed(), value);
    }
    for (const auto &w : qAsConst(written)) {
        // Integers and texts alike: what the file holds must read back as what was written.
        if (!onDisk.contains(w.first) || onDisk.value(w.first) != w.second.toString()) {
            qCritical() << "display settings" << path << "do not hold" << w.first << "=" << w.second.toString()
                        << "after writing; unit files and reboot skipped";
            return Kx30LcdEnvResult::WriteFailed;
        }
    }
    // Said once the new settings are on disk: a failed write says so above instead.
    qDebug() << "CHANGED: " << "true";
    return Kx30LcdEnvResult::Changed;
}

Kx30LcdEnvBackup kx30BackupLcdEnv(const QString &path)
{
    Kx30LcdEnvBackup backup;
    const QByteArray native = QFile::encodeName(path);
    char target[4096];
    const ssize_t n = ::readlink(native.constData(), target, sizeof target);
    if (n >= 0 && size_t(n) < sizeof target) {
        // A link is kept as a link: putting it back must not write through it either.
        backup.existed = true;
        backup.isLink = true;
        backup.content = QByteArray(target, int(n));
        return backup;
    }
    // Only a regular file is read, and never waited for (a fifo has no content to keep).
    if (readRegularFile(path, &backup.content)) {
        backup.existed = true;
    } else if (QFileInfo::exists(path) && !QFileInfo(path).isDir()) {
        // (A folder at the name is no file to keep: writing over it fails anyway.)
        backup.existed = true;
        backup.unreadable = true;
    }
    return backup;
}

bool kx30RestoreLcdEnv(const QString &path, const Kx30LcdEnvBackup &backup)
{
    bool ok;
    const QFileInfo info(path);
    const QString folder = info.absolutePath();
    if (backup.unreadable) {
        qCritical() << "could not put the previous content back into" << path << "- it could not be read before";
        return false;
    }
    if (backup.existed && backup.isLink) {
        const QByteArray scratch = QFile::encodeName(folder + QStringLiteral("/.") + info.fileName()
                                                     + QStringLiteral(".new"));
        ::unlink(scratch.constData());
        ok = ::symlink(backup.content.constData(), scratch.constData()) == 0
             && ::rename(scratch.constData(), QFile::encodeName(path).constData()) == 0;
        if (!ok)
            ::unlink(scratch.constData());
        ok = ok && Kx30Ui::syncDirectory(folder);
    } else if (backup.existed) {
        // The new file is a file of its own (never a link), so this cannot write through one.
        ok = Kx30Ui::writeFileAtomically(path, backup.content);
    } else {
        ok = !QFileInfo::exists(path) || QFile::remove(path);
        ok = ok && Kx30Ui::syncDirectory(folder);
    }
    if (!ok)
        qCritical() << "could not put the previous content back into" << path;
    return ok;
}
