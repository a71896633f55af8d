/*
 * Checks how FramebufferController changes the colour depth by running it in a child process and
 * comparing exit code, standard output and standard error in the parent. The parent builds a root
 * directory, with or without a dev/fb0 file, and starts this program again; main sees "child" and
 * hands over to childMain. That selects a driver by name and asks for 32 bits. A separate process
 * is needed because the failing cases end with exit code 1, which childMain itself never returns.
 */
#include "framebuffercontroller.h"
#include "uitestsupport.h"

#include <QtTest>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <linux/fb.h>

using Kx30Ui::FramebufferController;
using UiTest::ChildResult;
using UiTest::User;

namespace {

// Child side: stands in for the framebuffer driver where a scenario asks for it.
fb_var_screeninfo g_put;
bool g_putCalled = false;

int fakeDriver(int, unsigned long request, void *argument, bool acceptPut)
{
    auto *info = static_cast<fb_var_screeninfo *>(argument);
    if (request == FBIOGET_VSCREENINFO) {
        // Fields not set below stay 0, so the controller gets a fully defined structure.
        std::memset(info, 0, sizeof(*info));
        info->xres = 800;
        info->yres = 480;
        info->xres_virtual = 800;
        info->yres_virtual = 960;
        info->bits_per_pixel = 16;
        info->pixclock = 33333;
        return 0;
    }
    if (request == FBIOPUT_VSCREENINFO) {
        // The request is recorded before it is accepted or refused, so g_putCalled only says that
        // a change was asked for.
        g_put = *info;
        g_putCalled = true;
        if (acceptPut)
            return 0;
        errno = EINVAL;
        return -1;
    }
    // Any other request fails as a real ioctl would on a file that does not know it.
    errno = ENOTTY;
    return -1;
}

int acceptingDriver(int fd, unsigned long request, void *argument)
{
    return fakeDriver(fd, request, argument, true);
}

int refusingDriver(int fd, unsigned long request, void *argument)
{
    return fakeDriver(fd, request, argument, false);
}

int childMain(char **argv)
{
    // main has checked that argc is above 2. An unknown name gives 99, which no row expects, while
    // "system" leaves the ioctl function as it was.
    const QByteArray driver = argv[2];
    if (driver == "accepting")
        FramebufferController::setIoctlFunction(&acceptingDriver);
    else if (driver == "refusing")
        FramebufferController::setIoctlFunction(&refusingDriver);
    else if (driver != "system")
        return 99;
    // As in the GUI: before any Qt application object exists.
    FramebufferController::getInstance()->setFrameBufferDepth(32);
    // Printing the recorded fields shows that only the depth moved from 16 to 32 and that geometry
    // and pixel clock were handed back unchanged.
    if (g_putCalled)
        std::printf("put bpp=%u xres=%u yres=%u yres_virtual=%u pixclock=%u\n", g_put.bits_per_pixel, g_put.xres,
                    g_put.yres, g_put.yres_virtual, g_put.pixclock);
    // This line appears only if the controller came back instead of ending the process.
    std::printf("returned\n");
    return 0;
}

enum Device { NoDevice, RegularFile, UnreadableFile };

} // namespace

class TestFramebuffer : public QObject
{
    Q_OBJECT

private slots:
    void deviceName();
    void depth_data();
    void depth();
    void missingDeviceOnTheBoard();
};

void TestFramebuffer::deviceName()
{
    QCOMPARE(QByteArray(fb_device), QByteArray("/dev/fb0"));
}

void TestFramebuffer::depth_data()
{
    QTest::addColumn<int>("device");
    QTest::addColumn<QString>("driver");
    QTest::addColumn<bool>("unprivileged");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<QByteArray>("err");

    // Both lines come before the driver's answer, so the refused case prints them too.
    const QByteArray reported = "Current frambuffer depth: 16 bit\nSet frambuffer depth to: 32\n";
    QTest::newRow("driver accepts 32 bits") << int(RegularFile) << "accepting" << false << 0
        << reported + "put bpp=32 xres=800 yres=480 yres_virtual=960 pixclock=33333\nreturned\n" << QByteArray();
    QTest::newRow("driver refuses 32 bits") << int(RegularFile) << "refusing" << false << 1 << reported
        << QByteArray("Failed ioctl FBIOPUT_VSCREENINFO: Invalid argument\n");
    QTest::newRow("not a framebuffer") << int(RegularFile) << "system" << false << 1 << QByteArray()
        << QByteArray("Failed ioctl FBIOGET_VSCREENINFO: Inappropriate ioctl for device\n");
    // Opening fails first, so the driver named here is not reached. Root could read the file
    // despite its mode, hence the unprivileged user.
    QTest::newRow("device cannot be opened") << int(UnreadableFile) << "refusing" << true << 1 << QByteArray()
        << QByteArray("Failed to open device @ROOT@/dev/fb0: Permission denied\n");
    // With a root set, an absent device is no error: exit code 0 and a note.
    QTest::newRow("no device below the root: skipped") << int(NoDevice) << "refusing" << false << 0
        << QByteArray("returned\n") << QByteArray("info: No framebuffer device @ROOT@/dev/fb0, colour depth left unchanged\n");
}

void TestFramebuffer::depth()
{
    QFETCH(int, device);
    QFETCH(QString, driver);
    QFETCH(bool, unprivileged);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, err);
    if (unprivileged && !UiTest::canDropPrivileges())
        QSKIP("setpriv is needed to drop root privileges");

    const QString root = UiTest::freshDir(QString("fb-%1-%2").arg(device).arg(driver) + "/root");
    if (device != NoDevice) {
        QVERIFY(UiTest::writeFile(root + "/dev/fb0", "not a framebuffer"));
        if (device == UnreadableFile)
            QVERIFY(QFile::setPermissions(root + "/dev/fb0", QFileDevice::WriteOwner));
    }
    // For a root ending in fb-1-accepting/root this gives fb-1-accepting-home, so the home lies
    // outside the root.
    const QString home = UiTest::freshDir(QFileInfo(root).dir().dirName() + "-home");
    const ChildResult r = UiTest::runChild({driver}, UiTest::childEnvironment(root, home),
                                           unprivileged ? User::Unprivileged : User::Same);
    QVERIFY(!r.crashed);
    QCOMPARE(r.exitCode, exitCode);
    QCOMPARE(r.out, out);
    // The root is known only at run time, so the rows carry @ROOT@ in its place.
    QCOMPARE(r.err, err.replace("@ROOT@", root.toLocal8Bit()));
    // The device file is only read, never written.
    if (device == RegularFile)
        QCOMPARE(UiTest::readFile(root + "/dev/fb0"), QByteArray("not a framebuffer"));
}

void TestFramebuffer::missingDeviceOnTheBoard()
{
    // Without a root the real device is used; only run where there is none, and with a
    // driver stand-in that refuses any change, so nothing is ever set here.
    if (QFileInfo::exists("/dev/fb0"))
        QSKIP("this machine has a framebuffer; the missing-device case cannot be shown here");
    const QString home = UiTest::freshDir("board-home");
    const ChildResult r = UiTest::runChild({"refusing"}, UiTest::childEnvironment(QString(), home));
    QVERIFY(!r.crashed);
    // Without a root the absent device is an error, unlike the skipped row of depth().
    QCOMPARE(r.exitCode, 1);
    QCOMPARE(r.out, QByteArray());
    QCOMPARE(r.err, QByteArray("Failed to open device /dev/fb0: No such file or directory\n"));
}

int main(int argc, char **argv)
{
    // The child branch comes before QCoreApplication is built, because childMain must run without
    // an application object.
    if (argc > 2 && std::strcmp(argv[1], "child") == 0)
        return childMain(argv);
    QCoreApplication app(argc, argv);
    TestFramebuffer test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_framebuffer.moc"
