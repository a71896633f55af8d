#include "ownedlocalserver.h"

#include "kx30localsocket.h"

#include <QFile>
#include <QLocalSocket>
#include <QSocketNotifier>

#include <cerrno>
#include <cstring>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

OwnedLocalServer::OwnedLocalServer(QObject* parent)
    : QObject(parent)
{
}

OwnedLocalServer::~OwnedLocalServer()
{
    close();
}

bool OwnedLocalServer::listen(const QString& name)
{
    close();
    m_error.clear();
    // Whatever is at the name (a stale socket, another user's link, file or folder tree) is
    // removed without following links; the socket is owner-only from the moment it exists
    // and bound at the name itself, so the broker can tell it from one a link leads to.
    Kx30Local::SocketId own;
    const int fd = Kx30Local::listenAt(name, true, &m_error, &own);
    if (fd < 0)
        return false;

    m_fd = fd;
    m_path = Kx30Local::serverPath(name);
    m_name = name;
    m_device = dev_t(own.device);
    m_inode = ino_t(own.inode);
    m_notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &OwnedLocalServer::acceptNext);
    return true;
}

Kx30Local::Served OwnedLocalServer::served(QString* what) const
{
    if (m_fd < 0) {
        if (what)
            *what = QStringLiteral("not listening");
        return Kx30Local::Served::Lost;
    }
    return Kx30Local::checkServed(m_name, Kx30Local::SocketId{ quint64(m_device), quint64(m_inode) }, what);
}

bool OwnedLocalServer::stillOurs() const
{
    struct stat st = {};
    return ::lstat(QFile::encodeName(m_path).constData(), &st) == 0 && S_ISSOCK(st.st_mode)
        && st.st_dev == m_device && st.st_ino == m_inode;
}

void OwnedLocalServer::close()
{
    if (m_fd < 0)
        return;
    if (stillOurs())
        ::unlink(QFile::encodeName(m_path).constData());
    delete m_notifier;
    m_notifier = nullptr;
    ::close(m_fd);
    m_fd = -1;
    m_path.clear();
    qDeleteAll(m_pending);
    m_pending.clear();
}

QLocalSocket* OwnedLocalServer::nextPendingConnection()
{
    return m_pending.isEmpty() ? nullptr : m_pending.takeFirst();
}

void OwnedLocalServer::acceptWaiting()
{
    while (m_fd >= 0 && acceptNext()) {
    }
}

bool OwnedLocalServer::acceptNext()
{
    // One connection per notification, as QLocalServer does: the notifier fires again while
    // more are waiting, so connections to several servers are taken in turn.
    for (;;) {
        const int client = ::accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (client < 0) {
            if (errno == EINTR)
                continue;
            return false; // nothing waiting, or the system is out of descriptors
        }
        auto* socket = new QLocalSocket();
        if (!socket->setSocketDescriptor(client, QLocalSocket::ConnectedState, QIODevice::ReadWrite)) {
            ::close(client);
            delete socket;
            continue;
        }
        m_pending.append(socket);
        emit newConnection();
        return true;
    }
}
