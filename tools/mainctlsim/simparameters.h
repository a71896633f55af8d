#ifndef KX30_SIMPARAMETERS_H
#define KX30_SIMPARAMETERS_H

// Plausible values of the device's service-menu parameters, as a real main control
// would answer them (the bytes after the paragraph number). Kept apart from the GUI's
// parameter table on purpose: the simulator states what a device holds, not how the
// GUI reads it.

#include <QByteArray>
#include <QList>
#include <QPair>

namespace Kx30Sim {

// paragraph -> value bytes
QList<QPair<quint16, QByteArray>> serviceMenuParameters();

// What a write of `value` to `number` changes besides the paragraph itself (the clock
// written through paragraph 25, the colour program stepped through 315); returns the
// paragraphs to store, the written one first when it is kept.
QList<QPair<quint16, QByteArray>> applyParameterWrite(quint16 number, const QByteArray &value,
                                                      const QByteArray &current310);

} // namespace Kx30Sim

#endif // KX30_SIMPARAMETERS_H
