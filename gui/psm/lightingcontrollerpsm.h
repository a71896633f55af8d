/*
 * Gives a page read access to the lighting settings and callable methods to change them. The
 * properties have a getter and a change signal but no WRITE part, so the page cannot assign to
 * them and uses the Q_INVOKABLE setters instead. A change goes full circle: setter, main control,
 * public slot, member, change signal, and then the getter again. Weekday times are stored as QTime
 * but exchanged with the page as text in both directions. The private members are filled by the
 * slots alone, so they mirror the device and not the latest input.
 */
#ifndef LIGHTINGCONTROLLERPSM_H
#define LIGHTINGCONTROLLERPSM_H

#include <QObject>
#include <QString>
#include <QTime>
#include <QVariant>

#include <cstdint>

#include "psmcontrollerinterface.h"

// The lighting page: effect-lighting colour program, colour, brightness, run time and weekday timer.
// A page controller of the service-menu data controller: the data controller's
// signals feed its slots; initView() reads the page's paragraphs.
class LightingControllerPsm : public PsmControllerInterface
{
    Q_OBJECT
    Q_PROPERTY(uint8_t intensityReduce READ intensityReduce NOTIFY intensityReduceChanged)
    Q_PROPERTY(uint8_t customColor1 READ customColor1 NOTIFY customColor1Changed)
    Q_PROPERTY(uint16_t standbyEffectLightingAnimation READ standbyEffectLightingAnimation NOTIFY standbyEffectLightingAnimationChanged)
    Q_PROPERTY(uint16_t effectLightingRunTime READ effectLightingRunTime NOTIFY effectLightingRunTimeChanged)
    Q_PROPERTY(uint8_t activeEffectLightingConfig READ activeEffectLightingConfig NOTIFY activeEffectLightingConfigChanged)
    Q_PROPERTY(QString effectLightingDaytimeConfigMondayOn READ effectLightingDaytimeConfigMondayOn NOTIFY effectLightingDaytimeConfigMondayOnChanged)
    Q_PROPERTY(QString effectLightingDaytimeConfigMondayOff READ effectLightingDaytimeConfigMondayOff NOTIFY effectLightingDaytimeConfigMondayOffChanged)
    Q_PROPERTY(QString effectLightingDaytimeConfigTuesdayOn READ effectLightingDaytimeConfigTuesdayOn NOTIFY effectLightingDaytimeConfigTuesdayOnChanged)
    Q_PROPERTY(QString effectLightingDaytimeConfigTuesdayOff READ effectLightingDaytimeConfigTuesdayOff NOTIFY effectLightingDaytimeConfigTuesdayOffChanged)
    Q_PROPERTY(QString effectLightingDaytimeConfigWednesdayOn READ effectLightingDaytimeConfigWednesdayOn NOTIFY effectLightingDaytimeConfigWednesdayOnChanged)
    Q_PROPERTY(QString effectLightingDaytimeConfigWednesdayOff READ effectLightingDaytimeConfigWednesdayOff NOTIFY effectLightingDaytimeConfigWednesdayOffChanged)
    Q_PROPERTY(QString effectLightingDaytimeConfigThursdayOn READ effectLightingDaytimeConfigThursdayOn NOTIFY effectLightingDaytimeConfigThursdayOnChanged)
    Q_PROPERTY(QString effectLightingDaytimeConfigThursdayOff READ effectLightingDaytimeConfigThursdayOff NOTIFY effectLightingDaytimeConfigThursdayOffChanged)
    Q_PROPERTY(QString effectLightingDaytimeConfigFridayOn READ effectLightingDaytimeConfigFridayOn NOTIFY effectLightingDaytimeConfigFridayOnChanged)
    Q_PROPERTY(QString effectLightingDaytimeConfigFridayOff READ effectLightingDaytimeConfigFridayOff NOTIFY effectLightingDaytimeConfigFridayOffChanged)
    Q_PROPERTY(QString effectLightingDaytimeConfigSaturdayOn READ effectLightingDaytimeConfigSaturdayOn NOTIFY effectLightingDaytimeConfigSaturdayOnChanged)
    Q_PROPERTY(QString effectLightingDaytimeConfigSaturdayOff READ effectLightingDaytimeConfigSaturdayOff NOTIFY effectLightingDaytimeConfigSaturdayOffChanged)
    Q_PROPERTY(QString effectLightingDaytimeConfigSundayOn READ effectLightingDaytimeConfigSundayOn NOTIFY effectLightingDaytimeConfigSundayOnChanged)
    Q_PROPERTY(QString effectLightingDaytimeConfigSundayOff READ effectLightingDaytimeConfigSundayOff NOTIFY effectLightingDaytimeConfigSundayOffChanged)

public:
    explicit LightingControllerPsm(QObject* parent = nullptr);
    ~LightingControllerPsm() override;

    // Can be called again at a later time: it sends read requests only and leaves the members as
    // they are until answers arrive.
    Q_INVOKABLE void initView() override;

    // Writes go straight to the main control; the page shows a new value only when
    // the main control's answer arrives.
    Q_INVOKABLE void setIntensityReduce(uint8_t intensityReduce);
    // Chooses a program by its number, while the next two methods move from whichever program is
    // current.
    Q_INVOKABLE void setStandbyEffectLightingAnimation(uint16_t effectLightingAnimationId);
    // The main control steps the program; the read after the step shows the new one.
    Q_INVOKABLE void standbyEffectLightingAnimationUp();
    Q_INVOKABLE void standbyEffectLightingAnimationDown();
    // Checks for key, digits and range are not part of this method, so typed text goes through
    // acceptKeypadValue(), which calls it once the entry is accepted.
    Q_INVOKABLE void setEffectLightingRunTime(uint16_t effectLightingRunTime);
    // The run-time keypad's OK ("effectLightingRunTime", minutes of up to four digits;
    // 1441 is always on). False (nothing sent) for another key or text.
    Q_INVOKABLE bool acceptKeypadValue(const QString& attributeKeyName, const QString& text);
    // The minutes a keypad entry stands for, as acceptKeypadValue writes them;
    // undefined when it writes nothing for the text.
    Q_INVOKABLE QVariant keypadEntryValue(const QString& attributeKeyName, const QString& text) const;
    // Writes nothing while the last reported configuration is 2, whatever the argument. There is
    // no return value, so a caller notices the refusal only by the property staying unchanged.
    Q_INVOKABLE void setActiveEffectLightingConfig(uint8_t activeEffectLightingConfig);
    // The number is written as it is, without a conversion such as the one for brightness.
    Q_INVOKABLE void setCustomColor1(uint8_t customColor1);
    // Each takes an "hh:mm" text; anything else is not written.
    Q_INVOKABLE void setEffectLightingDaytimeConfigMondayOn(QString time);
    // A refused text leaves the switching time on the device in place and produces only a log
    // warning. daytimeText() tells beforehand whether a text would be accepted.
    Q_INVOKABLE void setEffectLightingDaytimeConfigMondayOff(QString time);
    Q_INVOKABLE void setEffectLightingDaytimeConfigTuesdayOn(QString time);
    // On and off times are written separately and are not compared, so an off time earlier than
    // the on time is sent as well.
    Q_INVOKABLE void setEffectLightingDaytimeConfigTuesdayOff(QString time);
    Q_INVOKABLE void setEffectLightingDaytimeConfigWednesdayOn(QString time);
    Q_INVOKABLE void setEffectLightingDaytimeConfigWednesdayOff(QString time);
    Q_INVOKABLE void setEffectLightingDaytimeConfigThursdayOn(QString time);
    Q_INVOKABLE void setEffectLightingDaytimeConfigThursdayOff(QString time);
    Q_INVOKABLE void setEffectLightingDaytimeConfigFridayOn(QString time);
    Q_INVOKABLE void setEffectLightingDaytimeConfigFridayOff(QString time);
    Q_INVOKABLE void setEffectLightingDaytimeConfigSaturdayOn(QString time);
    Q_INVOKABLE void setEffectLightingDaytimeConfigSaturdayOff(QString time);
    Q_INVOKABLE void setEffectLightingDaytimeConfigSundayOn(QString time);
    // Calls of these setters are independent of each other; changing a whole week takes 14 calls,
    // each writing one paragraph.
    Q_INVOKABLE void setEffectLightingDaytimeConfigSundayOff(QString time);

    // The "hh:mm" a weekday setter writes for a text; empty when it writes nothing.
    Q_INVOKABLE QString daytimeText(const QString& time) const;

    // Paragraph 308's code of a brightness in percent: 20 -> 4, 40 -> 3, 60 -> 2, 80 -> 1,
    // anything else 0 (100 %).
    static uint8_t intensityCode(uint8_t percent);

    // The getters only read members, so calling one sends no request to the main control.
    uint8_t intensityReduce() const;
    uint8_t customColor1() const;
    uint16_t standbyEffectLightingAnimation() const;
    uint16_t effectLightingRunTime() const;
    // Can return 2, the configuration that the setter leaves alone, so a control with two states
    // has to allow for a third value.
    uint8_t activeEffectLightingConfig() const;
    // Empty until a valid time has been reported, otherwise hours and minutes with leading zeros,
    // for instance "06:05".
    QString effectLightingDaytimeConfigMondayOn() const;
    QString effectLightingDaytimeConfigMondayOff() const;
    QString effectLightingDaytimeConfigTuesdayOn() const;
    QString effectLightingDaytimeConfigTuesdayOff() const;
    QString effectLightingDaytimeConfigWednesdayOn() const;
    QString effectLightingDaytimeConfigWednesdayOff() const;
    QString effectLightingDaytimeConfigThursdayOn() const;
    QString effectLightingDaytimeConfigThursdayOff() const;
    QString effectLightingDaytimeConfigFridayOn() const;
    QString effectLightingDaytimeConfigFridayOff() const;
    QString effectLightingDaytimeConfigSaturdayOn() const;
    QString effectLightingDaytimeConfigSaturdayOff() const;
    QString effectLightingDaytimeConfigSundayOn() const;
    QString effectLightingDaytimeConfigSundayOff() const;

signals:
    // The change signals carry no value. A listener calls the matching getter, which already
    // returns the new one when the signal goes out.
    void intensityReduceChanged();
    void customColor1Changed();
    void standbyEffectLightingAnimationChanged();
    void effectLightingRunTimeChanged();
    void activeEffectLightingConfigChanged();
    // There is one signal per switching time, so a report about one of them makes the page read
    // one text again and not the whole week.
    void effectLightingDaytimeConfigMondayOnChanged();
    void effectLightingDaytimeConfigMondayOffChanged();
    void effectLightingDaytimeConfigTuesdayOnChanged();
    void effectLightingDaytimeConfigTuesdayOffChanged();
    void effectLightingDaytimeConfigWednesdayOnChanged();
    void effectLightingDaytimeConfigWednesdayOffChanged();
    void effectLightingDaytimeConfigThursdayOnChanged();
    void effectLightingDaytimeConfigThursdayOffChanged();
    void effectLightingDaytimeConfigFridayOnChanged();
    void effectLightingDaytimeConfigFridayOffChanged();
    void effectLightingDaytimeConfigSaturdayOnChanged();
    void effectLightingDaytimeConfigSaturdayOffChanged();
    void effectLightingDaytimeConfigSundayOnChanged();
    void effectLightingDaytimeConfigSundayOffChanged();

public slots:
    // Stores the number as delivered; intensityCode() is applied on the way out only.
    void onIntensityReduceChanged(uchar value);
    void onCustomColor1Changed(const uchar& value);
    void onStandbyEffectLightingAnimationChanged(ushort value);
    void onEffectLightingRuntimeChanged(ushort value);
    // Besides updating the property, this decides whether setActiveEffectLightingConfig() may
    // write.
    void onActiveEffectLightingConfigChanged(uchar value);
    // Times arrive here as QTime although the setters send minutes since midnight, so a
    // paragraph's number has to be converted before it reaches these slots.
    void onEffectLightingDaytimeConfigurationMondayOnChanged(const QTime& value);
    void onEffectLightingDaytimeConfigurationMondayOffChanged(const QTime& value);
    void onEffectLightingDaytimeConfigurationTuesdayOnChanged(const QTime& value);
    void onEffectLightingDaytimeConfigurationTuesdayOffChanged(const QTime& value);
    void onEffectLightingDaytimeConfigurationWednesdayOnChanged(const QTime& value);
    void onEffectLightingDaytimeConfigurationWednesdayOffChanged(const QTime& value);
    void onEffectLightingDaytimeConfigurationThursdayOnChanged(const QTime& value);
    void onEffectLightingDaytimeConfigurationThursdayOffChanged(const QTime& value);
    void onEffectLightingDaytimeConfigurationFridayOnChanged(const QTime& value);
    void onEffectLightingDaytimeConfigurationFridayOffChanged(const QTime& value);
    void onEffectLightingDaytimeConfigurationSaturdayOnChanged(const QTime& value);
    void onEffectLightingDaytimeConfigurationSaturdayOffChanged(const QTime& value);
    void onEffectLightingDaytimeConfigurationSundayOnChanged(const QTime& value);
    void onEffectLightingDaytimeConfigurationSundayOffChanged(const QTime& value);

private:
    // Writes the minutes since midnight, so "22:15" becomes 22 * 60 + 15 = 1335. The paragraph
    // number is not checked; the callers pass 241 to 254.
    void writeDaytime(uint16_t paragraph, const QString& time);

    // The initial 0 of the numeric members can also be a reported value, so these members do not
    // show whether an answer has arrived yet.
    uint8_t m_intensityReduce = 0;
    uint8_t m_customColor1 = 0;
    // Holds the program last reported, whether it was chosen by number or reached by a step.
    uint16_t m_standbyEffectLightingAnimation = 0;
    // In minutes. It needs 16 bits, since 1441 and the keypad's limit of 9999 are both beyond the
    // 255 of a uint8_t.
    uint16_t m_effectLightingRunTime = 0;
    // Starts at 0 and not at 2, so the setter's guard takes effect only after a report of 2.
    uint8_t m_activeEffectLightingConfig = 0;
    // A default-constructed QTime is null and invalid, which differs from 00:00, so these members
    // need no separate flag for "not reported yet". Initializing them with QTime(0, 0) would make
    // the page show midnight before the first answer.
    QTime m_effectLightingDaytimeConfigMondayOn;
    QTime m_effectLightingDaytimeConfigMondayOff;
    QTime m_effectLightingDaytimeConfigTuesdayOn;
    QTime m_effectLightingDaytimeConfigTuesdayOff;
    QTime m_effectLightingDaytimeConfigWednesdayOn;
    QTime m_effectLightingDaytimeConfigWednesdayOff;
    QTime m_effectLightingDaytimeConfigThursdayOn;
    QTime m_effectLightingDaytimeConfigThursdayOff;
    QTime m_effectLightingDaytimeConfigFridayOn;
    QTime m_effectLightingDaytimeConfigFridayOff;
    QTime m_effectLightingDaytimeConfigSaturdayOn;
    QTime m_effectLightingDaytimeConfigSaturdayOff;
    QTime m_effectLightingDaytimeConfigSundayOn;
    QTime m_effectLightingDaytimeConfigSundayOff;
};

#endif // LIGHTINGCONTROLLERPSM_H
