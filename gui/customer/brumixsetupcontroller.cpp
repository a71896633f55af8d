/*
 * Passes the chosen mist intensity to the main control and follows the intensity the cache
 * reports. Both directions reduce the enum to its low byte, and the property changes on the
 * report, not on the request.
 */
#include "brumixsetupcontroller.h"

#include "customerlink.h"

using namespace CustomerLink;
using namespace Kx30Vocabulary;

BrumixSetupController::BrumixSetupController(QObject *parent)
    : QObject(parent)
    , m_brumixIntensity(static_cast<uchar>(cache()->brumixIntensity() & 0xFF))
{
    connect(cache(), &ApplicationController::brumixIntensityChanged, this,
            &BrumixSetupController::onBrumixIntensityChanged, Qt::DirectConnection);
}

void BrumixSetupController::setBrumixIntensity(EnumProviderClass::BrumixIntensity brumixIntensity)
{
    // The telegram is handed to the manager by a direct function call, not through a signal.
    manager()->onTelegramToSendToMainControl(
        ToMainControl::UnitCommand, payload(Unit::Brumix, static_cast<quint8>(brumixIntensity & 0xFF)));
}

void BrumixSetupController::onBrumixIntensityChanged(EnumProviderClass::BrumixIntensity currentBrumixIntensity)
{
    // Narrowed before the comparison, because the member holds a byte; a wider number would
    // otherwise differ from its stored copy at every report.
    const uchar value = static_cast<uchar>(currentBrumixIntensity & 0xFF);
    if (value == m_brumixIntensity)
        return;
    m_brumixIntensity = value;
    emit brumixIntensityChanged();
}
