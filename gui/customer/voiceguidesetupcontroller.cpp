/*
 * Holds the voice guide state that the screen reads and sends switch requests to the main control.
 * A request leaves the stored state alone; the cache's signals bring the new one back.
 */
#include "voiceguidesetupcontroller.h"

#include "customerlink.h"

using namespace CustomerLink;
using namespace Kx30Vocabulary;

// Only the state is read from the cache at once; validity stays false until its first report.
VoiceGuideSetupController::VoiceGuideSetupController(QObject *parent)
    : QObject(parent)
    , m_voiceGuideState(cache()->voiceGuideState())
    , m_voiceGuideValid(false)
{
    // Direct connections run the slots inside the cache's emit, so the member is up to date when
    // that emit returns.
    connect(cache(), &ApplicationController::voiceGuideStateChanged, this,
            &VoiceGuideSetupController::onVoiceGuideStateChanged, Qt::DirectConnection);
    connect(cache(), &ApplicationController::voiceGuideValidChanged, this,
            &VoiceGuideSetupController::onVoiceGuideValidChanged, Qt::DirectConnection);
}

void VoiceGuideSetupController::setVoiceGuideState(bool voiceGuideState)
{
    emit manager()->sendMainControlTelegram(ToMainControl::UnitCommand,
                                            payload(Unit::VoiceGuide, switchValue(voiceGuideState)));
}

void VoiceGuideSetupController::onVoiceGuideStateChanged(bool voiceGuideState)
{
    m_voiceGuideState = voiceGuideState;
    emit voiceGuideStateChanged();
}

void VoiceGuideSetupController::onVoiceGuideValidChanged(bool voiceGuideValid)
{
    m_voiceGuideValid = voiceGuideValid;
    emit voiceGuideValidChanged();
}
