/*
 * Sends the music commands to the main control and holds the paused and valid flags that the
 * screen reads. The commands change neither flag: after construction both move only when the
 * application controller signals a change, in slots that run directly inside its emit.
 */
#include "zvmusicplayer.h"

#include "customerlink.h"

using namespace CustomerLink;
using namespace Kx30Vocabulary;

ZvMusicPlayer::ZvMusicPlayer(QObject *parent)
    : QObject(parent)
    , m_paused(cache()->paused())
    , m_musicValid(false)
{
    ApplicationController *ac = cache();
    connect(ac, &ApplicationController::pausedChanged, this, &ZvMusicPlayer::onPausedChanged,
            Qt::DirectConnection);
    connect(ac, &ApplicationController::musicChannelValidChanged, this,
            &ZvMusicPlayer::onMusicValidChanged, Qt::DirectConnection);
    connect(this, &ZvMusicPlayer::musicPlayerClicked, manager(),
            &Kx30TelegramManager::onTelegramToSendToAudioController, Qt::DirectConnection);
    connect(this, &ZvMusicPlayer::musicPlayerBtPairedClicked, manager(),
            &Kx30TelegramManager::onTelegramToSendToBluetoothController, Qt::DirectConnection);
}

// The four title commands go to the same unit and differ only in this value.
void ZvMusicPlayer::sendPlayerCommand(quint8 value)
{
    emit manager()->sendMainControlTelegram(ToMainControl::UnitCommand, payload(Unit::MusicPlayer, value));
}

void ZvMusicPlayer::playTitle()
{
    sendPlayerCommand(UnitValue::MusicPlay);
}

void ZvMusicPlayer::pauseTitle()
{
    sendPlayerCommand(UnitValue::MusicPause);
}

void ZvMusicPlayer::nextTitle()
{
    sendPlayerCommand(UnitValue::StepUp);
}

void ZvMusicPlayer::previousTitle()
{
    sendPlayerCommand(UnitValue::StepDown);
}

void ZvMusicPlayer::onPausedChanged(bool paused)
{
    // The signal goes out only when storeChanged() returns true, so not every report makes the
    // bindings read again.
    if (storeChanged(m_paused, paused))
        emit pausedChanged();
}

void ZvMusicPlayer::onMusicValidChanged(bool valid)
{
    if (storeChanged(m_musicValid, valid))
        emit musicValidChanged();
}
