#ifndef KX30_DEMOMOUNTS_H
#define KX30_DEMOMOUNTS_H

#include <QString>

#include "kx30platformpath.h"

namespace Kx30 {

// A desktop has no SD card and no USB sticks of its own. Only when a run asks for it
// explicitly (KX30_DEMO_MOUNTS=1) and runs below a KX30_SYSROOT do plain folders below
// <root>/media stand in for mounted file systems: <root>/media/sd_card for the card and
// its siblings for sticks. Otherwise (always on the board) a card or stick counts only
// as the ready root of a mounted file system. Returns that folder, or empty.
inline QString demoMountFolder()
{
    if (!hasPlatformRoot() || qEnvironmentVariable("KX30_DEMO_MOUNTS") != QLatin1String("1"))
        return QString();
    return platformPath(QStringLiteral("/media"));
}

} // namespace Kx30

#endif // KX30_DEMOMOUNTS_H
