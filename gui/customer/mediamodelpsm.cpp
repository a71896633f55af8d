/*
 * Keeps a flat list of media files and serves it in two ways: to views as a list model with named
 * roles, and to C++ callers as lookups by medium number or by path. Rows are added only at the end
 * and removed only all together, so a row keeps its index until the next clear. The lookups for
 * name, path and video flag share one search, so they answer from the same row when a number
 * occurs twice.
 */
#include "mediamodelpsm.h"

#include <algorithm>

MediaFilePsm::MediaFilePsm(const QString &absoluteFilePath, const QString &fileName, quint16 mediumNumber,
                           bool isVideoFile)
    : absoluteFilePath(absoluteFilePath)
    , fileName(fileName)
    , mediumNumber(mediumNumber)
    , isVideoFile(isVideoFile)
{
    // A static local is initialised once, so the first row built through this constructor
    // registers the type, which queued signals need to carry it; the default constructor does not
    // register it.
    static const int registered = qRegisterMetaType<MediaFilePsm>("MediaFilePsm");
    Q_UNUSED(registered)
}

MediaModelPsm::MediaModelPsm(QObject *parent)
    : QAbstractListModel(parent)
{
}

int MediaModelPsm::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    // With 12 rows stored, views are told of 10.
    return std::min(int(m_files.size()), MaxShownRows);
}

QVariant MediaModelPsm::data(const QModelIndex &index, int role) const
{
    // Any stored row answers, also those beyond the shown ones.
    if (!index.isValid() || index.row() < 0 || index.row() >= m_files.size())
        return QVariant();
    const MediaFilePsm &file = m_files.at(index.row());
    switch (role) {
    case FileNameRole:
        return file.fileName;
    case AbsoluteFilePathRole:
        return file.absoluteFilePath;
    case MediumNumberRole:
        return int(file.mediumNumber);
    case IsVideoFileRole:
        return file.isVideoFile;
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> MediaModelPsm::roleNames() const
{
    return {
        {FileNameRole, QByteArrayLiteral("fileName")},
        {AbsoluteFilePathRole, QByteArrayLiteral("absoluteFilePath")},
        {MediumNumberRole, QByteArrayLiteral("mediumNumber")},
        {IsVideoFileRole, QByteArrayLiteral("isVideoFile")},
    };
}

void MediaModelPsm::clearAll()
{
    beginResetModel();
    m_files.clear();
    endResetModel();
}

void MediaModelPsm::addMediaFile(ushort mediumNumber, const QString &absoluteFilePath, const QString &fileName,
                                 bool isVideoFile)
{
    // Views see at most the first ten rows, so only those are announced; rows beyond
    // them are stored for the lookups without a row count that would not match.
    const int row = m_files.size();
    // Taken before the append so that begin and end stay paired: row 9 is the last one announced,
    // row 10 is stored silently.
    const bool shown = row < MaxShownRows;
    if (shown)
        beginInsertRows(QModelIndex(), row, row);
    m_files.append(MediaFilePsm(absoluteFilePath, fileName, mediumNumber, isVideoFile));
    if (shown)
        endInsertRows();
}

const MediaFilePsm *MediaModelPsm::lastWithNumber(ushort mediumNumber) const
{
    // 0 is the device's "no medium": a file without a number (logo.png) is not it.
    if (mediumNumber == 0)
        return nullptr;
    for (int i = m_files.size() - 1; i >= 0; --i) {
        // The pointer leads into m_files, so it holds only until the next add or clear.
        if (m_files.at(i).mediumNumber == mediumNumber)
            return &m_files.at(i);
    }
    return nullptr;
}

QString MediaModelPsm::fileName(ushort mediumNumber) const
{
    const MediaFilePsm *file = lastWithNumber(mediumNumber);
    return file ? file->fileName : QString();
}

QString MediaModelPsm::absoluteFilePath(ushort mediumNumber) const
{
    const MediaFilePsm *file = lastWithNumber(mediumNumber);
    return file ? file->absoluteFilePath : QString();
}

bool MediaModelPsm::isVideoFile(ushort mediumNumber) const
{
    const MediaFilePsm *file = lastWithNumber(mediumNumber);
    return file && file->isVideoFile;
}

bool MediaModelPsm::contains(ushort mediumNumber) const
{
    return lastWithNumber(mediumNumber) != nullptr;
}

int MediaModelPsm::countWithNumber(ushort mediumNumber) const
{
    // Unlike the lookups, 0 is not special here: it counts the rows without a number.
    return int(std::count_if(m_files.cbegin(), m_files.cend(),
                             [mediumNumber](const MediaFilePsm &file) { return file.mediumNumber == mediumNumber; }));
}

bool MediaModelPsm::rowOfPath(const QString &absoluteFilePath, MediaFilePsm *row) const
{
    // Searches from the front, so the first of several equal paths wins; on false, row is left
    // untouched.
    for (const MediaFilePsm &file : m_files) {
        if (file.absoluteFilePath == absoluteFilePath) {
            if (row)
                *row = file;
            return true;
        }
    }
    return false;
}
