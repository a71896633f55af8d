/*
 * Declares a flat list model whose rows carry a time, an info code text and a device state text,
 * filled from C++ and cleared from C++ or QML.
 */
#ifndef ERRORINFOMODEL_H
#define ERRORINFOMODEL_H

#include <QAbstractListModel>
#include <QDateTime>
#include <QHash>
#include <QString>

struct ErrorInfoEntry
{
    QDateTime dateTime;
    QString errorInfoCode;
    QString deviceState;
};

// Error history for QML ("errorInfoModel"), one row per record of the main
// control, rows numbered from 0 without gaps.
class ErrorInfoModel : public QAbstractListModel
{
    Q_OBJECT
public:
    // Starting above Qt::UserRole gives 257 to 259, clear of Qt's own roles; a role added here
    // also needs its name in roleNames.
    enum Roles {
        DateTimeRole = Qt::UserRole + 1,
        ErrorInfoCodeRole,
        DeviceStateRole
    };

    explicit ErrorInfoModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE void clearAll();
    void addEntry(const QDateTime& dateTime, const QString& infoCode, const QString& deviceState);

signals:
    void currentFolderIndexChanged();
    void selectedAudioFolderChanged();

private:
    // The key is the row number. Removing a single key would leave a gap that data answers with a
    // default entry.
    QHash<int, ErrorInfoEntry> m_entries;
};

#endif // ERRORINFOMODEL_H
