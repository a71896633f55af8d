#ifndef KX30_TESTS_UI_UITESTSUPPORT_H
#define KX30_TESTS_UI_UITESTSUPPORT_H

// Helpers for the UI library tests: private roots, file fixtures, and child processes
// (fresh singletons, exit statuses, an unprivileged user).

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <unistd.h>

namespace UiTest {

inline QString testDir()
{
    return qEnvironmentVariable("KX30_TEST_DIR");
}

inline bool writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return f.write(content) == content.size();
}

inline QByteArray readFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return f.readAll();
}

// Every file and symlink below dir, as sorted paths relative to it (folders left out).
inline QStringList filesUnder(const QString &dir)
{
    QStringList out;
    QDirIterator it(dir, QDir::Files | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        out << QDir(dir).relativeFilePath(it.filePath());
    }
    out.sort();
    return out;
}

// A new empty folder below the test's private directory.
inline QString freshDir(const QString &name)
{
    const QString path = testDir() + QStringLiteral("/cases/") + name;
    QDir(path).removeRecursively();
    QDir().mkpath(path);
    return path;
}

struct ChildResult
{
    int exitCode = -1;
    bool crashed = false;
    QByteArray out;
    QByteArray err;
};

enum class User { Same, Unprivileged };

// True when an unprivileged child can be started (as root: setpriv is needed).
inline bool canDropPrivileges()
{
    return ::geteuid() != 0 || !QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty();
}

// Runs this test program again as "<program> child <args...>" with the given environment.
inline ChildResult runChild(const QStringList &args, const QProcessEnvironment &env, User user = User::Same)
{
    QString program = QCoreApplication::applicationFilePath();
    QStringList arguments = QStringList{QStringLiteral("child")} + args;
    if (user == User::Unprivileged && ::geteuid() == 0) {
        arguments = QStringList{QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                                QStringLiteral("--clear-groups"), QStringLiteral("--"), program}
            + arguments;
        program = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    }
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(program, arguments);
    ChildResult r;
    if (!p.waitForStarted(10000))
        return r;
    p.waitForFinished(30000);
    r.crashed = p.exitStatus() != QProcess::NormalExit;
    r.exitCode = p.exitCode();
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}

// The environment of a child with its own platform root and empty home folders.
inline QProcessEnvironment childEnvironment(const QString &root, const QString &home)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (root.isEmpty())
        env.remove(QStringLiteral("KX30_SYSROOT"));
    else
        env.insert(QStringLiteral("KX30_SYSROOT"), root);
    QDir().mkpath(home + QStringLiteral("/config"));
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    env.insert(QStringLiteral("QT_MESSAGE_PATTERN"), QStringLiteral("%{type}: %{message}"));
    return env;
}

} // namespace UiTest

#endif // KX30_TESTS_UI_UITESTSUPPORT_H
