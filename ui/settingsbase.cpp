/*
 * Gives each settings file its own QSettings object, found either by full path or by scope,
 * organization and application name, and forwards reads and writes to it. Syncing goes through
 * syncSettings, which tells whether the file reached the disk. A group opened with beginGroup
 * shifts the keys of later calls until endGroup, also for other users of the same object.
 */
#include "settingsbase.h"

#include "atomicfile.h"

#include "kx30platformpath.h"
#include "systemconfigdir.h"

#include <QDebug>

namespace Kx30Ui {

namespace {
const QString kOrganization = QStringLiteral("kx30");
}

// The QSettings object is a child of this one and is deleted with it.
SettingsBase::SettingsBase(QString fileName, QSettings::Format format)
    : QObject(nullptr)
    , m_settings(new QSettings(fileName, format, this))
{
    qInfo().noquote() << QStringLiteral("Settings file path without scope: ") + m_settings->fileName();
}

SettingsBase::SettingsBase(QSettings::Format format, QSettings::Scope scope, const QString &organization,
                           const QString &application, QObject *parent)
    : QObject(parent)
    , m_settings(nullptr)
{
    // System-scope files must come from the platform folder, never from Qt's built-in
    // default, whoever creates the first settings object.
    if (scope == QSettings::SystemScope)
        applySystemConfigDirectory();
    // QSettings picks its path here, so the folder had to be set first.
    m_settings = new QSettings(format, scope, organization, application, this);
    qInfo().noquote() << QStringLiteral("Settings file path: ") + m_settings->fileName();
}

SettingsBase::~SettingsBase() = default;

void SettingsBase::setValue(const QString &key, const QVariant &value)
{
    m_settings->setValue(key, value);
}

QVariant SettingsBase::value(const QString &key, const QVariant &defaultValue)
{
    return m_settings->value(key, defaultValue);
}

QVariant SettingsBase::childValue(const QString &key, const QVariant &defaultValue)
{
    // Returns the first valid value among the child groups: with groups A and B and the key only
    // in B, A gives an invalid value and B/key is returned. This search relies on an invalid
    // defaultValue.
    const QStringList groups = m_settings->childGroups();
    for (const QString &group : groups) {
        const QVariant v = m_settings->value(group + QLatin1Char('/') + key, defaultValue);
        if (v.isValid())
            return v;
    }
    return QVariant();
}

void SettingsBase::removeValue(const QString &key)
{
    m_settings->remove(key);
}

bool SettingsBase::contains(const QString &key)
{
    // Asks through the virtual value(), so an override decides here too.
    return value(key, QVariant()).isValid();
}

QStringList SettingsBase::getKeys(const QString &group)
{
    m_settings->beginGroup(group);
    // Keys come back relative to the group: a/b/c is listed as b/c for group a.
    const QStringList keys = m_settings->allKeys();
    m_settings->endGroup();
    return keys;
}

QStringList SettingsBase::getAllKeys()
{
    return m_settings->allKeys();
}

QStringList SettingsBase::getChildGroups()
{
    return m_settings->childGroups();
}

QStringList SettingsBase::getChildKeys()
{
    return m_settings->childKeys();
}

void SettingsBase::beginGroup(const QString &group)
{
    m_settings->beginGroup(group);
}

void SettingsBase::endGroup()
{
    m_settings->endGroup();
}

void SettingsBase::sync()
{
    syncToDisk();
}

bool SettingsBase::syncToDisk()
{
    return syncSettings(*m_settings);
}

void SettingsBase::clear()
{
    m_settings->clear();
}

QString SettingsBase::fileName() const
{
    return m_settings->fileName();
}

StyleSettings::StyleSettings(QSettings::Format format)
    : SettingsBase(format, QSettings::SystemScope, kOrganization, QStringLiteral("style"))
{
}

// A fixed file, opened by path, so no scope or organization applies.
SoftwareInfoSettings::SoftwareInfoSettings(QSettings::Format format)
    : SettingsBase(Kx30::platformPath(QStringLiteral("/etc/sw_versions")), format)
{
}

TouchSettings::TouchSettings(QSettings::Format format)
    : SettingsBase(format, QSettings::SystemScope, kOrganization, QStringLiteral("touch_settings"))
{
}

MediaFilesListTable::MediaFilesListTable(QSettings::Format format)
    : SettingsBase(format, QSettings::SystemScope, kOrganization, QStringLiteral("mediaFilesList"))
{
}

} // namespace Kx30Ui
