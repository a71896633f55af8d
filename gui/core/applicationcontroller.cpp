/*
 * Holds the current state of the device for the GUI in one process-wide object and announces
 * changes by signals. Most setters hand a field, the new value and the matching change signal to
 * updateValue; a few only store the value, so nobody is notified of those. The setters for audio
 * texts, device type, customer variant and velnix validity also push the value into other
 * controllers, whose pointers are tested first because they may not be set yet. Limits and error
 * lists are kept as collections and are announced whole.
 */
#include "applicationcontroller.h"

#include <QDebug>
#include <QDir>
#include <QQmlContext>
#include <QVariant>

#include "audiomodel.h"
#include "defaulttanningcontroller.h"
#include "deviceinfocontroller.h"
#include "errorcontroller.h"
#include "kx30logging.h"
#include "stylingcontroller.h"

ApplicationController *ApplicationController::getInstance()
{
    // Built on the first call, with initialisation that the language makes thread-safe, and
    // destroyed after main() returns. Callers share this one address and must not delete it.
    static ApplicationController instance;
    return &instance;
}

// No parent is given: a QObject parent deletes its children, and this object has static storage,
// so that delete would be invalid.
ApplicationController::ApplicationController()
    : QObject(nullptr)
{
}

ApplicationController::~ApplicationController() = default;

void ApplicationController::emitNfcReadSuccesfully(bool success)
{
    // The result travels only in the signal and is not stored, so a receiver that connects later
    // does not learn of it.
    emit nfcReadSuccesfully(success);
}

bool ApplicationController::paused() const
{
    // The log line is written on each read, not on each change, so a QML binding that is evaluated
    // again repeats it when the category is enabled.
    qCDebug(kx30Telegrams) << "paused: " << (m_paused ? "true" : "false");
    return m_paused;
}

// The parameter is one byte wide and its range is not checked here: a caller's 256 would arrive as
// 0, 257 as 1.
void ApplicationController::setFaceFanLevel(uchar value)
{
    updateValue(m_faceFanLevel, value, &ApplicationController::faceFanLevelChanged);
}

// Level and validity are separate fields with separate signals. Between the two calls a listener
// can see the new level together with the old flag, so listeners must not assume that both change
// at once.
void ApplicationController::setFaceFanValid(bool value)
{
    updateValue(m_faceFanValid, value, &ApplicationController::faceFanValidChanged);
}

void ApplicationController::setBodyFanLevel(uchar value)
{
    updateValue(m_bodyFanLevel, value, &ApplicationController::bodyFanLevelChanged);
}

void ApplicationController::setBodyFanValid(bool value)
{
    updateValue(m_bodyFanValid, value, &ApplicationController::bodyFanValidChanged);
}

void ApplicationController::setFootFanLevel(uchar value)
{
    updateValue(m_footFanLevel, value, &ApplicationController::footFanLevelChanged);
}

void ApplicationController::setFootFanValid(bool value)
{
    updateValue(m_footFanValid, value, &ApplicationController::footFanValidChanged);
}

// Value, lock, validity, delay and minimum of a lamp are five independent fields. Setting the
// value does not adjust the others; a caller that changes several must call each setter.
void ApplicationController::setBodyLampValue(uchar value)
{
    updateValue(m_bodyLampValue, value, &ApplicationController::bodyLampValueChanged);
}

void ApplicationController::setBodyLampLocked(bool value)
{
    updateValue(m_bodyLampLocked, value, &ApplicationController::bodyLampLockedChanged);
}

void ApplicationController::setBodyLampValid(bool value)
{
    updateValue(m_bodyLampValid, value, &ApplicationController::bodyLampValidChanged);
}

void ApplicationController::setBodyLampDelayOff(bool value)
{
    updateValue(m_bodyLampDelayOff, value, &ApplicationController::bodyLampDelayOffChanged);
}

// The flag comes from the caller; it is not worked out from the lamp value or from the limits kept
// by setLampMinMax().
void ApplicationController::setBodyLampIsMin(bool value)
{
    updateValue(m_bodyLampIsMin, value, &ApplicationController::bodyLampIsMinChanged);
}

void ApplicationController::setFaceLampValue(uchar value)
{
    updateValue(m_faceLampValue, value, &ApplicationController::faceLampValueChanged);
}

void ApplicationController::setFaceLampLocked(bool value)
{
    updateValue(m_faceLampLocked, value, &ApplicationController::faceLampLockedChanged);
}

void ApplicationController::setFaceLampValid(bool value)
{
    updateValue(m_faceLampValid, value, &ApplicationController::faceLampValidChanged);
}

void ApplicationController::setFaceLampDelayOff(bool value)
{
    updateValue(m_faceLampDelayOff, value, &ApplicationController::faceLampDelayOffChanged);
}

void ApplicationController::setFaceLampIsMin(bool value)
{
    updateValue(m_faceLampIsMin, value, &ApplicationController::faceLampIsMinChanged);
}

void ApplicationController::setLedValue(uchar value)
{
    updateValue(m_ledValue, value, &ApplicationController::ledValueChanged);
}

// The lock is only recorded and announced. setLedValue() does not consult it, so a value still
// gets through while the lock is set.
void ApplicationController::setLedLampLocked(bool value)
{
    updateValue(m_ledLampLocked, value, &ApplicationController::ledLampLockedChanged);
}

void ApplicationController::setLedLampValid(bool value)
{
    updateValue(m_ledLampValid, value, &ApplicationController::ledLampValidChanged);
}

void ApplicationController::setLedDelayOff(bool value)
{
    updateValue(m_ledDelayOff, value, &ApplicationController::ledDelayOffChanged);
}

void ApplicationController::setLedLampIsMin(bool value)
{
    updateValue(m_ledLampIsMin, value, &ApplicationController::ledLampIsMinChanged);
}

void ApplicationController::setActiveLightValue(uchar value)
{
    updateValue(m_activeLightValue, value, &ApplicationController::activeLightValueChanged);
}

void ApplicationController::setActiveLightValid(bool value)
{
    updateValue(m_activeLightValid, value, &ApplicationController::activeLightValidChanged);
}

void ApplicationController::setActiveLightLocked(bool value)
{
    updateValue(m_activeLightLocked, value, &ApplicationController::activeLightLockedChanged);
}

void ApplicationController::setActiveLightDelayOff(bool value)
{
    updateValue(m_activeLightDelayOff, value, &ApplicationController::activeLightDelayOffChanged);
}

// Not derived from the single lamp values: changing those leaves this flag as it was until a
// caller sets it.
void ApplicationController::setLampsStateOff(bool value)
{
    updateValue(m_lampsStateOff, value, &ApplicationController::lampsStateOffChanged);
}

// The value is not clamped to the minimum and maximum set below. The three arrive one by one, so
// for a moment the value can lie outside the limits, for example 5 with a new minimum of 6.
void ApplicationController::setKalvorValue(uchar value)
{
    updateValue(m_kalvorValue, value, &ApplicationController::kalvorValueChanged);
}

void ApplicationController::setKalvorMinValue(uchar value)
{
    updateValue(m_kalvorMinValue, value, &ApplicationController::kalvorMinValueChanged);
}

void ApplicationController::setKalvorMaxValue(uchar value)
{
    updateValue(m_kalvorMaxValue, value, &ApplicationController::kalvorMaxValueChanged);
}

void ApplicationController::setKalvorValid(bool value)
{
    updateValue(m_kalvorValid, value, &ApplicationController::kalvorValidChanged);
}

void ApplicationController::setKalvorLocked(bool value)
{
    updateValue(m_kalvorLocked, value, &ApplicationController::kalvorLockedChanged);
}

void ApplicationController::setAirConditionState(bool value)
{
    updateValue(m_airConditionState, value, &ApplicationController::airConditionStateChanged);
}

void ApplicationController::setAirConditionValid(bool value)
{
    updateValue(m_airConditionValid, value, &ApplicationController::airConditionValidChanged);
}

void ApplicationController::setAirConditionDelayOff(bool value)
{
    updateValue(m_airConditionDelayOff, value, &ApplicationController::airConditionDelayOffChanged);
}

// Takes the enum, not a raw number, so code that holds a received byte has to convert it before
// calling.
void ApplicationController::setBrumixIntensity(EnumProviderClass::BrumixIntensity value)
{
    updateValue(m_brumixIntensity, value, &ApplicationController::brumixIntensityChanged);
}

void ApplicationController::setBrumixValid(bool value)
{
    updateValue(m_brumixValid, value, &ApplicationController::brumixValidChanged);
}

void ApplicationController::setAromaState(bool value)
{
    updateValue(m_aromaState, value, &ApplicationController::aromaStateChanged);
}

void ApplicationController::setAromaValid(bool value)
{
    updateValue(m_aromaValid, value, &ApplicationController::aromaValidChanged);
}

void ApplicationController::setVoiceGuideState(bool value)
{
    updateValue(m_voiceGuideState, value, &ApplicationController::voiceGuideStateChanged);
}

void ApplicationController::setVoiceGuideValid(bool value)
{
    updateValue(m_voiceGuideValid, value, &ApplicationController::voiceGuideValidChanged);
}

void ApplicationController::setEffectIlluminationState(uchar value)
{
    // Stored without a signal, unlike the validity below. Bindings are not told of a new state
    // here; a reader has to fetch it.
    m_effectIlluminationState = value;
}

void ApplicationController::setEffectIlluminationValid(bool value)
{
    updateValue(m_effectIlluminationValid, value, &ApplicationController::effectIlluminationValidChanged);
}

void ApplicationController::setAudioVolume(uchar value)
{
    updateValue(m_audioVolume, value, &ApplicationController::audioVolumeChanged);
}

void ApplicationController::setAudioVolumeValid(bool value)
{
    updateValue(m_audioVolumeValid, value, &ApplicationController::audioVolumeValidChanged);
}

void ApplicationController::setAudioTreble(uchar value)
{
    updateValue(m_audioTreble, value, &ApplicationController::audioTrebleChanged);
}

void ApplicationController::setAudioBass(uchar value)
{
    updateValue(m_audioBass, value, &ApplicationController::audioBassChanged);
}

// Changes only the live source. The source kept for the comfort settings has its own field and
// setter, and neither follows the other.
void ApplicationController::setAudioSource(EnumProviderClass::AudioSource value)
{
    updateValue(m_audioSource, value, &ApplicationController::audioSourceChanged);
}

void ApplicationController::setAudioSourceValid(bool value)
{
    updateValue(m_audioSourceValid, value, &ApplicationController::audioSourceValidChanged);
}

void ApplicationController::setPaused(bool value)
{
    updateValue(m_paused, value, &ApplicationController::pausedChanged);
}

void ApplicationController::setMusicChannelValid(bool value)
{
    updateValue(m_musicChannelValid, value, &ApplicationController::musicChannelValidChanged);
}

void ApplicationController::setStudioChannelEnabled(bool value)
{
    updateValue(m_studioChannelEnabled, value, &ApplicationController::studioChannelEnabledChanged);
}

void ApplicationController::setInternalMusicEnabled(bool value)
{
    updateValue(m_internalMusicEnabled, value, &ApplicationController::internalMusicEnabledChanged);
}

void ApplicationController::setUserDeviceConnectionEnabled(bool value)
{
    updateValue(m_userDeviceConnectionEnabled, value, &ApplicationController::userDeviceConnectionEnabledChanged);
}

void ApplicationController::setStudioChannelControl(uchar value)
{
    // A plain store: no change signal goes out, although the neighbouring channel flags have one.
    m_studioChannelControl = value;
}

void ApplicationController::setBluetoothPaired(bool value)
{
    updateValue(m_bluetoothPaired, value, &ApplicationController::bluetoothPairedChanged);
}

// Sixteen bits hold 0 to 65535. A wider argument is reduced before it gets here, so 65536 would
// arrive as 0.
void ApplicationController::setCurrentSessionTime(uint16_t value)
{
    updateValue(m_currentSessionTime, value, &ApplicationController::currentSessionTimeChanged);
}

void ApplicationController::setCoolDownTime(uint16_t value)
{
    updateValue(m_coolDownTime, value, &ApplicationController::coolDownTimeChanged);
}

void ApplicationController::setLastTanningStatus(uchar value)
{
    // Nothing is emitted, so code that reacts to a new status needs another trigger.
    m_lastTanningStatus = value;
}

void ApplicationController::setTanningProgram(uchar value)
{
    updateValue(m_tanningProgram, value, &ApplicationController::tanningProgramChanged);
}

void ApplicationController::setProgramCount(uchar value)
{
    m_programCount = value;
}

void ApplicationController::setVelnix(uint16_t value)
{
    updateValue(m_velnix, value, &ApplicationController::velnixChanged);
}

void ApplicationController::setError2Mode(bool value)
{
    // Only switches the stored mode. Neither error list is cleared or announced again by it.
    m_error2Mode = value;
}

// The comfort setters write fields of their own. Changing one leaves the live value, here the one
// of setAudioSource(), untouched, so whoever applies the comfort settings has to copy them across.
void ApplicationController::setComfortAudioSourceState(EnumProviderClass::AudioSource value)
{
    updateValue(m_comfortAudioSourceState, value, &ApplicationController::comfortAudioSourceStateChanged);
}

void ApplicationController::setComfortBluetoothState(bool value)
{
    updateValue(m_comfortBluetoothState, value, &ApplicationController::comfortBluetoothStateChanged);
}

// Says whether the function exists, apart from its state above. Setting this to false does not
// reset the state, so a reader must look at both.
void ApplicationController::setComfortHasBluetooth(bool value)
{
    updateValue(m_comfortHasBluetooth, value, &ApplicationController::comfortHasBluetoothChanged);
}

void ApplicationController::setComfortFaceTannerState(bool value)
{
    updateValue(m_comfortFaceTannerState, value, &ApplicationController::comfortFaceTannerStateChanged);
}

void ApplicationController::setComfortBeautyLight(bool value)
{
    updateValue(m_comfortBeautyLight, value, &ApplicationController::comfortBeautyLightChanged);
}

void ApplicationController::setComfortVoiceGuideState(bool value)
{
    updateValue(m_comfortVoiceGuideState, value, &ApplicationController::comfortVoiceGuideStateChanged);
}

void ApplicationController::setComfortAromaState(bool value)
{
    updateValue(m_comfortAromaState, value, &ApplicationController::comfortAromaStateChanged);
}

void ApplicationController::setComfortVoiceControlState(bool value)
{
    updateValue(m_comfortVoiceControlState, value, &ApplicationController::comfortVoiceControlStateChanged);
}

void ApplicationController::setComfortHasVoiceControl(bool value)
{
    updateValue(m_comfortHasVoiceControl, value, &ApplicationController::comfortHasVoiceControlChanged);
}

// Uses the ProfileValue enum, while the live fan level is a uchar. The two must not be assigned to
// each other without a conversion.
void ApplicationController::setComfortFaceFanLevel(EnumProviderClass::ProfileValue value)
{
    updateValue(m_comfortFaceFanLevel, value, &ApplicationController::comfortFaceFanLevelChanged);
}

void ApplicationController::setComfortBodyFanLevel(EnumProviderClass::ProfileValue value)
{
    updateValue(m_comfortBodyFanLevel, value, &ApplicationController::comfortBodyFanLevelChanged);
}

void ApplicationController::setComfortKalvorLevel(EnumProviderClass::ProfileValue value)
{
    updateValue(m_comfortKalvorLevel, value, &ApplicationController::comfortKalvorLevelChanged);
}

void ApplicationController::setComfortBrumixIntensityState(EnumProviderClass::BrumixIntensity value)
{
    updateValue(m_comfortBrumixIntensityState, value, &ApplicationController::comfortBrumixIntensityStateChanged);
}

void ApplicationController::setErrorHistoryCount(uchar value)
{
    // Count and start are stored separately and silently, so a reader between the two calls can
    // combine a new count with an old start.
    m_errorHistoryCount = value;
}

void ApplicationController::setErrorHistoryStart(uchar value)
{
    m_errorHistoryStart = value;
}

void ApplicationController::setLanguage(uint8_t value)
{
    // The signal is called currentLanguageChanged, not languageChanged; connections have to use
    // that name.
    updateValue(m_language, value, &ApplicationController::currentLanguageChanged);
}

void ApplicationController::setAudioDir(const QString &value)
{
    // The field is written before the pointer tests, so the folder is kept even when neither
    // receiver exists yet. It is then forwarded only by a later call. There is no comparison with
    // the old value, so the same folder is passed on again.
    m_audioDir = value;
    if (m_defaultTanningController)
        m_defaultTanningController->setAudioDir(value);
    if (m_audioModel)
        m_audioModel->setSelectedAudioFolder(value);
}

void ApplicationController::setAudioArtist(const QString &value)
{
    // The artist goes to the tanning controller alone; the audio model receives only the folder.
    m_audioArtist = value;
    if (m_defaultTanningController)
        m_defaultTanningController->setMusicInterpreter(value);
}

void ApplicationController::setAudioSong(const QString &value)
{
    m_audioSong = value;
    if (m_defaultTanningController)
        m_defaultTanningController->setMusicTitel(value);
}

void ApplicationController::setDeviceType(EnumProviderClass::DeviceType value)
{
    // The theme follows the model; a Trevan shows the Pellix look only with GUI variant 3.
    int guiDeviceType = EnumProviderClass::DEVICE_TYPE_FROM_GP_UNDEFINED;
    // Without the controller the variant stays undefined, and a Trevan then gets the Tavoli theme.
    // The variant is read only here, so a later change of it needs another call to take effect on
    // the theme.
    if (m_deviceInfoController)
        guiDeviceType = m_deviceInfoController->guiDeviceType();
    // Start value for types without a case of their own, so the default branch below can stay
    // empty and an unknown type still gets a theme.
    Kx30Ui::StylingController::Theme theme = Kx30Ui::StylingController::TAVOLI_THEME;
    switch (value) {
    case EnumProviderClass::DEVICE_TYPE_PELLIX:
        theme = Kx30Ui::StylingController::PELLIX_THEME;
        break;
    case EnumProviderClass::DEVICE_TYPE_TREVAN:
        theme = guiDeviceType == EnumProviderClass::DEVICE_TYPE_FROM_GP_VERSION_3
                ? Kx30Ui::StylingController::PELLIX_THEME
                : Kx30Ui::StylingController::TAVOLI_THEME;
        break;
    case EnumProviderClass::DEVICE_TYPE_CALVERA:
        theme = Kx30Ui::StylingController::CALVERA_THEME;
        break;
    default:
        break;
    }
    // Runs on each call, even when the type is unchanged, since the theme can differ for the same
    // type once the GUI variant is known.
    Kx30Ui::StylingController::getInstance()->Initialize(theme);

    // Stored before the controller is told, so code that runs during that call and reads this
    // object finds the new type.
    m_deviceType = value;
    // Both sides are cast to a common integer type for the comparison. A controller that already
    // holds the type is not called again, which also ends the exchange should its setter lead back
    // here.
    if (m_deviceInfoController && qint16(m_deviceInfoController->deviceType()) != qint16(value))
        m_deviceInfoController->setDeviceType(value);
}

void ApplicationController::setCustomerVariant(EnumProviderClass::CustomerVariant value)
{
    // Sub-folder of the logos and variant icons. Variant 0 has no folder of its own,
    // so it gets the empty text like the variants without one.
    QString subFolder;
    switch (value) {
    case EnumProviderClass::CUSTOMER_VARIANT_NONE:
        qCDebug(kx30Telegrams) << "CUSTOMER VARIANT NONE";
        break;
    case EnumProviderClass::CUSTOMER_VARIANT_HESTREL:
        // The separator is part of the text, so a file name can be appended directly: on Linux the
        // folder reads "hestrel/".
        subFolder = QStringLiteral("hestrel") + QDir::separator();
        qCDebug(kx30Telegrams) << "CUSTOMER VARIANT HESTREL";
        break;
    case EnumProviderClass::CUSTOMER_VARIANT_CALVERA:
        qCDebug(kx30Telegrams) << "CUSTOMER VARIANT CALVERA";
        break;
    case EnumProviderClass::CUSTOMER_VARIANT_QUILLO:
        subFolder = QStringLiteral("quillo") + QDir::separator();
        qCDebug(kx30Telegrams) << "CUSTOMER VARIANT QUILLO";
        break;
    case EnumProviderClass::CUSTOMER_VARIANT_ORVANE:
        qCDebug(kx30Telegrams) << "CUSTOMER VARIANT ORVANE";
        break;
    default:
        break;
    }
    // Sent on each call, even for an unchanged variant, and before the variant itself. An empty
    // text must be sent too, or the folder of the previous variant would stay in use.
    if (m_deviceInfoController)
        m_deviceInfoController->onCustomerVariantStringChanged(subFolder);

    m_customerVariant = value;
    // As with the device type, the controller is called only when its variant differs; the casts
    // make the two values comparable as integers.
    if (m_deviceInfoController && int(m_deviceInfoController->customerVariant()) != int(value))
        m_deviceInfoController->setCustomerVariant(value);
}

void ApplicationController::setVelnixValid(EnumProviderClass::VelnixValid value)
{
    // Emits no signal of its own. The device info controller is handed the validity, while
    // setVelnix() announces the number from here.
    m_velnixValid = value;
    if (m_deviceInfoController)
        m_deviceInfoController->setVelnixValid(value);
}

void ApplicationController::setFanMinMax(const QString &key, unsigned char value)
{
    m_fanMinMax.insert(key, value);
    // The signal carries all entries, not just the changed key, and is sent even when the value is
    // the same. Setting a minimum and then a maximum gives two signals, the first still without
    // the new maximum.
    emit fanMinMaxValueChanged(m_fanMinMax);
}

void ApplicationController::setLampMinMax(const QString &key, unsigned char value)
{
    // Entries are told apart by key alone, so the caller's spelling must match the one its readers
    // look up; a different spelling adds another entry.
    m_lampMinMax.insert(key, value);
    emit lampMinMaxValueChanged(m_lampMinMax);
}

void ApplicationController::setErrorsList(const QByteArrayList &list)
{
    // The comparison covers content and order: the same codes in another order count as a change.
    // An equal list ends here, so repeated reports do not make listeners rebuild.
    if (m_errorsList == list)
        return;
    m_errorsList = list;
    emit errorsListChanged(m_errorsList);
}

void ApplicationController::setErrors2List(const QByteArrayList &list)
{
    // An equal list also skips the update of currentError below, so codes that change for another
    // reason are not published by this call.
    if (m_errors2List == list)
        return;
    m_errors2List = list;
    // The list is stored first, so slots that read it back see the new one. The step below relies
    // on the error controller's slot having run when emit returns, which a direct connection
    // ensures; with a queued one the old codes would be published. The property holds a QVariant
    // made at that moment, so it has to be set again after each change.
    emit errors2ListChanged(m_errors2List);
    // The error controller has rebuilt its current codes from the signal above.
    if (m_rootContext && m_errorController)
        m_rootContext->setContextProperty(QStringLiteral("currentError"),
                                          QVariant(m_errorController->currentErrorCodes()));
}
