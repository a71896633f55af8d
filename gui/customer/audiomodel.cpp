/*
 * Holds the list of music folders for QML and sends the customer's choice to the audio controller
 * as a folder index. The list is filled row by row through addFolder and emptied by clearAll; both
 * wrap the change in the model's begin and end calls so that attached views stay in step with it.
 */
#include "audiomodel.h"

#include <QDebug>

#include "customerlink.h"

using namespace CustomerLink;
using namespace Kx30Vocabulary;

AudioFolderItem::AudioFolderItem(const QString &directoryName, uchar isCurrent, int folderIndex)
    : m_directoryName(directoryName)
    , m_isCurrent(isCurrent)
    , m_folderIndex(folderIndex)
{
}

// -1 stands for no folder chosen yet; setCurrentFolder accepts no negative index, so a choice
// can't be mistaken for it.
AudioModel::AudioModel(QObject *parent)
    : QAbstractListModel(parent)
    , m_currentFolderIndex(-1)
{
}

void AudioModel::setCurrentFolder(int currentFolder)
{
    if (currentFolder < 0 || currentFolder > 0xFF) {
        qWarning() << "Audio folder index" << currentFolder << "is out of range 0..255; not sent";
        return;
    }
    m_currentFolderIndex = currentFolder;
    qDebug().noquote() << QStringLiteral("current folder: ") + QString::number(currentFolder);
    QByteArray data;
    // The cast keeps the bit pattern even where char is signed: index 200 goes out as byte 0xC8.
    data.append(static_cast<char>(currentFolder));
    emit manager()->sendAudioControllerTelegram(ToAudioController::PlayFolder, data);
}

QString AudioModel::currentAudioFolder() const
{
    // Read from the cache at every call, unlike selectedAudioFolder, which returns the copy stored
    // in this model.
    return cache()->audioDir();
}

void AudioModel::clearAll()
{
    // Only the rows are dropped; the chosen index and the selected folder name keep their values.
    beginResetModel();
    m_folders.clear();
    endResetModel();
}

void AudioModel::setSelectedAudioFolder(const QString &selectedAudioFolder)
{
    if (storeChanged(m_selectedAudioFolder, selectedAudioFolder))
        emit selectedAudioFolderChanged();
}

void AudioModel::addFolder(const QString &name, uchar isCurrent, int folderIndex)
{
    for (const AudioFolderItem &item : qAsConst(m_folders)) {
        // Both parts must match: the same name under another index gets a row of its own. A
        // duplicate keeps its old isCurrent value.
        if (item.directoryName() == name && item.folderIndex() == folderIndex)
            return;
    }
    // The new row goes to the end, so its number is the size before the append: 0 for an empty
    // list, 3 when three folders are listed.
    const int row = m_folders.size();
    beginInsertRows(QModelIndex(), row, row);
    m_folders.append(AudioFolderItem(name, isCurrent, folderIndex));
    endInsertRows();
}

int AudioModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: only the invisible root has rows.
    if (parent.isValid())
        return 0;
    return m_folders.size();
}

QVariant AudioModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_folders.size())
        return QVariant();
    const AudioFolderItem &item = m_folders.at(index.row());
    switch (role) {
    case DirectoryNameRole:
        return item.directoryName();
    case IsCurrentRole:
        // The stored byte becomes a bool for QML, so any value other than 0 reads as true.
        return item.isCurrent() != 0;
    case FolderIndexRole:
        return item.folderIndex();
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> AudioModel::roleNames() const
{
    return {
        { DirectoryNameRole, "directoryName" },
        { IsCurrentRole, "isCurrent" },
        { FolderIndexRole, "folderIndex" },
    };
}
