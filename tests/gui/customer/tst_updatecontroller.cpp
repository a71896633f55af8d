// Update controller: the broker's three notifications arrive as connections
// on the local servers; the controller reports the update to the main control
// (unit-status bit 6), keeps the application-update state and releases every
// connection. Also the progress values and the NFC controller.
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QtTest>

#include "applicationcontroller.h"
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
    socket->connectToServer(name);
    if (!socket->waitForConnected(2000))
        return nullptr;
    socket->write("/media/usb0");
    socket->waitForBytesWritten(2000);
    return socket;
}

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
            const QFileInfo socketFile(QDir(QDir::tempPath()).filePath(name));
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
        QVERIFY(old.listen(kStarting));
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
        QTest::newRow("folder at starting") << kStarting << true;
        QTest::newRow("folder at succeeded") << kSucceeded << true;
        QTest::newRow("file at failed") << kFailed << false;
    }
    void aForeignEntryAtTheNameIsRemoved()
    {
        QFETCH(QString, name);
        QFETCH(bool, folder);
        const QString path = QDir(QDir::tempPath()).filePath(name);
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
        QLocalServer::removeServer(name);
        if (folder) {
            QVERIFY(QDir().mkpath(path + "/inner"));
            QFile inner(path + "/inner/x");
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
        client.connectToServer(kSucceeded);
        QVERIFY(!client.waitForConnected(500));
        QVERIFY(!QFileInfo::exists(QDir(QDir::tempPath()).filePath(kSucceeded)));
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
        QTest::newRow("application update") << true << "" << 1 << true;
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

QTEST_GUILESS_MAIN(UpdateControllerTest)
#include "tst_updatecontroller.moc"
