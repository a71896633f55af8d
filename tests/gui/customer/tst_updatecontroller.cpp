// Update controller: the broker's three notifications arrive as connections
// on the local servers; the controller reports the update to the main control
// (unit-status bit 6), keeps the application-update state and releases every
// connection. Also the progress values and the NFC controller.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include "../../foreignuser.h"
#include "../../socketserverpid.h"

#include "applicationcontroller.h"
#include "kx30localsocket.h"
#include "nfccontroller.h"
#include "tst_decodersupport.h"
#include "updatecontroller.h"

using namespace decodertest;

namespace {

const QString kStarting = "kxNNNGuiNotifyUpdateStarting";
const QString kSucceeded = "kxNNNGuiNotifyUpdateSucceeded";
const QString kFailed = "kxNNNGuiNotifyUpdateFailed";

// Connects as the broker does: connect, write the stick path, keep the socket.
QLocalSocket* notify(const QString& name, QObject* parent)
{
    auto* socket = new QLocalSocket(parent);
    socket->connectToServer(Kx30Local::serverPath(name));
    if (!socket->waitForConnected(2000))
        return nullptr;
    socket->write("/media/usb0");
    socket->waitForBytesWritten(2000);
    return socket;
}

// The process that serves a name (in the socket folder folder, or this process's own);
// -1 when nobody does.
qint64 serverPid(const QString& name, const QString& folder = QString())
{
    return Kx30Test::socketServerPid(
        folder.isEmpty() ? Kx30Local::serverPath(name) : folder + QLatin1Char('/') + name, 2000);
}

// A display process reduced to its update controller: says "w", waits until it may take
// the lock file named in KX30_HOLD_UPDATE_NAMES (shared with the other display, both
// woken at the same moment), creates the controller, says "r" and holds the names until
// its input closes. Its event loop never runs, so connections to it just wait in the queue.
int holdUpdateNames(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int start = ::open(qgetenv("KX30_HOLD_UPDATE_NAMES").constData(), O_RDONLY | O_CLOEXEC);
    if (start < 0 || ::write(1, "w", 1) != 1 || ::flock(start, LOCK_SH) != 0)
        return 1;
    UpdateController update;
    if (::write(1, "r", 1) != 1)
        return 1;
    char any = 0;
    while (::read(0, &any, 1) > 0) {
    }
    return 0;
}

// A display process reduced to its update controller, run as the user whose id
// KX30_SERVE_UPDATE_NAMES_AS holds (the system's user here): serves the names with its
// event loop running, says "r" once it has made them, and ends when its input closes.
int serveUpdateNames(int argc, char** argv)
{
    const uid_t user = uid_t(qEnvironmentVariableIntValue("KX30_SERVE_UPDATE_NAMES_AS"));
    if (::setgroups(0, nullptr) != 0 || ::setgid(user) != 0 || ::setuid(user) != 0)
        return 3;
    QCoreApplication app(argc, argv);
    UpdateController update;
    QSocketNotifier input(0, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&app]() {
        char any[64];
        if (::read(0, any, sizeof any) <= 0)
            app.quit();
    });
    if (::write(1, "r", 1) != 1)
        return 1;
    return app.exec();
}

QStringList* g_updateLines = nullptr;

bool bit6()
{
    return Kx30TelegramManager::getInstance()->unitStatus() & 0x40;
}

} // namespace

class UpdateControllerTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        registerTypes();
        setDisplayType(1);
        Kx30TelegramManager::getInstance();
        stopStartupTimer();
    }

    void serversListenForTheOwnerOnly()
    {
        UpdateController update;
        for (const QString& name : { kStarting, kSucceeded, kFailed }) {
            QVERIFY(update.isListening(name));
            const QFileInfo socketFile(Kx30Local::serverPath(name));
            QVERIFY2(socketFile.exists(), qPrintable(socketFile.filePath()));
            const auto others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
            QCOMPARE(int(socketFile.permissions() & others), 0);
        }
    }

    void aLeftoverSocketIsReplaced()
    {
        // A server of an earlier process (or the other display) holds the name.
        QLocalServer old;
        QVERIFY(!Kx30Local::socketFolder().isEmpty());
        QVERIFY(old.listen(Kx30Local::serverPath(kStarting)));
        UpdateController update;
        QVERIFY(update.isListening(kStarting));
        QSignalSpy state(&update, &UpdateController::appUpdateStateChanged);
        QVERIFY(notify(kStarting, this));
        QVERIFY(state.wait(2000));
    }

    // Another user put a folder tree or a file at a notification name before the display
    // started: it is removed, and the notification reaches the display.
    void aForeignEntryAtTheNameIsRemoved_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("folder");
        QTest::addColumn<int>("depth"); // folders below the one at the name
        QTest::newRow("folder at starting") << kStarting << true << 1;
        QTest::newRow("folder at succeeded") << kSucceeded << true << 1;
        QTest::newRow("file at failed") << kFailed << false << 0;
        QTest::newRow("tree 40 levels deep at starting") << kStarting << true << 40;
        QTest::newRow("tree 40 levels deep at failed") << kFailed << true << 40;
    }
    void aForeignEntryAtTheNameIsRemoved()
    {
        QFETCH(QString, name);
        QFETCH(bool, folder);
        QFETCH(int, depth);
        QVERIFY(!Kx30Local::socketFolder().isEmpty());
        const QString path = Kx30Local::serverPath(name);
        // Whatever this case finds, the later cases find the name free.
        struct Clear
        {
            QString path;
            ~Clear()
            {
                QDir(path).removeRecursively();
                QFile::remove(path);
            }
        } clear{path};
        QFile::remove(path);
        if (folder) {
            QString deepest = path;
            for (int level = 0; level < depth; ++level)
                deepest += "/inner";
            QVERIFY(QDir().mkpath(deepest));
            QFile inner(deepest + "/x");
            QVERIFY(inner.open(QIODevice::WriteOnly));
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("is taken by a (folder|file) of user"));
        UpdateController update;
        QVERIFY(update.isListening(name));
        QSignalSpy state(&update, &UpdateController::appUpdateStateChanged);
        QVERIFY(notify(name, this));
        QVERIFY(state.wait(2000));
    }

    void notificationSequences_data()
    {
        QTest::addColumn<QStringList>("servers");
        QTest::addColumn<QList<int>>("states");
        QTest::addColumn<QList<bool>>("bits");
        QTest::newRow("starting") << QStringList { kStarting } << QList<int> { 0 } << QList<bool> { true };
        QTest::newRow("starting, succeeded") << QStringList { kStarting, kSucceeded } << QList<int> { 0, 1 }
                                             << QList<bool> { true, false };
        QTest::newRow("starting, failed") << QStringList { kStarting, kFailed } << QList<int> { 0, 2 }
                                          << QList<bool> { true, false };
        QTest::newRow("succeeded without starting") << QStringList { kSucceeded } << QList<int> { 1 } << QList<bool> { false };
        QTest::newRow("failed, starting again") << QStringList { kFailed, kStarting } << QList<int> { 2, 0 }
                                                << QList<bool> { false, true };
    }

    void notificationSequences()
    {
        QFETCH(QStringList, servers);
        QFETCH(QList<int>, states);
        QFETCH(QList<bool>, bits);
        Kx30TelegramManager::getInstance()->sendUnitStatusTelegram(6, false);

        UpdateController update;
        QCOMPARE(int(update.appUpdateState()), -1);
        for (int i = 0; i < servers.size(); ++i) {
            QSignalSpy state(&update, &UpdateController::appUpdateStateChanged);
            TelegramRecorder out;
            QVERIFY(notify(servers.at(i), this));
            QVERIFY(state.wait(2000));
            QCOMPARE(int(update.appUpdateState()), states.at(i));
            QCOMPARE(bit6(), bits.at(i));
            if (i == 0 && bits.at(i)) {
                const auto status = out.withCommand(0x00);
                QCOMPARE(status.size(), 1);
                QVERIFY(uchar(status.first().getTdata().at(0)) & 0x40);
            }
        }
    }

    // Both displays start at the same moment, again and again: whichever takes the names
    // last holds all three of them, so the start and the end of an update reach the same
    // display.
    void displaysStartedTogetherLeaveTheNamesWithOne()
    {
        const QByteArray startFile = QFile::encodeName(QDir::temp().filePath("start-together"));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("KX30_HOLD_UPDATE_NAMES", QFile::decodeName(startFile));
        for (int round = 0; round < 20; ++round) {
            const int start = ::open(startFile.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
            QVERIFY(start >= 0 && ::flock(start, LOCK_EX) == 0);
            QProcess first;
            QProcess second;
            for (QProcess* display : { &first, &second }) {
                display->setProcessEnvironment(env);
                display->start(QCoreApplication::applicationFilePath(), QStringList());
                QVERIFY(display->waitForStarted(10000));
            }
            // Both wait for the start file: let them go together.
            for (QProcess* display : { &first, &second })
                QVERIFY(display->bytesAvailable() > 0 || display->waitForReadyRead(10000));
            ::close(start);
            for (QProcess* display : { &first, &second })
                QVERIFY(display->bytesAvailable() > 1 || display->waitForReadyRead(10000));
            const qint64 holder = serverPid(kStarting);
            QVERIFY2(holder == first.processId() || holder == second.processId(), qPrintable(QString::number(round)));
            QCOMPARE(serverPid(kSucceeded), holder);
            QCOMPARE(serverPid(kFailed), holder);
            for (QProcess* display : { &first, &second }) {
                display->closeWriteChannel();
                QVERIFY(display->waitForFinished(10000));
            }
        }
    }

    // Where the temporary folder lets every user move and link entries (no sticky bit),
    // another user moves or links the update-starting socket to the stick announcement's
    // name. He cannot: the announcement goes nowhere, and the display reports no update.
    void aMovedOrLinkedUpdateSocketReportsNothing_data()
    {
        QTest::addColumn<bool>("hardLink");
        QTest::newRow("moved") << false;
        QTest::newRow("hard link") << true;
    }
    void aMovedOrLinkedUpdateSocketReportsNothing()
    {
        QFETCH(bool, hardLink);
        if (::geteuid() != 0)
            QSKIP("needs root to act as another user (uid 65534)");
        if (hardLink && ForeignUser::kernelRefusesForeignHardLinks())
            QSKIP("fs.protected_hardlinks is 1: the kernel refuses the other user's link by itself");
        const TempFolderOpenToAll openFolder;
        QVERIFY(openFolder.opened());

        UpdateController update;
        QVERIFY(update.isListening(kStarting));
        QSignalSpy state(&update, &UpdateController::appUpdateStateChanged);
        const QString announcement = QStringLiteral("kx30GuiExternalUsbNotify");
        const QByteArray from = QFile::encodeName(Kx30Local::serverPath(kStarting));
        ForeignUser::moveOrLink(Kx30Local::serverPath(kStarting), Kx30Local::serverPath(announcement), hardLink);

        // The broker announces a stick.
        QLocalSocket broker;
        QString reason;
        QCOMPARE(Kx30Local::connectTo(broker, announcement, 250, &reason), Kx30Local::Connection::NotServed);
        // The starting socket is still at its own name, and the display still hears it.
        struct stat st = {};
        QCOMPARE(::lstat(from.constData(), &st), 0);
        QVERIFY(S_ISSOCK(st.st_mode));
        QVERIFY(notify(kSucceeded, this));
        QVERIFY(state.wait(2000));
        QCOMPARE(state.count(), 1);
        QCOMPARE(int(update.appUpdateState()), 1);
        QVERIFY(!bit6());
    }

    // The names are lost while the display runs: another user moves the socket folder
    // away (the temporary folder lets everyone move entries), an administrator changes
    // its mode (the next process of the system makes it anew), or the socket file goes.
    // At once (the change in the socket folder is an event) the display listens again, says
    // so once per name, and the notification arrives.
    void aLostNameIsServedAgain_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("folder moved away by another user") << "moved";
        QTest::newRow("folder mode changed to 0755") << "mode";
        QTest::newRow("socket file removed") << "removed";
    }
    void aLostNameIsServedAgain()
    {
        QFETCH(QString, how);
        if (how == QLatin1String("moved") && ::geteuid() != 0)
            QSKIP("needs root to act as another user (uid 65534)");
        const TempFolderOpenToAll openFolder;
        QVERIFY(openFolder.opened());
        const QString folder = Kx30Local::socketFolder();
        QVERIFY(!folder.isEmpty());
        UpdateController update;
        QVERIFY(update.isListening(kSucceeded));
        QSignalSpy state(&update, &UpdateController::appUpdateStateChanged);
        const QString away = QDir::tempPath() + QStringLiteral("/away-") + how;
        if (how == QLatin1String("moved"))
            QVERIFY(ForeignUser::moveOrLink(folder, away, false));
        else if (how == QLatin1String("mode"))
            QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0755), 0);
        else
            QVERIFY(QFile::remove(Kx30Local::serverPath(kSucceeded)));

        QStringList lines;
        {
            g_updateLines = &lines;
            const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
                *g_updateLines << text;
            });
            auto restore = qScopeGuard([previous] { qInstallMessageHandler(previous); });
            // The broker's side: through the checked folder, as it connects.
            QLocalSocket broker;
            QTRY_VERIFY_WITH_TIMEOUT(Kx30Local::connectTo(broker, kSucceeded, 250) == Kx30Local::Connection::Made, 5000);
            broker.write("/media/usb0");
            broker.waitForBytesWritten(2000);
            QTRY_COMPARE_WITH_TIMEOUT(int(update.appUpdateState()), 1, 3000);
            // The checks its own changes start pass without another line.
            QTest::qWait(1200);
        }
        const int lost = how == QLatin1String("removed") ? 1 : 3;
        QCOMPARE(lines.filter(QStringLiteral("listening again")).size(), lost);
        QVERIFY2(lines.filter(QRegularExpression(QStringLiteral("^Update notification server kxNNNGuiNotifyUpdateSucceeded "
                                                                 "lost its name \\(.*\\); listening again$")))
                         .size() == 1,
                 qPrintable(lines.join('\n')));
        QDir(away).removeRecursively();
    }

    // The socket folder goes while the display cannot make it anew itself (the folder above
    // is not its user's to write); it says that the names cannot be served. Then another
    // process of the system puts a socket folder there (a new one, or the old one moved
    // back): that is an event too, and the display serves its names again at once, long
    // before its rare look without an event.
    void theSocketFolderMadeAnewByAnotherProcessIsServed_data()
    {
        QTest::addColumn<bool>("moveBack");
        QTest::newRow("moved away, made anew") << false;
        QTest::newRow("moved away, moved back") << true;
    }
    void theSocketFolderMadeAnewByAnotherProcessIsServed()
    {
        QFETCH(bool, moveBack);
        if (::geteuid() != 0)
            QSKIP("needs root to run the display as another user (uid 65534)");
        const uid_t user = 65534;
        // A folder above the socket folder that only root writes to.
        QTemporaryDir base(QDir::tempPath() + QStringLiteral("/names-XXXXXX"));
        QVERIFY(base.isValid());
        QCOMPARE(::chmod(QFile::encodeName(base.path()).constData(), 0755), 0);
        const QString folder = base.filePath(QStringLiteral("kx30"));
        const QByteArray folderPath = QFile::encodeName(folder);
        const auto makeFolder = [&folderPath, user]() {
            return ::mkdir(folderPath.constData(), 0700) == 0 && ::chown(folderPath.constData(), user, user) == 0;
        };
        QVERIFY(makeFolder());

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("KX30_SERVE_UPDATE_NAMES_AS", QString::number(user));
        env.insert("TMPDIR", base.path());
        QProcess display;
        display.setProcessEnvironment(env);
        display.start(QCoreApplication::applicationFilePath(), QStringList());
        QVERIFY(display.waitForStarted(10000));
        auto stop = qScopeGuard([&display] {
            display.closeWriteChannel();
            if (!display.waitForFinished(10000))
                display.kill();
            display.waitForFinished(5000);
        });
        QTRY_VERIFY_WITH_TIMEOUT(display.bytesAvailable() > 0 || display.waitForReadyRead(100), 10000);
        QCOMPARE(display.readAllStandardOutput(), QByteArray("r"));
        for (const QString& name : { kStarting, kSucceeded, kFailed })
            QCOMPARE(serverPid(name, folder), display.processId());

        QByteArray log;
        const auto said = [&display, &log](const char* text) {
            display.waitForReadyRead(100);
            log += display.readAllStandardError();
            return log.contains(text);
        };
        const QByteArray away = QFile::encodeName(base.filePath(QStringLiteral("away")));
        QCOMPARE(::rename(folderPath.constData(), away.constData()), 0);
        // The move is an event: the display looks at once and cannot make the folder.
        QTRY_VERIFY2_WITH_TIMEOUT(said("cannot listen"), log.constData(), 10000);
        QCOMPARE(serverPid(kSucceeded, folder), -1);

        if (moveBack)
            QCOMPARE(::rename(away.constData(), folderPath.constData()), 0);
        else
            QVERIFY(makeFolder());
        QTRY_VERIFY2_WITH_TIMEOUT(serverPid(kSucceeded, folder) == display.processId(), log.constData(), 20000);
        QCOMPARE(serverPid(kStarting, folder), display.processId());
        QCOMPARE(serverPid(kFailed, folder), display.processId());
        QVERIFY2(said("listens now"), log.constData());
    }

    // Two displays: the one started first holds the names, the one started later watches
    // it (an update may be running, whose end must reach the display that set the bit). A
    // name the holder loses it takes again, the other display leaves it alone (the names
    // stay together). Every notification reaches both; once the holder has gone the other
    // display takes all three.
    void theNamesStayWithOneDisplay()
    {
        auto first = std::make_unique<UpdateController>();
        auto second = std::make_unique<UpdateController>();
        QVERIFY(first->isListening(kSucceeded));
        QVERIFY(!second->isListening(kStarting));
        QVERIFY(!second->isListening(kSucceeded));
        QVERIFY(!second->isListening(kFailed));
        QSignalSpy firstState(first.get(), &UpdateController::appUpdateStateChanged);
        QSignalSpy secondState(second.get(), &UpdateController::appUpdateStateChanged);
        QVERIFY(QFile::remove(Kx30Local::serverPath(kSucceeded)));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Update notification server kxNNNGuiNotifyUpdateSucceeded "
                                                              "lost its name \\(.*\\); listening again$"));
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(Kx30Local::serverPath(kSucceeded)), 3000);
        // A further check by both leaves it where it is.
        QTest::qWait(1200);
        QVERIFY(first->isListening(kSucceeded));
        QVERIFY(!second->isListening(kSucceeded));
        QVERIFY(notify(kStarting, this));
        QTRY_COMPARE(firstState.count(), 1);
        QTRY_COMPARE(secondState.count(), 1);
        QCOMPARE(int(second->appUpdateState()), 0);
        QVERIFY(notify(kSucceeded, this));
        QTRY_COMPARE(secondState.count(), 2);
        QCOMPARE(firstState.count(), 2);
        QCOMPARE(int(first->appUpdateState()), 1);
        QCOMPARE(int(second->appUpdateState()), 1);

        // A hand-over, said once, not a loss of each name.
        first.reset();
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression("^Update notification names are no longer served by the "
                                                           "other display \\(.*\\); this display takes them$"));
        QTRY_VERIFY_WITH_TIMEOUT(second->isListening(kStarting) && second->isListening(kSucceeded)
                                     && second->isListening(kFailed),
                                 3000);
        QVERIFY(notify(kFailed, this));
        QTRY_COMPARE(secondState.count(), 3);
        QCOMPARE(int(second->appUpdateState()), 2);
    }

    // A display that does not hold the names learns of an update from the holder: its
    // result screen waits for the end and then shows the notified result.
    void theWatchingDisplayFollowsTheUpdate_data()
    {
        QTest::addColumn<QString>("end");
        QTest::addColumn<int>("state");
        QTest::newRow("failed") << kFailed << 2;
        QTest::newRow("succeeded") << kSucceeded << 1;
    }
    void theWatchingDisplayFollowsTheUpdate()
    {
        QFETCH(QString, end);
        QFETCH(int, state);
        Kx30TelegramManager::getInstance()->sendUnitStatusTelegram(6, false);
        auto holder = std::make_unique<UpdateController>();
        UpdateController watcher;
        QVERIFY(!watcher.isListening(kStarting));
        QSignalSpy changed(&watcher, &UpdateController::appUpdateStateChanged);
        QVERIFY(notify(kStarting, this));
        QTRY_COMPARE(changed.count(), 1);
        QVERIFY(bit6());
        // Only the watcher knows of a display-software update here.
        QSignalSpy go(ApplicationController::getInstance(), &ApplicationController::goToUpdateApplicationState);
        watcher.setUpdateStatus(255);
        watcher.onApplicationUpdateEntered();
        QCOMPARE(go.count(), 0);
        QCOMPARE(int(watcher.appUpdateState()), 0);

        QVERIFY(notify(end, this));
        QTRY_COMPARE(int(watcher.appUpdateState()), state);
        QVERIFY(!bit6());
        QTRY_COMPARE(go.count(), 1);
        // A report after the end keeps the result.
        watcher.setUpdateStatus(255);
        QCOMPARE(int(watcher.appUpdateState()), state);
    }

    // Bytes the watching display does not know are dropped with a note; the ones it knows
    // still count.
    void aStrangeNoticeIsDropped()
    {
        // The other display, as far as the watcher can tell: the three names and the holder.
        QLocalServer names[3];
        for (int i = 0; i < 3; ++i) {
            const QString path = Kx30Local::serverPath(QStringList { kStarting, kSucceeded, kFailed }.at(i));
            QLocalServer::removeServer(path);
            QVERIFY(names[i].listen(path));
        }
        const QString holderPath = Kx30Local::serverPath(UpdateController::kHolderName);
        QLocalServer::removeServer(holderPath);
        QLocalServer fakeHolder;
        QVERIFY(fakeHolder.listen(holderPath));
        UpdateController watcher;
        QVERIFY(!watcher.isListening(kStarting));
        QVERIFY(fakeHolder.waitForNewConnection(2000));
        QLocalSocket* peer = fakeHolder.nextPendingConnection();
        QVERIFY(peer);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not understood \\(byte 7a\\); dropped"));
        peer->write("zF");
        peer->flush();
        QTRY_COMPARE(int(watcher.appUpdateState()), 2);
        delete peer;
        fakeHolder.close();
    }

    // The other display took the names last and keeps them while it lives, even when its
    // event loop is busy; killed, it leaves its sockets behind, dead, and this display
    // serves the names within 2 s (its end is an event here, no look now and then).
    void namesOfADisplayThatWasKilledAreTakenOver()
    {
        const QString startFile = QDir::temp().filePath("start-at-once");
        QFile free(startFile);
        QVERIFY(free.open(QIODevice::WriteOnly));
        free.close();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("KX30_HOLD_UPDATE_NAMES", startFile);
        QProcess other;
        other.setProcessEnvironment(env);
        other.start(QCoreApplication::applicationFilePath(), QStringList());
        QVERIFY(other.waitForStarted(10000));
        QTRY_VERIFY_WITH_TIMEOUT(other.bytesAvailable() > 1 || other.waitForReadyRead(100), 10000);
        for (const QString& name : { kStarting, kSucceeded, kFailed })
            QCOMPARE(serverPid(name), other.processId());
        // Started later, this display watches the other one.
        UpdateController update;
        QVERIFY(!update.isListening(kStarting));

        // A look by this display leaves them where they are: the other one lives.
        QVERIFY(QMetaObject::invokeMethod(&update, "checkNames"));
        QCOMPARE(serverPid(kStarting), other.processId());

        QSignalSpy state(&update, &UpdateController::appUpdateStateChanged);
        other.kill();
        QVERIFY(other.waitForFinished(5000));
        QTRY_VERIFY_WITH_TIMEOUT(serverPid(kSucceeded) == QCoreApplication::applicationPid(), 2000);
        QCOMPARE(serverPid(kStarting), QCoreApplication::applicationPid());
        QCOMPARE(serverPid(kFailed), QCoreApplication::applicationPid());
        // Those connections were notifications, and reached this display.
        QTRY_VERIFY(state.count() > 0);
    }

    void everyConnectionIsTakenAndReleased()
    {
        UpdateController update(nullptr, 100);
        QList<QLocalSocket*> clients;
        for (int i = 0; i < 3; ++i) {
            QLocalSocket* client = notify(i == 1 ? kFailed : kStarting, this);
            QVERIFY(client);
            clients << client;
        }
        // Each connection is closed from the controller's side, so the client
        // sees its end; none is left waiting in a server queue.
        for (QLocalSocket* client : clients)
            QTRY_COMPARE_WITH_TIMEOUT(client->state(), QLocalSocket::UnconnectedState, 5000);
        QCOMPARE(int(update.appUpdateState()), 0);
    }

    void destructionRemovesTheServers()
    {
        {
            UpdateController update;
            QVERIFY(update.isListening(kSucceeded));
        }
        QLocalSocket client;
        client.connectToServer(Kx30Local::serverPath(kSucceeded));
        QVERIFY(!client.waitForConnected(500));
        QVERIFY(!QFileInfo::exists(Kx30Local::serverPath(kSucceeded)));
    }

    void progressValues()
    {
        UpdateController update;
        QSignalSpy id(&update, &UpdateController::softwareIdChanged);
        QSignalSpy version(&update, &UpdateController::softwareVersionChanged);
        QSignalSpy status(&update, &UpdateController::updateStatusChanged);
        QSignalSpy application(&update, &UpdateController::updateApplicationChanged);

        update.setSoftwareId(1510983);
        update.setSoftwareId(1510983);
        update.setSoftwareVersion("4.50");
        update.setSoftwareVersion("4.50");
        QCOMPARE(id.count(), 1);
        QCOMPARE(version.count(), 1);

        update.setUpdateStatus(40);
        update.setUpdateStatus(40);
        QCOMPARE(status.count(), 1);
        update.setUpdateStatus(255);
        QCOMPARE(int(update.updateStatus()), 40);
        QVERIFY(update.updateApplication());
        QCOMPARE(int(update.appUpdateState()), 0);
        update.setUpdateStatus(50);
        QVERIFY(!update.updateApplication());
        QCOMPARE(int(update.updateStatus()), 50);
        QCOMPARE(application.count(), 2);
    }

    void leavingTheUpdateScreen_data()
    {
        QTest::addColumn<bool>("applicationUpdate");
        QTest::addColumn<QString>("notification");
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("resultScreen");
        // Without a notified end the result is not known: no result screen, no success.
        QTest::newRow("application update, end not notified") << true << "" << 0 << false;
        QTest::newRow("application update failed") << true << kFailed << 2 << true;
        QTest::newRow("application update succeeded") << true << kSucceeded << 1 << true;
        QTest::newRow("unit update") << false << "" << -1 << false;
    }

    void leavingTheUpdateScreen()
    {
        QFETCH(bool, applicationUpdate);
        QFETCH(QString, notification);
        QFETCH(int, state);
        QFETCH(bool, resultScreen);
        UpdateController update;
        update.setUpdateStatus(applicationUpdate ? 255 : 30);
        if (!notification.isEmpty()) {
            QSignalSpy changed(&update, &UpdateController::appUpdateStateChanged);
            QVERIFY(notify(notification, this));
            QVERIFY(changed.wait(2000));
        }
        QSignalSpy go(ApplicationController::getInstance(), &ApplicationController::goToUpdateApplicationState);
        update.onApplicationUpdateEntered();
        QCOMPARE(int(update.appUpdateState()), state);
        QCOMPARE(go.count(), resultScreen ? 1 : 0);
    }

    void nfcEveryReadIsAnnounced()
    {
        NfcController nfc;
        QSignalSpy spy(&nfc, &NfcController::nfcReadSuccessChanged);
        ApplicationController::getInstance()->emitNfcReadSuccesfully(true);
        ApplicationController::getInstance()->emitNfcReadSuccesfully(true);
        QCOMPARE(spy.count(), 2);
        QVERIFY(nfc.nfcReadSuccessfully());
        deliverMain(0xB1, bytes({ 0x02 }));
        QCOMPARE(spy.count(), 3);
        QVERIFY(!nfc.nfcReadSuccessfully());
    }
};

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsSet("KX30_HOLD_UPDATE_NAMES"))
        return holdUpdateNames(argc, argv);
    if (qEnvironmentVariableIsSet("KX30_SERVE_UPDATE_NAMES_AS"))
        return serveUpdateNames(argc, argv);
    QCoreApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    UpdateControllerTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_updatecontroller.moc"
