// The GUI and vm52 unit files, compared byte for byte with hand-written expected files.

#include "kx30filewriter.h"
#include "../fulldisk.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

#include <functional>

// Runs the writers of Kx30Filewriter against a scratch unit folder below KX30_SYSROOT and compares
// the results with expected files from the source tree. init() gives each test function and data
// row an empty folder, and cleanup() takes away any mount before the next init(). Besides the
// normal variants, the cases cover an older file being replaced, a folder that cannot be used and
// a full disk, where the old unit must survive. The full-disk cases rely on main() having entered
// a private mount namespace first.
class TestBrokerUnitFiles : public QObject
{
    Q_OBJECT

private:
    QString unitDir() const { return qEnvironmentVariable("KX30_SYSROOT") + QStringLiteral("/lib/systemd/system"); }

    static QByteArray readFile(const QString &path)
    {
        QFile f(path);
        // The marker names the path, so a failed comparison shows which file was absent. An empty
        // result would make two missing files compare equal; the markers differ because the
        // folders do.
        if (!f.open(QIODevice::ReadOnly))
            return QByteArray("<missing " + path.toUtf8() + ">");
        return f.readAll();
    }
    static QByteArray expected(const QString &name)
    {
        // KX30_SOURCE_DIR has to be a string literal, as it is joined to the path at compile time.
        return readFile(QStringLiteral(KX30_SOURCE_DIR "/tests/telegrambroker/units/") + name);
    }

private slots:
    void init()
    {
        // Starting empty means that a unit found later was written by the current row, and that a
        // check for an absent file means something.
        QDir(unitDir()).removeRecursively();
        QVERIFY(QDir().mkpath(unitDir()));
    }

    void cleanup()
    {
        // Also runs after a failed or skipped row. A folder that is still a mount point could not
        // be removed by the next init().
        FullDisk::unmount(unitDir()); // after a full-disk case, even a failed one
    }

    void internalUnit_data()
    {
        QTest::addColumn<bool>("dual");
        QTest::addColumn<bool>("marker2");
        QTest::addColumn<QString>("file");
        // Both dual rows name the same expected file: the marker changes the internal unit only
        // for a single display.
        QTest::newRow("dual, marker 1") << true << false << "kx30-internal-dual.service";
        QTest::newRow("dual, marker 2") << true << true << "kx30-internal-dual.service";
        QTest::newRow("single, marker 2") << false << true << "kx30-internal-single-marker2.service";
        QTest::newRow("single, marker 1") << false << false << "kx30-internal-single-marker1.service";
    }
    void internalUnit()
    {
        QFETCH(bool, dual);
        QFETCH(bool, marker2);
        QFETCH(QString, file);
        Kx30Filewriter w;
        QVERIFY(w.writeInternalService(dual, marker2));
        QCOMPARE(readFile(unitDir() + QStringLiteral("/kx30-internal.service")), expected(file));
        // Writing the internal unit must not create the external one as a side effect; init() left
        // the folder empty.
        QVERIFY(!QFile::exists(unitDir() + QStringLiteral("/kx30-external.service")));
    }

    void externalUnit_data()
    {
        QTest::addColumn<bool>("dual");
        QTest::addColumn<bool>("marker2");
        QTest::addColumn<int>("variant");
        QTest::addColumn<QString>("file");
        // Two displays: marker and variant make no difference.
        QTest::newRow("dual, marker 1, 100") << true << false << 100 << "kx30-external-dual.service";
        QTest::newRow("dual, marker 2, 101") << true << true << 101 << "kx30-external-dual.service";
        QTest::newRow("dual, marker 2, 0") << true << true << 0 << "kx30-external-dual.service";
        QTest::newRow("single, marker 2, 100") << false << true << 100 << "kx30-external-single-marker2-variant100.service";
        QTest::newRow("single, marker 1, 101") << false << false << 101 << "kx30-external-single-marker1-variant101.service";
        QTest::newRow("single, marker 2, 102") << false << true << 102 << "kx30-external-single-marker2-variant102.service";
        QTest::newRow("single, marker 1, 0") << false << false << 0 << "kx30-external-single-marker1-variant0.service";
        // 255 has no unit of its own and must give the same file as variant 0.
        QTest::newRow("single, marker 1, 255") << false << false << 255 << "kx30-external-single-marker1-variant0.service";
    }
    void externalUnit()
    {
        QFETCH(bool, dual);
        QFETCH(bool, marker2);
        QFETCH(int, variant);
        QFETCH(QString, file);
        Kx30Filewriter w;
        // The column is an int for easy table rows; the writer takes a quint16, and all values in
        // the table fit.
        QVERIFY(w.writeExternalService(dual, marker2, quint16(variant)));
        QCOMPARE(readFile(unitDir() + QStringLiteral("/kx30-external.service")), expected(file));
    }

    void vm52Unit()
    {
        Kx30Filewriter w;
        // ignoreMessage() is also an expectation: the test fails if this exact text is not logged.
        QTest::ignoreMessage(QtDebugMsg, "write new vm52 service file");
        QVERIFY(w.writeVm52Service());
        QCOMPARE(readFile(unitDir() + QStringLiteral("/vm52.service")), expected(QStringLiteral("vm52.service")));
    }

    // A longer file already there is replaced, not partly overwritten.
    void existingFileTruncated()
    {
        QFile f(unitDir() + QStringLiteral("/kx30-internal.service"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Filler bytes left behind the new content would show up in the byte comparison below.
        f.write(QByteArray(8000, 'x'));
        f.close();
        Kx30Filewriter w;
        w.writeInternalService(true, false);
        // fileName() still gives the path after close(), so the unit is read back through a fresh
        // QFile.
        QCOMPARE(readFile(f.fileName()), expected(QStringLiteral("kx30-internal-dual.service")));
    }

    // An unusable unit folder: one debug line per writer, nothing else happens.
    void unitFolderMissing()
    {
        QDir(unitDir()).removeRecursively();
        // A plain file where the folder should be: not even root can open files below it.
        QFile blocker(unitDir());
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        Kx30Filewriter w;
        // The warning is matched by pattern because its text varies with the sysroot path; the
        // debug line is fixed and must match exactly, leading blank included.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Could not write file .*kx30-internal.service")));
        QTest::ignoreMessage(QtDebugMsg, " Could not open kx30-internal.service file!!!");
        QVERIFY(!w.writeInternalService(false, true));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Could not write file .*kx30-external.service")));
        QTest::ignoreMessage(QtDebugMsg, " Could not open kx30-external.service file!!!");
        QVERIFY(!w.writeExternalService(false, true, 100));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Could not write file .*vm52.service")));
        QTest::ignoreMessage(QtDebugMsg, " Could not open vm52.service file!!!");
        QVERIFY(!w.writeVm52Service());
        // init() clears folders only: removeRecursively() passes over a plain file, and the
        // following mkpath() would then fail.
        QFile::remove(unitDir());
    }

    // A full unit folder: each writer fails, says so, and leaves the old file byte for
    // byte with no temporary file beside it (the board reboots right after these writes).
    void fullDisk_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("internal") << QStringLiteral("kx30-internal.service");
        QTest::newRow("external") << QStringLiteral("kx30-external.service");
        QTest::newRow("vm52") << QStringLiteral("vm52.service");
    }
    void fullDisk()
    {
        QFETCH(QString, name);
        // An empty string means the small file system is mounted; otherwise it holds the reason,
        // which becomes the skip message.
        const QString reason = FullDisk::mountTiny(unitDir());
        if (!reason.isEmpty())
            QSKIP(qPrintable(reason));
        const QString path = unitDir() + QLatin1Char('/') + name;
        const QByteArray old = "[Unit]\nDescription=old unit\n";
        {
            // The inner scope closes the file, so the old unit is flushed to disk before fill()
            // uses up the remaining space.
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QCOMPARE(f.write(old), qint64(old.size()));
        }
        QVERIFY(FullDisk::fill(unitDir()));

        Kx30Filewriter w;
        // Each lambda has its own type, so all three are wrapped in std::function to give the
        // conditional a common one. The row name picks the writer: "kx30-external.service"
        // contains "external", and what matches neither word goes to writeVm52Service().
        const std::function<bool()> write = name.contains(QLatin1String("internal"))
                ? std::function<bool()>([&] { return w.writeInternalService(true, false); })
                : name.contains(QLatin1String("external"))
                ? std::function<bool()>([&] { return w.writeExternalService(false, false, 101); })
                : std::function<bool()>([&] { return w.writeVm52Service(); });
        // The name is escaped so that its dots match only dots. The pattern also requires the
        // message to say that the previous file is kept.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("Could not write file .*/lib/systemd/system/%1: .*previous file is kept")
                                                        .arg(QRegularExpression::escape(name))));
        QTest::ignoreMessage(QtDebugMsg, qPrintable(QStringLiteral(" Could not open %1 file!!!").arg(name)));
        QVERIFY(!write());
        QCOMPARE(readFile(path), old);
        // The folder may list the old unit alone; a temporary file left by the failed write would
        // be a second entry.
        QCOMPARE(FullDisk::entries(unitDir()), QStringList{ name });
        FullDisk::unmount(unitDir());
    }
};

// Written out instead of using a QTEST macro, so that the namespace is entered before anything
// else. Mounts made by the full-disk rows then stay invisible to the rest of the system.
int main(int argc, char **argv)
{
    FullDisk::enterPrivateMountNamespace();
    QCoreApplication app(argc, argv);
    TestBrokerUnitFiles t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_brokerunitfiles.moc"
