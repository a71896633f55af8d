#ifndef KX30_BENCH_TEMPFOLDER_H
#define KX30_BENCH_TEMPFOLDER_H

// A temporary folder for a benchmark run that is removed at the end even when the programs
// run in it left read-only files or folders behind (a folder without write permission
// keeps its entries from being deleted, for any user but root).

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>

class TempFolder
{
public:
    TempFolder() { m_dir.setAutoRemove(false); }
    ~TempFolder()
    {
        if (m_keep || !m_dir.isValid())
            return;
        // A worker of the library under test may still be finishing a file in it when the
        // run ends (the copy job reports its end before its thread has let go): a few more
        // tries, and what is left is named.
        for (int attempt = 0; attempt < 20; ++attempt) {
            if (remove(m_dir.path()))
                return;
            QThread::msleep(50);
        }
        const QStringList left = QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                              | QDir::NoDotAndDotDot);
        fprintf(stderr, "kx30-bench-gui: could not remove %s completely (left: %s)\n", qPrintable(m_dir.path()),
                qPrintable(left.mid(0, 5).join(QLatin1String(", ")).left(200)));
    }
    TempFolder(const TempFolder &) = delete;
    TempFolder &operator=(const TempFolder &) = delete;

    bool isValid() const { return m_dir.isValid(); }
    // Ready for a run: valid (else says so), and kept with every process's logs for a look
    // afterwards when KX30_BENCH_KEEP is set.
    bool prepareRun()
    {
        if (!isValid()) {
            fprintf(stderr, "kx30-bench-gui: no temporary folder\n");
            return false;
        }
        if (qEnvironmentVariableIsSet("KX30_BENCH_KEEP")) {
            keep();
            fprintf(stderr, "kx30-bench-gui: logs in %s/logs\n", qPrintable(path()));
        }
        return true;
    }
    QString path() const { return m_dir.path(); }
    void keep() { m_keep = true; }

    // Gives the owner write (and, for folders, search) permission on everything below path,
    // then removes it. Symbolic links are neither followed nor changed: a link to a device
    // or a file elsewhere must keep its target's permissions.
    static bool remove(const QString &path)
    {
        const QFileInfo top(path);
        if (!top.exists() && !top.isSymLink())
            return true;
        if (top.isDir() && !top.isSymLink())
            makeTreeWritable(path);
        return QDir(path).removeRecursively();
    }

private:
    // A folder is made writable and searchable before its entries are listed, so that a
    // folder without read permission is entered too.
    static void makeTreeWritable(const QString &folder)
    {
        makeWritable(folder, true);
        const QFileInfoList entries = QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                                 | QDir::NoDotAndDotDot);
        for (const QFileInfo &info : entries) {
            if (info.isSymLink())
                continue;
            if (info.isDir())
                makeTreeWritable(info.filePath());
            else
                makeWritable(info.filePath(), false);
        }
    }

    static void makeWritable(const QString &path, bool folder)
    {
        QFile::Permissions p = QFile::permissions(path) | QFile::WriteOwner | QFile::ReadOwner;
        if (folder)
            p |= QFile::ExeOwner;
        QFile::setPermissions(path, p);
    }

    QTemporaryDir m_dir;
    bool m_keep = false;
};

#endif // KX30_BENCH_TEMPFOLDER_H
