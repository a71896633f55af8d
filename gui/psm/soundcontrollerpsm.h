#ifndef SOUNDCONTROLLERPSM_H
#define SOUNDCONTROLLERPSM_H

#include <QObject>
#include <QString>
#include <QTime>

#include <cstdint>

#include "psmcontrollerinterface.h"

// The sound page: music sources, volumes, tone, studio channels, Bluetooth and voice guide.
// A page controller of the service-menu data controller: the data controller's
// signals feed its slots; initView() reads the page's paragraphs.
class SoundControllerPsm : public PsmControllerInterface
{
    Q_OBJECT
    Q_PROPERTY(uint8_t permittedSourceStudioChannel READ permittedSourceStudioChannel NOTIFY permittedSourceStudioChannelChanged)
    Q_PROPERTY(uint8_t permittedSourceLineIn READ permittedSourceLineIn NOTIFY permittedSourceLineInChanged)
    Q_PROPERTY(uint8_t permittedSourceSdCard READ permittedSourceSdCard NOTIFY permittedSourceSdCardChanged)
    Q_PROPERTY(uint8_t audioSourceStandby READ audioSourceStandby NOTIFY audioSourceStandbyChanged)
    Q_PROPERTY(uint8_t audioSourceSession READ audioSourceSession NOTIFY audioSourceSessionChanged)
    Q_PROPERTY(uint8_t audioBass READ audioBass NOTIFY audioBassChanged)
    Q_PROPERTY(uint8_t audioTreble READ audioTreble NOTIFY audioTrebleChanged)
    Q_PROPERTY(uint8_t audioStandbyVolume READ audioStandbyVolume NOTIFY audioStandbyVolumeChanged)
    Q_PROPERTY(uint8_t voiceGuideVolume READ voiceGuideVolume NOTIFY voiceGuideVolumeChanged)
    Q_PROPERTY(uint8_t sessionStartVolume READ sessionStartVolume NOTIFY sessionStartVolumeChanged)
    Q_PROPERTY(uint8_t channelControl READ channelControl NOTIFY channelControlChanged)
    Q_PROPERTY(uint8_t amountStudioChannel READ amountStudioChannel NOTIFY amountStudioChannelChanged)
    Q_PROPERTY(uint8_t audioChannelStandby READ audioChannelStandby NOTIFY audioChannelStandbyChanged)
    Q_PROPERTY(uint8_t audioChannelSessionStart READ audioChannelSessionStart NOTIFY audioChannelSessionStartChanged)
    Q_PROPERTY(uint8_t studioChannelMaxVolume READ studioChannelMaxVolume NOTIFY studioChannelMaxVolumeChanged)
    Q_PROPERTY(int studioChannelTreble READ studioChannelTreble NOTIFY studioChannelTrebleChanged)
    Q_PROPERTY(int studioChannelBass READ studioChannelBass NOTIFY studioChannelBassChanged)
    Q_PROPERTY(bool voiceGuideState READ voiceGuideState NOTIFY voiceGuideStateChanged)
    Q_PROPERTY(uint8_t voiceGuideMaxVolume READ voiceGuideMaxVolume NOTIFY voiceGuideMaxVolumeChanged)
    Q_PROPERTY(int voiceGuideTreble READ voiceGuideTreble NOTIFY voiceGuideTrebleChanged)
    Q_PROPERTY(int voiceGuideBass READ voiceGuideBass NOTIFY voiceGuideBassChanged)
    Q_PROPERTY(bool sdCardState READ sdCardState NOTIFY sdCardStateChanged)
    Q_PROPERTY(uint8_t sdCardMaxVolume READ sdCardMaxVolume NOTIFY sdCardMaxVolumeChanged)
    Q_PROPERTY(int sdCardTreble READ sdCardTreble NOTIFY sdCardTrebleChanged)
    Q_PROPERTY(int sdCardBass READ sdCardBass NOTIFY sdCardBassChanged)
    Q_PROPERTY(uint8_t bluetoothMaxVolume READ bluetoothMaxVolume NOTIFY bluetoothMaxVolumeChanged)
    Q_PROPERTY(int bluetoothTreble READ bluetoothTreble NOTIFY bluetoothTrebleChanged)
    Q_PROPERTY(int bluetoothBass READ bluetoothBass NOTIFY bluetoothBassChanged)
    Q_PROPERTY(bool bluetoothPermanentlyActive READ bluetoothPermanentlyActive NOTIFY bluetoothPermanentlyActiveChanged)
    Q_PROPERTY(uint8_t bluetoothCabinNumber READ bluetoothCabinNumber NOTIFY bluetoothCabinNumberChanged)
    Q_PROPERTY(QString bluetoothPrefixName READ bluetoothPrefixName NOTIFY bluetoothPrefixNameChanged)
    Q_PROPERTY(QString bluetoothDeviceName READ bluetoothDeviceName NOTIFY bluetoothDeviceNameChanged)
    Q_PROPERTY(QString bluetoothResultName READ bluetoothResultName NOTIFY bluetoothResultNameChanged)

public:
    explicit SoundControllerPsm(QObject* parent = nullptr);
    ~SoundControllerPsm() override;

    Q_INVOKABLE void initView() override;

    uint8_t permittedSourceStudioChannel() const;
    uint8_t permittedSourceLineIn() const;
    uint8_t permittedSourceSdCard() const;
    uint8_t audioSourceStandby() const;
    uint8_t audioSourceSession() const;
    uint8_t audioBass() const;
    uint8_t audioTreble() const;
    uint8_t audioStandbyVolume() const;
    uint8_t voiceGuideVolume() const;
    uint8_t sessionStartVolume() const;
    uint8_t channelControl() const;
    uint8_t amountStudioChannel() const;
    uint8_t audioChannelStandby() const;
    uint8_t audioChannelSessionStart() const;
    uint8_t studioChannelMaxVolume() const;
    int studioChannelTreble() const;
    int studioChannelBass() const;
    bool voiceGuideState() const;
    uint8_t voiceGuideMaxVolume() const;
    int voiceGuideTreble() const;
    int voiceGuideBass() const;
    bool sdCardState() const;
    uint8_t sdCardMaxVolume() const;
    int sdCardTreble() const;
    int sdCardBass() const;
    uint8_t bluetoothMaxVolume() const;
    int bluetoothTreble() const;
    int bluetoothBass() const;
    bool bluetoothPermanentlyActive() const;
    uint8_t bluetoothCabinNumber() const;
    QString bluetoothPrefixName() const;
    QString bluetoothDeviceName() const;
    QString bluetoothResultName() const;

signals:
    void permittedSourceStudioChannelChanged();
    void permittedSourceLineInChanged();
    void permittedSourceSdCardChanged();
    void audioSourceStandbyChanged();
    void audioSourceSessionChanged();
    void audioBassChanged();
    void audioTrebleChanged();
    void audioStandbyVolumeChanged();
    void voiceGuideVolumeChanged();
    void sessionStartVolumeChanged();
    void channelControlChanged();
    void amountStudioChannelChanged();
    void audioChannelStandbyChanged();
    void audioChannelSessionStartChanged();
    void studioChannelMaxVolumeChanged();
    void studioChannelTrebleChanged();
    void studioChannelBassChanged();
    void voiceGuideStateChanged();
    void voiceGuideMaxVolumeChanged();
    void voiceGuideTrebleChanged();
    void voiceGuideBassChanged();
    void sdCardStateChanged();
    void sdCardMaxVolumeChanged();
    void sdCardTrebleChanged();
    void sdCardBassChanged();
    void bluetoothMaxVolumeChanged();
    void bluetoothTrebleChanged();
    void bluetoothBassChanged();
    void bluetoothPermanentlyActiveChanged();
    void bluetoothCabinNumberChanged();
    void bluetoothPrefixNameChanged();
    void bluetoothDeviceNameChanged();
    void bluetoothResultNameChanged();

public slots:
    void onPermittedAudioSourcesStudioChannelEnabled(bool value);
    void onPermittedAudioSourcesLineInEnabled(bool value);
    void onPermittedAudioSourcesSdCardEnabled(bool value);
    void onAudioSourceStandbyChanged(uchar value);
    void onAudioSourceSessionChanged(uchar value);
    void onAudioBassChanged(uchar value);
    void onAudioTrebleChanged(uchar value);
    void onAudioStandbyVolumeChanged(uchar value);
    void onVoiceGuideVolumeChanged(uchar value);
    void onSessionStartVolumeChanged(uchar value);
    void onChannelControlChanged(uchar value);
    void onAmountStudioChannelChanged(uchar value);
    void onAudioChannelStandbyChanged(uchar value);
    void onAudioChannelSessionStartChanged(uchar value);
    void onStudioChannelMaxVolumeChanged(uchar value);
    void onStudioChannelTrebleChanged(signed char value);
    void onStudioChannelBassChanged(signed char value);
    void onVoiceGuideStateChanged(bool value);
    void onVoiceGuideMaxVolumeChanged(uchar value);
    void onVoiceGuideTrebleChanged(signed char value);
    void onVoiceGuideBassChanged(signed char value);
    void onSdCardStateChanged(bool value);
    void onSdCardMaxVolumeChanged(uchar value);
    void onSdCardTrebleChanged(signed char value);
    void onSdCardBassChanged(signed char value);
    void onBluetoothMaxVolumeChanged(uchar value);
    void onBluetoothTrebleChanged(signed char value);
    void onBluetoothBassChanged(signed char value);
    void onBluetoothPermanentlyActiveChanged(bool value);
    void onBluetoothCabinNumberChanged(uchar value);
    void onBluetoothPrefixNameChanged(const QString& value);
    void onBluetoothDeviceNameChanged(const QString& value);
    void onBluetoothResultNameChanged(const QString& value);

private:
    bool m_permittedSourceStudioChannel = false;
    bool m_permittedSourceLineIn = false;
    bool m_permittedSourceSdCard = false;
    uint8_t m_audioSourceStandby = 0;
    uint8_t m_audioSourceSession = 0;
    uint8_t m_audioBass = 0;
    uint8_t m_audioTreble = 0;
    uint8_t m_audioStandbyVolume = 0;
    uint8_t m_voiceGuideVolume = 0;
    uint8_t m_sessionStartVolume = 0;
    uint8_t m_channelControl = 0;
    uint8_t m_amountStudioChannel = 0;
    uint8_t m_audioChannelStandby = 0;
    uint8_t m_audioChannelSessionStart = 0;
    uint8_t m_studioChannelMaxVolume = 0;
    int m_studioChannelTreble = 0;
    int m_studioChannelBass = 0;
    bool m_voiceGuideState = false;
    uint8_t m_voiceGuideMaxVolume = 0;
    int m_voiceGuideTreble = 0;
    int m_voiceGuideBass = 0;
    bool m_sdCardState = false;
    uint8_t m_sdCardMaxVolume = 0;
    int m_sdCardTreble = 0;
    int m_sdCardBass = 0;
    uint8_t m_bluetoothMaxVolume = 0;
    int m_bluetoothTreble = 0;
    int m_bluetoothBass = 0;
    bool m_bluetoothPermanentlyActive = false;
    uint8_t m_bluetoothCabinNumber = 0;
    QString m_bluetoothPrefixName = QString();
    QString m_bluetoothDeviceName = QString();
    QString m_bluetoothResultName = QString();
};

#endif // SOUNDCONTROLLERPSM_H
