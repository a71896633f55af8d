#ifndef KX30UI_SETTINGSBASE_H
#define KX30UI_SETTINGSBASE_H

#include "kx30ui_global.h"

#include <QObject>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace Kx30Ui {

// Thin wrapper around one QSettings object; the GUI and the controllers of this
// library read their INI files through it.
class KX30UI_EXPORT SettingsBase : public QObject
{
    Q_OBJECT

public:
    SettingsBase(QString fileName, QSettings::Format format);
    SettingsBase(QSettings::Format format, QSettings::Scope scope, const QString &organization,
                 const QString &application, QObject *parent = nullptr);
    ~SettingsBase() override;

    virtual void setValue(const QString &key, const QVariant &value);
    virtual QVariant value(const QString &key, const QVariant &defaultValue = QVariant());
    virtual QVariant childValue(const QString &key, const QVariant &defaultValue = QVariant());
    virtual void removeValue(const QString &key);
    virtual bool contains(const QString &key);
    virtual QStringList getKeys(const QString &group);
    virtual QStringList getAllKeys();
    virtual QStringList getChildGroups();
    virtual QStringList getChildKeys();
    virtual void beginGroup(const QString &group);
    virtual void endGroup();
    // Writes pending changes and reloads. A write that does not reach the disk is logged
    // (naming the file) and leaves the previous file as it was; see syncToDisk().
    virtual void sync();
    virtual void clear();

    // sync() with its outcome: true once the file (and its folder) is on disk.
    bool syncToDisk();

    // The file behind this object (for logs and diagnostics).
    QString fileName() const;

private:
    QSettings *m_settings;
};

class KX30UI_EXPORT StyleSettings : public SettingsBase
{
    Q_OBJECT
public:
    explicit StyleSettings(QSettings::Format format);
};

class KX30UI_EXPORT SoftwareInfoSettings : public SettingsBase
{
    Q_OBJECT
public:
    explicit SoftwareInfoSettings(QSettings::Format format);
};

class KX30UI_EXPORT TouchSettings : public SettingsBase
{
    Q_OBJECT
public:
    explicit TouchSettings(QSettings::Format format);
};

class KX30UI_EXPORT MediaFilesListTable : public SettingsBase
{
    Q_OBJECT
public:
    explicit MediaFilesListTable(QSettings::Format format);
};

} // namespace Kx30Ui

#endif // KX30UI_SETTINGSBASE_H
