// The software checksum worker: CRC oracle values, the folder sums, the skip rules,
// unreadable files (checked as an unprivileged user) and stopping a running scan.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include "calculatecrc32thread.h"
#include "kx30platformpath.h"
#include "kx30telegrammanager.h"

namespace {

// Serves as user id and as group id, and also as the owner of the test files, so that for the
// scanning child the owner's permission bits decide.
const uid_t UnprivilegedId = 65534;

// Reflected CRC-32, bit by bit, written apart from the worker's table.
uint32_t referenceCrc32(const QByteArray &bytes, uint32_t polynomial)
{
    // Starting with all ones and inverting at the end means that empty input gives ~0xFFFFFFFF,
    // which is 0, the value expected for an empty file.
    uint32_t c = 0xFFFFFFFFu;
    for (char ch : bytes) {
        c ^= quint8(ch);
        // In the reflected form the lowest bit leaves first: it decides whether the polynomial is
        // applied after the shift to the right.
        for (int bit = 0; bit < 8; ++bit)
            c = (c & 1u) ? (c >> 1) ^ polynomial : c >> 1;
    }
    return ~c;
}

uint32_t refDefault(const QByteArray &bytes)
{
    return referenceCrc32(bytes, CalculateCRC32Thread::Polynomial);
}

// Creates missing parent folders and replaces an existing file. A short write counts as failure,
// so a test never runs on a truncated fixture.
bool writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(content) == content.size();
}

// Turns a path of the device into the one below the test's root folder, using the same function
// that the skip rules are tested against.
QString rooted(const char *path)
{
    return Kx30::platformPath(QString::fromLatin1(path));
}

// Produces the same bytes for the same size and seed on every run. The unsigned arithmetic wraps
// by definition, and bits 16 to 23 are taken because the low bits of such a generator repeat after
// a few steps.
QByteArray pattern(int size, int seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    uint32_t x = uint32_t(seed) * 2654435761u + 1;
    for (int i = 0; i < size; ++i) {
        x = x * 1103515245u + 12345u;
        bytes[i] = char(x >> 16);
    }
    return bytes;
}

int scanAsUnprivileged(const QString &directory)
{
    // The order is forced: once setuid() has given up root, the process may no longer change its
    // groups. If a step fails, code 3 makes the parent report a failed child instead of a sum
    // computed with root's rights.
    if (setgroups(0, nullptr) != 0 || setgid(UnprivilegedId) != 0 || setuid(UnprivilegedId) != 0)
        return 3;
    CalculateCRC32Thread worker;
    printf("%08x\n", unsigned(worker.scanDirectory(directory)));
    return 0;
}

int quitDuringScan(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    Kx30TelegramManager::getInstance();
    // The quit has to arrive while exec() is running, since quitting before the loop starts has no
    // effect; the delay also leaves time for a scan to be under way.
    QTimer::singleShot(20, &app, &QCoreApplication::quit);
    const int rc = app.exec();
    printf("exited %d\n", rc);
    return rc;
}

} // namespace

class TestCalculateCrc32 : public QObject
{
    Q_OBJECT

    // Scans a folder with the rights of an unprivileged user (a child process when
    // running as root).
    static QString scanUnprivileged(const QString &directory)
    {
        // Without root the permission bits already apply to this process, so the scan can run
        // right here.
        if (geteuid() != 0) {
            CalculateCRC32Thread worker;
            return QString::asprintf("%08x", unsigned(worker.scanDirectory(directory)));
        }
        // Root may read and write files regardless of their mode, and giving up root here would
        // last for all later tests. The program therefore starts itself again with a switch that
        // main() passes to scanAsUnprivileged().
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--scan-unprivileged"), directory});
        // A failure comes back as text in place of the eight hex digits, so the caller's
        // comparison fails and shows the reason.
        if (!child.waitForFinished(30000) || child.exitCode() != 0)
            return QStringLiteral("child failed: ") + QString::fromLatin1(child.readAllStandardError());
        return QString::fromLatin1(child.readAllStandardOutput()).trimmed();
    }

    // Only root can give files away; otherwise they already belong to the caller and the mode
    // alone is set. A failed check leaves just this helper, so the calling test continues although
    // it is marked as failed.
    static void ownBy(const QString &path, uid_t uid, mode_t mode)
    {
        if (geteuid() == 0)
            QVERIFY(chown(QFile::encodeName(path).constData(), uid, uid) == 0);
        QVERIFY(chmod(QFile::encodeName(path).constData(), mode) == 0);
    }

private slots:
    void oracle_data()
    {
        QTest::addColumn<uint>("polynomial");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<uint>("expected");

        // Both sums of "123456789" are the well-known check values of their polynomials, so they
        // test the worker independently of referenceCrc32().
        QTest::newRow("CRC-32 check value") << 0xEDB88320u << QByteArray("123456789") << 0xCBF43926u;
        QTest::newRow("CRC-32C check value") << 0x82F63B78u << QByteArray("123456789") << 0xE3069283u;
        QTest::newRow("empty file") << uint(CalculateCRC32Thread::Polynomial) << QByteArray() << 0u;
        // 40001 bytes make two full blocks and a rest of 8001, so the sum is right only if the
        // worker carries its state from one block to the next.
        const QByteArray big = pattern(40001, 7); // crosses the 16000-byte blocks
        QTest::newRow("several read blocks")
            << uint(CalculateCRC32Thread::Polynomial) << big << uint(refDefault(big));
    }

    void oracle()
    {
        QFETCH(uint, polynomial);
        QFETCH(QByteArray, content);
        QFETCH(uint, expected);

        const QString path = QDir::tempPath() + QStringLiteral("/oracle.bin");
        QVERIFY(writeFile(path, content));
        CalculateCRC32Thread worker(polynomial);
        // The odd preset shows that the worker really writes its result: for the empty file the
        // expected value is 0, which a preset of 0 would hide.
        uint32_t checksum = 0x12345678;
        QVERIFY(worker.fileChecksum(path, &checksum));
        QCOMPARE(uint(checksum), expected);
    }

    void skipRules_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("skipped");

        QTest::newRow("the GUI program") << rooted("/usr/bin/kx30") << true;
        QTest::newRow("another program") << rooted("/usr/bin/kx30-telegrambroker") << false;
        // The rule compares full paths below the root folder, so the same text without that root
        // does not match.
        QTest::newRow("unrooted GUI path is not the installed one") << QStringLiteral("/usr/bin/kx30") << false;
        QTest::newRow("internal unit") << rooted("/lib/systemd/system/kx30-internal.service") << true;
        QTest::newRow("external unit") << rooted("/lib/systemd/system/kx30-external.service") << true;
        QTest::newRow("vm52 unit") << rooted("/lib/systemd/system/vm52.service") << true;
        QTest::newRow("other unit") << rooted("/lib/systemd/system/udisks2.service") << false;
        QTest::newRow("compiled QML") << rooted("/usr/lib/qml/Main.qml.qmlc") << true;
        QTest::newRow("compiled JavaScript") << rooted("/usr/lib/qml/logic.js.jsc") << true;
        QTest::newRow("suffix contains conf") << rooted("/usr/lib/libx.so.conf") << true;
        // Here the last extension is only "bin". The row shows that everything after the first dot
        // is searched, "tmp.bin" in this case, while the part before the dot is not, as the
        // libtemplate row confirms.
        QTest::newRow("tmp inside the suffix") << rooted("/usr/lib/data.tmp.bin") << true;
        QTest::newRow("temp suffix") << rooted("/usr/lib/state.temp") << true;
        QTest::newRow("temp in the base name only") << rooted("/usr/lib/libtemplate.so") << false;
        QTest::newRow("suffix match is case-sensitive") << rooted("/usr/lib/data.TMP") << false;
        QTest::newRow("folder named conf") << rooted("/usr/lib/conf/libc.so") << false;
        QTest::newRow("plain library") << rooted("/usr/lib/libfoo.so.1.2") << false;
    }

    void skipRules()
    {
        QFETCH(QString, path);
        QFETCH(bool, skipped);
        QCOMPARE(CalculateCRC32Thread::isSkipped(path), skipped);
    }

    // Each counted file has its own content, so a file wrongly skipped or wrongly added changes
    // the sum of its folder.
    void sumsPerFolderAndTotal()
    {
        const QByteArray a("123456789"), b("abc"), hidden("hidden"), inHiddenDir("xyz"), tool("tool"),
            conf("d");
        QVERIFY(writeFile(rooted("/usr/lib/a.so"), a));
        QVERIFY(writeFile(rooted("/usr/lib/sub/b.so.1"), b));
        QVERIFY(writeFile(rooted("/usr/lib/.hidden"), hidden)); // hidden files count
        QVERIFY(writeFile(rooted("/usr/lib/.cache/c.so"), inHiddenDir));
        QVERIFY(writeFile(rooted("/usr/lib/conf/d.so"), conf));
        QVERIFY(writeFile(rooted("/usr/lib/cache.qmlc"), "skipped"));
        QVERIFY(QFile::link(rooted("/usr/lib/a.so"), rooted("/usr/lib/link.so"))); // links do not count
        QVERIFY(writeFile(QDir::tempPath() + QStringLiteral("/outside/e.so"), "outside"));
        QVERIFY(QFile::link(QDir::tempPath() + QStringLiteral("/outside"), rooted("/usr/lib/dirlink")));
        QVERIFY(writeFile(rooted("/usr/bin/kx30"), "the program itself"));
        QVERIFY(writeFile(rooted("/usr/bin/tool"), tool));
        QVERIFY(writeFile(rooted("/lib/empty1"), QByteArray()));
        QVERIFY(writeFile(rooted("/lib/empty2"), QByteArray()));
        // no /bin at all

        const uint32_t usrLib = 0xFFFFFFFFu + refDefault(a) + refDefault(b) + refDefault(hidden)
                                + refDefault(inHiddenDir) + refDefault(conf);
        // A folder starts at 0xFFFFFFFF and adds the checksum of each counted file modulo 2^32. As
        // that start equals minus one, this result is the checksum of the tool file less 1, and
        // the order of the files plays no part.
        const uint32_t usrBin = 0xFFFFFFFFu + refDefault(tool);
        // Two empty files add 0 each, so the start value remains.
        const uint32_t lib = 0xFFFFFFFFu;
        // A missing folder gives the start value too and not 0, which is the result for a folder
        // with an unreadable file.
        const uint32_t bin = 0xFFFFFFFFu;

        CalculateCRC32Thread worker;
        QCOMPARE(worker.scanDirectory(rooted("/usr/lib")), usrLib);
        QCOMPARE(worker.scanDirectory(rooted("/usr/bin")), usrBin);
        QCOMPARE(worker.scanDirectory(rooted("/lib")), lib);
        QCOMPARE(worker.scanDirectory(rooted("/bin")), bin);

        QSignalSpy finished(&worker, &CalculateCRC32Thread::finished);
        // Called directly and not through a thread, so the signal has been counted when the call
        // returns.
        worker.onCalculateCrc32();
        QCOMPARE(finished.count(), 1);
        // The four results summed modulo 2^32.
        QCOMPARE(finished.at(0).at(0).value<uint32_t>(), uint32_t(usrLib + usrBin + lib + bin));
        // (the fixture's sum does overflow 32 bits)
        QVERIFY(uint64_t(usrLib) + usrBin + lib + bin > 0xFFFFFFFFull);
    }

    void unreadableFileZeroesItsFolder()
    {
        const QString dir = QDir::tempPath() + QStringLiteral("/scan-unprivileged");
        QVERIFY(QDir().mkpath(dir));
        // The scanning user owns the folder and can list and enter it, so the results below depend
        // on the files' own modes alone.
        ownBy(dir, UnprivilegedId, 0755);
        const QByteArray good("123456789");
        QVERIFY(writeFile(dir + QStringLiteral("/good.so"), good));
        ownBy(dir + QStringLiteral("/good.so"), UnprivilegedId, 0644);
        // Not writable for the scanning user: not part of the sum at all.
        QVERIFY(writeFile(dir + QStringLiteral("/readonly.so"), "read only"));
        // Under root the file belongs to root, otherwise to the caller without write permission.
        // In both cases the scanning user cannot write to it.
        ownBy(dir + QStringLiteral("/readonly.so"), geteuid() == 0 ? 0 : geteuid(), 0444);

        QCOMPARE(scanUnprivileged(dir), QString::asprintf("%08x", unsigned(0xFFFFFFFFu + refDefault(good))));

        // Writable but not readable: the folder's result is 0.
        QVERIFY(writeFile(dir + QStringLiteral("/writeonly.so"), "write only"));
        // The file passes the test for being writable and then fails to open for reading. The 0
        // replaces the whole sum, including the part that good.so had contributed.
        ownBy(dir + QStringLiteral("/writeonly.so"), UnprivilegedId, 0200);
        QCOMPARE(scanUnprivileged(dir), QStringLiteral("00000000"));
    }

    void readErrorEndsTheFile()
    {
        // Opening succeeds, reading fails at once.
        QFile probe(QStringLiteral("/proc/self/mem"));
        if (!probe.open(QIODevice::ReadOnly))
            QSKIP("no /proc/self/mem here");
        probe.close();
        CalculateCRC32Thread worker;
        uint32_t checksum = 0;
        // Offset 0 stands for address 0 of the process, which is normally not mapped, so the read
        // reports an error rather than the end of the file. The worker must return false and not
        // the checksum of zero bytes.
        QVERIFY(!worker.fileChecksum(QStringLiteral("/proc/self/mem"), &checksum));
    }

    // Covers both ways of stopping: a worker in a plain thread that is asked to stop, and the
    // manager's own scan in a child process that quits.
    void interruptionStopsTheScan()
    {
        QTemporaryDir bigRoot;
        QVERIFY(bigRoot.isValid());
        // 240 files of 256 KiB make 60 MiB, so that the scan is unlikely to be finished before the
        // request to stop arrives.
        const QByteArray block = pattern(256 * 1024, 3);
        for (int i = 0; i < 240; ++i)
            QVERIFY(writeFile(bigRoot.path() + QStringLiteral("/usr/lib/f%1.so").arg(i), block));

        // The root folder comes from the environment, which is shared by the whole process, so the
        // old value has to return for whatever runs afterwards.
        const QByteArray savedRoot = qgetenv("KX30_SYSROOT");
        qputenv("KX30_SYSROOT", QFile::encodeName(bigRoot.path()));

        QThread thread;
        // It has no parent, because an object with a parent can't be moved to another thread. It
        // is deleted by hand once the thread has ended and no slot of it can be running.
        auto *worker = new CalculateCRC32Thread;
        worker->moveToThread(&thread);
        QSignalSpy finished(worker, &CalculateCRC32Thread::finished);
        // The signal is emitted in the new thread, where the worker lives, so the slot runs there
        // directly, before the event loop. The quit() further down therefore takes effect only
        // after the slot has returned.
        connect(&thread, &QThread::started, worker, &CalculateCRC32Thread::onCalculateCrc32);
        thread.start();
        // The request must follow start(), as it is ignored for a thread that isn't running.
        thread.requestInterruption();
        thread.quit();
        QVERIFY(thread.wait(30000));
        delete worker;
        qputenv("KX30_SYSROOT", savedRoot);
        // A stopped scan stays silent: a partial sum would look like a valid checksum to the
        // receiver.
        QCOMPARE(finished.count(), 0);

        // The manager ends its scan when the application quits; the process exits cleanly.
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The child gets the big folder through its own environment, because this process has
        // already gone back to the saved one.
        env.insert(QStringLiteral("KX30_SYSROOT"), bigRoot.path());
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--quit-during-scan")});
        QVERIFY(child.waitForFinished(60000));
        const QByteArray errors = child.readAllStandardError();
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        QVERIFY2(!errors.contains("Destroyed while thread is still running"), errors.constData());
        QCOMPARE(QString::fromLatin1(child.readAllStandardOutput()).trimmed(), QStringLiteral("exited 0"));
    }
};

// Written out instead of using the Qt Test macro, because the program is also its own child
// process. The switches are handled before the application object exists: one child needs none,
// and the other creates its own, of which a process may have only one.
int main(int argc, char **argv)
{
    if (argc >= 3 && qstrcmp(argv[1], "--scan-unprivileged") == 0)
        return scanAsUnprivileged(QString::fromLocal8Bit(argv[2]));
    if (argc >= 2 && qstrcmp(argv[1], "--quit-during-scan") == 0)
        return quitDuringScan(argc, argv);
    QCoreApplication app(argc, argv);
    TestCalculateCrc32 test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_calculatecrc32.moc"
