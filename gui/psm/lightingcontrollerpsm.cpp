/*
 * Carries the effect-lighting settings between a service page and the numbered paragraphs of the
 * main control. Data runs in two separate directions: the setters turn the user's input (a
 * percentage, keypad text, an hh:mm text) into a paragraph's number and hand it to
 * PsmParameterTable, while the on...Changed slots store a reported value and announce it to the
 * page. No setter touches a member, so the getters show what was last reported and not what was
 * last asked for. The directions meet in setActiveEffectLightingConfig(), which looks at the last
 * reported configuration before it writes.
 */
#include "lightingcontrollerpsm.h"

#include <QDebug>

#include "psmkeypadtext.h"
#include "psmparameterio.h"
#include "psmparametertable.h"

namespace {

// Read in this order when the page opens.
constexpr uint16_t kRunTime = 53;
// Each weekday takes two neighbouring paragraphs. With Monday as day 0, the on time of day d is at
// 241 + 2 * d and the off time follows it, so Sunday, day 6, has 253 and 254.
constexpr uint16_t kFirstDaytime = 241; // Monday on; then Monday off, Tuesday on, ...
constexpr uint16_t kActiveConfig = 259;
constexpr uint16_t kCustomColor1 = 295;
constexpr uint16_t kIntensity = 308;
constexpr uint16_t kProgram = 310;
// Takes a step up or down and is not among the initial reads; the resulting program is read from
// kProgram.
constexpr uint16_t kProgramStep = 315;
// A configuration the toggle does not know; the page leaves it alone.
constexpr uint8_t kForeignConfig = 2;

// The numbers repeat the constants above as literals, so a paragraph that moves has to be changed
// in both places. Five single settings come first, then the 14 weekday times.
const uint16_t kInitialReads[] = {310, 308, 295, 53, 259, 241, 242, 243, 244, 245, 246, 247, 248, 249, 250, 251, 252, 253, 254};

} // namespace

// Sends no request. Until a slot delivers a value, the getters return the initial values from the
// class definition.
LightingControllerPsm::LightingControllerPsm(QObject* parent)
    : PsmControllerInterface(parent)
{
}

LightingControllerPsm::~LightingControllerPsm() = default;

void LightingControllerPsm::initView()
{
    // This only asks for the values. The results reach the page later through the on...Changed
    // slots, so the settings may fill in one by one.
    for (const uint16_t number : kInitialReads)
        PsmParameterIo::requestParagraph(number);
}

// The code counts steps of 20 percent below full brightness, (100 - percent) / 20, so 60 gives 40
// / 20 = 2. The four listed values must match exactly and nothing is rounded: 50 or 70 gives 0,
// the same as 100.
uint8_t LightingControllerPsm::intensityCode(uint8_t percent)
{
    switch (percent) {
    case 20:
        return 4;
    case 40:
        return 3;
    case 60:
        return 2;
    case 80:
        return 1;
    default:
        return 0;
    }
}

void LightingControllerPsm::setIntensityReduce(uint8_t intensityReduce)
{
    // The argument is a percentage but the paragraph holds a code, so 40 goes out as 3.
    PsmParameterTable::writeValue(kIntensity, intensityCode(intensityReduce));
}

void LightingControllerPsm::setStandbyEffectLightingAnimation(uint16_t effectLightingAnimationId)
{
    PsmParameterTable::writeValue(kProgram, effectLightingAnimationId);
}

void LightingControllerPsm::standbyEffectLightingAnimationUp()
{
    // The step names a direction and not a program, so the new number is not known here and has to
    // be read back.
    PsmParameterTable::writeStep(kProgramStep, true);
    // This must stay after the step: requested earlier, the answer could still carry the program
    // from before it.
    PsmParameterIo::requestParagraph(kProgram);
}

void LightingControllerPsm::standbyEffectLightingAnimationDown()
{
    // The flag false asks for the step down; the read-back follows for the same reason as in the
    // Up method.
    PsmParameterTable::writeStep(kProgramStep, false);
    PsmParameterIo::requestParagraph(kProgram);
}

// Takes a 16-bit number of minutes as it is; the limit of 9999 belongs to text that comes through
// keypadEntryValue().
void LightingControllerPsm::setEffectLightingRunTime(uint16_t effectLightingRunTime)
{
    PsmParameterTable::writeValue(kRunTime, effectLightingRunTime);
}

// Decides what an entry means for the preview and for the write, since acceptKeypadValue() calls
// it too. It sends nothing itself.
QVariant LightingControllerPsm::keypadEntryValue(const QString& attributeKeyName, const QString& text) const
{
    int minutes = 0;
    // The key is tested first, so text for another field is not parsed at all. An invalid QVariant
    // marks the refusal, because 0 is a legitimate run time and could not serve as the mark.
    if (attributeKeyName != QLatin1String("effectLightingRunTime") || !PsmKeypadText::number(text, 9999, &minutes))
        return QVariant();
    return minutes;
}

bool LightingControllerPsm::acceptKeypadValue(const QString& attributeKeyName, const QString& text)
{
    const QVariant minutes = keypadEntryValue(attributeKeyName, text);
    // Validity is tested and not the number: an entry of 0 gives a valid QVariant holding 0 and is
    // sent.
    if (!minutes.isValid()) {
        qWarning() << "Keypad entry for" << attributeKeyName << "is not a run time of 0 to 9999 minutes; nothing sent";
        return false;
    }
    // The cast loses nothing, since an accepted entry is at most 9999 and 16 bits reach 65535.
    setEffectLightingRunTime(uint16_t(minutes.toInt()));
    return true;
}

void LightingControllerPsm::setActiveEffectLightingConfig(uint8_t activeEffectLightingConfig)
{
    // The test is on the configuration last reported, not on the requested one. With 2 reported, a
    // call with 0 or 1 is dropped; with 1 reported, the argument is written. Writes work again
    // once another value is reported.
    if (m_activeEffectLightingConfig == kForeignConfig) {
        qWarning() << "Effect lighting configuration" << kForeignConfig << "is left as it is; nothing written";
        return;
    }
    PsmParameterTable::writeValue(kActiveConfig, activeEffectLightingConfig);
}

void LightingControllerPsm::setCustomColor1(uint8_t customColor1)
{
    PsmParameterTable::writeValue(kCustomColor1, customColor1);
}

// Common end of the weekday setters. It turns the text into minutes since midnight, so "06:30" is
// written as 6 * 60 + 30 = 390.
void LightingControllerPsm::writeDaytime(uint16_t paragraph, const QString& time)
{
    // Midnight is a real switching time: a text that is no time must not become one.
    const int minutes = PsmParameterIo::minutesOfDayFromText(time);
    // Only a negative result means failure. 00:00 gives 0 and has to pass, so this must not become
    // a test for <= 0.
    if (minutes < 0) {
        qWarning() << "Weekday timer: not an hh:mm time, nothing written for paragraph" << paragraph << time;
        return;
    }
    PsmParameterTable::writeValue(paragraph, uint16_t(minutes));
}

QString LightingControllerPsm::daytimeText(const QString& time) const
{
    // The parser is the one writeDaytime() uses, so the text returned is the time that would be
    // written.
    const int minutes = PsmParameterIo::minutesOfDayFromText(time);
    if (minutes < 0)
        return QString();
    // Division and remainder take the minutes apart again: 465 / 60 = 7 and 465 % 60 = 45 give
    // "07:45". The pattern pads both parts to two digits.
    return QTime(minutes / 60, minutes % 60).toString(QStringLiteral("hh:mm"));
}

// This and the following weekday setters differ only in the offset, which must match the layout at
// kFirstDaytime. A wrong offset would change another day's switching time without any warning.
void LightingControllerPsm::setEffectLightingDaytimeConfigMondayOn(QString time)
{
    writeDaytime(kFirstDaytime + 0, time);
}

void LightingControllerPsm::setEffectLightingDaytimeConfigMondayOff(QString time)
{
    writeDaytime(kFirstDaytime + 1, time);
}

void LightingControllerPsm::setEffectLightingDaytimeConfigTuesdayOn(QString time)
{
    writeDaytime(kFirstDaytime + 2, time);
}

void LightingControllerPsm::setEffectLightingDaytimeConfigTuesdayOff(QString time)
{
    writeDaytime(kFirstDaytime + 3, time);
}

void LightingControllerPsm::setEffectLightingDaytimeConfigWednesdayOn(QString time)
{
    writeDaytime(kFirstDaytime + 4, time);
}

void LightingControllerPsm::setEffectLightingDaytimeConfigWednesdayOff(QString time)
{
    writeDaytime(kFirstDaytime + 5, time);
}

void LightingControllerPsm::setEffectLightingDaytimeConfigThursdayOn(QString time)
{
    writeDaytime(kFirstDaytime + 6, time);
}

void LightingControllerPsm::setEffectLightingDaytimeConfigThursdayOff(QString time)
{
    writeDaytime(kFirstDaytime + 7, time);
}

void LightingControllerPsm::setEffectLightingDaytimeConfigFridayOn(QString time)
{
    // Friday is day 4, so its on time sits at offset 2 * 4 = 8, paragraph 249.
    writeDaytime(kFirstDaytime + 8, time);
}

void LightingControllerPsm::setEffectLightingDaytimeConfigFridayOff(QString time)
{
    writeDaytime(kFirstDaytime + 9, time);
}

void LightingControllerPsm::setEffectLightingDaytimeConfigSaturdayOn(QString time)
{
    writeDaytime(kFirstDaytime + 10, time);
}

void LightingControllerPsm::setEffectLightingDaytimeConfigSaturdayOff(QString time)
{
    writeDaytime(kFirstDaytime + 11, time);
}

void LightingControllerPsm::setEffectLightingDaytimeConfigSundayOn(QString time)
{
    writeDaytime(kFirstDaytime + 12, time);
}

void LightingControllerPsm::setEffectLightingDaytimeConfigSundayOff(QString time)
{
    // The highest offset: 241 + 13 = 254, which is also where kInitialReads ends.
    writeDaytime(kFirstDaytime + 13, time);
}

// Returns the number as the slot received it; the mapping of intensityCode() is not reversed here.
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
    // An unset QTime is invalid and gives an empty text. The page can thus tell a time not yet
    // reported from midnight, which is valid and shows as "00:00". The other weekday getters
    // follow the same rule.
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
    // Without an AM/PM part in the pattern, hh runs from 00 to 23. That is the form the setters
    // take, so a displayed text can be handed back unchanged.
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
    // The value is stored before the signal goes out, because a directly connected listener may
    // call the getter while the emit runs and would otherwise read the old number. The slots below
    // keep the same order.
    m_intensityReduce = value;
    // Emitted even when the value equals the old one, so a report that merely confirms the shown
    // setting still notifies the page.
    emit intensityReduceChanged();
}

void LightingControllerPsm::onCustomColor1Changed(const uchar& value)
{
    m_customColor1 = value;
    emit customColor1Changed();
}

// Also receives the outcome of an Up or Down step, by way of the read of kProgram that follows it.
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
    // This is also the value setActiveEffectLightingConfig() checks: storing 2 here blocks its
    // writes, storing another number frees them.
    m_activeEffectLightingConfig = value;
    emit activeEffectLightingConfigChanged();
}

// The time is taken over as it comes; an invalid QTime makes the getter return an empty text
// again.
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

// Each weekday slot raises only its own signal, so listeners of the other 13 times are not
// disturbed.
void LightingControllerPsm::onEffectLightingDaytimeConfigurationSundayOffChanged(const QTime& value)
{
    m_effectLightingDaytimeConfigSundayOff = value;
    emit effectLightingDaytimeConfigSundayOffChanged();
}
