// Storage isolation of the device-status cache: every cached value, set
// alone, changes only its own getter and emits only its own signal, once,
// with the new value; setting it again emits nothing. The limit dictionaries
// emit on every call.
#include <QtTest>
#include <functional>
#include <type_traits>
#include <vector>

#include "applicationcontroller.h"
#include "tst_decodersupport.h"

using namespace decodertest;

namespace {

// Brings every value into a form in which two QVariants compare reliably: bool, integers and enums
// become qlonglong, so uchar 7 and an enum of value 7 both turn into 7, while QString and
// QByteArrayList keep their own type.
template <typename T>
QVariant norm(const T& v)
{
    // The branch has to be chosen at compile time, because a QString has no conversion to
    // qlonglong and a plain if would not compile for it.
    if constexpr (std::is_enum<T>::value || std::is_integral<T>::value)
        return QVariant(qlonglong(v));
    else
        return QVariant::fromValue(v);
}

// One cached value with all that is needed to test it without knowing its type: the typed calls
// are hidden in the three functions, and the values are held as norm() returns them.
struct Row
{
    QString name;
    std::function<QVariant()> get;
    std::function<void(bool)> set; // true: the new value, false: the start value
    QVariant start;
    QVariant changed;
    // An empty name means that the setter is expected to stay silent.
    QString signal;
    // Compares in the value's own type, because the signal argument arrives as a uchar or an enum,
    // for example, and not as the qlonglong that norm() makes.
    std::function<bool(const QVariant&)> argumentIsNew;
};

// Builds the table anew on each call. The functions in it hold only a pointer to the single
// controller, so every copy of the table reads and writes the same object, and the values persist
// from one test row to the next.
std::vector<Row> rows()
{
    ApplicationController* a = ApplicationController::getInstance();
    std::vector<Row> out;
// The getter's name becomes both the row name and the call, and the setter's name is joined to
// "set". The row for faceFanLevel thus reads a->faceFanLevel() and calls a->setFaceFanLevel() with
// uchar(7) for true or uchar(0xFF) for false. The casts to T let plain numbers stand for the
// narrow types.
#define ROW(getter, Setter, T, startValue, newValue, signalName)                                            \
    out.push_back(Row { QStringLiteral(#getter), [a]() { return norm<T>(a->getter()); },                    \
                        [a](bool toNew) { a->set##Setter(toNew ? T(newValue) : T(startValue)); },           \
                        norm<T>(T(startValue)), norm<T>(T(newValue)), QStringLiteral(signalName),            \
                        [](const QVariant& arg) { return arg.value<T>() == T(newValue); } })

    using E = EnumProviderClass;
    // The fourth column must be the value that the controller holds before anyone has set it,
    // since startValues() compares against it; the fifth only has to differ from it.
    ROW(faceFanLevel, FaceFanLevel, uchar, 0xFF, 7, "faceFanLevelChanged");
    ROW(faceFanValid, FaceFanValid, bool, false, true, "faceFanValidChanged");
    ROW(bodyFanLevel, BodyFanLevel, uchar, 0xFF, 7, "bodyFanLevelChanged");
    ROW(bodyFanValid, BodyFanValid, bool, false, true, "bodyFanValidChanged");
    ROW(footFanLevel, FootFanLevel, uchar, 0xFF, 7, "footFanLevelChanged");
    ROW(footFanValid, FootFanValid, bool, false, true, "footFanValidChanged");
    ROW(bodyLampValue, BodyLampValue, uchar, 0xFF, 7, "bodyLampValueChanged");
    ROW(bodyLampLocked, BodyLampLocked, bool, false, true, "bodyLampLockedChanged");
    ROW(bodyLampValid, BodyLampValid, bool, false, true, "bodyLampValidChanged");
    ROW(bodyLampDelayOff, BodyLampDelayOff, bool, false, true, "bodyLampDelayOffChanged");
    ROW(bodyLampIsMin, BodyLampIsMin, bool, false, true, "bodyLampIsMinChanged");
    ROW(faceLampValue, FaceLampValue, uchar, 0xFF, 7, "faceLampValueChanged");
    ROW(faceLampLocked, FaceLampLocked, bool, false, true, "faceLampLockedChanged");
    ROW(faceLampValid, FaceLampValid, bool, false, true, "faceLampValidChanged");
    ROW(faceLampDelayOff, FaceLampDelayOff, bool, false, true, "faceLampDelayOffChanged");
    ROW(faceLampIsMin, FaceLampIsMin, bool, false, true, "faceLampIsMinChanged");
    ROW(ledValue, LedValue, uchar, 0xFF, 7, "ledValueChanged");
    ROW(ledLampLocked, LedLampLocked, bool, false, true, "ledLampLockedChanged");
    ROW(ledLampValid, LedLampValid, bool, false, true, "ledLampValidChanged");
    ROW(ledDelayOff, LedDelayOff, bool, false, true, "ledDelayOffChanged");
    ROW(ledLampIsMin, LedLampIsMin, bool, false, true, "ledLampIsMinChanged");
    // This level starts at 1, unlike the other light levels, which start at 0xFF.
    ROW(activeLightValue, ActiveLightValue, uchar, 1, 9, "activeLightValueChanged");
    ROW(activeLightValid, ActiveLightValid, bool, false, true, "activeLightValidChanged");
    ROW(activeLightLocked, ActiveLightLocked, bool, false, true, "activeLightLockedChanged");
    ROW(activeLightDelayOff, ActiveLightDelayOff, bool, false, true, "activeLightDelayOffChanged");
    ROW(lampsStateOff, LampsStateOff, bool, false, true, "lampsStateOffChanged");
    ROW(kalvorValue, KalvorValue, uchar, 0xFF, 7, "kalvorValueChanged");
    ROW(kalvorMinValue, KalvorMinValue, uchar, 0xFF, 7, "kalvorMinValueChanged");
    ROW(kalvorMaxValue, KalvorMaxValue, uchar, 0xFF, 7, "kalvorMaxValueChanged");
    ROW(kalvorValid, KalvorValid, bool, false, true, "kalvorValidChanged");
    ROW(kalvorLocked, KalvorLocked, bool, false, true, "kalvorLockedChanged");
    ROW(airConditionState, AirConditionState, bool, false, true, "airConditionStateChanged");
    ROW(airConditionValid, AirConditionValid, bool, false, true, "airConditionValidChanged");
    ROW(airConditionDelayOff, AirConditionDelayOff, bool, false, true, "airConditionDelayOffChanged");
    ROW(brumixIntensity, BrumixIntensity, E::BrumixIntensity, E::UNDEFINED, E::BRUMIXFULL, "brumixIntensityChanged");
    ROW(brumixValid, BrumixValid, bool, false, true, "brumixValidChanged");
    ROW(aromaState, AromaState, bool, false, true, "aromaStateChanged");
    ROW(aromaValid, AromaValid, bool, false, true, "aromaValidChanged");
    ROW(voiceGuideState, VoiceGuideState, bool, false, true, "voiceGuideStateChanged");
    ROW(voiceGuideValid, VoiceGuideValid, bool, false, true, "voiceGuideValidChanged");
    // With no signal name the row still checks storage, and it also fails if the setter begins to
    // emit anything.
    ROW(effectIlluminationState, EffectIlluminationState, uchar, 0, 1, "");
    ROW(effectIlluminationValid, EffectIlluminationValid, bool, false, true, "effectIlluminationValidChanged");
    ROW(audioVolume, AudioVolume, uchar, 0xFF, 7, "audioVolumeChanged");
    ROW(audioVolumeValid, AudioVolumeValid, bool, false, true, "audioVolumeValidChanged");
    ROW(audioTreble, AudioTreble, uchar, 0xFF, 7, "audioTrebleChanged");
    ROW(audioBass, AudioBass, uchar, 0xFF, 7, "audioBassChanged");
    ROW(audioSource, AudioSource, E::AudioSource, E::AUDIO_SOURCE_UNDEFINED, E::SDCARD, "audioSourceChanged");
    ROW(audioSourceValid, AudioSourceValid, bool, false, true, "audioSourceValidChanged");
    ROW(paused, Paused, bool, false, true, "pausedChanged");
    ROW(musicChannelValid, MusicChannelValid, bool, false, true, "musicChannelValidChanged");
    ROW(audioDir, AudioDir, QString, QString(), QStringLiteral("Rock"), "");
    ROW(audioArtist, AudioArtist, QString, QString(), QStringLiteral("Artist"), "");
    ROW(audioSong, AudioSong, QString, QString(), QStringLiteral("Song"), "");
    ROW(studioChannelEnabled, StudioChannelEnabled, bool, false, true, "studioChannelEnabledChanged");
    ROW(internalMusicEnabled, InternalMusicEnabled, bool, false, true, "internalMusicEnabledChanged");
    ROW(userDeviceConnectionEnabled, UserDeviceConnectionEnabled, bool, false, true, "userDeviceConnectionEnabledChanged");
    ROW(studioChannelControl, StudioChannelControl, uchar, 0xFF, 2, "");
    ROW(bluetoothPaired, BluetoothPaired, bool, false, true, "bluetoothPairedChanged");
    ROW(currentSessionTime, CurrentSessionTime, uint16_t, 0xFFFF, 300, "currentSessionTimeChanged");
    ROW(coolDownTime, CoolDownTime, uint16_t, 0xFFFF, 300, "coolDownTimeChanged");
    // The character is stored as its code, so the getter is expected to return 70.
    ROW(lastTanningStatus, LastTanningStatus, uchar, 0xFF, 'F', "");
    ROW(tanningProgram, TanningProgram, uchar, 0xFF, 2, "tanningProgramChanged");
    ROW(programCount, ProgramCount, uchar, 0xFF, 3, "");
    ROW(velnix, Velnix, uint16_t, 0xFFFF, 0x21, "velnixChanged");
    ROW(velnixValid, VelnixValid, E::VelnixValid, E::VELNIX_VALID_UNDEFINED, E::VELNIX_IS_VALID, "");
    ROW(error2Mode, Error2Mode, bool, false, true, "");
    ROW(deviceType, DeviceType, E::DeviceType, E::DEVICE_TYPE_UNDEFINED, E::DEVICE_TYPE_KESTA, "");
    ROW(customerVariant, CustomerVariant, E::CustomerVariant, E::CUSTOMER_VARIANT_UNDEFINED, E::CUSTOMER_VARIANT_QUILLO, "");
    // The signal is not named after the getter here, which is why the name is a column of its own
    // and not derived in the macro.
    ROW(language, Language, uint8_t, 0xFF, 1, "currentLanguageChanged");
    ROW(comfortAudioSourceState, ComfortAudioSourceState, E::AudioSource, E::AUDIO_SOURCE_UNDEFINED, E::COMFORTSDCARD, "comfortAudioSourceStateChanged");
    ROW(comfortBluetoothState, ComfortBluetoothState, bool, false, true, "comfortBluetoothStateChanged");
    ROW(comfortHasBluetooth, ComfortHasBluetooth, bool, false, true, "comfortHasBluetoothChanged");
    ROW(comfortFaceTannerState, ComfortFaceTannerState, bool, false, true, "comfortFaceTannerStateChanged");
    ROW(comfortBeautyLight, ComfortBeautyLight, bool, false, true, "comfortBeautyLightChanged");
    ROW(comfortVoiceGuideState, ComfortVoiceGuideState, bool, false, true, "comfortVoiceGuideStateChanged");
    ROW(comfortAromaState, ComfortAromaState, bool, false, true, "comfortAromaStateChanged");
    ROW(comfortVoiceControlState, ComfortVoiceControlState, bool, false, true, "comfortVoiceControlStateChanged");
    ROW(comfortHasVoiceControl, ComfortHasVoiceControl, bool, false, true, "comfortHasVoiceControlChanged");
    ROW(comfortFaceFanLevel, ComfortFaceFanLevel, E::ProfileValue, E::PROFILE_UNDEFINED, E::HIGH, "comfortFaceFanLevelChanged");
    ROW(comfortBodyFanLevel, ComfortBodyFanLevel, E::ProfileValue, E::PROFILE_UNDEFINED, E::LOW, "comfortBodyFanLevelChanged");
    ROW(comfortKalvorLevel, ComfortKalvorLevel, E::ProfileValue, E::PROFILE_UNDEFINED, E::AUTO, "comfortKalvorLevelChanged");
    ROW(comfortBrumixIntensityState, ComfortBrumixIntensityState, E::BrumixIntensity, E::UNDEFINED, E::COMFORTBRUMIXFACE, "comfortBrumixIntensityStateChanged");
    ROW(errorHistoryCount, ErrorHistoryCount, uchar, 0, 4, "");
    ROW(errorHistoryStart, ErrorHistoryStart, uchar, 0, 2, "");
    // The outer parentheses keep the braced list together as one macro argument; a list of two
    // elements would otherwise be split at its comma.
    ROW(errorsList, ErrorsList, QByteArrayList, QByteArrayList(), (QByteArrayList { "05" }), "errorsListChanged");
    ROW(errors2List, Errors2List, QByteArrayList, QByteArrayList(), (QByteArrayList { "0102" }), "errors2ListChanged");
#undef ROW
    return out;
}

} // namespace

// Qt Test runs the slots in the order of declaration, and they share one controller. startValues()
// needs it untouched, isolation() puts back what it sets, and dictionariesAlwaysEmit() comes last
// because it leaves entries in both dictionaries.
class CacheSweepTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        registerTypes();
        // The two error list signals carry this type, and their argument is read back from a
        // QVariant in argumentIsNew.
        qRegisterMetaType<QByteArrayList>("QByteArrayList");
        setDisplayType(1);
        Kx30TelegramManager::getInstance();
        stopStartupTimer();
    }

    // Checks the start column of the whole table against the fresh controller. The later tests
    // rely on it, because they use the same column to decide whether a value was left alone.
    void startValues()
    {
        for (const Row& row : rows())
            QVERIFY2(row.get() == row.start, qPrintable(row.name));
        QVERIFY(ApplicationController::getInstance()->fanMinMax().isEmpty());
        QVERIFY(ApplicationController::getInstance()->lampMinMax().isEmpty());
    }

    void isolation_data()
    {
        // Only the position is passed, since a Row holds functions and is no type that a test
        // column could carry without registration. The position stays valid because rows() fills
        // the table in a fixed order.
        QTest::addColumn<int>("index");
        const auto all = rows();
        for (size_t i = 0; i < all.size(); ++i)
            QTest::newRow(qPrintable(all[i].name)) << int(i);
    }

    // Sets one value and looks at three things: its own getter, the signals emitted, and every
    // other getter. Two values that shared one member by mistake would show up in the loop over
    // the other rows.
    void isolation()
    {
        QFETCH(int, index);
        const auto all = rows();
        const Row& row = all[size_t(index)];
        ApplicationController* app = ApplicationController::getInstance();

        // The spies are attached before the first set, so that the list holds only what this row
        // causes.
        AllSignals spies(app);
        row.set(true);
        QCOMPARE(row.get(), row.changed);
        if (row.signal.isEmpty()) {
            QCOMPARE(spies.emitted(), QStringList());
        } else {
            // The whole list is compared, not just searched for the name, so a further signal from
            // the same setter fails as well.
            QCOMPARE(spies.emitted(), QStringList { row.signal });
            QVERIFY(row.argumentIsNew(spies.last(row.signal).at(0)));
        }
        // The getter's name identifies the row. All other values must still be at their start,
        // which also depends on the previous rows having cleaned up after themselves.
        for (const Row& other : all) {
            if (other.name != row.name)
                QVERIFY2(other.get() == other.start, qPrintable(other.name));
        }

        // Without this the signal of the first call would still be in the list, and the repeated
        // call could not be shown to be silent.
        spies.clear();
        row.set(true);
        // Rows without a signal are left out here; their silence was checked on the call that
        // really changed the value.
        if (!row.signal.isEmpty())
            QCOMPARE(spies.emitted(), QStringList());

        // The controller outlives this row. If the new value stayed, the loop over the other rows
        // would fail for the next row.
        row.set(false);
        QCOMPARE(row.get(), row.start);
    }

    // The limits are kept per name in two hashes, one for fans and one for lamps. This test covers
    // what the table can't: repeated writes, the content of the signal and the separation of the
    // two hashes.
    void dictionariesAlwaysEmit()
    {
        ApplicationController* app = ApplicationController::getInstance();
        QSignalSpy fan(app, &ApplicationController::fanMinMaxValueChanged);
        QSignalSpy lamp(app, &ApplicationController::lampMinMaxValueChanged);
        app->setFanMinMax("bodyFanMaximumValue", 9);
        app->setFanMinMax("bodyFanMaximumValue", 9);
        // The same name and value were written twice and both calls count, in contrast to the
        // single values, where the second call is silent.
        QCOMPARE(fan.count(), 2);
        QCOMPARE(lamp.count(), 0);
        // The signal hands over the complete hash and not only the entry just written: after this
        // second name the argument has two entries, and the 9 set before is still among them.
        app->setFanMinMax("faceFanMinimumValue", 1);
        const auto whole = fan.last().at(0).value<QHash<QString, unsigned char>>();
        QCOMPARE(whole.size(), 2);
        QCOMPARE(int(whole.value("bodyFanMaximumValue")), 9);
        QVERIFY(app->lampMinMax().isEmpty());

        // The same name is used for a lamp on purpose. Were the storage shared, the fan's 9 would
        // now read 4.
        app->setLampMinMax("bodyFanMaximumValue", 4);
        QCOMPARE(lamp.count(), 1);
        QCOMPARE(int(app->fanMinMax().value("bodyFanMaximumValue")), 9);
        QCOMPARE(int(app->lampMinMax().value("bodyFanMaximumValue")), 4);
        // Limits must not leak into the single values either. All of those are at their start
        // again because isolation() restored them.
        for (const Row& row : rows())
            QVERIFY2(row.get() == row.start, qPrintable(row.name));
    }
};

QTEST_GUILESS_MAIN(CacheSweepTest)
#include "tst_cachesweep.moc"
