/*
 * Holds process-wide state in one object: the display type, which also decides the own bus
 * address, and four settings objects, each created on its first request and kept until exit. The
 * constructor sets the application names and the system settings folder, so both are in place
 * before this store creates a settings object.
 */
#include "datastorage.h"

#include "settingsbase.h"
#include "systemconfigdir.h"

#include <QCoreApplication>

quint8 telegram_id_counter = 0;

namespace Kx30Ui {

namespace {
constexpr quint8 kInternalDisplayAddress = 0xC8;
constexpr quint8 kExternalDisplayAddress = 0x94;
}

DataStorage *DataStorage::getInstance()
{
    // Function-local static: created once, thread-safe, destroyed at process exit
    // together with the settings objects created so far.
    static DataStorage instance;
    return &instance;
}

DataStorage::DataStorage()
{
    QCoreApplication::setOrganizationName(QStringLiteral("config"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("kx30.local"));
    QCoreApplication::setApplicationName(QStringLiteral("kx30"));
    // Must run before the settings getters below, as a QSettings object fixes its file path when
    // it is constructed.
    applySystemConfigDirectory();
}

// Defined here, where the settings types are complete; unique_ptr cannot delete types that the
// header only declares.
DataStorage::~DataStorage() = default;

void DataStorage::initialize()
{
    m_initialized = true;
}

const DataStorage::DisplayType &DataStorage::getZvDisplayType() const
{
    // A reference to the member: a caller that keeps it sees later changes.
    return m_displayType;
}

void DataStorage::setZvDisplayType(DisplayType type)
{
    m_displayType = type;
}

bool DataStorage::isInternalDisplay() const
{
    return m_displayType == DISPLAY_TYPE_INTERNAL;
}

quint8 DataStorage::displaySenderVal() const
{
    return isInternalDisplay() ? kInternalDisplayAddress : kExternalDisplayAddress;
}

StyleSettings *DataStorage::getStyleSettings()
{
    // The store keeps ownership; callers must not delete the result.
    if (!m_styleSettings)
        m_styleSettings.reset(new StyleSettings(QSettings::IniFormat));
    return m_styleSettings.get();
}

SoftwareInfoSettings *DataStorage::getSoftwareInfoSettings()
{
    if (!m_softwareInfoSettings)
        m_softwareInfoSettings.reset(new SoftwareInfoSettings(QSettings::IniFormat));
    return m_softwareInfoSettings.get();
}

TouchSettings *DataStorage::getTouchSettings()
{
    if (!m_touchSettings)
        m_touchSettings.reset(new TouchSettings(QSettings::IniFormat));
    return m_touchSettings.get();
}

MediaFilesListTable *DataStorage::getMediaFilesListTable()
{
    if (!m_mediaFilesListTable)
        m_mediaFilesListTable.reset(new MediaFilesListTable(QSettings::NativeFormat));
    return m_mediaFilesListTable.get();
}

} // namespace Kx30Ui
