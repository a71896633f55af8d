/*
 * Shows the cached aroma state to the screen and sends switch requests as unit commands. The
 * stored flag changes in the cache's slot, so a request without an answering report leaves the
 * property as it was.
 */
#include "aromasetupcontroller.h"

#include "customerlink.h"

using namespace CustomerLink;
using namespace Kx30Vocabulary;

AromaSetupController::AromaSetupController(QObject *parent)
    : QObject(parent)
    , m_aromaState(cache()->aromaState())
{
    connect(cache(), &ApplicationController::aromaStateChanged, this,
            &AromaSetupController::onAromaStateChanged, Qt::DirectConnection);
}

void AromaSetupController::setAromaState(bool aromaState)
{
    emit manager()->sendMainControlTelegram(ToMainControl::UnitCommand, payload(Unit::Aroma, switchValue(aromaState)));
}

void AromaSetupController::onAromaStateChanged(bool aromaState)
{
    // A repeated report stops here and triggers no QML update.
    if (aromaState == m_aromaState)
        return;
    m_aromaState = aromaState;
    emit aromaStateChanged();
}
