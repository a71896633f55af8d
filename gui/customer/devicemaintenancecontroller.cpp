/*
 * Mirrors eight maintenance flags of the application cache for the screens and sends the cleaning
 * acknowledgement to the main control. Each flag has its own slot, which compares the incoming
 * value with the member and emits the matching notify signal only on a real change. Nothing is
 * polled: the flags move only when the cache emits.
 */
#include "devicemaintenancecontroller.h"

#include "customerlink.h"

using namespace CustomerLink;
using namespace Kx30Vocabulary;

// The hints start as false and the constructor does not read the present state of the cache, so a
// hint shows only after the cache has signalled it.
DeviceMaintenanceController::DeviceMaintenanceController(QObject *parent)
    : QObject(parent)
    , m_lampsOperatingHoursExpired(false)
    , m_lampOutputReduced(false)
    , m_highPressureLampsOperatingHoursExpired(false)
    , m_shoulderTannerLampsOperatingHoursExpired(false)
    , m_airFilterOperatingHoursExpired(false)
    , m_airConditionOperatingHoursExpired(false)
    , m_brumixOperatingHoursExpired(false)
    , m_aromaOperatingHoursExpired(false)
{
    ApplicationController *ac = cache();
    // The direct connections run the slots in the thread that emits, before the emit returns, so
    // the members already match the cache when the emitting code goes on.
    connect(ac, &ApplicationController::lampsOperatingHoursExpiredChanged, this,
            &DeviceMaintenanceController::onLampsOperatingHoursExpired, Qt::DirectConnection);
    connect(ac, &ApplicationController::lampOutputReducedChanged, this,
            &DeviceMaintenanceController::onLampOutputReduced, Qt::DirectConnection);
    connect(ac, &ApplicationController::highPressureLampsOpertingHoursExpiredChanged, this,
            &DeviceMaintenanceController::onHighPressureLampsOperatingHoursExpired, Qt::DirectConnection);
    connect(ac, &ApplicationController::shoulderTannerLampsOpertingHoursExpiredChanged, this,
            &DeviceMaintenanceController::onShoulderTannerLampsOperatingHoursExpired, Qt::DirectConnection);
    connect(ac, &ApplicationController::airFilterOperatingHoursExpiredChanged, this,
            &DeviceMaintenanceController::onAirFilterOperatingHoursExpired, Qt::DirectConnection);
    connect(ac, &ApplicationController::airConditionOperatingHoursExpiredChanged, this,
            &DeviceMaintenanceController::onAirConditionOperatingHoursExpired, Qt::DirectConnection);
    connect(ac, &ApplicationController::brumixOperatingHoursExpiredChanged, this,
            &DeviceMaintenanceController::onBrumixOperatingHoursExpired, Qt::DirectConnection);
    connect(ac, &ApplicationController::aromaOperatingHoursExpiredChanged, this,
            &DeviceMaintenanceController::onAromaOperatingHoursExpired, Qt::DirectConnection);
}

void DeviceMaintenanceController::deviceCleaned()
{
    // The payload is the unit id followed by the value, in that order. No hint is reset here; a
    // flag falls only when the cache reports false for it.
    emit manager()->sendMainControlTelegram(ToMainControl::UnitCommand, payload(Unit::BodyLamps, UnitValue::DeviceCleaned));
}

void DeviceMaintenanceController::onLampsOperatingHoursExpired(bool expired)
{
    // The member is updated before the signal, so a binding that reads the getter in response sees
    // the new value. A repeated report with the same value stays silent.
    if (storeChanged(m_lampsOperatingHoursExpired, expired))
        emit lampsOperatingHoursExpiredChanged();
}

void DeviceMaintenanceController::onLampOutputReduced(bool reduced)
{
    if (storeChanged(m_lampOutputReduced, reduced))
        emit lampOutputReducedChanged();
}

void DeviceMaintenanceController::onHighPressureLampsOperatingHoursExpired(bool expired)
{
    // The member and slot are spelled "Operating" while the signal keeps the spelling the screens
    // bind to.
    if (storeChanged(m_highPressureLampsOperatingHoursExpired, expired))
        emit highPressureLampsOpertingHoursExpiredChanged();
}

void DeviceMaintenanceController::onShoulderTannerLampsOperatingHoursExpired(bool expired)
{
    if (storeChanged(m_shoulderTannerLampsOperatingHoursExpired, expired))
        emit shoulderTannerLampsOpertingHoursExpiredChanged();
}

void DeviceMaintenanceController::onAirFilterOperatingHoursExpired(bool expired)
{
    if (storeChanged(m_airFilterOperatingHoursExpired, expired))
        emit airFilterOperatingHoursExpiredChanged();
}

void DeviceMaintenanceController::onAirConditionOperatingHoursExpired(bool expired)
{
    if (storeChanged(m_airConditionOperatingHoursExpired, expired))
        emit airConditionOperatingHoursExpiredChanged();
}

void DeviceMaintenanceController::onBrumixOperatingHoursExpired(bool expired)
{
    if (storeChanged(m_brumixOperatingHoursExpired, expired))
        emit brumixOperatingHoursExpiredChanged();
}

void DeviceMaintenanceController::onAromaOperatingHoursExpired(bool expired)
{
    if (storeChanged(m_aromaOperatingHoursExpired, expired))
        emit aromaOperatingHoursExpiredChanged();
}
