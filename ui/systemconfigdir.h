#ifndef KX30UI_SYSTEMCONFIGDIR_H
#define KX30UI_SYSTEMCONFIGDIR_H

#include "kx30ui_global.h"

#include <QString>

namespace Kx30Ui {

// Qt's system-wide configuration directory as the library uses it: the folder holding
// kx30/style.ini and kx30/touch_settings.ini. The settings objects and the touch
// controller both resolve it here, so they always name the same files.
KX30UI_EXPORT QString systemConfigDirectory();

// Points Qt's system-scope settings (INI and native format) at systemConfigDirectory().
// Must run before the first settings object is created; calling it again is harmless.
KX30UI_EXPORT void applySystemConfigDirectory();

} // namespace Kx30Ui

#endif // KX30UI_SYSTEMCONFIGDIR_H
