/*
 * Serves the network page in both directions: it turns entered values into paragraph writes and
 * keeps the reported values for the page to show. initView() requests the page's paragraphs; the
 * on...Changed slots store what is reported and emit the notify signals. The setters and
 * acceptKeypadValue() send and leave the members alone, so a getter returns the old value until a
 * slot has been called with the new one. Address texts pass through octetsOf(), which both the
 * preview in keypadEntryValue() and the write in writeAddress() use, so the two agree on what an
 * address is.
 */
#include "networksettingscontrollerpsm.h"

#include <QDebug>
#include <QStringList>

#include "psmparameterio.h"
#include "psmparametertable.h"

namespace {

// Read in this order when the page opens.
constexpr uint16_t kDhcp = 376;
constexpr uint16_t kDesiredMode = 388;
constexpr uint16_t kCurrentMode = 389;

// The address paragraphs, in the order address, mask, gateway, DNS 1, DNS 2.
enum AddressSlot { IpAddress, Mask, Gateway, Dns1, Dns2 };
// Indexed by AddressSlot, as are kCurrentAddress and kAddressKeys: Gateway is 2 and picks 379
// here, 385 there and the key "gateway". A change to the enum's order must be made in all three
// arrays.
constexpr uint16_t kConfiguredAddress[] = {377, 378, 379, 380, 381};
constexpr uint16_t kCurrentAddress[] = {383, 384, 385, 386, 387};

// The desired mode goes first, and the configured addresses come before the current ones. The
// numbers are written out instead of taken from the constants above, so a changed paragraph has to
// be changed in both places.
const uint16_t kInitialReads[] = {388, 18, 376, 377, 378, 379, 380, 381, 383, 384, 385, 386, 387, 389, 390};

// The address keypads' keys, in the order of kConfiguredAddress.
const char* const kAddressKeys[] = {"ipAddress", "subNet", "gateway", "dns1", "dns2"};

// Compares the key, case-sensitively, with the entries of kAddressKeys and returns the index of
// the match, or -1. Callers must test for -1 before they use the result as an array index.
int addressSlot(const QString& attributeKeyName)
{
    for (int slot = IpAddress; slot <= Dns2; ++slot) {
        if (attributeKeyName == QLatin1String(kAddressKeys[slot]))
            return slot;
    }
    return -1;
}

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

QByteArray NetworkSettingsControllerPsm::octetsOf(const QString& dotted)
{
    const QStringList parts = dotted.split(QLatin1Char('.'));
    // split() keeps empty parts, so "1.2.3" gives three and "1.2.3.4." gives five, and both end
    // here; "1..2.3" gives four and is refused by the empty test in the loop.
    if (parts.size() != 4)
        return QByteArray();
    QByteArray octets;
    for (const QString& part : parts) {
        // At most three characters keeps the number at 999 or less, so toInt() cannot overflow.
        if (part.isEmpty() || part.size() > 3)
            return QByteArray();
        // toInt() alone would also accept a sign, as in "+12".
        for (const QChar c : part) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return QByteArray();
        }
        // toInt() uses base 10 by default, so leading zeros do no harm: "010" is 10, not octal 8.
        const int value = part.toInt();
        if (value > 255)
            return QByteArray();
        // Where char is signed, 192 is stored as -64, so readers of the array cast each element to
        // quint8 first.
        octets.append(char(value));
    }
    return octets;
}

// Common end of the address setters and the keypad. The paragraph is not checked, so callers pass
// an entry of one of the two address arrays.
void NetworkSettingsControllerPsm::writeAddress(uint16_t paragraph, const QString& dotted)
{
    // An octet out of range or a missing part would set another device's address.
    const QByteArray octets = octetsOf(dotted);
    if (octets.isEmpty()) {
        qWarning() << "Not an IPv4 address, nothing written for paragraph" << paragraph << dotted;
        return;
    }
    PsmParameterTable::writeValue(paragraph, qint64(quint8(octets[0])) << 24 | quint8(octets[1]) << 16
                                                 | quint8(octets[2]) << 8 | quint8(octets[3]));
}

// Sends nothing. An invalid QVariant covers both an unknown key and a bad text, so
// acceptKeypadValue() looks up the key itself first to tell the two apart in its warnings.
QVariant NetworkSettingsControllerPsm::keypadEntryValue(const QString& attributeKeyName, const QString& text) const
{
    const QByteArray octets = octetsOf(text);
    if (addressSlot(attributeKeyName) < 0 || octets.isEmpty())
        return QVariant();
    // As the answer shows it: no leading zeros.
    return QStringLiteral("%1.%2.%3.%4")
        .arg(quint8(octets[0]))
        .arg(quint8(octets[1]))
        .arg(quint8(octets[2]))
        .arg(quint8(octets[3]));
}

bool NetworkSettingsControllerPsm::acceptKeypadValue(const QString& attributeKeyName, const QString& text)
{
    const int slot = addressSlot(attributeKeyName);
    if (slot < 0) {
        qWarning() << "Unknown keypad key" << attributeKeyName;
        return false;
    }
    // This test has to come before writeAddress(), which returns nothing: without it a refused
    // text would still end in true.
    if (!keypadEntryValue(attributeKeyName, text).isValid()) {
        qWarning() << "Not an IPv4 address, nothing written for paragraph" << kConfiguredAddress[slot];
        return false;
    }
    writeAddress(kConfiguredAddress[slot], text);
    // True means the text was valid and handed on, not that the main control has taken the value.
    return true;
}

void NetworkSettingsControllerPsm::setDesiredRemoteAccessMode(
    EnumProviderClass::DesiredRemoteAccessModePsm desiredRemoteAccessMode)
{
    // An enum argument can carry a number outside its named values, so the range is tested on the
    // plain int: 0 to 2 pass, 3 is refused.
    const int mode = int(desiredRemoteAccessMode);
    if (mode < EnumProviderClass::DESIRED_REMOTE_ACCESS_MODE_OFFLINE
        || mode > EnumProviderClass::DESIRED_REMOTE_ACCESS_MODE_READ_WRITE_ACCESS) {
        qWarning() << "No remote access mode" << mode << "; nothing written";
        return;
    }
    PsmParameterTable::writeValue(kDesiredMode, uint8_t(mode));
}

void NetworkSettingsControllerPsm::setCurrentRemoteAccessMode(uint8_t currentRemoteAccessMode)
{
    PsmParameterTable::writeValue(kCurrentMode, currentRemoteAccessMode);
}

void NetworkSettingsControllerPsm::setDhcp(bool dhcp)
{
    PsmParameterTable::writeValue(kDhcp, dhcp ? 1 : 0);
}

// The address setters differ only in array and slot; this one ends at paragraph 377.
void NetworkSettingsControllerPsm::setConfiguredIpAddress(QString address)
{
    writeAddress(kConfiguredAddress[IpAddress], address);
}

void NetworkSettingsControllerPsm::setConfiguredMask(QString address)
{
    writeAddress(kConfiguredAddress[Mask], address);
}

void NetworkSettingsControllerPsm::setConfiguredGateway(QString address)
{
    writeAddress(kConfiguredAddress[Gateway], address);
}

void NetworkSettingsControllerPsm::setConfiguredDns1(QString address)
{
    writeAddress(kConfiguredAddress[Dns1], address);
}

void NetworkSettingsControllerPsm::setConfiguredDns2(QString address)
{
    writeAddress(kConfiguredAddress[Dns2], address);
}

// From here on the same slots index kCurrentAddress, so the mask goes to 384 instead of 378.
void NetworkSettingsControllerPsm::setCurrentIpAddress(QString address)
{
    writeAddress(kCurrentAddress[IpAddress], address);
}

void NetworkSettingsControllerPsm::setCurrentMask(QString address)
{
    writeAddress(kCurrentAddress[Mask], address);
}

void NetworkSettingsControllerPsm::setCurrentGateway(QString address)
{
    writeAddress(kCurrentAddress[Gateway], address);
}

void NetworkSettingsControllerPsm::setCurrentDns1(QString address)
{
    writeAddress(kCurrentAddress[Dns1], address);
}

void NetworkSettingsControllerPsm::setCurrentDns2(QString address)
{
    writeAddress(kCurrentAddress[Dns2], address);
}

// 0 stands both for offline and for nothing reported yet.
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

// The address getters return an empty string until the first report.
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
    // A value above 2 leaves the last known mode in place; the signal still goes out, so bindings
    // read the kept mode again.
    if (value <= 2)
        m_desiredRemoteAccessMode = value;
    emit desiredRemoteAccessModeChanged();
}

void NetworkSettingsControllerPsm::onCurrentRemoteAccessModeChanged(uchar value)
{
    // The other slots of this class emit on every report; this one stays silent when nothing
    // changed. A first report of 0 therefore emits nothing, as the member starts at 0.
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

// toString() gives the dotted form without leading zeros, the same form keypadEntryValue() builds,
// so an entry and its answer can be compared as texts. A null QHostAddress gives an empty string.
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

// Takes the mode as an argument instead of reading m_desiredRemoteAccessMode, so the page can ask
// about a choice that has not been reported back yet.
bool NetworkSettingsControllerPsm::readWriteSwitchShown(int desiredMode) const
{
    return desiredMode == EnumProviderClass::DESIRED_REMOTE_ACCESS_MODE_READ_ACCESS
           || desiredMode == EnumProviderClass::DESIRED_REMOTE_ACCESS_MODE_READ_WRITE_ACCESS;
}

// For the modes 0 to 2 exactly one of this and readWriteSwitchShown() is true; for any other
// number both are false.
bool NetworkSettingsControllerPsm::settingsOpenable(int desiredMode) const
{
    return desiredMode == EnumProviderClass::DESIRED_REMOTE_ACCESS_MODE_OFFLINE;
}
