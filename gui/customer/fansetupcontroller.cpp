/*
 * Links the fan screen with the cached state of the main control. Reports travel from the cache
 * through direct connections into the on... slots, which update the members and notify QML.
 * Requests travel the other way: each one becomes a unit command telegram and goes to the telegram
 * manager without touching the members. A requested level therefore shows up only once the cache
 * reports it back.
 */
#include "fansetupcontroller.h"

#include "customerlink.h"

using namespace CustomerLink;
using namespace Kx30Vocabulary;

// Only the levels are taken from the cache at construction. The limits stay at 0xFF and the
// validity flags at false until the cache signals them, so QML reads these start values first.
FanSetupController::FanSetupController(QObject *parent)
    : QObject(parent)
    , m_bodyFanLevel(cache()->bodyFanLevel())
    , m_bodyFanMinValue(0xFF)
    , m_bodyFanMaxValue(0xFF)
    , m_bodyFanValid(false)
    , m_faceFanLevel(cache()->faceFanLevel())
    , m_faceFanMinValue(0xFF)
    , m_faceFanMaxValue(0xFF)
    , m_faceFanValid(false)
    , m_footFanLevel(cache()->footFanLevel())
    , m_footFanMinValue(0xFF)
    , m_footFanMaxValue(0xFF)
    , m_footFanValid(false)
{
    ApplicationController *ac = cache();
    // Qt::DirectConnection runs each slot inside the cache's emit, in the emitting thread, so the
    // members are up to date before that emit returns.
    connect(ac, &ApplicationController::faceFanLevelChanged, this,
            &FanSetupController::onFaceFanLevelChanged, Qt::DirectConnection);
    connect(ac, &ApplicationController::bodyFanLevelChanged, this,
            &FanSetupController::onBodyFanLevelChanged, Qt::DirectConnection);
    connect(ac, &ApplicationController::footFanLevelChanged, this,
            &FanSetupController::onFootFanLevelChanged, Qt::DirectConnection);
    connect(ac, &ApplicationController::faceFanValidChanged, this,
            &FanSetupController::onFaceFanValidChanged, Qt::DirectConnection);
    connect(ac, &ApplicationController::bodyFanValidChanged, this,
            &FanSetupController::onBodyFanValidChanged, Qt::DirectConnection);
    connect(ac, &ApplicationController::footFanValidChanged, this,
            &FanSetupController::onFootFanValidChanged, Qt::DirectConnection);
    connect(ac, &ApplicationController::fanMinMaxValueChanged, this,
            &FanSetupController::onFanMinMaxValueChanged, Qt::DirectConnection);
    // This one connection carries all requests of the class. It is direct too, so the manager's
    // slot has run before the requesting method returns to QML.
    connect(this, &FanSetupController::sendTelegramFanLevelChanged, manager(),
            &Kx30TelegramManager::onTelegramToSendToMainControl, Qt::DirectConnection);
}

// The level is sent as given, without comparing it with the limits or the current level.
// m_bodyFanLevel keeps the old value until onBodyFanLevelChanged runs.
void FanSetupController::setBodyFanLevel(uchar fanBodyValue)
{
    emit sendTelegramFanLevelChanged(ToMainControl::UnitCommand, payload(Unit::BodyFan, fanBodyValue));
}

void FanSetupController::setFaceFanLevel(uchar fanFaceValue)
{
    emit sendTelegramFanLevelChanged(ToMainControl::UnitCommand, payload(Unit::FaceFan, fanFaceValue));
}

void FanSetupController::setFootFanLevel(uchar fanFootValue)
{
    emit sendTelegramFanLevelChanged(ToMainControl::UnitCommand, payload(Unit::FootFan, fanFootValue));
}

// Sends a step code in the place of a level, so the request does not depend on the level known
// here. The same scheme serves the other step methods.
void FanSetupController::sendIncreaseBodyFan()
{
    emit sendTelegramFanLevelChanged(ToMainControl::UnitCommand, payload(Unit::BodyFan, UnitValue::StepUp));
}

void FanSetupController::sendDecreaseBodyFan()
{
    emit sendTelegramFanLevelChanged(ToMainControl::UnitCommand, payload(Unit::BodyFan, UnitValue::StepDown));
}

void FanSetupController::sendIncreaseFaceFan()
{
    emit sendTelegramFanLevelChanged(ToMainControl::UnitCommand, payload(Unit::FaceFan, UnitValue::StepUp));
}

void FanSetupController::sendDecreaseFaceFan()
{
    emit sendTelegramFanLevelChanged(ToMainControl::UnitCommand, payload(Unit::FaceFan, UnitValue::StepDown));
}

void FanSetupController::sendIncreaseFootFan()
{
    emit sendTelegramFanLevelChanged(ToMainControl::UnitCommand, payload(Unit::FootFan, UnitValue::StepUp));
}

void FanSetupController::sendDecreaseFootFan()
{
    emit sendTelegramFanLevelChanged(ToMainControl::UnitCommand, payload(Unit::FootFan, UnitValue::StepDown));
}

// The property signal goes out only for a changed level, while levelReported follows on every
// report. The order lets a levelReported handler read the new level.
void FanSetupController::onFaceFanLevelChanged(uchar currentFaceFanLevel)
{
    if (storeChanged(m_faceFanLevel, currentFaceFanLevel))
        emit faceFanLevelChanged();
    emit levelReported(QStringLiteral("faceFanLevel"));
}

void FanSetupController::onBodyFanLevelChanged(uchar currentBodyFanLevel)
{
    if (storeChanged(m_bodyFanLevel, currentBodyFanLevel))
        emit bodyFanLevelChanged();
    emit levelReported(QStringLiteral("bodyFanLevel"));
}

void FanSetupController::onFootFanLevelChanged(uchar currentFootFanLevel)
{
    if (storeChanged(m_footFanLevel, currentFootFanLevel))
        emit footFanLevelChanged();
    emit levelReported(QStringLiteral("footFanLevel"));
}

// Validity has no counterpart to levelReported: a repeated report with the same flag stays silent.
void FanSetupController::onFaceFanValidChanged(bool valid)
{
    if (storeChanged(m_faceFanValid, valid))
        emit faceFanValidChanged();
}

void FanSetupController::onBodyFanValidChanged(bool valid)
{
    if (storeChanged(m_bodyFanValid, valid))
        emit bodyFanValidChanged();
}

void FanSetupController::onFootFanValidChanged(bool valid)
{
    if (storeChanged(m_footFanValid, valid))
        emit footFanValidChanged();
}

// The cache sends the whole dictionary of all fans on every change of one entry; a key
// that is missing counts as 0 (a fan that has not reported its limits yet).
void FanSetupController::onFanMinMaxValueChanged(QHash<QString, unsigned char> minMaxValues)
{
    // The fallback 0 differs from the start value 0xFF. If the first dictionary holds only the
    // body limits, the face and foot limits go from 0xFF to 0 and their signals fire as well.
    const auto value = [&minMaxValues](const char *key) {
        return static_cast<uchar>(minMaxValues.value(QLatin1String(key), 0));
    };
    // Each limit is stored and signalled before the next one is looked at. A handler of
    // bodyFanMinValueChanged therefore still reads the previous maximum; the pair is consistent
    // only after both steps.
    if (storeChanged(m_bodyFanMinValue, value("bodyFanMinimumValue")))
        emit bodyFanMinValueChanged();
    if (storeChanged(m_bodyFanMaxValue, value("bodyFanMaximumValue")))
        emit bodyFanMaxValueChanged();
    if (storeChanged(m_faceFanMinValue, value("faceFanMinimumValue")))
        emit faceFanMinValueChanged();
    if (storeChanged(m_faceFanMaxValue, value("faceFanMaximumValue")))
        emit faceFanMaxValueChanged();
    if (storeChanged(m_footFanMinValue, value("footFanMinimumValue")))
        emit footFanMinValueChanged();
    if (storeChanged(m_footFanMaxValue, value("footFanMaximumValue")))
        emit footFanMaxValueChanged();
}
