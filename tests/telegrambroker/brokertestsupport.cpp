#include "brokertestsupport.h"

#include "simlink.h"
#include "simresponder.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>
#include "../liveobjects.h"

#ifndef KX30_FAKEDBUS
#error "KX30_FAKEDBUS must name the fake D-Bus program"
#endif

namespace {

QString testDir()
{
    return qEnvironmentVariable("KX30_TEST_DIR");
}

} // namespace

// ---------------------------------------------------------------------------

FakeBus::~FakeBus()
{
    stop();
}

// Returns true only once the child has printed "ready"; until then a control call could find
// nobody on the bus.
bool FakeBus::start(const QStringList &services)
{
    QStringList args = services;
    args << QStringLiteral("--root") << qEnvironmentVariable("KX30_SYSROOT");
    // Its error output goes straight to the test's own, so only standard output is searched for
    // "ready".
    m_proc.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_proc.start(QStringLiteral(KX30_FAKEDBUS), args);
    if (!m_proc.waitForStarted(10000))
        return false;
    QByteArray out;
    QElapsedTimer t;
    t.start();
    // Output is gathered over the rounds because the word may arrive in pieces, such as "rea" and
    // then "dy". A child that has ended fails the start at once instead of using up the ten
    // seconds.
    while (!out.contains("ready") && t.elapsed() < 10000) {
        if (m_proc.state() != QProcess::Running)
            return false;
        m_proc.waitForReadyRead(200);
        out += m_proc.readAllStandardOutput();
    }
    return out.contains("ready");
}

void FakeBus::stop()
{
    if (m_proc.state() == QProcess::NotRunning)
        return;
    // The child is asked to end first and killed only after five seconds; both waits reap it, so a
    // later start() finds the QProcess free.
    m_proc.terminate();
    if (!m_proc.waitForFinished(5000)) {
        m_proc.kill();
        m_proc.waitForFinished(5000);
    }
}

QDBusMessage FakeBus::control(const QString &method, const QVariantList &args)
{
    QDBusMessage m = QDBusMessage::createMethodCall(QStringLiteral("org.kx30.FakeDBus"),
                                                    QStringLiteral("/org/kx30/FakeControl"),
                                                    QStringLiteral("org.kx30.FakeControl"), method);
    m.setArguments(args);
    return QDBusConnection::systemBus().call(m, QDBus::Block, 10000);
}

// A reply without arguments gives an invalid QVariant, which the callers' conversions turn into an
// empty string, false or an empty list.
static QVariant firstArg(const QDBusMessage &m)
{
    return m.arguments().isEmpty() ? QVariant() : m.arguments().first();
}

QString FakeBus::addFilesystem(const QString &name, const QString &uuid, const QStringList &files,
                               bool mounted, bool announce)
{
    return firstArg(control(QStringLiteral("AddFilesystem"), { name, uuid, files, mounted, announce })).toString();
}

QString FakeBus::addBlock(const QString &name, bool announce)
{
    return firstArg(control(QStringLiteral("AddBlock"), { name, announce })).toString();
}

void FakeBus::announce(const QString &objectPath)
{
    control(QStringLiteral("Announce"), { objectPath });
}

void FakeBus::setMountPointRaw(const QString &objectPath, const QByteArray &raw)
{
    control(QStringLiteral("SetMountPointRaw"), { objectPath, raw });
}

QString FakeBus::storageDir(const QString &objectPath)
{
    return firstArg(control(QStringLiteral("StorageDir"), { objectPath })).toString();
}

bool FakeBus::isMounted(const QString &objectPath)
{
    return firstArg(control(QStringLiteral("IsMounted"), { objectPath })).toBool();
}

void FakeBus::failNext(const QString &member, const QString &errorName)
{
    control(QStringLiteral("FailNext"), { member, errorName });
}

QStringList FakeBus::calls()
{
    return firstArg(control(QStringLiteral("Calls"))).toStringList();
}

QStringList FakeBus::callsOf(const QString &member)
{
    QStringList out;
    // Compares the whole first word of a call: "Reboot /org/freedesktop/systemd1" counts for
    // "Reboot", while an "Unmount" entry never counts for "Mount".
    for (const QString &c : calls())
        if (c.section(QLatin1Char(' '), 0, 0) == member)
            out << c;
    return out;
}

void FakeBus::clearCalls()
{
    control(QStringLiteral("ClearCalls"));
}

void FakeBus::reset()
{
    control(QStringLiteral("Reset"));
}

// ---------------------------------------------------------------------------

SimHarness::~SimHarness()
{
    stop();
}

bool SimHarness::start()
{
    if (m_thread.isRunning())
        return true;
    // The anchor is the receiver that run() posts to. It has no parent, since Qt does not move an
    // object with a parent to another thread, and it must be moved before the first run(), or the
    // call would be aimed at the caller's own thread.
    m_anchor = new QObject();
    m_anchor->moveToThread(&m_thread);
    m_thread.start();
    bool ok = false;
    const QString link = qEnvironmentVariable("KX30_SYSROOT") + QStringLiteral("/dev/ttymxc1");
    // Built inside the thread, so the simulator and the responder belong to it from the start.
    run([&] {
        m_sim = new Kx30Sim::PtyMainControl();
        m_resp = new Kx30Sim::Responder(m_sim);
        // Generous windows: the suite runs on busy machines, and a lost block only slows a test.
        m_sim->setAckWindowMs(50);
        ok = m_sim->open(link);
        if (!ok)
            qWarning() << "simulator:" << m_sim->errorString();
    });
    return ok;
}

void SimHarness::stop()
{
    if (!m_thread.isRunning())
        return;
    // Deleted in the thread they belong to, and in reverse order: the responder was given the
    // simulator's pointer, and the anchor goes last because run() needs it. Only then may the
    // thread's loop be told to quit.
    run([&] {
        delete m_resp;
        m_resp = nullptr;
        delete m_sim;
        m_sim = nullptr;
        delete m_anchor;
        m_anchor = nullptr;
    });
    m_thread.quit();
    m_thread.wait();
}

// The caller blocks until fn has returned, which is why the callers' lambdas may capture locals by
// reference and bring results back through them. Calling it from the simulator's thread would
// deadlock, as that thread would wait for itself.
void SimHarness::run(const std::function<void()> &fn)
{
    QMetaObject::invokeMethod(m_anchor, fn, Qt::BlockingQueuedConnection);
}

void SimHarness::announce(quint8 marker)
{
    run([&] {
        m_sim->setMarker(0);
        m_sim->announce(marker, 20, -1);
    });
}

void SimHarness::setParagraph(quint16 number, const QByteArray &value)
{
    run([&] { m_resp->setParagraph(number, value); });
}

void SimHarness::setSilent(quint16 number, bool silent)
{
    run([&] { m_resp->setSilent(number, silent); });
}

int SimHarness::readCount(quint16 number)
{
    int n = 0;
    run([&] { n = m_resp->readCount(number); });
    return n;
}

void SimHarness::sendTelegram(quint8 rcv, quint8 snd, quint8 cmd, const QByteArray &data, quint8 tid)
{
    run([&] { m_sim->sendTelegram(rcv, snd, cmd, data, tid); });
}

QList<QByteArray> SimHarness::takeReceivedWires()
{
    QList<QByteArray> out;
    for (const Kx30Sim::ReceivedTelegram &t : m_sim->takeReceivedTelegrams())
        if (t.crcOk)
            out << t.wire;
    return out;
}

// ---------------------------------------------------------------------------

RecordingServer::RecordingServer(const QString &name, QObject *parent) : QObject(parent), m_name(name)
{
    connect(&m_server, &QLocalServer::newConnection, this, &RecordingServer::onNewConnection);
}

// Drops the sockets while m_conns still exists; left to the server member's destruction, a closing
// socket could still call onData() on a half-destroyed object.
RecordingServer::~RecordingServer()
{
    dropConnections();
}

bool RecordingServer::listen()
{
    // In the system's socket folder, where the broker looks.
    return Kx30Local::listen(m_server, m_name);
}

void RecordingServer::onNewConnection()
{
    // One signal may stand for several waiting connections, so the queue is emptied.
    while (QLocalSocket *s = m_server.nextPendingConnection()) {
        m_conns.append(Conn{ s, QByteArray(), false });
        connect(s, &QLocalSocket::readyRead, this, [this, s] { onData(s); });
        connect(s, &QLocalSocket::disconnected, this, [this, s] { onData(s); });
        // Bytes that came before readyRead was connected raise no new signal, so they are fetched
        // here.
        if (s->bytesAvailable() > 0)
            onData(s);
    }
}

// Every chunk is recorded, but a connection is answered once at most, after its first non-empty
// chunk: a message arriving in two parts is echoed with the first part only.
void RecordingServer::onData(QLocalSocket *s)
{
    for (Conn &c : m_conns) {
        if (c.socket != s)
            continue;
        const QByteArray chunk = s->readAll();
        c.data += chunk;
        if (chunk.isEmpty() || c.echoed || m_mode == NoEcho)
            return;
        // Set before anything is written, because closing the socket in EchoAndClose can emit
        // disconnected and enter this method again.
        c.echoed = true;
        switch (m_mode) {
        case EchoExact:
            s->write(c.data);
            break;
        case EchoWithZero:
            // The length is given because the text starts with a zero byte, where a plain C string
            // would end: 1 zero and 22 characters make 23.
            s->write(c.data + QByteArray("\0garbage after the zero", 23));
            break;
        case EchoOther:
            s->write(c.data + "/other");
            break;
        // Sends the halves 300 ms apart, so the client has to join them; 5 bytes go as 2 and then
        // 3. With the socket as the timer's context, the second half is dropped if the socket is
        // deleted meanwhile.
        case EchoSplit: {
            const QByteArray first = c.data.left(c.data.size() / 2);
            const QByteArray second = c.data.mid(c.data.size() / 2);
            s->write(first);
            s->flush();
            QTimer::singleShot(300, s, [s, second] {
                s->write(second);
                s->flush();
            });
            break;
        }
        case EchoAndClose:
            s->write(c.data);
            s->flush();
            s->disconnectFromServer();
            break;
        case NoEcho:
            break;
        }
        s->flush();
        return;
    }
}

QStringList RecordingServer::received() const
{
    QStringList out;
    for (const Conn &c : m_conns)
        out << QString::fromUtf8(c.data);
    return out;
}

void RecordingServer::clear()
{
    dropConnections();
}

void RecordingServer::dropConnections()
{
    for (Conn &c : m_conns) {
        // Cut off from this object first, since abort() can emit disconnected and would lead back
        // into onData() during the loop over m_conns.
        c.socket->disconnect(this);
        c.socket->abort();
        delete c.socket;
    }
    m_conns.clear();
}

// ---------------------------------------------------------------------------

bool writeFakeUpdateScript(const QString &body)
{
    const QString dir = testDir() + QStringLiteral("/bin");
    QDir().mkpath(dir);
    QFile f(dir + QStringLiteral("/systemupdate.sh"));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    f.write("#!/bin/sh\n");
    // "$*" joins the arguments with spaces, so each call leaves one line, such as "-d
    // /some/folder". It is written before the body runs, so a call is on record even while a held
    // script waits.
    f.write("printf '%s\\n' \"$*\" >> \"$KX30_TEST_DIR/update-calls.txt\"\n");
    f.write(body.toUtf8());
    f.write("\n");
    f.close();
    return f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                            | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
}

void removeFakeUpdateScript()
{
    QFile::remove(testDir() + QStringLiteral("/bin/systemupdate.sh"));
}

bool writeHeldFakeUpdateScript(const QString &end)
{
    // Looks for the release file every 50 ms. One left from an earlier test would let the script
    // end at once, so clearFakeUpdateRelease() belongs before it.
    return writeFakeUpdateScript(QStringLiteral("while [ ! -e \"$KX30_TEST_DIR/release\" ]; do sleep 0.05; done\n") + end);
}

bool releaseFakeUpdate()
{
    QFile release(testDir() + QStringLiteral("/release"));
    if (!release.open(QIODevice::WriteOnly))
        return false;
    release.close();
    return true;
}

void clearFakeUpdateRelease()
{
    QFile::remove(testDir() + QStringLiteral("/release"));
}

QStringList fakeUpdateCalls()
{
    QFile f(testDir() + QStringLiteral("/update-calls.txt"));
    if (!f.open(QIODevice::ReadOnly))
        return QStringList();
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void clearFakeUpdateCalls()
{
    QFile::remove(testDir() + QStringLiteral("/update-calls.txt"));
}

// ---------------------------------------------------------------------------

int openFileCount()
{
    // QDir::System brings in descriptors of sockets and pipes, which are not regular files. Those
    // open on a folder, the listing's own among them, are left out because QDir::Dirs is not set.
    return int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot).size());
}

int liveObjectCount()
{
    return Kx30Test::liveObjectCount();
}

bool waitFor(const std::function<bool()> &pred, int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    while (true) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // processEvents() alone does not carry out deleteLater() when no event loop is running, so
        // objects released that way would stay alive and distort the live object count.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Tested after the events and before the time limit, so the condition is checked at least
        // once, even with a timeout of 0.
        if (pred())
            return true;
        if (t.elapsed() > timeoutMs)
            return false;
        QThread::msleep(1);
    }
}
