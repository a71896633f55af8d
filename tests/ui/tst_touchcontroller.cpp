/*
 * Checks what TouchController writes to the touch attributes and the settings file, by running it
 * in child processes against a throwaway directory tree. The same executable plays both parts:
 * main() sends a "child" call to childMain(), which performs one scenario and prints results as
 * key=value lines, and otherwise runs the test slots. Each slot prepares a root with makeRoot(),
 * starts the child through run(), then compares the child's output and warnings with the files
 * left under that root. Files are inspected only after the child has ended, so the assertions see
 * what really reached the disk.
 */
#include "datastorage.h"
#include "settingsbase.h"
#include "touchcontroller.h"
#include "uitestsupport.h"
#include "../fulldisk.h"

#include <QRegularExpression>
#include <QtTest>

#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

using Kx30Ui::TouchController;
using UiTest::ChildResult;
using UiTest::User;

namespace {

// The paths are absolute as the controller knows them; the tests put the root's path in front by
// plain concatenation, so each must keep its leading slash.
const QString kGain = "/sys/class/input/event0/device/device/gain";
const QString kOffset = "/sys/class/input/event0/device/device/offset";
const QString kThreshold = "/sys/class/input/event0/device/device/threshold";
const QString kUpcount = "/sys/devices/soc0/soc/2100000.aips-bus/21a8000.i2c/i2c-2/2-0038/touch_upcount";
const QString kDowncount = "/sys/devices/soc0/soc/2100000.aips-bus/21a8000.i2c/i2c-2/2-0038/touch_downcount";
const QString kIni = "/etc/xdg/kx30/touch_settings.ini";
// Objects at namespace scope in one source file are initialised in the order they are defined, so
// this list has to stay below the five paths it copies.
const QStringList kAttributes = {kGain, kOffset, kThreshold, kUpcount, kDowncount};

// Child side: one fresh process per scenario, so the singletons and the settings cache
// start empty every time.
int childMain(int argc, char **argv)
{
    // Runs the scenario named by argv[2]; main() has already checked that it exists. No event loop
    // is started, so the signals recorded are those delivered while the scenario's own calls run.
    QCoreApplication app(argc, argv);
    const QString what = QString::fromLocal8Bit(argv[2]);
    TouchController *touch = TouchController::getInstance();
    // The lambdas capture this list by reference and append in order of arrival, so the printed
    // line proves the order of the signals as well as their number.
    QStringList emitted;
    QObject::connect(touch, &TouchController::touchGainChanged, [&] { emitted << "gain"; });
    QObject::connect(touch, &TouchController::touchThresholdChanged, [&] { emitted << "threshold"; });
    QObject::connect(touch, &TouchController::touchOffsetChanged, [&] { emitted << "offset"; });
    QObject::connect(touch, &TouchController::touchFilterTouchUpcountChanged, [&] { emitted << "upcount"; });
    QObject::connect(touch, &TouchController::touchFilterTouchDowncountChanged, [&] { emitted << "downcount"; });

    if (what == "initialize") {
        // The result is printed rather than turned into an exit code: a refused initialisation is
        // an expected outcome in several tests, while a non-zero exit means that the child itself
        // went wrong.
        const bool ok = touch->initialize();
        std::printf("initialize=%d\n", ok ? 1 : 0);
        std::printf("values=%d,%d,%d\n", touch->getTouchGain(), touch->getTouchThreshold(), touch->getTouchOffset());
    } else if (what == "counts") {
        // initialize() is deliberately not called here, so whatever changes on disk comes from
        // these two setters.
        touch->setTouchFilterTouchUpcount(5);
        touch->setTouchFilterTouchDowncount(250);
        std::printf("values=%d,%d\n", touch->getTouchFilterTouchUpcount(), touch->getTouchFilterTouchDowncount());
    } else if (what == "paths") {
        std::printf("%s\n%s\n", qPrintable(touch->touchSettingsfilePath()),
                    qPrintable(Kx30Ui::DataStorage::getInstance()->getTouchSettings()->fileName()));
    } else {
        // An unknown scenario ends with a non-zero code, and every test requires 0, so a mistyped
        // name fails instead of passing with empty output.
        return 99;
    }
    // Printed even when nothing was emitted. The line is then just "signals=", which line()
    // returns as an empty value.
    std::printf("signals=%s\n", qPrintable(emitted.join(',')));
    return 0;
}

// Returns the rest of the first output line that starts with the prefix. For "values=1,14,0" and
// the prefix "values=" that is "1,14,0".
QByteArray line(const ChildResult &r, const QByteArray &prefix)
{
    for (const QByteArray &l : r.out.split('\n'))
        if (l.startsWith(prefix))
            return l.mid(prefix.size());
    // Differs from an empty array, so a line that was never printed cannot pass for one with an
    // empty value, such as "signals=" without signals.
    return "<none>";
}

// Collects the stderr lines marked as warnings, in order and without their 9-character prefix
// "warning: ", joined by newlines without a trailing one. Other stderr lines are dropped, so they
// do not disturb the whole-text comparisons.
QByteArray warnings(const ChildResult &r)
{
    QByteArrayList out;
    for (const QByteArray &l : r.err.split('\n'))
        if (l.startsWith("warning: "))
            out << l.mid(9);
    return out.join('\n');
}

QString describe(const ChildResult &r)
{
    // The two outputs go into a single arg() call, which replaces both places in one pass. With
    // chained calls, a "%3" inside the child's stdout would be taken for a placeholder.
    return QStringLiteral("exit %1\nstdout:\n%2\nstderr:\n%3").arg(r.exitCode).arg(QString::fromLocal8Bit(r.out), QString::fromLocal8Bit(r.err));
}

} // namespace

// The slots ending in _data supply the rows for the slot of the same name, which Qt Test then runs
// once per row.
class TestTouchController : public QObject
{
    Q_OBJECT

private:
    // A root with the five attributes (each holding "7\n") and, optionally, the
    // configuration folder.
    QString makeRoot(const QString &name, bool withConfigFolder)
    {
        // The extra "root" level leaves the scenario name as the parent folder's name, from which
        // run() derives the name of the home folder.
        const QString root = UiTest::freshDir(name + "/root");
        // 7 is none of the defaults 1, 14 and 0, so an attribute that still reads "7\n" after a
        // start with defaults was not written.
        for (const QString &a : kAttributes)
            UiTest::writeFile(root + a, "7\n");
        if (withConfigFolder)
            QDir().mkpath(root + "/etc/xdg/kx30");
        return root;
    }

    // Starts one child on the given root with a new, empty home. For a root ending in "first/root"
    // the home is "first-home", which lies outside the root and so does not show up in the root's
    // file list.
    ChildResult run(const QString &root, const QString &scenario, User user = User::Same)
    {
        m_home = UiTest::freshDir(QFileInfo(root).dir().dirName() + "-home");
        ChildResult r = UiTest::runChild({scenario}, UiTest::childEnvironment(root, m_home), user);
        return r;
    }

    // The complete list of files a root may hold after a run, so a leftover temporary file makes
    // the comparison fail. The leading slash is cut because the listing is relative to the root,
    // and the list is sorted to match the listing's order.
    QStringList expectedFiles(bool withIni)
    {
        QStringList files;
        for (const QString &a : kAttributes)
            files << a.mid(1);
        if (withIni)
            files << kIni.mid(1);
        files.sort();
        return files;
    }

    // Home folder of the latest run(), which replaces it on each call; a test that looks into it
    // has to do so before starting another child.
    QString m_home;

private slots:
    void firstStartCreatesDefaults();
    void existingFile_data();
    void existingFile();
    void fileWithoutValues_data();
    void fileWithoutValues();
    void countsOnlyThroughTheirSetters();
    void failures_data();
    void failures();
    void settingsPathIsTheTouchSettingsFile();
    void fullDisk_data();
    void fullDisk();
};

void TestTouchController::firstStartCreatesDefaults()
{
    const QString root = makeRoot("first", true);
    const ChildResult r = run(root, "initialize");
    QVERIFY2(r.exitCode == 0 && !r.crashed, qPrintable(describe(r)));
    QCOMPARE(line(r, "initialize="), QByteArray("1"));
    QCOMPARE(line(r, "values="), QByteArray("1,14,0"));
    // The order of the signals is part of the expectation: gain, threshold, offset, unlike the
    // alphabetical order of the keys in the file.
    QCOMPARE(line(r, "signals="), QByteArray("gain,threshold,offset"));
    QCOMPARE(warnings(r), QByteArray());

    // The bytes are compared exactly, which also fixes the section header, the key order and the
    // final newline. The QSettings checks after it show that the same file can be read back as
    // settings.
    QCOMPARE(UiTest::readFile(root + kIni), QByteArray("[General]\ngain=1\noffset=0\nthreshold=14\n"));
    QSettings ini(root + kIni, QSettings::IniFormat);
    QCOMPARE(ini.allKeys(), (QStringList{"gain", "offset", "threshold"}));
    QCOMPARE(ini.value("gain").toInt(), 1);
    QCOMPARE(ini.value("threshold").toInt(), 14);
    QCOMPARE(ini.value("offset").toInt(), 0);

    QCOMPARE(UiTest::readFile(root + kGain), QByteArray("1\n"));
    QCOMPARE(UiTest::readFile(root + kThreshold), QByteArray("14\n"));
    QCOMPARE(UiTest::readFile(root + kOffset), QByteArray("0\n"));
    // Initialisation leaves both counts alone, so they keep the value from makeRoot().
    QCOMPARE(UiTest::readFile(root + kUpcount), QByteArray("7\n"));
    QCOMPARE(UiTest::readFile(root + kDowncount), QByteArray("7\n"));

    // Only the settings file and the attributes below the root; nothing in the home.
    QCOMPARE(UiTest::filesUnder(root), expectedFiles(true));
    QCOMPARE(UiTest::filesUnder(m_home), QStringList{});
}

void TestTouchController::existingFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("gain");
    QTest::addColumn<int>("threshold");
    QTest::addColumn<int>("offset");
    QTest::newRow("stored values") << QByteArray("[General]\ngain=10\nthreshold=20\noffset=30\n") << 10 << 20 << 30;
    // Values are reduced to eight bits before they are applied: 300 - 256 = 44, and in the row
    // further down -1 + 256 = 255.
    QTest::newRow("300 is applied as 44") << QByteArray("[General]\ngain=300\nthreshold=14\noffset=0\n") << 44 << 14 << 0;
    // A single missing key reads as 0, not as its default 14. The defaults come in only when all
    // three keys are absent, which fileWithoutValues() covers.
    QTest::newRow("missing threshold is 0") << QByteArray("[General]\ngain=3\noffset=4\n") << 3 << 0 << 4;
    QTest::newRow("-1 is applied as 255") << QByteArray("[General]\ngain=-1\nthreshold=2\noffset=1\n") << 255 << 2 << 1;
    QTest::newRow("not a number is 0") << QByteArray("[General]\ngain=abc\nthreshold=2\noffset=1\n") << 0 << 2 << 1;
    QTest::newRow("keys without a section") << QByteArray("gain=5\nthreshold=6\noffset=7\n") << 5 << 6 << 7;
}

void TestTouchController::existingFile()
{
    QFETCH(QByteArray, content);
    QFETCH(int, gain);
    QFETCH(int, threshold);
    QFETCH(int, offset);

    const QString root = makeRoot("existing", true);
    // The counts in the file are never applied at start-up.
    QVERIFY(UiTest::writeFile(root + kIni, content + "touch_upcount=33\n"));
    const ChildResult r = run(root, "initialize");
    QVERIFY2(r.exitCode == 0 && !r.crashed, qPrintable(describe(r)));
    QCOMPARE(line(r, "initialize="), QByteArray("1"));
    QCOMPARE(line(r, "signals="), QByteArray("gain,threshold,offset"));
    QCOMPARE(warnings(r), QByteArray());

    QCOMPARE(UiTest::readFile(root + kGain), QByteArray::number(gain) + '\n');
    QCOMPARE(UiTest::readFile(root + kThreshold), QByteArray::number(threshold) + '\n');
    QCOMPARE(UiTest::readFile(root + kOffset), QByteArray::number(offset) + '\n');
    QCOMPARE(UiTest::readFile(root + kUpcount), QByteArray("7\n"));
    QCOMPARE(UiTest::readFile(root + kDowncount), QByteArray("7\n"));

    // What was applied is also stored back.
    QSettings ini(root + kIni, QSettings::IniFormat);
    // For the row with 300 the file now holds 44, so the file and the chip agree after the start.
    QCOMPARE(ini.value("gain").toInt(), gain);
    QCOMPARE(ini.value("threshold").toInt(), threshold);
    QCOMPARE(ini.value("offset").toInt(), offset);
    // The stored count survives the rewrite although the attribute still reads 7, and no entry is
    // invented for the other count.
    QCOMPARE(ini.value("touch_upcount").toInt(), 33);
    QVERIFY(!ini.contains("touch_downcount"));

    QCOMPARE(UiTest::filesUnder(root), expectedFiles(true));
    QCOMPARE(UiTest::filesUnder(m_home), QStringList{});
}

// A file without any of gain, threshold and offset (an empty one left by a power cut)
// would put 0 on the chip: it is taken as a first start, with a warning, and keeps its
// other keys.
void TestTouchController::fileWithoutValues_data()
{
    QTest::addColumn<QByteArray>("content");
    // The upcount column is also the fallback given to value() when the file is read back, so one
    // comparison covers both cases: a key that is absent yields -1, and a stored one must still be
    // 33.
    QTest::addColumn<int>("upcount");   // -1: not in the file
    QTest::newRow("empty file") << QByteArray() << -1;
    QTest::newRow("comment only") << QByteArray("; touch\n") << -1;
    QTest::newRow("only a count") << QByteArray("[General]\ntouch_upcount=33\n") << 33;
}

void TestTouchController::fileWithoutValues()
{
    QFETCH(QByteArray, content);
    QFETCH(int, upcount);

    const QString root = makeRoot("novalues", true);
    QVERIFY(UiTest::writeFile(root + kIni, content));
    const ChildResult r = run(root, "initialize");
    QVERIFY2(r.exitCode == 0 && !r.crashed, qPrintable(describe(r)));
    QCOMPARE(line(r, "initialize="), QByteArray("1"));
    QCOMPARE(line(r, "values="), QByteArray("1,14,0"));
    QCOMPARE(line(r, "signals="), QByteArray("gain,threshold,offset"));
    // The warning text includes the full path with the root in front, so it is built at run time.
    // Comparing the whole text also rules out a second warning.
    QCOMPARE(QString::fromLocal8Bit(warnings(r)),
             "touch_settings.ini " + root + kIni + " holds no gain, threshold or offset; "
             "the defaults gain 1, threshold 14, offset 0 are applied and stored");

    QCOMPARE(UiTest::readFile(root + kGain), QByteArray("1\n"));
    QCOMPARE(UiTest::readFile(root + kThreshold), QByteArray("14\n"));
    QCOMPARE(UiTest::readFile(root + kOffset), QByteArray("0\n"));
    QCOMPARE(UiTest::readFile(root + kUpcount), QByteArray("7\n"));
    QCOMPARE(UiTest::readFile(root + kDowncount), QByteArray("7\n"));

    QSettings ini(root + kIni, QSettings::IniFormat);
    QCOMPARE(ini.value("gain").toInt(), 1);
    QCOMPARE(ini.value("threshold").toInt(), 14);
    QCOMPARE(ini.value("offset").toInt(), 0);
    QCOMPARE(ini.value("touch_upcount", -1).toInt(), upcount);
    QCOMPARE(UiTest::filesUnder(root), expectedFiles(true));
}

void TestTouchController::countsOnlyThroughTheirSetters()
{
    const QString root = makeRoot("counts", true);
    QVERIFY(UiTest::writeFile(root + kIni, "[General]\ngain=2\nthreshold=3\noffset=4\n"));
    const ChildResult r = run(root, "counts");
    QVERIFY2(r.exitCode == 0 && !r.crashed, qPrintable(describe(r)));
    QCOMPARE(line(r, "values="), QByteArray("5,250"));
    QCOMPARE(line(r, "signals="), QByteArray("upcount,downcount"));
    QCOMPARE(UiTest::readFile(root + kUpcount), QByteArray("5\n"));
    QCOMPARE(UiTest::readFile(root + kDowncount), QByteArray("250\n"));
    // The file says gain=2, yet the attribute still holds 7: using the count setters does not
    // bring the other stored values onto the chip. The stored gain has to survive the two saves as
    // well.
    QCOMPARE(UiTest::readFile(root + kGain), QByteArray("7\n"));

    QSettings ini(root + kIni, QSettings::IniFormat);
    QCOMPARE(ini.value("touch_upcount").toInt(), 5);
    QCOMPARE(ini.value("touch_downcount").toInt(), 250);
    QCOMPARE(ini.value("gain").toInt(), 2);
}

namespace {
// One way of breaking the tree per value. The data rows carry it as int, a type Qt Test can store
// in a column without further registration, and failures() casts it back for its switch.
enum Setup { GainIsFolder, GainIsFull, NoConfigFolder, ConfigFolderReadOnly, GainReadOnly, IniIsFolder, IniUnreadable };
// 9 is neither a default nor the initial 7, so it would be recognisable if a value from this file
// ever reached an attribute.
const QByteArray kUnreadableIni("[General]\ngain=9\nthreshold=9\noffset=9\n");
}

// The rows fall into two groups. When only the gain attribute fails, the result stays 1, all three
// signals are emitted and the values are stored. When the settings file cannot be created or read,
// the result is 0, there are no signals and the attributes stay untouched.
void TestTouchController::failures_data()
{
    QTest::addColumn<int>("setup");
    QTest::addColumn<bool>("unprivileged");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QByteArray>("emitted");
    QTest::addColumn<bool>("attributesWritten");

    // @ROOT@ stands for the root's path, which exists only once failures() has called makeRoot().
    // The quotes and spaces in the messages are matched literally, so a change of wording in the
    // controller needs the same change here.
    QTest::newRow("attribute cannot be opened") << int(GainIsFolder) << false << 1
        << "Could not write to file ' @ROOT@" + kGain + "' !" << QByteArray("gain,threshold,offset") << true;
    // /dev/full can be opened but refuses the data with "no space left", so this row reaches the
    // failure after opening, while the row above fails at the opening itself.
    QTest::newRow("attribute cannot be flushed") << int(GainIsFull) << false << 1
        << "Could not write 1 to file: '@ROOT@" + kGain + " !" << QByteArray("gain,threshold,offset") << true;
    QTest::newRow("attribute not writable for the user") << int(GainReadOnly) << true << 1
        << "Could not write to file ' @ROOT@" + kGain + "' !" << QByteArray("gain,threshold,offset") << true;
    // The file writer names the file and why; the controller's own warning follows.
    const QString notCreated = "Could not write file @ROOT@" + kIni + ": cannot create a temporary file next to it"
        " (.*)\nCould not create touch_settings.ini file!";
    QTest::newRow("no configuration folder") << int(NoConfigFolder) << false << 0
        << notCreated << QByteArray() << false;
    QTest::newRow("configuration folder not writable for the user") << int(ConfigFolderReadOnly) << true << 0
        << notCreated << QByteArray() << false;
    // A folder at the file's name is left as it is, with what it holds; nothing reaches
    // the chip.
    QTest::newRow("folder at the settings file's name") << int(IniIsFolder) << false << 0
        << "touch_settings.ini @ROOT@" + kIni + " is a folder, not a file; the touch chip keeps its values\n"
           "Could not create touch_settings.ini file!" << QByteArray() << false;
    // Writable but not readable for the user: what it holds is not known, so it is not
    // written over, and nothing reaches the chip.
    QTest::newRow("settings file not readable for the user") << int(IniUnreadable) << true << 0
        << "Could not read touch_settings.ini @ROOT@" + kIni + " (Permission denied); the touch chip keeps its values"
        << QByteArray() << false;
}

void TestTouchController::failures()
{
    QFETCH(int, setup);
    QFETCH(bool, unprivileged);
    QFETCH(int, result);
    QFETCH(QString, warning);
    QFETCH(QByteArray, emitted);
    QFETCH(bool, attributesWritten);

    if (unprivileged && !UiTest::canDropPrivileges())
        QSKIP("setpriv is needed to drop root privileges");

    const QString root = makeRoot("failure", setup != NoConfigFolder);
    // Attributes writable by anybody, so that a wrong write would show.
    for (const QString &a : kAttributes)
        QFile::setPermissions(root + a, QFileDevice::Permissions(0x6666));
    // The breakage has to come after the loop above, which would otherwise give the read-only gain
    // attribute its write permission back.
    switch (Setup(setup)) {
    case GainIsFolder:
        // The regular file has to go first, because neither a folder nor a link can be created
        // under a name that is taken.
        QVERIFY(QFile::remove(root + kGain));
        QVERIFY(QDir().mkpath(root + kGain));
        break;
    case GainIsFull:
        QVERIFY(QFile::remove(root + kGain));
        QVERIFY(QFile::link("/dev/full", root + kGain));
        break;
    case GainReadOnly:
        QVERIFY(QFile::setPermissions(root + kGain, QFileDevice::ReadOwner | QFileDevice::ReadOther));
        // The user may write the settings file, not the attribute.
        QVERIFY(::chown(qPrintable(root + "/etc/xdg/kx30"), 65534, 65534) == 0 || ::geteuid() != 0);
        break;
    case NoConfigFolder:
        break;
    case ConfigFolderReadOnly:
        // 0x7555 lets everybody enter and list the folder but leaves writing to its owner, so the
        // unprivileged child can look for the file and cannot create one.
        QVERIFY(QFile::setPermissions(root + "/etc/xdg/kx30", QFileDevice::Permissions(0x7555)));
        break;
    case IniIsFolder:
        // Writing a file below the settings file's name turns that name into a folder, and its
        // content shows later whether the folder was left alone.
        QVERIFY(UiTest::writeFile(root + kIni + "/keep", "kept\n"));
        break;
    case IniUnreadable:
        QVERIFY(UiTest::writeFile(root + kIni, kUnreadableIni));
        QVERIFY(QFile::setPermissions(root + kIni, QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther));
        // The user could write a new file beside it.
        QVERIFY(::chown(qPrintable(root + "/etc/xdg/kx30"), 65534, 65534) == 0 || ::geteuid() != 0);
        break;
    }
    // Taken after the breakage, so that the folder's "keep" file or the unreadable settings file
    // belongs to the expected state.
    const QStringList before = UiTest::filesUnder(root);

    const ChildResult r = run(root, "initialize", unprivileged ? User::Unprivileged : User::Same);
    QVERIFY2(r.exitCode == 0 && !r.crashed, qPrintable(describe(r)));
    QCOMPARE(line(r, "initialize="), QByteArray::number(result));
    // Texts compared whole; "(.*)" stands for the system's error text.
    const QString pattern = QRegularExpression::escape(QString(warning).replace("@ROOT@", root))
                                .replace(QLatin1String("\\(\\.\\*\\)"), QLatin1String("\\(.*\\)"));
    const QString got = QString::fromLocal8Bit(warnings(r));
    // The anchored pattern has to cover the whole text, so an additional warning before or after
    // the expected ones fails the test.
    QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(got).hasMatch(),
             qPrintable(got + "\n  does not match\n" + pattern));
    QCOMPARE(line(r, "signals="), emitted);

    if (attributesWritten) {
        // The failing attribute does not stop the others.
        QCOMPARE(UiTest::readFile(root + kThreshold), QByteArray("14\n"));
        QCOMPARE(UiTest::readFile(root + kOffset), QByteArray("0\n"));
        // The gain is stored even though its attribute could not be written, so the file and the
        // chip differ after such a start.
        QCOMPARE(QSettings(root + kIni, QSettings::IniFormat).value("gain").toInt(), 1);
    } else {
        for (const QString &a : kAttributes)
            QCOMPARE(UiTest::readFile(root + a), QByteArray("7\n"));
        // With the same list of files as before, no settings file and no temporary file has been
        // left behind.
        QCOMPARE(UiTest::filesUnder(root), before);
    }
    if (setup == GainReadOnly)
        QCOMPARE(UiTest::readFile(root + kGain), QByteArray("7\n"));
    if (setup == IniIsFolder)
        QCOMPARE(UiTest::readFile(root + kIni + "/keep"), QByteArray("kept\n"));
    if (setup == IniUnreadable)
        QCOMPARE(UiTest::readFile(root + kIni), kUnreadableIni);
}

// The controller's path and the file name of the settings object it shares with DataStorage are
// found separately; both must name the same file below the root.
void TestTouchController::settingsPathIsTheTouchSettingsFile()
{
    const QString root = makeRoot("paths", true);
    const ChildResult r = run(root, "paths");
    QVERIFY2(r.exitCode == 0, qPrintable(describe(r)));
    const QList<QByteArray> lines = r.out.split('\n');
    // Guards the two at() calls, which require a valid index. The child's signals line follows the
    // two paths, so more than two entries are normal.
    QVERIFY(lines.size() >= 2);
    QCOMPARE(QString::fromLocal8Bit(lines.at(0)), root + kIni);
    QCOMPARE(QString::fromLocal8Bit(lines.at(1)), root + kIni);
}

// A full configuration folder: a value set then is applied to the chip but cannot be
// stored; the old file stays byte for byte, nothing is left beside it, and the failure
// names the file. A first start cannot create the file at all and writes nothing.
void TestTouchController::fullDisk_data()
{
    QTest::addColumn<bool>("existing");
    QTest::newRow("values set with a file there") << true;
    QTest::newRow("first start") << false;
}

void TestTouchController::fullDisk()
{
    QFETCH(bool, existing);
    const QString root = makeRoot(existing ? "full-set" : "full-first", true);
    const QString folder = root + "/etc/xdg/kx30";
    // The returned text is empty on success and otherwise becomes the reason for skipping. The
    // folder has to exist already, which is why makeRoot() is asked for it above.
    const QString reason = FullDisk::mountTiny(folder);
    if (!reason.isEmpty())
        QSKIP(qPrintable(reason));
    const QByteArray old("[General]\ngain=2\nthreshold=3\noffset=4\n");
    // The old file is written between mounting and filling: before the mount it would be hidden by
    // it, and after the filling there would be no room for it.
    if (existing)
        QVERIFY(UiTest::writeFile(root + kIni, old));
    QVERIFY(FullDisk::fill(folder));

    const ChildResult r = run(root, existing ? "counts" : "initialize");
    // The folder is read while it is still mounted, and unmounted before the first comparison on
    // the results. A failing QCOMPARE leaves the function at once, which would skip an unmount
    // placed further down.
    const QByteArray after = UiTest::readFile(root + kIni);
    const QStringList left = FullDisk::entries(folder);
    FullDisk::unmount(folder);
    QCOMPARE(after, existing ? old : QByteArray("<missing>"));
    QCOMPARE(left, existing ? QStringList{"touch_settings.ini"} : QStringList());
    QVERIFY2(r.exitCode == 0 && !r.crashed, qPrintable(describe(r)));
    const QString got = QString::fromLocal8Bit(warnings(r));
    // Escaped for the regular expression below; the first-start branch compares plain strings and
    // uses the path as it is.
    const QString file = QRegularExpression::escape(root + kIni);
    if (existing) {
        // One failed save per setter; the chip still gets the values.
        const QString oneFailure = "Could not write file " + file + ": settings could not be saved [^\n]*";
        QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(oneFailure + "\n" + oneFailure)).match(got).hasMatch(),
                 qPrintable(got));
        QCOMPARE(line(r, "signals="), QByteArray("upcount,downcount"));
        QCOMPARE(UiTest::readFile(root + kUpcount), QByteArray("5\n"));
        QCOMPARE(UiTest::readFile(root + kDowncount), QByteArray("250\n"));
    } else {
        // Two warnings are expected, the writer's first and the controller's last; only the
        // beginning and the end are fixed, because the reason in between comes from the system.
        QVERIFY2(got.endsWith("\nCould not create touch_settings.ini file!") && got.startsWith("Could not write file " + root + kIni),
                 qPrintable(got));
        QCOMPARE(line(r, "initialize="), QByteArray("0"));
        for (const QString &a : kAttributes)
            QCOMPARE(UiTest::readFile(root + a), QByteArray("7\n"));
    }
}

int main(int argc, char **argv)
{
    // The child has to branch off before the test setup below. Requiring more than two arguments
    // guarantees that childMain() can read argv[2].
    if (argc > 2 && std::strcmp(argv[1], "child") == 0)
        return childMain(argc, argv);
    // Done once, ahead of all tests, because fullDisk() mounts a file system later. Children
    // started from here inherit the mounts, so they see the same full folder as the test.
    FullDisk::enterPrivateMountNamespace();
    QCoreApplication app(argc, argv);
    TestTouchController test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_touchcontroller.moc"
