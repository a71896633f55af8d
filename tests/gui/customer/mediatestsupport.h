#ifndef MEDIATESTSUPPORT_H
#define MEDIATESTSUPPORT_H

// Helpers of the media-library tests: the SD card below the test's private root and
// files made on it.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QtTest>

#include "kx30platformpath.h"

inline QString sdRoot()
{
    return QDir::cleanPath(Kx30::platformPath(QStringLiteral("/media/sd_card")));
}

// Writes a file (creating its folders); the content defaults to the file's own name.
inline bool makeFile(const QString &path, const QByteArray &content = QByteArray())
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    file.write(content.isNull() ? QFileInfo(path).fileName().toUtf8() : content);
    return true;
}

inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Names directly in a folder, files and folders, hidden ones too, sorted.
inline QStringList entriesOf(const QString &folder)
{
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    names.sort();
    return names;
}

inline void wipeSdCard()
{
    QDir(sdRoot()).removeRecursively();
    QDir().mkpath(sdRoot());
}

// Runs a program to the end; false when it could not run or failed.
inline bool run(const QString &program, const QStringList &arguments, QByteArray *output = nullptr)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(60000))
        return false;
    if (output)
        *output = process.readAll();
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

#endif // MEDIATESTSUPPORT_H
