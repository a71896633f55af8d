#include "lightingcontrollerpsm.h"

#include "psmparameterio.h"

namespace {

// Read in this order when the page opens.
const uint16_t kInitialReads[] = {310, 308, 295, 53, 259, 241, 242, 243, 244, 245, 246, 247, 248, 249, 250, 251, 252, 253, 254};

} // namespace

LightingControllerPsm::LightingControllerPsm(QObject* parent)
    : PsmControllerInterface(parent)
{
}

LightingControllerPsm::~LightingControllerPsm() = default;

void LightingControllerPsm::initView()
{
    for (const uint16_t number : kInitialReads)
        PsmParameterIo::requestParagraph(number);
}

uint8_t LightingControllerPsm::intensityReduce() const
{
    return m_intensityReduce;
}

uint8_t LightingControllerPsm::customColor1() const
{
    return m_customColor1;
}

uint16_t LightingControllerPsm::standbyEffectLightingAnimation() const
{
    return m_standbyEffectLightingAnimation;
}

uint16_t LightingControllerPsm::effectLightingRunTime() const
{
    return m_effectLightingRunTime;
}

uint8_t LightingControllerPsm::activeEffectLightingConfig() const
{
    return m_activeEffectLightingConfig;
}

QString LightingControllerPsm::effectLightingDaytimeConfigMondayOn() const
{
    return m_effectLightingDaytimeConfigMondayOn.isValid() ? m_effectLightingDaytimeConfigMondayOn.toString(QStringLiteral("hh:mm")) : QString();
}

QString LightingControllerPsm::effectLightingDaytimeConfigMondayOff() const
{
    return m_effectLightingDaytimeConfigMondayOff.isValid() ? m_effectLightingDaytimeConfigMondayOff.toString(QStringLiteral("hh:mm")) : QString();
}

QString LightingControllerPsm::effectLightingDaytimeConfigTuesdayOn() const
{
    return m_effectLightingDaytimeConfigTuesdayOn.isValid() ? m_effectLightingDaytimeConfigTuesdayOn.toString(QStringLiteral("hh:mm")) : QString();
}

QString LightingControllerPsm::effectLightingDaytimeConfigTuesdayOff() const
{
    return m_effectLightingDaytimeConfigTuesdayOff.isValid() ? m_effectLightingDaytimeConfigTuesdayOff.toString(QStringLiteral("hh:mm")) : QString();
}

QString LightingControllerPsm::effectLightingDaytimeConfigWednesdayOn() const
{
    return m_effectLightingDaytimeConfigWednesdayOn.isValid() ? m_effectLightingDaytimeConfigWednesdayOn.toString(QStringLiteral("hh:mm")) : QString();
}

QString LightingControllerPsm::effectLightingDaytimeConfigWednesdayOff() const
{
    return m_effectLightingDaytimeConfigWednesdayOff.isValid() ? m_effectLightingDaytimeConfigWednesdayOff.toString(QStringLiteral("hh:mm")) : QString();
}

QString LightingControllerPsm::effectLightingDaytimeConfigThursdayOn() const
{
    return m_effectLightingDaytimeConfigThursdayOn.isValid() ? m_effectLightingDaytimeConfigThursdayOn.toString(QStringLiteral("hh:mm")) : QString();
}

QString LightingControllerPsm::effectLightingDaytimeConfigThursdayOff() const
{
    return m_effectLightingDaytimeConfigThursdayOff.isValid() ? m_effectLightingDaytimeConfigThursdayOff.toString(QStringLiteral("hh:mm")) : QString();
}

QString LightingControllerPsm::effectLightingDaytimeConfigFridayOn() const
{
    return m_effectLightingDaytimeConfigFridayOn.isValid() ? m_effectLightingDaytimeConfigFridayOn.toString(QStringLiteral("hh:mm")) : QString();
}

QString LightingControllerPsm::effectLightingDaytimeConfigFridayOff() const
{
    return m_effectLightingDaytimeConfigFridayOff.isValid() ? m_effectLightingDaytimeConfigFridayOff.toString(QStringLiteral("hh:mm")) : QString();
}

QString LightingControllerPsm::effectLightingDaytimeConfigSaturdayOn() const
{
    return m_effectLightingDaytimeConfigSaturdayOn.isValid() ? m_effectLightingDaytimeConfigSaturdayOn.toString(QStringLiteral("hh:mm")) : QString();
}

QString LightingControllerPsm::effectLightingDaytimeConfigSaturdayOff() const
{
    return m_effectLightingDaytimeConfigSaturdayOff.isValid() ? m_effectLightingDaytimeConfigSaturdayOff.toString(QStringLiteral("hh:mm")) : QString();
}

QString LightingControllerPsm::effectLightingDaytimeConfigSundayOn() const
{
    return m_effectLightingDaytimeConfigSundayOn.isValid() ? m_effectLightingDaytimeConfigSundayOn.toString(QStringLiteral("hh:mm")) : QString();
}

QString LightingControllerPsm::effectLightingDaytimeConfigSundayOff() const
{
    return m_effectLightingDaytimeConfigSundayOff.isValid() ? m_effectLightingDaytimeConfigSundayOff.toString(QStringLiteral("hh:mm")) : QString();
}

void LightingControllerPsm::onIntensityReduceChanged(uchar value)
{
    m_intensityReduce = value;
    emit intensityReduceChanged();
}

void LightingControllerPsm::onCustomColor1Changed(const uchar& value)
{
    m_customColor1 = value;
    emit customColor1Changed();
}

void LightingControllerPsm::onStandbyEffectLightingAnimationChanged(ushort value)
{
    m_standbyEffectLightingAnimation = value;
    emit standbyEffectLightingAnimationChanged();
}

void LightingControllerPsm::onEffectLightingRuntimeChanged(ushort value)
{
    m_effectLightingRunTime = value;
    emit effectLightingRunTimeChanged();
}

void LightingControllerPsm::onActiveEffectLightingConfigChanged(uchar value)
{
    m_activeEffectLightingConfig = value;
    emit activeEffectLightingConfigChanged();
}

void LightingControllerPsm::onEffectLightingDaytimeConfigurationMondayOnChanged(const QTime& value)
{
    m_effectLightingDaytimeConfigMondayOn = value;
    emit effectLightingDaytimeConfigMondayOnChanged();
}

void LightingControllerPsm::onEffectLightingDaytimeConfigurationMondayOffChanged(const QTime& value)
{
    m_effectLightingDaytimeConfigMondayOff = value;
    emit effectLightingDaytimeConfigMondayOffChanged();
}

void LightingControllerPsm::onEffectLightingDaytimeConfigurationTuesdayOnChanged(const QTime& value)
{
    m_effectLightingDaytimeConfigTuesdayOn = value;
    emit effectLightingDaytimeConfigTuesdayOnChanged();
}

void LightingControllerPsm::onEffectLightingDaytimeConfigurationTuesdayOffChanged(const QTime& value)
{
    m_effectLightingDaytimeConfigTuesdayOff = value;
    emit effectLightingDaytimeConfigTuesdayOffChanged();
}

void LightingControllerPsm::onEffectLightingDaytimeConfigurationWednesdayOnChanged(const QTime& value)
{
    m_effectLightingDaytimeConfigWednesdayOn = value;
    emit effectLightingDaytimeConfigWednesdayOnChanged();
}

void LightingControllerPsm::onEffectLightingDaytimeConfigurationWednesdayOffChanged(const QTime& value)
{
    m_effectLightingDaytimeConfigWednesdayOff = value;
    emit effectLightingDaytimeConfigWednesdayOffChanged();
}

void LightingControllerPsm::onEffectLightingDaytimeConfigurationThursdayOnChanged(const QTime& value)
{
    m_effectLightingDaytimeConfigThursdayOn = value;
    emit effectLightingDaytimeConfigThursdayOnChanged();
}

void LightingControllerPsm::onEffectLightingDaytimeConfigurationThursdayOffChanged(const QTime& value)
{
    m_effectLightingDaytimeConfigThursdayOff = value;
    emit effectLightingDaytimeConfigThursdayOffChanged();
}

void LightingControllerPsm::onEffectLightingDaytimeConfigurationFridayOnChanged(const QTime& value)
{
    m_effectLightingDaytimeConfigFridayOn = value;
    emit effectLightingDaytimeConfigFridayOnChanged();
}

void LightingControllerPsm::onEffectLightingDaytimeConfigurationFridayOffChanged(const QTime& value)
{
    m_effectLightingDaytimeConfigFridayOff = value;
    emit effectLightingDaytimeConfigFridayOffChanged();
}

void LightingControllerPsm::onEffectLightingDaytimeConfigurationSaturdayOnChanged(const QTime& value)
{
    m_effectLightingDaytimeConfigSaturdayOn = value;
    emit effectLightingDaytimeConfigSaturdayOnChanged();
}

void LightingControllerPsm::onEffectLightingDaytimeConfigurationSaturdayOffChanged(const QTime& value)
{
    m_effectLightingDaytimeConfigSaturdayOff = value;
    emit effectLightingDaytimeConfigSaturdayOffChanged();
}

void LightingControllerPsm::onEffectLightingDaytimeConfigurationSundayOnChanged(const QTime& value)
{
    m_effectLightingDaytimeConfigSundayOn = value;
    emit effectLightingDaytimeConfigSundayOnChanged();
}

void LightingControllerPsm::onEffectLightingDaytimeConfigurationSundayOffChanged(const QTime& value)
{
    m_effectLightingDaytimeConfigSundayOff = value;
    emit effectLightingDaytimeConfigSundayOffChanged();
}
