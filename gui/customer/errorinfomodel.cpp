/*
 * Serves the error history to list views from a hash keyed by row number. Entries are appended at
 * the current size and removed only all together, so the keys stay 0 to size minus 1 and data can
 * look a row up directly.
 */
#include "errorinfomodel.h"

ErrorInfoModel::ErrorInfoModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

int ErrorInfoModel::rowCount(const QModelIndex& parent) const
{
    // The list is flat: a valid parent is itself a row and has no children.
    if (parent.isValid())
        return 0;
    return m_entries.size();
}

QVariant ErrorInfoModel::data(const QModelIndex& index, int role) const
{
    const int row = index.row();
    if (!index.isValid() || row < 0 || row >= m_entries.size())
        return QVariant();

    const ErrorInfoEntry entry = m_entries.value(row);
    switch (role) {
    case DateTimeRole:
        return entry.dateTime.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
    case ErrorInfoCodeRole:
        return entry.errorInfoCode;
    case DeviceStateRole:
        return entry.deviceState;
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> ErrorInfoModel::roleNames() const
{
    return {
        { DateTimeRole, "dateTime" },
        { ErrorInfoCodeRole, "errorInfoCode" },
        { DeviceStateRole, "deviceState" },
    };
}

void ErrorInfoModel::clearAll()
{
    beginResetModel();
    m_entries.clear();
    endResetModel();
}

void ErrorInfoModel::addEntry(const QDateTime& dateTime, const QString& infoCode, const QString& deviceState)
{
    const int row = m_entries.size();
    // Qt needs the announcement before the hash grows; with 3 entries stored, the new row is 3,
    // both first and last.
    beginInsertRows(QModelIndex(), row, row);
    m_entries.insert(row, ErrorInfoEntry { dateTime, infoCode, deviceState });
    endInsertRows();
}
