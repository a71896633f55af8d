#include "networksettingscontrollerpsm.h"

#include "psmparameterio.h"

namespace {

// Read in this order when the page opens.
const uint16_t kInitialReads[] = {388, 18, 376, 377, 378, 379, 380, 381, 383, 384, 385, 386, 387, 389, 390};

} // namespace

NetworkSettingsControllerPsm::NetworkSettingsControllerPsm(QObject* parent)
    : PsmControllerInterface(parent)
{
}

NetworkSettingsControllerPsm::~NetworkSettingsControllerPsm() = default;

void NetworkSettingsControllerPsm::initView()
{
    for (const uint16_t number : kInitialReads)
        PsmParameterIo::requestParagraph(number);
}

uint8_t NetworkSettingsControllerPsm::desiredRemoteAccessMode() const
{
    return m_desiredRemoteAccessMode;
}

uint8_t NetworkSettingsControllerPsm::currentRemoteAccessMode() const
{
    return m_currentRemoteAccessMode;
}

bool NetworkSettingsControllerPsm::dhcp() const
{
    return m_dhcp;
}

QString NetworkSettingsControllerPsm::configuredIpAddress() const
{
    return m_configuredIpAddress;
}

QString NetworkSettingsControllerPsm::configuredMask() const
{
    return m_configuredMask;
}

QString NetworkSettingsControllerPsm::configuredGateway() const
{
    return m_configuredGateway;
}

QString NetworkSettingsControllerPsm::configuredDns1() const
{
    return m_configuredDns1;
}

QString NetworkSettingsControllerPsm::configuredDns2() const
{
    return m_configuredDns2;
}

QString NetworkSettingsControllerPsm::currentIpAddress() const
{
    return m_currentIpAddress;
}

QString NetworkSettingsControllerPsm::currentMask() const
{
    return m_currentMask;
}

QString NetworkSettingsControllerPsm::currentGateway() const
{
    return m_currentGateway;
}

QString NetworkSettingsControllerPsm::currentDns1() const
{
    return m_currentDns1;
}

QString NetworkSettingsControllerPsm::currentDns2() const
{
    return m_currentDns2;
}

QString NetworkSettingsControllerPsm::macAddress() const
{
    return m_macAddress;
}

uint32_t NetworkSettingsControllerPsm::deviceSerialNumber() const
{
    return m_deviceSerialNumber;
}

void NetworkSettingsControllerPsm::onDesiredRemoteAccessModeChanged(uchar value)
{
    if (value <= 2)
        m_desiredRemoteAccessMode = value;
    emit desiredRemoteAccessModeChanged();
}

void NetworkSettingsControllerPsm::onCurrentRemoteAccessModeChanged(uchar value)
{
    if (m_currentRemoteAccessMode == value)
        return;
    m_currentRemoteAccessMode = value;
    emit currentRemoteAccessModeChanged();
}

void NetworkSettingsControllerPsm::onDhcpChanged(bool value)
{
    m_dhcp = value;
    emit dhcpModeChanged();
}

void NetworkSettingsControllerPsm::onConfiguredIpAddressChanged(const QHostAddress& value)
{
    m_configuredIpAddress = value.toString();
    emit configuredIpAddressChanged();
}

void NetworkSettingsControllerPsm::onConfiguredMaskChanged(const QHostAddress& value)
{
    m_configuredMask = value.toString();
    emit configuredMaskChanged();
}

void NetworkSettingsControllerPsm::onConfiguredGatewayChanged(const QHostAddress& value)
{
    m_configuredGateway = value.toString();
    emit configuredGatewayChanged();
}

void NetworkSettingsControllerPsm::onConfiguredDns1Changed(const QHostAddress& value)
{
    m_configuredDns1 = value.toString();
    emit configuredDns1Changed();
}

void NetworkSettingsControllerPsm::onConfiguredDns2Changed(const QHostAddress& value)
{
    m_configuredDns2 = value.toString();
    emit configuredDns2Changed();
}

void NetworkSettingsControllerPsm::onCurrentIpAddressChanged(const QHostAddress& value)
{
    m_currentIpAddress = value.toString();
    emit currentIpAddressChanged();
}

void NetworkSettingsControllerPsm::onCurrentMaskChanged(const QHostAddress& value)
{
    m_currentMask = value.toString();
    emit currentMaskChanged();
}

void NetworkSettingsControllerPsm::onCurrentGatewayChanged(const QHostAddress& value)
{
    m_currentGateway = value.toString();
    emit currentGatewayChanged();
}

void NetworkSettingsControllerPsm::onCurrentDns1Changed(const QHostAddress& value)
{
    m_currentDns1 = value.toString();
    emit currentDns1Changed();
}

void NetworkSettingsControllerPsm::onCurrentDns2Changed(const QHostAddress& value)
{
    m_currentDns2 = value.toString();
    emit currentDns2Changed();
}

void NetworkSettingsControllerPsm::onMacAddressChanged(const QString& value)
{
    m_macAddress = value;
    emit macAddressChanged();
}

void NetworkSettingsControllerPsm::onDeviceSerialNumberChanged(uint value)
{
    m_deviceSerialNumber = value;
    emit deviceSerialNumberChanged();
}
