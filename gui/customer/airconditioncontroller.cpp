/*
 * Mirrors the air-condition flags of the application cache for the screen and passes the
 * customer's switch request on to the main control. Control runs in a loop: the setter sends a
 * unit command and stores nothing, the cache later signals the state, and the slot stores it and
 * raises the property's NOTIFY signal.
 */
#include "airconditioncontroller.h"

#include "customerlink.h"

using namespace CustomerLink;
using namespace Kx30Vocabulary;

AirConditionController::AirConditionController(QObject *parent)
    : QObject(parent)
    , m_airConditionState(cache()->airConditionState())
    , m_airConditionValid(false)
    , m_airConditionDelayOff(false)
{
    // The switch state starts from the cached value; the valid and delay-off flags start false and
    // stay so until the cache signals true.
    ApplicationController *ac = cache();
    connect(ac, &ApplicationController::airConditionStateChanged, this,
            &AirConditionController::onAirConditionStateChanged, Qt::DirectConnection);
    connect(ac, &ApplicationController::airConditionValidChanged, this,
            &AirConditionController::onAirConditionValidChanged, Qt::DirectConnection);
    connect(ac, &ApplicationController::airConditionDelayOffChanged, this,
            &AirConditionController::onAirConditionDelayOffChanged, Qt::DirectConnection);
}

void AirConditionController::setAirConditionState(bool airConditionState)
{
    emit manager()->sendMainControlTelegram(
        ToMainControl::UnitCommand, payload(Unit::AirCondition, switchValue(airConditionState)));
}

void AirConditionController::onAirConditionStateChanged(bool airConditionState)
{
    if (airConditionState == m_airConditionState)
        return;
    // Stored before the signal, because handlers read the value back through the getter.
    m_airConditionState = airConditionState;
    emit airConditionStateChanged();
}

void AirConditionController::onAirConditionValidChanged(bool airConditionValid)
{
    if (airConditionValid == m_airConditionValid)
        return;
    m_airConditionValid = airConditionValid;
    emit airConditionValidChanged();
}

void AirConditionController::onAirConditionDelayOffChanged(bool airConditionDelayOff)
{
    if (airConditionDelayOff == m_airConditionDelayOff)
        return;
    m_airConditionDelayOff = airConditionDelayOff;
    emit airConditionDelayOffChanged();
}
