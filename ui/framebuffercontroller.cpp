/*
 * Changes the colour depth of the framebuffer by reading its current screen settings, replacing
 * the depth and writing the rest back as read. Both controls go through one replaceable function
 * pointer, shared by the whole process. An open or control failure ends the process, so a return
 * means that the write control succeeded, or that a platform root has no such device.
 */
#include "framebuffercontroller.h"

#include "kx30platformpath.h"

#include <QByteArray>
#include <QDebug>
#include <QFileInfo>
#include <QScopedPointer>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <linux/fb.h>
#include <sys/ioctl.h>
#include <unistd.h>

const char *const fb_device = "/dev/fb0";

namespace Kx30Ui {

namespace {

// ioctl(2) is variadic, so its address does not fit IoctlFunction; this wrapper does.
int systemIoctl(int fd, unsigned long request, void *argument)
{
    return ::ioctl(fd, request, argument);
}

FramebufferController::IoctlFunction g_ioctl = &systemIoctl;

// The format needs one %s for each text passed; second stays null for formats with a single one.
[[noreturn]] void fail(const char *format, const char *first, const char *second = nullptr)
{
    if (second)
        std::fprintf(stderr, format, first, second);
    else
        std::fprintf(stderr, format, first);
    std::exit(1);
}

} // namespace

FramebufferController *FramebufferController::getInstance()
{
    static QScopedPointer<FramebufferController> instance(new FramebufferController());
    return instance.data();
}

FramebufferController::FramebufferController()
    : QObject(nullptr)
{
}

FramebufferController::~FramebufferController() = default;

void FramebufferController::setIoctlFunction(IoctlFunction function)
{
    g_ioctl = function ? function : &systemIoctl;
}

void FramebufferController::setFrameBufferDepth(int bits)
{
    const QString devicePath = Kx30::platformPath(QString::fromLatin1(fb_device));
    const QByteArray device = devicePath.toLocal8Bit();

    // A desktop root without a framebuffer: nothing to set. On the board (no root) a
    // missing device is fatal like any other open failure.
    if (Kx30::hasPlatformRoot() && !QFileInfo::exists(devicePath)) {
        qInfo().noquote() << QStringLiteral("No framebuffer device %1, colour depth left unchanged").arg(devicePath);
        return;
    }

    const int fd = ::open(device.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        fail("Failed to open device %s: %s\n", device.constData(), std::strerror(errno));

    fb_var_screeninfo info;
    std::memset(&info, 0, sizeof(info));
    if (g_ioctl(fd, FBIOGET_VSCREENINFO, &info) != 0) {
        // close() may overwrite errno, so it is saved first.
        const int error = errno;
        ::close(fd);
        fail("Failed ioctl FBIOGET_VSCREENINFO: %s\n", std::strerror(error));
    }
    std::printf("Current frambuffer depth: %d bit\n", static_cast<int>(info.bits_per_pixel));

    // Only this field changes, so resolution and timing go back as they were read.
    info.bits_per_pixel = static_cast<__u32>(bits);
    std::printf("Set frambuffer depth to: %d\n", bits);
    if (g_ioctl(fd, FBIOPUT_VSCREENINFO, &info) != 0) {
        const int error = errno;
        ::close(fd);
        fail("Failed ioctl FBIOPUT_VSCREENINFO: %s\n", std::strerror(error));
    }
    // Output to a pipe or file is buffered and would otherwise appear late.
    std::fflush(stdout);
    ::close(fd);
}

} // namespace Kx30Ui
