/*
 * Links the climate screen with the cached climate state of the main control. All five members
 * start from the cache and then follow its signals through direct connections. Requests from the
 * screen leave as unit command telegrams and do not alter the members, so the shown value moves
 * only when the cache reports it.
 */
#include "kalvorsetupcontroller.h"

#include "customerlink.h"

using namespace CustomerLink;
using namespace Kx30Vocabulary;

// Validity and lock come from the cache too: the view is created anew each time it is
// shown, and a unit that already reported itself valid will not report it again.
KalvorSetupController::KalvorSetupController(QObject *parent)
    : QObject(parent)
    , m_kalvorValue(cache()->kalvorValue())
    , m_kalvorMinValue(cache()->kalvorMinValue())
    , m_kalvorMaxValue(cache()->kalvorMaxValue())
    , m_kalvorValid(cache()->kalvorValid())
    , m_kalvorLocked(cache()->kalvorLocked())
{
    // The direct connections run each slot during the cache's emit, in the emitting thread, so a
    // getter called afterwards returns the new state.
    ApplicationController *ac = cache();
    connect(ac, &ApplicationController::kalvorValueChanged, this,
            &KalvorSetupController::onKalvorValueChanged, Qt::DirectConnection);
    connect(ac, &ApplicationController::kalvorMinValueChanged, this,
            &KalvorSetupController::onKalvorMinValueChanged, Qt::DirectConnection);
    connect(ac, &ApplicationController::kalvorMaxValueChanged, this,
            &KalvorSetupController::onKalvorMaxValueChanged, Qt::DirectConnection);
    connect(ac, &ApplicationController::kalvorValidChanged, this,
            &KalvorSetupController::onKalvorValidChanged, Qt::DirectConnection);
    connect(ac, &ApplicationController::kalvorLockedChanged, this,
            &KalvorSetupController::onKalvorLockedChanged, Qt::DirectConnection);
    // Set and step requests share this signal, and the manager's slot finishes before the emit in
    // the requesting method returns.
    connect(this, &KalvorSetupController::sendTelegramKalvorValueChanged, manager(),
            &Kx30TelegramManager::onTelegramToSendToMainControl, Qt::DirectConnection);
}

// Sends the value as given, even if it equals the current one, and does not check it against the
// limits or the lock.
void KalvorSetupController::setKalvorValue(uchar kalvorValue)
{
    emit sendTelegramKalvorValueChanged(ToMainControl::UnitCommand, payload(Unit::Kalvor, kalvorValue));
}

// The payload holds a step code instead of a level, so no new level is computed from
// m_kalvorValue.
void KalvorSetupController::sendIncreaseKalvor()
{
    emit sendTelegramKalvorValueChanged(ToMainControl::UnitCommand, payload(Unit::Kalvor, UnitValue::StepUp));
}

void KalvorSetupController::sendDecreaseKalvor()
{
    emit sendTelegramKalvorValueChanged(ToMainControl::UnitCommand, payload(Unit::Kalvor, UnitValue::StepDown));
}

void KalvorSetupController::onKalvorValueChanged(uchar currentKalvorVal)
{
    // The member is set before the signal, because handlers read it back through the getter.
    if (currentKalvorVal != m_kalvorValue) {
        m_kalvorValue = currentKalvorVal;
        emit kalvorValueChanged();
    }
    // Placed outside the condition: if the level is 3 and 3 is reported again, kalvorValueChanged
    // stays silent but this signal still goes out.
    emit levelReported(QStringLiteral("kalvorValue"));
}

void KalvorSetupController::onKalvorMinValueChanged(uchar minValue)
{
    // An unchanged report ends here, so QML bindings are not evaluated again for nothing. The
    // other limit, validity and lock slots work the same way.
    if (minValue == m_kalvorMinValue)
        return;
    m_kalvorMinValue = minValue;
    emit kalvorMinValueChanged();
}

void KalvorSetupController::onKalvorMaxValueChanged(uchar maxValue)
{
    if (maxValue == m_kalvorMaxValue)
        return;
    m_kalvorMaxValue = maxValue;
    emit kalvorMaxValueChanged();
}

void KalvorSetupController::onKalvorValidChanged(bool valid)
{
    if (valid == m_kalvorValid)
        return;
    m_kalvorValid = valid;
    emit kalvorValidChanged();
}

void KalvorSetupController::onKalvorLockedChanged(bool locked)
{
    if (locked == m_kalvorLocked)
        return;
    m_kalvorLocked = locked;
    emit kalvorLockedChanged();
}
