/*
 * Presents the device's sound settings to QML as properties and carries the page's changes back to
 * the main control. Incoming values arrive at the slots, one per setting, and reach the page
 * through a getter and a notify signal that belong to the same setting. Outgoing values take the
 * other path, through setters that address numbered paragraphs. Ten settings can be assigned as
 * properties, while the others are read-only properties, most of them changed by calling an
 * invokable setter. The fields start at zero, false or empty text, so initView() has to run before
 * the page can show real settings.
 */
#ifndef SOUNDCONTROLLERPSM_H
#define SOUNDCONTROLLERPSM_H

#include <QObject>
#include <QString>
#include <QTime>
#include <QVariant>

#include <cstdint>

#include "psmcontrollerinterface.h"

// The sound page: music sources, volumes, tone, studio channels, Bluetooth and voice guide.
// A page controller of the service-menu data controller: the data controller's
// signals feed its slots; initView() reads the page's paragraphs.
class SoundControllerPsm : public PsmControllerInterface
{
    Q_OBJECT
    Q_PROPERTY(uint8_t permittedSourceStudioChannel READ permittedSourceStudioChannel WRITE setPermittedSourceStudioChannel NOTIFY permittedSourceStudioChannelChanged)
    Q_PROPERTY(uint8_t permittedSourceLineIn READ permittedSourceLineIn WRITE setPermittedSourceLineIn NOTIFY permittedSourceLineInChanged)
    Q_PROPERTY(uint8_t permittedSourceSdCard READ permittedSourceSdCard WRITE setPermittedSourceSdCard NOTIFY permittedSourceSdCardChanged)
    Q_PROPERTY(uint8_t audioSourceStandby READ audioSourceStandby WRITE setAudioSourceStandby NOTIFY audioSourceStandbyChanged)
    Q_PROPERTY(uint8_t audioSourceSession READ audioSourceSession WRITE setAudioSourceSession NOTIFY audioSourceSessionChanged)
    Q_PROPERTY(uint8_t audioBass READ audioBass WRITE setAudioBass NOTIFY audioBassChanged)
    Q_PROPERTY(uint8_t audioTreble READ audioTreble WRITE setAudioTreble NOTIFY audioTrebleChanged)
    Q_PROPERTY(uint8_t audioStandbyVolume READ audioStandbyVolume WRITE setAudioStandbyVolume NOTIFY audioStandbyVolumeChanged)
    Q_PROPERTY(uint8_t voiceGuideVolume READ voiceGuideVolume NOTIFY voiceGuideVolumeChanged)
    Q_PROPERTY(uint8_t sessionStartVolume READ sessionStartVolume WRITE setSessionStartVolume NOTIFY sessionStartVolumeChanged)
    Q_PROPERTY(uint8_t channelControl READ channelControl WRITE setChannelControl NOTIFY channelControlChanged)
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
    // With a parent, Qt's object tree deletes the controller together with that parent. With the
    // default null parent, whoever creates it must delete it.
    explicit SoundControllerPsm(QObject* parent = nullptr);
    ~SoundControllerPsm() override;

    // Values do not come back from this call. A page that binds before they arrive shows the
    // defaults of the fields below and needs the notify signals to catch up.
    Q_INVOKABLE void initView() override;

    // Longest Bluetooth prefix the main control keeps (paragraph 344 is written as 9 bytes).
    static constexpr int kBluetoothPrefixLength = 9;
    // The device-name field (paragraph 326).
    static constexpr int kBluetoothDeviceNameLength = 18;

    // This and the prefix request return nothing, so a caller cannot use the text on the next
    // line. It has to follow the name properties and their notify signals.
    Q_INVOKABLE void requestBluetoothName();
    Q_INVOKABLE void requestBluetoothPrefix();
    // Text of an audio source of paragraphs 218 and 219 for the rows.
    Q_INVOKABLE QString convertAudioSourceUint8ToQString(uint8_t currentVal) const;
    // How many characters the device-name page accepts: the main control composes
    // prefix, cabin number and name into 20 characters, and the name field holds 18.
    Q_INVOKABLE int bluetoothDeviceNameMaxLength() const;
    // QML cannot see a static constexpr member, so the limit is handed out through a call.
    // Counting characters is enough here, because a Latin-1 character takes exactly one byte of
    // the 9-byte field.
    Q_INVOKABLE int bluetoothPrefixMaxLength() const { return kBluetoothPrefixLength; }

    // Paragraph 158, read-modify-write on the data controller's copy.
    void setPermittedSourceStudioChannel(uint8_t on);
    // The three permitted sources share one paragraph. Writing a bare 0 or 1 for this source would
    // wipe the other two, which is why the current byte has to be the starting point.
    void setPermittedSourceLineIn(uint8_t on);
    void setPermittedSourceSdCard(uint8_t on);
    // The value is a source code and not a text. The row label for it comes from
    // convertAudioSourceUint8ToQString().
    void setAudioSourceStandby(uint8_t audioSourceStandby);
    void setAudioSourceSession(uint8_t audioSourceSession);
    // This bass and the treble below are unsigned bytes, unlike the signed tone values of the
    // studio channel, voice guide, SD card and Bluetooth. Do not pass a negative number: -3 would
    // arrive as 253.
    void setAudioBass(uint8_t audioBass);
    void setAudioTreble(uint8_t audioTreble);
    // A C++ caller that passes an int loses everything above the low byte, so 300 arrives as 44.
    // Check the range before the call.
    void setAudioStandbyVolume(uint8_t audioStandbyVolume);
    void setSessionStartVolume(uint8_t sessionStartVolume);
    void setChannelControl(uint8_t channelControl);

    // The properties of the setters from here on have no WRITE, so QML cannot assign to them and
    // has to call these methods instead.
    Q_INVOKABLE void setVoiceGuideVolume(uint8_t voiceGuideVolume);
    // A direct call can carry any byte up to 255, while the keypad path takes two digits and so
    // ends at 99.
    Q_INVOKABLE void setAmountStudioChannel(uint8_t amountStudioChannel);
    // Easily confused with setAudioSourceStandby(). The two are separate settings, each with its
    // own field, slot and signal.
    Q_INVOKABLE void setAudioChannelStandby(uint8_t audioChannelStandby);
    Q_INVOKABLE void setAudioChannelSessionStart(uint8_t audioChannelSessionStart);
    Q_INVOKABLE void setStudioChannelMaxVolume(uint8_t studioChannelMaxVolume);
    // Treble and bass are signed: written as one two's-complement byte.
    Q_INVOKABLE void setStudioChannelTreble(int studioChannelTreble);
    // One signed byte covers -128 to 127. For example, -3 travels as 0xFD, which is 253 unsigned,
    // and reads as -3 again once it is taken as a signed char.
    Q_INVOKABLE void setStudioChannelBass(int studioChannelBass);
    // Paragraph 98 bit 9.
    Q_INVOKABLE void setVoiceGuideState(bool voiceGuideState);
    // The voice guide has both a volume and a maximum volume, kept in separate fields. The SD card
    // and Bluetooth have only the maximum here.
    Q_INVOKABLE void setVoiceGuideMaxVolume(uint8_t voiceGuideMaxVolume);
    Q_INVOKABLE void setVoiceGuideTreble(int voiceGuideTreble);
    Q_INVOKABLE void setVoiceGuideBass(int voiceGuideBass);
    Q_INVOKABLE void setSdCardMaxVolume(uint8_t sdCardMaxVolume);
    Q_INVOKABLE void setSdCardTreble(int sdCardTreble);
    Q_INVOKABLE void setSdCardBass(int sdCardBass);
    Q_INVOKABLE void setBluetoothMaxVolume(uint8_t bluetoothMaxVolume);
    Q_INVOKABLE void setBluetoothTreble(int bluetoothTreble);
    Q_INVOKABLE void setBluetoothBass(int bluetoothBass);
    // Paragraph 406 bit 2, through the telegram manager's option write.
    Q_INVOKABLE void setBluetoothPermanentlyActive(bool bluetoothPermanentlyActive);
    // The number becomes part of the composed Bluetooth name, so a change here can also alter
    // bluetoothResultName and the room left for the device name.
    Q_INVOKABLE void setBluetoothCabinNumber(uint8_t bluetoothCabinNumber);
    // Fixed Latin-1 fields: 9 bytes (344) and 18 bytes (326), cut or padded with zeros.
    Q_INVOKABLE void setBluetoothPrefixName(const QString& bluetoothPrefixName);
    // Fitting the 18-byte field is not enough, since the composed name ends at 20 characters. A
    // 9-character prefix leaves at most 11, even before the cabin number is counted. Characters
    // outside Latin-1, such as the euro sign, have no place in the field.
    Q_INVOKABLE void setBluetoothDeviceName(const QString& bluetoothDeviceName);
    // The keypads of the studio-channel and Bluetooth pages: "amountStudioChannel",
    // "audioSourceStandby", "audioSourceSessionStart", "btCabinNumber"; two digits.
    // False (nothing sent) for another key or text.
    Q_INVOKABLE bool acceptKeypadValue(const QString& attributeKeyName, const QString& text);
    // The number a keypad entry stands for, as acceptKeypadValue writes it; undefined
    // when it writes nothing for the text.
    Q_INVOKABLE QVariant keypadEntryValue(const QString& attributeKeyName, const QString& text) const;

    // Returned as a byte although the field is a bool, so the only values are 0 and 1. The same
    // holds for the next two getters.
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
    // There is no setter for this state: it is only reported to the page, through
    // onSdCardStateChanged().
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
    // Read-only, because the main control composes it. To change it, set the prefix, the cabin
    // number or the device name.
    QString bluetoothResultName() const;

signals:
    // None of these signals carries the new value, so a listener calls the getter again. The field
    // must therefore be stored before the signal is emitted, or bindings would pick up the old
    // value.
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
    // Each source arrives as its own bool, so the shared permission byte has already been split
    // into bits before these slots run.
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
    // The parameter has to stay signed char. Taken as uchar, a tone value of -3 would show on the
    // page as 253.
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
    // The composed name arrives separately from its parts, so the result and the prefix or device
    // name can briefly disagree on the page.
    void onBluetoothResultNameChanged(const QString& value);

private:
    // The paragraph number needs 16 bits, since numbers such as 344 and 406 do not fit into a
    // byte. The value is an int so that callers can pass negative tone settings directly.
    void writeSigned(uint16_t paragraph, int value);
    // The mask names the bits to replace and the second argument gives their new state, so bits
    // outside the mask have to keep what the data controller's copy holds.
    bool writePermitted(uint8_t mask, uint8_t bits);
    bool m_permittedSourceStudioChannel = false;
    bool m_permittedSourceLineIn = false;
    bool m_permittedSourceSdCard = false;
    // These fields are what the page shows, not where a setting lives: the main control keeps the
    // settings in its paragraphs.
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
    // Wider than the signed byte that arrives, and signed, so the sign survives and QML gets an
    // ordinary number.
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
    // Null strings compare equal to empty ones, so a page cannot tell from the text alone whether
    // a name is blank or has not been read yet.
    QString m_bluetoothPrefixName = QString();
    QString m_bluetoothDeviceName = QString();
    QString m_bluetoothResultName = QString();
};

#endif // SOUNDCONTROLLERPSM_H
