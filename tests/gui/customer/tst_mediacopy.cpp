// The media copy from a USB stick, run by the media library's worker in its own thread:
// numbering, the studio's files in the root, the maker's media of the current language,
// refused sticks, links, the echo to the broker, and the end of the thread.
#include <QLocalServer>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QStorageInfo>
#include <QThread>
#include <QtTest>

#include "mediafilescontroller.h"
#include "mediafilescopyhelper.h"
#include "mediatestsupport.h"
#include "translationcontroller.h"

namespace {

const QStringList kListed = {"de_de", "cz_cz", "nl_nl", "en_gb", "us_us", "ee_ee", "fr_fr", "hu_hu",
                             "it_it", "lt_lt", "pl_pl", "ru_ru", "pt_pt", "es_es", "se_se"};

QStringList filters()
{
    return MediaFilesController::getInstance()->allFilters() + QStringList{"*.sha256"};
}

} // namespace

class MediaCopyTest : public QObject
{
    Q_OBJECT

    MediaFilesController *media = nullptr;
    QString stick;

    struct Job
    {
        int perFile = 0;      // copyFileFinished, forwarded as mediaModelCustomChanged
        bool ended = false;   // copyFilesFinished with the same object
    };

    // Runs one copy job from a stick folder and waits for its end.
    Job copyFrom(const QString &root)
    {
        Job job;
        QSignalSpy perFile(media, &MediaFilesController::mediaModelCustomChanged);
        QSignalSpy ended(media, &MediaFilesController::copyFilesFinished);
        auto *info = new VideoPathInfo(QStorageInfo(root), nullptr, root);
        media->startCopyMediaFiles(info);
        if (!QTest::qWaitFor([&] { return ended.count() == 1; }, 20000))
            return job;
        job.ended = ended.first().first().value<VideoPathInfo *>() == info;
        job.perFile = perFile.count();
        delete info;
        return job;
    }

    void setLanguage(uint8_t language) { TranslationController::getInstance()->onSetLanguage(language); }

private slots:
    void initTestCase()
    {
        QVERIFY(!qEnvironmentVariableIsEmpty("KX30_SYSROOT"));
        TranslationController::getInstance()->setCatalogueDirectory(QStringLiteral(":/none"));
        media = MediaFilesController::getInstance();
        stick = qEnvironmentVariable("KX30_TEST_DIR") + "/stick";
    }

    void init()
    {
        wipeSdCard();
        QDir(stick).removeRecursively();
        QDir().mkpath(stick);
        setLanguage(0);
    }

    void numbering_data()
    {
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<int>("next");
        QTest::newRow("empty") << QStringList() << 1;
        QTest::newRow("gap at 2") << QStringList{"0001a.mp4", "0003b.mp4"} << 2;
        QTest::newRow("gap at 3") << QStringList{"0001a.mp4", "0002b.jpg", "0004c.png"} << 3;
        QTest::newRow("twice 0001") << QStringList{"0001a.mp4", "0001b.mp4", "0002c.mp4"} << 3;
        QTest::newRow("signature numbers count") << QStringList{"0001a.mp4", "0002a.sha256"} << 3;
        QTest::newRow("other files do not count") << QStringList{"0001a.txt", "0002b"} << 1;
        QTest::newRow("unnumbered and folders") << QStringList{"clip.mp4", "de_de/0001x.mp4"} << 1;
        QTest::newRow("order of names") << QStringList{"0002b.mp4", "0001a.mp4", "abc.mp4"} << 3;
    }

    void numbering()
    {
        QFETCH(QStringList, present);
        QFETCH(int, next);
        for (const QString &name : present)
            QVERIFY(makeFile(sdRoot() + "/" + name));
        QCOMPARE(MediaFilesCopyHelper::nextFreeNumber(sdRoot(), filters()), next);
    }

    void numberAfterAllFourDigitNumbers()
    {
        for (int n = 1; n <= 9999; ++n)
            QVERIFY(makeFile(sdRoot() + QStringLiteral("/%1.jpg").arg(n, 4, 10, QLatin1Char('0')), QByteArray("")));
        QCOMPARE(MediaFilesCopyHelper::nextFreeNumber(sdRoot(), filters()), 10000);
        QVERIFY(makeFile(stick + "/new.png"));
        QCOMPARE(copyFrom(stick).perFile, 1);
        QVERIFY(QFileInfo::exists(sdRoot() + "/10000new.png"));
    }

    void alreadyCopied()
    {
        QVERIFY(makeFile(sdRoot() + "/0007clip.mp4"));
        QVERIFY(MediaFilesCopyHelper::isAlreadyCopied(sdRoot(), "clip.mp4", filters()));
        QVERIFY(!MediaFilesCopyHelper::isAlreadyCopied(sdRoot(), "clip.jpg", filters()));
        QVERIFY(!MediaFilesCopyHelper::isAlreadyCopied(sdRoot(), "lip.mp4", filters()));
        QCOMPARE(MediaFilesCopyHelper::languageFoldersToWipe(), kListed);
    }

    void rootFilesAreNumberedAndCopiedOnce()
    {
        QVERIFY(makeFile(stick + "/clip.mp4", QByteArray(3 * 1024 * 1024 + 17, 'v')));
        QVERIFY(makeFile(stick + "/clip.sha256", "signature"));
        QVERIFY(makeFile(stick + "/readme.txt"));
        const Job first = copyFrom(stick);
        QVERIFY(first.ended);
        QCOMPARE(first.perFile, 2);
        const QStringList names = entriesOf(sdRoot());
        QVERIFY2(names == (QStringList{"0001clip.mp4", "0002clip.sha256"})
                     || names == (QStringList{"0001clip.sha256", "0002clip.mp4"}),
                 qPrintable(names.join(' ')));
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
        for (const QString &code : kListed)
            QVERIFY(makeFile(sdRoot() + "/" + code + "/1001_old.mp4"));
        QVERIFY(makeFile(sdRoot() + "/de_de/2005_old.jpg"));
        QVERIFY(makeFile(sdRoot() + "/et_et/1001_et.mp4"));
        QVERIFY(makeFile(sdRoot() + "/xx_yy/keep.mp4"));
        QVERIFY(makeFile(sdRoot() + "/0001studio.mp4"));
        QVERIFY(makeFile(stick + "/de_de/1001_x.mp4", "new maker video"));
        QVERIFY(makeFile(stick + "/de_de/1001_x.sha256", "new signature"));
        QVERIFY(makeFile(stick + "/de_de/notes.txt.mp4"));

        const Job job = copyFrom(stick);
        QVERIFY(job.ended);
        QCOMPARE(job.perFile, 3);
        QCOMPARE(entriesOf(sdRoot()), (QStringList{"0001studio.mp4", "de_de", "et_et", "xx_yy"}));
        QCOMPARE(entriesOf(sdRoot() + "/de_de"), (QStringList{"1001_x.mp4", "1001_x.sha256"}));
        QCOMPARE(readFile(sdRoot() + "/de_de/1001_x.mp4"), QByteArray("new maker video"));
        QCOMPARE(entriesOf(sdRoot() + "/et_et"), QStringList{"1001_et.mp4"});
        QCOMPARE(entriesOf(sdRoot() + "/xx_yy"), QStringList{"keep.mp4"});
    }

    void languageFolderIsCreatedWhenMissing()
    {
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
        QCOMPARE(copyFrom(stick).perFile, 2);
        QCOMPARE(entriesOf(sdRoot()), QStringList{"et_et"});
        QCOMPARE(entriesOf(sdRoot() + "/et_et"), QStringList{"1002_new.mp4"});
    }

    void noMakerContentErasesNothing()
    {
        QVERIFY(makeFile(sdRoot() + "/de_de/1005_old.mp4"));
        QVERIFY(makeFile(sdRoot() + "/nl_nl/1001_nl.mp4"));
        QVERIFY(makeFile(stick + "/de_de/notes.txt.mp4"));
        QVERIFY(makeFile(stick + "/de_de/0001_studio.mp4"));
        QCOMPARE(copyFrom(stick).perFile, 2);
        QCOMPARE(entriesOf(sdRoot() + "/de_de"), QStringList{"1005_old.mp4"});
        QCOMPARE(entriesOf(sdRoot() + "/nl_nl"), QStringList{"1001_nl.mp4"});
    }

    void otherFoldersCopyNothing()
    {
        QVERIFY(makeFile(sdRoot() + "/de_de/1005_old.mp4"));
        QVERIFY(makeFile(stick + "/nl_nl/1001_nl.mp4"));
        QVERIFY(makeFile(stick + "/videos/de_de/1002_deep.mp4"));
        QVERIFY(makeFile(stick + "/videos/clip.mp4"));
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
        QCOMPARE(copyFrom(stick).perFile, 2);
        QCOMPARE(entriesOf(sdRoot()), (QStringList{"0001clip.jpg", "de_de"}));
        QCOMPARE(entriesOf(sdRoot() + "/de_de"), QStringList{"1005_old.mp4"});
    }

    void linksAreNotCopied()
    {
        const QString outside = qEnvironmentVariable("KX30_TEST_DIR") + "/outside";
        QVERIFY(makeFile(outside + "/1001_secret.mp4"));
        QVERIFY(makeFile(outside + "/secret.jpg"));
        QVERIFY(QFile::link(outside + "/secret.jpg", stick + "/link.jpg"));
        QVERIFY(QFile::link(outside, stick + "/de_de"));
        QVERIFY(makeFile(stick + "/real.jpg"));
        QCOMPARE(copyFrom(stick).perFile, 1);
        QCOMPARE(entriesOf(sdRoot()), QStringList{"0001real.jpg"});
    }

    void refusedSticksStillEnd_data()
    {
        QTest::addColumn<QString>("root");
        QTest::newRow("file system root") << "/";
        QTest::newRow("root with a trailing slash") << "//";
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
        QVERIFY(makeFile(sdRoot() + "/de_de/clip.mp4"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Media copy refused"));
        const Job job = copyFrom(root);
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
        QCOMPARE(job.perFile, 1);
        QVERIFY(QFileInfo(sdRoot() + "/0001a.jpg").isDir());
        QCOMPARE(entriesOf(sdRoot()), QStringList{"0001a.jpg"});
    }

    void twoJobsInARow()
    {
        const QString second = qEnvironmentVariable("KX30_TEST_DIR") + "/stick2";
        QDir(second).removeRecursively();
        QVERIFY(makeFile(stick + "/one.jpg"));
        QVERIFY(makeFile(second + "/two.jpg"));
        QSignalSpy ended(media, &MediaFilesController::copyFilesFinished);
        auto *a = new VideoPathInfo(QStorageInfo(stick), nullptr, stick);
        auto *b = new VideoPathInfo(QStorageInfo(second), nullptr, second);
        media->startCopyMediaFiles(a);
        media->startCopyMediaFiles(b);
        media->startCopyMediaFiles(nullptr);
        QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 2, 20000);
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
        connection->setParent(nullptr);

        // What the videos page does: start the job, echo the stick's root when it ends,
        // then delete the record, which sends the echo and closes.
        auto *info = new VideoPathInfo(QStorageInfo(stick), connection, stick);
        QCOMPARE(info->rootPath(), stick);
        QCOMPARE(info->connection(), static_cast<QIODevice *>(connection));
        QSignalSpy ended(media, &MediaFilesController::copyFilesFinished);
        connect(media, &MediaFilesController::copyFilesFinished, this, [](VideoPathInfo *vPI) {
            vPI->connection()->write(vPI->rootPath().toUtf8());
            delete vPI;
        });
        media->startCopyMediaFiles(info);
        QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 20000);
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
        QVERIFY(file.resize(qint64(4) << 30));
        file.close();
        QSignalSpy ended(media, &MediaFilesController::copyFilesFinished);
        auto *info = new VideoPathInfo(QStorageInfo(stick), nullptr, stick);
        media->startCopyMediaFiles(info);
        QTest::qWait(400);
        media->shutdownCopyThread();
        if (QFileInfo::exists(sdRoot() + "/0001big.mp4"))
            QCOMPARE(QFileInfo(sdRoot() + "/0001big.mp4").size(), QFileInfo(big).size());
        // Nothing numbered, nothing temporary: the card is as before.
        QCOMPARE(entriesOf(sdRoot()), QStringList());
        // A request after the end is refused without a crash.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("after the copy thread ended"));
        media->startCopyMediaFiles(info);
        QCoreApplication::processEvents();
        delete info;
    }
};

QTEST_MAIN(MediaCopyTest)
#include "tst_mediacopy.moc"
