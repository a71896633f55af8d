#ifndef AUDIOMODEL_H
#define AUDIOMODEL_H

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QString>

// One music folder of the SD card as the audio controller lists it.
class AudioFolderItem
{
public:
    AudioFolderItem(const QString &directoryName, uchar isCurrent, int folderIndex);

    QString directoryName() const { return m_directoryName; }
    uchar isCurrent() const { return m_isCurrent; }
    void setIsCurrent(uchar isCurrent) { m_isCurrent = isCurrent; }
    int folderIndex() const { return m_folderIndex; }
    void setFolderIndex(int folderIndex) { m_folderIndex = folderIndex; }

private:
    QString m_directoryName;
    uchar m_isCurrent;
    int m_folderIndex;
};

// The music folders of the SD card and the choice of a folder.
class AudioModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int currentFolderIndex READ currentFolderIndex NOTIFY currentFolderIndexChanged)
    Q_PROPERTY(QString selectedAudioFolder READ selectedAudioFolder NOTIFY selectedAudioFolderChanged)

public:
    enum AudioRoles {
        DirectoryNameRole = Qt::UserRole + 5,
        IsCurrentRole,
        FolderIndexRole
    };
    Q_ENUM(AudioRoles)

    explicit AudioModel(QObject *parent = nullptr);

    int currentFolderIndex() const { return m_currentFolderIndex; }
    QString selectedAudioFolder() const { return m_selectedAudioFolder; }

    // Asks the audio controller to play a folder; the index travels as one byte, so an
    // index outside 0..255 is refused.
    Q_INVOKABLE void setCurrentFolder(int currentFolder);
    Q_INVOKABLE QString currentAudioFolder() const;
    Q_INVOKABLE void clearAll();

    // The folder the main control reports as current.
    void setSelectedAudioFolder(const QString &selectedAudioFolder);
    // Appends a folder unless one with the same name and index is listed already.
    void addFolder(const QString &name, uchar isCurrent, int folderIndex);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void currentFolderIndexChanged();
    void selectedAudioFolderChanged();

private:
    QList<AudioFolderItem> m_folders;
    int m_currentFolderIndex;
    QString m_selectedAudioFolder;
};

#endif // AUDIOMODEL_H
