/*
 * Feeds the session screen: time and lamp state come in as signals of the application cache, the
 * music texts through the setters, and each value is stored before its notify signal goes out.
 */
#include "defaulttanningcontroller.h"

#include "customerconversions.h"
#include "customerlink.h"

using namespace CustomerLink;
using namespace Kx30Vocabulary;

DefaultTanningController::DefaultTanningController(QObject *parent)
    : QObject(parent)
    , m_lampsOff(false)
{
    // Direct connections run the slot within the cache's emit, in the emitting thread.
    connect(cache(), &ApplicationController::currentSessionTimeChanged, this,
            &DefaultTanningController::onSessionTimeChanged, Qt::DirectConnection);
    connect(cache(), &ApplicationController::lampsStateOffChanged, this,
            &DefaultTanningController::onlampsStateOffChanged, Qt::DirectConnection);
}

void DefaultTanningController::setLampsOff(bool lampsOff)
{
    // Changes only the local value; nothing goes back to the cache.
    if (storeChanged(m_lampsOff, lampsOff))
        emit lampsStateOffChanged();
}

void DefaultTanningController::setAudioDir(QString audioDir)
{
    m_audioDir = audioDir;
    emit audioDirChanged();
}

void DefaultTanningController::setMusicInterpreter(QString musicInterpreter)
{
    m_musicInterpreter = musicInterpreter;
    emit musicInterpreterChanged();
}

void DefaultTanningController::setMusicTitel(QString musicTitel)
{
    m_musicTitel = musicTitel;
    emit musicTitelChanged();
}

void DefaultTanningController::setMusicGenre(QString musicGenre)
{
    m_musicGenre = musicGenre;
    emit musicGenreChanged();
}

void DefaultTanningController::onSessionTimeChanged(uint16_t currentTime)
{
    // The time counts in seconds: 754 reads "12:34".
    m_timerTime = CustomerConversions::minutesSecondsText(currentTime);
    emit timerTimeChanged();
}

void DefaultTanningController::onlampsStateOffChanged(bool lampsOff)
{
    // Notifies even if the value is the same, unlike setLampsOff().
    m_lampsOff = lampsOff;
    emit lampsStateOffChanged();
}
