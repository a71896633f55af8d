#include "kx30telegrambroker.h"
#include "kx30usbhandler.h"

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    int rc = 0;
    {
        kx30TelegramBroker broker(nullptr);
        kx30UsbHandler::instance();
        rc = app.exec();
        // The handler goes first: it holds D-Bus hooks and GUI sockets of this application.
        kx30UsbHandler::destroyInstance();
    }
    return rc;
}
