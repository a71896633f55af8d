/*
 * Sends a chosen loudness step to the main control as a percentage and turns the percentages it
 * reports back into steps. A request leaves m_volume alone, so the shown step moves only once a
 * report arrives through the cache.
 */
#include "speakersetupcontroller.h"

#include <QDebug>

#include "customerconversions.h"
#include "customerlink.h"

using namespace CustomerLink;
using namespace Kx30Vocabulary;
using CustomerConversions::volumePercentToStep;
using CustomerConversions::volumeStepToPercent;

SpeakerSetupController::SpeakerSetupController(QObject *parent)
    : QObject(parent)
    , m_volume(volumePercentToStep(cache()->audioVolume()))
    , m_volumeValid(false)
{
    // Direct: the slot runs inside the cache's emit, on the emitting thread.
    connect(cache(), &ApplicationController::audioVolumeChanged, this,
            &SpeakerSetupController::onAudioVolumeChanged, Qt::DirectConnection);
    connect(cache(), &ApplicationController::audioVolumeValidChanged, this,
            &SpeakerSetupController::onVolumeValidChanged, Qt::DirectConnection);
}

void SpeakerSetupController::setVolume(int volume)
{
    const quint8 percent = volumeStepToPercent(volume);
    qDebug().noquote() << QStringLiteral("send volume: ") + QString::number(percent);
    emit manager()->sendMainControlTelegram(ToMainControl::UnitCommand, payload(Unit::Volume, percent));
}

void SpeakerSetupController::onAudioVolumeChanged(uchar currentVolume)
{
    // Steps are compared, not percentages: several percentages share one of the 14 steps, so a
    // small change can pass without volumeChanged.
    if (storeChanged(m_volume, volumePercentToStep(currentVolume)))
        emit volumeChanged();
    emit levelReported(QStringLiteral("volume"));
}

void SpeakerSetupController::onVolumeValidChanged(bool valid)
{
    if (storeChanged(m_volumeValid, valid))
        emit volumeValidChanged();
}
