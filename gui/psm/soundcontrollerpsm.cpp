/*
 * Backs the sound page of the service menu: it asks for the sound paragraphs, keeps the last
 * reported values for the view and turns the user's entries into parameter writes. Values come in
 * through the on... slots, which store what they are handed and emit the matching change signal;
 * the getters return those members. The setters store nothing themselves, so an entry shows up in
 * a getter only after a slot has brought it back. Most setters write one paragraph directly, while
 * the permitted sources and the voice guide switch go through the parent data controller, because
 * there a setting is only some bits of a shared value.
 */
#include "soundcontrollerpsm.h"

#include <QDebug>

#include "applicationcontroller.h"
#include "enumproviderclass.h"
#include "kx30telegrammanager.h"
#include "psmdatacontroller.h"
#include "psmkeypadtext.h"
#include "psmparameterio.h"
#include "psmparametertable.h"

namespace {

// Read in this order when the page opens.
const uint16_t kInitialReads[] = {40, 41, 42, 177, 43, 219, 218, 158, 45, 46, 220, 221, 108, 398, 401, 110, 223, 224, 109, 399, 402, 155, 400, 403, 344, 54, 326, 345, 98, 406};

} // namespace

// The parent is more than an owner: writePermitted and setVoiceGuideState cast it to
// PsmDataController at the time of the write. With another parent, or none, the page can still be
// built and can send reads, but those two kinds of write are dropped with a warning.
SoundControllerPsm::SoundControllerPsm(QObject* parent)
    : PsmControllerInterface(parent)
{
}

SoundControllerPsm::~SoundControllerPsm() = default;

void SoundControllerPsm::initView()
{
    // This only sends the requests; no member is set or cleared here. Until a slot brings an
    // answer, the getters return the initial values or those of an earlier report, so opening the
    // page again does not blank it.
    for (const uint16_t number : kInitialReads)
        PsmParameterIo::requestParagraph(number);
}

// The permitted sources are handed out as the numbers 1 and 0, although the slots receive a bool.
// The matching setters also take a number and treat every value other than zero as on.
uint8_t SoundControllerPsm::permittedSourceStudioChannel() const
{
    return m_permittedSourceStudioChannel ? 1 : 0;
}

uint8_t SoundControllerPsm::permittedSourceLineIn() const
{
    return m_permittedSourceLineIn ? 1 : 0;
}

uint8_t SoundControllerPsm::permittedSourceSdCard() const
{
    return m_permittedSourceSdCard ? 1 : 0;
}

uint8_t SoundControllerPsm::audioSourceStandby() const
{
    return m_audioSourceStandby;
}

uint8_t SoundControllerPsm::audioSourceSession() const
{
    return m_audioSourceSession;
}

uint8_t SoundControllerPsm::audioBass() const
{
    return m_audioBass;
}

uint8_t SoundControllerPsm::audioTreble() const
{
    return m_audioTreble;
}

uint8_t SoundControllerPsm::audioStandbyVolume() const
{
    return m_audioStandbyVolume;
}

uint8_t SoundControllerPsm::voiceGuideVolume() const
{
    return m_voiceGuideVolume;
}

uint8_t SoundControllerPsm::sessionStartVolume() const
{
    return m_sessionStartVolume;
}

uint8_t SoundControllerPsm::channelControl() const
{
    return m_channelControl;
}

uint8_t SoundControllerPsm::amountStudioChannel() const
{
    return m_amountStudioChannel;
}

uint8_t SoundControllerPsm::audioChannelStandby() const
{
    return m_audioChannelStandby;
}

uint8_t SoundControllerPsm::audioChannelSessionStart() const
{
    return m_audioChannelSessionStart;
}

uint8_t SoundControllerPsm::studioChannelMaxVolume() const
{
    return m_studioChannelMaxVolume;
}

int SoundControllerPsm::studioChannelTreble() const
{
    return m_studioChannelTreble;
}

int SoundControllerPsm::studioChannelBass() const
{
    return m_studioChannelBass;
}

bool SoundControllerPsm::voiceGuideState() const
{
    return m_voiceGuideState;
}

uint8_t SoundControllerPsm::voiceGuideMaxVolume() const
{
    return m_voiceGuideMaxVolume;
}

int SoundControllerPsm::voiceGuideTreble() const
{
    return m_voiceGuideTreble;
}

int SoundControllerPsm::voiceGuideBass() const
{
    return m_voiceGuideBass;
}

// Kept apart from permittedSourceSdCard: the two have their own members, slots and signals, and a
// change of one does not alter the other.
bool SoundControllerPsm::sdCardState() const
{
    return m_sdCardState;
}

uint8_t SoundControllerPsm::sdCardMaxVolume() const
{
    return m_sdCardMaxVolume;
}

int SoundControllerPsm::sdCardTreble() const
{
    return m_sdCardTreble;
}

int SoundControllerPsm::sdCardBass() const
{
    return m_sdCardBass;
}

uint8_t SoundControllerPsm::bluetoothMaxVolume() const
{
    return m_bluetoothMaxVolume;
}

int SoundControllerPsm::bluetoothTreble() const
{
    return m_bluetoothTreble;
}

int SoundControllerPsm::bluetoothBass() const
{
    return m_bluetoothBass;
}

bool SoundControllerPsm::bluetoothPermanentlyActive() const
{
    return m_bluetoothPermanentlyActive;
}

uint8_t SoundControllerPsm::bluetoothCabinNumber() const
{
    return m_bluetoothCabinNumber;
}

QString SoundControllerPsm::bluetoothPrefixName() const
{
    return m_bluetoothPrefixName;
}

QString SoundControllerPsm::bluetoothDeviceName() const
{
    return m_bluetoothDeviceName;
}

// The name as it was reported. It is not put together here from prefix, cabin number and device
// name, so a change to one of those leaves it as it is until onBluetoothResultNameChanged is
// called.
QString SoundControllerPsm::bluetoothResultName() const
{
    return m_bluetoothResultName;
}

void SoundControllerPsm::onPermittedAudioSourcesStudioChannelEnabled(bool value)
{
    // The member is set before the signal, since a directly connected receiver calls the getter
    // while the signal is being emitted. The signal also goes out for an unchanged value, here and
    // in the slots below: a view still showing the user's entry must read the reported value again
    // when the device answers with the old one. A check for equality would suppress that.
    m_permittedSourceStudioChannel = value;
    emit permittedSourceStudioChannelChanged();
}

void SoundControllerPsm::onPermittedAudioSourcesLineInEnabled(bool value)
{
    m_permittedSourceLineIn = value;
    emit permittedSourceLineInChanged();
}

void SoundControllerPsm::onPermittedAudioSourcesSdCardEnabled(bool value)
{
    m_permittedSourceSdCard = value;
    emit permittedSourceSdCardChanged();
}

void SoundControllerPsm::onAudioSourceStandbyChanged(uchar value)
{
    m_audioSourceStandby = value;
    emit audioSourceStandbyChanged();
}

void SoundControllerPsm::onAudioSourceSessionChanged(uchar value)
{
    m_audioSourceSession = value;
    emit audioSourceSessionChanged();
}

void SoundControllerPsm::onAudioBassChanged(uchar value)
{
    m_audioBass = value;
    emit audioBassChanged();
}

void SoundControllerPsm::onAudioTrebleChanged(uchar value)
{
    m_audioTreble = value;
    emit audioTrebleChanged();
}

void SoundControllerPsm::onAudioStandbyVolumeChanged(uchar value)
{
    m_audioStandbyVolume = value;
    emit audioStandbyVolumeChanged();
}

void SoundControllerPsm::onVoiceGuideVolumeChanged(uchar value)
{
    m_voiceGuideVolume = value;
    emit voiceGuideVolumeChanged();
}

void SoundControllerPsm::onSessionStartVolumeChanged(uchar value)
{
    m_sessionStartVolume = value;
    emit sessionStartVolumeChanged();
}

void SoundControllerPsm::onChannelControlChanged(uchar value)
{
    m_channelControl = value;
    emit channelControlChanged();
}

void SoundControllerPsm::onAmountStudioChannelChanged(uchar value)
{
    m_amountStudioChannel = value;
    emit amountStudioChannelChanged();
}

void SoundControllerPsm::onAudioChannelStandbyChanged(uchar value)
{
    m_audioChannelStandby = value;
    emit audioChannelStandbyChanged();
}

void SoundControllerPsm::onAudioChannelSessionStartChanged(uchar value)
{
    m_audioChannelSessionStart = value;
    emit audioChannelSessionStartChanged();
}

void SoundControllerPsm::onStudioChannelMaxVolumeChanged(uchar value)
{
    m_studioChannelMaxVolume = value;
    emit studioChannelMaxVolumeChanged();
}

void SoundControllerPsm::onStudioChannelTrebleChanged(signed char value)
{
    // The signed type matters here: a reported byte 0xFE arrives as -2 and stays -2 when widened
    // to the int the getter returns. Through uchar, as in the volume slots, it would become 254.
    m_studioChannelTreble = value;
    emit studioChannelTrebleChanged();
}

void SoundControllerPsm::onStudioChannelBassChanged(signed char value)
{
    m_studioChannelBass = value;
    emit studioChannelBassChanged();
}

void SoundControllerPsm::onVoiceGuideStateChanged(bool value)
{
    m_voiceGuideState = value;
    emit voiceGuideStateChanged();
}

void SoundControllerPsm::onVoiceGuideMaxVolumeChanged(uchar value)
{
    m_voiceGuideMaxVolume = value;
    emit voiceGuideMaxVolumeChanged();
}

void SoundControllerPsm::onVoiceGuideTrebleChanged(signed char value)
{
    m_voiceGuideTreble = value;
    emit voiceGuideTrebleChanged();
}

void SoundControllerPsm::onVoiceGuideBassChanged(signed char value)
{
    m_voiceGuideBass = value;
    emit voiceGuideBassChanged();
}

void SoundControllerPsm::onSdCardStateChanged(bool value)
{
    m_sdCardState = value;
    emit sdCardStateChanged();
}

void SoundControllerPsm::onSdCardMaxVolumeChanged(uchar value)
{
    m_sdCardMaxVolume = value;
    emit sdCardMaxVolumeChanged();
}

void SoundControllerPsm::onSdCardTrebleChanged(signed char value)
{
    m_sdCardTreble = value;
    emit sdCardTrebleChanged();
}

void SoundControllerPsm::onSdCardBassChanged(signed char value)
{
    m_sdCardBass = value;
    emit sdCardBassChanged();
}

void SoundControllerPsm::onBluetoothMaxVolumeChanged(uchar value)
{
    m_bluetoothMaxVolume = value;
    emit bluetoothMaxVolumeChanged();
}

void SoundControllerPsm::onBluetoothTrebleChanged(signed char value)
{
    m_bluetoothTreble = value;
    emit bluetoothTrebleChanged();
}

void SoundControllerPsm::onBluetoothBassChanged(signed char value)
{
    m_bluetoothBass = value;
    emit bluetoothBassChanged();
}

void SoundControllerPsm::onBluetoothPermanentlyActiveChanged(bool value)
{
    m_bluetoothPermanentlyActive = value;
    emit bluetoothPermanentlyActiveChanged();
}

void SoundControllerPsm::onBluetoothCabinNumberChanged(uchar value)
{
    m_bluetoothCabinNumber = value;
    emit bluetoothCabinNumberChanged();
}

void SoundControllerPsm::onBluetoothPrefixNameChanged(const QString& value)
{
    m_bluetoothPrefixName = value;
    emit bluetoothPrefixNameChanged();
}

void SoundControllerPsm::onBluetoothDeviceNameChanged(const QString& value)
{
    m_bluetoothDeviceName = value;
    emit bluetoothDeviceNameChanged();
}

void SoundControllerPsm::onBluetoothResultNameChanged(const QString& value)
{
    m_bluetoothResultName = value;
    emit bluetoothResultNameChanged();
}

// Reads paragraph 345, which is not the one setBluetoothDeviceName writes (326). The opening reads
// ask for both.
void SoundControllerPsm::requestBluetoothName()
{
    PsmParameterIo::requestParagraph(345);
}

void SoundControllerPsm::requestBluetoothPrefix()
{
    PsmParameterIo::requestParagraph(344);
}

// Gives the display text for a source code. Off and line-in share the text "Aus", so the text
// cannot be turned back into the code. A code outside the four listed gives an empty string.
QString SoundControllerPsm::convertAudioSourceUint8ToQString(uint8_t currentVal) const
{
    switch (currentVal) {
    case EnumProviderClass::PSM_AUDIO_SOURCE_OFF:
    case EnumProviderClass::PSM_AUDIO_SOURCE_LINE_IN:
        return tr("Aus");
    case EnumProviderClass::PSM_AUDIO_SOURCE_SD_CARD:
        return tr("Intern");
    case EnumProviderClass::PSM_AUDIO_SOURCE_EXTERNAL:
        return tr("Studiokanal");
    default:
        return QString();
    }
}

// Prefix, cabin number and device name share 20 characters. A cabin number above 0 takes two of
// them, whether it is 7 or 12. With a prefix of 5 characters and cabin 7, 20 - 5 - 2 leaves 13,
// further limited by the length of the name field. The result is computed from the reported prefix
// and cabin number, so entries not yet reported back do not count.
int SoundControllerPsm::bluetoothDeviceNameMaxLength() const
{
    const int composed = 20 - m_bluetoothPrefixName.size() - (m_bluetoothCabinNumber > 0 ? 2 : 0);
    // The lower bound is needed because a long prefix can use up the room: 19 characters and a
    // cabin number give -1, which becomes 0.
    return qBound(0, composed, kBluetoothDeviceNameLength);
}

// The permitted sources share one value, so a caller names its own bits in mask and their new
// state in bits: 0x03 for the studio channel, 0x04 for the SD card, 0x08 for line-in. These masks
// do not overlap, and bits must stay within mask. Returns false without a data controller,
// otherwise what the data controller returns.
bool SoundControllerPsm::writePermitted(uint8_t mask, uint8_t bits)
{
    auto* dc = qobject_cast<PsmDataController*>(parent());
    if (!dc) {
        qWarning() << "Sound page without data controller; permitted sources not written";
        return false;
    }
    return dc->writePermittedAudioSources(mask, bits);
}

void SoundControllerPsm::setPermittedSourceStudioChannel(uint8_t on)
{
    // Switching off clears both bits and so works even while the kind of studio channel control is
    // unknown.
    if (!on) {
        writePermitted(0x03, 0x00);
        return;
    }
    // The two low bits say how the studio channel is controlled.
    switch (ApplicationController::getInstance()->studioChannelControl()) {
    // On is not a single bit here: BCD gives 1, pulse 2 and decimal 3. Line-in and the SD card sit
    // in the bits above and are left out of the mask.
    case EnumProviderClass::PSM_STUDIO_CHANNEL_BCD:
        writePermitted(0x03, 0x01);
        break;
    case EnumProviderClass::PSM_STUDIO_CHANNEL_PULS:
        writePermitted(0x03, 0x02);
        break;
    case EnumProviderClass::PSM_STUDIO_CHANNEL_DECIMAL:
        writePermitted(0x03, 0x03);
        break;
    // Nothing is written in this case, since any of the three codes would also state a kind of
    // control that is not known.
    default:
        qWarning() << "Studio channel control not known yet; the studio channel is not switched on";
        break;
    }
}

void SoundControllerPsm::setPermittedSourceLineIn(uint8_t on)
{
    writePermitted(0x08, on ? 0x08 : 0x00);
}

void SoundControllerPsm::setPermittedSourceSdCard(uint8_t on)
{
    writePermitted(0x04, on ? 0x04 : 0x00);
}

void SoundControllerPsm::setAudioSourceStandby(uint8_t audioSourceStandby)
{
    // As in the setters below, the member keeps the last reported value; only
    // onAudioSourceStandbyChanged replaces it.
    PsmParameterTable::writeValue(218, audioSourceStandby);
}

void SoundControllerPsm::setAudioSourceSession(uint8_t audioSourceSession)
{
    PsmParameterTable::writeValue(219, audioSourceSession);
}

void SoundControllerPsm::setAudioBass(uint8_t audioBass)
{
    PsmParameterTable::writeValue(40, audioBass);
}

void SoundControllerPsm::setAudioTreble(uint8_t audioTreble)
{
    PsmParameterTable::writeValue(41, audioTreble);
}

void SoundControllerPsm::setAudioStandbyVolume(uint8_t audioStandbyVolume)
{
    PsmParameterTable::writeValue(42, audioStandbyVolume);
}

void SoundControllerPsm::setSessionStartVolume(uint8_t sessionStartVolume)
{
    PsmParameterTable::writeValue(177, sessionStartVolume);
}

void SoundControllerPsm::setChannelControl(uint8_t channelControl)
{
    PsmParameterTable::writeValue(46, channelControl);
}

void SoundControllerPsm::setVoiceGuideVolume(uint8_t voiceGuideVolume)
{
    PsmParameterTable::writeValue(43, voiceGuideVolume);
}

void SoundControllerPsm::setAmountStudioChannel(uint8_t amountStudioChannel)
{
    PsmParameterTable::writeValue(45, amountStudioChannel);
}

void SoundControllerPsm::setAudioChannelStandby(uint8_t audioChannelStandby)
{
    PsmParameterTable::writeValue(220, audioChannelStandby);
}

void SoundControllerPsm::setAudioChannelSessionStart(uint8_t audioChannelSessionStart)
{
    PsmParameterTable::writeValue(221, audioChannelSessionStart);
}

void SoundControllerPsm::setStudioChannelMaxVolume(uint8_t studioChannelMaxVolume)
{
    PsmParameterTable::writeValue(108, studioChannelMaxVolume);
}

// Common path of the treble and bass setters that take an int. The range is checked before the
// write because a paragraph value of this kind is one signed byte: 130 would be 0x82 and read back
// as -126. A value outside the range is dropped, not limited to the nearest one, and the member
// stays as it was.
void SoundControllerPsm::writeSigned(uint16_t paragraph, int value)
{
    if (value < -128 || value > 127) {
        qWarning() << "Value" << value << "for paragraph" << paragraph << "does not fit one signed byte; nothing sent";
        return;
    }
    PsmParameterTable::writeValue(paragraph, value);
}

void SoundControllerPsm::setStudioChannelTreble(int studioChannelTreble)
{
    // The bass paragraphs 398, 399 and 400 belong to studio channel, SD card and Bluetooth, and
    // the treble ones follow in the same order as 401, 402 and 403. The voice guide lies outside
    // this pattern, with bass in 223 and treble in 224.
    writeSigned(401, studioChannelTreble);
}

void SoundControllerPsm::setStudioChannelBass(int studioChannelBass)
{
    writeSigned(398, studioChannelBass);
}

void SoundControllerPsm::setVoiceGuideState(bool voiceGuideState)
{
    auto* dc = qobject_cast<PsmDataController*>(parent());
    if (!dc) {
        qWarning() << "Sound page without data controller; voice guide not switched";
        return;
    }
    // The voice guide switch is bit 9 of the function flags, not a paragraph of its own, hence the
    // way through the data controller instead of writeValue.
    dc->writeFunctionFlagBit(9, voiceGuideState);
}

void SoundControllerPsm::setVoiceGuideMaxVolume(uint8_t voiceGuideMaxVolume)
{
    // The upper limit of the voice guide, separate from its volume, which setVoiceGuideVolume
    // writes to paragraph 43.
    PsmParameterTable::writeValue(110, voiceGuideMaxVolume);
}

void SoundControllerPsm::setVoiceGuideTreble(int voiceGuideTreble)
{
    writeSigned(224, voiceGuideTreble);
}

void SoundControllerPsm::setVoiceGuideBass(int voiceGuideBass)
{
    writeSigned(223, voiceGuideBass);
}

void SoundControllerPsm::setSdCardMaxVolume(uint8_t sdCardMaxVolume)
{
    PsmParameterTable::writeValue(109, sdCardMaxVolume);
}

void SoundControllerPsm::setSdCardTreble(int sdCardTreble)
{
    writeSigned(402, sdCardTreble);
}

void SoundControllerPsm::setSdCardBass(int sdCardBass)
{
    writeSigned(399, sdCardBass);
}

void SoundControllerPsm::setBluetoothMaxVolume(uint8_t bluetoothMaxVolume)
{
    PsmParameterTable::writeValue(155, bluetoothMaxVolume);
}

void SoundControllerPsm::setBluetoothTreble(int bluetoothTreble)
{
    writeSigned(403, bluetoothTreble);
}

void SoundControllerPsm::setBluetoothBass(int bluetoothBass)
{
    writeSigned(400, bluetoothBass);
}

void SoundControllerPsm::setBluetoothPermanentlyActive(bool bluetoothPermanentlyActive)
{
    // This switch is also a single bit, number 2, but it is written through the telegram manager
    // and therefore does not depend on the parent.
    Kx30TelegramManager::getInstance()->writeFunctionalConfigTwoBit(2, bluetoothPermanentlyActive);
}

void SoundControllerPsm::setBluetoothCabinNumber(uint8_t bluetoothCabinNumber)
{
    PsmParameterTable::writeValue(54, bluetoothCabinNumber);
}

void SoundControllerPsm::setBluetoothPrefixName(const QString& bluetoothPrefixName)
{
    // The field is built for the log line only. The write gets the text itself, so changing the
    // conversion here would change the log but not what is sent.
    const QByteArray field = PsmParameterIo::latin1Field(bluetoothPrefixName, kBluetoothPrefixLength);
    qDebug().noquote() << "send bluetooth prefix: " + QString::fromLatin1(field.toHex(' '));
    PsmParameterTable::writeText(344, bluetoothPrefixName);
}

void SoundControllerPsm::setBluetoothDeviceName(const QString& bluetoothDeviceName)
{
    // Used for the log only, as with the prefix. The length here is that of the name field alone;
    // the tighter limit from bluetoothDeviceNameMaxLength is not applied in this setter.
    const QByteArray field = PsmParameterIo::latin1Field(bluetoothDeviceName, kBluetoothDeviceNameLength);
    qDebug().noquote() << "send bluetooth name: " + QString::fromLatin1(field.toHex(' '));
    PsmParameterTable::writeText(326, bluetoothDeviceName);
}

namespace {

// Ties the names the keypad uses to the setters that take its number. The names are not always
// those of the setters: "audioSourceStandby" and "audioSourceSessionStart" lead to the channel
// setters, paragraphs 220 and 221, not to the source setters with 218 and 219. Only setters taking
// a uint8_t fit in here, so the signed treble and bass setters cannot be added.
const PsmKeypadText::ByteKey<SoundControllerPsm> kKeypadKeys[] = {
    {"amountStudioChannel", &SoundControllerPsm::setAmountStudioChannel},
    {"audioSourceStandby", &SoundControllerPsm::setAudioChannelStandby},
    {"audioSourceSessionStart", &SoundControllerPsm::setAudioChannelSessionStart},
    {"btCabinNumber", &SoundControllerPsm::setBluetoothCabinNumber},
};

} // namespace

// Passes this object along with the table, so that the setter found for the key can be called on
// it. The new value then takes the same path as an entry made on the page.
bool SoundControllerPsm::acceptKeypadValue(const QString& attributeKeyName, const QString& text)
{
    return PsmKeypadText::dispatchByte(this, kKeypadKeys, attributeKeyName, text);
}

// Works from the same table, so a key added there serves both methods. No object is passed, so no
// setter can be called and asking for the entry's value writes nothing.
QVariant SoundControllerPsm::keypadEntryValue(const QString& attributeKeyName, const QString& text) const
{
    return PsmKeypadText::byteEntry(kKeypadKeys, attributeKeyName, text);
}
