#ifndef PSMDATACONTROLLER_H
#define PSMDATACONTROLLER_H

#include <QByteArray>
#include <QDate>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTime>

#include <cstdint>
#include <sys/types.h>

#include "kx30onlinelistentry.h"
#include "pendingbitwrites.h"

class QQmlContext;
class DeviceInfoControllerPsm;
class ViewsAndOperationControllerPsm;
class LightingControllerPsm;
class OperatingHoursControllerPsm;
class BrumixAromaControllerPsm;
class SoundControllerPsm;
class KalvorAndFanControllerPsm;
class NetworkSettingsControllerPsm;
class VideosAndPicturesControllerPsm;
class PsmWriteWatch;

Q_DECLARE_METATYPE(QHostAddress)

// The service menu's data controller. It exists while the setup state is active:
// it creates the nine page controllers, publishes them to QML, connects its
// signals (raised by the parameter decoder, one per decoded value) to their
// slots, and keeps the raw copies of the paragraphs whose single bits the pages
// change by read-modify-write.
class PsmDataController : public QObject
{
    Q_OBJECT

public:
    explicit PsmDataController(QQmlContext* context);
    ~PsmDataController() override;

    // The context-property names of the pages, in creation order.
    static const char* const kPageContextProperties[9];

    // Sends one read request (command 0x89).
    void requestParagraph(ushort number);

    // ---- raw copies: the decoder sets them (before the paragraph's signals). The
    // getters of the bit paragraphs give the base of the next write: the last answer
    // with the bits of the writes still pending on it.
    uint8_t permittedAudioSourcesRaw() const;
    void setPermittedAudioSourcesRaw(uint8_t value);
    uint16_t displayFlagsRaw() const;
    void setDisplayFlagsRaw(uint16_t value);
    QByteArray programTableRaw() const { return m_programTableRaw; }
    void setProgramTableRaw(const QByteArray& value);
    uint32_t functionFlagsRaw() const;
    void setFunctionFlagsRaw(uint32_t value);
    uint8_t welcomeScreenVideoFlagsRaw() const;
    void setWelcomeScreenVideoFlagsRaw(uint8_t value);
    uint8_t coolingScreenVideoFlagsRaw() const;
    void setCoolingScreenVideoFlagsRaw(uint8_t value);
    uint8_t factoryOperationFlagsRaw() const;
    void setFactoryOperationFlagsRaw(uint8_t value);

    // Whether an answer for this raw-copy paragraph has been decoded since this
    // object was created.
    bool rawCopyAnswered(uint16_t paragraph) const { return m_answered.contains(paragraph); }

    // ---- read-modify-write of the raw copies. A write's bits stay pending on the
    // last answer until the next answer of the paragraph replaces them all, so two
    // quick writes keep both changes. A write no answer confirms gives way after
    // pendingHoldMs(): its bits go back to the last answer, and their signals are
    // raised again with it, so the editors that showed the entry show the device's
    // state at the same moment and later writes carry what they show. Before the
    // first answer for the paragraph nothing is sent (the other bits are unknown)
    // and a warning is logged; the result tells whether a write went out.
    // Paragraph 98, 32 bits.
    bool writeFunctionFlagBit(int bit, bool on);
    // Paragraph 225, 16 bits.
    bool writeDisplayFlagBit(int bit, bool on);
    // Paragraph 158: the bits of mask take the values of bits.
    bool writePermittedAudioSources(uint8_t mask, uint8_t bits);
    // Paragraphs 413 and 414.
    bool writeWelcomeScreenVideoFlagBit(int bit, bool on);
    bool writeCoolingScreenVideoFlagBit(int bit, bool on);
    // Paragraph 472.
    bool writeFactoryOperationFlagBit(int bit, bool on);
    // Paragraph 294: the block with byte 18 replaced. A block answered shorter than
    // 19 bytes is not written (one warning until the next answer).
    bool writeDefaultSessionProgram(uint8_t program);

    // The pages (null with a null context).
    LightingControllerPsm* lightingPage() const { return m_lighting; }
    ViewsAndOperationControllerPsm* viewsAndOperationPage() const { return m_viewsAndOperation; }
    VideosAndPicturesControllerPsm* videosAndPicturesPage() const { return m_videosAndPictures; }
    BrumixAromaControllerPsm* brumixAromaPage() const { return m_brumixAroma; }
    OperatingHoursControllerPsm* operatingHoursPage() const { return m_operatingHours; }
    DeviceInfoControllerPsm* deviceInfoPage() const { return m_deviceInfo; }
    SoundControllerPsm* soundPage() const { return m_sound; }
    KalvorAndFanControllerPsm* kalvorAndFanPage() const { return m_kalvorAndFan; }
    NetworkSettingsControllerPsm* networkSettingsPage() const { return m_networkSettings; }
    // Follows the writes until their paragraphs answer; null without a context.
    PsmWriteWatch* writeWatch() const { return m_writeWatch; }
    // How long an unanswered bit write stays pending: as long as an editor holds an
    // entry, two answer times of the write watch (the write's and the read's).
    int pendingHoldMs() const;

signals:
    // Lighting page
    void standbyEffectLightingAnimationChanged(uint16_t value);
    void intensityReductionChanged(uint8_t percent);
    void standbyEffectCustomColor1HueChanged(uint8_t value);
    void effectLightingRuntimeChanged(uint16_t minutes);
    void activeEffectLightingConfiguration(uint8_t value);
    void effectLightingDaytimeConfigurationMondayOnChanged(QTime& time);
    void effectLightingDaytimeConfigurationMondayOffChanged(QTime& time);
    void effectLightingDaytimeConfigurationTuesdayOnChanged(QTime& time);
    void effectLightingDaytimeConfigurationTuesdayOffChanged(QTime& time);
    void effectLightingDaytimeConfigurationWednesdayOnChanged(QTime& time);
    void effectLightingDaytimeConfigurationWednesdayOffChanged(QTime& time);
    void effectLightingDaytimeConfigurationThursdayOnChanged(QTime& time);
    void effectLightingDaytimeConfigurationThursdayOffChanged(QTime& time);
    void effectLightingDaytimeConfigurationFridayOnChanged(QTime& time);
    void effectLightingDaytimeConfigurationFridayOffChanged(QTime& time);
    void effectLightingDaytimeConfigurationSaturdayOnChanged(QTime& time);
    void effectLightingDaytimeConfigurationSaturdayOffChanged(QTime& time);
    void effectLightingDaytimeConfigurationSundayOnChanged(QTime& time);
    void effectLightingDaytimeConfigurationSundayOffChanged(QTime& time);
    void standbyEffectCustomColor1SaturationChanged(uint8_t value);
    void standbyEffectCustomColor1IntensityChanged(uint8_t value);
    void standbyEffectCustomColor2HueChanged(uint8_t value);
    void standbyEffectCustomColor2SaturationChanged(uint8_t value);
    void standbyEffectCustomColor2IntensityChanged(uint8_t value);

    // Views and operation page
    void keyToneChanged(u_int8_t value);
    void keyToneVolumeChanged(uint8_t value);
    void displayTime12hModeChanged(bool on);
    void cleaningConfirmationChanged(bool on);
    void systemDateChanged(QDate date);
    void systemTimeChanged(QTime time);
    void sessionTimeChanged(QTime time);
    void remainingCoolingTimeChanged(QTime time);
    void preparingTimeChanged(QTime time);
    void maxSessionTimeChanged(uint8_t minutes);
    void autoStartDelayChanged(uint16_t seconds);
    void defaultSessionProgramChanged(uint8_t program);
    void winterModeStateChanged(bool on);
    void sensorTargetTimeChanged(uint8_t minutes);
    void preConditioningTimeChanged(uint8_t minutes);
    void postConditioningTimeChanged(uint8_t minutes);

    // Videos and pictures page
    void welcomeScreenVideoLoopChanged(bool on);
    void welcomeScreenVideoSoundChanged(bool on);
    void welcomeScreenSelectedMediaFileChanged(uint16_t medium);
    void coolingScreenVideoLoopChanged(bool on);
    void coolingScreenVideoSoundChanged(bool on);
    void coolingScreenSelectedMediaFileChanged(uint16_t medium);

    // Mist and aroma page
    void brumixTestFillStop(bool stopped);
    void brumixTestStart(bool running);
    void brumixFillStart(bool running);
    void brumixPumpAdjustChanged(uint8_t percent);
    void cabinAromaStateChanged(bool on);

    // Operating hours page
    void totalHoursChanged(uint32_t hours);
    void lowPressureHoursThresholdChanged(uint16_t hours);
    void lowPressureHoursChanged(uint32_t hours);
    void lowPressureTypAHoursChanged(QString hours);
    void lowPressureTypBHoursChanged(QString hours);
    void faceTannerHoursChanged(uint32_t hours);
    void faceTannerHoursThresholdChanged(uint16_t hours);
    void shoulderTannerHoursChanged(uint32_t hours);
    void shoulderTannerHoursThresholdChanged(uint16_t hours);
    void filterHoursChanged(uint32_t hours);
    void filterHoursThresholdChanged(uint16_t hours);
    void airConditionHoursChanged(uint32_t hours);
    void airConditionHoursThresholdChanged(uint16_t hours);
    void brumixHoursChanged(uint32_t hours);
    void brumixHoursThresholdChanged(uint16_t hours);
    void aromaHoursChanged(uint32_t hours);

    // Device information page
    void usageCounterProgram1Changed(uint16_t count);
    void usageCounterProgram2Changed(uint16_t count);
    void usageCounterProgram3Changed(uint16_t count);
    void onlineListChanged(QList<kx30OnlineListEntry> list);
    void deviceConfigurationIdChanged(uint32_t id);
    void deviceConfigurationVersionChanged(QString version);
    void updateCodeChanged(uint16_t code);
    void factoryOperationActiveChanged(bool on);
    void factoryOperationEnabledChanged(bool on);

    // Sound page
    void bassChanged(uint8_t value);
    void trebleChanged(uint8_t value);
    void standbyVolumeChanged(uint8_t value);
    void sessionStartVolumeChanged(uint8_t value);
    void voiceGuideVolumeChanged(uint8_t value);
    void audioSourceSessionChanged(uint8_t value);
    void audioSourceStandbyChanged(uint8_t value);
    void permittedAudioSourcesStudioChannelEnabled(bool on);
    void permittedAudioSourcesSdCardEnabled(bool on);
    void permittedAudioSourcesLineInEnabled(bool on);
    void amountOfStudioChannelChanged(uint8_t value);
    void channelControlChanged(uint8_t value);
    void audioChannelStandbyChanged(uint8_t value);
    void audioChannelSessionStartChanged(uint8_t value);
    void studioChannelMaxVolumeChanged(uint8_t value);
    void studioChannelTrebleChanged(int8_t value);
    void studioChannelBassChanged(int8_t value);
    void voiceGuideStateChanged(bool on);
    void voiceGuideMaxVolumeChanged(uint8_t value);
    void voiceGuideTrebleChanged(int8_t value);
    void voiceGuideBassChanged(int8_t value);
    void sdCardStateChanged(bool on);
    void sdCardMaxVolumeChanged(uint8_t value);
    void sdCardTrebleChanged(int8_t value);
    void sdCardBassChanged(int8_t value);
    void bluetoothMaxVolumeChanged(uint8_t value);
    void bluetoothTrebleChanged(int8_t value);
    void bluetoothBassChanged(int8_t value);
    void bluetoothPermanentlyActiveChanged(bool on);
    void bluetoothCabinNumberChanged(uint8_t value);
    void bluetoothPrefixNameChanged(QString name);
    void bluetoothDeviceNameChanged(QString name);
    void bluetoothResultNameChanged(QString name);

    // Climate and fan page
    void showTempInFahrenheit(bool on);
    void airConditionStateChanged(bool on);
    void kalvorStateChanged(bool on);
    void minimumKalvorTemperatureChanged(uint8_t celsius);
    void maximumKalvorTemperatureChanged(uint8_t celsius);
    void kalvorStartTemperatureChanged(uint8_t celsius);
    void desiredCabinTemperatureChanged(uint8_t celsius);
    void coolingTimeChanged(uint8_t minutes);
    void warmAirRecoveryStateChanged(bool on);
    void bodyFanAutomaticStateChanged(bool on);

    // Network page
    void deviceSerialNumberChanged(uint32_t serialNumber);
    void netConfiguredAddressChanged(QHostAddress address);
    void netConfiguredMaskChanged(QHostAddress address);
    void netConfiguredGatewayChanged(QHostAddress address);
    void netConfiguredDns1Changed(QHostAddress address);
    void netConfiguredDns2Changed(QHostAddress address);
    void netCurrentAddressChanged(QHostAddress address);
    void netCurrentMaskChanged(QHostAddress address);
    void netCurrentGatewayChanged(QHostAddress address);
    void netCurrentDns1Changed(QHostAddress address);
    void netCurrentDns2Changed(QHostAddress address);
    void netMacChanged(QString mac);
    void dhcpChanged(uint8_t value);
    void desiredRemoteAccessModeChanged(uint8_t mode);
    void currentRemoteAccessModeChanged(uint8_t mode);

    // Declared for the pages to come; nothing raises them yet.
    void deviceAssemblyAirConditionChanged(bool);
    void deviceAssemblyKalvorChanged(bool);
    void deviceAssemblyWarmAirRecoveryChanged(bool);
    void deviceAssemblyCabinAromaChanged(bool);
    void deviceAssemblyBodyFanAutomaticChanged(bool);
    void deviceAssemblyVoiceGuideChanged(bool);
    void permittedAudioSourcesChanged(uint8_t);
    void permittedAudioSourcesExternalDisabled();
    void permittedAudioSourcesExternalBcdEnabled();
    void permittedAudioSourcesExternalPulseEnabled();
    void permittedAudioSourcesExternalDecimalEnabled();
    void sessionAudioSourcesStudioChannelEnabled(bool);
    void sessionAudioSourcesSdCardEnabled(bool);
    void sessionAudioSourcesLineInEnabled(bool);
    void standbyAudioSourcesStudioChannelEnabled(bool);
    void standbyAudioSourcesSdCardEnabled(bool);
    void standbyAudioSourcesLineInEnabled(bool);
    void currentLanguageChanged(uint8_t);

private:
    void markAnswered(uint16_t paragraph) { m_answered.insert(paragraph); }
    // An answer: the reported value is the new base and every pending write of the
    // paragraph is confirmed or overruled by it.
    void answered(uint16_t paragraph);
    // Read-modify-write of a raw copy of 1, 2 or 4 bytes.
    bool writeRawMasked(uint16_t paragraph, uint32_t mask, uint32_t bits);
    uint32_t reportedRaw(uint16_t paragraph) const;
    // The last answer with the pending bits applied, oldest first.
    uint32_t pendingRaw(uint16_t paragraph) const;
    // An entry gave way: the editors of its bits show the last answer again.
    void gaveWay(uint16_t paragraph, uint32_t mask);

    QQmlContext* m_context = nullptr;
    DeviceInfoControllerPsm* m_deviceInfo = nullptr;
    ViewsAndOperationControllerPsm* m_viewsAndOperation = nullptr;
    LightingControllerPsm* m_lighting = nullptr;
    OperatingHoursControllerPsm* m_operatingHours = nullptr;
    BrumixAromaControllerPsm* m_brumixAroma = nullptr;
    SoundControllerPsm* m_sound = nullptr;
    KalvorAndFanControllerPsm* m_kalvorAndFan = nullptr;
    NetworkSettingsControllerPsm* m_networkSettings = nullptr;
    VideosAndPicturesControllerPsm* m_videosAndPictures = nullptr;
    uint8_t m_permittedAudioSourcesRaw = 0;
    uint16_t m_displayFlagsRaw = 0;
    QByteArray m_programTableRaw;
    uint32_t m_functionFlagsRaw = 0;
    uint8_t m_welcomeScreenVideoFlagsRaw = 0;
    uint8_t m_coolingScreenVideoFlagsRaw = 0;
    uint8_t m_factoryOperationFlagsRaw = 0;
    QSet<uint16_t> m_answered;
    // The raw copies' bit writes that no answer has confirmed yet.
    PendingBitWrites m_pendingBits;
    PsmWriteWatch* m_writeWatch = nullptr;
    // The refused program write of a short program table was warned about.
    bool m_shortProgramTableWarned = false;
};

#endif // PSMDATACONTROLLER_H
