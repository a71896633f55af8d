/*
 * Turns one telegram from the main control into state changes and signals of the two singletons,
 * ApplicationController and Kx30TelegramManager. decode() picks a handler by the command byte, and
 * unit states are split again by their first data byte into fans, lamps, switches, the audio
 * source and single units. The decoder itself holds just the telegram, so what an earlier report
 * left behind is read back from the singletons. Payloads vary in length, so the handlers test the
 * size before they index, and a short report usually leaves the stored values as they were.
 * Several steps compare with the cached value first and must therefore run before the setter that
 * replaces it.
 */
#include "maincontroltelegrams.h"

#include <QDebug>

#include "applicationcontroller.h"
#include "kx30logging.h"
#include "kx30loglimiter.h"
#include "kx30telegrammanager.h"
#include "kx30vocabulary.h"

using namespace Kx30Vocabulary;

namespace {

// The value is unsigned, so the shift brings in zeros from the left. The bit number must be 0 to
// 31, since a shift by 32 or more is undefined: bit 24 of 0x01000000 gives true.
inline bool bitSet(quint32 value, int bit)
{
    return (value >> bit) & 1u;
}

// QByteArray::at returns a char, which may be signed. The cast keeps 0x81 as 129 instead of -127,
// so comparisons with the quint8 vocabulary and the shifts into wider numbers come out right. The
// index is not checked here; the caller must have tested the size.
inline uchar at(const QByteArray& data, int i)
{
    return static_cast<uchar>(data.at(i));
}

// A byte sent as BCD: its two hexadecimal digits read as a decimal number.
// A digit above 9 makes the whole reading 0.
int bcdValue(uchar byte)
{
    // 0x25 splits into 2 and 5 and gives 25, while 0x1A has a low digit of 10 and gives 0. Callers
    // that test flag bits in the result then see all of them clear.
    const int high = byte >> 4;
    const int low = byte & 0x0F;
    if (high > 9 || low > 9)
        return 0;
    return high * 10 + low;
}

// Text in a telegram may end at a zero byte with padding behind it. Without a zero the whole array
// is the text, and a zero in front gives an empty one.
QByteArray upToFirstZero(const QByteArray& bytes)
{
    const int zero = bytes.indexOf('\0');
    return zero < 0 ? bytes : bytes.left(zero);
}

// Names under which the two limits of one fan are kept in fanMinMax. They point to string
// literals, so nothing has to be freed.
struct FanKeys
{
    const char* minimum;
    const char* maximum;
};

// The same pair for one lamp, used with lampMinMax.
struct LampKeys
{
    const char* minimum;
    const char* maximum;
};

// A lamp, fan, climate or loudness level is passed on at every report, also when it is unchanged:
// a slider the customer moved to a level the main control kept or refused goes back to
// the reported level. The cache's setter itself emits only on a change.
void forwardReportedLevel(uchar cached, uchar value, void (ApplicationController::*set)(uchar),
                          void (ApplicationController::*changed)(uchar))
{
    // The member pointers let one helper serve all levels. With 3 cached, a report of 3 emits the
    // signal directly, because the setter would stay silent; a report of 5 goes through the
    // setter.
    ApplicationController* app = ApplicationController::getInstance();
    if (value == cached)
        emit (app->*changed)(value);
    else
        (app->*set)(value);
}

} // namespace

// There is no QObject parent that would delete the decoder, so its lifetime is up to its creator.
// Nothing is decoded until decode() is called.
MainControlTelegrams::MainControlTelegrams(const kx30Telegram& telegram)
    : QObject(nullptr)
    , m_telegram(telegram)
{
}

void MainControlTelegrams::decode()
{
    const uchar command = m_telegram.command();
    const QByteArray data = m_telegram.getTdata();

    // Command 0x00 is not a request: it is reported as an error and must not reach the default
    // branch below.
    if (command == FromMainControl::None) {
        emit mainControlTelegramError(QStringLiteral("Unknown telegram!"));
        return;
    }

    switch (command) {
    case FromMainControl::TanningStatus:
        // Status reports are held back while the main control reports an update.
        if (!Kx30TelegramManager::getInstance()->updateFlag())
            handleTanningStatus(data);
        break;
    case FromMainControl::UnitState:
        handleUnitState(data);
        break;
    case FromMainControl::UpdateProgress:
        handleUpdateProgress(data);
        break;
    case FromMainControl::ComfortStates:
        handleComfortRecords(data);
        break;
    case FromMainControl::ErrorList:
        handleErrorList(data);
        break;
    case FromMainControl::ErrorList2:
        handleErrors2List(data);
        break;
    case FromMainControl::Time:
        handleTime(data);
        break;
    case FromMainControl::ParagraphAnswer:
        qCDebug(kx30Telegrams).noquote() << QStringLiteral("cmd: ") + QString::number(command, 16);
        handleParagraphResponse(data);
        break;
    case FromMainControl::RequestChecksum:
        sendCrc32Value();
        break;
    case FromMainControl::MediaSelection:
        handleMediaSelection(data);
        break;
    case FromMainControl::NfcCardResult:
        handleNfcResult(data);
        break;
    // This command needs its own empty case, otherwise the default branch would pass it on as a
    // display request.
    case FromMainControl::Ignored:
        break;
    case FromMainControl::Reboot:
        handleReboot(data);
        break;
    default:
        // Commands without a case above end here, among them the requests 0x80 to 0x84. Just the
        // command is handed over, not the data.
        handleDisplayRequest(command);
        break;
    }
}

// The parts of the report are guarded separately: the status needs one byte, the two times need a
// size of 8 and the flag word needs 11. A short report can therefore still change the view.
void MainControlTelegrams::handleTanningStatus(const QByteArray& data)
{
    if (data.isEmpty())
        return;

    ApplicationController* app = ApplicationController::getInstance();
    Kx30TelegramManager* manager = Kx30TelegramManager::getInstance();
    const uchar status = at(data, 0);

    // Sets the three state flags together so that none survives from the previous status. In the
    // calls below at most one of them is true.
    auto setFlags = [manager](bool session, bool cooling, bool clean) {
        manager->setIsTanningSession(session);
        manager->setIsCoolingState(cooling);
        manager->setIsCleanDeviceState(clean);
    };

    switch (status) {
    case EnumProviderClass::SHUTDOWN_STATUS:
        emit app->goToEmergencyOffState();
        // Emergency off clears the cooling flag alone; the session and clean-device flags keep
        // their values.
        manager->setIsCoolingState(false);
        break;
    case EnumProviderClass::BOOTING_STATUS:
        qCDebug(kx30Telegrams) << "tanning status: booting";
        setFlags(false, false, false);
        emit app->goToBootingState();
        break;
    case EnumProviderClass::REMOTE_START_STATUS:
    case EnumProviderClass::TIMESESSION_STATUS:
    case EnumProviderClass::DEMOMODE_STATUS:
    case EnumProviderClass::COINSESSION_STATUS:
    case EnumProviderClass::SERVICESESSION_STATUS:
        // All these kinds of session share one view. The flags are set before the signal here, so
        // a directly connected slot already finds the session flag set; the cool-down, setup,
        // service and clean-device cases emit first.
        setFlags(true, false, false);
        emit app->goToSessionModeState();
        break;
    case EnumProviderClass::STANDBY_STATUS:
    case EnumProviderClass::PREPMODE_STATUS:
        // Status reports also arrive while the service-menu login is open, and without this test a
        // standby report would close it. The flags are updated regardless, and setIsPsmLoginView()
        // chooses the view to return to when the login ends.
        if (!manager->isPsmLoginView())
            emit app->goToStandbyModeState();
        setFlags(false, false, false);
        break;
    // This status changes neither the view nor the three flags, but the flag word and times below
    // are still evaluated.
    case EnumProviderClass::DOROKA_SESSION_STATUS:
        break;
    case EnumProviderClass::COOLDOWN_STATUS:
        emit app->goToCoolDownState();
        setFlags(false, true, false);
        break;
    case EnumProviderClass::SETUP_STATUS:
        emit app->goToSetupState();
        setFlags(false, false, false);
        break;
    case EnumProviderClass::TEST_STATUS:
        emit app->goToServiceState();
        setFlags(false, false, false);
        break;
    case EnumProviderClass::WAITCLEAN_STATUS:
        emit app->goToCleanDeviceState();
        setFlags(false, false, true);
        break;
    case EnumProviderClass::ERROR_STATUS:
        setFlags(false, false, false);
        // An error does not push the login view away either. It is remembered through
        // setLastTanningStatus() below, so leaving the login leads to the matching error view.
        if (!manager->isPsmLoginView()) {
            if (app->error2Mode())
                emit app->goToError2State();
            else
                emit app->goToErrorState();
        }
        break;
    // An unknown status clears the three flags but leaves the view on show. The text is built
    // before the call and captured by value, so the callback does not depend on the data array.
    default: {
        Kx30TelegramManager::getInstance()->decoderLog(Kx30TelegramManager::LogUnknownTanningStatus)
            .report([shown = Kx30Link::limitedHex(data)](int n) {
                qDebug().noquote() << QStringLiteral("unknown tanning status: ") + shown + Kx30Link::repeatNote(n);
            });
        setFlags(false, false, false);
        break;
    }
    }

    // Stored for unknown statuses too, and read by setIsPsmLoginView() to choose between the error
    // and standby views. As this comes after the switch, a slot called directly by a view signal
    // above still reads the previous status.
    app->setLastTanningStatus(status);

    quint32 flags = 0;
    const bool haveFlags = data.size() >= 11;
    if (haveFlags) {
        // The low byte comes first. Each byte is widened to quint32 before the shift, because a
        // promoted int would reach its sign bit when 0x80 is shifted by 24. Bytes 00 01 00 01 give
        // 0x01000100, which sets bits 8 and 24: lamp hours expired and graphical UI active.
        flags = quint32(at(data, 7)) | (quint32(at(data, 8)) << 8) | (quint32(at(data, 9)) << 16)
              | (quint32(at(data, 10)) << 24);
    }
    // From here on the signals go out for short reports as well; the flag word is then 0 and they
    // all carry false.
    manager->setIsGraphicalUIActive(bitSet(flags, TanningFlag::GraphicalUiActive));
    // Either of two bits is enough: bit 8 is the lowest bit of data[8], bit 19 is bit 3 of
    // data[9].
    emit app->lampsOperatingHoursExpiredChanged(bitSet(flags, TanningFlag::LampHoursExpired)
                                                || bitSet(flags, TanningFlag::LampHoursExpiredToo));
    emit app->lampOutputReducedChanged(bitSet(flags, TanningFlag::LampOutputReduced));
    emit app->highPressureLampsOpertingHoursExpiredChanged(bitSet(flags, TanningFlag::HighPressureLampHoursExpired));
    emit app->shoulderTannerLampsOpertingHoursExpiredChanged(bitSet(flags, TanningFlag::ShoulderTannerLampHoursExpired));
    emit app->airFilterOperatingHoursExpiredChanged(bitSet(flags, TanningFlag::AirFilterHoursExpired));
    emit app->airConditionOperatingHoursExpiredChanged(bitSet(flags, TanningFlag::AirConditionHoursExpired));
    emit app->brumixOperatingHoursExpiredChanged(bitSet(flags, TanningFlag::BrumixHoursExpired));
    emit app->aromaOperatingHoursExpiredChanged(bitSet(flags, TanningFlag::AromaHoursExpired));
    emit app->error2ShowInfoButtonChanged(bitSet(flags, TanningFlag::Error2ShowInfoButton));

    // Both times are 16 bits, low byte first: 0x2C 0x01 gives 300. A shorter report keeps the
    // times from before.
    if (data.size() >= 8) {
        app->setCurrentSessionTime(static_cast<uint16_t>(at(data, 3) | (at(data, 4) << 8)));
        app->setCoolDownTime(static_cast<uint16_t>(at(data, 5) | (at(data, 6) << 8)));
    }
}

// data[0] names the unit; in most layouts data[1] is the value and data[2] the flags. The required
// length differs by unit, so each case or delegated handler tests its own. Units without a case
// are ignored.
void MainControlTelegrams::handleUnitState(const QByteArray& data)
{
    if (data.isEmpty())
        return;

    ApplicationController* app = ApplicationController::getInstance();
    Kx30TelegramManager* manager = Kx30TelegramManager::getInstance();
    const int n = data.size();

    switch (at(data, 0)) {
    case Unit::BodyFan:
    case Unit::FaceFan:
    case Unit::FootFan:
        handleFanState(data);
        break;
    case Unit::FaceLamps:
    case Unit::BodyLamps:
    case Unit::LedLamps:
    case Unit::ActiveLight:
        handleLampState(data);
        break;
    case Unit::TanningLamps:
    case Unit::AirCondition:
    case Unit::Aroma:
    case Unit::Brumix:
    case Unit::VoiceGuide:
    case Unit::EffectLight:
        handleSwitchState(data);
        break;
    case Unit::Kalvor: {
        if (n < 6)
            break;
        const uchar flags = at(data, 2);
        // With the flag clear just the presence is passed on; level, lock and limits keep what was
        // last reported.
        const bool present = flags & UnitStateFlag::Valid;
        manager->setHasKalvor(present);
        if (present) {
            forwardReportedLevel(app->kalvorValue(), at(data, 1), &ApplicationController::setKalvorValue,
                                 &ApplicationController::kalvorValueChanged);
            app->setKalvorLocked(flags & UnitStateFlag::KalvorLocked);
            app->setKalvorValid(true);
            app->setKalvorMinValue(at(data, 3));
            app->setKalvorMaxValue(at(data, 4));
        }
        break;
    }
    case Unit::Volume:
        // A report without the flags byte marks the volume as not valid but leaves the level
        // alone.
        if (n < 3) {
            app->setAudioVolumeValid(false);
            break;
        }
        // The flags byte is read as BCD before the bit test: 0x01 gives 1 and is valid, 0x10 gives
        // 10, an even number, and is not.
        app->setAudioVolumeValid(bcdValue(at(data, 2)) & 0x01);
        forwardReportedLevel(app->audioVolume(), at(data, 1), &ApplicationController::setAudioVolume,
                             &ApplicationController::audioVolumeChanged);
        break;
    case Unit::MusicPlayer: {
        if (n < 3)
            break;
        // Also read as BCD: 0x05 gives 5, which sets bit 0 for valid and bit 2 for paused.
        const int flags = bcdValue(at(data, 2));
        app->setMusicChannelValid(flags & 0x01);
        app->setPaused(flags & UnitStateFlag::MusicPaused);
        break;
    }
    case Unit::Velnix: {
        // A report too short to hold the flags byte counts as missing, the same as a clear valid
        // bit.
        const uchar presence = n >= 3 ? at(data, 2) : 0;
        if (!(presence & UnitStateFlag::Valid)) {
            app->setVelnixValid(EnumProviderClass::VELNIX_NOT_VALID);
            break;
        }
        // Once reported as missing, Velnix stays missing until the next start.
        if (app->velnixValid() == EnumProviderClass::VELNIX_VALID_UNDEFINED)
            app->setVelnixValid(EnumProviderClass::VELNIX_IS_VALID);
        // The value is stored even while Velnix stays marked as missing.
        if (n >= 2)
            app->setVelnix(at(data, 1));
        break;
    }
    case Unit::TanningProgram: {
        if (n < 5)
            break;
        const uchar count = at(data, 4);
        // The programs build on each other: a count of 2 reports sensitive and medium as present,
        // intensive as absent and "none" as false. A count above 3 sends none of these signals,
        // yet the count itself is still stored.
        if (count <= 3) {
            emit app->tanningProgramSensitiveExistChanged(count >= 1);
            emit app->tanningProgramMediumExistChanged(count >= 2);
            emit app->tanningProgramIntensiveExistChanged(count >= 3);
            emit app->noTanningProgramExist(count == 0);
        }
        app->setProgramCount(count);
        app->setTanningProgram(at(data, 1));
        break;
    }
    case Unit::BluetoothPairing: {
        if (n < 2)
            break;
        // Bit 1 means paired and a byte of 0 means not paired. Other values, such as 0x01, leave
        // the pairing state unchanged.
        const uchar paired = at(data, 1);
        if (paired & UnitStateFlag::BluetoothPaired)
            app->setBluetoothPaired(true);
        else if (paired == 0)
            app->setBluetoothPaired(false);
        break;
    }
    case Unit::AudioSource:
        handleAudioSource(data);
        break;
    case Unit::Bass:
        if (n >= 2)
            app->setAudioBass(at(data, 1));
        break;
    case Unit::Treble:
        if (n >= 2)
            app->setAudioTreble(at(data, 1));
        break;
    case Unit::AudioDirectory:
        // The name starts at byte 5. A shorter report clears it, and one of exactly five bytes
        // does too, because mid(5) is then empty.
        if (n < 5)
            app->setAudioDir(QString());
        else
            app->setAudioDir(QString::fromLatin1(upToFirstZero(data.mid(5))).trimmed());
        break;
    case Unit::VoiceControl: {
        if (n < 3)
            break;
        manager->setHasVoiceControl(at(data, 2) & UnitStateFlag::Valid);
        // Presence and switch state are independent. A value that is neither 0x81 nor 0x80 leaves
        // the state as it was.
        const uchar value = at(data, 1);
        if (value == UnitStateValue::On)
            manager->onVoiceControlChanged(true);
        else if (value == UnitStateValue::Off)
            manager->onVoiceControlChanged(false);
        break;
    }
    default:
        break;
    }
}

// Bytes 1 to 4 hold level, flags, minimum and maximum. A report of fewer than six bytes is ignored
// completely, so level and limits stay consistent with each other.
void MainControlTelegrams::handleFanState(const QByteArray& data)
{
    if (data.size() < 6)
        return;

    ApplicationController* app = ApplicationController::getInstance();
    const uchar level = at(data, 1);
    const bool valid = at(data, 2) & UnitStateFlag::Valid;
    // Both pointers start as null and are filled by the matching case. The default branch returns,
    // so they are never used unset.
    FanKeys keys {};

    switch (at(data, 0)) {
    case Unit::BodyFan:
        app->setBodyFanValid(valid);
        forwardReportedLevel(app->bodyFanLevel(), level, &ApplicationController::setBodyFanLevel,
                             &ApplicationController::bodyFanLevelChanged);
        keys = { "bodyFanMinimumValue", "bodyFanMaximumValue" };
        break;
    case Unit::FaceFan:
        app->setFaceFanValid(valid);
        forwardReportedLevel(app->faceFanLevel(), level, &ApplicationController::setFaceFanLevel,
                             &ApplicationController::faceFanLevelChanged);
        keys = { "faceFanMinimumValue", "faceFanMaximumValue" };
        break;
    case Unit::FootFan:
        app->setFootFanValid(valid);
        forwardReportedLevel(app->footFanLevel(), level, &ApplicationController::setFootFanLevel,
                             &ApplicationController::footFanLevelChanged);
        keys = { "footFanMinimumValue", "footFanMaximumValue" };
        break;
    default:
        return;
    }

    // An absent key reads as 0, so a limit of 0 is not stored until another arrived.
    const QString minKey = QString::fromLatin1(keys.minimum);
    const QString maxKey = QString::fromLatin1(keys.maximum);
    // The setter is called just for a limit that differs from the stored one, so repeated reports
    // with the same range cause no further calls.
    if (app->fanMinMax().value(minKey, 0) != at(data, 3))
        app->setFanMinMax(minKey, at(data, 3));
    if (app->fanMinMax().value(maxKey, 0) != at(data, 4))
        app->setFanMinMax(maxKey, at(data, 4));
}

// Same byte layout as a fan report, with more flags. The four units differ in their setters and
// key names but share the limit handling at the end.
void MainControlTelegrams::handleLampState(const QByteArray& data)
{
    if (data.size() < 6)
        return;

    ApplicationController* app = ApplicationController::getInstance();
    const uchar value = at(data, 1);
    // 0x13 has bits 0, 1 and 4 set: valid, locked and at minimum. 0x41 has bits 0 and 6: valid
    // with a delayed switch-off.
    const uchar flags = at(data, 2);
    const bool valid = flags & UnitStateFlag::Valid;
    const bool locked = flags & UnitStateFlag::Locked;
    const bool atMinimum = flags & UnitStateFlag::AtMinimum;
    const bool delayedOff = flags & UnitStateFlag::DelayedOff;
    LampKeys keys {};

    switch (at(data, 0)) {
    case Unit::FaceLamps:
        app->setFaceLampValid(valid);
        forwardReportedLevel(app->faceLampValue(), value, &ApplicationController::setFaceLampValue,
                             &ApplicationController::faceLampValueChanged);
        app->setFaceLampLocked(locked);
        app->setFaceLampDelayOff(delayedOff);
        app->setFaceLampIsMin(atMinimum);
        keys = { "faceLampMinimumValue", "faceLampMaximumValue" };
        break;
    case Unit::BodyLamps:
        forwardReportedLevel(app->bodyLampValue(), value, &ApplicationController::setBodyLampValue,
                             &ApplicationController::bodyLampValueChanged);
        app->setBodyLampValid(valid);
        app->setBodyLampLocked(locked);
        app->setBodyLampDelayOff(delayedOff);
        app->setBodyLampIsMin(atMinimum);
        keys = { "bodyLampMinimumValue", "bodyLampMaximumValue" };
        break;
    case Unit::LedLamps:
        // This comparison must stay ahead of forwardReportedLevel(), which updates the cached
        // level; afterwards the two would be equal and the change would go unnoticed. Just 0xAF
        // counts as on, any other new level reports off.
        if (value != app->ledValue())
            emit app->pellixLedStateChanged(value == UnitStateValue::PellixLedOn);
        forwardReportedLevel(app->ledValue(), value, &ApplicationController::setLedValue,
                             &ApplicationController::ledValueChanged);
        app->setLedLampValid(valid);
        app->setLedLampLocked(locked);
        app->setLedDelayOff(delayedOff);
        app->setLedLampIsMin(atMinimum);
        keys = { "ledLampMinimumValue", "ledLampMaximumValue" };
        break;
    case Unit::ActiveLight:
        // Active light feeds the same signal as the LED lamps, so whichever of the two changed
        // last determines the state receivers see. The order matters for the same reason as there.
        if (value != app->activeLightValue())
            emit app->pellixLedStateChanged(value == UnitStateValue::PellixLedOn);
        forwardReportedLevel(app->activeLightValue(), value, &ApplicationController::setActiveLightValue,
                             &ApplicationController::activeLightValueChanged);
        // The at-minimum flag is not passed on for this unit.
        app->setActiveLightValid(valid);
        app->setActiveLightLocked(locked);
        app->setActiveLightDelayOff(delayedOff);
        keys = { "activeLightMinimumValue", "activeLightMaximumValue" };
        break;
    default:
        return;
    }

    const QString minKey = QString::fromLatin1(keys.minimum);
    const QString maxKey = QString::fromLatin1(keys.maximum);
    // As with the fans, an absent key reads as 0, so a first limit of 0 is not stored and still
    // reads as 0.
    if (app->lampMinMax().value(minKey, 0) != at(data, 3))
        app->setLampMinMax(minKey, at(data, 3));
    if (app->lampMinMax().value(maxKey, 0) != at(data, 4))
        app->setLampMinMax(maxKey, at(data, 4));
}

// These reports carry no limits, so three bytes are enough: unit, value and flags.
void MainControlTelegrams::handleSwitchState(const QByteArray& data)
{
    if (data.size() < 3)
        return;

    ApplicationController* app = ApplicationController::getInstance();
    const uchar value = at(data, 1);
    const uchar flags = at(data, 2);
    const bool valid = flags & UnitStateFlag::Valid;
    // On and off are tested separately because a value may be neither. With 0x85 both are false,
    // and the units that test them keep their stored state while their valid flag is still
    // updated.
    const bool on = value == UnitStateValue::On;
    const bool off = value == UnitStateValue::Off;

    switch (at(data, 0)) {
    case Unit::TanningLamps:
        // The tanning lamps have no such third case: everything except 0x81 counts as off.
        app->setLampsStateOff(!on);
        break;
    case Unit::AirCondition:
        if (on || off)
            app->setAirConditionState(on);
        app->setAirConditionValid(valid);
        app->setAirConditionDelayOff(flags & UnitStateFlag::DelayedOff);
        break;
    case Unit::Aroma:
        if (on || off)
            app->setAromaState(on);
        app->setAromaValid(valid);
        break;
    case Unit::Brumix:
        // Brumix reports an intensity instead of on or off, so the whole value byte becomes the
        // enum value.
        app->setBrumixIntensity(static_cast<EnumProviderClass::BrumixIntensity>(value));
        app->setBrumixValid(valid);
        break;
    case Unit::VoiceGuide:
        app->setVoiceGuideValid(valid);
        if (on || off)
            app->setVoiceGuideState(on);
        break;
    case Unit::EffectLight:
        app->setEffectIlluminationValid(valid);
        if (on || off)
            app->setEffectIlluminationState(on ? 1 : 0);
        break;
    default:
        break;
    }
}

// Works in two stages: five bytes are enough for the source, and nine are needed before the track
// text is read. Below five bytes the text is cleared, but source and valid flag stay.
void MainControlTelegrams::handleAudioSource(const QByteArray& data)
{
    ApplicationController* app = ApplicationController::getInstance();
    const int n = data.size();

    if (n < 5) {
        app->setAudioSong(QString());
        app->setAudioArtist(QString());
        return;
    }

    app->setAudioSourceValid(at(data, 2) & UnitStateFlag::Valid);
    // An unknown source code keeps the previous source; the track text is still evaluated.
    switch (at(data, 1)) {
    case UnitStateValue::AudioSourceOff:
        app->setAudioSource(EnumProviderClass::AUDIOOFF);
        break;
    case UnitStateValue::AudioSourceBluetooth:
        app->setAudioSource(EnumProviderClass::BLUETOOTH);
        break;
    case UnitStateValue::AudioSourceSdCard:
        app->setAudioSource(EnumProviderClass::SDCARD);
        break;
    case UnitStateValue::AudioSourceStudioChannel:
        app->setAudioSource(EnumProviderClass::STUDIOCHANNEL);
        break;
    default:
        break;
    }

    // With five to eight bytes the source is updated and the song and artist on show are kept.
    if (n < 9)
        return;

    // Track text: interpreter, 0x7D, title, 0x7E, further text.
    const QList<QByteArray> parts = data.mid(5).split(UnitStateValue::TrackTitleSeparator);
    // split() returns at least one part, so a single part means that the separator is absent.
    // Artist and title cannot be told apart then, and both are cleared.
    if (parts.size() < 2) {
        app->setAudioSong(QString());
        app->setAudioArtist(QString());
        return;
    }
    // Splitting the raw bytes before decoding is sound, because 0x7D and 0x7E are ASCII and never
    // occur inside a multi-byte UTF-8 character.
    const QString artist = QString::fromUtf8(upToFirstZero(parts.at(0)));
    // "Duo}Tune~Live" gives the artist "Duo" and the title "Tune"; the text after 0x7E is dropped,
    // as is anything after a second 0x7D.
    const QByteArray titlePart = parts.at(1).split(UnitStateValue::TrackEndSeparator).first();
    const QString title = QString::fromUtf8(upToFirstZero(titlePart));
    app->setAudioSong(title);
    app->setAudioArtist(artist);
}
