#ifndef KX30UI_FRAMEBUFFERCONTROLLER_H
#define KX30UI_FRAMEBUFFERCONTROLLER_H

#include "kx30ui_global.h"

#include <QObject>

// The framebuffer device the controller opens (below KX30_SYSROOT when that is set).
extern KX30UI_EXPORT const char *const fb_device;

namespace Kx30Ui {

// Sets the colour depth of the Linux framebuffer. Runs before any Qt application object
// exists, so it reports on stdout/stderr and ends the process with status 1 on failure.
class KX30UI_EXPORT FramebufferController : public QObject
{
    Q_OBJECT

public:
    // Signature of ioctl(2) as used for FBIOGET_VSCREENINFO and FBIOPUT_VSCREENINFO.
    using IoctlFunction = int (*)(int fd, unsigned long request, void *argument);

    static FramebufferController *getInstance();
    ~FramebufferController() override;

    void setFrameBufferDepth(int bits);

    // Replaces the two framebuffer controls (for tests without a framebuffer driver);
    // nullptr restores ioctl(2).
    static void setIoctlFunction(IoctlFunction function);

private:
    FramebufferController();
};

} // namespace Kx30Ui

#endif // KX30UI_FRAMEBUFFERCONTROLLER_H
