#ifndef CUSTOMERCONVERSIONS_H
#define CUSTOMERCONVERSIONS_H

#include <QString>
#include <QtGlobal>

// Value conversions shared by the customer screens' controllers (and the cool-down text of
// the telegram manager, which must read exactly like the session countdown).
namespace CustomerConversions {

// The loudness is shown as a step 0..13; the main control keeps it as a percentage 0..100.
constexpr int VolumeMaxStep = 13;
constexpr int VolumeMaxPercent = 100;

// Percentage as reported (any byte) to a step; anything above 100 % is the top step.
int volumePercentToStep(quint8 percent);
// Step to the percentage to send; steps outside 0..13 are clamped first.
quint8 volumeStepToPercent(int step);

// "mm:ss" of a time in seconds. Minutes do not wrap at 60: 3600 s reads "60:00".
QString minutesSecondsText(quint32 seconds);

// Comfort fan/Kalvor profiles: the screen's scale 0 (low), 1 (auto), 2 (high) and the
// profile codes of the comfort telegrams.
quint8 profileCodeFromLevel(quint8 level);
quint8 levelFromProfileCode(int profileCode);

} // namespace CustomerConversions

#endif // CUSTOMERCONVERSIONS_H
