// The media copy from a USB stick, run by the media library's worker in its own thread:
// numbering, the studio's files in the root, the maker's media of the current language,
// refused sticks, links, the echo to the broker, and the end of the thread.
#include <QLocalServer>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QStorageInfo>
#include <QThread>
#include <QtTest>

#include "../../fulldisk.h"
#include "mediafilescontroller.h"
#include "mediafilescopyhelper.h"
#include "mediatestsupport.h"
#include "translationcontroller.h"

namespace {

// The order matters, because alreadyCopied() compares this list with languageFoldersToWipe() item
// by item. Estonian stands here as ee_ee. The folder et_et is not in the list, and several tests
// rely on it surviving a copy in another language.
const QStringList kListed = {"de_de", "cz_cz", "nl_nl", "en_gb", "us_us", "ee_ee", "fr_fr", "hu_hu",
                             "it_it", "lt_lt", "pl_pl", "ru_ru", "pt_pt", "es_es", "se_se"};

// The library's own patterns plus the signature files. With them a signature in the root takes up
// a number just as a picture or a video does.
QStringList filters()
{
    return MediaFilesController::getInstance()->allFilters() + QStringList{"*.sha256"};
}

} // namespace

// The copy tests run the real controller and its worker thread on plain folders, then compare what
// lies on the card. A test fills card and stick with makeFile(), runs the job through copyFrom()
// and checks the folders and the counters of the returned Job. The controller is shared by the
// tests, so the order of the slots counts: once stoppingLeavesNoHalfFile() has run, no further
// copy is possible.
class MediaCopyTest : public QObject
{
    Q_OBJECT

    MediaFilesController *media = nullptr;
    // An ordinary folder that plays the part of the mounted stick. init() empties it.
    QString stick;

    // What one job reported. The defaults describe a job that did not end in time, so a test
    // should check ended before it trusts the flags.
    struct Job
    {
        int perFile = 0;      // copyFileFinished, forwarded as mediaModelCustomChanged
        bool ended = false;   // copyFilesFinished with the same object
        bool withoutRoom = false; // the maker media found no room beside the old ones
        bool studioWithoutRoom = false; // a studio file of the root found no room
    };

    // Runs one copy job from a stick folder and waits for its end.
    Job copyFrom(const QString &root)
    {
        Job job;
        // Both spies are attached before the job starts, so that no signal of a quick job is
        // missed.
        QSignalSpy perFile(media, &MediaFilesController::mediaModelCustomChanged);
        QSignalSpy ended(media, &MediaFilesController::copyFilesFinished);
        auto *info = new VideoPathInfo(QStorageInfo(root), nullptr, root);
        media->startCopyMediaFiles(info);
        // Waiting runs the event loop, which the signals need to arrive from the worker thread.
        // After 20 seconds the function gives up without deleting the record, as the worker may
        // still be using it.
        if (!QTest::qWaitFor([&] { return ended.count() == 1; }, 20000))
            return job;
        // The pointer that comes back must be the record that was handed in. This and the two
        // flags are read before the record is deleted, since it still belongs to this function
        // after the job.
        job.ended = ended.first().first().value<VideoPathInfo *>() == info;
        job.perFile = perFile.count();
        job.withoutRoom = info->makerMediaWithoutRoom();
        job.studioWithoutRoom = info->studioMediaWithoutRoom();
        delete info;
        return job;
    }

    // The tests use 0 for de_de, 6 for et_et, 9 for nl_nl and 63 for a number that has no maker
    // media.
    void setLanguage(uint8_t language) { TranslationController::getInstance()->onSetLanguage(language); }

private slots:
    void initTestCase()
    {
        // The card folder lies inside this directory, and init() wipes it before each test. When
        // this check fails, Qt Test runs none of the tests, so nothing is wiped without a sysroot.
        QVERIFY(!qEnvironmentVariableIsEmpty("KX30_SYSROOT"));
        TranslationController::getInstance()->setCatalogueDirectory(QStringLiteral(":/none"));
        media = MediaFilesController::getInstance();
        stick = qEnvironmentVariable("KX30_TEST_DIR") + "/stick";
    }

    // Runs before each test function and again before each data row, so a row does not see the
    // files, links or language of the one before.
    void init()
    {
        wipeSdCard();
        QDir(stick).removeRecursively();
        QDir().mkpath(stick);
        setLanguage(0);
    }

    // The expected number is the smallest one that no media file directly in the root has taken.
    void numbering_data()
    {
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<int>("next");
        QTest::newRow("empty") << QStringList() << 1;
        QTest::newRow("gap at 2") << QStringList{"0001a.mp4", "0003b.mp4"} << 2;
        QTest::newRow("gap at 3") << QStringList{"0001a.mp4", "0002b.jpg", "0004c.png"} << 3;
        // Three files take just two numbers. Counting the files would give 4, but the first gap is
        // 3.
        QTest::newRow("twice 0001") << QStringList{"0001a.mp4", "0001b.mp4", "0002c.mp4"} << 3;
        QTest::newRow("signature numbers count") << QStringList{"0001a.mp4", "0002a.sha256"} << 3;
        QTest::newRow("other files do not count") << QStringList{"0001a.txt", "0002b"} << 1;
        // A name without digits takes no number, and numbers in a subfolder are not looked at, so
        // 0001 is still free.
        QTest::newRow("unnumbered and folders") << QStringList{"clip.mp4", "de_de/0001x.mp4"} << 1;
        QTest::newRow("order of names") << QStringList{"0002b.mp4", "0001a.mp4", "abc.mp4"} << 3;
        // 00021b.mp4 is read as 0002, so 1 and 2 are taken and 3 comes next.
        QTest::newRow("five digits count by their first four") << QStringList{"0001a.mp4", "00021b.mp4"} << 3;
    }

    void numbering()
    {
        QFETCH(QStringList, present);
        QFETCH(int, next);
        for (const QString &name : present)
            QVERIFY(makeFile(sdRoot() + "/" + name));
        // Asks the helper directly, without a job or the worker thread.
        QCOMPARE(MediaFilesCopyHelper::nextFreeNumber(sdRoot(), filters()), next);
    }

    // Studio numbers never take a maker number (the lookups would read the file as the
    // maker's medium) nor a fifth digit.
    void numberSkipsMakerNumbers_data()
    {
        QTest::addColumn<int>("taken");   // 0001 up to this number are in the root
        QTest::addColumn<int>("next");    // 0: none left
        // After 1000 the numbers 1001 to 1099 are passed over and 1100 follows. The row that ends
        // at 2000 shows the same for 2001 to 2099.
        QTest::newRow("up to 1000") << 1000 << 1100;
        QTest::newRow("up to 1099") << 1099 << 1100;
        QTest::newRow("up to 2000") << 2000 << 2100;
        QTest::newRow("up to 9998") << 9998 << 9999;
        // 9999 is the last number with four digits, so 0 is the answer when nothing is left.
        QTest::newRow("all of them") << 9999 << 0;
    }

    void numberSkipsMakerNumbers()
    {
        QFETCH(int, taken);
        QFETCH(int, next);
        // The number is padded to four digits, so 7 becomes 0007.jpg. The files are empty because
        // the names alone decide.
        for (int n = 1; n <= taken; ++n)
            QVERIFY(makeFile(sdRoot() + QStringLiteral("/%1.jpg").arg(n, 4, 10, QLatin1Char('0')), QByteArray("")));
        QCOMPARE(MediaFilesCopyHelper::nextFreeNumber(sdRoot(), filters()), next);
    }

    void studioFilesTakeNoMakerNumber()
    {
        for (int n = 1; n <= 1000; ++n)
            QVERIFY(makeFile(sdRoot() + QStringLiteral("/%1.jpg").arg(n, 4, 10, QLatin1Char('0')), QByteArray("")));
        QVERIFY(makeFile(stick + "/a.png"));
        QVERIFY(makeFile(stick + "/b.png"));
        // Both pictures are copied, and the second must continue at 1101 and not start a new
        // search at a maker number.
        QCOMPARE(copyFrom(stick).perFile, 2);
        const QStringList added = entriesOf(sdRoot()).filter(QRegularExpression("[ab]\\.png$"));
        // The order in which the worker meets the two files is not fixed, so either may get 1100.
        QVERIFY2(added == (QStringList{"1100a.png", "1101b.png"}) || added == (QStringList{"1100b.png", "1101a.png"}),
                 qPrintable(added.join(' ')));
    }

    void whatFitsIsCopiedAndTheRestLogged()
    {
        // Free: 0005 and 9999 only.
        for (int n = 1; n <= 9998; ++n) {
            // Leaves out 0005, so that one gap and the very last number are free for the three
            // files on the stick.
            if (n != 5)
                QVERIFY(makeFile(sdRoot() + QStringLiteral("/%1.jpg").arg(n, 4, 10, QLatin1Char('0')), QByteArray("")));
        }
        for (const char *name : {"a.png", "b.png", "c.png"})
            QVERIFY(makeFile(stick + "/" + name));
        // Which file is left over depends on the order of the copy, so the pattern accepts any of
        // the three names. The count of 1 is fixed.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Media copy: 1 files of the stick's root were not "
                                                              "copied, every studio number up to 9999 is taken "
                                                              "\\(first: [abc]\\.png\\)$"));
        const Job job = copyFrom(stick);
        QVERIFY(job.ended);
        // The file that got no number gives no per-file signal, while the job as a whole still
        // ends.
        QCOMPARE(job.perFile, 2);
        const QStringList added = entriesOf(sdRoot()).filter(QRegularExpression("[abc]\\.png$"));
        QCOMPARE(added.size(), 2);
        QVERIFY2(added.at(0).startsWith("0005") && added.at(1).startsWith("9999"), qPrintable(added.join(' ')));
        // No name may begin with five digits, as 10000c.png would if the count simply went on.
        QCOMPARE(entriesOf(sdRoot()).filter(QRegularExpression("^\\d{5}")), QStringList());
    }

    void alreadyCopied()
    {
        QVERIFY(makeFile(sdRoot() + "/0007clip.mp4"));
        // The four digits are dropped before the names are compared, so 0007clip.mp4 counts as
        // clip.mp4.
        QVERIFY(MediaFilesCopyHelper::isAlreadyCopied(sdRoot(), "clip.mp4", filters()));
        QVERIFY(!MediaFilesCopyHelper::isAlreadyCopied(sdRoot(), "clip.jpg", filters()));
        // The stored name does end in lip.mp4, but the whole rest after the number has to match,
        // not just its end.
        QVERIFY(!MediaFilesCopyHelper::isAlreadyCopied(sdRoot(), "lip.mp4", filters()));
        QCOMPARE(MediaFilesCopyHelper::languageFoldersToWipe(), kListed);
    }

    void rootFilesAreNumberedAndCopiedOnce()
    {
        // 3 MiB and 17 bytes, 3145745 in all. The odd remainder makes sure that the end of the
        // file is copied too when the worker goes by blocks.
        QVERIFY(makeFile(stick + "/clip.mp4", QByteArray(3 * 1024 * 1024 + 17, 'v')));
        QVERIFY(makeFile(stick + "/clip.sha256", "signature"));
        QVERIFY(makeFile(stick + "/readme.txt"));
        const Job first = copyFrom(stick);
        QVERIFY(first.ended);
        // The readme has no media extension and is not counted. The signature is copied and
        // numbered like a medium of its own.
        QCOMPARE(first.perFile, 2);
        const QStringList names = entriesOf(sdRoot());
        QVERIFY2(names == (QStringList{"0001clip.mp4", "0002clip.sha256"})
                     || names == (QStringList{"0001clip.sha256", "0002clip.mp4"}),
                 qPrintable(names.join(' ')));
        // Cutting off the four digits gives the name on the stick, whose content must be
        // identical.
        for (const QString &name : names)
            QCOMPARE(readFile(sdRoot() + "/" + name), readFile(stick + "/" + name.mid(4)));

        // The same stick again: nothing new, no per-file signal, but the job still ends.
        const Job again = copyFrom(stick);
        QVERIFY(again.ended);
        QCOMPARE(again.perFile, 0);
        QCOMPARE(entriesOf(sdRoot()), names);
    }

    void noFileMakesRoom()
    {
        // The root already holds the number 0001 twice. The new file must take 0003 and leave both
        // of them in place.
        for (const char *name : {"0001a.mp4", "0001b.mp4", "0002c.mp4"})
            QVERIFY(makeFile(sdRoot() + "/" + name));
        QVERIFY(makeFile(stick + "/new.jpg"));
        QCOMPARE(copyFrom(stick).perFile, 1);
        QCOMPARE(entriesOf(sdRoot()), (QStringList{"0001a.mp4", "0001b.mp4", "0002c.mp4", "0003new.jpg"}));
    }

    void gapsAreFilled()
    {
        QVERIFY(makeFile(sdRoot() + "/0001a.mp4"));
        QVERIFY(makeFile(sdRoot() + "/0003b.mp4"));
        QVERIFY(makeFile(stick + "/one.png"));
        QCOMPARE(copyFrom(stick).perFile, 1);
        QVERIFY(QFileInfo::exists(sdRoot() + "/0002one.png"));
    }

    void languageFolderIsReplaced()
    {
        // Each listed folder gets an old file, to show that a successful German copy also clears
        // the other listed languages.
        for (const QString &code : kListed)
            QVERIFY(makeFile(sdRoot() + "/" + code + "/1001_old.mp4"));
        QVERIFY(makeFile(sdRoot() + "/de_de/2005_old.jpg"));
        QVERIFY(makeFile(sdRoot() + "/et_et/1001_et.mp4"));
        QVERIFY(makeFile(sdRoot() + "/xx_yy/keep.mp4"));
        QVERIFY(makeFile(sdRoot() + "/0001studio.mp4"));
        QVERIFY(makeFile(stick + "/de_de/1001_x.mp4", "new maker video"));
        QVERIFY(makeFile(stick + "/de_de/1001_x.sha256", "new signature"));
        // It has a media extension but no maker number, so it must not end up in the language
        // folder.
        QVERIFY(makeFile(stick + "/de_de/notes.txt.mp4"));

        const Job job = copyFrom(stick);
        QVERIFY(job.ended);
        // Two files are copied, yet three signals come: the signal stands for a media file that
        // was dealt with, copied or not.
        QCOMPARE(job.perFile, 3);
        QVERIFY(!job.withoutRoom);
        // The listed folders other than de_de are gone. What stays is the studio file, et_et and
        // xx_yy, which are not in the list.
        QCOMPARE(entriesOf(sdRoot()), (QStringList{"0001studio.mp4", "de_de", "et_et", "xx_yy"}));
        QCOMPARE(entriesOf(sdRoot() + "/de_de"), (QStringList{"1001_x.mp4", "1001_x.sha256"}));
        QCOMPARE(readFile(sdRoot() + "/de_de/1001_x.mp4"), QByteArray("new maker video"));
        QCOMPARE(entriesOf(sdRoot() + "/et_et"), QStringList{"1001_et.mp4"});
        QCOMPARE(entriesOf(sdRoot() + "/xx_yy"), QStringList{"keep.mp4"});
    }

    // The maker's media of every language folder, byte for byte.
    static QMap<QString, QByteArray> makerMedia()
    {
        QMap<QString, QByteArray> files;
        // et_et is added because it holds maker media without being in the wipe list. The map is
        // keyed by folder and name, so a moved, missing or altered file shows up in one
        // comparison.
        for (const QString &code : kListed + QStringList{"et_et"}) {
            for (const QString &name : entriesOf(sdRoot() + "/" + code))
                files.insert(code + "/" + name, readFile(sdRoot() + "/" + code + "/" + name));
        }
        return files;
    }

    void failedMakerCopyKeepsEveryLanguage_data()
    {
        QTest::addColumn<bool>("fullCard");
        QTest::addColumn<QStringList>("onStick");
        // A signature without a picture or video is no reason to replace anything, even though the
        // card has room.
        QTest::newRow("only a signature") << false << QStringList{"de_de/1099.sha256"};
        QTest::newRow("full card, video") << true << QStringList{"de_de/1001_x.mp4"};
        QTest::newRow("full card, video and signature")
            << true << QStringList{"de_de/1001_x.sha256", "de_de/1001_x.mp4", "clip.jpg"};
    }

    void failedMakerCopyKeepsEveryLanguage()
    {
        QFETCH(bool, fullCard);
        QFETCH(QStringList, onStick);
        FullDisk::ScopedMount card;
        if (fullCard) {
            // The small file system is mounted before the old media are written. Files made
            // earlier would be hidden beneath it.
            const QString reason = card.mount(sdRoot(), 256);
            // A reason is returned when the mount is not possible here. The row is then skipped
            // and does not count as a failure.
            if (!reason.isEmpty())
                QSKIP(qPrintable(reason));
        }
        QVERIFY(makeFile(sdRoot() + "/de_de/1001_old.mp4", "old German video"));
        QVERIFY(makeFile(sdRoot() + "/de_de/1001_old.sha256", "old German signature"));
        QVERIFY(makeFile(sdRoot() + "/nl_nl/2001_old.jpg", "old Dutch picture"));
        QVERIFY(makeFile(sdRoot() + "/et_et/1002_old.png", "old Estonian picture"));
        QVERIFY(makeFile(sdRoot() + "/0001studio.mp4", "studio"));
        const QMap<QString, QByteArray> before = makerMedia();
        // Makes sure that the comparison after the job is made with the four old files and not
        // between two empty maps.
        QCOMPARE(before.size(), 4);
        if (fullCard)
            QVERIFY(FullDisk::fill(sdRoot()));
        // These files lie on the stick, outside the full file system, so they can still be written
        // after the card was filled.
        for (const QString &name : onStick)
            QVERIFY(makeFile(stick + "/" + name, QByteArray(64 * 1024, 'n')));

        if (fullCard) {
            // The system's reason, and no word of a previous file where there was none.
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(
                "^Media file not copied: .*/stick/de_de/1001_x\\.(mp4|sha256)\" to \".*/\\.kx30-maker-staging/1001_x\\.(mp4|sha256)\" - \"write error: No space left on device\"$"));
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Maker media not replaced: not every file"));
        } else {
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Maker media not replaced: .* holds no media file"));
        }
        // 0001studio.mp4 is on the card, so this picture would become 0002clip.jpg. It fails for
        // lack of room as well, but as a studio file it has a message of its own.
        if (onStick.contains("clip.jpg")) {
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(
                "^Media file not copied: .*/stick/clip.jpg\" to \".*/0002clip.jpg\" - \"write error: No space left on device\"$"));
        }
        const Job job = copyFrom(stick);
        QVERIFY(job.ended);
        // Told apart from other failures: the page says the card has no room for them.
        QCOMPARE(job.withoutRoom, fullCard);
        QCOMPARE(makerMedia(), before);
        QStringList root = entriesOf(sdRoot());
        // The file that fills the card belongs to the test and is taken out before the folder is
        // compared.
        root.removeAll(FullDisk::fillerName());
        // No staging folder, nothing half written.
        QCOMPARE(root, (QStringList{"0001studio.mp4", "de_de", "et_et", "nl_nl"}));
    }

    void studioFileWithoutRoomIsReported_data()
    {
        QTest::addColumn<QStringList>("onStick");
        QTest::addColumn<QStringList>("copied");
        QTest::addColumn<bool>("withoutRoom");
        // A card of 256 KiB: a 1 KiB picture fits, a 512 KiB video does not.
        QTest::newRow("fits") << QStringList{"small.jpg"} << QStringList{"0001small.jpg"} << false;
        QTest::newRow("too big") << QStringList{"big.mp4"} << QStringList() << true;
        // The small picture gets 0001 in either order. If the video is tried first and fails, its
        // number is free again.
        QTest::newRow("too big beside one that fits")
            << QStringList{"big.mp4", "small.jpg"} << QStringList{"0001small.jpg"} << true;
    }

    // A studio file the card has no room for is not copied, nothing of it stays on the
    // card, and the job's result says so (the page tells the technician).
    void studioFileWithoutRoomIsReported()
    {
        QFETCH(QStringList, onStick);
        QFETCH(QStringList, copied);
        QFETCH(bool, withoutRoom);
        FullDisk::ScopedMount card;
        const QString reason = card.mount(sdRoot(), 256);
        if (!reason.isEmpty())
            QSKIP(qPrintable(reason));
        for (const QString &name : onStick)
            QVERIFY(makeFile(stick + "/" + name, QByteArray(name == "big.mp4" ? 512 * 1024 : 1024, 's')));
        if (withoutRoom) {
            // The video is tried as 0001 when it comes first and as 0002 when the picture was
            // copied before it.
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(
                "^Media file not copied: .*/stick/big.mp4\" to \".*/000[12]big.mp4\" - \"write error: No space left on device\"$"));
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Media copy: the SD card has no room for every studio file"));
        }
        const Job job = copyFrom(stick);
        QVERIFY(job.ended);
        QCOMPARE(job.studioWithoutRoom, withoutRoom);
        // The two flags are kept apart: there are no maker media on this stick, so theirs stays
        // false even when the studio flag is set.
        QVERIFY(!job.withoutRoom);
        // Neither the file nor a part of it.
        QCOMPARE(entriesOf(sdRoot()), copied);
    }

    void interruptedReplacementIsUndone()
    {
        // As a power cut in the middle of a replacement leaves the card: the old German
        // folder moved aside, the new media in the staging folder.
        QVERIFY(makeFile(sdRoot() + "/.kx30-maker-old-de_de/1001_old.mp4", "old"));
        QVERIFY(makeFile(sdRoot() + "/.kx30-maker-staging/1001_half.mp4", "ha"));
        // Here the new folder is already in place, so the one moved aside is superseded and must
        // be dropped. For de_de no current folder exists, and the old one has to come back.
        QVERIFY(makeFile(sdRoot() + "/.kx30-maker-old-nl_nl/1001_nl.mp4", "superseded"));
        QVERIFY(makeFile(sdRoot() + "/nl_nl/1001_nl.mp4", "current"));
        QVERIFY(makeFile(stick + "/clip.jpg"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("restored the language folder of an interrupted copy.*de_de"));
        // The stick holds just a studio picture. The clean-up of the earlier job therefore does
        // not depend on maker media being copied now.
        QCOMPARE(copyFrom(stick).perFile, 1);
        // The list also shows that the staging folder and both folders moved aside are gone.
        QCOMPARE(entriesOf(sdRoot()), (QStringList{"0001clip.jpg", "de_de", "nl_nl"}));
        QCOMPARE(readFile(sdRoot() + "/de_de/1001_old.mp4"), QByteArray("old"));
        QCOMPARE(readFile(sdRoot() + "/nl_nl/1001_nl.mp4"), QByteArray("current"));
    }

    void languageFolderIsCreatedWhenMissing()
    {
        // The card has no nl_nl folder yet, so nothing is replaced. The German folder is then
        // kept, unlike in languageFolderIsReplaced(), where the current language already had a
        // folder and the others were cleared.
        setLanguage(9);   // nl_nl
        QVERIFY(makeFile(sdRoot() + "/de_de/1001_de.mp4"));
        QVERIFY(makeFile(stick + "/nl_nl/2001_nl.jpg"));
        QVERIFY(makeFile(stick + "/nl_nl/2001_nl.sha256"));
        QCOMPARE(copyFrom(stick).perFile, 2);
        QCOMPARE(entriesOf(sdRoot() + "/nl_nl"), (QStringList{"2001_nl.jpg", "2001_nl.sha256"}));
        QCOMPARE(entriesOf(sdRoot() + "/de_de"), QStringList{"1001_de.mp4"});
    }

    void estonianUsesItsFolderCode()
    {
        setLanguage(6);   // et_et
        QVERIFY(makeFile(sdRoot() + "/et_et/1001_old.mp4"));
        QVERIFY(makeFile(sdRoot() + "/ee_ee/1001_ee.mp4"));
        QVERIFY(makeFile(stick + "/et_et/1002_new.mp4"));
        QVERIFY(makeFile(stick + "/ee_ee/1003_no.mp4"));
        // Both files on the stick are signalled, but the one in ee_ee is not copied, as the
        // current language reads et_et.
        QCOMPARE(copyFrom(stick).perFile, 2);
        // The old ee_ee folder is cleared as a listed language, and et_et is replaced as the
        // current one.
        QCOMPARE(entriesOf(sdRoot()), QStringList{"et_et"});
        QCOMPARE(entriesOf(sdRoot() + "/et_et"), QStringList{"1002_new.mp4"});
    }

    void noMakerContentErasesNothing()
    {
        QVERIFY(makeFile(sdRoot() + "/de_de/1005_old.mp4"));
        QVERIFY(makeFile(sdRoot() + "/nl_nl/1001_nl.mp4"));
        QVERIFY(makeFile(stick + "/de_de/notes.txt.mp4"));
        // 0001 is a studio number, so this file is not maker media although it lies in the
        // language folder.
        QVERIFY(makeFile(stick + "/de_de/0001_studio.mp4"));
        QCOMPARE(copyFrom(stick).perFile, 2);
        // With nothing to put in their place, neither the current language's old media nor those
        // of other languages may be erased.
        QCOMPARE(entriesOf(sdRoot() + "/de_de"), QStringList{"1005_old.mp4"});
        QCOMPARE(entriesOf(sdRoot() + "/nl_nl"), QStringList{"1001_nl.mp4"});
    }

    void otherFoldersCopyNothing()
    {
        QVERIFY(makeFile(sdRoot() + "/de_de/1005_old.mp4"));
        QVERIFY(makeFile(stick + "/nl_nl/1001_nl.mp4"));
        // A language folder counts directly under the stick's root. One level deeper it is an
        // ordinary folder.
        QVERIFY(makeFile(stick + "/videos/de_de/1002_deep.mp4"));
        QVERIFY(makeFile(stick + "/videos/clip.mp4"));
        // Three signals and no copy: files in subfolders are found and reported, but those in
        // other folders are left where they are.
        QCOMPARE(copyFrom(stick).perFile, 3);
        QCOMPARE(entriesOf(sdRoot()), QStringList{"de_de"});
        QCOMPARE(entriesOf(sdRoot() + "/de_de"), QStringList{"1005_old.mp4"});
    }

    void noLanguageCopiesNoMakerMedia()
    {
        setLanguage(63);
        QVERIFY(makeFile(sdRoot() + "/de_de/1005_old.mp4"));
        QVERIFY(makeFile(stick + "/de_de/1001_x.mp4"));
        QVERIFY(makeFile(stick + "/clip.jpg"));
        // Without a language folder to use, the maker video is passed over, while the studio
        // picture in the root is still copied.
        QCOMPARE(copyFrom(stick).perFile, 2);
        QCOMPARE(entriesOf(sdRoot()), (QStringList{"0001clip.jpg", "de_de"}));
        QCOMPARE(entriesOf(sdRoot() + "/de_de"), QStringList{"1005_old.mp4"});
    }

    void linksAreNotCopied()
    {
        const QString outside = qEnvironmentVariable("KX30_TEST_DIR") + "/outside";
        QVERIFY(makeFile(outside + "/1001_secret.mp4"));
        QVERIFY(makeFile(outside + "/secret.jpg"));
        // One link to a file and one to a folder that carries the current language's name.
        // Followed, they would bring in a studio picture and a maker video from outside the stick.
        QVERIFY(QFile::link(outside + "/secret.jpg", stick + "/link.jpg"));
        QVERIFY(QFile::link(outside, stick + "/de_de"));
        QVERIFY(makeFile(stick + "/real.jpg"));
        // The single signal is for real.jpg, so links are not even counted as files found.
        QCOMPARE(copyFrom(stick).perFile, 1);
        QCOMPARE(entriesOf(sdRoot()), QStringList{"0001real.jpg"});
    }

    void refusedSticksStillEnd_data()
    {
        QTest::addColumn<QString>("root");
        QTest::newRow("file system root") << "/";
        QTest::newRow("root with a trailing slash") << "//";
        // The marks beginning with @ are replaced by real paths in the test. A row without a mark,
        // such as the relative one, is used as it stands.
        QTest::newRow("holds the SD card") << "@sysroot";
        QTest::newRow("is the SD card") << "@sd";
        QTest::newRow("on the SD card") << "@sd/de_de";
        QTest::newRow("not a folder") << "@stick/clip.mp4";
        QTest::newRow("missing") << "@stick/gone";
        QTest::newRow("relative") << "stick";
    }

    void refusedSticksStillEnd()
    {
        QFETCH(QString, root);
        root.replace("@sysroot", qEnvironmentVariable("KX30_SYSROOT"))
            .replace("@sd", sdRoot())
            .replace("@stick", stick);
        QVERIFY(makeFile(stick + "/clip.mp4"));
        QVERIFY(makeFile(sdRoot() + "/de_de/1001_x.mp4"));
        // In the row that uses de_de on the card as the stick, this file would lie in the stick's
        // root and would be copied as a studio file if the path were accepted.
        QVERIFY(makeFile(sdRoot() + "/de_de/clip.mp4"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Media copy refused"));
        const Job job = copyFrom(root);
        // A refused job must still report its end with the same record, because the caller waits
        // for that signal and owns the record.
        QVERIFY(job.ended);
        QCOMPARE(job.perFile, 0);
        QCOMPARE(entriesOf(sdRoot()), QStringList{"de_de"});
        QCOMPARE(entriesOf(sdRoot() + "/de_de"), (QStringList{"1001_x.mp4", "clip.mp4"}));
    }

    void failedCopyIsNamedAndTheJobGoesOn()
    {
        // A folder holds the name the file would get.
        QVERIFY(QDir().mkpath(sdRoot() + "/0001a.jpg"));
        QVERIFY(makeFile(stick + "/a.jpg"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Media file not copied: .*/stick/a.jpg.*target exists"));
        const Job job = copyFrom(stick);
        QVERIFY(job.ended);
        // The failed file is signalled as well, so the per-file count does not tell how many files
        // arrived.
        QCOMPARE(job.perFile, 1);
        QVERIFY(QFileInfo(sdRoot() + "/0001a.jpg").isDir());
        QCOMPARE(entriesOf(sdRoot()), QStringList{"0001a.jpg"});
    }

    void twoJobsInARow()
    {
        const QString second = qEnvironmentVariable("KX30_TEST_DIR") + "/stick2";
        // init() empties just the first stick, so the second one is cleared here.
        QDir(second).removeRecursively();
        QVERIFY(makeFile(stick + "/one.jpg"));
        QVERIFY(makeFile(second + "/two.jpg"));
        QSignalSpy ended(media, &MediaFilesController::copyFilesFinished);
        auto *a = new VideoPathInfo(QStorageInfo(stick), nullptr, stick);
        auto *b = new VideoPathInfo(QStorageInfo(second), nullptr, second);
        // The second job is requested while the first may still be running. It has to wait its
        // turn, and a null record after it must do no harm.
        media->startCopyMediaFiles(a);
        media->startCopyMediaFiles(b);
        media->startCopyMediaFiles(nullptr);
        QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 2, 20000);
        // The ends come in the order of the requests, with the records that were handed in. The
        // numbers 0001 and 0002 below show that the second job saw the file of the first.
        QCOMPARE(ended.at(0).first().value<VideoPathInfo *>(), a);
        QCOMPARE(ended.at(1).first().value<VideoPathInfo *>(), b);
        delete a;
        delete b;
        QCOMPARE(entriesOf(sdRoot()), (QStringList{"0001one.jpg", "0002two.jpg"}));
    }

    void echoReachesTheBrokerBeforeTheConnectionCloses()
    {
        QVERIFY(makeFile(stick + "/clip.jpg"));
        QLocalServer server;
        QVERIFY(server.listen("mediaCopyEcho"));
        QLocalSocket broker;
        broker.connectToServer("mediaCopyEcho");
        QVERIFY(broker.waitForConnected(5000));
        QVERIFY(server.waitForNewConnection(5000));
        QLocalSocket *connection = server.nextPendingConnection();
        // The server is the parent of the socket it hands out. Without a parent the socket can be
        // deleted together with the record and is not deleted a second time with the server.
        connection->setParent(nullptr);

        // What the videos page does: start the job, echo the stick's root when it ends,
        // then delete the record, which sends the echo and closes.
        auto *info = new VideoPathInfo(QStorageInfo(stick), connection, stick);
        QCOMPARE(info->rootPath(), stick);
        QCOMPARE(info->connection(), static_cast<QIODevice *>(connection));
        QSignalSpy ended(media, &MediaFilesController::copyFilesFinished);
        // The echo is written and the record deleted in the same call, without returning to the
        // event loop in between. This is the case in which unsent data could be lost.
        connect(media, &MediaFilesController::copyFilesFinished, this, [](VideoPathInfo *vPI) {
            vPI->connection()->write(vPI->rootPath().toUtf8());
            delete vPI;
        });
        media->startCopyMediaFiles(info);
        // Just the count is looked at, because the pointer stored in the spy refers to a record
        // that has already been deleted.
        QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 20000);
        // The controller outlives this test. A connection left behind would delete the records of
        // later jobs, which their own tests delete too.
        disconnect(media, &MediaFilesController::copyFilesFinished, this, nullptr);
        // The page's side is closed; what it wrote before is there to read.
        QTRY_COMPARE(broker.state(), QLocalSocket::UnconnectedState);
        QCOMPARE(broker.readAll(), stick.toUtf8());
        QVERIFY(QFileInfo::exists(sdRoot() + "/0001clip.jpg"));
    }

    // Last: it ends the copy thread.
    void stoppingLeavesNoHalfFile()
    {
        // A large sparse file takes seconds to copy, so the job is stopped in the middle.
        const QString big = stick + "/big.mp4";
        QFile file(big);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // 4 GiB. The cast comes first because the shift would overflow an int.
        QVERIFY(file.resize(qint64(4) << 30));
        file.close();
        QSignalSpy ended(media, &MediaFilesController::copyFilesFinished);
        auto *info = new VideoPathInfo(QStorageInfo(stick), nullptr, stick);
        media->startCopyMediaFiles(info);
        // Gives the worker time to get into the file, so that the stop does not come before the
        // copy has begun.
        QTest::qWait(400);
        // The card is read right after this call, so the checks rely on the worker being finished
        // when it returns.
        media->shutdownCopyThread();
        if (QFileInfo::exists(sdRoot() + "/0001big.mp4"))
            QCOMPARE(QFileInfo(sdRoot() + "/0001big.mp4").size(), QFileInfo(big).size());
        // Nothing numbered, nothing temporary: the card is as before.
        QCOMPARE(entriesOf(sdRoot()), QStringList());
        // A request after the end is refused without a crash.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("after the copy thread ended"));
        media->startCopyMediaFiles(info);
        // Lets anything that was queued by the refused request run while the record still exists.
        // It is deleted on the next line.
        QCoreApplication::processEvents();
        delete info;
    }
};

int main(int argc, char **argv)
{
    // While the process has a single thread: full-card cases mount a small file system.
    FullDisk::enterPrivateMountNamespace();
    // The application comes after the mount namespace and before the tests, which need its event
    // loop for the signals of the copy thread.
    QCoreApplication app(argc, argv);
    MediaCopyTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_mediacopy.moc"
