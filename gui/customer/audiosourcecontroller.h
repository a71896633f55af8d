/*
 * Declares the QML side of the music source: one writable property for the source and read-only
 * flags that QML can bind to. Writing the source sends a request, so reading it directly
 * afterwards can still give the old one; the public slots bring in the values that the getters
 * return.
 */
#ifndef AUDIOSOURCECONTROLLER_H
#define AUDIOSOURCECONTROLLER_H

#include <QObject>

#include "enumproviderclass.h"

// Music source of the cabin and which sources the device offers.
class AudioSourceController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(EnumProviderClass::AudioSource audioSource READ audioSource WRITE setAudioSource NOTIFY audioSourceChanged)
    Q_PROPERTY(bool studioChannelOn READ studioChannelOn NOTIFY studioChannelOnChanged)
    Q_PROPERTY(bool internalMusicOn READ internalMusicOn NOTIFY internalMusicOnChanged)
    Q_PROPERTY(bool userDeviceConnectionOn READ userDeviceConnectionOn NOTIFY userDeviceConnectionChanged)
    Q_PROPERTY(bool audioSourceValid READ audioSourceValid NOTIFY audioSourceValidChanged)

public:
    // The application cache must be available at construction, since the constructor reads the
    // source from it and connects to its signals.
    explicit AudioSourceController(QObject *parent = nullptr);

    EnumProviderClass::AudioSource audioSource() const;
    // Asks the main control for the source; the property follows its report.
    void setAudioSource(EnumProviderClass::AudioSource audioSource);
    bool studioChannelOn() const { return m_studioChannelOn; }
    bool internalMusicOn() const { return m_internalMusicOn; }
    bool userDeviceConnectionOn() const { return m_userDeviceConnectionOn; }
    bool audioSourceValid() const { return m_audioSourceValid; }

signals:
    void audioSourceChanged();
    void studioChannelOnChanged();
    void internalMusicOnChanged();
    // The name lacks the "On" of its property userDeviceConnectionOn, so a QML handler has to use
    // the signal's name as written here.
    void userDeviceConnectionChanged();
    void audioSourceValidChanged();

public slots:
    void onAudioSourceChanged(EnumProviderClass::AudioSource currentAudioSource);
    void onInternalMusicOn(bool internalMusicOn);
    void onUserDeviceConnectionOn(bool userDeviceConnectionOn);
    void onStudioChannelOn(bool studioChannelOn);
    void onAudioSourceValidChanged(bool valid);

private:
    // The GUI's own source number, not the code of the unit command; setAudioSource translates
    // between them.
    int m_audioSource;
    bool m_studioChannelOn;
    bool m_internalMusicOn;
    bool m_userDeviceConnectionOn;
    bool m_audioSourceValid;
};

#endif // AUDIOSOURCECONTROLLER_H
