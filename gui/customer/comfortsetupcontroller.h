/*
 * Declares the comfort settings as QML properties together with the requests that change them on
 * the device. A value moves through three groups of functions: a set function sends it, a private
 * slot receives the answering record, and a store function keeps it and signals QML. Calling a set
 * function alone therefore leaves the property unchanged until a record arrives, and assigning the
 * property alone sends nothing.
 */
#ifndef COMFORTSETUPCONTROLLER_H
#define COMFORTSETUPCONTROLLER_H

#include <QByteArray>
#include <QObject>
#include <QString>

#include "enumproviderclass.h"

// Comfort settings chosen on the external display before a session (comfort commands and
// comfort records, not unit commands).
//
// A QML assignment to a writable property only stores it (store... accessors); the
// screen sends with the set... invokables, which store nothing. The two are different
// functions so that neither can do the other's job.
class ComfortSetupController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(EnumProviderClass::AudioSource audioSourceState READ audioSourceState WRITE storeAudioSourceState NOTIFY audioSourceStateChanged)
    Q_PROPERTY(bool bluetooth READ bluetooth WRITE storeBluetooth NOTIFY bluetoothStateChanged)
    Q_PROPERTY(bool hasBluetooth READ hasBluetooth NOTIFY hasBluetoothChanged)
    Q_PROPERTY(bool faceTanner READ faceTanner WRITE storeFaceTanner NOTIFY faceTannerChanged)
    Q_PROPERTY(bool beautyLight READ beautyLight WRITE storeBeautyLight NOTIFY beautyLightChanged)
    Q_PROPERTY(uchar faceFanLevel READ faceFanLevel WRITE storeFaceFanLevel NOTIFY faceFanLevelChanged)
    Q_PROPERTY(uchar bodyFanLevel READ bodyFanLevel WRITE storeBodyFanLevel NOTIFY bodyFanLevelChanged)
    Q_PROPERTY(uchar kalvorLevel READ kalvorLevel WRITE storeKalvorLevel NOTIFY kalvorLevelChanged)
    Q_PROPERTY(bool aromaState READ aromaState WRITE storeAromaState NOTIFY aromaStateChanged)
    Q_PROPERTY(bool voiceControlState READ voiceControlState NOTIFY voiceControlStateChanged)
    Q_PROPERTY(bool hasVoiceControl READ hasVoiceControl NOTIFY hasVoiceControlChanged)
    Q_PROPERTY(bool voiceGuide READ voiceGuide WRITE storeVoiceGuide NOTIFY voiceGuideChanged)
    Q_PROPERTY(EnumProviderClass::BrumixIntensity brumixIntensity READ brumixIntensity WRITE storeBrumixIntensity NOTIFY brumixIntensityChanged)

public:
    // Connects to the application cache and the telegram manager, so both must be available at
    // this point.
    explicit ComfortSetupController(QObject *parent = nullptr);

    // Converts the int member back to the enum for QML.
    EnumProviderClass::AudioSource audioSourceState() const;
    bool bluetooth() const { return m_bluetooth; }
    bool hasBluetooth() const { return m_hasBluetooth; }
    bool faceTanner() const { return m_faceTanner; }
    bool beautyLight() const { return m_beautyLight; }
    // Levels as the screen uses them, converted from the reported profile codes; 0xFF means that
    // nothing has been reported or written yet.
    uchar faceFanLevel() const { return m_faceFanLevel; }
    uchar bodyFanLevel() const { return m_bodyFanLevel; }
    uchar kalvorLevel() const { return m_kalvorLevel; }
    bool aromaState() const { return m_aromaState; }
    bool voiceControlState() const { return m_voiceControlState; }
    // Whether the setting exists on the device; voiceControlState tells whether it is on.
    bool hasVoiceControl() const { return m_hasVoiceControl; }
    bool voiceGuide() const { return m_voiceGuide; }
    EnumProviderClass::BrumixIntensity brumixIntensity() const;

    // Store-locally WRITE accessors: compare, store, emit; no telegram.
    void storeAudioSourceState(EnumProviderClass::AudioSource audioSourceState);
    // Also called by the slot for a record, so a QML write and a report are stored by the same
    // rule.
    void storeBluetooth(bool bluetooth);
    void storeFaceTanner(bool faceTanner);
    void storeBeautyLight(bool beautyLight);
    // Takes a level; a profile code passed here would be kept unconverted.
    void storeFaceFanLevel(uchar faceFanLevel);
    void storeBodyFanLevel(uchar bodyFanLevel);
    void storeKalvorLevel(uchar kalvorLevel);
    void storeAromaState(bool aromaState);
    void storeVoiceGuide(bool voiceGuide);
    void storeBrumixIntensity(EnumProviderClass::BrumixIntensity brumixIntensity);

    // Comfort requests to the main control.
    Q_INVOKABLE void setAudioSourceState(EnumProviderClass::AudioSource audioSourceState);
    // Uses the lamp's own on value, like setBeautyLight; the remaining switches share a plain on
    // value.
    Q_INVOKABLE void setFaceTanner(bool faceTannerState);
    Q_INVOKABLE void setBeautyLight(bool beautyLightState);
    Q_INVOKABLE void setAromaState(bool aromaState);
    Q_INVOKABLE void setVoiceGuide(bool voiceGuideState);
    // Sends the low byte of the enum number.
    Q_INVOKABLE void setBrumixIntensity(EnumProviderClass::BrumixIntensity brumixIntensity);
    Q_INVOKABLE void setBluetooth(bool bluetooth);
    // Takes a level and converts it to the profile code that the telegram carries.
    Q_INVOKABLE void setFaceFanLevel(uchar faceFanLevel);
    Q_INVOKABLE void setBodyFanLevel(uchar bodyFanLevel);
    Q_INVOKABLE void setKalvorLevel(uchar kalvorLevel);
    // The one request whose property QML can't assign: voiceControlState has no store function.
    Q_INVOKABLE void setVoiceControlState(bool voiceControlState);

signals:
    void audioSourceStateChanged();
    // Notifies the property bluetooth, although the name has "State" in it; valueReported uses the
    // property's name instead.
    void bluetoothStateChanged();
    void hasBluetoothChanged();
    void faceTannerChanged();
    void faceFanLevelChanged();
    void bodyFanLevelChanged();
    void kalvorLevelChanged();
    void aromaStateChanged();
    void voiceControlStateChanged();
    void hasVoiceControlChanged();
    void beautyLightChanged();
    void voiceGuideChanged();
    void brumixIntensityChanged();
    // Carries a comfort request to the telegram manager, to which the constructor connects it.
    // sendComfort emits it with the setting's code and value as data.
    void sendTelegramComfortStateChanged(uchar cmd, QByteArray data = QByteArray());
    // Every comfort record of a value, changed or not, after the value's NOTIFY signal:
    // property is the property's name ("beautyLight", "faceFanLevel", ...). A switch or
    // slider the customer set goes back to the reported value also when it is unchanged.
    void valueReported(const QString &property);

private slots:
    void onAudioSourceStateChanged(EnumProviderClass::AudioSource currentAudioSourceState);
    // Runs at every record, also when the value is unchanged, and ends with valueReported.
    void onBluetoothStateChanged(bool bluetoothState);
    void onHasBluetoothChanged(bool hasBluetooth);
    void onFaceTannerStateChanged(bool currentFaceTannerState);
    void onBeautyLightStateChanged(bool currentBeautyLightState);
    // Receives a profile code and stores the level derived from it.
    void onFaceFanLevelChanged(EnumProviderClass::ProfileValue currentFaceFanLevel);
    void onBodyFanLevelChanged(EnumProviderClass::ProfileValue currentBodyFanLevel);
    void onKalvorLevelChanged(EnumProviderClass::ProfileValue currentKalvorLevel);
    void onAromaStateChanged(bool currentAromaState);
    void onVoiceControlStateChanged(bool currenVoiceControlState);
    void onHasVoiceControlChanged(bool hasVoiceControl);
    void onVoiceGuideStateChanged(bool currentVoiceGuideState);
    void onBrumixIntensityStateChanged(EnumProviderClass::BrumixIntensity currentBrumixIntensity);

private:
    // Packs one setting and its value into a comfort telegram; both must already be in the main
    // control's coding.
    void sendComfort(quint8 code, quint8 value);
    // Expects the property's exact name in Latin-1 and must be called after the value is stored.
    void report(const char *property);

    // Enum numbers held as int, so that storeChanged compares equal types; the getters cast them
    // back.
    int m_audioSourceState;
    int m_brumixIntensity;
    bool m_bluetooth;
    // Follows the records alone; no QML write reaches it.
    bool m_hasBluetooth;
    bool m_faceTanner;
    bool m_beautyLight;
    bool m_voiceGuide;
    bool m_aromaState;
    bool m_voiceControlState;
    bool m_hasVoiceControl;
    // Levels, not profile codes. They start at 0xFF, which keeps an unreported level apart from a
    // reported 0; the bool members have no such mark and start false.
    uchar m_faceFanLevel;
    uchar m_bodyFanLevel;
    uchar m_kalvorLevel;
};

#endif // COMFORTSETUPCONTROLLER_H
