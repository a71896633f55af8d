#ifndef MEDIAMODELPSM_H
#define MEDIAMODELPSM_H

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QMetaType>
#include <QString>

// One media file of the SD card: where it is, its name, the medium number its name
// begins with and whether it is a video.
class MediaFilePsm
{
public:
    MediaFilePsm() = default;
    MediaFilePsm(const QString &absoluteFilePath, const QString &fileName, quint16 mediumNumber, bool isVideoFile);

    QString absoluteFilePath;
    QString fileName;
    quint16 mediumNumber = 0;
    bool isVideoFile = false;
};
Q_DECLARE_METATYPE(MediaFilePsm)

// A list of media files for the service menu's lists and for the lookups by medium
// number. Lists show at most ten rows; every stored row is found by the lookups.
class MediaModelPsm : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Roles {
        FileNameRole = Qt::UserRole + 1,   // 257
        AbsoluteFilePathRole,              // 258
        MediumNumberRole,                  // 259
        IsVideoFileRole,                   // 260
    };
    Q_ENUM(Roles)

    static constexpr int MaxShownRows = 10;

    explicit MediaModelPsm(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE void clearAll();
    void addMediaFile(ushort mediumNumber, const QString &absoluteFilePath, const QString &fileName,
                      bool isVideoFile);
    QList<MediaFilePsm> mediaFiles() const { return m_files; }

    // Lookups by medium number over all stored rows; the row added last wins. No row
    // answers to 0, which stands for no medium.
    QString fileName(ushort mediumNumber) const;
    QString absoluteFilePath(ushort mediumNumber) const;
    bool isVideoFile(ushort mediumNumber) const;
    bool contains(ushort mediumNumber) const;
    // How many stored rows carry the number: more than one and the number names no
    // single file.
    int countWithNumber(ushort mediumNumber) const;
    // The stored row of exactly this path; false when there is none.
    bool rowOfPath(const QString &absoluteFilePath, MediaFilePsm *row) const;

private:
    const MediaFilePsm *lastWithNumber(ushort mediumNumber) const;

    QList<MediaFilePsm> m_files;
};

#endif // MEDIAMODELPSM_H
