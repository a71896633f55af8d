#ifndef KX30_SIMCONSOLE_H
#define KX30_SIMCONSOLE_H

// Text commands of the simulated main control (stdin of kx30-mainctl-sim). Kept apart from
// main() so that the commands can be driven from a test.

#include <QObject>
#include <QStringList>

#include <cstdio>
#include <functional>

class QCommandLineParser;
class QSocketNotifier;

namespace Kx30Sim {

class PtyMainControl;
class Responder;

class SimConsole : public QObject
{
    Q_OBJECT
public:
    SimConsole(PtyMainControl *sim, FILE *out, QObject *parent = nullptr);

    static void addOptions(QCommandLineParser &parser);
    bool applyOptions(const QCommandLineParser &parser, QString *error);

    // Enables the paragraph and rule commands and options.
    void setResponder(Responder *responder) { m_responder = responder; }
    void setVerbose(bool on) { m_verbose = on; }
    void setQuiet(bool on) { m_quiet = on; }

    // Runs one command line; returns false (after printing why) when it was not understood.
    bool execute(const QString &line);
    void startReadingStdin();

    // Further commands (the device model adds its own): return true when the command was
    // theirs; *handled set false means "not mine".
    using Handler = std::function<bool(const QString &cmd, const QStringList &args, bool *handled)>;
    void addHandler(const Handler &handler, const QString &helpText);
    // Prints one line (flushed at once, so a pipe reader sees it).
    void print(const QString &line);

signals:
    void quitRequested();

private:
    void onStdin();
    void printHelp();

    bool paragraphCommand(const QString &cmd, const QStringList &args);
    static bool isFaultCommand(const QString &cmd);
    // noack, nak, delayack and answer, from the console or the command line.
    bool faultCommand(const QString &cmd, const QStringList &args);

    PtyMainControl *m_sim;
    Responder *m_responder = nullptr;
    FILE *m_out;
    bool m_verbose = false;
    bool m_quiet = false;
    quint8 m_nextTid = 1;
    int m_lastStatusShown = -1;
    QSocketNotifier *m_stdin = nullptr;
    QByteArray m_pending;
    QList<Handler> m_handlers;
    QStringList m_extraHelp;
};

} // namespace Kx30Sim

#endif // KX30_SIMCONSOLE_H
