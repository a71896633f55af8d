/*
 * Keeps the screen's copy of the comfort settings and carries them both ways between QML and the
 * main control. Requests leave through the set functions, which turn a value into a byte and hand
 * it to sendComfort without touching the copy. Records arrive through the cache's signals: a slot
 * stores the value, raises the property's NOTIFY signal if it differs, and then raises
 * valueReported in either case. The store functions serve both the slots and QML writes, so the
 * two follow the same comparison.
 */
#include "comfortsetupcontroller.h"

#include "customerconversions.h"
#include "customerlink.h"

using namespace CustomerLink;
using namespace Kx30Vocabulary;
using CustomerConversions::levelFromProfileCode;
using CustomerConversions::profileCodeFromLevel;

namespace {

// Serves the plain switches: aroma, voice guide, Bluetooth and voice control.
quint8 comfortSwitchValue(bool on)
{
    return on ? ComfortValue::On : ComfortValue::Off;
}

// Face tanner and beauty light are switched on with their own comfort value.
quint8 lightSwitchValue(bool on)
{
    // Off is the same value as for the plain switches; only the on side differs.
    return on ? ComfortValue::LampOn : ComfortValue::Off;
}

} // namespace

// Nothing is taken from the cache: every value stays "not reported" until the main
// control's first comfort record for it.
ComfortSetupController::ComfortSetupController(QObject *parent)
    : QObject(parent)
    , m_audioSourceState(EnumProviderClass::AUDIO_SOURCE_UNDEFINED)
    , m_brumixIntensity(EnumProviderClass::UNDEFINED)
    , m_bluetooth(false)
    , m_hasBluetooth(false)
    , m_faceTanner(false)
    , m_beautyLight(false)
    , m_voiceGuide(false)
    , m_aromaState(false)
    , m_voiceControlState(false)
    , m_hasVoiceControl(false)
    , m_faceFanLevel(0xFF)
    , m_bodyFanLevel(0xFF)
    , m_kalvorLevel(0xFF)
{
    // The direct connections make a record stored and reported before the cache's emit returns.
    ApplicationController *ac = cache();
    connect(ac, &ApplicationController::comfortAudioSourceStateChanged, this,
            &ComfortSetupController::onAudioSourceStateChanged, Qt::DirectConnection);
    connect(ac, &ApplicationController::comfortBluetoothStateChanged, this,
            &ComfortSetupController::onBluetoothStateChanged, Qt::DirectConnection);
    connect(ac, &ApplicationController::comfortHasBluetoothChanged, this,
            &ComfortSetupController::onHasBluetoothChanged, Qt::DirectConnection);
    connect(ac, &ApplicationController::comfortFaceTannerStateChanged, this,
            &ComfortSetupController::onFaceTannerStateChanged, Qt::DirectConnection);
    connect(ac, &ApplicationController::comfortBeautyLightChanged, this,
            &ComfortSetupController::onBeautyLightStateChanged, Qt::DirectConnection);
    connect(ac, &ApplicationController::comfortFaceFanLevelChanged, this,
            &ComfortSetupController::onFaceFanLevelChanged, Qt::DirectConnection);
    connect(ac, &ApplicationController::comfortBodyFanLevelChanged, this,
            &ComfortSetupController::onBodyFanLevelChanged, Qt::DirectConnection);
    connect(ac, &ApplicationController::comfortKalvorLevelChanged, this,
            &ComfortSetupController::onKalvorLevelChanged, Qt::DirectConnection);
    connect(ac, &ApplicationController::comfortAromaStateChanged, this,
            &ComfortSetupController::onAromaStateChanged, Qt::DirectConnection);
    connect(ac, &ApplicationController::comfortVoiceControlStateChanged, this,
            &ComfortSetupController::onVoiceControlStateChanged, Qt::DirectConnection);
    connect(ac, &ApplicationController::comfortHasVoiceControlChanged, this,
            &ComfortSetupController::onHasVoiceControlChanged, Qt::DirectConnection);
    connect(ac, &ApplicationController::comfortVoiceGuideStateChanged, this,
            &ComfortSetupController::onVoiceGuideStateChanged, Qt::DirectConnection);
    connect(ac, &ApplicationController::comfortBrumixIntensityStateChanged, this,
            &ComfortSetupController::onBrumixIntensityStateChanged, Qt::DirectConnection);
    // Links the outgoing signal to the telegram manager. Without this connection the set functions
    // would emit to no receiver and no comfort request would leave.
    connect(this, &ComfortSetupController::sendTelegramComfortStateChanged, manager(),
            &Kx30TelegramManager::onTelegramToSendToMainControl, Qt::DirectConnection);
}

EnumProviderClass::AudioSource ComfortSetupController::audioSourceState() const
{
    // Gives AUDIO_SOURCE_UNDEFINED until a record or a QML write has stored a source.
    return static_cast<EnumProviderClass::AudioSource>(m_audioSourceState);
}

EnumProviderClass::BrumixIntensity ComfortSetupController::brumixIntensity() const
{
    return static_cast<EnumProviderClass::BrumixIntensity>(m_brumixIntensity);
}

// --- store-locally WRITE accessors

void ComfortSetupController::storeAudioSourceState(EnumProviderClass::AudioSource audioSourceState)
{
    // The comparison also ends binding loops: when QML writes back the value it has just been
    // signalled, nothing is emitted again.
    if (storeChanged(m_audioSourceState, static_cast<int>(audioSourceState)))
        emit audioSourceStateChanged();
}

void ComfortSetupController::storeBluetooth(bool bluetooth)
{
    // The flag starts false, so a first record of false raises no NOTIFY signal; valueReported is
    // then the only sign that the record came.
    if (storeChanged(m_bluetooth, bluetooth))
        emit bluetoothStateChanged();
}

void ComfortSetupController::storeFaceTanner(bool faceTanner)
{
    if (storeChanged(m_faceTanner, faceTanner))
        emit faceTannerChanged();
}

void ComfortSetupController::storeBeautyLight(bool beautyLight)
{
    if (storeChanged(m_beautyLight, beautyLight))
        emit beautyLightChanged();
}

void ComfortSetupController::storeFaceFanLevel(uchar faceFanLevel)
{
    // Expects a level, not a profile code; the slot converts before it calls this. The starting
    // value 0xFF differs from level 0, so a first reported 0 is still signalled.
    if (storeChanged(m_faceFanLevel, faceFanLevel))
        emit faceFanLevelChanged();
}

void ComfortSetupController::storeBodyFanLevel(uchar bodyFanLevel)
{
    if (storeChanged(m_bodyFanLevel, bodyFanLevel))
        emit bodyFanLevelChanged();
}

void ComfortSetupController::storeKalvorLevel(uchar kalvorLevel)
{
    if (storeChanged(m_kalvorLevel, kalvorLevel))
        emit kalvorLevelChanged();
}

void ComfortSetupController::storeAromaState(bool aromaState)
{
    if (storeChanged(m_aromaState, aromaState))
        emit aromaStateChanged();
}

void ComfortSetupController::storeVoiceGuide(bool voiceGuide)
{
    if (storeChanged(m_voiceGuide, voiceGuide))
        emit voiceGuideChanged();
}

void ComfortSetupController::storeBrumixIntensity(EnumProviderClass::BrumixIntensity brumixIntensity)
{
    // Compared as the full int, not cut to a byte as in the request, so the value returned by the
    // getter is the one that was stored.
    if (storeChanged(m_brumixIntensity, static_cast<int>(brumixIntensity)))
        emit brumixIntensityChanged();
}

// --- comfort requests

void ComfortSetupController::sendComfort(quint8 code, quint8 value)
{
    // Common exit of all comfort requests: the code names the setting and the value byte its new
    // state. The connection to the manager is direct, so the manager's slot has run when this
    // returns.
    emit sendTelegramComfortStateChanged(ToMainControl::ComfortSetting, payload(code, value));
}

void ComfortSetupController::setAudioSourceState(EnumProviderClass::AudioSource audioSourceState)
{
    // The GUI's source number is sent as it is, without the translation to unit values that
    // AudioSourceController makes. Only the low byte fits the payload.
    sendComfort(Comfort::AudioSource, static_cast<quint8>(audioSourceState & 0xFF));
}

void ComfortSetupController::setFaceTanner(bool faceTannerState)
{
    // Needs the lamp value for on; the plain switch value would be a different request.
    sendComfort(Comfort::FaceTanner, lightSwitchValue(faceTannerState));
}

void ComfortSetupController::setBeautyLight(bool beautyLightState)
{
    sendComfort(Comfort::BeautyLight, lightSwitchValue(beautyLightState));
}

void ComfortSetupController::setAromaState(bool aromaState)
{
    sendComfort(Comfort::Aroma, comfortSwitchValue(aromaState));
}

void ComfortSetupController::setVoiceGuide(bool voiceGuideState)
{
    sendComfort(Comfort::VoiceGuide, comfortSwitchValue(voiceGuideState));
}

void ComfortSetupController::setBrumixIntensity(EnumProviderClass::BrumixIntensity brumixIntensity)
{
    // The enum number itself is the value byte; bits above the lowest eight are dropped.
    sendComfort(Comfort::Brumix, static_cast<quint8>(brumixIntensity & 0xFF));
}

void ComfortSetupController::setBluetooth(bool bluetooth)
{
    sendComfort(Comfort::Bluetooth, comfortSwitchValue(bluetooth));
}

void ComfortSetupController::setFaceFanLevel(uchar faceFanLevel)
{
    // The screen works with levels and the telegram with profile codes, so the level is converted
    // on the way out; onFaceFanLevelChanged converts the other way.
    sendComfort(Comfort::FaceFan, profileCodeFromLevel(faceFanLevel));
}

void ComfortSetupController::setBodyFanLevel(uchar bodyFanLevel)
{
    sendComfort(Comfort::BodyFan, profileCodeFromLevel(bodyFanLevel));
}

void ComfortSetupController::setKalvorLevel(uchar kalvorLevel)
{
    sendComfort(Comfort::Kalvor, profileCodeFromLevel(kalvorLevel));
}

void ComfortSetupController::setVoiceControlState(bool voiceControlState)
{
    // Sent without looking at m_hasVoiceControl; whoever calls this decides whether the setting is
    // offered.
    sendComfort(Comfort::VoiceControl, comfortSwitchValue(voiceControlState));
}

// --- comfort records from the cache: every slot runs at every record, changed or not

void ComfortSetupController::report(const char *property)
{
    // The text must equal the Q_PROPERTY name letter for letter, since QML compares it at run time
    // and the compiler can't check it. It isn't the signal's name: "bluetooth" belongs to
    // bluetoothStateChanged.
    emit valueReported(QString::fromLatin1(property));
}

void ComfortSetupController::onAudioSourceStateChanged(EnumProviderClass::AudioSource currentAudioSourceState)
{
    // Store first, report second: a handler of valueReported that reads the property must find the
    // new value.
    storeAudioSourceState(currentAudioSourceState);
    report("audioSourceState");
}

void ComfortSetupController::onBluetoothStateChanged(bool bluetoothState)
{
    storeBluetooth(bluetoothState);
    report("bluetooth");
}

void ComfortSetupController::onHasBluetoothChanged(bool hasBluetooth)
{
    // Stored here directly, because the property is read-only for QML and has no store function.
    if (storeChanged(m_hasBluetooth, hasBluetooth))
        emit hasBluetoothChanged();
    report("hasBluetooth");
}

void ComfortSetupController::onFaceTannerStateChanged(bool currentFaceTannerState)
{
    storeFaceTanner(currentFaceTannerState);
    report("faceTanner");
}

void ComfortSetupController::onBeautyLightStateChanged(bool currentBeautyLightState)
{
    // Example: the stored value is false, the customer moves the switch to on, and the main
    // control answers with off. The store finds no difference and stays silent, but the report
    // that follows lets the screen move the switch back.
    storeBeautyLight(currentBeautyLightState);
    report("beautyLight");
}

void ComfortSetupController::onFaceFanLevelChanged(EnumProviderClass::ProfileValue currentFaceFanLevel)
{
    // Converted before storing, so the comparison is made between levels. Storing the raw profile
    // code would show a wrong slider position and signal a change after a QML write of the same
    // level.
    storeFaceFanLevel(levelFromProfileCode(currentFaceFanLevel));
    report("faceFanLevel");
}

void ComfortSetupController::onBodyFanLevelChanged(EnumProviderClass::ProfileValue currentBodyFanLevel)
{
    storeBodyFanLevel(levelFromProfileCode(currentBodyFanLevel));
    report("bodyFanLevel");
}

void ComfortSetupController::onKalvorLevelChanged(EnumProviderClass::ProfileValue currentKalvorLevel)
{
    storeKalvorLevel(levelFromProfileCode(currentKalvorLevel));
    report("kalvorLevel");
}

void ComfortSetupController::onAromaStateChanged(bool currentAromaState)
{
    storeAromaState(currentAromaState);
    report("aromaState");
}

void ComfortSetupController::onVoiceControlStateChanged(bool currenVoiceControlState)
{
    // QML can't write this property, so its value comes from the records alone, even though
    // setVoiceControlState can request a change.
    if (storeChanged(m_voiceControlState, currenVoiceControlState))
        emit voiceControlStateChanged();
    report("voiceControlState");
}

void ComfortSetupController::onHasVoiceControlChanged(bool hasVoiceControl)
{
    // Availability and state are separate records: losing voice control here doesn't reset
    // m_voiceControlState.
    if (storeChanged(m_hasVoiceControl, hasVoiceControl))
        emit hasVoiceControlChanged();
    report("hasVoiceControl");
}

void ComfortSetupController::onVoiceGuideStateChanged(bool currentVoiceGuideState)
{
    storeVoiceGuide(currentVoiceGuideState);
    report("voiceGuide");
}

void ComfortSetupController::onBrumixIntensityStateChanged(EnumProviderClass::BrumixIntensity currentBrumixIntensity)
{
    // After a QML write of the same intensity this stays silent, and the report below is what
    // confirms the value.
    storeBrumixIntensity(currentBrumixIntensity);
    report("brumixIntensity");
}
