#ifndef OWNEDLOCALSERVER_H
#define OWNEDLOCALSERVER_H

#include <QList>
#include <QObject>
#include <QString>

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

    bool hasPendingConnections() const { return !m_pending.isEmpty(); }
    // The next accepted connection, without a parent; the caller owns it.
    QLocalSocket* nextPendingConnection();

signals:
    void newConnection();

private:
    void acceptNext();
    bool stillOurs() const;

    int m_fd = -1;
    QSocketNotifier* m_notifier = nullptr;
    QString m_path;
    QString m_error;
    dev_t m_device = 0;
    ino_t m_inode = 0;
    QList<QLocalSocket*> m_pending;
};

#endif // OWNEDLOCALSERVER_H
