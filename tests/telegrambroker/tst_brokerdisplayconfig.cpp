// Display set-up from the configuration paragraphs, and its comparison with "lcdenv".

#include "kx30displayconfig.h"
#include "../fulldisk.h"
#include "loglines.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QtTest>

#include <sys/types.h>
#include <unistd.h>

// Checks how answers to configuration paragraphs become a Kx30DisplayConfig, and how that set-up
// is compared with, and written to, the ini file lcdenv. Qt Test runs the private slots; decide()
// and lcdenv() run once per row of their _data() partners. init() gives the cases a fresh
// directory through m_dir, from which envPath() derives the file that writeEnv(), readEnv() and
// kx30UpdateLcdEnv() work on. A typical case writes a fixture, decides or default-constructs a
// set-up, updates the file, and then checks the returned Kx30LcdEnvResult, the file's content and
// often the log.
class TestBrokerDisplayConfig : public QObject
{
    Q_OBJECT

private:
    // Built from m_dir at each call, so a case that points m_dir elsewhere gets the matching path
    // at once.
    QString envPath() const { return m_dir + QStringLiteral("/lcdenv"); }
    // Directory that holds lcdenv for the current case. init() sets it; lcdenvFullDisk() and
    // backupAndRestore() then switch to directories of their own.
    QString m_dir;

    void writeEnv(const QByteArray &text)
    {
        // The content is written and closed first, because a later flush would give the file a new
        // modification time and undo the one set below.
        QFile f(envPath());
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
        f.close();
        // The settings class caches files by size and time: give every fixture its own time.
        static int age = 0;
        // setFileTime() needs an open file. Nothing is written through this second handle, so
        // closing it keeps the time. The first fixture is dated 101 seconds back, the second 102,
        // so two fixtures of equal size still differ in time.
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(-100 - ++age), QFileDevice::FileModificationTime));
    }
    // A file that is missing or cannot be opened gives the same empty array as an empty file, so
    // cases that must tell these apart check for existence separately.
    QByteArray readEnv() const
    {
        QFile f(envPath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The file a configuration leads to, read by a separate settings object.
    static void checkHolds(const QString &path, const Kx30DisplayConfig &cfg, int dualdisplay)
    {
        QSettings s(path, QSettings::IniFormat);
        QCOMPARE(s.value(QStringLiteral("displayVariant")).toInt(), int(cfg.displayVariant));
        QCOMPARE(s.value(QStringLiteral("dualdisplay")).toInt(), dualdisplay);
        QCOMPARE(s.value(QStringLiteral("disp0")).toString(), cfg.disp0Panel);
        QCOMPARE(s.value(QStringLiteral("disp2")).toString(), cfg.disp2Panel);
        // A null and an empty QString compare equal, so this accepts an fbcon key without a value
        // as well as no key at all.
        QCOMPARE(s.value(QStringLiteral("fbcon")).toString(), QString());
        QCOMPARE(s.value(QStringLiteral("disp0_lvdsmode")).toString(), cfg.disp0LvdsMode);
        QCOMPARE(s.value(QStringLiteral("disp2_lvdsmode")).toString(), cfg.disp2LvdsMode);
    }

private slots:
    // Qt Test calls this before every test function and every data row, so no lcdenv from an
    // earlier case remains and m_dir is reset even after a case that changed it.
    void init()
    {
        m_dir = qEnvironmentVariable("KX30_SYSROOT") + QStringLiteral("/boot");
        QDir(m_dir).removeRecursively();
        QVERIFY(QDir().mkpath(m_dir));
    }

    void decide_data()
    {
        // The first three columns are the answers to paragraphs 236, 424 and 425, where -1 means
        // not answered. The columns from "dual" onwards are the expected result.
        QTest::addColumn<int>("a236");
        QTest::addColumn<int>("a424");
        QTest::addColumn<int>("a425");
        QTest::addColumn<int>("marker");
        QTest::addColumn<int>("dual");
        QTest::addColumn<QString>("disp0");
        QTest::addColumn<QString>("lvds0");
        QTest::addColumn<QString>("disp2");
        QTest::addColumn<QString>("lvds2");
        QTest::addColumn<int>("variant");

        QTest::newRow("no answers: initial values") << -1 << -1 << -1 << 0
            << 0 << "ET1010" << "spwg" << "ET1010" << "spwg" << 100;
        // In a dual set-up 424 decides display 0 and 425 decides display 2: 424=100 gives display
        // 0 the ET1010, 425=1 gives display 2 the ET0700 with jeida.
        QTest::newRow("dual, 424=100, 425=1") << 1 << 100 << 1 << 0
            << 1 << "ET1010" << "spwg" << "ET0700" << "jeida" << 100;
        QTest::newRow("dual, 425=1 keeps a variant of 100") << 1 << -1 << 1 << 1
            << 1 << "ET1010" << "spwg" << "ET0700" << "jeida" << 100;
        QTest::newRow("dual, 424=100, 425=100") << 1 << 100 << 100 << 2
            << 1 << "ET1010" << "spwg" << "ET1010" << "spwg" << 100;
        // The counterpart of the row with 424=100: any swap of the two displays would show here,
        // since 424=1 must give ET0700 on display 0 and 425=100 must give ET1010 on display 2.
        QTest::newRow("dual, 424 other value") << 1 << 1 << 100 << 0
            << 1 << "ET0700" << "jeida" << "ET1010" << "spwg" << 100;
        // With a single display the same 424=100 leads to the other panel than in the dual rows:
        // ET0700 instead of ET1010. So 236 has to be taken into account before 424.
        QTest::newRow("single, 424=100 still small panel") << 0 << 100 << -1 << 0
            << 0 << "ET0700" << "jeida" << "ET1010" << "spwg" << 100;
        QTest::newRow("236 value 2 is not dual") << 2 << 100 << -1 << 0
            << 0 << "ET0700" << "jeida" << "ET1010" << "spwg" << 100;
        // Variant 101 needs three things together: a single display, 425=101 and marker 1. The
        // next row changes only the marker to 2, and a later one only 236 to 1; both fall back to
        // variant 100.
        QTest::newRow("single, 425=101, marker 1") << 0 << -1 << 101 << 1
            << 0 << "ET1010" << "spwg" << "ET1010" << "spwg" << 101;
        QTest::newRow("single, 425=101, marker 2: last row") << 0 << -1 << 101 << 2
            << 0 << "ET1010" << "spwg" << "ET1010" << "spwg" << 100;
        // 424=7 first puts ET0700 on display 0. 425=102 then changes only the variant, so the
        // small panel stays.
        QTest::newRow("single, 425=102, marker 1") << 0 << 7 << 102 << 1
            << 0 << "ET0700" << "jeida" << "ET1010" << "spwg" << 102;
        // Shows the order of evaluation: 424=1 alone would leave ET0700 on display 0, but 425=100
        // with marker 1 is applied afterwards and brings ET1010 back.
        QTest::newRow("single, 425=100, marker 1: display 0 only") << 0 << 1 << 100 << 1
            << 0 << "ET1010" << "spwg" << "ET1010" << "spwg" << 100;
        QTest::newRow("single, 425=1: last row") << 0 << -1 << 1 << 1
            << 0 << "ET1010" << "spwg" << "ET1010" << "spwg" << 100;
        QTest::newRow("dual, 425=101: last row") << 1 << -1 << 101 << 1
            << 1 << "ET1010" << "spwg" << "ET1010" << "spwg" << 100;
        // Without an answer to 236 the set-up counts as single, so 425=1 does not put the ET0700
        // on display 2 as it does in the dual rows.
        QTest::newRow("only 425=1 answered: single") << -1 << -1 << 1 << 0
            << 0 << "ET1010" << "spwg" << "ET1010" << "spwg" << 100;
    }
    void decide()
    {
        QFETCH(int, a236);
        QFETCH(int, a424);
        QFETCH(int, a425);
        QFETCH(int, marker);
        const Kx30DisplayConfig cfg = kx30DecideDisplayConfig(a236, a424, a425, quint8(marker));
        // QTEST compares with the column of the given name and needs exactly its type, which is
        // why displayVariant is converted to int below.
        QTEST(cfg.dual, "dual");
        QTEST(cfg.disp0Panel, "disp0");
        QTEST(cfg.disp0LvdsMode, "lvds0");
        QTEST(cfg.disp2Panel, "disp2");
        QTEST(cfg.disp2LvdsMode, "lvds2");
        QTEST(int(cfg.displayVariant), "variant");
    }

    // Row 3 sets display 0 and leaves display 2 alone, also when 425 is evaluated last.
    void row3KeepsDisplay2()
    {
        // The paragraph function is called directly on a prepared set-up. Through
        // kx30DecideDisplayConfig() display 2 would already start as ET1010/spwg, and an
        // overwritten display 2 would look the same as an untouched one.
        Kx30DisplayConfig cfg;
        cfg.disp2Panel = QStringLiteral("ET0700");
        cfg.disp2LvdsMode = QStringLiteral("jeida");
        cfg.displayVariant = 102;
        kx30ApplyParagraph425(cfg, 100, 1);
        QCOMPARE(cfg.disp0Panel, QStringLiteral("ET1010"));
        QCOMPARE(cfg.disp2Panel, QStringLiteral("ET0700"));
        QCOMPARE(cfg.disp2LvdsMode, QStringLiteral("jeida"));
        QCOMPARE(int(cfg.displayVariant), 100);
    }

    // The debug lines of a decision and of a file that changes.
    void logLines()
    {
        const auto re = [](const char *pattern) { return QRegularExpression(QString::fromLatin1(pattern)); };
        // Expected messages must be registered before the call that logs them, and the case fails
        // if one does not arrive. The " +" parts accept any number of blanks between the logged
        // values.
        QTest::ignoreMessage(QtDebugMsg, re("^Databyte marker: +2 External display: +true +dualdisplay: +1$"));
        QTest::ignoreMessage(QtDebugMsg, re("^Databyte marker: +2 External display: +false +dualdisplay: +1$"));
        const Kx30DisplayConfig cfg = kx30DecideDisplayConfig(1, 100, 1, 2);
        // The variant matches and dualdisplay is 0 in the file, so the 1 expected in the next log
        // line is the value of the new set-up, not the old one of the file.
        writeEnv("[General]\ndisplayVariant=100\ndualdisplay=0\n");
        QTest::ignoreMessage(QtDebugMsg, re("^DISPLAY TYPE: +100 \\| dualdisplay in config: +1$"));
        QTest::ignoreMessage(QtDebugMsg, re("^CHANGED: +true$"));
        QCOMPARE(int(kx30UpdateLcdEnv(envPath(), cfg)), int(Kx30LcdEnvResult::Changed));
    }

    void lcdenv_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<int>("a236");
        QTest::addColumn<int>("a425");
        QTest::addColumn<int>("marker");
        QTest::addColumn<int>("result");        // Kx30LcdEnvResult
        QTest::addColumn<int>("dualdisplay");   // expected afterwards

        // Base fixture: exactly what a single set-up with initial values asks for. Most rows below
        // replace one entry in it, so that this entry alone accounts for the result.
        const QByteArray same100Single =
            "[General]\ndisplayVariant=100\ndualdisplay=0\ndisp0=ET1010\ndisp2=ET1010\nfbcon=\n"
            "disp0_lvdsmode=spwg\ndisp2_lvdsmode=spwg\n";
        const int unchanged = int(Kx30LcdEnvResult::Unchanged);
        const int changed = int(Kx30LcdEnvResult::Changed);

        // An empty array makes lcdenv() write no file at all. No variant of 100 can be read then,
        // so dualdisplay becomes 1 although the set-up is single.
        QTest::newRow("missing file") << QByteArray() << -1 << -1 << 0 << changed << 1;
        QTest::newRow("same values") << same100Single << -1 << -1 << 0 << unchanged << 0;
        // A missing fbcon counts as an empty one, so its absence alone is no reason to write the
        // file.
        QTest::newRow("same values, fbcon missing") << QByteArray(same100Single).replace("fbcon=\n", "")
            << -1 << -1 << 0 << unchanged << 0;
        // The file has 101 and the set-up 100. When the variants differ, dualdisplay is written as
        // 1 whatever 236 says; only a file that already has variant 100 takes over the value of
        // the set-up, as the two "settles" rows show.
        QTest::newRow("variant differs: dualdisplay 1 although single")
            << QByteArray(same100Single).replace("displayVariant=100", "displayVariant=101")
            << 0 << -1 << 0 << changed << 1;
        QTest::newRow("variant 100 settles dualdisplay to 0")
            << QByteArray(same100Single).replace("dualdisplay=0", "dualdisplay=1") << 0 << -1 << 0 << changed << 0;
        QTest::newRow("variant 100 settles dualdisplay to 1")
            << same100Single << 1 << 100 << 0 << changed << 1;
        // 236=0 makes the set-up single, yet dualdisplay=1 in the file is no difference here: with
        // a matching variant of 101, or 102 in the next row, it is left alone.
        QTest::newRow("variant 101 keeps dualdisplay 1")
            << QByteArray("[General]\ndisplayVariant=101\ndualdisplay=1\ndisp0=ET1010\ndisp2=ET1010\nfbcon=\n"
                          "disp0_lvdsmode=spwg\ndisp2_lvdsmode=spwg\n") << 0 << 101 << 1 << unchanged << 1;
        QTest::newRow("variant 102 keeps dualdisplay 1")
            << QByteArray("[General]\ndisplayVariant=102\ndualdisplay=1\ndisp0=ET1010\ndisp2=ET1010\nfbcon=\n"
                          "disp0_lvdsmode=spwg\ndisp2_lvdsmode=spwg\n") << 0 << 102 << 1 << unchanged << 1;
        // Panel names are compared with regard to case, so et1010 is not the same as ET1010.
        QTest::newRow("panel in lower case is rewritten")
            << QByteArray(same100Single).replace("disp0=ET1010", "disp0=et1010") << -1 << -1 << 0 << changed << 0;
        QTest::newRow("non-empty fbcon is emptied")
            << QByteArray(same100Single).replace("fbcon=", "fbcon=map:0") << -1 << -1 << 0 << changed << 0;
        // Nothing in these bytes gives a displayVariant, so the outcome is that of a missing file,
        // including dualdisplay 1.
        QTest::newRow("garbage file") << QByteArray("\x01\x02 not an ini = file [[[\n", 24)
            << -1 << -1 << 0 << changed << 1;
    }
    void lcdenv()
    {
        QFETCH(QByteArray, before);
        QFETCH(int, a236);
        QFETCH(int, a425);
        QFETCH(int, marker);
        QFETCH(int, result);
        QFETCH(int, dualdisplay);
        if (!before.isEmpty())
            writeEnv(before);
        // 424 is always unanswered here, so display 0 keeps its initial panel and the rows differ
        // only in 236, 425 and the marker.
        const Kx30DisplayConfig cfg = kx30DecideDisplayConfig(a236, -1, a425, quint8(marker));
        const Kx30LcdEnvResult got = kx30UpdateLcdEnv(envPath(), cfg);
        QCOMPARE(int(got), result);
        // Comparing bytes catches even a rewrite with equal values: the settings class writes its
        // keys in sorted order, which the fixtures do not follow.
        if (got == Kx30LcdEnvResult::Unchanged)
            QCOMPARE(readEnv(), before);  // not even rewritten
        else
            checkHolds(envPath(), cfg, dualdisplay);
        // Settled: a second pass changes nothing.
        if (got == Kx30LcdEnvResult::Changed && dualdisplay == cfg.dual) {
            // Only reached when the written dualdisplay already equals cfg.dual. After "missing
            // file", for example, the file holds variant 100 with dualdisplay 1 while cfg.dual is
            // 0, so a second pass would rightly change it to 0 and is not tried.
            const QByteArray settled = readEnv();
            QCOMPARE(int(kx30UpdateLcdEnv(envPath(), cfg)), unchangedValue());
            QCOMPARE(readEnv(), settled);
        }
    }

    // One line the settings class cannot parse: the file is still written whole with the
    // new set-up (so units and reboot follow), and the log says that, not a failed write.
    void unreadableLine()
    {
        writeEnv("[General]\ndisplayVariant=100\ndualdisplay=0\ndisp0=ET0700\ndisp2=ET1010\nfbcon=\n"
                 "disp0_lvdsmode=spwg\ndisp2_lvdsmode=spwg\n[half a section\n");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(
                "^display settings .*/lcdenv had lines that could not be read; the file was written anew")));
        const Kx30DisplayConfig cfg;  // disp0 ET1010/spwg differs
        QCOMPARE(int(kx30UpdateLcdEnv(envPath(), cfg)), int(Kx30LcdEnvResult::Changed));
        // The old file already had variant 100, so dualdisplay takes the 0 of the single set-up
        // and not the 1 written when variants differ.
        checkHolds(envPath(), cfg, 0);
        QVERIFY(!readEnv().contains("[half a section"));
        // Hidden entries are listed too, so a temporary or lock file left by the write would show
        // up here.
        QCOMPARE(QDir(m_dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{ QStringLiteral("lcdenv") });

        // The same line with a set-up that matches: nothing to write, and the log says why.
        writeEnv("[General]\ndisplayVariant=100\ndualdisplay=0\ndisp0=ET1010\ndisp2=ET1010\nfbcon=\n"
                 "disp0_lvdsmode=spwg\ndisp2_lvdsmode=spwg\n[half a section\n");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(
                "^display settings .*/lcdenv have lines that cannot be read; .* left as it is")));
        QCOMPARE(int(kx30UpdateLcdEnv(envPath(), cfg)), int(Kx30LcdEnvResult::Unchanged));
    }

    // Lines that cannot be read are not written back in any form: not a broken section
    // (whose keys would come back under an escaped section name, a second disp0 among
    // them), not a key of bytes that are no text. The new file holds the set-up and the
    // plain keys that were there, exactly as the log says.
    void unreadableLinesAreLeftOut()
    {
        // The first keys stand before any section header, which the ini format treats as the
        // general section. bootdelay is not part of the display set-up and has to survive; disp0
        // appears again after the broken header and must not.
        writeEnv("displayVariant=100\ndualdisplay=0\nbootdelay=3\ndisp0=ET0700\ndisp2=ET1010\nfbcon=\n"
                 "disp0_lvdsmode=jeida\ndisp2_lvdsmode=spwg\n"
                 "[unterminated section\ndisp0=ET0700\n\xFF\xFE=junk\n");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(
                "^display settings .*/lcdenv had lines that could not be read; the file was written anew without them$")));
        const Kx30DisplayConfig cfg;  // disp0 ET1010/spwg differs
        QCOMPARE(int(kx30UpdateLcdEnv(envPath(), cfg)), int(Kx30LcdEnvResult::Changed));
        // The whole file is compared, so an additional section, a doubled key or a changed foreign
        // key would fail. Keys come out sorted, whatever their order was before.
        QCOMPARE(readEnv(), QByteArray("[General]\n"
                                       "bootdelay=3\n"
                                       "disp0=ET1010\n"
                                       "disp0_lvdsmode=spwg\n"
                                       "disp2=ET1010\n"
                                       "disp2_lvdsmode=spwg\n"
                                       "displayVariant=100\n"
                                       "dualdisplay=0\n"
                                       "fbcon=\n"));
    }

    // A link at lcdenv: replaced by a file of its own; the file it pointed to is left
    // byte for byte, also when the change is undone.
    void linkIsReplaced()
    {
        // Beside m_dir and not inside it, so the target is a separate file in another directory.
        const QString elsewhere = m_dir + QStringLiteral("-elsewhere");
        QVERIFY(QDir().mkpath(elsewhere));
        const QString target = elsewhere + QStringLiteral("/passwd");
        // The target holds exactly the wanted set-up: only a link that is followed would
        // count as unchanged.
        const QByteArray targetBytes = "[General]\ndisplayVariant=100\ndualdisplay=0\ndisp0=ET1010\ndisp2=ET1010\n"
                                       "fbcon=\ndisp0_lvdsmode=spwg\ndisp2_lvdsmode=spwg\n";
        {
            // The inner block closes the file, so its content is on disk before the link is made
            // and used.
            QFile f(target);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(targetBytes);
        }
        QVERIFY(QFile::link(target, envPath()));
        // Taken while the link is still there; the backup has to remember the link itself, not the
        // content behind it.
        const Kx30LcdEnvBackup backup = kx30BackupLcdEnv(envPath());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("lcdenv are a link; it is replaced by a file")));
        const Kx30DisplayConfig cfg;
        QCOMPARE(int(kx30UpdateLcdEnv(envPath(), cfg)), int(Kx30LcdEnvResult::Changed));
        const QFileInfo env(envPath());
        QVERIFY(!env.isSymLink());
        QVERIFY(env.isFile());
        // dualdisplay 1 shows that the target was not read: its variant of 100 would have led to
        // the 0 of the single set-up.
        checkHolds(envPath(), cfg, 1);
        QFile t(target);
        QVERIFY(t.open(QIODevice::ReadOnly));
        QCOMPARE(t.readAll(), targetBytes);
        t.close();

        QVERIFY(kx30RestoreLcdEnv(envPath(), backup));
        // Undoing brings back a link with the same target, not a plain file with the target's
        // content.
        QVERIFY(QFileInfo(envPath()).isSymLink());
        QCOMPARE(QFileInfo(envPath()).symLinkTarget(), target);
        QVERIFY(t.open(QIODevice::ReadOnly));
        QCOMPARE(t.readAll(), targetBytes);
    }

    // The file cannot be written where a folder stands: reported, so nothing reboots.
    // The log says the failure, never "CHANGED: true" before it.
    void lcdenvIsAFolder()
    {
        // A directory now has the name of the file, so neither reading nor replacing lcdenv as a
        // file can work.
        QVERIFY(QDir().mkpath(envPath()));
        // ignoreMessage() can only demand that a line appears. Collecting the log also lets the
        // case show that no CHANGED line was written.
        LogLines log;
        QCOMPARE(int(kx30UpdateLcdEnv(envPath(), Kx30DisplayConfig())), int(Kx30LcdEnvResult::WriteFailed));
        log.stop();
        QVERIFY2(!log.lines().filter(QStringLiteral("could not write display settings")).isEmpty(),
                 qPrintable(log.lines().join('\n')));
        QVERIFY2(log.lines().filter(QStringLiteral("CHANGED")).isEmpty(), qPrintable(log.lines().join('\n')));
    }

    // A read-only boot partition (folder and file): write failure reported.
    void lcdenvReadOnly()
    {
        const QByteArray old = "[General]\ndisplayVariant=100\ndualdisplay=1\n";
        writeEnv(old);
        // Both permissions are needed: a file without write permission can still be replaced by
        // renaming another over it as long as its directory is writable.
        QFile::setPermissions(envPath(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        QFile::setPermissions(m_dir, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
                                             | QFile::ReadOther | QFile::ExeOther);
        // Root ignores permissions: act as an unprivileged user for the write.
        const uid_t euid = geteuid();
        // Only the effective user changes, so a process started as root can switch back with
        // seteuid(0) afterwards.
        if (euid == 0)
            QVERIFY(seteuid(65534) == 0);
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("display settings")));
        const Kx30LcdEnvResult got = kx30UpdateLcdEnv(envPath(), Kx30DisplayConfig());
        // Root rights come back before any check, since a failing check leaves the function at
        // once and later cases would run as the other user. The directory permissions below can
        // also be changed only by its owner or root.
        if (euid == 0)
            QVERIFY(seteuid(0) == 0);
        // Makes the directory writable again so that the next init() can remove it; this too has
        // to come before the checks.
        QFile::setPermissions(m_dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(int(got), int(Kx30LcdEnvResult::WriteFailed));
        QCOMPARE(readEnv(), old);
    }

    // A full boot partition: reported (so nothing reboots), the old file byte for byte,
    // no temporary or lock file left beside it.
    void lcdenvFullDisk()
    {
        // A path of its own: the settings class caches files by path, size and time.
        m_dir = qEnvironmentVariable("KX30_SYSROOT") + QStringLiteral("/boot-full");
        // An empty text means the small file system is mounted. Otherwise the text says why not,
        // and the case is skipped, not failed.
        const QString reason = FullDisk::mountTiny(m_dir);
        if (!reason.isEmpty())
            QSKIP(qPrintable(reason));
        const QByteArray old = "[General]\ndisplayVariant=100\ndualdisplay=1\ndisp0=ET0700\n";
        // The old file has to be written before fill() uses up the space.
        writeEnv(old);
        QVERIFY(FullDisk::fill(m_dir));
        Kx30DisplayConfig cfg;
        cfg.disp0Panel = QStringLiteral("ET1010");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Could not write file .*/boot-full/lcdenv: ")));
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("could not write display settings")));
        const Kx30LcdEnvResult got = kx30UpdateLcdEnv(envPath(), cfg);
        QCOMPARE(int(got), int(Kx30LcdEnvResult::WriteFailed));
        QCOMPARE(readEnv(), old);
        QCOMPARE(FullDisk::entries(m_dir), QStringList{ QStringLiteral("lcdenv") });
        FullDisk::unmount(m_dir);
    }

    // Undoing a change: the previous bytes come back exactly; a file that did not exist
    // before is removed again.
    void backupAndRestore()
    {
        m_dir = qEnvironmentVariable("KX30_SYSROOT") + QStringLiteral("/boot-restore");
        QVERIFY(QDir().mkpath(m_dir));
        // The comment line makes the byte comparison strict: the settings class drops comments
        // when it writes, so the old values written through it would not pass as a restore.
        const QByteArray old = "[General]\n; hand-edited\ndisplayVariant=101\ndualdisplay=1\n";
        writeEnv(old);
        const Kx30LcdEnvBackup backup = kx30BackupLcdEnv(envPath());
        QVERIFY(backup.existed);
        QCOMPARE(int(kx30UpdateLcdEnv(envPath(), Kx30DisplayConfig())), int(Kx30LcdEnvResult::Changed));
        // Makes sure the update really altered the file; otherwise the comparison after the
        // restore would prove nothing.
        QVERIFY(readEnv() != old);
        QVERIFY(kx30RestoreLcdEnv(envPath(), backup));
        QCOMPARE(readEnv(), old);

        QFile::remove(envPath());
        // A backup of a missing file is valid as well: existed is false, and restoring it means
        // deleting the file that the update created.
        const Kx30LcdEnvBackup none = kx30BackupLcdEnv(envPath());
        QVERIFY(!none.existed);
        QCOMPARE(int(kx30UpdateLcdEnv(envPath(), Kx30DisplayConfig())), int(Kx30LcdEnvResult::Changed));
        QVERIFY(QFile::exists(envPath()));
        QVERIFY(kx30RestoreLcdEnv(envPath(), none));
        QVERIFY(!QFile::exists(envPath()));
    }

    // Runs after every case, including those that mounted nothing. m_dir still names the directory
    // of the case just finished, because init() resets it only before the next one.
    void cleanup()
    {
        FullDisk::unmount(m_dir); // after the full-disk case, even a failed one
    }

private:
    // Kept outside the private slots section, since Qt Test would otherwise treat a slot as a test
    // case. It returns int because QCOMPARE needs both sides to have the same type.
    static int unchangedValue() { return int(Kx30LcdEnvResult::Unchanged); }
};

int main(int argc, char **argv)
{
    // Comes before qExec(), so it is in effect before lcdenvFullDisk() mounts anything.
    FullDisk::enterPrivateMountNamespace();
    QCoreApplication app(argc, argv);
    TestBrokerDisplayConfig t;
    // qExec() returns 0 only if no case failed, which makes it usable as the exit code.
    return QTest::qExec(&t, argc, argv);
}
#include "tst_brokerdisplayconfig.moc"
