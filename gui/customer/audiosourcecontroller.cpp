/*
 * Tracks the cabin's music source and the flags for the available sources, and turns a choice on
 * the screen into a unit command. Reports from the cache go through slots that store a value and
 * signal QML if it differs. A choice takes the opposite way: it is translated to the command's own
 * code and sent, while the stored source waits for the report.
 */
#include "audiosourcecontroller.h"

#include <QDebug>

#include "customerlink.h"

using namespace CustomerLink;
using namespace Kx30Vocabulary;

AudioSourceController::AudioSourceController(QObject *parent)
    : QObject(parent)
    , m_audioSource(cache()->audioSource())
    , m_studioChannelOn(false)
    , m_internalMusicOn(false)
    , m_userDeviceConnectionOn(false)
    , m_audioSourceValid(false)
{
    // The source starts from the cache, but the four flags start false and turn true only when the
    // cache signals it. The direct connections run each slot inside the cache's emit, so the value
    // here is updated before that emit returns.
    ApplicationController *ac = cache();
    connect(ac, &ApplicationController::audioSourceChanged, this,
            &AudioSourceController::onAudioSourceChanged, Qt::DirectConnection);
    connect(ac, &ApplicationController::internalMusicEnabledChanged, this,
            &AudioSourceController::onInternalMusicOn, Qt::DirectConnection);
    connect(ac, &ApplicationController::userDeviceConnectionEnabledChanged, this,
            &AudioSourceController::onUserDeviceConnectionOn, Qt::DirectConnection);
    connect(ac, &ApplicationController::studioChannelEnabledChanged, this,
            &AudioSourceController::onStudioChannelOn, Qt::DirectConnection);
    connect(ac, &ApplicationController::audioSourceValidChanged, this,
            &AudioSourceController::onAudioSourceValidChanged, Qt::DirectConnection);
}

EnumProviderClass::AudioSource AudioSourceController::audioSource() const
{
    // The source is held as int and becomes the enum again at this point.
    return static_cast<EnumProviderClass::AudioSource>(m_audioSource);
}

// The unit command's source codes differ from the GUI's own numbering.
void AudioSourceController::setAudioSource(EnumProviderClass::AudioSource audioSource)
{
    quint8 code = 0;
    switch (audioSource) {
    case EnumProviderClass::AUDIOOFF:
        code = UnitValue::Off;
        break;
    case EnumProviderClass::BLUETOOTH:
        code = UnitValue::SelectBluetooth;
        break;
    case EnumProviderClass::SDCARD:
        code = UnitValue::SelectSdCard;
        break;
    case EnumProviderClass::STUDIOCHANNEL:
        code = UnitValue::SelectStudioChannel;
        break;
    default:
        // A unit id without a value would be a malformed request.
        qWarning() << "Audio source" << static_cast<int>(audioSource)
                   << "has no unit command; nothing sent";
        // Leaving here keeps the initial code 0 from being sent for a source that has no case,
        // such as AUDIO_SOURCE_UNDEFINED.
        return;
    }
    emit manager()->sendMainControlTelegram(ToMainControl::UnitCommand, payload(Unit::AudioSource, code));
}

void AudioSourceController::onAudioSourceChanged(EnumProviderClass::AudioSource currentAudioSource)
{
    // The cast matches the int member, so both sides are compared as the same type. QML is
    // signalled only when the number differs from the stored one.
    if (storeChanged(m_audioSource, static_cast<int>(currentAudioSource)))
        emit audioSourceChanged();
}

void AudioSourceController::onInternalMusicOn(bool internalMusicOn)
{
    // The flag tells whether internal music is enabled on the device, not whether it is playing;
    // the chosen source is kept apart in m_audioSource.
    if (storeChanged(m_internalMusicOn, internalMusicOn))
        emit internalMusicOnChanged();
}

void AudioSourceController::onUserDeviceConnectionOn(bool userDeviceConnectionOn)
{
    if (storeChanged(m_userDeviceConnectionOn, userDeviceConnectionOn))
        emit userDeviceConnectionChanged();
}

void AudioSourceController::onStudioChannelOn(bool studioChannelOn)
{
    if (storeChanged(m_studioChannelOn, studioChannelOn))
        emit studioChannelOnChanged();
}

void AudioSourceController::onAudioSourceValidChanged(bool valid)
{
    // Validity is independent of the source: a change here leaves m_audioSource untouched, and a
    // new source doesn't alter this flag.
    if (storeChanged(m_audioSourceValid, valid))
        emit audioSourceValidChanged();
}
