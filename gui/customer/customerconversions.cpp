/*
 * Plain stateless conversions between the scales the screens show and the values exchanged with
 * the main control.
 */
#include "customerconversions.h"

#include "enumproviderclass.h"

namespace CustomerConversions {

int volumePercentToStep(quint8 percent)
{
    // A percentage above 100 would otherwise give steps up to 33, beyond every slider.
    const int clamped = qMin<int>(percent, VolumeMaxPercent);
    // Adding 0.5 before the cast rounds to the nearest step: 50 % gives 6.5 + 0.5, so step 7.
    return static_cast<int>(0.5 + (clamped / 100.0) * 13.0);
}

quint8 volumeStepToPercent(int step)
{
    const int clamped = qBound(0, step, VolumeMaxStep);
    // Step 7 gives 53.8, rounded to 54 %, which converts back to 7.
    return static_cast<quint8>(static_cast<int>(0.5 + (clamped / 13.0) * 100.0));
}

QString minutesSecondsText(quint32 seconds)
{
    return QStringLiteral("%1:%2")
        .arg(seconds / 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

quint8 profileCodeFromLevel(quint8 level)
{
    // Levels other than 0 and 2 become AUTO.
    switch (level) {
    case 0:
        return static_cast<quint8>(EnumProviderClass::LOW);
    case 2:
        return static_cast<quint8>(EnumProviderClass::HIGH);
    default:
        return static_cast<quint8>(EnumProviderClass::AUTO);
    }
}

quint8 levelFromProfileCode(int profileCode)
{
    // AUTO and unknown codes share level 1.
    switch (profileCode) {
    case EnumProviderClass::LOW:
        return 0;
    case EnumProviderClass::HIGH:
        return 2;
    default:
        return 1;
    }
}

} // namespace CustomerConversions
