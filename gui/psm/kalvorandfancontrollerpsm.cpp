#include "kalvorandfancontrollerpsm.h"

#include "psmparameterio.h"

namespace {

// Read in this order when the page opens.
const uint16_t kInitialReads[] = {124, 123, 125, 35, 32, 225, 98};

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
    return m_minimumKalvorTemperature;
}

uint8_t KalvorAndFanControllerPsm::maximumKalvorTemperature() const
{
    return m_maximumKalvorTemperature;
}

uint8_t KalvorAndFanControllerPsm::startKalvorTemperature() const
{
    return m_startKalvorTemperature;
}

uint8_t KalvorAndFanControllerPsm::desiredCabinTemperature() const
{
    return m_desiredCabinTemperature;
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
    m_showTempInFahrenheitFlag = value;
    emit showTempInFahrenheitChanged();
}

void KalvorAndFanControllerPsm::onSetWinterSettingsActiveChanged(bool value)
{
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
