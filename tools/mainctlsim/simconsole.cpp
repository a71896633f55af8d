/*
 * Turns text commands into calls on the simulated main control and prints what happens on the
 * link. Input from stdin is cut into lines by onStdin() and run by execute(), which does the plain
 * link commands itself, passes fault and paragraph commands to faultCommand() and
 * paragraphCommand(), and offers what is left to the registered handlers. Command line options go
 * through the same two helpers by way of applyOptions(), so both routes share one set of checks.
 * In the other direction, signals of the control, connected in the constructor, end in print().
 * The responder is optional, and paragraph commands need it to be set first.
 */
#include "simconsole.h"

#include "simlink.h"
#include "simresponder.h"

#include <QCommandLineParser>
#include <QRegularExpression>
#include <QSocketNotifier>

#include <unistd.h>

namespace Kx30Sim {

// Quiet hides queued telegrams, bad blocks and the link-up line, while received telegrams and
// failed sends are still printed. Raw reads depend on verbose alone. Each connection has this as
// its context, so it ends when the console is destroyed.
SimConsole::SimConsole(PtyMainControl *sim, FILE *out, QObject *parent)
    : QObject(parent)
    , m_sim(sim)
    , m_out(out)
{
    // Captures nothing, so the lambdas below can hold their own copy. The hex dump is always
    // shown, but the decoded fields only for a complete telegram; rcv and snd are decimal and cmd
    // is hex, so command 32 reads "cmd 0x20".
    const auto describe = [](const QByteArray &wire, quint8 tid, const char *arrow) {
        const WireTelegram t = parseWireTelegram(wire);
        QString line = QStringLiteral("%1 tid=%2 %3").arg(QLatin1String(arrow)).arg(tid).arg(toHex(wire));
        if (t.complete) {
            line += QStringLiteral("  [rcv %1 snd %2 cmd 0x%3%4]")
                        .arg(t.rcv)
                        .arg(t.snd)
                        .arg(t.cmd, 2, 16, QLatin1Char('0'))
                        .arg(t.data.isEmpty() ? QString() : QStringLiteral(" data ") + toHex(t.data));
        }
        if (!t.crcOk)
            line += QStringLiteral(" CRC BAD");
        return line;
    };
    connect(m_sim, &PtyMainControl::telegramReceived, this,
            [this, describe](const QByteArray &wire, quint8 tid) { print(describe(wire, tid, "<-")); });
    connect(m_sim, &PtyMainControl::telegramQueued, this,
            [this, describe](const QByteArray &wire, quint8 tid) {
                if (m_quiet)
                    return;
                // The periodic tanning status is shown only when its status byte changes.
                const WireTelegram t = parseWireTelegram(wire);
                // Only the first data byte is compared: after status 1 was shown, reports with 1,
                // 1, 2 add a single line, for the 2, even if later bytes differ. The cast keeps
                // 0x80 at 128 where char is signed. Verbose prints every report.
                if (t.cmd == 0x20 && !t.data.isEmpty()) {
                    const int status = quint8(t.data.at(0));
                    if (status == m_lastStatusShown && !m_verbose)
                        return;
                    m_lastStatusShown = status;
                }
                print(describe(wire, tid, "->"));
            });
    connect(m_sim, &PtyMainControl::sendFinished, this, [this](quint8 tid, bool ok) {
        if (!ok)
            print(QStringLiteral("!! tid=%1 not acknowledged by the layer").arg(tid));
    });
    connect(m_sim, &PtyMainControl::blockReceived, this, [this](const QByteArray &block, bool ok) {
        if (!ok && !m_quiet)
            print(QStringLiteral("!! block with bad CRC: %1").arg(toHex(block)));
    });
    connect(m_sim, &PtyMainControl::announceAcknowledged, this, [this]() {
        if (!m_quiet)
            print(QStringLiteral("== link up (first transmission acknowledged)"));
    });
    connect(m_sim, &PtyMainControl::rawReceived, this, [this](const QByteArray &bytes) {
        if (m_verbose)
            print(QStringLiteral(".. raw %1").arg(toHex(bytes)));
    });
}

// Call this before the parser processes the arguments, and applyOptions() afterwards. The option
// names are repeated there as strings and must stay the same in both places.
void SimConsole::addOptions(QCommandLineParser &parser)
{
    parser.addOption(QCommandLineOption(
        QStringLiteral("para"),
        QStringLiteral("Answer reads of paragraph N with the value bytes HEX (repeatable), "
                       "e.g. --para 424=64."),
        QStringLiteral("N=HEX")));
    parser.addOption(QCommandLineOption(
        QStringLiteral("fault"),
        QStringLiteral("Run a link-fault command at the start (repeatable; commas may stand for "
                       "blanks), e.g. --fault answer,2,ack,late,5 or --fault 'noack 3'."),
        QStringLiteral("command")));
    parser.addOption(QCommandLineOption(QStringLiteral("silent"),
                                        QStringLiteral("Never answer reads of paragraph N, nor push it; 'unknown': "
                                                       "leave reads of paragraphs without a value unanswered "
                                                       "(repeatable)."),
                                        QStringLiteral("N|unknown")));
    parser.addOption(QCommandLineOption(QStringLiteral("no-push"),
                                        QStringLiteral("With --device, do not push the start-up reports when a "
                                                       "display appears (it gets only what it asks for).")));
}

// Stops at the first bad option and describes it in *error, which must not be null. Options
// applied before that one stay in effect, so the caller should treat false as fatal.
bool SimConsole::applyOptions(const QCommandLineParser &parser, QString *error)
{
    for (const QString &f : parser.values(QStringLiteral("fault"))) {
        // Splitting at blanks and commas makes "answer,2,ack,late,5" the command answer with the
        // arguments 2, ack, late and 5, just as if typed. An empty value leaves an empty command,
        // which faultCommand() refuses.
        QStringList args = f.split(QRegularExpression(QStringLiteral("[\\s,]+")), Qt::SkipEmptyParts);
        const QString cmd = args.isEmpty() ? QString() : args.takeFirst().toLower();
        if (!faultCommand(cmd, args)) {
            *error = QStringLiteral("bad --fault ") + f;
            return false;
        }
    }
    const QStringList paras = parser.values(QStringLiteral("para"));
    const QStringList silents = parser.values(QStringLiteral("silent"));
    // Checked up front because setStartupPush() below is called through the pointer without a
    // further test. Faults need no responder and are already done by now.
    if ((!paras.isEmpty() || !silents.isEmpty() || parser.isSet(QStringLiteral("no-push"))) && !m_responder) {
        *error = QStringLiteral("paragraph options need the responder");
        return false;
    }
    for (const QString &p : paras) {
        // Splits at the first equals sign: "424=64" becomes the arguments 424 and 64 of the para
        // command. "424=off" is accepted too and removes the paragraph.
        const int eq = p.indexOf(QLatin1Char('='));
        if (eq < 0 || !paragraphCommand(QStringLiteral("para"), {p.left(eq), p.mid(eq + 1)})) {
            *error = QStringLiteral("bad --para ") + p;
            return false;
        }
    }
    for (const QString &n : silents) {
        if (!paragraphCommand(QStringLiteral("silent"), {n, QStringLiteral("on")})) {
            *error = QStringLiteral("bad --silent ") + n;
            return false;
        }
    }
    if (parser.isSet(QStringLiteral("no-push")))
        m_responder->setStartupPush(false);
    return true;
}

// Returns false for unusable arguments or a missing responder and prints nothing, leaving the
// message to the caller. Arguments are checked before the responder is touched, so a refused
// command changes nothing.
bool SimConsole::paragraphCommand(const QString &cmd, const QStringList &args)
{
    if (!m_responder || args.isEmpty())
        return false;
    bool ok = false;
    if (cmd == QLatin1String("push")) {
        if (args.size() != 1 || (args.at(0) != QLatin1String("on") && args.at(0) != QLatin1String("off")))
            return false;
        m_responder->setStartupPush(args.at(0) == QLatin1String("on"));
        return true;
    }
    // Has to come before the numeric branch, where "unknown" would fail as a number. The sense is
    // inverted: silent on means that unknown paragraphs are not answered. A missing second
    // argument counts as on.
    if (cmd == QLatin1String("silent") && args.at(0) == QLatin1String("unknown")) {
        const QString v = args.value(1, QStringLiteral("on"));
        if (args.size() > 2 || (v != QLatin1String("on") && v != QLatin1String("off")))
            return false;
        m_responder->setAnswerUnknown(v == QLatin1String("off"));
        return true;
    }
    if (cmd == QLatin1String("para") || cmd == QLatin1String("silent")) {
        // Paragraph numbers are decimal only, unlike the base 0 numbers of the link commands, so
        // 0424 is 424 and not octal. The limit keeps the quint16 casts below from wrapping.
        const uint n = args.at(0).toUInt(&ok, 10);
        if (!ok || n > 0xFFFF)
            return false;
        if (cmd == QLatin1String("silent")) {
            const QString v = args.value(1, QStringLiteral("on"));
            if (v != QLatin1String("on") && v != QLatin1String("off"))
                return false;
            m_responder->setSilent(quint16(n), v == QLatin1String("on"));
            return true;
        }
        if (args.size() < 2)
            return false;
        // Tested before the hex conversion, since "off" is a keyword and not a value.
        if (args.at(1) == QLatin1String("off")) {
            m_responder->removeParagraph(quint16(n));
            return true;
        }
        // The remaining arguments are joined again, so a value may be typed as several
        // blank-separated groups.
        const QByteArray value = fromHex(args.mid(1).join(QLatin1Char(' ')), &ok);
        if (!ok)
            return false;
        m_responder->setParagraph(quint16(n), value);
        return true;
    }
    if (cmd == QLatin1String("rule")) {
        if (args.at(0) == QLatin1String("clear")) {
            m_responder->clearRules();
            return true;
        }
        // The first byte is the command to react to, the second the reply command and the rest its
        // data: "rule 20 21 01" answers 0x20 with 0x21 and the data byte 01.
        const QByteArray bytes = fromHex(args.join(QLatin1Char(' ')), &ok);
        if (!ok || bytes.size() < 2)
            return false;
        m_responder->addStaticRule(quint8(bytes.at(0)), quint8(bytes.at(1)), bytes.mid(2));
        return true;
    }
    return false;
}

// Handlers are asked in the order they were added, and only after the built-in commands, so they
// cannot replace one of those. An empty help text keeps the command out of the help list.
void SimConsole::addHandler(const Handler &handler, const QString &helpText)
{
    m_handlers.append(handler);
    if (!helpText.isEmpty())
        m_extraHelp.append(helpText);
}

// Flushed after each line so that a program reading through a pipe sees events as they happen.
void SimConsole::print(const QString &line)
{
    fputs(line.toLocal8Bit().constData(), m_out);
    fputc('\n', m_out);
    fflush(m_out);
}

void SimConsole::printHelp()
{
    const QStringList lines = {
        QStringLiteral("send [tid=N] <hex>   send a wire telegram (valid CRC) or 'rcv snd cmd data...'"),
        QStringLiteral("raw <hex>            write bytes to the line as they are"),
        QStringLiteral("first [marker]       write a first transmission with that marker"),
        QStringLiteral("announce             repeat first transmissions until a layer answers"),
        QStringLiteral("marker <n>           marker byte of later transmissions"),
        QStringLiteral("show                 list the telegrams received so far"),
        QStringLiteral("clear                forget the received telegrams"),
        QStringLiteral("stats                link counters"),
        QStringLiteral("noack <n|on>         leave the next n blocks (or all) unanswered"),
        QStringLiteral("nak <n|on>           answer the next n good blocks (or all) with NAK"),
        QStringLiteral("delayack <ms>        acknowledge good blocks ms after they arrived"),
        QStringLiteral("answer <n> ack|nak|twice|acknak|none [late <ms>]"),
        QStringLiteral("                     answer the nth block from now (1 = next, retries count)"),
        QStringLiteral("                     so, ms after it arrived; twice = two ACKs, none = no answer,"),
        QStringLiteral("                     acknak = an ACK and a NAK in one write (block refused)"),
        QStringLiteral("corrupt [index]      flip a bit of the next outgoing transmission"),
        QStringLiteral("drop [index]         leave out one byte of the next outgoing transmission"),
        QStringLiteral("noise <n> [seed]     write n random bytes"),
        QStringLiteral("ok                   clear every fault"),
        QStringLiteral("quit                 end the program"),
    };
    const QStringList answerLines = {
        QStringLiteral("para <n> <hex>|off   answer reads of paragraph n (decimal) with these value bytes"),
        QStringLiteral("silent <n> [on|off]  never answer reads of paragraph n, nor push it"),
        QStringLiteral("silent unknown [on|off]  leave reads of paragraphs without a value unanswered"),
        QStringLiteral("push on|off          push the start-up reports when a display appears (on)"),
        QStringLiteral("rule <cmd> <reply> [hex]  on command cmd reply to the asker with reply+data"),
        QStringLiteral("rule clear           forget every rule"),
    };
    // The paragraph lines appear only with a responder, in step with execute(), which accepts
    // those commands under the same condition.
    for (const QString &l : lines + (m_responder ? answerLines : QStringList()) + m_extraHelp)
        print(l);
}

// No argument gives 1, "on" or "all" gives -1 for no limit, and otherwise a number from 0 up is
// needed. A typed -1 is refused, so the unlimited case is reached only by keyword. *out may be
// overwritten even when the result is false.
static bool parseCount(const QStringList &args, int *out)
{
    if (args.isEmpty()) {
        *out = 1;
        return true;
    }
    if (args.at(0) == QLatin1String("on") || args.at(0) == QLatin1String("all")) {
        *out = -1;
        return true;
    }
    bool ok = false;
    *out = args.at(0).toInt(&ok, 0);
    return ok && *out >= 0;
}

// Must name the same commands as faultCommand(). A name missing here would still work through
// --fault but be passed over when typed; one missing there would be reported as having bad
// arguments.
bool SimConsole::isFaultCommand(const QString &cmd)
{
    return cmd == QLatin1String("noack") || cmd == QLatin1String("nak") || cmd == QLatin1String("delayack")
           || cmd == QLatin1String("answer");
}

// Shared by typed commands and --fault. It prints nothing, and the control is called only once all
// arguments of the command have passed.
bool SimConsole::faultCommand(const QString &cmd, const QStringList &args)
{
    bool ok = false;
    if (cmd == QLatin1String("noack") || cmd == QLatin1String("nak")) {
        int n = 0;
        if (!parseCount(args, &n))
            return false;
        if (cmd == QLatin1String("noack"))
            m_sim->setNoAck(n);
        else
            m_sim->setNak(n);
        return true;
    }
    if (cmd == QLatin1String("delayack")) {
        // value(0) yields an empty string when the argument is missing, and toInt() then fails, so
        // no separate check is needed before reading it.
        const int ms = args.value(0).toInt(&ok, 0);
        if (!ok || ms < 0 || args.size() != 1)
            return false;
        m_sim->setAckDelayMs(ms);
        return true;
    }
    if (cmd == QLatin1String("answer")) {
        // answer <n> ack|nak|twice|acknak|none [late <ms>]
        if (args.size() != 2 && args.size() != 4)
            return false;
        const int nth = args.at(0).toInt(&ok, 0);
        if (!ok || nth < 1)
            return false;
        const QString how = args.at(1).toLower();
        // Left unset on purpose: each branch below either assigns it or returns.
        PtyMainControl::Answer answer;
        if (how == QLatin1String("ack"))
            answer = PtyMainControl::Answer::Ack;
        else if (how == QLatin1String("nak"))
            answer = PtyMainControl::Answer::Nak;
        else if (how == QLatin1String("twice"))
            answer = PtyMainControl::Answer::Twice;
        else if (how == QLatin1String("acknak"))
            answer = PtyMainControl::Answer::AckThenNak;
        else if (how == QLatin1String("none"))
            answer = PtyMainControl::Answer::None;
        else
            return false;
        // "answer 2 ack late 5" gives nth 2, Ack and 5 ms. Without the late part the delay is 0. A
        // delay together with none is refused, as there would be no answer to hold back.
        int lateMs = 0;
        if (args.size() == 4) {
            lateMs = args.at(3).toInt(&ok, 0);
            if (args.at(2).toLower() != QLatin1String("late") || !ok || lateMs < 0 || lateMs > 60000
                || answer == PtyMainControl::Answer::None)
                return false;
        }
        m_sim->setAnswerFault(nth, answer, lateMs);
        return true;
    }
    return false;
}

bool SimConsole::execute(const QString &lineIn)
{
    const QString line = lineIn.trimmed();
    if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
        return true;
    // The line is trimmed and not empty, so there is at least one part for takeFirst(). Only the
    // command is lowered here; arguments keep their case.
    QStringList args = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QString cmd = args.takeFirst().toLower();
    const auto bad = [this, &line](const QString &why) {
        print(QStringLiteral("?? %1: %2").arg(why, line));
        return false;
    };
    bool ok = false;

    if (cmd == QLatin1String("help")) {
        printHelp();
        return true;
    }
    if (cmd == QLatin1String("quit") || cmd == QLatin1String("exit")) {
        emit quitRequested();
        return true;
    }
    if (cmd == QLatin1String("send")) {
        // -1 means that no tid was typed; m_nextTid then supplies one and moves on. A typed tid
        // leaves that counter alone.
        int tid = -1;
        if (!args.isEmpty() && args.at(0).startsWith(QLatin1String("tid="))) {
            tid = args.takeFirst().mid(4).toInt(&ok, 0);
            if (!ok || tid < 0 || tid > 255)
                return bad(QStringLiteral("bad tid"));
        }
        const QByteArray bytes = fromHex(args.join(QLatin1Char(' ')), &ok);
        if (!ok || bytes.size() < 3)
            return bad(QStringLiteral("need hex bytes"));
        if (tid < 0)
            tid = m_nextTid++;
        // Bytes that already form a complete telegram with a good CRC go out unchanged. Anything
        // else is taken as rcv, snd, cmd and data, and a telegram is built around it. A telegram
        // typed with a wrong CRC is therefore wrapped as data; use raw to put such bytes on the
        // line.
        const WireTelegram t = parseWireTelegram(bytes);
        QByteArray wire = bytes;
        if (!t.complete || !t.crcOk)
            wire = buildWireTelegram(quint8(bytes.at(0)), quint8(bytes.at(1)), quint8(bytes.at(2)),
                                     bytes.mid(3));
        m_sim->sendWire(wire, quint8(tid));
        return true;
    }
    if (cmd == QLatin1String("raw")) {
        const QByteArray bytes = fromHex(args.join(QLatin1Char(' ')), &ok);
        if (!ok || bytes.isEmpty())
            return bad(QStringLiteral("need hex bytes"));
        m_sim->writeRaw(bytes);
        return true;
    }
    if (cmd == QLatin1String("first")) {
        // The stored marker is the default. One given here is passed on for this transmission
        // without a call to setMarker().
        uint m = m_sim->marker();
        if (!args.isEmpty()) {
            m = args.at(0).toUInt(&ok, 0);
            if (!ok || m > 255)
                return bad(QStringLiteral("bad marker"));
        }
        m_sim->sendFirstTransmission(quint8(m));
        return true;
    }
    if (cmd == QLatin1String("announce")) {
        // The repeat interval is fixed at 200 ms here, whatever --announce-interval was given at
        // the start.
        m_sim->announce(m_sim->marker(), 200);
        return true;
    }
    if (cmd == QLatin1String("marker")) {
        const uint m = args.value(0).toUInt(&ok, 0);
        if (!ok || m > 255)
            return bad(QStringLiteral("bad marker"));
        m_sim->setMarker(quint8(m));
        return true;
    }
    if (cmd == QLatin1String("show")) {
        const QList<ReceivedTelegram> list = m_sim->receivedTelegrams();
        for (int i = 0; i < list.size(); ++i)
            print(QStringLiteral("%1: tid=%2 %3%4")
                      .arg(i)
                      .arg(list.at(i).tid)
                      .arg(toHex(list.at(i).wire))
                      .arg(list.at(i).crcOk ? QString() : QStringLiteral(" CRC BAD")));
        print(QStringLiteral("%1 telegram(s)").arg(list.size()));
        return true;
    }
    if (cmd == QLatin1String("clear")) {
        m_sim->clearReceived();
        return true;
    }
    if (cmd == QLatin1String("stats")) {
        const LinkCounters c = m_sim->counters();
        // Each arg() fills the lowest-numbered placeholder left, so the calls must stay in the
        // order of %1 to %13.
        print(QStringLiteral("rx bytes %1 blocks %2 bad %3 telegrams %4 dropped %5 | acks sent %6 "
                             "naks sent %7 | tx bytes %8 transmissions %9 retries %10 given up %11 "
                             "| acks rx %12 naks rx %13")
                  .arg(c.bytesReceived).arg(c.blocksReceived).arg(c.badBlocks)
                  .arg(c.telegramsReceived).arg(c.droppedTransmissions).arg(c.acksSent)
                  .arg(c.naksSent).arg(c.bytesSent).arg(c.transmissionsSent).arg(c.retries)
                  .arg(c.givenUp).arg(c.acksReceived).arg(c.naksReceived));
        return true;
    }
    if (isFaultCommand(cmd)) {
        if (!faultCommand(cmd, args))
            return bad(QStringLiteral("bad arguments"));
        return true;
    }
    if (cmd == QLatin1String("corrupt") || cmd == QLatin1String("drop")) {
        // Without an index, -1 is passed on; a negative one cannot be typed.
        int idx = -1;
        if (!args.isEmpty()) {
            idx = args.at(0).toInt(&ok, 0);
            if (!ok || idx < 0)
                return bad(QStringLiteral("bad index"));
        }
        if (cmd == QLatin1String("corrupt"))
            m_sim->corruptNext(idx);
        else
            m_sim->dropNext(idx);
        return true;
    }
    if (cmd == QLatin1String("noise")) {
        // The count may be 1 to 1048576. The seed defaults to 1, so repeating the command without
        // one passes the same arguments again.
        const int n = args.value(0).toInt(&ok, 0);
        if (!ok || n < 1 || n > 1 << 20)
            return bad(QStringLiteral("bad count"));
        quint32 seed = 1;
        if (args.size() > 1) {
            seed = args.at(1).toUInt(&ok, 0);
            if (!ok)
                return bad(QStringLiteral("bad seed"));
        }
        m_sim->writeNoise(n, seed);
        return true;
    }
    if (cmd == QLatin1String("ok")) {
        m_sim->clearFaults();
        return true;
    }
    // Without a responder these names are not claimed here and fall through to the handlers below.
    if (m_responder && (cmd == QLatin1String("para") || cmd == QLatin1String("silent")
                        || cmd == QLatin1String("rule") || cmd == QLatin1String("push"))) {
        if (!paragraphCommand(cmd, args))
            return bad(QStringLiteral("bad arguments"));
        return true;
    }
    // The first handler to set handled decides the result, and later ones are not asked.
    for (const Handler &h : m_handlers) {
        bool handled = false;
        const bool result = h(cmd, args, &handled);
        if (handled)
            return result;
    }
    return bad(QStringLiteral("unknown command (try help)"));
}

// A second call does nothing, so stdin gets a single notifier. Commands are read only while the
// event loop runs.
void SimConsole::startReadingStdin()
{
    if (m_stdin)
        return;
    m_stdin = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this);
    connect(m_stdin, &QSocketNotifier::activated, this, &SimConsole::onStdin);
}

// Does one read per activation, so a long input does not keep the event loop from serving the
// link. A line may arrive in pieces, and m_pending keeps the unfinished part between calls.
void SimConsole::onStdin()
{
    char buf[4096];
    const ssize_t r = ::read(STDIN_FILENO, buf, sizeof buf);
    // An error is handled like end of input. The notifier must be switched off, because a stdin at
    // its end stays readable and would fire without pause. A last line without a newline is still
    // run.
    if (r <= 0) {
        // End of input (e.g. started with </dev/null): keep serving the line.
        m_stdin->setEnabled(false);
        if (!m_pending.isEmpty())
            execute(QString::fromLocal8Bit(m_pending));
        m_pending.clear();
        return;
    }
    m_pending.append(buf, int(r));
    int nl;
    // With "sta" pending, reading "ts\nok\nqu" runs stats and ok and keeps "qu" for the next read.
    // Text is decoded per whole line, so a multi-byte character split between two reads stays
    // intact.
    while ((nl = m_pending.indexOf('\n')) >= 0) {
        const QByteArray line = m_pending.left(nl);
        m_pending.remove(0, nl + 1);
        execute(QString::fromLocal8Bit(line));
    }
}

} // namespace Kx30Sim
