// USB sticks on the videos page: the announcement server of the external display, which
// announced paths are taken, the copy onto the SD card, the echo that releases the stick
// (also after the service menu closed), foreign entries at the server's name, the media
// names of the selected numbers, which rows may be chosen and deleted, and what the page
// says when the card has no room for a stick's maker media.

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QPointer>
#include <QRegularExpression>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

#include "../../foreignuser.h"
#include "../../fulldisk.h"
#include "datastorage.h"
#include "kx30localsocket.h"
#include "mediafilescontroller.h"
#include "psmtestsupport.h"
#include "translationcontroller.h"
#include "videopathinfo.h"
#include "videosandpicturescontrollerpsm.h"

namespace {

void writeFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly), qPrintable(path));
    f.write(content);
}

// The broker's side of one announcement.
class Broker
{
public:
    bool announce(const QByteArray& bytes)
    {
        socket.connectToServer(Kx30Local::serverPath(QStringLiteral("kx30GuiExternalUsbNotify")));
        if (!socket.waitForConnected(1000))
            return false;
        socket.write(bytes);
        return socket.waitForBytesWritten(1000);
    }
    // Everything the GUI sent until it closed the connection.
    QByteArray echo(int timeoutMs = 10000)
    {
        QElapsedTimer t;
        t.start();
        while (socket.state() == QLocalSocket::ConnectedState && t.elapsed() < timeoutMs) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            socket.waitForReadyRead(20);
            received += socket.readAll();
        }
        received += socket.readAll();
        return received;
    }
    QLocalSocket socket;
    QByteArray received;
};

} // namespace

class TstVideosUsb : public QObject
{
    Q_OBJECT

    QString m_root;
    QString sdRoot() const { return m_root + "/media/sd_card"; }
    QString stick(const QString& name) const { return m_root + "/media/" + name; }
    // A stick's folder without what an earlier case left in it.
    QString emptyStick(const QString& name) const
    {
        const QString root = stick(name);
        QDir(root).removeRecursively();
        return root;
    }

    // The page's copies of sticks the broker announces, one at a time, each to its end.
    struct StickCopies
    {
        explicit StickCopies(VideosAndPicturesControllerPsm& page)
            : page(page),
              started(&page, &VideosAndPicturesControllerPsm::copyingMediaFileStarted),
              finished(&page, &VideosAndPicturesControllerPsm::copyingMediaFileFinished)
        {
        }
        void copy(const QString& root)
        {
            Broker broker;
            QVERIFY(broker.announce(root.toUtf8()));
            QTRY_COMPARE(started.count(), 1);
            page.copyingMediaFileIsRunning(started.takeFirst().first().value<VideoPathInfo*>());
            QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 20000);
            finished.clear();
            QCOMPARE(broker.echo(), root.toUtf8());
        }
        VideosAndPicturesControllerPsm& page;
        QSignalSpy started;
        QSignalSpy finished;
    };

    // The names of the studio's media the page lists, sorted.
    static QStringList listedStudioMedia()
    {
        QStringList listed;
        for (const MediaFilePsm& file : MediaFilesController::getInstance()->mediaModelCustom()->mediaFiles())
            listed << file.fileName;
        listed.sort();
        return listed;
    }

    // Studio files with a shared number, without a number, a link to a file outside the
    // card, a file that is no medium, and maker media, one number also on a studio file.
    void makeRowFixture()
    {
        writeFile(sdRoot() + "/0002clip.mp4", "video");
        writeFile(sdRoot() + "/0005a.png", "picture a");
        writeFile(sdRoot() + "/0005b.png", "picture b");
        writeFile(sdRoot() + "/logo.png", "logo");
        writeFile(sdRoot() + "/notes.txt", "notes");
        writeFile(sdRoot() + "/1003studio.png", "studio");
        writeFile(sdRoot() + "/de_de/1001_intro.mp4", "maker video");
        writeFile(sdRoot() + "/de_de/1003_maker.mp4", "maker video");
        writeFile(m_root + "/outside.png", "outside");
        QFile::remove(sdRoot() + "/0009link.png");
        QVERIFY(QFile::link(m_root + "/outside.png", sdRoot() + "/0009link.png"));
        MediaFilesController::getInstance()->updateMediaModels();
    }

private slots:
    void initTestCase()
    {
        psmtest::registerTypes();
        // Tests run below a private KX30_SYSROOT and, as the desktop run does, ask for its
        // folders to stand in for mounts.
        qputenv("KX30_DEMO_MOUNTS", "1");
        m_root = QFileInfo(qEnvironmentVariable("KX30_SYSROOT")).canonicalFilePath();
        QVERIFY2(!m_root.isEmpty(), "KX30_SYSROOT must name a private folder");
        QVERIFY(QDir().mkpath(sdRoot()));
        decodertest::setDisplayType(2);
        Kx30TelegramManager::getInstance();
        decodertest::stopStartupTimer();
        MediaFilesController::getInstance();
        // Every refusal logs its own line here.
        VideosAndPicturesControllerPsm::setLogInterval(0);
        // German (folder de_de) for the maker's media; no catalogues are needed.
        TranslationController::getInstance()->setCatalogueDirectory(QStringLiteral(":/none"));
        TranslationController::getInstance()->onSetLanguage(0);
    }

    void init()
    {
        QDir(sdRoot()).removeRecursively();
        QDir().mkpath(sdRoot());
    }

    void serverListensOnlyOnTheExternalDisplay()
    {
        decodertest::setDisplayType(1);
        {
            VideosAndPicturesControllerPsm internal;
            QVERIFY(!internal.isListening());
            // Nothing to tell on a display that takes no sticks.
            QVERIFY(internal.usbSticksReadable());
            QLocalSocket s;
            s.connectToServer(Kx30Local::serverPath(QStringLiteral("kx30GuiExternalUsbNotify")));
            QVERIFY(!s.waitForConnected(200));
        }
        decodertest::setDisplayType(2);
        {
            VideosAndPicturesControllerPsm external;
            QVERIFY(external.isListening());
            // Only its owner may connect.
            const QString path = Kx30Local::serverPath(QStringLiteral("kx30GuiExternalUsbNotify"));
            const QFileInfo info(path);
            QVERIFY2(info.exists(), qPrintable(path));
            QCOMPARE(info.permissions() & (QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ReadGroup
                                           | QFileDevice::WriteGroup),
                     QFileDevice::Permissions());
        }
        // Gone with the page.
        QLocalSocket s;
        s.connectToServer(Kx30Local::serverPath(QStringLiteral("kx30GuiExternalUsbNotify")));
        QVERIFY(!s.waitForConnected(200));
    }

    void announcementIsCopiedAndEchoedUpToTheZeroByte()
    {
        const QString stickRoot = stick(QStringLiteral("Stick \xc3\xa4"));
        writeFile(stickRoot + "/clip.mp4", "video");
        VideosAndPicturesControllerPsm page;
        QSignalSpy started(&page, &VideosAndPicturesControllerPsm::copyingMediaFileStarted);
        QSignalSpy finished(&page, &VideosAndPicturesControllerPsm::copyingMediaFileFinished);

        Broker broker;
        QVERIFY(broker.announce(stickRoot.toUtf8() + QByteArray("\0garbage", 8)));
        QTRY_COMPARE(started.count(), 1);
        auto* info = started.first().first().value<VideoPathInfo*>();
        QVERIFY(info);
        QCOMPARE(info->rootPath(), stickRoot);
        QCOMPARE(page.pendingAnnouncements(), 1);

        page.copyingMediaFileIsRunning(info);
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 10000);
        // Exactly the root path's UTF-8 bytes, then the connection closes.
        QCOMPARE(broker.echo(), stickRoot.toUtf8());
        QCOMPARE(broker.socket.state(), QLocalSocket::UnconnectedState);
        QVERIFY(QFile::exists(sdRoot() + "/0001clip.mp4"));
        QCOMPARE(page.pendingAnnouncements(), 0);
    }

    void closingTheMenuDuringACopyStillReleasesTheStick()
    {
        const QString stickRoot = stick(QStringLiteral("closing"));
        writeFile(stickRoot + "/a.png", "picture");
        Broker broker;
        {
            VideosAndPicturesControllerPsm page;
            QSignalSpy started(&page, &VideosAndPicturesControllerPsm::copyingMediaFileStarted);
            QVERIFY(broker.announce(stickRoot.toUtf8()));
            QTRY_COMPARE(started.count(), 1);
            page.copyingMediaFileIsRunning(started.first().first().value<VideoPathInfo*>());
        } // the service menu closes; the copy's end arrives later
        QCOMPARE(broker.echo(), stickRoot.toUtf8());
        QVERIFY(QFile::exists(sdRoot() + "/0001a.png"));
    }

    void announcementWithoutCopyIsClosedWhenThePageGoes()
    {
        const QString stickRoot = stick(QStringLiteral("left"));
        QVERIFY(QDir().mkpath(stickRoot));
        Broker broker;
        QPointer<VideoPathInfo> info;
        {
            VideosAndPicturesControllerPsm page;
            QSignalSpy started(&page, &VideosAndPicturesControllerPsm::copyingMediaFileStarted);
            QVERIFY(broker.announce(stickRoot.toUtf8()));
            QTRY_COMPARE(started.count(), 1);
            info = started.first().first().value<VideoPathInfo*>();
            QVERIFY(info);
        }
        QVERIFY(info.isNull());
        // Closed without an echo: the stick stays mounted.
        QCOMPARE(broker.echo(), QByteArray());
    }

    void refusedAnnouncementsAreClosedWithoutCopyOrEcho_data()
    {
        QTest::addColumn<QByteArray>("announcement");
        QTest::addColumn<QString>("rule"); // the reason the refusal names
        QTest::newRow("root") << QByteArray("/") << "the root file system";
        QTest::newRow("SD root") << QByteArray("@SD") << "the SD card";
        QTest::newRow("inside SD root") << QByteArray("@SD/sub") << "the SD card";
        QTest::newRow("above SD root") << QByteArray("@MEDIA") << "the SD card";
        QTest::newRow("nonexistent") << QByteArray("@MEDIA/nothing-here") << "no such folder";
        QTest::newRow("relative") << QByteArray("media/stick") << "not an absolute path";
        QTest::newRow("dot-dot") << QByteArray("@MEDIA/sub/../refused") << "not a canonical path";
        QTest::newRow("a file, not a folder") << QByteArray("@MEDIA/refused/clip.mp4") << "not a folder";
        QTest::newRow("not a mount root") << QByteArray("@ELSEWHERE") << "not the root of a mounted file system";
        QTest::newRow("zero byte first") << QByteArray("\0@MEDIA/refused", 15) << "empty path";
    }

    void refusedAnnouncementsAreClosedWithoutCopyOrEcho()
    {
        QFETCH(QByteArray, announcement);
        QFETCH(QString, rule);
        QVERIFY(QDir().mkpath(sdRoot() + "/sub"));
        QVERIFY(QDir().mkpath(stick("refused")));
        QVERIFY(QDir().mkpath(stick("sub")));
        QVERIFY(QDir().mkpath(m_root + "/elsewhere"));
        writeFile(stick("refused") + "/clip.mp4", "video");
        announcement.replace("@SD", sdRoot().toUtf8());
        announcement.replace("@MEDIA", (m_root + "/media").toUtf8());
        announcement.replace("@ELSEWHERE", (m_root + "/elsewhere").toUtf8());

        // The rule that refused, as the check reports it and as the log names it.
        QString reason;
        QCOMPARE(VideosAndPicturesControllerPsm::acceptedStickRoot(announcement, sdRoot(), m_root + "/media", &reason),
                 QString());
        QCOMPARE(reason, rule);

        VideosAndPicturesControllerPsm page;
        QSignalSpy started(&page, &VideosAndPicturesControllerPsm::copyingMediaFileStarted);
        Broker broker;
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^USB stick announcement refused, " + QRegularExpression::escape(rule)
                                                + " : "));
        QVERIFY(broker.announce(announcement));
        QCOMPARE(broker.echo(), QByteArray());
        QCOMPARE(started.count(), 0);
        QCOMPARE(page.pendingAnnouncements(), 0);
        QCOMPARE(QDir(sdRoot()).entryList(QDir::Files).size(), 0);
    }

    void refusalLogShowsAtMost64BytesOfThePath()
    {
        const QByteArray longPath = "/" + QByteArray(300, 'x');
        VideosAndPicturesControllerPsm page;
        Broker broker;
        // The quoted path: 64 bytes ("/" and 63 "x"), not one more.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("refused, [a-z ]+ : \"/x{63}\"$"));
        QVERIFY(broker.announce(longPath));
        QCOMPARE(broker.echo(), QByteArray());
    }

    void silentConnectionDoesNotHoldUpTheNextAnnouncement()
    {
        const QString first = stick(QStringLiteral("first"));
        const QString second = stick(QStringLiteral("second"));
        QVERIFY(QDir().mkpath(first));
        QVERIFY(QDir().mkpath(second));
        VideosAndPicturesControllerPsm page;
        QSignalSpy started(&page, &VideosAndPicturesControllerPsm::copyingMediaFileStarted);

        // One peer connects and says nothing yet; another announces its stick meanwhile.
        Broker silent;
        silent.socket.connectToServer(Kx30Local::serverPath(QStringLiteral("kx30GuiExternalUsbNotify")));
        QVERIFY(silent.socket.waitForConnected(1000));
        QTest::qWait(50); // the page has taken the silent connection
        Broker other;
        QVERIFY(other.announce(second.toUtf8()));
        QTRY_COMPARE(started.count(), 1);
        QCOMPARE(started.at(0).at(0).value<VideoPathInfo*>()->rootPath(), second);

        // The silent one speaks later, within the wait, and is heard.
        QCOMPARE(silent.socket.state(), QLocalSocket::ConnectedState);
        silent.socket.write(first.toUtf8());
        QVERIFY(silent.socket.waitForBytesWritten(1000));
        QTRY_COMPARE(started.count(), 2);
        QCOMPARE(started.at(1).at(0).value<VideoPathInfo*>()->rootPath(), first);
    }

    void silentConnectionIsClosedAfterTheWait()
    {
        VideosAndPicturesControllerPsm page;
        QCOMPARE(page.announcementWait(), 30000);
        page.setAnnouncementWait(200);
        QSignalSpy started(&page, &VideosAndPicturesControllerPsm::copyingMediaFileStarted);
        Broker silent;
        silent.socket.connectToServer(Kx30Local::serverPath(QStringLiteral("kx30GuiExternalUsbNotify")));
        QVERIFY(silent.socket.waitForConnected(1000));
        QCOMPARE(silent.echo(), QByteArray());
        QCOMPARE(silent.socket.state(), QLocalSocket::UnconnectedState);
        QCOMPARE(started.count(), 0);
        QCOMPARE(page.pendingAnnouncements(), 0);
    }

    void pageGoingLateLeavesANewerPagesSocket()
    {
        const QString stickRoot = stick(QStringLiteral("newer"));
        QVERIFY(QDir().mkpath(stickRoot));
        auto* older = new VideosAndPicturesControllerPsm;
        QVERIFY(older->isListening());
        // The menu is opened again before the old page has gone.
        VideosAndPicturesControllerPsm newer;
        QVERIFY(newer.isListening());
        delete older;

        QSignalSpy started(&newer, &VideosAndPicturesControllerPsm::copyingMediaFileStarted);
        Broker broker;
        QVERIFY(broker.announce(stickRoot.toUtf8()));
        QTRY_COMPARE(started.count(), 1);
        QCOMPARE(started.at(0).at(0).value<VideoPathInfo*>()->rootPath(), stickRoot);
    }

    void pageRemovesItsOwnSocketWhenItGoes()
    {
        const QString path = Kx30Local::serverPath(QStringLiteral("kx30GuiExternalUsbNotify"));
        {
            VideosAndPicturesControllerPsm page;
            QVERIFY(QFileInfo::exists(path));
        }
        QVERIFY(!QFileInfo::exists(path));
        // A stale file left at the name is replaced by the next page's socket.
        writeFile(path, "stale");
        VideosAndPicturesControllerPsm page;
        QVERIFY(page.isListening());
        QLocalSocket peer;
        peer.connectToServer(Kx30Local::serverPath(QStringLiteral("kx30GuiExternalUsbNotify")));
        QVERIFY(peer.waitForConnected(1000));
    }

    // Whatever another user put at the announcement name is removed without following a
    // link, and the page serves there.
    void foreignEntryAtTheNameIsRemoved_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("kind"); // as the log names it
        QTest::newRow("empty folder") << "folder" << "folder";
        QTest::newRow("folder tree") << "tree" << "folder";
        QTest::newRow("folder tree 40 levels deep") << "deep tree" << "folder";
        QTest::newRow("link to a folder") << "link to folder" << "link";
        QTest::newRow("link to a file") << "link to file" << "link";
        QTest::newRow("socket of another user") << "socket" << "socket";
    }

    void foreignEntryAtTheNameIsRemoved()
    {
        QFETCH(QString, entry);
        QFETCH(QString, kind);
        if (::geteuid() != 0)
            QSKIP("needs root to act as another user (uid 65534)");
        const QString path = Kx30Local::serverPath(QStringLiteral("kx30GuiExternalUsbNotify"));
        QVERIFY(!QFileInfo::exists(path) && !QFileInfo(path).isSymLink());
        const QString outside = m_root + "/outside";
        writeFile(outside + "/keep", "keep");
        ForeignUser other;
        // He cannot write into the socket folder: his entry is made in the shared temporary
        // folder and moved in.
        QVERIFY(!Kx30Local::socketFolder().isEmpty());
        const QString staged = QDir::temp().filePath(QStringLiteral("staged"));
        if (entry == "folder")
            QVERIFY(ForeignUser::makeFolder(staged));
        else if (entry == "tree")
            QVERIFY(ForeignUser::makeFolder(staged, 5));
        else if (entry == "deep tree")
            QVERIFY(ForeignUser::makeFolder(staged, 40));
        else if (entry == "link to folder")
            QVERIFY(ForeignUser::makeLink(staged, outside));
        else if (entry == "link to file")
            QVERIFY(ForeignUser::makeLink(staged, outside + "/keep"));
        else
            QVERIFY(other.listenLocal(staged, true));
        QVERIFY(ForeignUser::moveIn(staged, path));

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(path) + " is taken by a "
                                                              + kind + " of user 65534; it is (removed|moved to "
                                                              + QRegularExpression::escape(Kx30Local::socketFolder())
                                                              + "/\\.kx30-removed-[A-Za-z0-9]{12} and removed from there in "
                                                                "the background)$"));
        VideosAndPicturesControllerPsm page;
        QVERIFY(page.isListening());
        QVERIFY(page.usbSticksReadable());
        struct stat st = {};
        QCOMPARE(::lstat(QFile::encodeName(path).constData(), &st), 0);
        QVERIFY(S_ISSOCK(st.st_mode));
        QCOMPARE(st.st_uid, ::geteuid());
        // Nothing a link led to was touched.
        QCOMPARE(QDir(outside).entryList(QDir::Files), QStringList{"keep"});

        const QString stickRoot = stick(QStringLiteral("after-foreign"));
        QVERIFY(QDir().mkpath(stickRoot));
        QSignalSpy started(&page, &VideosAndPicturesControllerPsm::copyingMediaFileStarted);
        Broker broker;
        QVERIFY(broker.announce(stickRoot.toUtf8()));
        QTRY_COMPARE(started.count(), 1);
        QCOMPARE(other.bytesReceived(), 0);
    }

    // The announcement name is lost while the page is open (the socket file removed, or
    // the socket folder made anew after a change of its mode): within a check (1 s) the
    // page listens again, says so once, and takes the next stick.
    void lostNameIsServedAgain_data()
    {
        QTest::addColumn<bool>("folderMode");
        QTest::newRow("socket file removed") << false;
        QTest::newRow("folder mode changed to 0755") << true;
    }
    void lostNameIsServedAgain()
    {
        QFETCH(bool, folderMode);
        VideosAndPicturesControllerPsm page;
        QVERIFY(page.isListening());
        const QString path = Kx30Local::serverPath(QStringLiteral("kx30GuiExternalUsbNotify"));
        if (folderMode)
            QCOMPARE(::chmod(QFile::encodeName(Kx30Local::socketFolder()).constData(), 0755), 0);
        else
            QVERIFY(QFile::remove(path));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^USB stick announcements: the name was lost \\(.*\\); "
                                                              "listening again$"));
        if (folderMode)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not the system's socket folder"));
        const auto servedInOwnFolder = [&] {
            struct stat folder = {};
            struct stat socket = {};
            return ::lstat(QFile::encodeName(QFileInfo(path).path()).constData(), &folder) == 0
                   && (folder.st_mode & 0777) == 0700 && ::lstat(QFile::encodeName(path).constData(), &socket) == 0
                   && S_ISSOCK(socket.st_mode) && page.isListening();
        };
        QTRY_VERIFY_WITH_TIMEOUT(servedInOwnFolder(), 3000);
        const QString stickRoot = stick(QStringLiteral("after-lost"));
        QVERIFY(QDir().mkpath(stickRoot));
        QSignalSpy started(&page, &VideosAndPicturesControllerPsm::copyingMediaFileStarted);
        Broker broker;
        QVERIFY(broker.announce(stickRoot.toUtf8()));
        QTRY_COMPARE(started.count(), 1);
    }

    // A name that cannot be taken (here: the temporary folder that holds the socket folder
    // is missing): the page does not listen and says that sticks cannot be read; the next
    // page serves once the folder is there again.
    void nameThatCannotBeTakenIsReported()
    {
        const QByteArray tmp = qgetenv("TMPDIR");
        {
            qputenv("TMPDIR", QFile::encodeName(m_root + "/no-such-folder"));
            auto restore = qScopeGuard([tmp] { qputenv("TMPDIR", tmp); });
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression("^USB stick announcements cannot be received: the temporary folder "
                                                    + QRegularExpression::escape(m_root + "/no-such-folder")
                                                    + " cannot be opened \\(No such file or directory\\)$"));
            VideosAndPicturesControllerPsm page;
            QVERIFY(!page.isListening());
            QVERIFY(!page.usbSticksReadable());
        }
        VideosAndPicturesControllerPsm page;
        QVERIFY(page.isListening());
        QVERIFY(page.usbSticksReadable());
    }

    // A name lost while the page is open that cannot be taken again (here: the temporary
    // folder that holds the socket folder is gone): the page says that sticks cannot be
    // read, in one line, and serves again once the folder is back.
    void lostNameThatCannotBeTakenAgainIsReported()
    {
        VideosAndPicturesControllerPsm page;
        QVERIFY(page.isListening());
        QVERIFY(page.usbSticksReadable());
        QSignalSpy readable(&page, &VideosAndPicturesControllerPsm::usbSticksReadableChanged);
        static QStringList* sink = nullptr;
        QStringList lines;
        sink = &lines;
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext&, const QString& message) { *sink << message; });
        auto uninstall = qScopeGuard([previous] { qInstallMessageHandler(previous); });
        const QByteArray tmp = qgetenv("TMPDIR");
        {
            qputenv("TMPDIR", QFile::encodeName(m_root + "/no-such-folder"));
            auto restore = qScopeGuard([tmp] { qputenv("TMPDIR", tmp); });
            QTRY_VERIFY_WITH_TIMEOUT(!page.usbSticksReadable(), 3000);
            QVERIFY(!page.isListening());
            // Two more checks (one a second) try again and say nothing more.
            QTest::qWait(2200);
            const QStringList said = lines.filter("USB stick announcements");
            QCOMPARE(said.size(), 1);
            QVERIFY2(QRegularExpression("^USB stick announcements: the name was lost \\(the temporary folder "
                                        + QRegularExpression::escape(m_root + "/no-such-folder")
                                        + " cannot be opened .*\\) and cannot be taken again; sticks cannot be "
                                          "received: ").match(said.first()).hasMatch(),
                     qPrintable(said.first()));
        }
        QTRY_VERIFY_WITH_TIMEOUT(page.usbSticksReadable(), 3000);
        QVERIFY(page.isListening());
        QCOMPARE(readable.count(), 2);
        QCOMPARE(lines.filter("USB stick announcements").size(), 2);
        QVERIFY(lines.last().endsWith("listening again"));
        uninstall.dismiss();
        qInstallMessageHandler(previous);
        const QString stickRoot = stick(QStringLiteral("after-lost-twice"));
        QVERIFY(QDir().mkpath(stickRoot));
        QSignalSpy started(&page, &VideosAndPicturesControllerPsm::copyingMediaFileStarted);
        Broker broker;
        QVERIFY(broker.announce(stickRoot.toUtf8()));
        QTRY_COMPARE(started.count(), 1);
    }

    void demoFoldersStandInOnlyWhenAskedTo()
    {
        const QString stickRoot = stick(QStringLiteral("unasked"));
        writeFile(stickRoot + "/clip.mp4", "video");
        qunsetenv("KX30_DEMO_MOUNTS");
        auto restore = qScopeGuard([] { qputenv("KX30_DEMO_MOUNTS", "1"); });
        VideosAndPicturesControllerPsm page;
        QSignalSpy started(&page, &VideosAndPicturesControllerPsm::copyingMediaFileStarted);
        Broker broker;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("refused, not the root of a mounted file system"));
        QVERIFY(broker.announce(stickRoot.toUtf8()));
        QCOMPARE(broker.echo(), QByteArray());
        QCOMPARE(started.count(), 0);
        QCOMPARE(QDir(sdRoot()).entryList(QDir::Files).size(), 0);
    }

    void emptyAnnouncementClosesTheConnection()
    {
        VideosAndPicturesControllerPsm page;
        QSignalSpy started(&page, &VideosAndPicturesControllerPsm::copyingMediaFileStarted);
        Broker broker;
        broker.socket.connectToServer(Kx30Local::serverPath(QStringLiteral("kx30GuiExternalUsbNotify")));
        QVERIFY(broker.socket.waitForConnected(1000));
        broker.socket.disconnectFromServer();
        QTest::qWait(100);
        QCOMPARE(started.count(), 0);
        QCOMPARE(page.pendingAnnouncements(), 0);
    }

    void boardRuleNeedsTheRootOfAMountedFileSystem()
    {
        // Without a stand-in folder only mount roots pass: find one other than "/".
        QString mountRoot;
        for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
            const QString root = volume.rootPath();
            if (root != "/" && volume.isReady() && QFileInfo(root).canonicalFilePath() == root
                && !sdRoot().startsWith(root + "/")) {
                mountRoot = root;
                break;
            }
        }
        if (mountRoot.isEmpty())
            QSKIP("no mounted file system besides / and the test's own");
        QString reason;
        QCOMPARE(VideosAndPicturesControllerPsm::acceptedStickRoot(mountRoot.toUtf8(), sdRoot(), QString(), &reason),
                 mountRoot);
        // A folder that is no mount root, the root file system, and the SD card's own
        // file system are refused.
        QVERIFY(VideosAndPicturesControllerPsm::acceptedStickRoot(sdRoot().toUtf8() + "/..", QString(), QString())
                    .isEmpty());
        QCOMPARE(VideosAndPicturesControllerPsm::acceptedStickRoot(m_root.toUtf8(), QString(), QString(), &reason),
                 QString());
        QCOMPARE(reason, QStringLiteral("not the root of a mounted file system"));
        QVERIFY(VideosAndPicturesControllerPsm::acceptedStickRoot("/", QString(), QString()).isEmpty());
        QVERIFY(VideosAndPicturesControllerPsm::acceptedStickRoot(mountRoot.toUtf8(), mountRoot, QString()).isEmpty());
    }

    void selectedNumbersResolveToNamesAndMediaAreDeletedOnTheCard()
    {
        writeFile(sdRoot() + "/0003clip.mp4", "video");
        writeFile(sdRoot() + "/0004still.png", "picture");
        MediaFilesController::getInstance()->updateMediaModels();
        VideosAndPicturesControllerPsm page;
        page.onWelcomeScreenSelectedMediaFileChanged(3);
        QCOMPARE(page.selectedMediaFileWelcomeScreen(), QStringLiteral("0003clip.mp4"));
        page.onCoolingScreenSelectedMediaFileChanged(4);
        QCOMPARE(page.selectedMediaFileCoolingScreen(), QStringLiteral("0004still.png"));
        // 0 is no medium: no row is marked.
        page.onWelcomeScreenSelectedMediaFileChanged(0);
        QCOMPARE(page.selectedMediaFileWelcomeScreen(), QString());
        QVERIFY(page.mediaFileFormat(3));
        QVERIFY(!page.mediaFileFormat(4));
        QVERIFY(!page.mediaFileFormat(9));

        page.deleteSelectedMedium(3);
        QVERIFY(!QFile::exists(sdRoot() + "/0003clip.mp4"));
        QVERIFY(!MediaFilesController::getInstance()->customModelContains(3));
        page.deleteSelectedMedium(3); // gone already: nothing happens
        QVERIFY(QFile::exists(sdRoot() + "/0004still.png"));
    }

    // ------------------------------------------------------------ rows of the media lists

    // 0 is the device's "no medium": a file without a number is not chosen by it, neither
    // on the page nor for the display's playback.
    void numberZeroNamesNoFile()
    {
        makeRowFixture();
        MediaFilesController* library = MediaFilesController::getInstance();
        VideosAndPicturesControllerPsm page;
        page.onWelcomeScreenSelectedMediaFileChanged(5);
        QVERIFY(!page.selectedMediaFileWelcomeScreen().isEmpty());
        page.onWelcomeScreenSelectedMediaFileChanged(0);
        QCOMPARE(page.selectedMediaFileWelcomeScreen(), QString());
        page.onCoolingScreenSelectedMediaFileChanged(0);
        QCOMPARE(page.selectedMediaFileCoolingScreen(), QString());
        QVERIFY(!library->customModelContains(0));
        library->setSelectedMediaFile(0);
        QCOMPARE(library->selectedMediaFile(), QString());
        QVERIFY(!library->selectedMediaExists());
        library->setSelectedMediaFile(2);
        QCOMPARE(library->selectedMediaFile(), sdRoot() + "/0002clip.mp4");
        library->setSelectedMediaFile(0);
    }

    void deleteRemovesTheRowsOwnFile_data()
    {
        QTest::addColumn<QString>("path"); // below KX30_SYSROOT
        QTest::addColumn<QStringList>("left");
        const QStringList all{"0002clip.mp4", "0005a.png", "0005b.png", "0009link.png", "1003studio.png",
                              "de_de", "logo.png", "notes.txt"};
        auto without = [all](const QString& name) {
            QStringList left = all;
            left.removeAll(name);
            return left;
        };
        QTest::newRow("first of a shared number") << "/media/sd_card/0005a.png" << without("0005a.png");
        QTest::newRow("last of a shared number") << "/media/sd_card/0005b.png" << without("0005b.png");
        QTest::newRow("without a number") << "/media/sd_card/logo.png" << without("logo.png");
        QTest::newRow("a link, not its target") << "/media/sd_card/0009link.png" << without("0009link.png");
        QTest::newRow("no medium") << "/media/sd_card/notes.txt" << all;
        QTest::newRow("maker medium") << "/media/sd_card/de_de/1001_intro.mp4" << all;
        QTest::newRow("outside the card") << "/outside.png" << all;
        QTest::newRow("out through ..") << "/media/sd_card/../../outside.png" << all;
        QTest::newRow("empty") << "" << all;
    }

    void deleteRemovesTheRowsOwnFile()
    {
        QFETCH(QString, path);
        QFETCH(QStringList, left);
        makeRowFixture();
        VideosAndPicturesControllerPsm page;
        QVERIFY(QMetaObject::invokeMethod(&page, "deleteMediaFile",
                                          Q_ARG(QString, path.isEmpty() ? QString() : m_root + path)));
        QStringList onCard = QDir(sdRoot()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot,
                                                      QDir::Name);
        QCOMPARE(onCard, left);
        QCOMPARE(QDir(sdRoot() + "/de_de").entryList(QDir::Files, QDir::Name),
                 (QStringList{"1001_intro.mp4", "1003_maker.mp4"}));
        QFile outside(m_root + "/outside.png");
        QVERIFY(outside.open(QIODevice::ReadOnly));
        QCOMPARE(outside.readAll(), QByteArray("outside"));
        // The lists follow the card.
        QStringList listed = listedStudioMedia();
        left.removeAll("de_de");
        left.removeAll("notes.txt");
        QCOMPARE(listed, left);
    }

    // A row whose file went another way since the card was looked at: its delete icon
    // takes the row off the list instead of doing nothing.
    void deleteOfAFileGoneMeanwhile()
    {
        makeRowFixture();
        QVERIFY(QFile::remove(sdRoot() + "/0002clip.mp4"));
        VideosAndPicturesControllerPsm page;
        QVERIFY(QMetaObject::invokeMethod(&page, "deleteMediaFile", Q_ARG(QString, sdRoot() + "/0002clip.mp4")));
        QCOMPARE(listedStudioMedia(), (QStringList{"0005a.png", "0005b.png", "0009link.png", "1003studio.png", "logo.png"}));
    }

    void onlyARowWhoseNumberNamesItAloneCanBeChosen_data()
    {
        QTest::addColumn<QString>("path"); // below the SD card
        QTest::addColumn<bool>("choosable");
        QTest::newRow("studio number of its own") << "/0002clip.mp4" << true;
        QTest::newRow("link with a number of its own") << "/0009link.png" << true;
        QTest::newRow("shared studio number, first") << "/0005a.png" << false;
        QTest::newRow("shared studio number, last") << "/0005b.png" << false;
        QTest::newRow("without a number") << "/logo.png" << false;
        QTest::newRow("maker number of its own") << "/de_de/1001_intro.mp4" << true;
        QTest::newRow("maker number on a studio file too, maker") << "/de_de/1003_maker.mp4" << false;
        QTest::newRow("maker number on a studio file too, studio") << "/1003studio.png" << false;
        QTest::newRow("no medium") << "/notes.txt" << false;
        QTest::newRow("not on the card") << "/0007gone.png" << false;
    }

    void onlyARowWhoseNumberNamesItAloneCanBeChosen()
    {
        QFETCH(QString, path);
        QFETCH(bool, choosable);
        makeRowFixture();
        VideosAndPicturesControllerPsm page;
        bool answer = !choosable;
        QVERIFY(QMetaObject::invokeMethod(&page, "mediumChoosable", Q_RETURN_ARG(bool, answer),
                                          Q_ARG(QString, sdRoot() + path)));
        QCOMPARE(answer, choosable);
    }

    // ------------------------------------------------------------ maker media without room

    void pageSaysWhenMakerMediaFindNoRoom_data()
    {
        QTest::addColumn<bool>("fullCard");
        QTest::newRow("room on the card") << false;
        QTest::newRow("card full") << true;
    }

    // The old maker media and the new must fit side by side; when they do not, the old
    // ones stay and the page says so until the next copy starts.
    void pageSaysWhenMakerMediaFindNoRoom()
    {
        QFETCH(bool, fullCard);
        FullDisk::ScopedMount card;
        if (fullCard) {
            const QString reason = card.mount(sdRoot(), 256);
            if (!reason.isEmpty())
                QSKIP(qPrintable(reason));
        }
        writeFile(sdRoot() + "/de_de/1001_old.mp4", "old maker video");
        if (fullCard)
            QVERIFY(FullDisk::fill(sdRoot()));
        const QString stickRoot = emptyStick(QStringLiteral("maker"));
        writeFile(stickRoot + "/de_de/1001_new.mp4", QByteArray(64 * 1024, 'n'));

        VideosAndPicturesControllerPsm page;
        StickCopies copies(page);
        QSignalSpy said(&page, &VideosAndPicturesControllerPsm::makerMediaWithoutRoomChanged);
        copies.copy(stickRoot);
        QCOMPARE(page.makerMediaWithoutRoom(), fullCard);
        QCOMPARE(said.count(), fullCard ? 1 : 0);
        QCOMPARE(QDir(sdRoot() + "/de_de").entryList(QDir::Files),
                 QStringList{fullCard ? "1001_old.mp4" : "1001_new.mp4"});

        // The next copy (without maker media) ends what the page says.
        const QString plain = emptyStick(QStringLiteral("plain"));
        writeFile(plain + "/other.txt", "no medium");
        copies.copy(plain);
        QVERIFY(!page.makerMediaWithoutRoom());
        QCOMPARE(said.count(), fullCard ? 2 : 0);
    }

    void pageSaysWhenAStudioFileFindsNoRoom_data()
    {
        QTest::addColumn<bool>("fullCard");
        QTest::newRow("room on the card") << false;
        QTest::newRow("card full") << true;
    }

    // A studio file of the stick's root that does not fit on the card: the copy ends and
    // the stick is released as always, but the page says that not all of the stick's
    // media were taken, until the next copy starts; nothing of the file stays behind.
    void pageSaysWhenAStudioFileFindsNoRoom()
    {
        QFETCH(bool, fullCard);
        FullDisk::ScopedMount card;
        const QString reason = card.mount(sdRoot(), 256);
        if (!reason.isEmpty())
            QSKIP(qPrintable(reason));
        if (fullCard)
            QVERIFY(FullDisk::fill(sdRoot()));
        const QString stickRoot = emptyStick(QStringLiteral("studio"));
        writeFile(stickRoot + "/clip.mp4", QByteArray(64 * 1024, 's'));

        VideosAndPicturesControllerPsm page;
        StickCopies copies(page);
        QSignalSpy said(&page, &VideosAndPicturesControllerPsm::studioMediaWithoutRoomChanged);
        if (fullCard) {
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(
                "^Media file not copied: .*/studio/clip.mp4\" to \".*/0001clip.mp4\" - \"write error: No space left on device\"$"));
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Media copy: the SD card has no room for every studio file"));
        }
        copies.copy(stickRoot);
        QCOMPARE(page.studioMediaWithoutRoom(), fullCard);
        QCOMPARE(said.count(), fullCard ? 1 : 0);
        // Not the maker's media: that notice stays silent.
        QVERIFY(!page.makerMediaWithoutRoom());
        QStringList onCard = QDir(sdRoot()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        onCard.removeAll(FullDisk::fillerName());
        QCOMPARE(onCard, fullCard ? QStringList() : QStringList{"0001clip.mp4"});

        // The next copy, which takes all it finds, ends what the page says.
        const QString plain = emptyStick(QStringLiteral("plain"));
        writeFile(plain + "/other.txt", "no medium");
        copies.copy(plain);
        QVERIFY(!page.studioMediaWithoutRoom());
        QCOMPARE(said.count(), fullCard ? 2 : 0);
    }
};

int main(int argc, char** argv)
{
    // While the process has a single thread: the full-card case mounts a small file system.
    FullDisk::enterPrivateMountNamespace();
#ifdef QT_GUI_LIB
    QGuiApplication app(argc, argv);
#else
    QCoreApplication app(argc, argv);
#endif
    TstVideosUsb test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_videosusb.moc"
