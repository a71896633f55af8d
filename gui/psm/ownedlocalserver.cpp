#include "ownedlocalserver.h"

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QSocketNotifier>

#include <cerrno>
#include <cstring>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

QString systemError(const char* what)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromLocal8Bit(std::strerror(errno)));
}

bool fitsAddress(const QByteArray& path)
{
    return path.size() < int(sizeof(sockaddr_un::sun_path));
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
    const QString path = QDir::tempPath() + QLatin1Char('/') + name;
    const QByteArray target = QFile::encodeName(path);
    if (!fitsAddress(target)) {
        m_error = QStringLiteral("the socket path is too long: %1").arg(path);
        return false;
    }

    // A stale entry of the name is removed; a folder is nothing a server leaves behind.
    struct stat st = {};
    if (::lstat(target.constData(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) {
            m_error = QStringLiteral("a folder is in the way at %1").arg(path);
            return false;
        }
        if (::unlink(target.constData()) != 0 && errno != ENOENT) {
            m_error = systemError("cannot remove the old entry");
            return false;
        }
    }

    // Bound inside a private folder first and made owner-only there, so that no other
    // user can connect before the permissions are set; then moved to its name.
    QByteArray folder = QFile::encodeName(QDir::tempPath() + QStringLiteral("/.kx30-server-XXXXXX"));
    if (!::mkdtemp(folder.data())) {
        m_error = systemError("cannot create a private folder");
        return false;
    }
    const QByteArray staging = folder + "/s";
    const auto removeFolder = [&]() {
        ::unlink(staging.constData());
        ::rmdir(folder.constData());
    };
    if (!fitsAddress(staging)) {
        removeFolder();
        m_error = QStringLiteral("the socket path is too long: %1").arg(QFile::decodeName(staging));
        return false;
    }

    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
        removeFolder();
        m_error = systemError("socket");
        return false;
    }
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, staging.constData(), size_t(staging.size()));
    struct stat own = {};
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0
        || ::chmod(staging.constData(), S_IRUSR | S_IWUSR) != 0 || ::listen(fd, SOMAXCONN) != 0
        || ::lstat(staging.constData(), &own) != 0 || ::rename(staging.constData(), target.constData()) != 0) {
        m_error = systemError("cannot listen");
        ::close(fd);
        removeFolder();
        return false;
    }
    ::rmdir(folder.constData());

    m_fd = fd;
    m_path = path;
    m_device = own.st_dev;
    m_inode = own.st_ino;
    m_notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &OwnedLocalServer::acceptAll);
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

void OwnedLocalServer::acceptAll()
{
    bool accepted = false;
    for (;;) {
        const int client = ::accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (client < 0) {
            if (errno == EINTR)
                continue;
            break; // nothing more waiting, or the system is out of descriptors
        }
        auto* socket = new QLocalSocket();
        if (!socket->setSocketDescriptor(client, QLocalSocket::ConnectedState, QIODevice::ReadWrite)) {
            ::close(client);
            delete socket;
            continue;
        }
        m_pending.append(socket);
        accepted = true;
    }
    if (accepted)
        emit newConnection();
}
