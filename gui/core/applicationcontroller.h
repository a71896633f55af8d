/*
 * Keeps the last reported device values in plain fields and passes changes on through Qt signals,
 * so screens can react without polling. A value comes in through a setter and goes out through the
 * getter of the same name or as a signal argument; updateValue is the compare, store and emit step
 * for that path. Until a value has come in, the getters return the start values given with the
 * fields. The order of calls matters: init builds the controllers and hands them to QML, and
 * startStateMachine then passes some of them to the screen state machine. The error history needs
 * its count and start index cached before setErrorHistory is called.
 */
#ifndef APPLICATIONCONTROLLER_H
#define APPLICATIONCONTROLLER_H

#include <QByteArray>
#include <QByteArrayList>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QStateMachine>
#include <QString>

#include <cstdint>

#include "enumproviderclass.h"

// Forward declarations are enough here because the class holds and returns these types only as
// pointers. A source file that creates one, or calls a method on it, must include the full header,
// as the lifecycle source does. QStateMachine is different: it is a member by value, so its header
// has to be included above.
class QQmlContext;
class QQmlEngine;
class AppState;
class DeviceInfoController;
class StartViewController;
class ErrorController;
class NfcController;
class UpdateController;
class DeviceMaintenanceController;
class ErrorInfoModel;
class ZvMusicPlayer;
class AirConditionController;
class LampsSetupController;
class DefaultTanningController;
class AudioSourceController;
class VoiceGuideSetupController;
class FanSetupController;
class SpeakerSetupController;
class AudioModel;
class DeviceAssemblyController;
class ComfortSetupController;
class SoftwareLicenseInfoControllerPsm;
class PsmDataController;

// The GUI's model of the device: one cached copy of every value the main control and
// the audio controller report, with a getter, a setter and (mostly) a change signal.
// Decoders call the setters; the controllers read the getters and connect to the
// signals. It also owns the controller graph, the application state and the screen
// state machine. One instance per process.
class ApplicationController : public QObject
{
    Q_OBJECT
public:
    // The constructor and destructor are private, so other code can neither create nor delete the
    // object and has to reach it through this function.
    static ApplicationController *getInstance();

    // ---- controller graph, state machine, service menu, error history and audio
    // folders: implemented in applicationcontroller_lifecycle.cpp
    void init(QQmlEngine *engine);
    // Call it after init. It hands the application state, the device info controller and the
    // update controller to the state machine, and these pointers are null until init has filled
    // them.
    void startStateMachine();
    void shutdown();
    // Paired with deletePsmDataController. Both may be called repeatedly: creating while a
    // controller exists and deleting while there is none do nothing.
    void createPsmDataController();
    void deletePsmDataController();
    // Can return null, and the object behind the pointer goes away some time after
    // deletePsmDataController. Ask again for each use instead of keeping the pointer.
    PsmDataController *psmDataController();
    DeviceAssemblyController *deviceAssemblyController();
    UpdateController *updateController();
    SoftwareLicenseInfoControllerPsm *softwareLicenseInfoController();
    // The three lists are parallel: position i in each belongs to the same entry. Set the count
    // and the start index first, because lists whose length differs from the cached count are
    // dropped without a message.
    void setErrorHistory(const QList<QDateTime> &times, const QList<quint16> &infoCodes,
                         const QList<quint16> &deviceStates);
    void addAudioFolder(const QString &name, int folderIndex);

    // NFC result of the main control, forwarded as nfcReadSuccesfully.
    void emitNfcReadSuccesfully(bool success);

    // ---- device-status cache: getters
    uchar faceFanLevel() const { return m_faceFanLevel; }
    // The flag is stored apart from the level, and faceFanLevel returns its field whatever the
    // flag says. A caller that depends on validity has to read both. The two also have separate
    // change signals, so a slot for one may run before the other has been updated. The same holds
    // for the other value and valid pairs below.
    bool faceFanValid() const { return m_faceFanValid; }
    uchar bodyFanLevel() const { return m_bodyFanLevel; }
    bool bodyFanValid() const { return m_bodyFanValid; }
    uchar footFanLevel() const { return m_footFanLevel; }
    bool footFanValid() const { return m_footFanValid; }
    uchar bodyLampValue() const { return m_bodyLampValue; }
    bool bodyLampLocked() const { return m_bodyLampLocked; }
    bool bodyLampValid() const { return m_bodyLampValid; }
    bool bodyLampDelayOff() const { return m_bodyLampDelayOff; }
    bool bodyLampIsMin() const { return m_bodyLampIsMin; }
    uchar faceLampValue() const { return m_faceLampValue; }
    bool faceLampLocked() const { return m_faceLampLocked; }
    bool faceLampValid() const { return m_faceLampValid; }
    bool faceLampDelayOff() const { return m_faceLampDelayOff; }
    bool faceLampIsMin() const { return m_faceLampIsMin; }
    uchar ledValue() const { return m_ledValue; }
    bool ledLampLocked() const { return m_ledLampLocked; }
    bool ledLampValid() const { return m_ledLampValid; }
    bool ledDelayOff() const { return m_ledDelayOff; }
    bool ledLampIsMin() const { return m_ledLampIsMin; }
    uchar activeLightValue() const { return m_activeLightValue; }
    bool activeLightValid() const { return m_activeLightValid; }
    bool activeLightLocked() const { return m_activeLightLocked; }
    bool activeLightDelayOff() const { return m_activeLightDelayOff; }
    bool lampsStateOff() const { return m_lampsStateOff; }
    uchar kalvorValue() const { return m_kalvorValue; }
    // Both limits are plain cached values with the same start value of 0xFF. kalvorValue does not
    // clamp to them, so a caller that computes a position between them has to check that they have
    // been reported and differ.
    uchar kalvorMinValue() const { return m_kalvorMinValue; }
    uchar kalvorMaxValue() const { return m_kalvorMaxValue; }
    bool kalvorValid() const { return m_kalvorValid; }
    bool kalvorLocked() const { return m_kalvorLocked; }
    bool airConditionState() const { return m_airConditionState; }
    bool airConditionValid() const { return m_airConditionValid; }
    bool airConditionDelayOff() const { return m_airConditionDelayOff; }
    EnumProviderClass::BrumixIntensity brumixIntensity() const { return m_brumixIntensity; }
    bool brumixValid() const { return m_brumixValid; }
    bool aromaState() const { return m_aromaState; }
    bool aromaValid() const { return m_aromaValid; }
    bool voiceGuideState() const { return m_voiceGuideState; }
    bool voiceGuideValid() const { return m_voiceGuideValid; }
    uchar effectIlluminationState() const { return m_effectIlluminationState; }
    bool effectIlluminationValid() const { return m_effectIlluminationValid; }
    uchar audioVolume() const { return m_audioVolume; }
    bool audioVolumeValid() const { return m_audioVolumeValid; }
    uchar audioTreble() const { return m_audioTreble; }
    uchar audioBass() const { return m_audioBass; }
    EnumProviderClass::AudioSource audioSource() const { return m_audioSource; }
    bool audioSourceValid() const { return m_audioSourceValid; }
    bool paused() const;
    bool musicChannelValid() const { return m_musicChannelValid; }
    QString audioDir() const { return m_audioDir; }
    QString audioArtist() const { return m_audioArtist; }
    QString audioSong() const { return m_audioSong; }
    bool studioChannelEnabled() const { return m_studioChannelEnabled; }
    bool internalMusicEnabled() const { return m_internalMusicEnabled; }
    bool userDeviceConnectionEnabled() const { return m_userDeviceConnectionEnabled; }
    // This value has no change signal, nor do lastTanningStatus, programCount, velnixValid,
    // error2Mode, deviceType or effectIlluminationState. A screen that shows one of them has to
    // read the getter again at a suitable moment, for example when a related signal arrives.
    uchar studioChannelControl() const { return m_studioChannelControl; }
    bool bluetoothPaired() const { return m_bluetoothPaired; }
    uint16_t currentSessionTime() const { return m_currentSessionTime; }
    uint16_t coolDownTime() const { return m_coolDownTime; }
    uchar lastTanningStatus() const { return m_lastTanningStatus; }
    uchar tanningProgram() const { return m_tanningProgram; }
    uchar programCount() const { return m_programCount; }
    uint16_t velnix() const { return m_velnix; }
    // An enumeration, not a bool like the other valid getters: it has an undefined value of its
    // own. Compare it with a named enumerator, since using it as a condition would only test for a
    // number other than zero.
    EnumProviderClass::VelnixValid velnixValid() const { return m_velnixValid; }
    bool error2Mode() const { return m_error2Mode; }
    EnumProviderClass::DeviceType deviceType() const { return m_deviceType; }
    EnumProviderClass::CustomerVariant customerVariant() const { return m_customerVariant; }
    uint8_t language() const { return m_language; }
    // The comfort getters read fields of their own, apart from those behind audioSource,
    // voiceGuideState, aromaState and the fan levels. Do not use one in place of the other: the
    // two copies may hold different values at the same time, and each has its own signals.
    EnumProviderClass::AudioSource comfortAudioSourceState() const { return m_comfortAudioSourceState; }
    bool comfortBluetoothState() const { return m_comfortBluetoothState; }
    bool comfortHasBluetooth() const { return m_comfortHasBluetooth; }
    bool comfortFaceTannerState() const { return m_comfortFaceTannerState; }
    bool comfortBeautyLight() const { return m_comfortBeautyLight; }
    bool comfortVoiceGuideState() const { return m_comfortVoiceGuideState; }
    bool comfortAromaState() const { return m_comfortAromaState; }
    bool comfortVoiceControlState() const { return m_comfortVoiceControlState; }
    bool comfortHasVoiceControl() const { return m_comfortHasVoiceControl; }
    // The comfort levels for the fans and kalvor are ProfileValue enumerators, whereas
    // faceFanLevel, bodyFanLevel and kalvorValue are raw bytes. The two scales can't be compared
    // directly.
    EnumProviderClass::ProfileValue comfortFaceFanLevel() const { return m_comfortFaceFanLevel; }
    EnumProviderClass::ProfileValue comfortBodyFanLevel() const { return m_comfortBodyFanLevel; }
    EnumProviderClass::ProfileValue comfortKalvorLevel() const { return m_comfortKalvorLevel; }
    EnumProviderClass::BrumixIntensity comfortBrumixIntensityState() const { return m_comfortBrumixIntensityState; }
    uchar errorHistoryCount() const { return m_errorHistoryCount; }
    uchar errorHistoryStart() const { return m_errorHistoryStart; }
    // Returns a copy of the dictionary. Qt shares the data until one side writes, so the call is
    // cheap and later updates do not reach the caller's copy. QHash::value gives 0 for a key that
    // has not been set, which looks the same as a stored 0, so test with contains where the
    // difference matters.
    QHash<QString, unsigned char> fanMinMax() const { return m_fanMinMax; }
    QHash<QString, unsigned char> lampMinMax() const { return m_lampMinMax; }
    // The two lists are independent caches, each with its own setter and change signal. The
    // returned list is a copy, so changing it leaves the cache as it was.
    QByteArrayList errorsList() const { return m_errorsList; }
    QByteArrayList errors2List() const { return m_errors2List; }

    // ---- device-status cache: setters
    void setFaceFanLevel(uchar value);
    void setFaceFanValid(bool value);
    void setBodyFanLevel(uchar value);
    void setBodyFanValid(bool value);
    void setFootFanLevel(uchar value);
    void setFootFanValid(bool value);
    void setBodyLampValue(uchar value);
    void setBodyLampLocked(bool value);
    void setBodyLampValid(bool value);
    void setBodyLampDelayOff(bool value);
    void setBodyLampIsMin(bool value);
    void setFaceLampValue(uchar value);
    void setFaceLampLocked(bool value);
    void setFaceLampValid(bool value);
    void setFaceLampDelayOff(bool value);
    void setFaceLampIsMin(bool value);
    void setLedValue(uchar value);
    void setLedLampLocked(bool value);
    void setLedLampValid(bool value);
    void setLedDelayOff(bool value);
    void setLedLampIsMin(bool value);
    void setActiveLightValue(uchar value);
    void setActiveLightValid(bool value);
    void setActiveLightLocked(bool value);
    void setActiveLightDelayOff(bool value);
    void setLampsStateOff(bool value);
    void setKalvorValue(uchar value);
    void setKalvorMinValue(uchar value);
    void setKalvorMaxValue(uchar value);
    void setKalvorValid(bool value);
    void setKalvorLocked(bool value);
    void setAirConditionState(bool value);
    void setAirConditionValid(bool value);
    void setAirConditionDelayOff(bool value);
    void setBrumixIntensity(EnumProviderClass::BrumixIntensity value);
    void setBrumixValid(bool value);
    void setAromaState(bool value);
    void setAromaValid(bool value);
    void setVoiceGuideState(bool value);
    void setVoiceGuideValid(bool value);
    void setEffectIlluminationState(uchar value);
    void setEffectIlluminationValid(bool value);
    void setAudioVolume(uchar value);
    void setAudioVolumeValid(bool value);
    void setAudioTreble(uchar value);
    void setAudioBass(uchar value);
    void setAudioSource(EnumProviderClass::AudioSource value);
    void setAudioSourceValid(bool value);
    void setPaused(bool value);
    void setMusicChannelValid(bool value);
    void setAudioDir(const QString &value);
    void setAudioArtist(const QString &value);
    void setAudioSong(const QString &value);
    void setStudioChannelEnabled(bool value);
    void setInternalMusicEnabled(bool value);
    void setUserDeviceConnectionEnabled(bool value);
    void setStudioChannelControl(uchar value);
    void setBluetoothPaired(bool value);
    void setCurrentSessionTime(uint16_t value);
    void setCoolDownTime(uint16_t value);
    void setLastTanningStatus(uchar value);
    void setTanningProgram(uchar value);
    void setProgramCount(uchar value);
    void setVelnix(uint16_t value);
    void setVelnixValid(EnumProviderClass::VelnixValid value);
    void setError2Mode(bool value);
    void setDeviceType(EnumProviderClass::DeviceType value);
    void setCustomerVariant(EnumProviderClass::CustomerVariant value);
    void setLanguage(uint8_t value);
    void setComfortAudioSourceState(EnumProviderClass::AudioSource value);
    void setComfortBluetoothState(bool value);
    void setComfortHasBluetooth(bool value);
    void setComfortFaceTannerState(bool value);
    void setComfortBeautyLight(bool value);
    void setComfortVoiceGuideState(bool value);
    void setComfortAromaState(bool value);
    void setComfortVoiceControlState(bool value);
    void setComfortHasVoiceControl(bool value);
    void setComfortFaceFanLevel(EnumProviderClass::ProfileValue value);
    void setComfortBodyFanLevel(EnumProviderClass::ProfileValue value);
    void setComfortKalvorLevel(EnumProviderClass::ProfileValue value);
    void setComfortBrumixIntensityState(EnumProviderClass::BrumixIntensity value);
    // Has to be set before setErrorHistory runs, which compares the length of its lists with this
    // count. As a uchar it limits the history to 255 entries.
    void setErrorHistoryCount(uchar value);
    // Tells setErrorHistory which list position becomes the first row. A change made after the
    // rows were filled does not reorder them; the history has to be set again.
    void setErrorHistoryStart(uchar value);
    // Insert or replace one key; both emit on every call, with a copy of the whole dictionary.
    void setFanMinMax(const QString &key, unsigned char value);
    void setLampMinMax(const QString &key, unsigned char value);
    void setErrorsList(const QByteArrayList &list);
    void setErrors2List(const QByteArrayList &list);

signals:
    // state signals of the screen state machine
    void goToBootingState();
    void goToStandbyModeState();
    void goToSessionModeState();
    void goToCoolDownState();
    void goToCleanDeviceState();
    void goToErrorState();
    void goToError2State();
    void goToEmergencyOffState();
    void goToSetupState();
    void goToServiceState();
    void goToLoginViewState();
    void goToUpdateState();
    void goToUpdateApplicationState();
    void goToTestModeState();
    void goToShutdownState();

    // pass-through signals of the decoders
    void tanningProgramSensitiveExistChanged(bool exists);
    void tanningProgramMediumExistChanged(bool exists);
    void tanningProgramIntensiveExistChanged(bool exists);
    void noTanningProgramExist(bool noProgram);
    void pellixLedStateChanged(bool on);
    void lampsOperatingHoursExpiredChanged(bool expired);
    void lampOutputReducedChanged(bool reduced);
    void highPressureLampsOpertingHoursExpiredChanged(bool expired);
    void shoulderTannerLampsOpertingHoursExpiredChanged(bool expired);
    void airFilterOperatingHoursExpiredChanged(bool expired);
    void airConditionOperatingHoursExpiredChanged(bool expired);
    void brumixOperatingHoursExpiredChanged(bool expired);
    void aromaOperatingHoursExpiredChanged(bool expired);
    void error2ShowInfoButtonChanged(bool show);
    // Carries another enumeration than deviceType. The argument type is registered in init under
    // exactly this qualified name, so that the signal can also be delivered through a queued
    // connection. Keep the two spellings the same.
    void guiDeviceTypeChanged(EnumProviderClass::GuiDeviceTypeFromGeraetePass guiDeviceType);
    void nfcReadSuccesfully(bool success);

    // declared; nothing emits them
    void serviceSessionStateChanged(bool active);
    // Connecting to this signal or to the artist and song signals below brings no updates. Read
    // audioDir, audioArtist and audioSong instead.
    void audioDirChanged(QString dir);
    void audioArtistChanged(QString artist);
    void audioSongChanged(QString song);
    void psmDataControllerInitializeFinished();
    void initDeviceTypeFinished();
    // Takes a string, while the cached customerVariant is an enumerator, so it could not be used
    // with updateValue as it stands. Code that needs the variant has to call the getter.
    void customerVariantChanged(QString customerVariant);
    void defaultSessionProgramChanged(uint8_t program);
    void rebootBaseboardChanged(QString text);

    // change signals of the cache
    void faceFanLevelChanged(uchar value);
    void faceFanValidChanged(bool value);
    void bodyFanLevelChanged(uchar value);
    void bodyFanValidChanged(bool value);
    void footFanLevelChanged(uchar value);
    void footFanValidChanged(bool value);
    void bodyLampValueChanged(uchar value);
    void bodyLampLockedChanged(bool value);
    void bodyLampValidChanged(bool value);
    void bodyLampDelayOffChanged(bool value);
    void bodyLampIsMinChanged(bool value);
    void faceLampValueChanged(uchar value);
    void faceLampLockedChanged(bool value);
    void faceLampValidChanged(bool value);
    void faceLampDelayOffChanged(bool value);
    void faceLampIsMinChanged(bool value);
    void ledValueChanged(uchar value);
    void ledLampLockedChanged(bool value);
    void ledLampValidChanged(bool value);
    void ledDelayOffChanged(bool value);
    void ledLampIsMinChanged(bool value);
    void activeLightValueChanged(uchar value);
    void activeLightValidChanged(bool value);
    void activeLightLockedChanged(bool value);
    void activeLightDelayOffChanged(bool value);
    void lampsStateOffChanged(bool value);
    void kalvorValueChanged(uchar value);
    void kalvorMinValueChanged(uchar value);
    void kalvorMaxValueChanged(uchar value);
    void kalvorValidChanged(bool value);
    void kalvorLockedChanged(bool value);
    void airConditionStateChanged(bool value);
    void airConditionValidChanged(bool value);
    void airConditionDelayOffChanged(bool value);
    void brumixIntensityChanged(EnumProviderClass::BrumixIntensity value);
    void brumixValidChanged(bool value);
    void aromaStateChanged(bool value);
    void aromaValidChanged(bool value);
    void voiceGuideStateChanged(bool value);
    void voiceGuideValidChanged(bool value);
    void effectIlluminationValidChanged(bool value);
    void audioVolumeChanged(uchar value);
    void audioVolumeValidChanged(bool value);
    void audioTrebleChanged(uchar value);
    void audioBassChanged(uchar value);
    void audioSourceChanged(EnumProviderClass::AudioSource value);
    void audioSourceValidChanged(bool value);
    void pausedChanged(bool value);
    void musicChannelValidChanged(bool value);
    void studioChannelEnabledChanged(bool value);
    void internalMusicEnabledChanged(bool value);
    void userDeviceConnectionEnabledChanged(bool value);
    void bluetoothPairedChanged(bool value);
    void currentSessionTimeChanged(uint16_t value);
    void coolDownTimeChanged(uint16_t value);
    void tanningProgramChanged(uchar value);
    // Reports the number only. A slot that also needs the validity has to call velnixValid.
    void velnixChanged(uint16_t velnix);
    void currentLanguageChanged(uint8_t language);
    void comfortAudioSourceStateChanged(EnumProviderClass::AudioSource value);
    void comfortBluetoothStateChanged(bool value);
    void comfortHasBluetoothChanged(bool value);
    void comfortFaceTannerStateChanged(bool value);
    void comfortBeautyLightChanged(bool value);
    void comfortVoiceGuideStateChanged(bool value);
    void comfortAromaStateChanged(bool value);
    void comfortVoiceControlStateChanged(bool value);
    void comfortHasVoiceControlChanged(bool value);
    void comfortFaceFanLevelChanged(EnumProviderClass::ProfileValue value);
    void comfortBodyFanLevelChanged(EnumProviderClass::ProfileValue value);
    void comfortKalvorLevelChanged(EnumProviderClass::ProfileValue value);
    void comfortBrumixIntensityStateChanged(EnumProviderClass::BrumixIntensity value);
    // Carries the whole dictionary and not the key that changed, so a slot interested in one key
    // has to look it up and compare it with the value it had. The signal may come without any
    // difference, and one round of updates with four keys gives four signals.
    void fanMinMaxValueChanged(QHash<QString, unsigned char> values);
    void lampMinMaxValueChanged(QHash<QString, unsigned char> values);
    void errorsListChanged(QByteArrayList list);
    void errors2ListChanged(QByteArrayList list);

private:
    // Second half of deletePsmDataController, split off because it may have to run later, after
    // the menu's screen has been replaced. The old controller is passed in because
    // m_psmDataController is already null by then, or points to a newer one.
    void retirePsmDataController(PsmDataController *old);
    ApplicationController();
    // Private, so a stray delete or a smart pointer outside the class does not compile.
    ~ApplicationController() override;
    Q_DISABLE_COPY(ApplicationController)

    template <typename T, typename Signal>
    void updateValue(T &member, const T &value, Signal signal)
    {
        // An equal value ends here without a signal. With m_faceFanLevel at its start value 0xFF,
        // a first 3 is stored and emitted, a second 3 is silent and a 4 is emitted again. It also
        // means that a first report equal to the start value, such as false for a flag, is silent;
        // a listener therefore has to read the getter once when it connects.
        if (member == value)
            return;
        // Stored before the signal goes out, so a directly connected slot that calls the getter
        // sees the new value. It also ends recursion: a slot that sets the same value again stops
        // at the comparison above.
        member = value;
        // The signal is passed as a member pointer, for example the address of
        // faceFanLevelChanged, and called on this object. T is deduced from both the field and the
        // value, so their types must match exactly. A slot that sets a different value during the
        // call causes a nested signal, and slots connected after it then receive the newer value
        // first and the older one last; reading the getter avoids that trap.
        emit(this->*signal)(value);
    }

    // ---- controller graph (filled by init)
    QQmlContext *m_rootContext = nullptr;
    QQmlEngine *m_engine = nullptr;
    // Created first in init because the playback controller and the state machine are given this
    // pointer. It stays null when init finds no root context, so the methods that can run without
    // it test it.
    AppState *m_appState = nullptr;
    DeviceInfoController *m_deviceInfoController = nullptr;
    StartViewController *m_startViewController = nullptr;
    ErrorController *m_errorController = nullptr;
    NfcController *m_nfcController = nullptr;
    // Read through updateController, which logs a warning while this is null. The state machine
    // receives it in the same way.
    UpdateController *m_updateController = nullptr;
    DeviceMaintenanceController *m_deviceMaintenanceController = nullptr;
    ErrorInfoModel *m_errorInfoModel = nullptr;
    // From here to m_deviceAssemblyController the objects exist only on the internal display. On
    // the external one these pointers stay null after init too, so test them before use.
    ZvMusicPlayer *m_zvMusicPlayer = nullptr;
    AirConditionController *m_airConditionController = nullptr;
    LampsSetupController *m_lampsSetupController = nullptr;
    DefaultTanningController *m_defaultTanningController = nullptr;
    AudioSourceController *m_audioSourceController = nullptr;
    VoiceGuideSetupController *m_voiceGuideSetupController = nullptr;
    FanSetupController *m_fanSetupController = nullptr;
    SpeakerSetupController *m_speakerSetupController = nullptr;
    AudioModel *m_audioModel = nullptr;
    DeviceAssemblyController *m_deviceAssemblyController = nullptr;
    // The counterpart for the external display: null on the internal one, and on a display type
    // that is neither.
    ComfortSetupController *m_comfortSetupController = nullptr;
    SoftwareLicenseInfoControllerPsm *m_softwareLicenseInfoController = nullptr;
    // The only controller here that is created and removed while the program runs. It is null
    // while the service menu is closed, and it is cleared at the start of the removal, so it does
    // not point to an object that is about to go.
    PsmDataController *m_psmDataController = nullptr;
    // Empty until startStateMachine builds it. Whether it has an initial state is the mark for
    // having been built, so no separate flag is kept.
    QStateMachine m_stateMachine;

    // ---- device-status cache; start values mark "not reported yet"
    uchar m_faceFanLevel = 0xFF;
    // False until set, like the other valid flags. This keeps the 0xFF start value of the level
    // from being taken for a real one by code that checks the flag.
    bool m_faceFanValid = false;
    uchar m_bodyFanLevel = 0xFF;
    bool m_bodyFanValid = false;
    uchar m_footFanLevel = 0xFF;
    bool m_footFanValid = false;
    uchar m_bodyLampValue = 0xFF;
    bool m_bodyLampLocked = false;
    bool m_bodyLampValid = false;
    bool m_bodyLampDelayOff = false;
    bool m_bodyLampIsMin = false;
    uchar m_faceLampValue = 0xFF;
    bool m_faceLampLocked = false;
    bool m_faceLampValid = false;
    bool m_faceLampDelayOff = false;
    bool m_faceLampIsMin = false;
    uchar m_ledValue = 0xFF;
    bool m_ledLampLocked = false;
    bool m_ledLampValid = false;
    bool m_ledDelayOff = false;
    bool m_ledLampIsMin = false;
    // Starts at 1 and not at 0xFF like the lamp values above, so the number alone does not show
    // whether it has been reported. Use m_activeLightValid for that.
    uchar m_activeLightValue = 1;
    bool m_activeLightValid = false;
    bool m_activeLightLocked = false;
    bool m_activeLightDelayOff = false;
    bool m_lampsStateOff = false;
    uchar m_kalvorValue = 0xFF;
    uchar m_kalvorMinValue = 0xFF;
    uchar m_kalvorMaxValue = 0xFF;
    bool m_kalvorValid = false;
    bool m_kalvorLocked = false;
    bool m_airConditionState = false;
    bool m_airConditionValid = false;
    bool m_airConditionDelayOff = false;
    EnumProviderClass::BrumixIntensity m_brumixIntensity = EnumProviderClass::UNDEFINED;
    bool m_brumixValid = false;
    bool m_aromaState = false;
    bool m_aromaValid = false;
    bool m_voiceGuideState = false;
    bool m_voiceGuideValid = false;
    // Starts at 0, which can't be told from a reported 0. The flag below makes the difference.
    uchar m_effectIlluminationState = 0;
    bool m_effectIlluminationValid = false;
    uchar m_audioVolume = 0xFF;
    bool m_audioVolumeValid = false;
    uchar m_audioTreble = 0xFF;
    uchar m_audioBass = 0xFF;
    // A named undefined enumerator does the work that 0xFF does for the byte values: any real
    // source differs from it, so the first report counts as a change.
    EnumProviderClass::AudioSource m_audioSource = EnumProviderClass::AUDIO_SOURCE_UNDEFINED;
    bool m_audioSourceValid = false;
    bool m_paused = false;
    bool m_musicChannelValid = false;
    // Compared with each folder name in addAudioFolder to mark the current row, so it should be
    // set before the folders are added.
    QString m_audioDir;
    QString m_audioArtist;
    QString m_audioSong;
    bool m_studioChannelEnabled = false;
    bool m_internalMusicEnabled = false;
    bool m_userDeviceConnectionEnabled = false;
    uchar m_studioChannelControl = 0xFF;
    bool m_bluetoothPaired = false;
    // For the 16-bit values the start value is 0xFFFF, that is 65535. Check for it before showing
    // or calculating with the time, or it appears as a very long session.
    uint16_t m_currentSessionTime = 0xFFFF;
    uint16_t m_coolDownTime = 0xFFFF;
    uchar m_lastTanningStatus = 0xFF;
    uchar m_tanningProgram = 0xFF;
    uchar m_programCount = 0xFF;
    uint16_t m_velnix = 0xFFFF;
    EnumProviderClass::VelnixValid m_velnixValid = EnumProviderClass::VELNIX_VALID_UNDEFINED;
    bool m_error2Mode = false;
    EnumProviderClass::DeviceType m_deviceType = EnumProviderClass::DEVICE_TYPE_UNDEFINED;
    EnumProviderClass::CustomerVariant m_customerVariant = EnumProviderClass::CUSTOMER_VARIANT_UNDEFINED;
    uint8_t m_language = 0xFF;
    EnumProviderClass::AudioSource m_comfortAudioSourceState = EnumProviderClass::AUDIO_SOURCE_UNDEFINED;
    bool m_comfortBluetoothState = false;
    bool m_comfortHasBluetooth = false;
    bool m_comfortFaceTannerState = false;
    bool m_comfortBeautyLight = false;
    bool m_comfortVoiceGuideState = false;
    bool m_comfortAromaState = false;
    bool m_comfortVoiceControlState = false;
    bool m_comfortHasVoiceControl = false;
    EnumProviderClass::ProfileValue m_comfortFaceFanLevel = EnumProviderClass::PROFILE_UNDEFINED;
    EnumProviderClass::ProfileValue m_comfortBodyFanLevel = EnumProviderClass::PROFILE_UNDEFINED;
    EnumProviderClass::ProfileValue m_comfortKalvorLevel = EnumProviderClass::PROFILE_UNDEFINED;
    EnumProviderClass::BrumixIntensity m_comfortBrumixIntensityState = EnumProviderClass::UNDEFINED;
    // Zero is a real value here, not a mark for unset: with a count of 0, three empty lists are
    // accepted by setErrorHistory and clear the rows.
    uchar m_errorHistoryCount = 0;
    // Start of the rotation in setErrorHistory. It may be equal to or larger than the count,
    // because the index is taken modulo the count.
    uchar m_errorHistoryStart = 0;
    // Empty until the first key is set. Keys are added or replaced one at a time, so a reader may
    // meet a dictionary that is only partly filled.
    QHash<QString, unsigned char> m_fanMinMax;
    QHash<QString, unsigned char> m_lampMinMax;
    QByteArrayList m_errorsList;
    QByteArrayList m_errors2List;
};

#endif // APPLICATIONCONTROLLER_H
