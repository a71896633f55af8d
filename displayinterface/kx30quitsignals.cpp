/*
 * Turns a termination signal into an ordinary return from exec() with code 0, by way of a pipe
 * that joins signal context to the event loop. install() opens the pipe, attaches a read notifier
 * owned by the application object and registers the handlers last, so a handler finds a usable
 * write end from its first call. The notifier's lambda takes one byte, gives the signals back
 * their default action and keeps the number for received().
 */
#include "kx30quitsignals.h"

#include <QCoreApplication>
#include <QDebug>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace Kx30QuitSignals {

namespace {

const int kSignals[] = { SIGTERM, SIGINT, SIGHUP };
int g_pipe[2] = { -1, -1 };
volatile sig_atomic_t g_received = 0;

extern "C" void onQuitSignal(int sig)
{
    // Only async-signal-safe calls here.
    const int savedErrno = errno;
    const unsigned char byte = static_cast<unsigned char>(sig);
    // The pipe is non-blocking, so a full pipe makes this write fail instead of stalling the
    // interrupted code.
    const ssize_t ignored = ::write(g_pipe[1], &byte, 1);
    (void)ignored;
    // write() may change errno while the interrupted code is about to read it.
    errno = savedErrno;
}

} // namespace

bool install()
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app) {
        qWarning() << "signals cannot end the event loop: no application object yet";
        return false;
    }
    // A repeated call reports success without adding a second notifier.
    if (g_pipe[0] >= 0)
        return true;
    if (::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        qWarning() << "signals cannot end the event loop: no pipe:" << std::strerror(errno);
        g_pipe[0] = g_pipe[1] = -1;
        return false;
    }
    auto *notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, app);
    QObject::connect(notifier, &QSocketNotifier::activated, app, [notifier]() {
        unsigned char byte = 0;
        if (::read(g_pipe[0], &byte, 1) != 1)
            return;
        // Bytes of further signals may still be in the pipe; they must not run this again.
        notifier->setEnabled(false);
        // The shutdown path is under way: a further signal takes its default action.
        for (int sig : kSignals)
            std::signal(sig, SIG_DFL);
        g_received = byte;
        qInfo().noquote() << QStringLiteral("ending on signal %1 (%2)")
                                 .arg(int(byte))
                                 .arg(QString::fromLocal8Bit(::strsignal(byte)));
        QCoreApplication::exit(0);
    });
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = onQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    bool ok = true;
    for (int sig : kSignals) {
        if (::sigaction(sig, &action, nullptr) != 0) {
            qWarning() << "signal" << sig << "cannot end the event loop:" << std::strerror(errno);
            ok = false;
        }
    }
    return ok;
}

int received()
{
    return int(g_received);
}

} // namespace Kx30QuitSignals
