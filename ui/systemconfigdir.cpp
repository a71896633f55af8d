/*
 * Maps /etc/xdg through platformPath and makes the result the system-scope root of QSettings.
 */
#include "systemconfigdir.h"

#include "kx30platformpath.h"

#include <QSettings>

namespace Kx30Ui {

QString systemConfigDirectory()
{
    return Kx30::platformPath(QStringLiteral("/etc/xdg"));
}

void applySystemConfigDirectory()
{
    const QString dir = systemConfigDirectory();
    // QSettings keeps a separate path per format, so each needs its own call.
    QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, dir);
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, dir);
}

} // namespace Kx30Ui
