#include "kx30telegrambroker.h"

#include "kx30bootpartmounter.h"
#include "kx30commclient.h"
#include "kx30displayconfig.h"
#include "kx30platformpath.h"
#include "kx30runtimefolder.h"
#include "kx30telegramclient.h"
#include "kx30localsocket.h"
#include "kx30usbhandler.h"
#include "kx30loopback_p.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDebug>
#include <QHostAddress>
#include <QLocalSocket>
#include <QNetworkDatagram>
#include <QUdpSocket>

#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include <sys/socket.h>

namespace {

const quint8 kMainControl = 0x08;
const quint8 kParagraphRead = 0x89;
const quint8 kParagraphAnswer = 0x09;
const int kConfPeriodMs = 50;

QString hexText(const QByteArray &bytes)
{
    return Kx30Link::limitedHex(bytes);
}

// The user of the process at the other end of a local connection, -1 when unknown.
int kx30PeerUid(QLocalSocket *socket)
{
    struct ucred cred = {};
    socklen_t len = sizeof cred;
    const int fd = int(socket->socketDescriptor());
    if (fd < 0 || ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0)
        return -1;
    return int(cred.uid);
}

} // namespace

const char *const kx30TelegramBroker::ServerName = "kx30TelegramBroker";

kx30TelegramBroker::kx30TelegramBroker(QObject *parent)
    : QObject(parent),
      m_router(nullptr),  // blocks until the main control's first transmission has arrived
      m_garbageLog(new Kx30Link::LogLimiter),
      m_confForeignLog(new Kx30Link::LogLimiter),
      m_confBadLog(new Kx30Link::LogLimiter),
      m_confAnswerLog(new Kx30Link::LogLimiter)
{
    // Without its two fixed ports the broker would run without a link: end, so that the
    // unit starts it again once the port is free.
    if (!m_router.isBound() || !m_router.isLayerRunning()) {
        const quint16 port = m_router.isBound() ? 8889 : 8888;
        qCritical("Telegram broker: UDP port %u on 127.0.0.1 is taken by another process; the link cannot run, ending",
                  unsigned(port));
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE);
    }
    startServer();

    m_telegramIdCounter = 0;
    m_tempAddress = (m_router.getDBM() == 1) ? 148 : 200;
    qInfo() << "using" << int(m_tempAddress) << "as temporary address";

    m_confInPort = quint16(findFreePort(8080) + m_tempAddress);
    if (!isPortFree(m_confInPort)) {
        // Without its own port the configuration would hear nothing and fall back to defaults.
        const quint16 other = findFreePort(m_confInPort);
        qWarning() << "configuration port" << m_confInPort << "is busy, using" << other;
        m_confInPort = other;
    }
    m_confOutPort = findFreePort(m_confInPort);

    m_confSocket = new QUdpSocket();
    if (!m_confSocket->bind(QHostAddress(QHostAddress::LocalHost), m_confOutPort))
        qWarning() << "configuration socket could not bind port" << m_confOutPort << ":"
                   << m_confSocket->errorString();
    // Its one peer is the temporary client: nobody else's datagrams take its buffer.
    else if (!Kx30Link::connectLoopback(*m_confSocket, m_confInPort))
        qWarning() << "configuration socket cannot be tied to port" << m_confInPort;
    m_tempClient = new kx30CommClient(m_tempAddress, QByteArray(1, char(m_tempAddress)), m_confInPort,
                                      m_confOutPort, nullptr);

    connect(m_confSocket, &QUdpSocket::readyRead, this, &kx30TelegramBroker::parseConfig);
    m_confTimer.setSingleShot(true);
    connect(&m_confTimer, &QTimer::timeout, this, &kx30TelegramBroker::onConfTimeout);

    m_router.registerCommClient(*m_tempClient);
    m_confTimer.start(kConfPeriodMs);

    m_fileWriter.writeVm52Service();
}

void kx30TelegramBroker::setGarbageLogInterval(int ms)
{
    m_garbageLog->setInterval(ms);
}

void kx30TelegramBroker::setLogInterval(int ms)
{
    m_logIntervalMs = ms;
    m_garbageLog->setInterval(ms);
    m_confForeignLog->setInterval(ms);
    m_confBadLog->setInterval(ms);
    m_confAnswerLog->setInterval(ms);
    for (auto &entry : m_registrationLogs)
        entry.second.setInterval(ms);
}

void kx30TelegramBroker::logRegistration(RegistrationLog kind, Kx30Link::LogLimiter::Writer writer, int address)
{
    // At most 256 addresses per kind: the map stays small whatever registers.
    const int key = int(kind) * 257 + (address + 1);
    auto it = m_registrationLogs.find(key);
    if (it == m_registrationLogs.end()) {
        it = m_registrationLogs.emplace(key, Kx30Link::LogLimiter()).first;
        it->second.setInterval(m_logIntervalMs);
    }
    it->second.report(std::move(writer));
}

kx30TelegramBroker::~kx30TelegramBroker()
{
    // The new display set-up is on disk, and the broker's next start finds the files
    // matching: only the note in the runtime folder makes it reboot then.
    if (m_rebootPending) {
        if (m_rebootNoted)
            qWarning() << "the broker ends before the software update has: the reboot for the new display set-up "
                          "has not happened yet; the broker's next start makes it once no update runs";
        else
            qWarning() << "the broker ends before the software update has: the reboot for the new display set-up "
                          "has not happened and takes effect only when the board is restarted";
    }
    if (m_server.isListening())
        m_server.close();
    m_confTimer.stop();
    const QList<kx30telegramclient *> records = m_clients;
    m_clients.clear();
    for (kx30telegramclient *c : records) {
        m_router.unregisterCommClient(*c->getCommClient());
        delete c;
    }
    if (m_tempClient) {
        m_router.unregisterCommClient(*m_tempClient);
        delete m_tempClient;
        m_tempClient = nullptr;
    }
    delete m_confSocket;
    m_confSocket = nullptr;
}

void kx30TelegramBroker::startServer()
{
    m_telegramIdCounter = 0;
    connect(&m_server, &QLocalServer::newConnection, this, &kx30TelegramBroker::onNewConnection);
    // Only processes of the broker's own user may register.
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    m_listenRetry.setSingleShot(true);
    connect(&m_listenRetry, &QTimer::timeout, this, &kx30TelegramBroker::listenOnControlServer);
    connect(&m_serveCheck, &QTimer::timeout, this, &kx30TelegramBroker::checkControlServer);
    listenOnControlServer();
}

void kx30TelegramBroker::checkControlServer()
{
    // The socket folder may have been moved away (a temporary folder others may write to
    // without the sticky bit) or made anew by another process (after a change of its
    // mode): the server then listens at a name nobody finds. It listens again.
    if (!m_server.isListening())
        return;
    QString what;
    const Kx30Local::Served served = Kx30Local::checkServed(QLatin1String(ServerName), m_controlId, &what);
    if (served == Kx30Local::Served::Ours)
        return;
    if (served == Kx30Local::Served::System) {
        // Another process of the system serves the name now: it is left to it, as the
        // GUIs' servers leave theirs; said once while it holds it.
        if (!m_nameTakenReported)
            qWarning().noquote() << QStringLiteral("the control server's name is taken over by another server of the "
                                                   "system (%1); it is left to it")
                                        .arg(what);
        m_nameTakenReported = true;
        return;
    }
    m_nameTakenReported = false;
    qWarning().noquote() << QStringLiteral("the control server's name is no longer its socket (%1); listening again")
                                .arg(what);
    m_serveCheck.stop();
    m_server.close();
    listenOnControlServer();
}

void kx30TelegramBroker::listenOnControlServer()
{
    // Whatever another user put at the server's name is removed first. If the name still
    // cannot be taken, the broker keeps routing and tries again: ending would only make
    // its unit restart it into the same failure.
    QString reason;
    if (Kx30Local::listen(m_server, QLatin1String(ServerName), &reason, &m_controlId)) {
        qInfo() << "Broker listening";
        m_listenFailureReported = false;
        // Looked at again at the retry's pace for as long as it listens.
        m_serveCheck.start(m_listenRetryMs);
        return;
    }
    if (!m_listenFailureReported) {
        m_listenFailureReported = true;
        qCritical().noquote() << QStringLiteral("Unable to start listening, server reports: %1; "
                                                "GUIs cannot register until it can, trying again every %2 ms")
                                     .arg(reason)
                                     .arg(m_listenRetryMs);
    }
    m_listenRetry.start(m_listenRetryMs);
}

bool kx30TelegramBroker::isPortFree(quint16 port)
{
    // Probed as the comm client binds: a socket that allows sharing must not make a
    // port look free.
    QUdpSocket probe;
    const bool ok = probe.bind(QHostAddress(QHostAddress::LocalHost), port, QUdpSocket::DontShareAddress);
    if (ok)
        probe.abort();
    return ok;
}

quint16 kx30TelegramBroker::findFreePort(quint16 start)
{
    if (start == 65535) {
        for (quint16 p = 65534; p >= 1; --p)
            if (isPortFree(p))
                return p;
        return start;
    }
    for (quint32 p = quint32(start) + 1; p <= 65534; ++p)
        if (isPortFree(quint16(p)))
            return quint16(p);
    return start;
}

bool kx30TelegramBroker::addClient(kx30telegramclient *client)
{
    removeClient(client->getAddress());
    const bool ok = m_router.registerCommClient(*client->getCommClient());
    if (ok)
        m_clients.append(client);
    else {
        const quint8 address = client->getAddress();
        logRegistration(LogNotRegistered, [address](int n) {
            qWarning().noquote() << QStringLiteral("could not register client with address %1%2")
                                        .arg(address)
                                        .arg(Kx30Link::repeatNote(n));
        });
    }
    return ok;
}

void kx30TelegramBroker::removeClient(quint8 address)
{
    for (int i = 0; i < m_clients.size();) {
        kx30telegramclient *c = m_clients.at(i);
        if (c->getAddress() != address) {
            ++i;
            continue;
        }
        m_clients.removeAt(i);
        m_router.unregisterCommClient(*c->getCommClient());
        delete c;
        logRegistration(LogRemoved, [address](int n) {
            qInfo().noquote() << QStringLiteral("removed client with address %1%2").arg(address).arg(Kx30Link::repeatNote(n));
        }, address);
    }
}

void kx30TelegramBroker::onConnectionDied(kx30telegramclient *client)
{
    // Only this record goes: the address may belong to a newer registration by now.
    const int i = m_clients.indexOf(client);
    if (i < 0)
        return;
    m_clients.removeAt(i);
    const quint8 address = client->getAddress();
    // A dead GUI's port must not stay open to whoever binds its port next: the comm
    // client leaves the router and frees its port now. The record (with the connection,
    // which is inside its own signal) goes once control is back in the event loop.
    m_router.unregisterCommClient(*client->getCommClient());
    client->releasePorts();
    client->deleteLater();
    logRegistration(LogDied, [address](int n) {
        qInfo().noquote() << QStringLiteral("connection for client with address %1 has died; its registration and ports are released%2")
                                 .arg(address)
                                 .arg(Kx30Link::repeatNote(n));
    }, address);
}

void kx30TelegramBroker::onNewConnection()
{
    // A line held back to the end of its second stands for connections made earlier: it
    // always carries its count, so that it does not read as one more connection.
    auto now = std::make_shared<bool>(true);
    logRegistration(LogNewConnection, [now](int n) {
        if (*now)
            qInfo().noquote() << QStringLiteral("New Connection!%1").arg(Kx30Link::repeatNote(n));
        else
            qInfo().noquote() << QStringLiteral("New Connection! (%1 times since the last report)").arg(n);
    });
    *now = false;
    while (m_server.hasPendingConnections()) {
        QLocalSocket *socket = m_server.nextPendingConnection();
        if (socket)
            serveConnection(socket);
    }
}

void kx30TelegramBroker::serveConnection(QLocalSocket *socket)
{
    // Each connection is served from the event loop with a time-out of its own: a peer
    // that connects and stays silent must not hold up the routing of telegrams, which
    // runs in the same loop.
    auto *timeout = new QTimer(socket);
    timeout->setSingleShot(true);
    auto handled = std::make_shared<bool>(false);
    const auto take = [this, socket, timeout, handled]() {
        if (*handled)
            return;  // one message per connection, read once
        *handled = true;
        timeout->stop();
        handleMessage(socket, socket->readAll());
    };
    connect(socket, &QLocalSocket::readyRead, this, take);
    connect(timeout, &QTimer::timeout, this, take);
    // A peer that closes before sending anything: its connection is dropped at once.
    connect(socket, &QLocalSocket::disconnected, this, [take, socket]() {
        if (socket->bytesAvailable() == 0)
            take();
    });
    if (socket->bytesAvailable() > 0)
        take();
    else
        timeout->start(m_registrationTimeoutMs);
}

void kx30TelegramBroker::dropConnection(QLocalSocket *socket)
{
    // A connection that is not served is closed, so the peer sees the refusal and retries.
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
}

void kx30TelegramBroker::handleMessage(QLocalSocket *socket, const QByteArray &msg)
{
    const auto garbage = [&]() {
        // At most one line a second, with the number of messages it stands for.
        m_garbageLog->report([shown = hexText(msg)](int n) {
            if (n == 1)
                qInfo() << "controlserver got garbage:" << qPrintable(shown);
            else
                qInfo() << "controlserver got garbage:" << qPrintable(shown) << "(" << n
                        << "messages since the last report)";
        });
        dropConnection(socket);
    };

    if (msg.isEmpty()) {
        garbage();
        return;
    }
    const quint8 type = quint8(msg.at(0));
    if (type == 0x00) {
        if (msg.size() == 1) {
            garbage();
            return;
        }
        removeClient(quint8(msg.at(1)));
        dropConnection(socket);
        return;
    }
    if (type != 0x01 || msg.size() < 4) {
        garbage();
        return;
    }

    const quint8 address = quint8(msg.at(1));
    const quint16 requested = quint16((quint8(msg.at(2)) << 8) | quint8(msg.at(3)));
    const QByteArray addressList = msg.mid(4);
    const int peerUid = kx30PeerUid(socket);
    if (peerUid < 0) {
        logRegistration(LogRefused, [address](int n) {
            qWarning().noquote() << QStringLiteral("registration for address %1 refused: the peer's user is unknown%2")
                                        .arg(address)
                                        .arg(Kx30Link::repeatNote(n));
        });
        dropConnection(socket);
        return;
    }
    // The address's old record (a GUI that died and was restarted) still holds its port
    // during the search, so the new one gets another port that is really free; addClient
    // releases the old record.
    // From here on the record owns the connection.
    socket->disconnect(this);
    kx30telegramclient *record = nullptr;
    quint16 start = requested;
    for (int attempt = 0; attempt < 10; ++attempt) {
        const quint16 portIn = findFreePort(start);
        if (portIn == start) {
            logRegistration(LogNoPort, [](int n) {
                qCritical().noquote() << QStringLiteral("unable to find free port%1").arg(Kx30Link::repeatNote(n));
            });
            break;
        }
        record = new kx30telegramclient(address, socket, portIn, requested, addressList, nullptr);
        if (record->getCommClient()->isBound())
            break;
        // Taken between the probe and the bind: try the next one.
        logRegistration(LogBindFailed, [address, portIn](int n) {
            qWarning().noquote() << QStringLiteral("comm client for address %1 could not bind port %2%3")
                                        .arg(address)
                                        .arg(portIn)
                                        .arg(Kx30Link::repeatNote(n));
        });
        record->releaseSocket();
        delete record;
        record = nullptr;
        start = portIn;
    }
    if (!record) {
        dropConnection(socket);
        logDroppedAttempt();
        return;
    }
    const quint16 portIn = record->getPortIn();
    // Telegrams for this GUI go to the port it named: it must be held by the GUI's own
    // user, not by another local process that took it first.
    record->getCommClient()->setPeerUid(peerUid);
    if (record->getCommClient()->checkPeer() == kx30CommClient::PeerForeign) {
        logRegistration(LogRefused, [address, requested, peerUid](int n) {
            qWarning().noquote() << QStringLiteral("registration for address %1 refused: port %2 is held by another user than %3%4")
                                        .arg(address)
                                        .arg(requested)
                                        .arg(peerUid)
                                        .arg(Kx30Link::repeatNote(n));
        });
        delete record;
        logDroppedAttempt();
        return;
    }
    // A GUI that closed its connection before it was served is gone already: nothing to
    // register (its death would never be reported).
    if (!record->isConnected()) {
        delete record;
        logDroppedAttempt();
        return;
    }
    if (!addClient(record)) {
        delete record;
        logDroppedAttempt();
        return;
    }
    // Connected before the reply is written: a GUI that is gone by then is released too.
    connect(record, &kx30telegramclient::connctionDied, this, &kx30TelegramBroker::onConnectionDied);
    QByteArray reply;
    reply.append(char(portIn >> 8));
    reply.append(char(portIn & 0xFF));
    // Written from the event loop; a local socket takes two bytes at once.
    socket->write(reply);
    socket->flush();
    logRegistration(LogAdded, [address](int n) {
        qInfo().noquote() << QStringLiteral("added client with addr %1%2").arg(address).arg(Kx30Link::repeatNote(n));
    }, address);
}

void kx30TelegramBroker::logDroppedAttempt()
{
    logRegistration(LogDropped, [](int n) {
        qInfo().noquote() << QStringLiteral("dropped a connection attempt%1").arg(Kx30Link::repeatNote(n));
    });
}

// ---------------------------------------------------------------------------
// Start-up display configuration

void kx30TelegramBroker::requestParagraph(quint16 paragraph)
{
    if (!m_confSocket)
        return;
    QByteArray data;
    data.append(char(paragraph & 0xFF));
    data.append(char(paragraph >> 8));
    const quint8 id = m_telegramIdCounter++;
    kx30Telegram request(id, kMainControl, m_tempAddress, kParagraphRead, data);
    QByteArray datagram = request.getTelegram();
    datagram.append(char(id));
    m_confSocket->writeDatagram(datagram, QHostAddress(QHostAddress::LocalHost), m_confInPort);
}

void kx30TelegramBroker::requestConfig()
{
    requestParagraph(Kx30ParagraphDual);
    requestParagraph(Kx30ParagraphDisplay0);
    requestParagraph(Kx30ParagraphDisplay2);
}

void kx30TelegramBroker::parseConfig()
{
    if (!m_confSocket)
        return;
    QByteArray bytes;
    QHostAddress from;
    quint16 fromPort = 0;
    while (Kx30Link::readDatagram(*m_confSocket, bytes, from, fromPort)) {
        // Only the temporary client forwards the main control's answers to this socket.
        if (!Kx30Link::isExpectedPeer(from, fromPort, m_confInPort)) {
            m_confForeignLog->report([sender = from.toString(), fromPort](int n) {
                qDebug() << "configuration socket dropped" << n << "datagrams, the latest from" << sender << fromPort;
            });
            continue;
        }
        if (bytes.isEmpty())
            continue;
        const kx30Telegram t(quint8(bytes.back()), bytes.left(bytes.size() - 1));
        if (!t.isValid()) {
            m_confBadLog->report([shown = hexText(bytes)](int n) {
                qDebug().noquote() << QStringLiteral("configuration answer with a bad checksum dropped: ") + shown
                                          + Kx30Link::repeatNote(n);
            });
            continue;
        }
        if (t.senderAddress() != kMainControl || t.command() != kParagraphAnswer)
            continue;
        const QByteArray data = t.getTdata();
        // Paragraph number (2 bytes) and the value byte.
        if (data.size() < 3) {
            m_confAnswerLog->report([](int n) {
                qInfo().noquote() << QStringLiteral("got a configuration paragraph response telegram from config "
                                                    "controller with length < 2")
                                         + Kx30Link::repeatNote(n);
            });
            continue;
        }
        const quint16 paragraph = quint16(quint8(data.at(0)) | (quint8(data.at(1)) << 8));
        const int value = quint8(data.at(2));
        switch (paragraph) {
        case Kx30ParagraphDual:
            m_answer236 = value;
            m_answerFlags |= 1;
            break;
        case Kx30ParagraphDisplay0:
            m_answer424 = value;
            m_answerFlags |= 2;
            break;
        case Kx30ParagraphDisplay2:
            m_answer425 = value;
            m_answerFlags |= 4;
            break;
        default:
            continue;
        }
        m_confTimer.start(kConfPeriodMs);
    }
}

void kx30TelegramBroker::onConfTimeout()
{
    if (!m_tempClient)
        return;  // the configuration has ended
    if (m_answerFlags != 7 && m_retries <= 2) {
        ++m_retries;
        requestConfig();
        m_confTimer.start(kConfPeriodMs);
        return;
    }
    m_confTimer.stop();
    finishConfiguration();
}

void kx30TelegramBroker::finishConfiguration()
{
    if (m_answerFlags != 7) {
        // Said, because the set-up decided now may differ from the device's (and reboot the
        // board into it) only for want of an answer.
        QStringList missing;
        const int paragraphs[] = { Kx30ParagraphDual, Kx30ParagraphDisplay0, Kx30ParagraphDisplay2 };
        for (int n = 0; n < 3; ++n)
            if (!(m_answerFlags & (1 << n)))
                missing << QString::number(paragraphs[n]);
        qWarning().noquote() << QStringLiteral("no answer from the main control to paragraphs %1 after three requests; "
                                               "their initial values are used for the display set-up")
                                    .arg(missing.join(QStringLiteral(", ")));
    }
    const quint8 dbm = m_router.getDBM();
    const Kx30DisplayConfig cfg = kx30DecideDisplayConfig(m_answer236, m_answer424, m_answer425, dbm);

    std::unique_ptr<kx30BootPartMounter> mounter(new kx30BootPartMounter(nullptr));
    QString root;
    if (mounter->mount())
        root = mounter->rootPath();
    else
        qWarning() << "Could not mount!";
    // Without the boot partition the root file system's copy is used.
    const QString envPath = root.isEmpty() ? Kx30::platformPath(QStringLiteral("/lcdenv"))
                                           : root + QStringLiteral("/lcdenv");

    // The settings object is synced and released inside, before the partition is unmounted.
    const Kx30LcdEnvBackup previousEnv = kx30BackupLcdEnv(envPath);
    const Kx30LcdEnvResult result = kx30UpdateLcdEnv(envPath, cfg);
    bool reboot = false;
    if (result == Kx30LcdEnvResult::Changed) {
        // Reboot only with every changed file on disk. When a unit file cannot be written,
        // lcdenv and the unit file already written go back to what they were: the board
        // never holds the new display set-up beside an old unit (or the other way round),
        // and the next start sees the difference again and retries.
        const QString externalUnit = Kx30Filewriter::externalServicePath();
        const QString internalUnit = Kx30Filewriter::internalServicePath();
        const Kx30LcdEnvBackup previousExternal = kx30BackupLcdEnv(externalUnit);
        const Kx30LcdEnvBackup previousInternal = kx30BackupLcdEnv(internalUnit);
        if (previousExternal.unreadable || previousInternal.unreadable) {
            // A unit that could not be put back is not written over either.
            qCritical() << "a GUI unit file could not be read, so it could not be put back; display settings put "
                           "back, no unit file written, no reboot";
            kx30RestoreLcdEnv(envPath, previousEnv);
        } else {
            const bool external = m_fileWriter.writeExternalService(cfg.dual != 0, dbm == 2, cfg.displayVariant);
            const bool internal = m_fileWriter.writeInternalService(cfg.dual != 0, dbm == 2);
            if (external && internal) {
                reboot = true;
            } else {
                qCritical() << "GUI unit files could not be written; display settings and unit files put back, no reboot";
                if (external)
                    kx30RestoreLcdEnv(externalUnit, previousExternal);
                if (internal)
                    kx30RestoreLcdEnv(internalUnit, previousInternal);
                kx30RestoreLcdEnv(envPath, previousEnv);
            }
        }
    }

    // An earlier run of the broker changed the set-up during an update and ended before
    // it could reboot: the files match now, but the board still runs the old set-up.
    if (!reboot) {
        QString reason;
        switch (Kx30Runtime::readMarker(Kx30Runtime::RebootMarker, nullptr, &reason)) {
        case Kx30Runtime::Read::Found:
            qInfo() << "a reboot for a new display set-up was put off by an earlier run of the broker";
            reboot = true;
            break;
        case Kx30Runtime::Read::Refused:
            qWarning().noquote() << QStringLiteral("a put-off reboot cannot be looked up: %1").arg(reason);
            break;
        case Kx30Runtime::Read::Absent:
            break;
        }
    }
    if (reboot)
        rebootWhenNoUpdateRuns();

    mounter->unmount();
    m_router.unregisterCommClient(*m_tempClient);
    delete m_tempClient;
    m_tempClient = nullptr;
    m_confSocket->deleteLater();  // may be inside its own readyRead
    m_confSocket = nullptr;
    mounter.reset();
}

void kx30TelegramBroker::rebootWhenNoUpdateRuns()
{
    // A reboot now would kill the update script part-way; the new display set-up is on
    // disk and takes effect with the reboot once the update has ended.
    kx30UsbHandler *usb = kx30UsbHandler::existingInstance();
    if (usb && usb->updateRunning()) {
        m_rebootPending = true;
        // Noted where a restart of the broker finds it and a reboot of the board clears it.
        QString reason;
        m_rebootNoted = Kx30Runtime::writeMarker(Kx30Runtime::RebootMarker, QByteArrayLiteral("display set-up\n"), &reason);
        if (!m_rebootNoted)
            qWarning().noquote() << QStringLiteral("the put-off reboot cannot be noted (%1): a restarted broker would "
                                                   "not make it")
                                        .arg(reason);
        connect(usb, &kx30UsbHandler::updateEnded, this, &kx30TelegramBroker::onUpdateEnded, Qt::UniqueConnection);
        qInfo().noquote() << QStringLiteral("display set-up changed; the reboot is put off until the software update "
                                            "from %1 has ended")
                                 .arg(usb->updateStick().rootPath().left(64));
        return;
    }
    rebootSystem();
}

void kx30TelegramBroker::onUpdateEnded()
{
    if (!m_rebootPending)
        return;
    m_rebootPending = false;
    qInfo() << "the software update has ended; rebooting for the new display set-up";
    rebootSystem();
}

void kx30TelegramBroker::rebootSystem()
{
    QDBusMessage call = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.systemd1"), QStringLiteral("/org/freedesktop/systemd1"),
            QStringLiteral("org.freedesktop.systemd1.Manager"), QStringLiteral("Reboot"));
    const QDBusMessage reply = QDBusConnection::systemBus().call(call, QDBus::Block);
    if (reply.type() != QDBusMessage::ReplyMessage) {
        // A put-off reboot stays noted: the next start of the broker asks again.
        qWarning() << "reboot request failed:" << reply.errorMessage();
        return;
    }
    m_rebootNoted = false;
    QString reason;
    if (!Kx30Runtime::removeMarker(Kx30Runtime::RebootMarker, &reason))
        qWarning().noquote() << QStringLiteral("the reboot made cannot be struck off (%1)").arg(reason);
}
