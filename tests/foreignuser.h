#ifndef KX30_TEST_FOREIGNUSER_H
#define KX30_TEST_FOREIGNUSER_H

// Another local user's process (uid and gid 65534) holding a UDP port, flooding one,
// listening on a local socket, or putting a link or folder into a shared folder, as an
// impostor would. The child uses plain system calls only; it is killed when the object
// goes.

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>

#include <arpa/inet.h>
#include <fcntl.h>
#include <grp.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

class ForeignUser
{
public:
    static constexpr uid_t uid = 65534;

    ~ForeignUser() { stop(); }

    // Binds 127.0.0.1:port as the other user; share sets SO_REUSEADDR first, as a
    // program that allows sharing the port does.
    bool holdUdpPort(quint16 port, bool share)
    {
        return start([port, share](int report) {
            dropUser(); // the port's holder is the other user
            const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
            int one = 1;
            if (share)
                ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
            sockaddr_in addr = {};
            addr.sin_family = AF_INET;
            addr.sin_port = htons(port);
            addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            const char ok = ::bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) == 0 ? 'y' : 'n';
            ::write(report, &ok, 1);
            for (;;)
                ::pause();
        });
    }

    // Binds 127.0.0.1 at count ports from first on as the other user, exclusively; fails
    // unless it holds all of them.
    bool holdUdpPorts(quint16 first, int count)
    {
        return start([first, count](int report) {
            dropUser();
            char ok = 'y';
            for (int i = 0; i < count && ok == 'y'; ++i) {
                const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
                const sockaddr_in addr = loopback(quint16(first + i));
                if (fd < 0 || ::bind(fd, reinterpret_cast<const sockaddr *>(&addr), sizeof addr) != 0)
                    ok = 'n';
            }
            ::write(report, &ok, 1);
            for (;;)
                ::pause();
        });
    }

    // Binds 127.0.0.1:port as the other user and counts what arrives there:
    // bytesReceived() is the number of datagrams received.
    bool receiveUdp(quint16 port)
    {
        return start([port](int report) {
            dropUser();
            const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
            const sockaddr_in addr = loopback(port);
            const char ok = ::bind(fd, reinterpret_cast<const sockaddr *>(&addr), sizeof addr) == 0 ? 'y' : 'n';
            ::write(report, &ok, 1);
            char buffer[65536];
            for (;;) {
                if (::recv(fd, buffer, sizeof buffer, 0) >= 0) {
                    const char seen = 'd';
                    ::write(report, &seen, 1);
                }
            }
        });
    }

    // Sends payload from 127.0.0.1:fromPort (0: any port) to 127.0.0.1:toPort as the
    // other user, as fast as it can, until stopped.
    bool floodUdp(quint16 fromPort, quint16 toPort, const QByteArray &payload)
    {
        return start([fromPort, toPort, payload](int report) {
            dropUser();
            const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
            const sockaddr_in from = loopback(fromPort);
            const sockaddr_in to = loopback(toPort);
            const char ok = ::bind(fd, reinterpret_cast<const sockaddr *>(&from), sizeof from) == 0 ? 'y' : 'n';
            ::write(report, &ok, 1);
            for (;;)
                ::sendto(fd, payload.constData(), size_t(payload.size()), 0,
                         reinterpret_cast<const sockaddr *>(&to), sizeof to);
        });
    }

    // Listens on the local socket at path. By default the socket is created before the
    // user changes, so only the serving process is the other user's and the file is
    // root's; with fileOfOther the other user creates it too (the folder must let him).
    // Every byte a client sends is reported back; bytesReceived() adds them up.
    bool listenLocal(const QString &path, bool fileOfOther = false)
    {
        const QByteArray p = QFile::encodeName(path);
        ::unlink(p.constData());
        return start([p, fileOfOther](int report) {
            if (fileOfOther)
                dropUser();
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un addr = {};
            addr.sun_family = AF_UNIX;
            std::strncpy(addr.sun_path, p.constData(), sizeof addr.sun_path - 1);
            const bool bound = ::bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) == 0;
            ::chmod(p.constData(), 0777);
            if (!fileOfOther)
                dropUser();
            const char ok = bound && ::listen(fd, 8) == 0 ? 'y' : 'n';
            ::write(report, &ok, 1);
            for (;;) {
                const int conn = ::accept(fd, nullptr, nullptr);
                if (conn < 0)
                    continue;
                char buffer[512];
                pollfd pfd = {conn, POLLIN, 0};
                while (::poll(&pfd, 1, 3000) > 0) {
                    const ssize_t n = ::read(conn, buffer, sizeof buffer);
                    if (n <= 0)
                        break;
                    const char seen = 'b';
                    for (ssize_t i = 0; i < n; ++i)
                        ::write(report, &seen, 1);
                }
                ::close(conn);
            }
        });
    }

    // Puts the entry a test row names at path, made at staged first (the other user cannot
    // write into the system's socket folder: root moves it in): "link:…" his symbolic link
    // to linkTarget, "foreign socket" a socket he listens on (in place of anything this
    // object ran before), "folder" his folder. False for another name or when it failed.
    bool putEntry(const QString &entry, const QString &linkTarget, const QString &staged, const QString &path)
    {
        bool made = false;
        if (entry.startsWith(QLatin1String("link:")))
            made = makeLink(staged, linkTarget);
        else if (entry == QLatin1String("foreign socket"))
            made = listenLocal(staged, true);
        else if (entry == QLatin1String("folder"))
            made = makeFolder(staged);
        return made && moveIn(staged, path);
    }

    // Puts a symbolic link to target at path, as the other user would in a shared folder.
    static bool makeLink(const QString &path, const QString &target)
    {
        const QByteArray p = QFile::encodeName(path);
        const QByteArray t = QFile::encodeName(target);
        return runOnce([p, t] { return ::symlink(t.constData(), p.constData()) == 0; });
    }

    // Makes a folder at path as the other user, with depth - 1 folders nested in it.
    static bool makeFolder(const QString &path, int depth = 1)
    {
        // Every path is made here: the child only makes system calls.
        QList<QByteArray> levels;
        QByteArray at = QFile::encodeName(path);
        for (int i = 0; i < depth; ++i, at += "/d")
            levels.append(at);
        return runOnce([levels] {
            for (const QByteArray &level : levels)
                if (::mkdir(level.constData(), 0755) != 0)
                    return false;
            return true;
        });
    }

    // Makes a folder at path as the other user holding files empty files and folders
    // empty folders (a wide tree, as a user who wants to keep a remover busy would).
    static bool makeWideFolder(const QString &path, int files, int folders = 0)
    {
        const QByteArray p = QFile::encodeName(path);
        return runOnce([p, files, folders] {
            if (::mkdir(p.constData(), 0755) != 0)
                return false;
            const int dir = ::open(p.constData(), O_RDONLY | O_DIRECTORY);
            if (dir < 0)
                return false;
            char name[32];
            for (int i = 0; i < files; ++i) {
                std::snprintf(name, sizeof name, "f%07d", i);
                const int fd = ::openat(dir, name, O_WRONLY | O_CREAT | O_EXCL, 0644);
                if (fd < 0)
                    return false;
                ::close(fd);
            }
            for (int i = 0; i < folders; ++i) {
                std::snprintf(name, sizeof name, "d%07d", i);
                if (::mkdirat(dir, name, 0755) != 0)
                    return false;
            }
            ::close(dir);
            return true;
        });
    }

    // Takes each path as the other user, in turn with a file, a link (to "/") and a
    // folder of his: names taken in advance, as someone who foresees them would.
    static bool takeNames(const QStringList &paths)
    {
        QList<QByteArray> encoded;
        for (const QString &path : paths)
            encoded.append(QFile::encodeName(path));
        return runOnce([encoded] {
            for (int i = 0; i < encoded.size(); ++i) {
                const char *p = encoded.at(i).constData();
                bool made = false;
                if (i % 3 == 0) {
                    const int fd = ::open(p, O_WRONLY | O_CREAT | O_EXCL, 0644);
                    made = fd >= 0 && ::close(fd) == 0;
                } else if (i % 3 == 1) {
                    made = ::symlink("/", p) == 0;
                } else {
                    made = ::mkdir(p, 0755) == 0;
                }
                if (!made)
                    return false;
            }
            return true;
        });
    }

    // The kernel itself refuses another user's hard link to a file that is not his
    // (fs.protected_hardlinks): a test of a link he makes then shows nothing of the system.
    static bool kernelRefusesForeignHardLinks()
    {
        QFile setting(QStringLiteral("/proc/sys/fs/protected_hardlinks"));
        return setting.open(QIODevice::ReadOnly) && setting.readAll().trimmed() == "1";
    }

    // Moves (or hard-links) the entry at from to to as the other user; true when he could.
    static bool moveOrLink(const QString &from, const QString &to, bool hardLink)
    {
        const QByteArray f = QFile::encodeName(from);
        const QByteArray t = QFile::encodeName(to);
        return runOnce([f, t, hardLink] {
            return hardLink ? ::link(f.constData(), t.constData()) == 0 : ::rename(f.constData(), t.constData()) == 0;
        });
    }

    // The other user cannot write into the system's socket folder: an entry of his that
    // is to be found there is made at a place of his first and moved in (by root) here.
    static bool moveIn(const QString &from, const QString &to)
    {
        return ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
    }

    int bytesReceived()
    {
        char buffer[256];
        ssize_t n;
        while ((n = ::read(m_report, buffer, sizeof buffer)) > 0)
            m_received += int(n);
        return m_received;
    }

    void stop()
    {
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
            m_pid = -1;
        }
        if (m_report >= 0)
            ::close(m_report);
        m_report = -1;
    }

private:
    static sockaddr_in loopback(quint16 port)
    {
        sockaddr_in addr = {};
        addr.sin_family = AF_INET;
        addr.sin_port = htons(port);
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        return addr;
    }

    static void dropUser()
    {
        if (::setgroups(0, nullptr) != 0 || ::setgid(uid) != 0 || ::setuid(uid) != 0)
            ::_exit(3);
    }

    // Runs step as the other user in a child process and waits for it to end.
    template<typename Step>
    static bool runOnce(Step step)
    {
        const pid_t pid = ::fork();
        if (pid < 0)
            return false;
        if (pid == 0) {
            dropUser();
            ::_exit(step() ? 0 : 1);
        }
        int status = 0;
        return ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    template<typename Body>
    bool start(Body body)
    {
        stop();
        int fds[2];
        if (::pipe(fds) != 0)
            return false;
        m_pid = ::fork();
        if (m_pid < 0)
            return false;
        if (m_pid == 0) {
            ::close(fds[0]);
            body(fds[1]);
            ::_exit(0);
        }
        ::close(fds[1]);
        m_report = fds[0];
        char ok = 0;
        pollfd pfd = {m_report, POLLIN, 0};
        if (::poll(&pfd, 1, 5000) <= 0 || ::read(m_report, &ok, 1) != 1 || ok != 'y') {
            stop();
            return false;
        }
        ::fcntl(m_report, F_SETFL, O_NONBLOCK);
        m_received = 0;
        return true;
    }

    pid_t m_pid = -1;
    int m_report = -1;
    int m_received = 0;

};

// The temporary folder open to every user without the sticky bit (a careless set-up)
// while the object lives: anyone may then move and link any entry in it. Its mode is put
// back when the object goes.
class TempFolderOpenToAll
{
public:
    TempFolderOpenToAll()
        : m_path(QFile::encodeName(QDir::tempPath()))
    {
        struct stat st = {};
        m_opened = ::stat(m_path.constData(), &st) == 0 && ::chmod(m_path.constData(), 0777) == 0;
        m_mode = st.st_mode & 07777;
    }
    ~TempFolderOpenToAll()
    {
        if (m_opened)
            ::chmod(m_path.constData(), m_mode);
    }
    TempFolderOpenToAll(const TempFolderOpenToAll &) = delete;
    TempFolderOpenToAll &operator=(const TempFolderOpenToAll &) = delete;

    bool opened() const { return m_opened; }

private:
    QByteArray m_path;
    mode_t m_mode = 0;
    bool m_opened = false;
};

#endif // KX30_TEST_FOREIGNUSER_H
