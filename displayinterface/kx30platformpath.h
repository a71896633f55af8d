#ifndef KX30PLATFORMPATH_H
#define KX30PLATFORMPATH_H

#include <QString>
#include <QtGlobal>

// Every absolute path of the platform (devices, sysfs, /etc, unit folder, SD card, ...)
// goes through this one function. With KX30_SYSROOT set, the path is taken below that
// root, so the system runs and is tested on a desktop without touching the real
// system; without it the path is returned unchanged, as on the board.
namespace Kx30 {

inline QString platformRoot()
{
    QString root = qEnvironmentVariable("KX30_SYSROOT");
    while (root.size() > 1 && root.endsWith(QLatin1Char('/')))
        root.chop(1);
    return root;
}

inline bool hasPlatformRoot()
{
    return !platformRoot().isEmpty();
}

inline QString platformPath(const QString &absolutePath)
{
    const QString root = platformRoot();
    if (root.isEmpty())
        return absolutePath;
    if (absolutePath.startsWith(QLatin1Char('/')))
        return root + absolutePath;
    return root + QLatin1Char('/') + absolutePath;
}

} // namespace Kx30

#endif // KX30PLATFORMPATH_H
