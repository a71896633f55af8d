/*
 * Runs the climate page: temperatures, cooling time and the switches for the climate functions.
 * Temperatures are stored and sent in Celsius, while getters, setters and keypad entries use the
 * unit on display, so conversion happens only at that border. Setters send a value or a flag bit
 * but leave the members unchanged; these follow when the data controller's signals reach the
 * slots. Keypad input is checked first and then goes through the same setters.
 */
#include "kalvorandfancontrollerpsm.h"

#include <QDebug>

#include "psmdatacontroller.h"
#include "psmkeypadtext.h"
#include "psmparameterio.h"
#include "psmparametertable.h"

namespace {

// Read in this order when the page opens.
const uint16_t kInitialReads[] = {124, 123, 125, 35, 32, 225, 98};

using Page = KalvorAndFanControllerPsm;

// Links each keypad name to the setter that acceptKeypadValue() calls. The first four take
// temperatures in the displayed unit; a further key that is not a temperature must also be
// exempted in keypadEntryValue(), as "coolingTime" is.
const PsmKeypadText::ByteKey<Page> kKeypadKeys[] = {
    {"maxTemp", &Page::setMaximumKalvorTemperature},
    {"minTemp", &Page::setMinimumKalvorTemperature},
    {"startTemp", &Page::setStartKalvorTemperature},
    {"cabinTemp", &Page::setDesiredCabinTemperature},
    {"coolingTime", &Page::setCoolingTime},
};

} // namespace

KalvorAndFanControllerPsm::KalvorAndFanControllerPsm(QObject* parent)
    : PsmControllerInterface(parent)
{
}

KalvorAndFanControllerPsm::~KalvorAndFanControllerPsm() = default;

void KalvorAndFanControllerPsm::initView()
{
    for (const uint16_t number : kInitialReads)
        PsmParameterIo::requestParagraph(number);
}

bool KalvorAndFanControllerPsm::winterSettingsActive() const
{
    return m_winterSettingsActive;
}

bool KalvorAndFanControllerPsm::airCondition() const
{
    return m_airCondition;
}

bool KalvorAndFanControllerPsm::kalvor() const
{
    return m_kalvor;
}

uint8_t KalvorAndFanControllerPsm::minimumKalvorTemperature() const
{
    // The member stays in Celsius and is converted on each read, so the result depends on the unit
    // flag at that moment.
    return displayUnits(m_minimumKalvorTemperature);
}

uint8_t KalvorAndFanControllerPsm::maximumKalvorTemperature() const
{
    return displayUnits(m_maximumKalvorTemperature);
}

uint8_t KalvorAndFanControllerPsm::startKalvorTemperature() const
{
    return displayUnits(m_startKalvorTemperature);
}

uint8_t KalvorAndFanControllerPsm::desiredCabinTemperature() const
{
    return displayUnits(m_desiredCabinTemperature);
}

bool KalvorAndFanControllerPsm::warmAirRecovery() const
{
    return m_warmAirRecovery;
}

bool KalvorAndFanControllerPsm::bodyFanAutomatic() const
{
    return m_bodyFanAutomatic;
}

uint8_t KalvorAndFanControllerPsm::coolingTime() const
{
    return m_coolingTime;
}

void KalvorAndFanControllerPsm::onShowTempInFahrenheitChanged(bool value)
{
    // Only the unit of display changes. The stored temperatures are not converted, so switching
    // back and forth loses no precision.
    m_showTempInFahrenheitFlag = value;
    emit showTempInFahrenheitChanged();
}

void KalvorAndFanControllerPsm::onSetWinterSettingsActiveChanged(bool value)
{
    // This slot and the others here notify even for an unchanged value, so a repeated report makes
    // bindings read again.
    m_winterSettingsActive = value;
    emit winterSettingsActiveChanged();
}

void KalvorAndFanControllerPsm::onSetAirConditionChanged(bool value)
{
    m_airCondition = value;
    emit airConditionChanged();
}

void KalvorAndFanControllerPsm::onSetKalvorChanged(bool value)
{
    m_kalvor = value;
    emit kalvorChanged();
}

void KalvorAndFanControllerPsm::onMinimumKalvorTemperatureChanged(uchar value)
{
    m_minimumKalvorTemperature = value;
    emit minimumKalvorTemperatureChanged();
}

void KalvorAndFanControllerPsm::onMaximumKalvorTemperatureChanged(uchar value)
{
    m_maximumKalvorTemperature = value;
    emit maximumKalvorTemperatureChanged();
}

void KalvorAndFanControllerPsm::onStartKalvorTemperatureChanged(uchar value)
{
    m_startKalvorTemperature = value;
    emit startKalvorTemperatureChanged();
}

void KalvorAndFanControllerPsm::onDesiredCabinTemperatureChanged(uchar value)
{
    m_desiredCabinTemperature = value;
    emit desiredCabinTemperatureChanged();
}

void KalvorAndFanControllerPsm::onSetWarmAirRecoveryChanged(bool value)
{
    m_warmAirRecovery = value;
    emit warmAirRecoveryChanged();
}

void KalvorAndFanControllerPsm::onSetBodyFanAutomaticChanged(bool value)
{
    m_bodyFanAutomatic = value;
    emit bodyFanAutomaticChanged();
}

void KalvorAndFanControllerPsm::onCoolingTimeChanged(uchar value)
{
    m_coolingTime = value;
    emit coolingTimeChanged();
}

uint8_t KalvorAndFanControllerPsm::displayUnits(uint8_t celsius) const
{
    // The Fahrenheit result fits the byte up to 123 °C, which gives 254.
    return uint8_t(convertCelciusToFahrenheit(celsius));
}

int32_t KalvorAndFanControllerPsm::convertCelciusToFahrenheit(uint8_t temp) const
{
    if (!m_showTempInFahrenheitFlag)
        return temp;
    // The added half degree, used in both directions, lets whole degrees survive the round trip
    // although the casts cut off decimals. 41 °C gives 106.7, so 106 °F, and back 41.4, so 41 °C.
    // Without the halves, 41 would become 105 and return as 40.
    return int32_t((temp + 0.5) * 9.0 / 5.0 + 32.0);
}

int32_t KalvorAndFanControllerPsm::convertFahrenheitToCelcius(uint8_t temp) const
{
    if (!m_showTempInFahrenheitFlag)
        return temp;
    return int32_t(((temp + 0.5) - 32.0) * 5.0 / 9.0);
}

// Converts a displayed temperature to the Celsius byte to be sent. On false the output is left
// untouched, so callers must check the result before using it.
bool KalvorAndFanControllerPsm::celsiusOf(uint8_t shown, uint8_t* celsius) const
{
    // Below 32 °F the Celsius value is negative, even where cutting toward zero
    // would make it 0.
    const bool belowZero = m_showTempInFahrenheitFlag && (shown + 0.5) < 32.0;
    // 31 °F gives about -0.28, which the cast turns into 0, so only belowZero can reject it. 32 °F
    // gives about 0.28 and is accepted as 0 °C.
    const int32_t value = convertFahrenheitToCelcius(shown);
    if (belowZero || value < 0 || value > 255)
        return false;
    *celsius = uint8_t(value);
    return true;
}

void KalvorAndFanControllerPsm::writeTemperature(uint16_t paragraph, uint8_t shown)
{
    uint8_t celsius = 0;
    if (!celsiusOf(shown, &celsius)) {
        qWarning() << "Temperature" << shown << "°F is below 0 °C; nothing sent for paragraph" << paragraph;
        return;
    }
    // The paragraph receives Celsius whatever the display shows: 104 °F is sent as 40.
    PsmParameterTable::writeValue(paragraph, celsius);
}

void KalvorAndFanControllerPsm::writeFunctionFlag(int bit, bool on)
{
    // Paragraph 98 also carries bits of other settings, such as the cabin aroma's bit 15. The
    // change therefore goes through the data controller one bit at a time, and without that parent
    // nothing is written.
    auto* dc = qobject_cast<PsmDataController*>(parent());
    if (!dc) {
        qWarning() << "Climate page without data controller; paragraph 98 not written";
        return;
    }
    dc->writeFunctionFlagBit(bit, on);
}

void KalvorAndFanControllerPsm::setWinterSettingsActive(bool winterSettingsActive)
{
    auto* dc = qobject_cast<PsmDataController*>(parent());
    if (!dc) {
        qWarning() << "Climate page without data controller; paragraph 225 not written";
        return;
    }
    // This switch is bit 5 of paragraph 225, not a function flag of paragraph 98, so it cannot use
    // writeFunctionFlag().
    dc->writeDisplayFlagBit(5, winterSettingsActive);
}

void KalvorAndFanControllerPsm::setAirCondition(bool airCondition)
{
    writeFunctionFlag(0, airCondition);
}

void KalvorAndFanControllerPsm::setKalvor(bool kalvor)
{
    writeFunctionFlag(1, kalvor);
}

void KalvorAndFanControllerPsm::setWarmAirRecovery(bool warmAirRecovery)
{
    writeFunctionFlag(13, warmAirRecovery);
}

void KalvorAndFanControllerPsm::setBodyFanAutomatic(bool bodyFanAutomatic)
{
    writeFunctionFlag(22, bodyFanAutomatic);
}

void KalvorAndFanControllerPsm::setMinimumKalvorTemperature(uint8_t minimumKalvorTemperature)
{
    writeTemperature(124, minimumKalvorTemperature);
}

void KalvorAndFanControllerPsm::setMaximumKalvorTemperature(uint8_t maximumKalvorTemperature)
{
    writeTemperature(123, maximumKalvorTemperature);
}

void KalvorAndFanControllerPsm::setStartKalvorTemperature(uint8_t startKalvorTemperature)
{
    writeTemperature(125, startKalvorTemperature);
}

void KalvorAndFanControllerPsm::setDesiredCabinTemperature(uint8_t desiredCabinTemperature)
{
    writeTemperature(35, desiredCabinTemperature);
}

void KalvorAndFanControllerPsm::setCoolingTime(uint8_t coolingTime)
{
    // A time has no temperature unit, so the value bypasses writeTemperature() and is sent as
    // entered.
    PsmParameterTable::writeValue(32, coolingTime);
}

QVariant KalvorAndFanControllerPsm::keypadEntryValue(const QString& attributeKeyName, const QString& text) const
{
    // Invalid for text that is not an accepted number; the temperature check below is then
    // skipped.
    const QVariant value = PsmKeypadText::byteEntry(kKeypadKeys, attributeKeyName, text);
    uint8_t celsius = 0;
    // With Fahrenheit on display, "31" is refused for "minTemp" but accepted for "coolingTime".
    // The Celsius result serves only as a test: the caller gets the number in the displayed unit.
    if (value.isValid() && attributeKeyName != QLatin1String("coolingTime")
        && !celsiusOf(uint8_t(value.toInt()), &celsius))
        return QVariant();
    return value;
}

bool KalvorAndFanControllerPsm::acceptKeypadValue(const QString& attributeKeyName, const QString& text)
{
    const PsmKeypadText::ByteKey<Page>* entry = PsmKeypadText::findKey(kKeypadKeys, attributeKeyName);
    if (!entry) {
        qWarning() << "Unknown keypad key" << attributeKeyName;
        return false;
    }
    // Uses the same check as the preview, so an entry the preview shows as undefined is also
    // refused here.
    const QVariant value = keypadEntryValue(attributeKeyName, text);
    if (!value.isValid()) {
        qWarning() << "Keypad entry for" << attributeKeyName << "is not a number of 0 to 99 or lies below 0 °C; nothing sent";
        return false;
    }
    (this->*entry->setter)(uint8_t(value.toInt()));
    // Means that the setter was called, not that the main control has confirmed the value.
    return true;
}
