// USB sticks on the videos page: the announcement server of the external display, which
// announced paths are taken, the copy onto the SD card, the echo that releases the stick
// (also after the service menu closed), foreign entries at the server's name, and the
// media names of the selected numbers.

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
#include "datastorage.h"
#include "kx30localsocket.h"
#include "mediafilescontroller.h"
#include "psmtestsupport.h"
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
                                                              + kind + " of user 65534; removing it$"));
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
                                 QRegularExpression("^USB stick announcements cannot be received: "
                                                    "the temporary folder .* cannot be opened"));
            VideosAndPicturesControllerPsm page;
            QVERIFY(!page.isListening());
            QVERIFY(!page.usbSticksReadable());
        }
        VideosAndPicturesControllerPsm page;
        QVERIFY(page.isListening());
        QVERIFY(page.usbSticksReadable());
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
};

QTEST_MAIN(TstVideosUsb)
#include "tst_videosusb.moc"
