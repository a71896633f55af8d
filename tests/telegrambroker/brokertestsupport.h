#ifndef KX30_BROKERTESTSUPPORT_H
#define KX30_BROKERTESTSUPPORT_H

// Helpers shared by the broker tests: the fake D-Bus services as a child process, the
// simulated main control in a thread of its own, recording GUI servers, a recording fake
// of systemupdate.sh, and counters of open files and live objects.

#include <QByteArray>
#include <QDBusMessage>
#include <QList>
#include <QLocalServer>
#include <QLocalSocket>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QVariantList>

#include <functional>

#include "kx30localsocket.h"

namespace Kx30Sim {
class PtyMainControl;
class Responder;
}

// The kx30-fakedbus program on the test's private system bus.
class FakeBus
{
public:
    ~FakeBus();
    // services: "--udisks2", "--systemd" or both (empty: both).
    bool start(const QStringList &services = QStringList());
    void stop();
    bool isRunning() const { return m_proc.state() == QProcess::Running; }

    QDBusMessage control(const QString &method, const QVariantList &args = QVariantList());
    QString addFilesystem(const QString &name, const QString &uuid, const QStringList &files,
                          bool mounted, bool announce);
    QString addBlock(const QString &name, bool announce);
    void announce(const QString &objectPath);
    void setMountPointRaw(const QString &objectPath, const QByteArray &raw);
    QString storageDir(const QString &objectPath);
    bool isMounted(const QString &objectPath);
    void failNext(const QString &member, const QString &errorName = QString());
    QStringList calls();
    QStringList callsOf(const QString &member);
    void clearCalls();
    void reset();

private:
    QProcess m_proc;
};

// The simulated main control, its responder and their thread.
class SimHarness
{
public:
    ~SimHarness();
    // Opens the pseudo-terminal at $KX30_SYSROOT/dev/ttymxc1.
    bool start();
    void stop();
    // Sends first transmissions with the marker until the layer acknowledges one.
    void announce(quint8 marker);
    // Runs fn in the simulator's thread and waits for it.
    void run(const std::function<void()> &fn);
    void setParagraph(quint16 number, const QByteArray &value);
    void setSilent(quint16 number, bool silent);
    int readCount(quint16 number);
    void sendTelegram(quint8 rcv, quint8 snd, quint8 cmd, const QByteArray &data, quint8 tid);
    // Telegrams the simulator received (with a good CRC) since the last call.
    QList<QByteArray> takeReceivedWires();

    Kx30Sim::PtyMainControl *sim() const { return m_sim; }
    Kx30Sim::Responder *responder() const { return m_resp; }

private:
    QThread m_thread;
    QObject *m_anchor = nullptr;
    Kx30Sim::PtyMainControl *m_sim = nullptr;
    Kx30Sim::Responder *m_resp = nullptr;
};

// A GUI-side local server that records what each connection brought.
class RecordingServer : public QObject
{
    Q_OBJECT
public:
    enum EchoMode { NoEcho, EchoExact, EchoWithZero, EchoOther, EchoSplit, EchoAndClose };
    explicit RecordingServer(const QString &name, QObject *parent = nullptr);
    ~RecordingServer() override;
    bool listen();
    void setEchoMode(EchoMode mode) { m_mode = mode; }
    QStringList received() const;  // one entry per connection, its bytes as UTF-8
    int connectionCount() const { return m_conns.size(); }
    void clear();
    // Closes and deletes the connections made so far.
    void dropConnections();

private:
    void onNewConnection();
    void onData(QLocalSocket *s);

    QString m_name;
    QLocalServer m_server;
    EchoMode m_mode = NoEcho;
    struct Conn
    {
        QLocalSocket *socket;
        QByteArray data;
        bool echoed = false;
    };
    QList<Conn> m_conns;
};

// Writes $KX30_TEST_DIR/bin/systemupdate.sh, a fake that appends its arguments to
// $KX30_TEST_DIR/update-calls.txt and then behaves as the body says (shell text).
bool writeFakeUpdateScript(const QString &body);
void removeFakeUpdateScript();
// A fake that keeps running until releaseFakeUpdate() is called, then ends with the shell
// line end (e.g. "exit 3"). clearFakeUpdateRelease() takes a release back.
bool writeHeldFakeUpdateScript(const QString &end);
bool releaseFakeUpdate();
void clearFakeUpdateRelease();
QStringList fakeUpdateCalls();
void clearFakeUpdateCalls();

// Open file descriptors of this process.
int openFileCount();
// Live QObjects of this process, counted from the first call of this function on.
int liveObjectCount();

// Gives the broker's serial layer a generous acknowledgement window (busy test machines).
#define KX30_RELAX_LINK(broker) ((broker).router().layer()->setAckTimeout(50))

// Waits (spinning the event loop) until pred is true or timeoutMs passed.
bool waitFor(const std::function<bool()> &pred, int timeoutMs = 5000);

#endif // KX30_BROKERTESTSUPPORT_H
