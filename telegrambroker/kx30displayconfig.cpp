#include "kx30displayconfig.h"

#include "atomicfile.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSettings>
#include <QVariant>
#include <QVector>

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

Kx30LcdEnvResult kx30UpdateLcdEnv(const QString &path, const Kx30DisplayConfig &cfg)
{
    // Keys with the values they must hold afterwards; only keys written are checked again.
    QVector<QPair<QString, QVariant>> written;
    {
        QSettings env(path, QSettings::IniFormat);
        auto put = [&](const QString &key, const QVariant &value) {
            env.setValue(key, value);
            written.append(qMakePair(key, value));
        };

        const int storedVariant = env.value(QStringLiteral("displayVariant")).toInt();
        if (storedVariant != cfg.displayVariant) {
            // A new variant starts as a single-display set-up; the next start settles dual.
            put(QStringLiteral("dualdisplay"), 1);
            put(QStringLiteral("displayVariant"), int(cfg.displayVariant));
        } else {
            const int storedDual = env.value(QStringLiteral("dualdisplay")).toInt();
            if (storedDual != cfg.dual && cfg.displayVariant != 101 && cfg.displayVariant != 102)
                put(QStringLiteral("dualdisplay"), cfg.dual);
        }
        qDebug() << "DISPLAY TYPE: " << cfg.displayVariant << "| dualdisplay in config: "
                 << env.value(QStringLiteral("dualdisplay")).toInt();

        const QPair<QString, QString> texts[] = {
            { QStringLiteral("disp0"), cfg.disp0Panel },
            { QStringLiteral("disp2"), cfg.disp2Panel },
            { QStringLiteral("fbcon"), QString() },
            { QStringLiteral("disp0_lvdsmode"), cfg.disp0LvdsMode },
            { QStringLiteral("disp2_lvdsmode"), cfg.disp2LvdsMode },
        };
        for (const auto &t : texts) {
            if (env.value(t.first).toString().compare(t.second, Qt::CaseSensitive) != 0)
                put(t.first, t.second);
        }

        if (written.isEmpty())
            return Kx30LcdEnvResult::Unchanged;

        qDebug() << "CHANGED: " << "true";
        if (!Kx30Ui::syncSettings(env)) {
            qCritical() << "could not write display settings" << path << "- status" << env.status()
                        << "; unit files and reboot skipped";
            return Kx30LcdEnvResult::WriteFailed;
        }
    }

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
    return Kx30LcdEnvResult::Changed;
}

Kx30LcdEnvBackup kx30BackupLcdEnv(const QString &path)
{
    Kx30LcdEnvBackup backup;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        backup.existed = true;
        backup.content = file.readAll();
    }
    return backup;
}

bool kx30RestoreLcdEnv(const QString &path, const Kx30LcdEnvBackup &backup)
{
    bool ok;
    if (backup.existed) {
        ok = Kx30Ui::writeFileAtomically(path, backup.content);
    } else {
        ok = !QFileInfo::exists(path) || QFile::remove(path);
        ok = ok && Kx30Ui::syncDirectory(QFileInfo(path).absolutePath());
    }
    if (!ok)
        qCritical() << "could not put the previous display settings back into" << path;
    return ok;
}
