#ifndef KX30_SYSTEMHARNESS_H
#define KX30_SYSTEMHARNESS_H

// Runs the whole system as real processes below one private folder: a private system bus
// with the fake services (unless one is given), the simulated main control on its
// pseudo-terminal, the broker and the GUIs (offscreen, each with the probe plugin so the
// caller can call controllers and read properties by name). Used by the end-to-end test
// and the GUI benchmark (which defines KX30_SYSTEMHARNESS_WITHOUT_QTEST: it is no test).
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocalSocket>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#ifndef KX30_SYSTEMHARNESS_WITHOUT_QTEST
#include <QTest>
#endif
#include <QRegularExpression>
#include <QThread>

#include "../qmlwarnings.h"

#include <csignal>
#include <memory>

#ifndef KX30_SYSTEMHARNESS_WITHOUT_QTEST
// Keeps a test's folder, the programs' logs included, when the running test has failed.
inline auto keepLogsOnFailure(QTemporaryDir &base)
{
    return qScopeGuard([&base] {
        if (QTest::currentTestFailed()) {
            base.setAutoRemove(false);
            qWarning("logs kept in %s", qPrintable(base.path() + "/logs"));
        }
    });
}
#endif

class SystemHarness
{
public:
    struct Paths
    {
        QString sim, broker, fakes, gui, probePlugins, busConfigTemplate;
    };

    SystemHarness(const QString &base, const Paths &paths)
        : m_base(base), m_paths(paths)
    {
        for (const char *sub : {"/root/dev", "/root/etc/xdg/kx30", "/root/sys/class/input/event0/device/device",
                                "/root/lib/systemd/system", "/tmp", "/logs"})
            QDir().mkpath(m_base + sub);
    }

    ~SystemHarness()
    {
        // Reverse order of start: GUIs, broker, simulation, fakes, bus.
        for (auto it = m_guis.begin(); it != m_guis.end(); ++it)
            stop(it.value().get());
        // A QML warning or TypeError in a GUI's log fails the test that ran the system,
        // whatever it checked itself.
#ifndef KX30_SYSTEMHARNESS_WITHOUT_QTEST
        const QStringList warnings = Kx30Test::qmlWarningsInLogs(m_base + "/logs");
        if (!warnings.isEmpty() && QTest::currentTestFunction() && !QTest::currentTestFailed()) {
            const QByteArray text = "QML warnings in the GUIs' logs:\n" + warnings.join('\n').toUtf8();
            QTest::qFail(text.constData(), __FILE__, __LINE__);
        }
#endif
        stop(m_broker.get());
        stop(m_sim.get());
        QFile simLog(m_base + "/logs/mainctl-sim.log");
        if (simLog.open(QIODevice::WriteOnly))
            simLog.write(m_simLogged + m_simOutput);
        stop(m_fakes.get());
        if (m_busPid > 0)
            ::kill(pid_t(m_busPid), SIGTERM);
    }

    QString root() const { return m_base + "/root"; }
    QString tmp() const { return m_base + "/tmp"; }
    QString error() const { return m_error; }

    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("KX30_SYSROOT", root());
        env.insert("TMPDIR", tmp());
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("QT_QUICK_BACKEND", "software");
        if (!m_busAddress.isEmpty())
            env.insert("DBUS_SYSTEM_BUS_ADDRESS", m_busAddress);
        return env;
    }

    // A private system bus when none is given, and the fake services on it.
    bool startBus()
    {
        m_busAddress = qEnvironmentVariable("DBUS_SYSTEM_BUS_ADDRESS");
        if (m_busAddress.isEmpty()) {
            QFile in(m_paths.busConfigTemplate);
            QFile out(m_base + "/system-bus.conf");
            if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly))
                return fail("no bus configuration");
            out.write(in.readAll().replace("@SOCKET@", (m_base + "/system_bus_socket").toUtf8()));
            out.close();
            QProcess bus;
            bus.start("dbus-daemon", {"--config-file=" + out.fileName(), "--fork", "--print-address=1",
                                      "--print-pid=1"});
            if (!bus.waitForFinished(10000) || bus.exitCode() != 0)
                return fail("dbus-daemon did not start");
            const QStringList lines = QString::fromUtf8(bus.readAllStandardOutput()).split('\n');
            m_busAddress = lines.value(0).trimmed();
            m_busPid = lines.value(1).trimmed().toLongLong();
        }
        m_fakes = start(m_paths.fakes, {"--root", root()}, "fakedbus");
        return m_fakes && waitForFile(m_base + "/logs/fakedbus.log", "ready", 10000);
    }

    // extra: further options of the simulated main control (e.g. "--device").
    bool startSim(const QStringList &extra = {})
    {
        m_sim.reset(new QProcess);
        m_sim->setProcessEnvironment(environment());
        m_sim->setProcessChannelMode(QProcess::MergedChannels);
        QObject::connect(m_sim.get(), &QProcess::readyRead, [this] { m_simOutput += m_sim->readAll(); });
        // The broker's display configuration is answered; the GUI's reads are answered by
        // the reports the caller pushes.
        m_sim->start(m_paths.sim, QStringList{"--link", root() + "/dev/ttymxc1", "--para", "236=00", "--para", "424=64",
                                              "--para", "425=64"} + extra);
        if (!m_sim->waitForStarted(10000))
            return fail("simulated main control did not start");
        QElapsedTimer t;
        t.start();
        while (!QFile::exists(root() + "/dev/ttymxc1") && t.elapsed() < 10000)
            pump(20);
        return QFile::exists(root() + "/dev/ttymxc1") || fail("no pseudo-terminal link");
    }

    void simCommand(const QString &line)
    {
        m_sim->write(line.toUtf8() + '\n');
        m_sim->waitForBytesWritten(1000);
    }

    QByteArray simOutput() const { return m_simOutput; }
    void clearSimOutput()
    {
        m_simLogged += m_simOutput;
        m_simOutput.clear();
    }

    // Waits until the simulated main control printed a line holding text (upper-case hex).
    bool waitForSim(const QString &text, int timeoutMs)
    {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < timeoutMs) {
            if (QString::fromUtf8(m_simOutput).contains(text, Qt::CaseInsensitive))
                return true;
            pump(10);
        }
        return false;
    }

    // The telegrams the simulated main control received since the output was last cleared
    // whose line holds text (case-insensitive: wire bytes in upper-case hex, or the
    // description, such as "snd 200 cmd 0x89 data A6 01"), one line per telegram. The line
    // repeats a transmission whose acknowledgement came late: the repeat arrives with the
    // telegram id and bytes of the telegram before it from that sender (every telegram a
    // sender builds takes the next id) and is not counted again.
    QStringList simTelegrams(const QString &text) const
    {
        // "<- tid=N RR SS ..."; the sender is the second wire byte.
        static const QRegularExpression received(QStringLiteral("^<- tid=(\\d+) ([0-9A-Fa-f]{2}) ([0-9A-Fa-f]{2})"));
        const QByteArray before = m_simLogged;
        const QList<QByteArray> lines = (before + m_simOutput).split('\n');
        // The first line that began after the clear.
        const int logged = before.count('\n') + (before.isEmpty() || before.endsWith('\n') ? 0 : 1);
        // The last received line of each sender, the lines before the clear included.
        QHash<QString, QString> lastOf;
        QStringList found;
        for (int i = 0; i < lines.size(); ++i) {
            const QString line = QString::fromUtf8(lines.at(i)).trimmed();
            const QRegularExpressionMatch m = received.match(line);
            if (!m.hasMatch())
                continue;
            const QString sender = m.captured(3).toUpper();
            const QString telegram = line.section(QLatin1String("  ["), 0, 0);
            const bool repeat = lastOf.value(sender) == telegram;
            lastOf.insert(sender, telegram);
            if (i >= logged && !repeat && line.contains(text, Qt::CaseInsensitive))
                found << line;
        }
        return found;
    }

    bool startBroker()
    {
        m_broker = start(m_paths.broker, {}, "telegrambroker");
        return bool(m_broker);
    }

    void killBroker() { stop(m_broker.get(), true); }

    // `display` non-empty: the GUI runs on that X display with the xcb platform and Qt
    // Quick's default back end, as the desktop run starts it; otherwise offscreen.
    // `extra` follows the role on the command line.
    qint64 startGui(const QString &role, const QString &display = QString(), const QStringList &extra = {})
    {
        QProcessEnvironment env = environment();
        if (!display.isEmpty()) {
            env.insert("DISPLAY", display);
            env.insert("QT_QPA_PLATFORM", "xcb");
            env.remove("QT_QUICK_BACKEND");
            env.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");
        }
        env.insert("QT_PLUGIN_PATH", m_paths.probePlugins);
        env.insert("QT_QPA_GENERIC_PLUGINS", "kx30probe:" + probeName(role));
        m_guis[role] = start(m_paths.gui, QStringList{"-r", role} + extra, "kx30-" + role, env);
        return m_guis[role] ? m_guis[role]->processId() : -1;
    }

    void killGui(const QString &role)
    {
        if (m_guis.contains(role))
            stop(m_guis[role].get(), true);
    }

    // The GUI's process, for a test that ends it its own way; null when none was started.
    QProcess *guiProcess(const QString &role) const
    {
        return m_guis.contains(role) ? m_guis[role].get() : nullptr;
    }

    qint64 guiPid(const QString &role) const
    {
        return m_guis.contains(role) && m_guis[role] ? m_guis[role]->processId() : -1;
    }

    // One request to a GUI's probe; the reply without "ok ", or a null text on failure.
    QString probe(const QString &role, const QString &request, int timeoutMs = 5000)
    {
        QLocalSocket socket;
        socket.connectToServer(probeName(role));
        if (!socket.waitForConnected(timeoutMs))
            return QString();
        socket.write(request.toUtf8() + '\n');
        socket.flush();
        QElapsedTimer t;
        t.start();
        while (!socket.canReadLine() && t.elapsed() < timeoutMs)
            socket.waitForReadyRead(50);
        const QString line = QString::fromUtf8(socket.readLine()).trimmed();
        if (line == QLatin1String("ok"))
            return QStringLiteral("");
        if (!line.startsWith(QLatin1String("ok ")))
            return QString();
        return line.mid(3);
    }

    // Whether the GUI answered a plain "ok" (a call carried out, an empty value): an error
    // or no answer comes back as a null string, which compares equal to an empty one.
    bool probeOk(const QString &role, const QString &request, int timeoutMs = 5000)
    {
        const QString answer = probe(role, request, timeoutMs);
        return !answer.isNull() && answer.isEmpty();
    }

    // Asks until the answer is expected. A GUI slow to answer (a loaded machine) is waited
    // for until the time is up: an answer given up after a fixed share of it would leave
    // a busy GUI no answer that counts.
    bool waitForProbe(const QString &role, const QString &request, const QString &expected, int timeoutMs)
    {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < timeoutMs) {
            const QString answer = probe(role, request, int(qMax<qint64>(1, timeoutMs - t.elapsed())));
            if (!answer.isNull() && answer == expected)
                return true;
            pump(20);
        }
        return false;
    }

    // The reports a main control gives at start, sent to the broadcast address: tanning
    // program (unit 0x17, program 1 of 3), Velnix present (unit 0x14), language 0 (321),
    // device type 1 (407), customer variant 0 (161).
    void pushStartReports()
    {
        simCommand("send 00 08 21 17 01 00 00 03");
        simCommand("send 00 08 21 14 00 01");
        simCommand("send 00 08 09 41 01 00");
        simCommand("send 00 08 09 97 01 01");
        simCommand("send 00 08 09 a1 00 00 00");
    }

    static void pump(int ms)
    {
        QCoreApplication::processEvents(QEventLoop::AllEvents, ms);
        QThread::msleep(quint32(ms));
    }

    // Until the file at path holds text, at most timeoutMs; true when it does.
    static bool waitForFile(const QString &path, const QByteArray &text, int timeoutMs)
    {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < timeoutMs) {
            QFile f(path);
            if (f.open(QIODevice::ReadOnly) && f.readAll().contains(text))
                return true;
            pump(20);
        }
        return false;
    }

private:
    QString probeName(const QString &role) const { return tmp() + "/probe-" + role; }

    bool fail(const QString &why)
    {
        m_error = why;
        return false;
    }

    std::unique_ptr<QProcess> start(const QString &program, const QStringList &args, const QString &log,
                                    const QProcessEnvironment &env = QProcessEnvironment())
    {
        std::unique_ptr<QProcess> p(new QProcess);
        p->setProcessEnvironment(env.isEmpty() ? environment() : env);
        p->setStandardOutputFile(m_base + "/logs/" + log + ".log", QIODevice::Append);
        p->setStandardErrorFile(m_base + "/logs/" + log + ".log", QIODevice::Append);
        p->start(program, args);
        if (!p->waitForStarted(10000)) {
            fail(program + " did not start");
            return nullptr;
        }
        return p;
    }

    static void stop(QProcess *p, bool hard = false)
    {
        if (!p || p->state() == QProcess::NotRunning)
            return;
        if (hard)
            p->kill();
        else
            p->terminate();
        if (!p->waitForFinished(5000)) {
            p->kill();
            p->waitForFinished(5000);
        }
    }

    QString m_base;
    Paths m_paths;
    QString m_error;
    QString m_busAddress;
    qint64 m_busPid = 0;
    std::unique_ptr<QProcess> m_fakes, m_sim, m_broker;
    QHash<QString, std::shared_ptr<QProcess>> m_guis;
    QByteArray m_simOutput;
    QByteArray m_simLogged;
};

#endif // KX30_SYSTEMHARNESS_H
