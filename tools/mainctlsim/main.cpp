// kx30-mainctl-sim: the simulated main control as a program a person (or a script) drives.
//
// It opens a pseudo-terminal, links the slave to --link, announces the databyte marker and
// then prints every telegram that arrives as a hex line while it reads commands on stdin.

#include "simlink.h"
#include "simconsole.h"
#include "simscenarios.h"
#include "simdevice.h"
#include "simresponder.h"

#include "kx30platformpath.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <memory>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {
// Both ends stay -1 until main() has made the pipe. The handlers are installed only after that
// succeeds, so onSignal() finds a valid write end.
int g_signalPipe[2] = {-1, -1};

// Only a few calls, write() among them, are allowed inside a signal handler, and
// QCoreApplication::quit() is not one of them. The handler therefore just makes the pipe readable,
// and the notifier set up in main() quits from the event loop. The value of the byte does not
// matter.
void onSignal(int)
{
    const char c = 1;
    const ssize_t ignored = ::write(g_signalPipe[1], &c, 1);
    (void)ignored;
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kx30-mainctl-sim"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Simulated main control on a pseudo-terminal. Type 'help' for the commands."));
    parser.addHelpOption();
    const QCommandLineOption linkOpt(
        QStringLiteral("link"),
        QStringLiteral("Symlink to the slave side (default: $KX30_SYSROOT/dev/ttymxc1 when "
                       "KX30_SYSROOT is set, none otherwise)."),
        QStringLiteral("path"));
    const QCommandLineOption markerOpt(QStringLiteral("marker"),
                                       QStringLiteral("Databyte marker (default 0)."),
                                       QStringLiteral("n"), QStringLiteral("0"));
    const QCommandLineOption intervalOpt(
        QStringLiteral("announce-interval"),
        QStringLiteral("Repeat the first transmission every ms until acknowledged (default 200)."),
        QStringLiteral("ms"), QStringLiteral("200"));
    const QCommandLineOption quietOpt(QStringLiteral("quiet"),
                                      QStringLiteral("Do not print acknowledgements and raw bytes."));
    const QCommandLineOption verboseOpt(QStringLiteral("verbose"),
                                        QStringLiteral("Also print every raw read."));
    const QCommandLineOption deviceOpt(
        QStringLiteral("device"),
        QStringLiteral("Act as the whole device: report status and units, follow unit commands, "
                       "answer every paragraph read (without it only --para answers)."));
    const QCommandLineOption scenarioOpt(QStringLiteral("scenario"),
                                         QStringLiteral("Run the scenario file (needs --device)."),
                                         QStringLiteral("file"));
    const QCommandLineOption reportOpt(
        QStringLiteral("report-interval"),
        QStringLiteral("Tanning-status period in ms with --device; each report counts one second "
                       "of a session down (default 1000, 0 off)."),
        QStringLiteral("ms"), QStringLiteral("1000"));
    const QCommandLineOption noWriteEchoOpt(
        QStringLiteral("no-write-echo"),
        QStringLiteral("With --device, store a parameter write without answering it with the new value."));
    const QCommandLineOption coolingMediumOpt(
        QStringLiteral("cooling-medium"),
        QStringLiteral("With --device: the medium number selected when a cool-down starts (default 0, none)."),
        QStringLiteral("n"), QStringLiteral("0"));
    parser.addOptions({linkOpt, markerOpt, intervalOpt, quietOpt, verboseOpt, deviceOpt,
                       scenarioOpt, reportOpt, noWriteEchoOpt, coolingMediumOpt});
    Kx30Sim::SimConsole::addOptions(parser);
    parser.process(app);

    bool ok = false;
    // Base 0 accepts decimal, 0x and octal spellings: 0x1f gives 31. 256 is refused because the
    // marker is narrowed to one byte further down.
    const uint marker = parser.value(markerOpt).toUInt(&ok, 0);
    if (!ok || marker > 255) {
        fprintf(stderr, "kx30-mainctl-sim: bad --marker\n");
        return 2;
    }
    const int interval = parser.value(intervalOpt).toInt(&ok);
    if (!ok || interval < 1) {
        fprintf(stderr, "kx30-mainctl-sim: bad --announce-interval\n");
        return 2;
    }
    // With neither --link nor a platform root, link stays empty. open() is still called with it,
    // and the ready line then shows "-" in its place.
    QString link = parser.value(linkOpt);
    if (link.isEmpty() && Kx30::hasPlatformRoot())
        link = Kx30::platformPath(QStringLiteral("/dev/ttymxc1"));

    Kx30Sim::PtyMainControl sim;
    // Exit status 1 is used for a terminal that cannot be opened, status 2 for bad options and
    // failed set-up.
    if (!sim.open(link)) {
        fprintf(stderr, "kx30-mainctl-sim: %s\n", qPrintable(sim.errorString()));
        return 1;
    }
    sim.setMarker(quint8(marker));

    // The order of declaration matters: locals are destroyed in reverse, so the device goes first,
    // then the console and the responder, and the control they were given pointers to goes last.
    Kx30Sim::Responder responder(&sim);
    Kx30Sim::SimConsole console(&sim, stdout);
    // Must precede applyOptions() below, which refuses --para, --silent and --no-push while the
    // console has no responder.
    console.setResponder(&responder);
    std::unique_ptr<Kx30Sim::DeviceModel> device;
    if (parser.isSet(deviceOpt)) {
        device.reset(new Kx30Sim::DeviceModel(&sim, &responder));
        device->attachConsole(&console);
        Kx30Sim::attachScenarioCommands(device.get(), &console);
        // Unlike the announce interval, 0 is accepted here, as the help text gives it the meaning
        // "off".
        const int period = parser.value(reportOpt).toInt(&ok);
        if (!ok || period < 0) {
            fprintf(stderr, "kx30-mainctl-sim: bad --report-interval\n");
            return 2;
        }
        device->setReportIntervalMs(period);
        device->setWriteEcho(!parser.isSet(noWriteEchoOpt));
        // The limit matches the quint16 cast below; 65536 would otherwise wrap to 0, which stands
        // for no medium.
        const uint coolingMedium = parser.value(coolingMediumOpt).toUInt(&ok);
        if (!ok || coolingMedium > 0xFFFF) {
            fprintf(stderr, "kx30-mainctl-sim: bad --cooling-medium\n");
            return 2;
        }
        device->setCoolingMedium(quint16(coolingMedium));
    } else if (parser.isSet(scenarioOpt)) {
        fprintf(stderr, "kx30-mainctl-sim: --scenario needs --device\n");
        return 2;
    }
    console.setVerbose(parser.isSet(verboseOpt));
    console.setQuiet(parser.isSet(quietOpt));
    QString optError;
    // Applied before announce() and before the event loop starts, so faults and paragraph values
    // are in place for the first traffic.
    if (!console.applyOptions(parser, &optError)) {
        fprintf(stderr, "kx30-mainctl-sim: %s\n", qPrintable(optError));
        return 2;
    }
    QObject::connect(&console, &Kx30Sim::SimConsole::quitRequested, &app, &QCoreApplication::quit);

    // If the pipe cannot be made, SIGINT and SIGTERM keep their default action and end the process
    // without reaching sim.close(). The handlers come last, once both the pipe and its notifier
    // exist.
    if (::pipe2(g_signalPipe, O_CLOEXEC) == 0) {
        auto *sn = new QSocketNotifier(g_signalPipe[0], QSocketNotifier::Read, &app);
        QObject::connect(sn, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
        std::signal(SIGINT, onSignal);
        std::signal(SIGTERM, onSignal);
    }

    // A script can wait for this line and take the slave path from it, e.g. "ready slave
    // /dev/pts/3 link - marker 0". The flush is needed because stdout is block-buffered when it is
    // a pipe.
    fprintf(stdout, "ready slave %s link %s marker %u\n", qPrintable(sim.slavePath()),
            link.isEmpty() ? "-" : qPrintable(link), marker);
    fflush(stdout);
    sim.announce(quint8(marker), interval);
    console.startReadingStdin();
    // Started only after the ready line and the announcement, so a script sees "ready" even when
    // the scenario then fails with status 2.
    if (device && parser.isSet(scenarioOpt)) {
        QString error;
        if (!device->runScenario(parser.value(scenarioOpt), &error)) {
            fprintf(stderr, "kx30-mainctl-sim: %s\n", qPrintable(error));
            return 2;
        }
    }

    // Returns after the console's quit command or a caught signal; both paths therefore go through
    // the close() below.
    const int rc = app.exec();
    sim.close(); // removes the symlink
    return rc;
}
