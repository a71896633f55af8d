/*
 * Links the lamp screens with the cached state of four groups: body, face and LED lamps and the
 * active light. Reports from the cache update the members through direct connections and notify
 * QML; requests leave as unit command telegrams, and the members wait for the next report. Between
 * the two, minusAction, dragLevel and shownLevel turn value, limits and off-delay into decisions
 * for the controls, without changing or sending anything. These decisions are only as current as
 * the last reports, so they depend on the slots having run first.
 */
#include "lampssetupcontroller.h"

#include <QDebug>

#include "customerlink.h"

using namespace CustomerLink;
using namespace Kx30Vocabulary;

// Values and locks start from the cache. Limits start at 0xFF, and the validity, minimum and
// off-delay flags at false, until the cache signals them. A start limit of 0xFF counts as a lowest
// step above 0 in minusAction and dragLevel, so neither offers switching off before limits have
// arrived.
LampsSetupController::LampsSetupController(QObject *parent)
    : QObject(parent)
    , m_bodyLampValue(cache()->bodyLampValue())
    , m_bodyLampMinValue(0xFF)
    , m_bodyLampMaxValue(0xFF)
    , m_faceLampValue(cache()->faceLampValue())
    , m_faceLampMinValue(0xFF)
    , m_faceLampMaxValue(0xFF)
    , m_ledLampValue(cache()->ledValue())
    , m_ledLampMinValue(0xFF)
    , m_ledLampMaxValue(0xFF)
    , m_activeLightValue(cache()->activeLightValue())
    , m_activeLightMinValue(0xFF)
    , m_activeLightMaxValue(0xFF)
    , m_tanningPerformance(0xFF)
    , m_bodyLampLock(cache()->bodyLampLocked())
    , m_faceLampLock(cache()->faceLampLocked())
    , m_ledLampLock(cache()->ledLampLocked())
    , m_activeLightLock(cache()->activeLightLocked())
    , m_ledLampValid(false)
    , m_activeLightValid(false)
    , m_bodyLampValid(false)
    , m_faceLampValid(false)
    , m_bodyLampIsMin(false)
    , m_faceLampIsMin(false)
    , m_ledLampIsMin(false)
    , m_bodyLampDelayOff(false)
    , m_faceLampDelayOff(false)
    , m_ledDelayOff(false)
    , m_activeLightDelayOff(false)
{
    ApplicationController *ac = cache();
    // Direct connections run the slots inside the cache's emit, in the emitting thread. The
    // members are thus updated before the cache continues, and the NOTIFY signals are emitted from
    // that same call.
    connect(ac, &ApplicationController::bodyLampValueChanged, this,
            &LampsSetupController::onBodyLampValueChanged, Qt::DirectConnection);
    connect(ac, &ApplicationController::bodyLampLockedChanged, this,
            &LampsSetupController::onBodyLampLockedChanged, Qt::DirectConnection);
    connect(ac, &ApplicationController::bodyLampDelayOffChanged, this,
            &LampsSetupController::onBodyLampDelayOffChanged, Qt::DirectConnection);
    connect(ac, &ApplicationController::bodyLampIsMinChanged, this,
            &LampsSetupController::onBodyLampIsMinChanged, Qt::DirectConnection);
    connect(ac, &ApplicationController::faceLampDelayOffChanged, this,
            &LampsSetupController::onFaceLampDelayOffChanged, Qt::DirectConnection);
    connect(ac, &ApplicationController::faceLampValueChanged, this,
            &LampsSetupController::onFaceLampValueChanged, Qt::DirectConnection);
    connect(ac, &ApplicationController::faceLampLockedChanged, this,
            &LampsSetupController::onFaceLampLockedChanged, Qt::DirectConnection);
    connect(ac, &ApplicationController::faceLampIsMinChanged, this,
            &LampsSetupController::onFaceLampIsMinChanged, Qt::DirectConnection);
    connect(ac, &ApplicationController::ledLampIsMinChanged, this,
            &LampsSetupController::onLedLampIsMinChanged, Qt::DirectConnection);
    connect(ac, &ApplicationController::ledValueChanged, this,
            &LampsSetupController::onLedValueChanged, Qt::DirectConnection);
    connect(ac, &ApplicationController::ledLampLockedChanged, this,
            &LampsSetupController::onLedLampLockedChanged, Qt::DirectConnection);
    connect(ac, &ApplicationController::lampMinMaxValueChanged, this,
            &LampsSetupController::onLampMinMaxValueChanged, Qt::DirectConnection);
    connect(ac, &ApplicationController::activeLightValueChanged, this,
            &LampsSetupController::onActiveLightValueChanged, Qt::DirectConnection);
    connect(ac, &ApplicationController::activeLightDelayOffChanged, this,
            &LampsSetupController::onActiveLightDelayOffChanged, Qt::DirectConnection);
    connect(ac, &ApplicationController::ledDelayOffChanged, this,
            &LampsSetupController::onLedDelayOffChanged, Qt::DirectConnection);
    connect(ac, &ApplicationController::faceLampValidChanged, this,
            &LampsSetupController::onFaceLampValidChanged, Qt::DirectConnection);
    connect(ac, &ApplicationController::bodyLampValidChanged, this,
            &LampsSetupController::onBodyLampValidChanged, Qt::DirectConnection);
    connect(ac, &ApplicationController::ledLampValidChanged, this,
            &LampsSetupController::onLedLampValidChanged, Qt::DirectConnection);
    connect(ac, &ApplicationController::activeLightValidChanged, this,
            &LampsSetupController::onActiveLightValidChanged, Qt::DirectConnection);
    connect(ac, &ApplicationController::activeLightLockedChanged, this,
            &LampsSetupController::onActiveLightLockedChanged, Qt::DirectConnection);
    // Most requests reach the manager through this signal; sendBodyLampsOff and
    // setActiveLightValue call the same slot themselves. Either way the slot has run before the
    // request method returns.
    connect(this, &LampsSetupController::sendTelegramLampValueChanged, manager(),
            &Kx30TelegramManager::onTelegramToSendToMainControl, Qt::DirectConnection);
}

// --- store-locally WRITE accessors

void LampsSetupController::storeLedLampValue(uchar ledLampValue)
{
    if (storeChanged(m_ledLampValue, ledLampValue))
        emit ledLampValueChanged();
}

// The stored limit holds only until the next limits dictionary arrives, which overwrites it in
// onLampMinMaxValueChanged.
void LampsSetupController::storeLedLampMinValue(uchar ledLampMinValue)
{
    if (storeChanged(m_ledLampMinValue, ledLampMinValue))
        emit ledLampMinValueChanged();
}

void LampsSetupController::storeLedLampMaxValue(uchar ledLampMaxValue)
{
    if (storeChanged(m_ledLampMaxValue, ledLampMaxValue))
        emit ledLampMaxValueChanged();
}

void LampsSetupController::storeActiveLightMinValue(uchar activeLightMinValue)
{
    if (storeChanged(m_activeLightMinValue, activeLightMinValue))
        emit activeLightMinValueChanged();
}

void LampsSetupController::storeActiveLightMaxValue(uchar activeLightMaxValue)
{
    if (storeChanged(m_activeLightMaxValue, activeLightMaxValue))
        emit activeLightMaxValueChanged();
}

// Sets the lock shown here without telling the main control; the next lock report replaces it.
void LampsSetupController::storeLedLampLock(bool ledLampLock)
{
    if (storeChanged(m_ledLampLock, ledLampLock))
        emit ledLampLockedChanged();
}

void LampsSetupController::storeActiveLightLock(bool activeLightLock)
{
    if (storeChanged(m_activeLightLock, activeLightLock))
        emit activeLightLockedChanged();
}

// --- requests. A value equal to the reported one is not sent again (a slider released
// on the current level); step and off requests always go out.

namespace {

// A reported lamp value of 0 or 0x80 means the group is off.
bool isOffValue(uchar value)
{
    return value == 0 || value == 0x80;
}

} // namespace

// Decides what a press on minus means for a group and leaves the acting to the caller. The switch
// first copies the group's state into locals, so the rules below are written once for all groups.
// With value 5 and the minimum flag false the result is MinusStepDown; with the flag true it
// depends on the lowest step and the off-delay.
int LampsSetupController::minusAction(int group) const
{
    uchar value = 0;
    uchar minimum = 0;
    bool atMinimum = false;
    bool delayOff = false;
    switch (group) {
    case BodyLampGroup:
        value = m_bodyLampValue;
        minimum = m_bodyLampMinValue;
        atMinimum = m_bodyLampIsMin;
        delayOff = m_bodyLampDelayOff;
        break;
    case FaceLampGroup:
        value = m_faceLampValue;
        minimum = m_faceLampMinValue;
        atMinimum = m_faceLampIsMin;
        delayOff = m_faceLampDelayOff;
        break;
    case LedLampGroup:
        value = m_ledLampValue;
        minimum = m_ledLampMinValue;
        atMinimum = m_ledLampIsMin;
        delayOff = m_ledDelayOff;
        break;
    // Any other group gets no minus action, and that includes ActiveLightGroup, which has no case
    // here.
    default:
        return MinusIgnore;
    }
    // The flag decides, not a comparison of value with minimum. Away from the minimum, a running
    // group steps down, while a group reported as 0 or 0x80 is already off and ignores the press.
    if (!atMinimum)
        return isOffValue(value) ? MinusIgnore : MinusStepDown;
    // With a lowest step of 1, for example, the group cannot be stepped to off, so it stays where
    // it is.
    if (minimum != 0)
        return MinusStayAtLowest;
    // Reached only at the minimum with a lowest step of 0. The off-delay then decides whether the
    // press must be held or switches off at once.
    return delayOff ? MinusHoldToSwitchOff : MinusSwitchOff;
}

// Limits how far down a slider may be dragged. Only the bottom end is handled: 7 comes back as 7,
// without a check against the maximum, while 0 or a negative value becomes 0 or 1 depending on the
// group.
int LampsSetupController::dragLevel(int group, int value) const
{
    if (value > 0)
        return value;
    // From here on value is 0 or less, and only the group's minimum and off-delay matter. Unlike
    // minusAction, this switch covers the active light too.
    uchar minimum = 0;
    bool delayOff = false;
    switch (group) {
    case BodyLampGroup:
        minimum = m_bodyLampMinValue;
        delayOff = m_bodyLampDelayOff;
        break;
    case FaceLampGroup:
        minimum = m_faceLampMinValue;
        delayOff = m_faceLampDelayOff;
        break;
    case LedLampGroup:
        minimum = m_ledLampMinValue;
        delayOff = m_ledDelayOff;
        break;
    case ActiveLightGroup:
        minimum = m_activeLightMinValue;
        delayOff = m_activeLightDelayOff;
        break;
    // An unknown group is kept at 1, so it can never be dragged to off.
    default:
        return 1;
    }
    // A group that may not go off at once, or whose lowest step is above 0, stays at 1.
    return (!delayOff && minimum == 0) ? 0 : 1;
}

// Gives the level to display, with both off codes shown as 0: a stored 0x80 yields 0, a stored 6
// yields 6. The members keep the raw code, so code that compares them directly must allow for both
// forms.
int LampsSetupController::shownLevel(int group) const
{
    uchar value = 0;
    switch (group) {
    case BodyLampGroup:
        value = m_bodyLampValue;
        break;
    case FaceLampGroup:
        value = m_faceLampValue;
        break;
    case LedLampGroup:
        value = m_ledLampValue;
        break;
    case ActiveLightGroup:
        value = m_activeLightValue;
        break;
    // An unknown group is shown as off.
    default:
        return 0;
    }
    return isOffValue(value) ? 0 : value;
}

// Compares with the raw reported value, not with shownLevel. If the group reported 0x80, a request
// for 0 differs from it and is sent, although the screen already shows 0.
void LampsSetupController::setBodyLampValue(uchar bodyLampValue)
{
    if (bodyLampValue == m_bodyLampValue)
        return;
    emit sendTelegramLampValueChanged(ToMainControl::UnitCommand, payload(Unit::BodyLamps, bodyLampValue));
}

// Uses a code of its own, BodyLampsOff, where the other groups send UnitValue::Off, and calls the
// manager directly, so sendTelegramLampValueChanged is not emitted.
void LampsSetupController::sendBodyLampsOff()
{
    manager()->onTelegramToSendToMainControl(ToMainControl::UnitCommand, payload(Unit::BodyLamps, UnitValue::BodyLampsOff));
}

void LampsSetupController::setFaceLampValue(uchar faceLampValue)
{
    if (faceLampValue == m_faceLampValue)
        return;
    emit sendTelegramLampValueChanged(ToMainControl::UnitCommand, payload(Unit::FaceLamps, faceLampValue));
}

// The comparison uses m_ledLampValue, which storeLedLampValue can change as well as a report.
void LampsSetupController::setLedLampValue(uchar ledLampValue)
{
    if (ledLampValue == m_ledLampValue)
        return;
    emit sendTelegramLampValueChanged(ToMainControl::UnitCommand, payload(Unit::LedLamps, ledLampValue));
}

// Calls the manager directly, so a listener on sendTelegramLampValueChanged does not see this
// request, while the step and off requests of the active light do pass through that signal.
void LampsSetupController::setActiveLightValue(uchar activeLightValue)
{
    if (activeLightValue == m_activeLightValue)
        return;
    manager()->onTelegramToSendToMainControl(ToMainControl::UnitCommand, payload(Unit::ActiveLight, activeLightValue));
}

// Kept locally: no telegram is sent and no report slot sets it. The signal is emitted at every
// call, also when the value is the same.
void LampsSetupController::setTanningPerformance(uchar tanningPerformance)
{
    m_tanningPerformance = tanningPerformance;
    qInfo() << "tanning performance changed!";
    emit tanningPerformanceChanged();
}

// The step code replaces a level in the payload, so the request works without knowing the current
// value and is not compared with it. The other step methods follow the same pattern.
void LampsSetupController::sendIncreaseBodyLamp()
{
    emit sendTelegramLampValueChanged(ToMainControl::UnitCommand, payload(Unit::BodyLamps, UnitValue::StepUp));
}

// Sends the step without asking minusAction; a caller that wants its rules must consult it first.
void LampsSetupController::sendDecreaseBodyLamp()
{
    emit sendTelegramLampValueChanged(ToMainControl::UnitCommand, payload(Unit::BodyLamps, UnitValue::StepDown));
}

void LampsSetupController::sendIncreaseFaceLamp()
{
    emit sendTelegramLampValueChanged(ToMainControl::UnitCommand, payload(Unit::FaceLamps, UnitValue::StepUp));
}

void LampsSetupController::sendDecreaseFaceLamp()
{
    emit sendTelegramLampValueChanged(ToMainControl::UnitCommand, payload(Unit::FaceLamps, UnitValue::StepDown));
}

// Sends the off code regardless of the off-delay flag and the minimum, which only minusAction and
// dragLevel evaluate.
void LampsSetupController::sendTurnOffFaceLamp()
{
    emit sendTelegramLampValueChanged(ToMainControl::UnitCommand, payload(Unit::FaceLamps, UnitValue::Off));
}

void LampsSetupController::sendIncreaseLedLamp()
{
    emit sendTelegramLampValueChanged(ToMainControl::UnitCommand, payload(Unit::LedLamps, UnitValue::StepUp));
}

void LampsSetupController::sendDecreaseLedLamp()
{
    emit sendTelegramLampValueChanged(ToMainControl::UnitCommand, payload(Unit::LedLamps, UnitValue::StepDown));
}

void LampsSetupController::sendTurnOffLedLamp()
{
    emit sendTelegramLampValueChanged(ToMainControl::UnitCommand, payload(Unit::LedLamps, UnitValue::Off));
}

void LampsSetupController::sendIncreaseActiveLight()
{
    emit sendTelegramLampValueChanged(ToMainControl::UnitCommand, payload(Unit::ActiveLight, UnitValue::StepUp));
}

void LampsSetupController::sendDecreaseActiveLight()
{
    emit sendTelegramLampValueChanged(ToMainControl::UnitCommand, payload(Unit::ActiveLight, UnitValue::StepDown));
}

// Goes out even when the active light is already reported off, unlike setActiveLightValue, which
// drops an equal value.
void LampsSetupController::sendTurnOffActiveLight()
{
    emit sendTelegramLampValueChanged(ToMainControl::UnitCommand, payload(Unit::ActiveLight, UnitValue::Off));
}

// --- reports from the cache. Values and locks are passed on at every report, so a
// screen that moved its slider by itself snaps back to the reported level.

void LampsSetupController::onBodyLampValueChanged(uchar currentBodyLampValue)
{
    // Stored before the signal, since handlers read the value back through the object. There is no
    // comparison here on purpose: adding one would stop a slider from returning when the old level
    // is reported again.
    m_bodyLampValue = currentBodyLampValue;
    emit bodyLampValueChanged();
}

void LampsSetupController::onBodyLampLockedChanged(bool locked)
{
    m_bodyLampLock = locked;
    emit bodyLampLockedChanged();
}

// Flags such as this one do not drive a slider position, so only a change is signalled. It decides
// between holding and switching off at once in minusAction.
void LampsSetupController::onBodyLampDelayOffChanged(bool delayed)
{
    if (storeChanged(m_bodyLampDelayOff, delayed))
        emit bodyLampDelayOffChanged();
}

// Feeds the first test of minusAction, so a press on minus is judged by the last flag reported
// here.
void LampsSetupController::onBodyLampIsMinChanged(bool bodyLampIsMin)
{
    if (storeChanged(m_bodyLampIsMin, bodyLampIsMin))
        emit bodyLampIsMinChanged();
}

void LampsSetupController::onFaceLampDelayOffChanged(bool delayed)
{
    if (storeChanged(m_faceLampDelayOff, delayed))
        emit faceLampDelayOffChanged();
}

void LampsSetupController::onFaceLampValueChanged(uchar currentFaceLampValue)
{
    m_faceLampValue = currentFaceLampValue;
    emit faceLampValueChanged();
}

void LampsSetupController::onFaceLampLockedChanged(bool locked)
{
    m_faceLampLock = locked;
    emit faceLampLockedChanged();
}

void LampsSetupController::onFaceLampIsMinChanged(bool faceLampIsMin)
{
    if (storeChanged(m_faceLampIsMin, faceLampIsMin))
        emit faceLampIsMinChanged();
}

void LampsSetupController::onLedLampIsMinChanged(bool ledLampIsMin)
{
    if (storeChanged(m_ledLampIsMin, ledLampIsMin))
        emit ledLampIsMinChanged();
}

// Overwrites a value set by storeLedLampValue and signals even if both are equal.
void LampsSetupController::onLedValueChanged(uchar currentLedLampValue)
{
    m_ledLampValue = currentLedLampValue;
    emit ledLampValueChanged();
}

void LampsSetupController::onLedLampLockedChanged(bool locked)
{
    m_ledLampLock = locked;
    emit ledLampLockedChanged();
}

// The cache sends the whole dictionary of all lamp groups on every change of one entry;
// a key that is missing counts as 0 (a group that has not reported its limits yet).
void LampsSetupController::onLampMinMaxValueChanged(QHash<QString, unsigned char> minMaxValues)
{
    // Reads one limit by its key. If only the body limits are present, the other six limits become
    // 0.
    const auto value = [&minMaxValues](const char *key) {
        return static_cast<uchar>(minMaxValues.value(QLatin1String(key), 0));
    };
    // The limits are updated and signalled one by one, so a handler of a minimum's signal still
    // sees the old maximum of that group. A minimum of 0, whether reported or from a missing key,
    // lets minusAction and dragLevel reach off.
    if (storeChanged(m_bodyLampMinValue, value("bodyLampMinimumValue")))
        emit bodyLampMinValueChanged();
    if (storeChanged(m_bodyLampMaxValue, value("bodyLampMaximumValue")))
        emit bodyLampMaxValueChanged();
    if (storeChanged(m_faceLampMinValue, value("faceLampMinimumValue")))
        emit faceLampMinValueChanged();
    if (storeChanged(m_faceLampMaxValue, value("faceLampMaximumValue")))
        emit faceLampMaxValueChanged();
    if (storeChanged(m_ledLampMinValue, value("ledLampMinimumValue")))
        emit ledLampMinValueChanged();
    if (storeChanged(m_ledLampMaxValue, value("ledLampMaximumValue")))
        emit ledLampMaxValueChanged();
    // These two limits may also have been set by the store methods; the dictionary replaces them.
    if (storeChanged(m_activeLightMinValue, value("activeLightMinimumValue")))
        emit activeLightMinValueChanged();
    if (storeChanged(m_activeLightMaxValue, value("activeLightMaximumValue")))
        emit activeLightMaxValueChanged();
}

// The parameter holds the active light's value despite its name. It is stored raw, so 0x80 stays
// 0x80 and becomes 0 only in shownLevel.
void LampsSetupController::onActiveLightValueChanged(uchar currentLedLampValue)
{
    m_activeLightValue = currentLedLampValue;
    emit activeLightValueChanged();
}

// For the active light the flag matters in dragLevel only: with a minimum of 0, a drag to 0 gives
// 0 without delay and 1 with it.
void LampsSetupController::onActiveLightDelayOffChanged(bool delayed)
{
    if (storeChanged(m_activeLightDelayOff, delayed))
        emit activeLightDelayOffChanged();
}

void LampsSetupController::onLedDelayOffChanged(bool delayed)
{
    if (storeChanged(m_ledDelayOff, delayed))
        emit ledDelayOffChanged();
}

// Validity is only stored and passed on; neither the requests nor the decision methods in this
// class check it.
void LampsSetupController::onFaceLampValidChanged(bool valid)
{
    if (storeChanged(m_faceLampValid, valid))
        emit faceLampValidChanged();
}

void LampsSetupController::onBodyLampValidChanged(bool valid)
{
    if (storeChanged(m_bodyLampValid, valid))
        emit bodyLampValidChanged();
}

void LampsSetupController::onLedLampValidChanged(bool valid)
{
    if (storeChanged(m_ledLampValid, valid))
        emit ledLampValidChanged();
}

void LampsSetupController::onActiveLightValidChanged(bool valid)
{
    if (storeChanged(m_activeLightValid, valid))
        emit activeLightValidChanged();
}

// The lock is passed on to the screen but does not hold back requests here; setActiveLightValue
// sends without looking at it.
void LampsSetupController::onActiveLightLockedChanged(bool locked)
{
    m_activeLightLock = locked;
    emit activeLightLockedChanged();
}
