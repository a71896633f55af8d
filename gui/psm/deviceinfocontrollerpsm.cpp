#include "deviceinfocontrollerpsm.h"

#include "psmparameterio.h"

namespace {

// Read in this order when the page opens.
const uint16_t kInitialReads[] = {312, 311, 275, 276, 277, 159, 160, 96, 423};

} // namespace

DeviceInfoControllerPsm::DeviceInfoControllerPsm(QObject* parent)
    : PsmControllerInterface(parent)
{
    m_deviceConfigurationVersion = tr("UNKNOWN");
}

DeviceInfoControllerPsm::~DeviceInfoControllerPsm() = default;

void DeviceInfoControllerPsm::initView()
{
    for (const uint16_t number : kInitialReads)
        PsmParameterIo::requestParagraph(number);
}

uint16_t DeviceInfoControllerPsm::usageCounterSensitive() const
{
    return m_usageCounterSensitive;
}

uint16_t DeviceInfoControllerPsm::usageCounterMedium() const
{
    return m_usageCounterMedium;
}

uint16_t DeviceInfoControllerPsm::usageCounterIntensive() const
{
    return m_usageCounterIntensive;
}

uint32_t DeviceInfoControllerPsm::deviceConfigurationId() const
{
    return m_deviceConfigurationId;
}

QString DeviceInfoControllerPsm::deviceConfigurationVersion() const
{
    return m_deviceConfigurationVersion;
}

uint16_t DeviceInfoControllerPsm::updateCode() const
{
    return m_updateCode;
}

bool DeviceInfoControllerPsm::factoryOperationActive() const
{
    return m_factoryOperationActive;
}

bool DeviceInfoControllerPsm::factoryOperationEnabled() const
{
    return m_factoryOperationEnabled;
}

void DeviceInfoControllerPsm::onUsageCounterSensitiveChanged(const ushort& value)
{
    m_usageCounterSensitive = value;
    emit usageCounterSensitiveChanged();
}

void DeviceInfoControllerPsm::onUsageCounterMediumChanged(const ushort& value)
{
    m_usageCounterMedium = value;
    emit usageCounterMediumChanged();
}

void DeviceInfoControllerPsm::onUsageCounterIntensiveChanged(const ushort& value)
{
    m_usageCounterIntensive = value;
    emit usageCounterIntensiveChanged();
}

void DeviceInfoControllerPsm::onDeviceConfigurationIdChanged(uint value)
{
    if (m_deviceConfigurationId == value)
        return;
    m_deviceConfigurationId = value;
    emit deviceConfigurationIdChanged();
}

void DeviceInfoControllerPsm::onDeviceConfigurationVersionChanged(QString value)
{
    if (m_deviceConfigurationVersion == value)
        return;
    m_deviceConfigurationVersion = value;
    emit deviceConfigurationVersionChanged();
}

void DeviceInfoControllerPsm::onUpdateCodeChanged(const ushort& value)
{
    if (m_updateCode == value)
        return;
    m_updateCode = value;
    emit updateCodeChanged();
}

void DeviceInfoControllerPsm::onFactoryOperationActiveChanged(bool value)
{
    if (m_factoryOperationActive == value)
        return;
    m_factoryOperationActive = value;
    emit factoryOperationActiveChanged();
}

void DeviceInfoControllerPsm::onFactoryOperationEnabledChanged(bool value)
{
    if (m_factoryOperationEnabled == value)
        return;
    m_factoryOperationEnabled = value;
    emit factoryOperationEnabledChanged();
}

void DeviceInfoControllerPsm::onOnlineListChanged(QList<kx30OnlineListEntry> currentList)
{
    m_onlineList = currentList;
}
