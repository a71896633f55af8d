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

namespace {

QString systemError(const char* what)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromLocal8Bit(std::strerror(errno)));
}

} // namespace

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
    const int fd = Kx30Local::listenAt(name, true, &m_error);
    if (fd < 0)
        return false;
    const QString path = Kx30Local::serverPath(name);
    struct stat own = {};
    if (::lstat(QFile::encodeName(path).constData(), &own) != 0) {
        m_error = systemError("the socket cannot be checked");
        ::close(fd);
        return false;
    }

    m_fd = fd;
    m_path = path;
    m_device = own.st_dev;
    m_inode = own.st_ino;
    m_notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &OwnedLocalServer::acceptNext);
    return true;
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

void OwnedLocalServer::acceptNext()
{
    // One connection per notification, as QLocalServer does: the notifier fires again while
    // more are waiting, so connections to several servers are taken in turn.
    for (;;) {
        const int client = ::accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (client < 0) {
            if (errno == EINTR)
                continue;
            return; // nothing waiting, or the system is out of descriptors
        }
        auto* socket = new QLocalSocket();
        if (!socket->setSocketDescriptor(client, QLocalSocket::ConnectedState, QIODevice::ReadWrite)) {
            ::close(client);
            delete socket;
            continue;
        }
        m_pending.append(socket);
        emit newConnection();
        return;
    }
}
