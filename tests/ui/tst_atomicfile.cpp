// The atomic file writer: normal replacement, permissions, streaming, discarding, and a
// full disk (old file kept byte for byte, no temporary file left, failure logged).

#include "atomicfile.h"
#include "../fulldisk.h"
#include "uitestsupport.h"

#include <QRegularExpression>
#include <QSettings>
#include <QTextStream>
#include <QtTest>

#include <sys/stat.h>

namespace {

QByteArray readAll(const QString &path)
{
    return UiTest::readFile(path);
}

// Keeps the permission bits plus set-user-ID, set-group-ID and sticky, and masks off the file
// type. A failed stat gives 0, which no row of permissions_data() expects, so a missing file
// cannot pass for a correct one.
mode_t modeOf(const QString &path)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return 0;
    return st.st_mode & 07777;
}

// Tells a replaced file from a rewritten one: a rewrite in place keeps the inode number, a rename
// over the old name brings a new one. A failed stat gives 0.
ino_t inodeOf(const QString &path)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return 0;
    return st.st_ino;
}

} // namespace

// Each test works in a folder of its own name, so leftovers of one cannot disturb the file
// listings of another.
class TstAtomicFile : public QObject
{
    Q_OBJECT

private slots:
    void writesNewAndReplacesOld();
    void permissions_data();
    void permissions();
    void streamingShowsNothingBeforeCommit();
    void discardedWriteKeepsOldFile_data();
    void discardedWriteKeepsOldFile();
    void missingFolderIsReported();
    void fullDiskKeepsOldFile_data();
    void fullDiskKeepsOldFile();
    void settingsAreReplacedByRename();
    void settingsOnFullDiskAreReported();
};

void TstAtomicFile::writesNewAndReplacesOld()
{
    const QString dir = UiTest::freshDir(QStringLiteral("replace"));
    const QString path = dir + QStringLiteral("/unit.service");

    QVERIFY(Kx30Ui::writeFileAtomically(path, QByteArray("first\n")));
    QCOMPARE(readAll(path), QByteArray("first\n"));

    // A hard link keeps the old inode: an in-place rewrite would change what it shows.
    const QString link = dir + QStringLiteral("/../replace-oldlink");
    // The link lies next to dir, not in it, so the listing at the end shows only unit.service. One
    // left by an earlier run has to go first, because link() fails when the name exists.
    QFile::remove(link);
    // The local variable link hides the system function, hence the leading ::.
    QVERIFY(::link(QFile::encodeName(path).constData(), QFile::encodeName(link).constData()) == 0);
    const QByteArray bigger(10000, 'x');
    QVERIFY(Kx30Ui::writeFileAtomically(path, bigger));
    QCOMPARE(readAll(path), bigger);
    QCOMPARE(readAll(link), QByteArray("first\n"));

    // Empty content is a valid file, not a failure.
    QVERIFY(Kx30Ui::writeFileAtomically(path, QByteArray()));
    QCOMPARE(readAll(path), QByteArray());
    QCOMPARE(FullDisk::entries(dir), QStringList{QStringLiteral("unit.service")});
}

void TstAtomicFile::permissions_data()
{
    QTest::addColumn<int>("oldMode");   // 0: no old file
    QTest::addColumn<int>("askedMode"); // 0: none asked
    QTest::addColumn<int>("expected");

    QTest::newRow("existing file keeps its mode") << 0640 << 0 << 0640;
    QTest::newRow("existing file keeps an unusual mode") << 0604 << 0 << 0604;
    // 0666 & ~022 is 0644: the umask takes the write bit from group and others.
    QTest::newRow("new file follows the umask") << 0 << 0 << (0666 & ~022);
    QTest::newRow("owner only on a new file") << 0 << 0600 << 0600;
    QTest::newRow("owner only replaces a readable file") << 0644 << 0600 << 0600;
}

void TstAtomicFile::permissions()
{
    QFETCH(int, oldMode);
    QFETCH(int, askedMode);
    QFETCH(int, expected);
    // Fixes the umask so that a new file has a predictable mode whatever the shell set; the old
    // value is put back before ok is checked, since a failing QVERIFY returns at once.
    const mode_t oldUmask = ::umask(022);
    const QString dir = UiTest::freshDir(QStringLiteral("perm"));
    const QString path = dir + QStringLiteral("/file.conf");
    if (oldMode) {
        QVERIFY(UiTest::writeFile(path, "old"));
        QVERIFY(::chmod(QFile::encodeName(path).constData(), mode_t(oldMode)) == 0);
    }
    bool ok;
    if (askedMode) {
        // Stands for 0600, the only mode the rows ask for. A row with another askedMode would need
        // a mapping here.
        QFileDevice::Permissions p = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
        ok = Kx30Ui::writeFileAtomically(path, "new", p);
    } else {
        ok = Kx30Ui::writeFileAtomically(path, "new");
    }
    ::umask(oldUmask);
    QVERIFY(ok);
    QCOMPARE(readAll(path), QByteArray("new"));
    QCOMPARE(int(modeOf(path)), expected);
}

void TstAtomicFile::streamingShowsNothingBeforeCommit()
{
    const QString dir = UiTest::freshDir(QStringLiteral("stream"));
    const QString path = dir + QStringLiteral("/1001_welcome.mp4");
    QVERIFY(UiTest::writeFile(path, "old media"));

    Kx30Ui::AtomicFile out(path);
    QVERIFY(out.open());
    QByteArray expected;
    // Chunks differ in length and letter, so a lost, doubled or swapped one shows in the
    // comparison. The lengths from 3000 to 3049 bytes add up to 151225, and the tail brings 5
    // more.
    for (int i = 0; i < 50; ++i) {
        const QByteArray chunk(3000 + i, char('a' + i % 26));
        QCOMPARE(out.write(chunk), qint64(chunk.size()));
        expected += chunk;
    }
    QTextStream ts(out.device());
    ts << "tail\n";
    // Text stays in the stream's own buffer until it is flushed. Without this, the tail would
    // reach the device only when ts is destroyed, after commit() and the comparison.
    ts.flush();
    expected += "tail\n";
    // Under its own name the old content stays until commit (the new one lies beside it,
    // named or, where the kernel allows, unnamed).
    QCOMPARE(readAll(path), QByteArray("old media"));
    QVERIFY(FullDisk::entries(dir).contains(QStringLiteral("1001_welcome.mp4")));

    QVERIFY(out.commit());
    QCOMPARE(readAll(path), expected);
    QCOMPARE(FullDisk::entries(dir), QStringList{QStringLiteral("1001_welcome.mp4")});
    QVERIFY(out.errorString().isEmpty());
}

void TstAtomicFile::discardedWriteKeepsOldFile_data()
{
    QTest::addColumn<bool>("oldExists");
    QTest::addColumn<bool>("cancel"); // else the object is destroyed uncommitted
    QTest::newRow("cancel, old file") << true << true;
    QTest::newRow("destroyed, old file") << true << false;
    QTest::newRow("cancel, no old file") << false << true;
    QTest::newRow("destroyed, no old file") << false << false;
}

void TstAtomicFile::discardedWriteKeepsOldFile()
{
    QFETCH(bool, oldExists);
    QFETCH(bool, cancel);
    const QString dir = UiTest::freshDir(QStringLiteral("discard"));
    const QString path = dir + QStringLiteral("/2001_cool.jpg");
    if (oldExists)
        QVERIFY(UiTest::writeFile(path, "old"));
    {
        // The block ends the object's life before the folder is checked, so in the rows without
        // cancel the destructor alone has to discard the 5000 bytes.
        Kx30Ui::AtomicFile out(path);
        QVERIFY(out.open());
        QCOMPARE(out.write(QByteArray(5000, 'n')), qint64(5000));
        if (cancel) {
            out.cancel();
            QVERIFY(!out.isOpen());
            // Qt Test wants an expected message announced before the call that logs it, and fails
            // the test if it does not come.
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Could not write file .*2001_cool.jpg")));
            QVERIFY(!out.commit()); // nothing left to commit
        }
    }
    QCOMPARE(FullDisk::entries(dir), oldExists ? QStringList{QStringLiteral("2001_cool.jpg")} : QStringList());
    if (oldExists)
        QCOMPARE(readAll(path), QByteArray("old"));
}

void TstAtomicFile::missingFolderIsReported()
{
    const QString dir = UiTest::freshDir(QStringLiteral("missing"));
    const QString path = dir + QStringLiteral("/nope/vm52.service");
    // There is no previous file, so the message does not speak of one.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Could not write file .*/nope/vm52.service: "
                                                                         "cannot create a temporary file next to it \\([^;]*\\)$")));
    // The pattern ends right after the bracket and allows no semicolon inside it, so a hint about
    // a kept file would not match.
    QVERIFY(!Kx30Ui::writeFileAtomically(path, "x"));
    QVERIFY(!QFileInfo::exists(path));
}

void TstAtomicFile::fullDiskKeepsOldFile_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("streaming");
    QTest::addColumn<int>("room");        // bytes left free on the disk
    QTest::addColumn<bool>("oldExists");
    QTest::newRow("one small write") << 600 << false << 0 << true;
    QTest::newRow("one large write") << 200000 << false << 0 << true;
    QTest::newRow("streamed in chunks") << 200000 << true << 0 << true;
    // The system takes part of the data before it refuses the rest.
    QTest::newRow("nearly full, one large write") << 200000 << false << 8192 << true;
    // 8192 bytes equal two of the 4096-byte pieces in which this row is written, out of 49.
    QTest::newRow("nearly full, streamed") << 200000 << true << 8192 << true;
    QTest::newRow("nearly full, new file") << 200000 << false << 8192 << false;
    QTest::newRow("full, new file") << 600 << false << 0 << false;
}

void TstAtomicFile::fullDiskKeepsOldFile()
{
    QFETCH(int, size);
    QFETCH(bool, streaming);
    QFETCH(int, room);
    QFETCH(bool, oldExists);
    const QString dir = UiTest::freshDir(QStringLiteral("full"));
    // An empty reason means that the small disk is mounted. Otherwise the test is skipped, as
    // without it the writes would not run out of space.
    const QString reason = FullDisk::mountTiny(dir);
    if (!reason.isEmpty())
        QSKIP(qPrintable(reason));
    const QString path = dir + QStringLiteral("/kx30-internal.service");
    const QByteArray old("[Unit]\nDescription=old\n");
    if (oldExists)
        QVERIFY(UiTest::writeFile(path, old));
    // The old file is written before this, while there is still space for it.
    QVERIFY(FullDisk::fill(dir));
    if (room > 0) {
        // Shortens the filler to give room bytes back, 8192 in the nearly full rows.
        QFile filler(dir + QLatin1Char('/') + FullDisk::fillerName());
        QVERIFY(filler.resize(filler.size() - room));
    }

    const QByteArray data(size, 'N');
    // The system's reason (not "Unknown error"), and a previous file only where there is one.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^Could not write file .*/full/kx30-internal.service: "
                                                           "(cannot flush it \\()?No space left on device\\)?%1$")
                                                .arg(oldExists ? QStringLiteral("; the previous file is kept") : QString())));
    bool ok;
    if (streaming) {
        // As a copy would: stop at the first failed write, and let the object go.
        Kx30Ui::AtomicFile out(path);
        QVERIFY(out.open());
        bool wrote = true;
        // 200000 bytes make 49 steps: 48 of 4096 and a last one of 3392, which qMin() works out. A
        // short count ends the loop as a failure.
        for (int at = 0; at < size && wrote; at += 4096)
            wrote = out.write(data.mid(at, 4096)) == qMin(4096, size - at);
        ok = wrote && out.commit();
        QVERIFY(out.errorString().contains(QStringLiteral("No space left on device")));
    } else {
        ok = Kx30Ui::writeFileAtomically(path, data);
    }
    QVERIFY(!ok);
    if (oldExists) {
        QCOMPARE(readAll(path), old);
        // entries() leaves out the filler, which still lies in dir at this point.
        QCOMPARE(FullDisk::entries(dir), QStringList{QStringLiteral("kx30-internal.service")});
    } else {
        QCOMPARE(FullDisk::entries(dir), QStringList());
    }
    FullDisk::unmount(dir);
}

void TstAtomicFile::settingsAreReplacedByRename()
{
    // QSettings writes INI files through a temporary file and a rename: the old inode is
    // never rewritten, so a cut in the middle leaves the old file.
    const QString dir = UiTest::freshDir(QStringLiteral("settings"));
    const QString path = dir + QStringLiteral("/touch_settings.ini");
    QVERIFY(UiTest::writeFile(path, "[General]\ngain=1\n"));
    // Taken while the old file is in place. The temporary file exists beside it before the rename,
    // so the two cannot share a number.
    const ino_t before = inodeOf(path);
    {
        QSettings s(path, QSettings::IniFormat);
        s.setValue(QStringLiteral("gain"), 7);
        QVERIFY(Kx30Ui::syncSettings(s));
    }
    QVERIFY(inodeOf(path) != before);
    QCOMPARE(readAll(path), QByteArray("[General]\ngain=7\n"));
    QCOMPARE(FullDisk::entries(dir), QStringList{QStringLiteral("touch_settings.ini")});
}

void TstAtomicFile::settingsOnFullDiskAreReported()
{
    const QString dir = UiTest::freshDir(QStringLiteral("settingsfull"));
    const QString reason = FullDisk::mountTiny(dir);
    if (!reason.isEmpty())
        QSKIP(qPrintable(reason));
    const QString path = dir + QStringLiteral("/lcdenv");
    const QByteArray old("[General]\ndisp0=ET0700\n");
    QVERIFY(UiTest::writeFile(path, old));
    QVERIFY(FullDisk::fill(dir));
    {
        QSettings s(path, QSettings::IniFormat);
        s.setValue(QStringLiteral("disp0"), QStringLiteral("ET1010"));
        // Makes the new content more than 5000 bytes, against 23 in the old file, so it needs
        // space that the filled disk does not have.
        s.setValue(QStringLiteral("long"), QString(5000, QLatin1Char('v')));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Could not write file .*/settingsfull/lcdenv: ")));
        QVERIFY(!Kx30Ui::syncSettings(s));
    }
    // Checked after the settings object is gone, so whatever its destructor does is covered too.
    QCOMPARE(readAll(path), old);
    QCOMPARE(FullDisk::entries(dir), QStringList{QStringLiteral("lcdenv")});
    FullDisk::unmount(dir);
}

// Written out instead of using a QTEST macro because the mount namespace has to be entered before
// the tests mount their small disks. The value of qExec() becomes the exit code and is 0 when no
// test failed.
int main(int argc, char **argv)
{
    FullDisk::enterPrivateMountNamespace();
    QCoreApplication app(argc, argv);
    TstAtomicFile t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_atomicfile.moc"
