#include "kx30localsocket.h"

#include <QDeadlineTimer>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cerrno>
#include <condition_variable>
#include <cstddef>
#include <cstring>
#include <ctime>
#include <deque>
#include <dirent.h>
#include <fcntl.h>
#include <mutex>
#include <pthread.h>
#include <stdio.h>
#include <string>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "kx30loglimiter.h"

namespace Kx30Local {

namespace {

// The system's socket names live in this folder below the temporary folder: made by the
// system's user, for that user alone, so no other user can put, move or link anything
// at a name in it.
const char kFolderName[] = "kx30";

QString errnoText(int err)
{
    return QString::fromLocal8Bit(std::strerror(err));
}

bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// An entry that cannot simply be unlinked is moved into a fresh folder of the system's own
// before it is removed: hidden, made under a name nobody can foresee (as mkdtemp makes
// one: a fixed prefix and random characters), owned by this user, mode 0700. No name
// another user could take in advance is ever needed, and what is left of such a folder
// (a process ended while removing it) is known as the system's own by name, owner and mode.
const char kHolderPrefix[] = ".kx30-removed-";
const size_t kHolderRandom = 12;
const char kHolderAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

bool isHolderName(const char *name)
{
    const size_t prefix = sizeof kHolderPrefix - 1;
    if (std::strncmp(name, kHolderPrefix, prefix) != 0 || std::strlen(name) != prefix + kHolderRandom)
        return false;
    for (const char *c = name + prefix; *c; ++c)
        if (!std::strchr(kHolderAlphabet, *c))
            return false;
    return true;
}

// A holder name with random characters from the kernel; empty when it has none to give.
std::string randomHolderName()
{
    unsigned char bytes[kHolderRandom];
    size_t got = 0;
    while (got < sizeof bytes) {
        const ssize_t n = ::getrandom(bytes + got, sizeof bytes - got, 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return std::string();
        got += size_t(n);
    }
    std::string name = kHolderPrefix;
    for (unsigned char b : bytes)
        name += kHolderAlphabet[b % (sizeof kHolderAlphabet - 1)];
    return name;
}

// Work a tree's removal may take before it is given up (someone refills it as fast as it
// is emptied): far more than any tree the system could meet, and spent off the event loop.
const long kMaxRemovalSteps = 50L * 1000 * 1000;

// Folder names a removal keeps in memory at once; a folder with more subfolders is read
// again for the rest once those are gone.
const size_t kMaxPendingFolders = 65536;

struct FileId
{
    dev_t device = 0;
    ino_t inode = 0;
    bool matches(const struct stat &st) const { return st.st_dev == device && st.st_ino == inode; }
};

FileId idOf(const struct stat &st)
{
    return FileId{ st.st_dev, st.st_ino };
}

// Removes the folder tree at name in parentFd, known by its identity, without following
// any link: each folder is read once from its start (again only when more of its
// subfolders are waiting than are kept in memory, or when it filled up meanwhile), files
// go at once, and the walk goes down with openat(O_NOFOLLOW) and back up through "..",
// checked against the folder it came from. One descriptor at a time, no depth limit.
// stop is looked at between entries. False, with err, when something stays.
bool removeTree(int parentFd, const std::string &name, const FileId &id, const std::atomic<bool> &stop, int &err)
{
    struct Level
    {
        FileId id;
        std::string name;                  // in the level above
        std::vector<std::string> folders;  // subfolders still to remove
        bool read = false;                 // read from its start at least once
        bool more = false;                 // subfolders left out of folders: read again
    };
    int fd = ::openat(parentFd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    struct stat st;
    if (fd < 0) {
        err = errno;
        return err == ENOENT;
    }
    if (::fstat(fd, &st) != 0 || !id.matches(st)) {
        err = EBUSY; // not the tree moved here
        ::close(fd);
        return false;
    }
    const dev_t device = st.st_dev;
    std::vector<Level> way;
    way.push_back(Level{ id, name, {}, false, false });
    size_t pending = 0;
    long steps = 0;
    const auto fail = [&fd, &err](int e) {
        err = e;
        ::close(fd);
        return false;
    };
    for (;;) {
        if (stop.load(std::memory_order_relaxed))
            return fail(ECANCELED);
        if (++steps > kMaxRemovalSteps)
            return fail(E2BIG);
        Level &here = way.back();
        if (!here.read || (here.folders.empty() && here.more)) {
            here.read = true;
            here.more = false;
            const int scanFd = ::dup(fd);
            DIR *dir = scanFd >= 0 ? ::fdopendir(scanFd) : nullptr;
            if (!dir) {
                const int e = errno;
                if (scanFd >= 0)
                    ::close(scanFd);
                return fail(e);
            }
            ::rewinddir(dir);
            int readError = 0;
            for (;;) {
                errno = 0;
                struct dirent *e = ::readdir(dir);
                if (!e) {
                    readError = errno;
                    break;
                }
                if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0)
                    continue;
                if ((++steps & 1023) == 0 && (stop.load(std::memory_order_relaxed) || steps > kMaxRemovalSteps)) {
                    readError = stop.load() ? ECANCELED : E2BIG;
                    break;
                }
                // Everything but a folder goes at once; a folder waits for its turn.
                if (e->d_type != DT_DIR) {
                    if (::unlinkat(fd, e->d_name, 0) == 0 || errno == ENOENT)
                        continue;
                    if (errno != EISDIR && errno != EPERM) {
                        readError = errno;
                        break;
                    }
                }
                if (pending < kMaxPendingFolders) {
                    here.folders.emplace_back(e->d_name);
                    ++pending;
                } else {
                    here.more = true;
                }
            }
            ::closedir(dir);
            if (readError)
                return fail(readError);
        }
        if (!here.folders.empty()) {
            const std::string child = std::move(here.folders.back());
            here.folders.pop_back();
            --pending;
            const int childFd = ::openat(fd, child.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (childFd < 0) {
                if (errno == ENOENT)
                    continue;
                // Replaced by something else than a folder meanwhile: that goes as it is.
                if ((errno == ENOTDIR || errno == ELOOP)
                    && (::unlinkat(fd, child.c_str(), 0) == 0 || errno == ENOENT))
                    continue;
                return fail(errno);
            }
            if (::fstat(childFd, &st) != 0 || st.st_dev != device) {
                // Another file system mounted inside is not ours to empty.
                ::close(childFd);
                return fail(EXDEV);
            }
            ::close(fd);
            fd = childFd;
            way.push_back(Level{ idOf(st), child, {}, false, false });
            continue;
        }
        // The current folder is empty: remove it from its parent.
        if (way.size() == 1) {
            ::close(fd);
            fd = -1;
            if (::unlinkat(parentFd, name.c_str(), AT_REMOVEDIR) == 0 || errno == ENOENT)
                return true;
            if (errno != ENOTEMPTY && errno != EEXIST) {
                err = errno;
                return false;
            }
            // Filled again meanwhile: read it again.
            fd = ::openat(parentFd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (fd < 0) {
                err = errno;
                return err == ENOENT;
            }
            if (::fstat(fd, &st) != 0 || !id.matches(st))
                return fail(EBUSY);
            way.back().more = true;
            continue;
        }
        const int up = ::openat(fd, "..", O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (up < 0)
            return fail(errno);
        struct stat upSt;
        if (::fstat(up, &upSt) != 0 || !way[way.size() - 2].id.matches(upSt)) {
            ::close(up);
            return fail(EBUSY); // moved while being removed: not followed out of the tree
        }
        const Level done = std::move(way.back());
        way.pop_back();
        ::close(fd);
        fd = up;
        struct stat there;
        if (::fstatat(fd, done.name.c_str(), &there, AT_SYMLINK_NOFOLLOW) == 0 && done.id.matches(there)
            && ::unlinkat(fd, done.name.c_str(), AT_REMOVEDIR) != 0 && errno != ENOENT) {
            if (errno != ENOTEMPTY && errno != EEXIST)
                return fail(errno);
            // Filled again meanwhile: the parent is read again and meets it once more.
            way.back().more = true;
        }
    }
}

QString removalError(int err)
{
    if (err == E2BIG)
        return QStringLiteral("too many entries");
    if (err == EBUSY)
        return QStringLiteral("it was moved while being removed");
    if (err == ECANCELED)
        return QStringLiteral("the process ended first");
    if (err == EXDEV)
        return QStringLiteral("another file system is mounted inside");
    return errnoText(err);
}

// Removes moved-aside trees one after the other in a thread of its own, so that a tree of
// any size never holds up the caller's event loop. One worker at most, started when there
// is work and ending when there is none. Safe across fork (the child starts its own).
// A holder is locked (flock) by the process that works on it, from its making until it is
// gone: a lock the kernel drops when that process ends, so a holder whose lock can be
// taken is a leftover, and two processes never remove the same tree.
class Remover
{
public:
    static Remover &instance()
    {
        // Never destroyed: a removal still under way at exit must not meet a destroyed
        // queue. At exit the worker is told to stop and waited for briefly; what it leaves
        // is picked up by the next process's look for leftovers.
        static Remover *remover = [] {
            auto *r = new Remover;
            ::pthread_atfork([] { instance().m_lock.lock(); }, [] { instance().m_lock.unlock(); },
                             [] {
                                 Remover &self = instance();
                                 // The worker does not exist in the child; the trees are the parent's.
                                 for (const Job &job : self.m_jobs) {
                                     ::close(job.parentFd);
                                     if (job.lockFd >= 0)
                                         ::close(job.lockFd);
                                 }
                                 self.m_jobs.clear();
                                 self.m_running = false;
                                 self.m_lock.unlock();
                             });
            std::atexit([] { instance().stopAndWait(); });
            return r;
        }();
        return *remover;
    }

    // Removes the holder name in parentFd; takes over parentFd and lockFd (the holder,
    // locked).
    void add(int parentFd, const std::string &name, const FileId &id, int lockFd, const QString &shown)
    {
        queue(Job{ parentFd, name, id, lockFd, shown, false });
    }

    // Looks in folderFd for holders of this user that no process works on any more, and
    // removes them; takes over folderFd.
    void sweep(int folderFd, const QString &shown) { queue(Job{ folderFd, std::string(), FileId(), -1, shown, true }); }

private:
    struct Job
    {
        int parentFd = -1;
        std::string name;
        FileId id;
        int lockFd = -1;
        QString shown;
        bool sweep = false;
    };

    static void release(const Job &job)
    {
        ::close(job.parentFd);
        if (job.lockFd >= 0)
            ::close(job.lockFd); // and with it the lock
    }

    void queue(Job job)
    {
        std::lock_guard<std::mutex> hold(m_lock);
        if (m_stopping) {
            release(job);
            return;
        }
        m_jobs.push_back(std::move(job));
        if (m_running)
            return;
        m_running = true;
        try {
            std::thread(&Remover::run, this).detach();
        } catch (...) {
            m_running = false; // no thread now: the next move tries again
        }
    }

    void run()
    {
        for (;;) {
            Job job;
            {
                std::lock_guard<std::mutex> hold(m_lock);
                if (m_jobs.empty() || m_stopping) {
                    m_running = false;
                    m_ended.notify_all();
                    return;
                }
                job = std::move(m_jobs.front());
                m_jobs.pop_front();
            }
            if (job.sweep)
                sweepFolder(job.parentFd, job.shown);
            else
                remove(job.parentFd, job.name, job.id, job.shown);
            release(job);
        }
    }

    void remove(int parentFd, const std::string &name, const FileId &id, const QString &shown)
    {
        int err = 0;
        if (removeTree(parentFd, name, id, m_stop, err) || m_stop.load())
            return;
        qWarning().noquote() << QStringLiteral("%1 could not be removed (%2); it is left there, the socket folder is "
                                               "used all the same")
                                    .arg(shown, removalError(err));
    }

    // Holders of our own user in the folder (a real folder, not followed through a link,
    // owner-only) whose lock is free: left by a process that ended while it removed them.
    // Another user's entries are never touched, whatever their names.
    void sweepFolder(int folderFd, const QString &shown)
    {
        std::vector<std::string> names;
        const int scanFd = ::dup(folderFd);
        DIR *dir = scanFd >= 0 ? ::fdopendir(scanFd) : nullptr;
        if (!dir) {
            if (scanFd >= 0)
                ::close(scanFd);
            return;
        }
        ::rewinddir(dir);
        long seen = 0;
        while (struct dirent *e = ::readdir(dir)) {
            if ((++seen & 1023) == 0 && m_stop.load(std::memory_order_relaxed))
                break;
            // Bounded: whatever is beyond is found by the next process that starts.
            if (isHolderName(e->d_name) && names.size() < kMaxPendingFolders)
                names.emplace_back(e->d_name);
        }
        ::closedir(dir);
        int taken = 0;
        for (const std::string &name : names) {
            if (m_stop.load())
                return;
            struct stat st;
            if (::fstatat(folderFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISDIR(st.st_mode)
                || st.st_uid != ::geteuid() || (st.st_mode & 077) != 0)
                continue;
            const int fd = ::openat(folderFd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            struct stat opened;
            if (fd < 0)
                continue;
            if (::fstat(fd, &opened) != 0 || !sameFile(st, opened) || ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
                ::close(fd); // changed meanwhile, or a live process of ours works on it
                continue;
            }
            if (taken++ == 0)
                qInfo().noquote() << QStringLiteral("%1 holds what an earlier process of the system moved aside and "
                                                    "could not remove before it ended; it is removed now")
                                         .arg(shown);
            remove(folderFd, name, idOf(st), shown + QLatin1Char('/') + QString::fromStdString(name));
            ::close(fd);
        }
    }

    void stopAndWait()
    {
        {
            std::lock_guard<std::mutex> hold(m_lock);
            m_stopping = true;
        }
        m_stop.store(true);
        // The worker looks at the flag between entries; a moment is enough, and an exit
        // never waits longer than that for a tree on a stalled file system.
        std::unique_lock<std::mutex> hold(m_lock);
        m_ended.wait_for(hold, std::chrono::seconds(1), [this] { return !m_running; });
    }

    std::mutex m_lock;
    std::condition_variable m_ended;
    std::deque<Job> m_jobs;
    bool m_running = false;
    bool m_stopping = false;
    std::atomic<bool> m_stop{ false };
};

const char *kindOf(mode_t mode)
{
    if (S_ISSOCK(mode))
        return "socket";
    if (S_ISDIR(mode))
        return "folder";
    if (S_ISLNK(mode))
        return "link";
    if (S_ISREG(mode))
        return "file";
    return "special file";
}

bool isTrustedUid(uid_t uid)
{
    return uid == 0 || uid == ::geteuid();
}

// The address the server at the other end bound: the path of the name it listens on.
QByteArray peerAddress(const QLocalSocket &socket)
{
    sockaddr_un address = {};
    socklen_t len = sizeof address;
    const int fd = int(socket.socketDescriptor());
    if (fd < 0 || ::getpeername(fd, reinterpret_cast<sockaddr *>(&address), &len) != 0
        || len <= socklen_t(offsetof(sockaddr_un, sun_path)))
        return QByteArray();
    const size_t room = size_t(len) - offsetof(sockaddr_un, sun_path);
    return QByteArray(address.sun_path, int(::strnlen(address.sun_path, std::min(room, sizeof address.sun_path))));
}

// At most 64 bytes of a name someone else chose, for a log line.
QString shown(const QByteArray &bytes)
{
    return QString::fromLocal8Bit(bytes.left(64)) + (bytes.size() > 64 ? QStringLiteral("...") : QString());
}

// The temporary folder as the system names it. Qt gives no path for a TMPDIR that names a
// missing folder; the path is still wanted for the log.
QString tempBase()
{
    const QString temp = QDir::tempPath();
    if (!temp.isEmpty())
        return QDir::cleanPath(temp);
    const QString named = QFile::decodeName(qgetenv("TMPDIR"));
    return QDir::cleanPath(named.isEmpty() ? QStringLiteral("/tmp") : named);
}

QString folderPath()
{
    return tempBase() + QLatin1Char('/') + QLatin1String(kFolderName);
}

bool isPlainName(const QString &name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && name != QLatin1String(".")
           && name != QLatin1String("..");
}

// Makes a holder in parentFd: a fresh folder of this user under a random name, mode 0700,
// locked for this process. Its descriptor (holding the lock), or -1 with err.
int makeHolder(int parentFd, std::string &name, FileId &id, int &err)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = randomHolderName();
        if (name.empty()) {
            err = errno ? errno : EIO;
            return -1;
        }
        if (::mkdirat(parentFd, name.c_str(), 0700) != 0) {
            if (errno == EEXIST)
                continue;
            err = errno;
            return -1;
        }
        const int fd = ::openat(parentFd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        struct stat st;
        if (fd >= 0 && ::fstat(fd, &st) == 0 && st.st_uid == ::geteuid() && (st.st_mode & 077) == 0
            && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            // The umask may have taken some of the owner's bits.
            if ((st.st_mode & 0700) != 0700)
                ::fchmod(fd, 0700);
            id = idOf(st);
            return fd;
        }
        // Taken meanwhile by another process of ours that clears leftovers (it removes
        // it), or no longer the folder made: another name.
        if (fd >= 0)
            ::close(fd);
    }
    err = EEXIST;
    return -1;
}

// Frees name in the folder parentFd (shown as parentPath in the log) without following a
// link: anything but a folder is removed at once; a folder is moved in one step into a
// holder made for it (see kHolderPrefix) and removed from there, holder and all, in the
// background, so that a tree of any size frees the name at once. aside gets the holder's
// path. False, with err, when the entry stays.
bool clearEntry(int parentFd, const QString &parentPath, const char *name, int &err, QString *aside)
{
    if (::unlinkat(parentFd, name, 0) == 0 || errno == ENOENT)
        return true;
    if (errno != EISDIR && errno != EPERM) {
        err = errno;
        return false;
    }
    std::string holder;
    FileId holderId;
    int lockFd = makeHolder(parentFd, holder, holderId, err);
    if (lockFd < 0)
        return false;
    // The name itself moves (a rename never follows a link), into a folder where nobody
    // else can make a name.
    int renamed = ::renameat2(parentFd, name, lockFd, name, RENAME_NOREPLACE);
    if (renamed != 0 && errno == EINVAL)
        renamed = ::renameat(parentFd, name, lockFd, name); // the holder is empty and ours
    FileId removed = holderId;
    if (renamed != 0 && errno == EACCES) {
        // Without the superuser's rights a folder that is not writable to us cannot change
        // its parent: it swaps places with the holder instead, within the same folder, and
        // the holder, now at the name, goes at once.
        struct stat entry;
        if (::fstatat(parentFd, name, &entry, AT_SYMLINK_NOFOLLOW) == 0
            && ::renameat2(parentFd, holder.c_str(), parentFd, name, RENAME_EXCHANGE) == 0) {
            ::unlinkat(parentFd, name, AT_REMOVEDIR);
            ::close(lockFd);
            lockFd = -1;
            removed = idOf(entry);
        } else {
            errno = EACCES;
        }
        renamed = lockFd < 0 ? 0 : -1;
    }
    if (renamed != 0) {
        const int e = errno;
        ::unlinkat(parentFd, holder.c_str(), AT_REMOVEDIR);
        ::close(lockFd);
        if (e == ENOENT)
            return true; // gone already
        err = e;
        return false;
    }
    const QString shown = parentPath + QLatin1Char('/') + QString::fromStdString(holder);
    if (aside)
        *aside = shown;
    const int keep = ::fcntl(parentFd, F_DUPFD_CLOEXEC, 0);
    if (keep < 0) {
        // Left where it is: the name is free all the same, and a holder of ours goes with
        // the next process of the system that looks for leftovers.
        qWarning().noquote() << QStringLiteral("%1 cannot be removed now (%2); it is left there").arg(shown, errnoText(errno));
        if (lockFd >= 0)
            ::close(lockFd);
        return true;
    }
    Remover::instance().add(keep, holder, removed, lockFd, shown);
    return true;
}

// Has the worker look once for leftovers in the folder fd (shown as path): the first time
// a process uses the temporary folder and the socket folder, or one made anew.
void sweepOnce(int fd, const QString &path)
{
    static std::mutex lock;
    static std::vector<FileId> swept;
    struct stat st;
    if (::fstat(fd, &st) != 0)
        return;
    {
        std::lock_guard<std::mutex> hold(lock);
        // A handful of folders in a process's life; bounded all the same.
        if (swept.size() >= 64
            || std::any_of(swept.begin(), swept.end(), [&st](const FileId &id) { return id.matches(st); }))
            return;
        swept.push_back(idOf(st));
    }
    const int keep = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (keep >= 0)
        Remover::instance().sweep(keep, path);
}

// Opens the socket folder, making it when it is missing. Whatever else is at its place
// (another user's folder tree, file or link, or a folder others could write to) is removed
// without following links (a folder is moved aside and removed in the background) and
// replaced; the folder is only ever used through the descriptor checked here. -1, with
// the reason, when the folder cannot serve.
int openFolder(QString *reason)
{
    static Kx30Link::LogLimiter replacedLog;
    const auto fail = [reason](const QString &why) {
        if (reason)
            *reason = why;
        return -1;
    };
    const QString base = tempBase();
    const QString path = folderPath();
    const int baseFd = ::open(QFile::encodeName(base).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (baseFd < 0)
        return fail(QStringLiteral("the temporary folder %1 cannot be opened (%2)").arg(base, errnoText(errno)));
    sweepOnce(baseFd, base);
    int result = -1;
    QString why;
    // Three rounds: another user may put something at the place again between the removal
    // and the mkdir.
    for (int round = 0; round < 3 && result < 0 && why.isEmpty(); ++round) {
        if (::mkdirat(baseFd, kFolderName, 0700) != 0 && errno != EEXIST) {
            why = QStringLiteral("the socket folder %1 cannot be made (%2)").arg(path, errnoText(errno));
            break;
        }
        const int fd = ::openat(baseFd, kFolderName, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        struct stat st;
        // Ours, and nobody else's to use: no bits for the group or others.
        if (fd >= 0 && ::fstat(fd, &st) == 0 && st.st_uid == ::geteuid() && (st.st_mode & 077) == 0) {
            // The umask may have taken some of the owner's bits.
            if ((st.st_mode & 0700) == 0700 || ::fchmod(fd, 0700) == 0) {
                result = fd;
                break;
            }
        }
        if (fd >= 0)
            ::close(fd);
        struct stat found;
        if (::fstatat(baseFd, kFolderName, &found, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno == ENOENT)
                continue;
            why = QStringLiteral("%1 cannot be checked (%2)").arg(path, errnoText(errno));
            break;
        }
        const QString what = QStringLiteral("%1 is a %2 of user %3 with mode %4")
                                 .arg(path, QLatin1String(kindOf(found.st_mode)))
                                 .arg(found.st_uid)
                                 .arg(found.st_mode & 07777, 4, 8, QLatin1Char('0'));
        int err = 0;
        QString aside;
        struct stat now;
        if (!clearEntry(baseFd, base, kFolderName, err, &aside)) {
            // Another process of ours may have removed it (and made the folder) meanwhile:
            // refused only while the entry found is still there.
            if (::fstatat(baseFd, kFolderName, &now, AT_SYMLINK_NOFOLLOW) == 0 && sameFile(now, found))
                why = QStringLiteral("%1, not the system's socket folder, and cannot be removed (%2); the socket "
                                     "folder is refused")
                          .arg(what, removalError(err));
            continue;
        }
        // Written once the entry is out of the way (or gone by another process's hand).
        replacedLog.report([what, aside](int n) {
            if (aside.isEmpty())
                qWarning().noquote() << QStringLiteral("%1, not the system's socket folder: it is removed and not used%2")
                                            .arg(what, Kx30Link::repeatNote(n));
            else
                qWarning().noquote() << QStringLiteral("%1, not the system's socket folder: it is moved to %2, removed "
                                                       "from there in the background and not used%3")
                                            .arg(what, aside, Kx30Link::repeatNote(n));
        });
    }
    ::close(baseFd);
    if (result < 0)
        return fail(why.isEmpty() ? QStringLiteral("the socket folder %1 keeps being taken").arg(path) : why);
    sweepOnce(result, path);
    return result;
}

} // namespace

QString socketFolder(QString *reason)
{
    const int fd = openFolder(reason);
    if (fd < 0)
        return QString();
    ::close(fd);
    return folderPath();
}

QString serverPath(const QString &name)
{
    return folderPath() + QLatin1Char('/') + name;
}

QString socketFolderPath()
{
    return folderPath();
}

namespace {

// Clears the name in the open socket folder.
bool clearIn(int folderFd, const QString &name, QString *reason)
{
    const QString path = serverPath(name);
    const QByteArray entry = QFile::encodeName(name);
    struct stat st;
    if (::fstatat(folderFd, entry.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno == ENOENT)
            return true;
        if (reason)
            *reason = QStringLiteral("%1 cannot be checked (%2)").arg(path, errnoText(errno));
        return false;
    }
    int err = 0;
    QString aside;
    if (!clearEntry(folderFd, folderPath(), entry.constData(), err, &aside)) {
        if (reason)
            *reason = QStringLiteral("the %1 at %2 cannot be removed (%3)")
                          .arg(QLatin1String(kindOf(st.st_mode)), path, removalError(err));
        return false;
    }
    // A socket is what a previous run leaves behind; anything else is out of place and
    // said, once it is out of the way.
    if (!S_ISSOCK(st.st_mode) || st.st_uid != ::geteuid()) {
        const QString taken = QStringLiteral("%1 is taken by a %2 of user %3")
                                  .arg(path, QLatin1String(kindOf(st.st_mode)))
                                  .arg(st.st_uid);
        if (aside.isEmpty())
            qWarning().noquote() << QStringLiteral("%1; it is removed").arg(taken);
        else
            qWarning().noquote() << QStringLiteral("%1; it is moved to %2 and removed from there in the background")
                                        .arg(taken, aside);
    }
    return true;
}

} // namespace

bool clearServerName(const QString &name, QString *reason)
{
    if (!isPlainName(name)) {
        if (reason)
            *reason = QStringLiteral("\"%1\" is no socket name").arg(name);
        return false;
    }
    const int folderFd = openFolder(reason);
    if (folderFd < 0)
        return false;
    const bool ok = clearIn(folderFd, name, reason);
    ::close(folderFd);
    return ok;
}

int listenAt(const QString &name, bool ownerOnly, QString *reason, SocketId *id)
{
    const auto fail = [reason](const QString &why) {
        if (reason)
            *reason = why;
        return -1;
    };
    if (!isPlainName(name))
        return fail(QStringLiteral("\"%1\" is no socket name").arg(name));
    const QString path = serverPath(name);
    const QByteArray target = QFile::encodeName(path);
    const QByteArray entry = QFile::encodeName(name);
    if (size_t(target.size()) >= sizeof(sockaddr_un::sun_path))
        return fail(QStringLiteral("the socket path is too long: %1").arg(path));
    QString why;
    const int folderFd = openFolder(&why);
    if (folderFd < 0)
        return fail(why);
    const auto failIn = [folderFd, &fail](const QString &text) {
        ::close(folderFd);
        return fail(text);
    };
    if (!clearIn(folderFd, name, &why))
        return failIn(why);

    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return failIn(QStringLiteral("no socket (%1)").arg(errnoText(errno)));
    // The socket's own mode becomes the file's mode when it is bound: no other user can
    // connect in the moment between bind and a chmod.
    if (ownerOnly && ::fchmod(fd, S_IRUSR | S_IWUSR) != 0) {
        const int err = errno;
        ::close(fd);
        return failIn(QStringLiteral("the socket cannot be made owner-only (%1)").arg(errnoText(err)));
    }
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, target.constData(), size_t(target.size()));
    // Bound at the name itself, not moved there: a client compares the address the server
    // bound with the name it asked for, and so notices a socket that was not made there.
    if (::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
        const int err = errno;
        ::close(fd);
        return failIn(QStringLiteral("%1 cannot be bound (%2)").arg(path, errnoText(err)));
    }
    // The path was resolved again by bind: the socket must have come into the folder
    // checked above (nobody else can make anything there).
    struct stat st;
    if (::fstatat(folderFd, entry.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISSOCK(st.st_mode)
        || st.st_uid != ::geteuid() || (ownerOnly && (st.st_mode & (S_IRWXG | S_IRWXO)) != 0)) {
        ::unlinkat(folderFd, entry.constData(), 0);
        ::close(fd);
        return failIn(QStringLiteral("%1 is not the owner-only socket just bound").arg(path));
    }
    if (::listen(fd, SOMAXCONN) != 0) {
        const int err = errno;
        ::unlinkat(folderFd, entry.constData(), 0);
        ::close(fd);
        return failIn(QStringLiteral("%1 cannot listen (%2)").arg(path, errnoText(err)));
    }
    ::close(folderFd);
    if (id) {
        id->device = quint64(st.st_dev);
        id->inode = quint64(st.st_ino);
    }
    return fd;
}

bool listen(QLocalServer &server, const QString &name, QString *reason, SocketId *id)
{
    const QLocalServer::SocketOptions options = server.socketOptions();
    const bool ownerOnly = options.testFlag(QLocalServer::UserAccessOption)
                           && !options.testFlag(QLocalServer::GroupAccessOption)
                           && !options.testFlag(QLocalServer::OtherAccessOption);
    QString why;
    const int fd = listenAt(name, ownerOnly, &why, id);
    if (fd < 0) {
        if (reason)
            *reason = why;
        return false;
    }
    if (server.listen(qintptr(fd)))
        return true;
    if (reason)
        *reason = server.errorString();
    ::unlink(QFile::encodeName(serverPath(name)).constData());
    ::close(fd);
    return false;
}

Served checkServed(const QString &name, const SocketId &id, QString *what)
{
    const auto result = [what](Served served, const QString &text) {
        if (what)
            *what = text;
        return served;
    };
    if (!isPlainName(name))
        return result(Served::Lost, QStringLiteral("\"%1\" is no socket name").arg(name));
    const QString path = serverPath(name);
    QString why;
    const int folderFd = openFolder(&why);
    if (folderFd < 0)
        return result(Served::Lost, why);
    struct stat st;
    const bool found = ::fstatat(folderFd, QFile::encodeName(name).constData(), &st, AT_SYMLINK_NOFOLLOW) == 0;
    const int err = errno;
    ::close(folderFd);
    if (!found)
        return result(Served::Lost, err == ENOENT ? QStringLiteral("nothing at %1").arg(path)
                                                  : QStringLiteral("%1 cannot be checked (%2)").arg(path, errnoText(err)));
    if (S_ISSOCK(st.st_mode) && quint64(st.st_dev) == id.device && quint64(st.st_ino) == id.inode)
        return result(Served::Ours, QStringLiteral("%1 is its socket").arg(path));
    const QString found_ = QStringLiteral("%1 is a %2 of user %3").arg(path, QLatin1String(kindOf(st.st_mode))).arg(st.st_uid);
    if (S_ISSOCK(st.st_mode) && isTrustedUid(st.st_uid))
        return result(Served::System, QStringLiteral("%1 bound by another server").arg(found_));
    return result(Served::Lost, found_);
}

int peerUid(const QLocalSocket &socket)
{
    struct ucred cred = {};
    socklen_t len = sizeof cred;
    const int fd = int(socket.socketDescriptor());
    if (fd < 0 || ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0 || len != sizeof cred)
        return -1;
    return int(cred.uid);
}

bool isTrustedPeer(const QLocalSocket &socket)
{
    const int uid = peerUid(socket);
    return uid >= 0 && isTrustedUid(uid_t(uid));
}

Connection connectTo(QLocalSocket &socket, const QString &name, int timeoutMs, QString *reason, bool *leftBehind)
{
    if (leftBehind)
        *leftBehind = false;
    const auto result = [reason](Connection c, const QString &why) {
        if (reason)
            *reason = why;
        return c;
    };
    if (!isPlainName(name))
        return result(Connection::Refused, QStringLiteral("\"%1\" is no socket name").arg(name));
    const QString path = serverPath(name);
    const QByteArray encoded = QFile::encodeName(path);
    const QByteArray entry = QFile::encodeName(name);
    QString why;
    const int folderFd = openFolder(&why);
    if (folderFd < 0)
        return result(Connection::Refused, why);
    const auto done = [folderFd, &result](Connection c, const QString &text) {
        ::close(folderFd);
        return result(c, text);
    };
    // The name itself, in the folder just checked, not where a link would lead.
    struct stat st;
    if (::fstatat(folderFd, entry.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        const int err = errno;
        if (err == ENOENT)
            return done(Connection::NotServed, QStringLiteral("nothing at %1").arg(path));
        return done(Connection::Refused, QStringLiteral("%1 cannot be checked (%2)").arg(path, errnoText(err)));
    }
    if (!S_ISSOCK(st.st_mode))
        return done(Connection::Refused, QStringLiteral("%1 is a %2 of user %3, not a socket of this system")
                                             .arg(path, QLatin1String(kindOf(st.st_mode)))
                                             .arg(st.st_uid));
    if (!isTrustedUid(st.st_uid))
        return done(Connection::Refused, QStringLiteral("%1 is a socket of user %2").arg(path).arg(st.st_uid));

    // Connected through the descriptor of the checked folder where /proc offers it, so the
    // folder cannot be swapped for another between the check and the connect.
    const QString viaFolder = QStringLiteral("/proc/self/fd/%1/%2").arg(folderFd).arg(name);
    const bool throughFolder =
        ::access(QFile::encodeName(QStringLiteral("/proc/self/fd/%1").arg(folderFd)).constData(), X_OK) == 0;
    socket.connectToServer(throughFolder ? viaFolder : path, QIODevice::ReadWrite);
    if (!socket.waitForConnected(timeoutMs)) {
        const QString error = socket.errorString();
        // Refused at once (not a full queue, which Qt waits out): nobody listens on the
        // socket file any more, its process has ended without removing it.
        const bool refused = socket.error() == QLocalSocket::ConnectionRefusedError;
        socket.abort();
        if (refused && leftBehind)
            *leftBehind = true;
        return done(Connection::NotServed,
                    refused ? QStringLiteral("%1 is left behind: nobody listens there (%2)").arg(path, error)
                            : QStringLiteral("%1 does not accept (%2)").arg(path, error));
    }
    // Who serves, and where that server bound, show what was actually reached.
    const int uid = peerUid(socket);
    if (uid < 0 || !isTrustedUid(uid_t(uid))) {
        socket.abort();
        return done(Connection::Refused, QStringLiteral("%1 is served by user %2").arg(path).arg(uid));
    }
    const QByteArray bound = peerAddress(socket);
    if (bound != encoded) {
        socket.abort();
        return done(Connection::Refused, QStringLiteral("%1 led to a socket bound at \"%2\"").arg(path, shown(bound)));
    }
    ::close(folderFd);
    return Connection::Made;
}

NameLock::NameLock(const QString &kind, int timeoutMs)
{
    QString why;
    const int folderFd = openFolder(&why);
    if (folderFd < 0) {
        m_error = why;
        return;
    }
    const QByteArray file = QFile::encodeName(QStringLiteral(".%1.lock").arg(kind));
    const int fd = ::openat(folderFd, file.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    ::close(folderFd);
    if (fd < 0) {
        m_error = QStringLiteral("the lock %1 cannot be opened (%2)").arg(QString::fromLocal8Bit(file), errnoText(errno));
        return;
    }
    // Held only for the moment another process of ours takes its names; bounded all the
    // same, so a stopped process cannot hold a display's start up for good.
    QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            m_fd = fd;
            return;
        }
        if (errno != EWOULDBLOCK && errno != EINTR)
            break;
        if (deadline.hasExpired()) {
            errno = ETIMEDOUT;
            break;
        }
        const struct timespec pause = { 0, 5 * 1000 * 1000 };
        ::nanosleep(&pause, nullptr);
    }
    m_error = QStringLiteral("the lock %1 cannot be taken (%2)").arg(QString::fromLocal8Bit(file), errnoText(errno));
    ::close(fd);
}

NameLock::~NameLock()
{
    if (m_fd >= 0)
        ::close(m_fd); // releases the lock
}

} // namespace Kx30Local
