#include "kx30quitsignals.h"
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
        // systemd stops and restarts the broker with SIGTERM: it leaves the event loop, so a
        // running update is ended and reported and the handler and the broker end below.
        Kx30QuitSignals::install();
        rc = app.exec();
        // The handler goes first: it holds D-Bus hooks and GUI sockets of this application.
        kx30UsbHandler::destroyInstance();
    }
    return rc;
}
