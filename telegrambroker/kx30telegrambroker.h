#ifndef KX30TELEGRAMBROKER_H
#define KX30TELEGRAMBROKER_H

#include "kx30commcontrol.h"
#include "kx30filewriter.h"
#include "kx30localsocket.h"
#include "kx30loglimiter.h"
#include "kx30telegram.h"

#include <QByteArray>
#include <QList>
#include <QLocalServer>
#include <QObject>
#include <QString>
#include <QTimer>

#include <map>
#include <memory>

class kx30CommClient;
class kx30telegramclient;
class QLocalSocket;
class QUdpSocket;

// The broker daemon's main object: owns the telegram router, registers GUI processes on
// the local server "kx30TelegramBroker" and runs the start-up display configuration.
class kx30TelegramBroker : public QObject
{
    Q_OBJECT
public:
    explicit kx30TelegramBroker(QObject *parent = nullptr);
    ~kx30TelegramBroker() override;

    static const char *const ServerName;  // "kx30TelegramBroker"

    static bool isPortFree(quint16 port);
    static quint16 findFreePort(quint16 start);

    bool addClient(kx30telegramclient *client);
    void removeClient(quint8 address);

    void requestParagraph(quint16 paragraph);
    void requestConfig();
    void rebootSystem();

    // State for tests and diagnostics.
    kx30CommControl &router() { return m_router; }
    quint8 temporaryAddress() const { return m_tempAddress; }
    quint16 configInPort() const { return m_confInPort; }
    quint16 configOutPort() const { return m_confOutPort; }
    bool isConfiguring() const { return m_tempClient != nullptr; }
    int retries() const { return m_retries; }
    int answerFlags() const { return m_answerFlags; }
    QList<kx30telegramclient *> clients() const { return m_clients; }
    // Longest wait for a registration message, per connection; the wait never blocks.
    void setRegistrationTimeout(int ms) { m_registrationTimeoutMs = ms; }
    // Shortest time between two log lines about garbage on the control server (1000 ms).
    void setGarbageLogInterval(int ms);
    // The same for every kind of line a registering peer or the configuration's answers
    // can cause (garbage included).
    void setLogInterval(int ms);
    // The control server listens; while its name cannot be taken it is tried again, and
    // while it listens its name is looked at as often and taken again when it was lost.
    bool isListening() const { return m_server.isListening(); }
    void setListenRetryInterval(int ms)
    {
        m_listenRetryMs = ms;
        if (m_serveCheck.isActive())
            m_serveCheck.start(ms);
    }

signals:
    void telegramToSend(kx30Telegram &telegram);

public slots:
    void onConnectionDied(kx30telegramclient *client);
    void parseConfig();
    void onConfTimeout();
    void onNewConnection();

private:
    void startServer();
    void listenOnControlServer();
    void checkControlServer();
    void serveConnection(QLocalSocket *socket);
    void handleMessage(QLocalSocket *socket, const QByteArray &msg);
    void dropConnection(QLocalSocket *socket);
    void finishConfiguration();
    // Reboots now, or once a running software update has ended.
    void rebootWhenNoUpdateRuns();
    void onUpdateEnded();

    // Registration lines, each kind limited on its own; the lines of a registration's
    // course (added, removed, died) once more per address, so that each display's is
    // written even when both register within the same second.
    enum RegistrationLog {
        LogNewConnection, LogAdded, LogRemoved, LogDied, LogDropped, LogNotRegistered,
        LogRefused, LogNoPort, LogBindFailed, RegistrationLogKinds
    };
    void logRegistration(RegistrationLog kind, Kx30Link::LogLimiter::Writer writer, int address = -1);
    void logDroppedAttempt();

    kx30CommControl m_router;
    QList<kx30telegramclient *> m_clients;
    QLocalServer m_server;
    Kx30Filewriter m_fileWriter;
    kx30CommClient *m_tempClient = nullptr;
    QUdpSocket *m_confSocket = nullptr;
    quint16 m_confInPort = 0;
    quint16 m_confOutPort = 0;
    quint8 m_tempAddress = 200;
    quint8 m_telegramIdCounter = 0;

    // Configuration phase: the answers are kept and evaluated once at the decision.
    QTimer m_confTimer;
    int m_answerFlags = 0;  // 1: 236 seen, 2: 424 seen, 4: 425 seen
    int m_answer236 = -1;
    int m_answer424 = -1;
    int m_answer425 = -1;
    int m_retries = 0;
    bool m_rebootPending = false;  // the display set-up changed while an update ran
    bool m_rebootNoted = false;    // and that reboot is noted for the next start

    int m_registrationTimeoutMs = 30000;
    QTimer m_listenRetry;
    QTimer m_serveCheck;  // while listening: is the name still the server's socket?
    Kx30Local::SocketId m_controlId;
    bool m_nameTakenReported = false;  // another server of the system holds the name
    int m_listenRetryMs = 5000;
    bool m_listenFailureReported = false;
    int m_logIntervalMs = 1000;
    std::unique_ptr<Kx30Link::LogLimiter> m_garbageLog;
    std::unique_ptr<Kx30Link::LogLimiter> m_confForeignLog;
    std::unique_ptr<Kx30Link::LogLimiter> m_confBadLog;
    std::unique_ptr<Kx30Link::LogLimiter> m_confAnswerLog;
    std::map<int, Kx30Link::LogLimiter> m_registrationLogs;  // kind and address
};

#endif // KX30TELEGRAMBROKER_H
