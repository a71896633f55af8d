#ifndef OWNEDLOCALSERVER_H
#define OWNEDLOCALSERVER_H

#include <QList>
#include <QObject>
#include <QString>

#include "kx30localsocket.h"

#include <sys/types.h>

class QLocalSocket;
class QSocketNotifier;

// A local stream server in the system's socket folder (Kx30Local) that only its owner's user may connect to,
// and that removes its socket file on close only while the file is still its own: a
// server of the same name started later (another page, another process) keeps its file
// when an older one closes late. QLocalServer removes the name unconditionally.
class OwnedLocalServer : public QObject
{
    Q_OBJECT
public:
    explicit OwnedLocalServer(QObject* parent = nullptr);
    ~OwnedLocalServer() override;

    // Clears whatever is at the name (without following links), then listens there. False
    // with errorString() when the name cannot be taken.
    bool listen(const QString& name);
    void close();

    bool isListening() const { return m_fd >= 0; }
    QString fullServerName() const { return m_path; }
    QString errorString() const { return m_error; }

    // What is at the name now (a server that does not listen: Lost). Lost when no process
    // of the system serves it any more (the socket folder was moved away or made anew, the
    // socket removed or replaced by something else): the owner listens again. A name
    // another process of the system took over (System) is left to it. what says what was
    // found, for the log.
    Kx30Local::Served served(QString* what = nullptr) const;
    QString name() const { return m_name; }

    bool hasPendingConnections() const { return !m_pending.isEmpty(); }
    // The next accepted connection, without a parent; the caller owns it.
    QLocalSocket* nextPendingConnection();
    // Accepts the connections already waiting that the event loop has not taken yet, each
    // announced by newConnection().
    void acceptWaiting();

signals:
    void newConnection();

private:
    bool acceptNext();
    bool stillOurs() const;

    int m_fd = -1;
    QSocketNotifier* m_notifier = nullptr;
    QString m_path;
    QString m_name;
    QString m_error;
    dev_t m_device = 0;
    ino_t m_inode = 0;
    QList<QLocalSocket*> m_pending;
};

#endif // OWNEDLOCALSERVER_H
