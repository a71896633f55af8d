// The broker client against a fake broker.
#include <QDir>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMutex>
#include <QNetworkDatagram>
#include <QSet>
#include <QSignalSpy>
#include <QThread>
#include <QUdpSocket>
#include <QtTest>

#include <map>
#include <memory>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "kx30telegram.h"
#include "kx30localsocket.h"
#include "kx30telegramclient.h"
#include "tst_fakebroker.h"
#include "../../foreignuser.h"
#include "tst_managersupport.h"

using namespace managertest;

namespace {

const quint8 OwnAddress = 0xC8;
const QByteArray ReceiveList = hex("000206c8");
// The reply of the first test is the fixed example 0x2059; the others take a free port
// so that they do not depend on a fixed one.
const quint16 ExampleReplyPort = 0x2059;

quint16 freeUdpPort()
{
    QUdpSocket probe;
    probe.bind(QHostAddress(QHostAddress::LocalHost), 0);
    return probe.localPort();
}

QByteArray portBytes(quint16 port)
{
    QByteArray bytes;
    bytes.append(char(port >> 8));
    bytes.append(char(port & 0xFF));
    return bytes;
}

// The broker's side of the UDP link, on a free port.
quint16 bindBrokerSide(QUdpSocket &socket)
{
    socket.bind(QHostAddress(QHostAddress::LocalHost), 0);
    return socket.localPort();
}

QByteArray expectedRegistration(quint16 ownPort)
{
    QByteArray message = hex("01c8");
    message.append(char(ownPort >> 8));
    message.append(char(ownPort & 0xFF));
    return message + ReceiveList;
}

QByteArray datagramOf(quint8 id, const QByteArray &wire)
{
    return wire + QByteArray(1, char(id));
}

QStringList g_dropLines;
QtMessageHandler g_previousHandler = nullptr;

// Keeps the broker client's drop reports; every other line goes on as before.
void recordDropLines(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.contains(QLatin1String("datagrams, its receive buffer was full")))
        g_dropLines << message;
    else
        g_previousHandler(type, context, message);
}

// A local server of this user under a name, counting what reaches it.
struct Listener
{
    QLocalServer server;
    int connections = 0;
    QByteArray bytes;

    bool listen(const QString &name)
    {
        QObject::connect(&server, &QLocalServer::newConnection, &server, [this] {
            while (QLocalSocket *s = server.nextPendingConnection()) {
                ++connections;
                QObject::connect(s, &QLocalSocket::readyRead, &server, [this, s] { bytes += s->readAll(); });
            }
        });
        // In the system's socket folder, where the client looks.
        return Kx30Local::listen(server, name);
    }
};

QStringList g_warnings;

void recordWarning(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type == QtWarningMsg)
        g_warnings << text;
}

// Every line, whatever its level.
QStringList g_lines;

void recordLine(QtMsgType, const QMessageLogContext &, const QString &text)
{
    g_lines << text;
}

} // namespace

class TestTelegramClient : public QObject
{
    Q_OBJECT

private slots:
    void registersAndSendsToTheRepliedPort()
    {
        BrokerThread broker(FakeBroker::Reply, hex("2059"));
        QUdpSocket brokerSide;
        QVERIFY(brokerSide.bind(QHostAddress(QHostAddress::LocalHost), ExampleReplyPort));
        const quint16 ownPort = freeUdpPort();

        kx30TelegramClient client(OwnAddress, ReceiveList, ownPort, nullptr, 2000, 1000);
        const auto registrations = broker.broker->registrations();
        QCOMPARE(registrations.size(), 1);
        QCOMPARE(registrations[0].second.toHex(' '), expectedRegistration(ownPort).toHex(' '));
        QCOMPARE(client.sendPort(), ExampleReplyPort);
        QVERIFY(client.isBound());

        kx30Telegram telegram(7, 0x08, OwnAddress, 0x89, hex("4101"));
        client.onTelegramToSend(telegram);
        QTRY_VERIFY_WITH_TIMEOUT(brokerSide.hasPendingDatagrams(), 5000);
        const QNetworkDatagram got = brokerSide.receiveDatagram();
        QCOMPARE(got.data().toHex(' '), datagramOf(7, referenceWire(0x08, OwnAddress, 0x89, hex("4101"))).toHex(' '));
        QCOMPARE(got.senderPort(), int(ownPort));
    }

    void incomingDatagrams_data()
    {
        QTest::addColumn<bool>("fromReplyPort");
        QTest::addColumn<QByteArray>("datagram");
        QTest::addColumn<bool>("delivered");

        const QByteArray unitState = referenceWire(OwnAddress, 0x08, 0x21, hex("0203010005"));
        QTest::newRow("telegram from the reply port") << true << datagramOf(0x33, unitState) << true;
        QTest::newRow("8 bytes: telegram without data")
            << true << datagramOf(0x44, referenceWire(OwnAddress, 0x08, 0x80, QByteArray())) << true;
        QTest::newRow("7 bytes dropped")
            << true << referenceWire(OwnAddress, 0x08, 0x80, QByteArray()) << false;
        QByteArray corrupted = datagramOf(0x33, unitState);
        corrupted[6] = char(corrupted[6] ^ 0x01);
        QTest::newRow("wrong CRC dropped") << true << corrupted << false;
        QTest::newRow("another local port dropped") << false << datagramOf(0x33, unitState) << false;
        QTest::newRow("forged reboot from another port dropped")
            << false << datagramOf(0x01, referenceWire(OwnAddress, 0x08, 0xE1, QByteArray("boot"))) << false;
    }

    void incomingDatagrams()
    {
        QFETCH(bool, fromReplyPort);
        QFETCH(QByteArray, datagram);
        QFETCH(bool, delivered);

        QUdpSocket brokerSide;
        const quint16 replyPort = bindBrokerSide(brokerSide);
        BrokerThread broker(FakeBroker::Reply, portBytes(replyPort));
        QUdpSocket stranger;
        QVERIFY(stranger.bind(QHostAddress(QHostAddress::LocalHost), 0));
        const quint16 ownPort = freeUdpPort();
        kx30TelegramClient client(OwnAddress, ReceiveList, ownPort, nullptr, 2000, 1000);
        QCOMPARE(client.sendPort(), replyPort);

        QList<kx30Telegram> arrived;
        connect(&client, &kx30TelegramClient::telegramArrived, this,
                [&arrived](kx30Telegram &t) { arrived.append(t); });
        QUdpSocket &from = fromReplyPort ? brokerSide : stranger;
        QCOMPARE(from.writeDatagram(datagram, QHostAddress(QHostAddress::LocalHost), ownPort),
                 qint64(datagram.size()));
        // A datagram from the reply port afterwards proves the earlier one was handled.
        const QByteArray marker = datagramOf(0x99, referenceWire(OwnAddress, 0x08, 0x08, hex("010203")));
        brokerSide.writeDatagram(marker, QHostAddress(QHostAddress::LocalHost), ownPort);
        QTRY_VERIFY_WITH_TIMEOUT(!arrived.isEmpty() && arrived.last().getTId() == 0x99, 5000);

        QCOMPARE(arrived.size(), delivered ? 2 : 1);
        if (delivered) {
            const kx30Telegram &t = arrived.first();
            QVERIFY(t.isValid());
            QCOMPARE(int(t.getTId()), int(quint8(datagram.at(datagram.size() - 1))));
            QCOMPARE(t.getTelegram(), datagram.left(datagram.size() - 1));
        }
    }

    void unregisteredUntilTheBrokerAppears()
    {
        Kx30Local::clearServerName(QStringLiteral("kx30TelegramBroker"));
        const quint16 ownPort = freeUdpPort();
        QElapsedTimer clock;
        clock.start();
        kx30TelegramClient client(OwnAddress, ReceiveList, ownPort, nullptr, 2000, 1000);
        QCOMPARE(client.sendPort(), quint16(0));

        // While unregistered nothing is written anywhere.
        kx30Telegram telegram(1, 0x08, OwnAddress, 0x89, hex("4101"));
        client.onTelegramToSend(telegram);

        const quint16 replyPort = freeUdpPort();
        BrokerThread broker(FakeBroker::Reply, portBytes(replyPort));
        QTRY_COMPARE_WITH_TIMEOUT(client.sendPort(), replyPort, 10000);
        QVERIFY(client.isBound());
        // Attempts follow each other about a second apart.
        QVERIFY2(clock.elapsed() >= 800, qPrintable(QString::number(clock.elapsed())));
    }

    void badRepliesAreRetried_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QByteArray>("reply");
        QTest::newRow("no reply") << int(FakeBroker::NoReply) << QByteArray();
        QTest::newRow("3-byte reply") << int(FakeBroker::Reply) << hex("205900");
        QTest::newRow("1-byte reply") << int(FakeBroker::Reply) << hex("20");
        QTest::newRow("refused: connection closed") << int(FakeBroker::Close) << QByteArray();
    }

    void badRepliesAreRetried()
    {
        QFETCH(int, mode);
        QFETCH(QByteArray, reply);

        BrokerThread broker(FakeBroker::Mode(mode), reply);
        const quint16 ownPort = freeUdpPort();
        kx30TelegramClient client(OwnAddress, ReceiveList, ownPort, nullptr, 300, 1000);
        QCOMPARE(client.sendPort(), quint16(0));
        QCOMPARE(broker.broker->registrations().size(), 1);

        // The next attempt must come on its own; then the broker answers properly.
        QTRY_VERIFY_WITH_TIMEOUT(broker.broker->registrations().size() >= 2, 10000);
        const quint16 replyPort = freeUdpPort();
        broker.broker->configure(FakeBroker::Reply, portBytes(replyPort));
        QTRY_COMPARE_WITH_TIMEOUT(client.sendPort(), replyPort, 10000);

        const auto registrations = broker.broker->registrations();
        const qint64 gap = registrations[1].first - registrations[0].first;
        QVERIFY2(gap >= 800, qPrintable(QString::number(gap)));
        for (const auto &r : registrations)
            QCOMPARE(r.second, expectedRegistration(ownPort));
    }

    void registersAgainAfterBrokerRestart()
    {
        const quint16 firstPort = freeUdpPort();
        BrokerThread broker(FakeBroker::Reply, portBytes(firstPort));
        const quint16 ownPort = freeUdpPort();
        kx30TelegramClient client(OwnAddress, ReceiveList, ownPort, nullptr, 2000, 1000);
        QCOMPARE(client.sendPort(), firstPort);

        broker.stop();
        // The client notices the lost connection: unregistered until the next reply.
        QTRY_COMPARE_WITH_TIMEOUT(client.sendPort(), quint16(0), 5000);
        // Sent while the broker is down: nobody takes it, and it is not kept for later.
        kx30Telegram lost(5, 0x08, OwnAddress, 0x89, hex("4101"));
        client.onTelegramToSend(lost);

        QUdpSocket newBrokerSide;
        const quint16 secondPort = bindBrokerSide(newBrokerSide);
        QVERIFY(secondPort != firstPort);
        broker.broker->configure(FakeBroker::Reply, portBytes(secondPort));
        broker.listen();
        QTRY_COMPARE_WITH_TIMEOUT(client.sendPort(), secondPort, 10000);

        kx30Telegram after(6, 0x08, OwnAddress, 0x89, hex("9701"));
        client.onTelegramToSend(after);
        QTRY_VERIFY_WITH_TIMEOUT(newBrokerSide.hasPendingDatagrams(), 5000);
        QCOMPARE(int(quint8(newBrokerSide.receiveDatagram().data().right(1).at(0))), 6);
        QTest::qWait(200);
        QVERIFY(!newBrokerSide.hasPendingDatagrams());
    }

    // Another user holds the broker's old port once the broker is gone and sends forged
    // reports: none is taken while the client is unregistered, nor after it registered
    // with the new broker, from whose port alone telegrams are taken.
    void onlyTheCurrentBrokerPortIsHeard()
    {
        if (::getuid() != 0)
            QSKIP("a process of another user needs root");
        QUdpSocket oldBrokerSide;
        const quint16 oldPort = bindBrokerSide(oldBrokerSide);
        BrokerThread broker(FakeBroker::Reply, portBytes(oldPort));
        const quint16 ownPort = freeUdpPort();
        kx30TelegramClient client(OwnAddress, ReceiveList, ownPort, nullptr, 2000, 1000);
        QCOMPARE(client.sendPort(), oldPort);
        QList<kx30Telegram> arrived;
        connect(&client, &kx30TelegramClient::telegramArrived, this,
                [&arrived](kx30Telegram &t) { arrived.append(t); });

        broker.stop();
        QTRY_COMPARE_WITH_TIMEOUT(client.sendPort(), quint16(0), 5000);
        oldBrokerSide.close();
        // A language report (paragraph 321) as a forger would send it, from the old port.
        const QByteArray forged = datagramOf(0x77, referenceWire(OwnAddress, 0x08, 0x09, hex("410103")));
        ForeignUser forger;
        QVERIFY(forger.floodUdp(oldPort, ownPort, forged));

        QUdpSocket newBrokerSide;
        const quint16 newPort = bindBrokerSide(newBrokerSide);
        broker.broker->configure(FakeBroker::Reply, portBytes(newPort));
        broker.listen();
        QTRY_COMPARE_WITH_TIMEOUT(client.sendPort(), newPort, 10000);
        // A report from the new broker's port arrives; the forged ones, sent all along, never.
        const QByteArray marker = datagramOf(0x99, referenceWire(OwnAddress, 0x08, 0x08, hex("010203")));
        newBrokerSide.writeDatagram(marker, QHostAddress(QHostAddress::LocalHost), ownPort);
        QTRY_VERIFY_WITH_TIMEOUT(!arrived.isEmpty() && arrived.last().getTId() == 0x99, 5000);
        forger.stop();
        for (const kx30Telegram &t : arrived)
            QCOMPARE(int(t.getTId()), 0x99);
    }

    // Processes of another user flood the GUI's own port while the broker delivers 2000
    // reports: every report arrives, the flood never takes the socket's buffer.
    void floodFromAnotherUserCostsNoReport()
    {
        if (::getuid() != 0)
            QSKIP("processes of another user need root");
        QUdpSocket brokerSide;
        const quint16 replyPort = bindBrokerSide(brokerSide);
        BrokerThread broker(FakeBroker::Reply, portBytes(replyPort));
        const quint16 ownPort = freeUdpPort();
        kx30TelegramClient client(OwnAddress, ReceiveList, ownPort, nullptr, 2000, 1000);
        QCOMPARE(client.sendPort(), replyPort);
        QSet<int> arrived;
        connect(&client, &kx30TelegramClient::telegramArrived, this, [&arrived](kx30Telegram &t) {
            const QByteArray d = t.getTdata();
            if (d.size() == 3 && quint8(d.at(0)) == 0x7A)
                arrived.insert((quint8(d.at(1)) << 8) | quint8(d.at(2)));
        });

        ForeignUser flooders[4];
        for (ForeignUser &flooder : flooders)
            QVERIFY(flooder.floodUdp(0, ownPort, QByteArray(512, '\xAB')));
        constexpr int reports = 2000;
        for (int n = 0; n < reports; ++n) {
            const kx30Telegram t(quint8(n), OwnAddress, 0x08, 0x21, QByteArray::fromHex("7A") + char(n >> 8) + char(n & 0xFF));
            brokerSide.writeDatagram(t.toDatagram(), QHostAddress(QHostAddress::LocalHost), ownPort);
            // The broker's pace: its own socket must not be what drops them.
            if (n % 50 == 49)
                QTest::qWait(5);
        }
        QTRY_COMPARE_WITH_TIMEOUT(arrived.size(), reports, 20000);
    }

    void ownPortBusy()
    {
        // Another process holds the own port (a GUI restarted after its old port was
        // taken): the client binds the next free port above it and registers with that.
        const quint16 replyPort = freeUdpPort();
        BrokerThread broker(FakeBroker::Reply, portBytes(replyPort));
        quint16 ownPort = 0;
        QUdpSocket blocker;
        // A port whose next neighbour is free too.
        for (int attempt = 0; attempt < 20 && !ownPort; ++attempt) {
            const quint16 candidate = freeUdpPort();
            QUdpSocket neighbour;
            if (candidate < 65535 && neighbour.bind(QHostAddress(QHostAddress::LocalHost), candidate + 1, QUdpSocket::DontShareAddress)
                && blocker.bind(QHostAddress(QHostAddress::LocalHost), candidate, QUdpSocket::DontShareAddress))
                ownPort = candidate;
        }
        QVERIFY(ownPort);

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("own port.*is held by another process"));
        kx30TelegramClient client(OwnAddress, ReceiveList, ownPort, nullptr, 2000, 1000);
        QVERIFY(client.isBound());
        QCOMPARE(client.ownPort(), quint16(ownPort + 1));
        QCOMPARE(client.sendPort(), replyPort);
        QCOMPARE(broker.broker->registrations().size(), 1);
        QCOMPARE(broker.broker->registrations().first().second, expectedRegistration(ownPort + 1));

        // Telegrams from the broker's port arrive at the port actually bound.
        QUdpSocket brokerSide;
        QVERIFY(brokerSide.bind(QHostAddress(QHostAddress::LocalHost), replyPort));
        QSignalSpy arrived(&client, &kx30TelegramClient::telegramArrived);
        const kx30Telegram t(0x11, 0xC8, 0x08, 0x21, hex("0102"));
        brokerSide.writeDatagram(t.toDatagram(), QHostAddress(QHostAddress::LocalHost), client.ownPort());
        QTRY_COMPARE(arrived.count(), 1);
    }

    // Another user holds the display's own port and the 99 above it (as a restarted GUI
    // finds them): the client takes a port the system gives, registers with it, and
    // telegrams go both ways.
    void ownPortRangeHeldByAnotherUser_data()
    {
        QTest::addColumn<int>("ownPort");
        QTest::newRow("internal display, 8280-8379") << 8280;
        QTest::newRow("external display, 8228-8327") << 8228;
    }

    void ownPortRangeHeldByAnotherUser()
    {
        if (::getuid() != 0)
            QSKIP("a process of another user needs root");
        QFETCH(int, ownPort);
        ForeignUser holder;
        QVERIFY(holder.holdUdpPorts(quint16(ownPort), 100));
        QUdpSocket brokerSide;
        const quint16 replyPort = bindBrokerSide(brokerSide);
        BrokerThread broker(FakeBroker::Reply, portBytes(replyPort));

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^own ports %1 to %2 are held by other processes; using port \\d+ given by the system$")
                                                                  .arg(ownPort).arg(ownPort + 99)));
        kx30TelegramClient client(OwnAddress, ReceiveList, quint16(ownPort), nullptr, 2000, 1000);
        QVERIFY(client.isBound());
        QCOMPARE(client.sendPort(), replyPort);
        const quint16 bound = client.ownPort();
        QVERIFY2(bound != 0 && (bound < ownPort || bound > ownPort + 99), qPrintable(QString::number(bound)));
        // The registration names the port actually bound.
        QCOMPARE(broker.broker->registrations().size(), 1);
        QCOMPARE(broker.broker->registrations().first().second.toHex(' '), expectedRegistration(bound).toHex(' '));

        kx30Telegram request(0x21, 0x08, OwnAddress, 0x89, hex("4101"));
        client.onTelegramToSend(request);
        QTRY_VERIFY_WITH_TIMEOUT(brokerSide.hasPendingDatagrams(), 5000);
        const QNetworkDatagram got = brokerSide.receiveDatagram();
        QCOMPARE(got.data().toHex(' '), datagramOf(0x21, referenceWire(0x08, OwnAddress, 0x89, hex("4101"))).toHex(' '));
        QCOMPARE(got.senderPort(), int(bound));
        QList<QByteArray> arrived;
        connect(&client, &kx30TelegramClient::telegramArrived, this,
                [&arrived](kx30Telegram &t) { arrived.append(t.getTelegram() + char(t.getTId())); });
        const QByteArray answer = datagramOf(0x22, referenceWire(OwnAddress, 0x08, 0x09, hex("410103")));
        brokerSide.writeDatagram(answer, QHostAddress(QHostAddress::LocalHost), bound);
        QTRY_COMPARE_WITH_TIMEOUT(arrived.size(), 1, 5000);
        QCOMPARE(arrived.first().toHex(' '), answer.toHex(' '));
    }

    // The broker delivers a burst while the GUI's thread is busy (here: the test does not
    // return to the event loop): a burst that fits the receive buffer arrives whole and
    // nothing is logged; of one beyond it, the kernel's drops are logged with their number,
    // and that number and the reports that arrived add up to the burst.
    void burstWhileTheReaderIsBusy_data()
    {
        QTest::addColumn<int>("reports");
        QTest::addColumn<bool>("overflow");
        // 2,000 small datagrams need about 2 MB in the kernel, ten times the default buffer.
        QTest::newRow("2000 reports: all arrive, nothing logged") << 2000 << false;
        QTest::newRow("30000 reports: drops logged") << 30000 << true;
    }

    void burstWhileTheReaderIsBusy()
    {
        QFETCH(int, reports);
        QFETCH(bool, overflow);
        QUdpSocket brokerSide;
        const quint16 replyPort = bindBrokerSide(brokerSide);
        BrokerThread broker(FakeBroker::Reply, portBytes(replyPort));
        kx30TelegramClient client(OwnAddress, ReceiveList, freeUdpPort(), nullptr, 2000, 1000);
        QCOMPARE(client.sendPort(), replyPort);
        if (client.receiveBufferSize() < 8 * 1024 * 1024)
            QSKIP("the system limits the receive buffer below 8 MB for this user (the broker's size needs root)");

        QSet<int> arrived;
        connect(&client, &kx30TelegramClient::telegramArrived, this, [&arrived](kx30Telegram &t) {
            const QByteArray d = t.getTdata();
            if (d.size() == 3 && quint8(d.at(0)) == 0x7A)
                arrived.insert((quint8(d.at(1)) << 8) | quint8(d.at(2)));
        });
        g_dropLines.clear();
        g_previousHandler = qInstallMessageHandler(recordDropLines);
        for (int n = 0; n < reports; ++n) {
            const kx30Telegram t(quint8(n), OwnAddress, 0x08, 0x21, QByteArray::fromHex("7A") + char(n >> 8) + char(n & 0xFF));
            brokerSide.writeDatagram(t.toDatagram(), QHostAddress(QHostAddress::LocalHost), client.ownPort());
        }
        // Everything is either in the buffer or dropped by now; the marker is the last.
        const kx30Telegram marker(0xEE, OwnAddress, 0x08, 0x21, hex("7BFFFF"));
        brokerSide.writeDatagram(marker.toDatagram(), QHostAddress(QHostAddress::LocalHost), client.ownPort());
        QElapsedTimer quiet;
        quiet.start();
        int seen = -1;
        // Read until nothing new arrived for a while (the marker itself may be dropped).
        while (quiet.elapsed() < 500) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            if (arrived.size() != seen) {
                seen = arrived.size();
                quiet.restart();
            }
        }
        qInstallMessageHandler(g_previousHandler);

        if (!overflow) {
            QCOMPARE(arrived.size(), reports);
            QVERIFY2(g_dropLines.isEmpty(), qPrintable(g_dropLines.join('\n')));
            return;
        }
        QCOMPARE(g_dropLines.size(), 1);
        const QRegularExpression line(QStringLiteral("^Broker client: own port %1: dropped (\\d+) datagrams, its receive buffer was full$")
                                          .arg(client.ownPort()));
        const QRegularExpressionMatch m = line.match(g_dropLines.first());
        QVERIFY2(m.hasMatch(), qPrintable(g_dropLines.first()));
        const int dropped = m.captured(1).toInt();
        QVERIFY2(arrived.size() < reports && dropped > 0, qPrintable(QString::number(arrived.size())));
        // Every report either arrived or is counted (the marker is the one more datagram).
        const int markerDropped = arrived.size() + dropped - reports;
        QVERIFY2(markerDropped == 0 || markerDropped == 1,
                 qPrintable(QStringLiteral("%1 arrived, %2 dropped of %3").arg(arrived.size()).arg(dropped).arg(reports)));
    }

    // A backlog that never drains (the broker keeps delivering faster than the GUI reads):
    // what the kernel drops meanwhile is logged while the backlog lasts, not only after it.
    void dropsAreLoggedDuringABacklog()
    {
        QUdpSocket brokerSide;
        const quint16 replyPort = bindBrokerSide(brokerSide);
        BrokerThread broker(FakeBroker::Reply, portBytes(replyPort));
        kx30TelegramClient client(OwnAddress, ReceiveList, freeUdpPort(), nullptr, 2000, 1000);
        QCOMPARE(client.sendPort(), replyPort);

        const QByteArray report = kx30Telegram(1, OwnAddress, 0x08, 0x21, hex("7A0000")).toDatagram();
        const auto deliver = [&](int count) {
            for (int n = 0; n < count; ++n)
                brokerSide.writeDatagram(report, QHostAddress(QHostAddress::LocalHost), client.ownPort());
        };
        int arrivals = 0;
        int linesDuringBacklog = -1;
        connect(&client, &kx30TelegramClient::telegramArrived, this, [&](kx30Telegram &) {
            if (linesDuringBacklog >= 0)
                return;
            ++arrivals;
            // Four new ones for each read: the backlog grows until the buffer is full and
            // the kernel drops. Stopped at the first drop line, or long after it was due.
            if (!g_dropLines.isEmpty() || arrivals >= 40000)
                linesDuringBacklog = g_dropLines.size();
            else
                deliver(4);
        });
        g_dropLines.clear();
        g_previousHandler = qInstallMessageHandler(recordDropLines);
        auto restore = qScopeGuard([] { qInstallMessageHandler(g_previousHandler); });
        deliver(1);
        QTRY_VERIFY_WITH_TIMEOUT(linesDuringBacklog >= 0, 30000);
        QVERIFY2(linesDuringBacklog == 1, qPrintable(QStringLiteral("%1 reads, no drop line").arg(arrivals)));
        QVERIFY(QRegularExpression(QStringLiteral("^Broker client: own port %1: dropped \\d+ datagrams, its receive buffer was full$")
                                       .arg(client.ownPort()))
                    .match(g_dropLines.first())
                    .hasMatch());
    }

    // Without a broker every telegram is dropped: one line a second at most, with the
    // number of telegrams it stands for.
    void unregisteredDropsAreCounted()
    {
        QLocalServer::removeServer(QStringLiteral("kx30TelegramBroker"));
        kx30TelegramClient client(OwnAddress, ReceiveList, freeUdpPort(), nullptr, 500, 1000);
        QCOMPARE(client.sendPort(), quint16(0));
        g_lines.clear();
        const QtMessageHandler previous = qInstallMessageHandler(recordLine);
        auto restore = qScopeGuard([previous] { qInstallMessageHandler(previous); });
        QElapsedTimer clock;
        clock.start();
        for (int n = 0; n < 1000; ++n) {
            kx30Telegram telegram(quint8(n), 0x08, OwnAddress, 0x89, hex("9701"));
            client.onTelegramToSend(telegram);
        }
        const qint64 floodMs = clock.elapsed();
        const QStringList dropped = g_lines.filter(QStringLiteral("telegram dropped"));
        QVERIFY2(!dropped.isEmpty() && dropped.size() <= floodMs / 1000 + 1, qPrintable(QString::number(dropped.size())));
        QCOMPARE(dropped.first(), QStringLiteral("not registered at the broker; telegram dropped"));
        // The rest follow in one line with their count when the second ends.
        QTRY_VERIFY_WITH_TIMEOUT(g_lines.filter(QStringLiteral("telegram dropped")).size() > dropped.size(), 5000);
        const QString counted = g_lines.filter(QStringLiteral("telegram dropped")).at(dropped.size());
        QVERIFY2(QRegularExpression(QStringLiteral("^not registered at the broker; telegram dropped "
                                                   "\\((\\d+) times since the last report\\)$"))
                     .match(counted)
                     .hasMatch(),
                 qPrintable(counted));
    }

    // A broker that closes the connection without a port refuses the address for now (at
    // its start-up it uses the internal display's address itself): the log says so, not
    // that the broker sent garbage.
    void refusedRegistrationIsNamed_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("line");
        QTest::newRow("connection closed: refused")
            << int(FakeBroker::Close) << "the broker refused address 200 for now; retrying in 1000 ms";
        QTest::newRow("no reply: garbage") << int(FakeBroker::NoReply) << "server sent garbage: \"\" 0 bytes";
    }

    void refusedRegistrationIsNamed()
    {
        QFETCH(int, mode);
        QFETCH(QString, line);
        BrokerThread broker{FakeBroker::Mode(mode), QByteArray()};
        g_lines.clear();
        const QtMessageHandler previous = qInstallMessageHandler(recordLine);
        auto restore = qScopeGuard([previous] { qInstallMessageHandler(previous); });
        kx30TelegramClient client(OwnAddress, ReceiveList, freeUdpPort(), nullptr, 300, 1000);
        restore.dismiss();
        qInstallMessageHandler(previous);
        QCOMPARE(client.sendPort(), quint16(0));
        QVERIFY2(g_lines.contains(line), qPrintable(g_lines.join(QLatin1Char('\n'))));
        const bool refused = mode == int(FakeBroker::Close);
        QCOMPARE(g_lines.filter(QStringLiteral("server sent garbage")).isEmpty(), refused);
    }

    void impostorBrokerGetsNothing()
    {
        // Another user created a socket under the broker's name: nothing is sent to it.
        ForeignUser impostor;
        QVERIFY(!Kx30Local::socketFolder().isEmpty());
        QVERIFY(impostor.listenLocal(Kx30Local::serverPath(QStringLiteral("kx30TelegramBroker"))));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^broker socket refused: .*/kx30TelegramBroker is "
                                                              "served by user 65534 - nothing sent$"));
        kx30TelegramClient client(OwnAddress, ReceiveList, freeUdpPort(), nullptr, 500, 200);
        QTest::qWait(1000);
        QCOMPARE(client.sendPort(), quint16(0));
        QCOMPARE(impostor.bytesReceived(), 0);
    }

    // Another user's folder tree at the socket folder's place when two processes of the
    // system start at once: both remove it together, and both have the folder after, in
    // every round.
    void foreignTreeAtTheFolderRemovedByTwoAtOnce()
    {
        if (::getuid() != 0)
            QSKIP("a process of another user needs root");
        const QString shared = QDir::tempPath() + QStringLiteral("/shared");
        QVERIFY(QDir().mkpath(shared));
        QCOMPARE(::chmod(QFile::encodeName(shared).constData(), 01777), 0);
        const QByteArray tmp = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(shared));
        auto restore = qScopeGuard([tmp] { qputenv("TMPDIR", tmp); });
        const QString folder = shared + QStringLiteral("/kx30");
        for (int round = 0; round < 10; ++round) {
            QVERIFY(!QFileInfo::exists(folder) || QDir(folder).removeRecursively());
            QVERIFY(ForeignUser::makeFolder(folder));
            for (int wide = 0; wide < 20; ++wide)
                QVERIFY(ForeignUser::makeFolder(folder + QStringLiteral("/%1").arg(wide), 40));

            const pid_t other = ::fork();
            QVERIFY(other >= 0);
            if (other == 0)
                ::_exit(Kx30Local::socketFolder().isEmpty() ? 1 : 0);
            QString reason;
            const bool had = !Kx30Local::socketFolder(&reason).isEmpty();
            int status = 0;
            QCOMPARE(::waitpid(other, &status, 0), other);
            QVERIFY2(had, qPrintable(QStringLiteral("round %1: %2").arg(round).arg(reason)));
            QVERIFY(WIFEXITED(status));
            QVERIFY2(WEXITSTATUS(status) == 0, qPrintable(QStringLiteral("round %1").arg(round)));
        }
    }

    // Another user's folder of 20,000 entries at the socket folder's place when a GUI
    // starts: the client's first attempt moves it out of the way in one step and uses a
    // fresh folder at once; the tree is removed while the event loop runs on, and the GUI
    // registers at its next retry once the broker listens.
    void wideForeignTreeAtTheFolderDoesNotHoldUpTheClient()
    {
        if (::getuid() != 0)
            QSKIP("a process of another user needs root");
        const QString tmp = QDir::tempPath();
        const QString folder = tmp + QStringLiteral("/kx30");
        QVERIFY(!QFileInfo::exists(folder) || QDir(folder).removeRecursively());
        QVERIFY(ForeignUser::makeWideFolder(folder, 20000, 50));
        const auto movedAside = [tmp] {
            return QDir(tmp).entryList({QStringLiteral(".kx30-removed-*")}, QDir::AllEntries | QDir::Hidden);
        };
        QVERIFY(movedAside().isEmpty());

        g_warnings.clear();
        const QtMessageHandler previous = qInstallMessageHandler(recordWarning);
        auto restore = qScopeGuard([previous] { qInstallMessageHandler(previous); });
        kx30TelegramClient client(OwnAddress, ReceiveList, freeUdpPort(), nullptr, 500, 1000);
        QSignalSpy registered(&client, &kx30TelegramClient::registered);
        // The first attempt is over: the folder is ours and fresh, the tree only moved.
        struct stat st = {};
        QCOMPARE(::lstat(QFile::encodeName(folder).constData(), &st), 0);
        QVERIFY(S_ISDIR(st.st_mode));
        QCOMPARE(st.st_uid, ::geteuid());
        QCOMPARE(int(st.st_mode & 0777), 0700);
        const QStringList aside = movedAside();
        QCOMPARE(aside.size(), 1);
        // The event loop turns while the tree is being removed.
        bool turnedWhileRemoving = false;
        QTimer turn;
        QObject::connect(&turn, &QTimer::timeout, [&] {
            if (!movedAside().isEmpty())
                turnedWhileRemoving = true;
        });
        turn.start(0);
        BrokerThread broker;
        QVERIFY(registered.wait(3000));
        QCOMPARE(client.sendPort(), quint16(0x2059));
        QTRY_VERIFY_WITH_TIMEOUT(movedAside().isEmpty(), 30000);
        turn.stop();
        QVERIFY(turnedWhileRemoving);
        restore.dismiss();
        qInstallMessageHandler(previous);
        const QStringList lines = g_warnings.filter(QStringLiteral("not the system's socket folder"));
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.first().contains(QStringLiteral("is a folder of user 65534 with mode 0755, not the system's "
                                                       "socket folder: it is moved to ")
                                        + tmp + QStringLiteral("/.kx30-removed-")),
                 qPrintable(lines.first()));
        // Its removal went through: nothing said it failed.
        QVERIFY2(g_warnings.filter(QStringLiteral("could not be removed")).isEmpty(), qPrintable(g_warnings.join('\n')));
    }

    // Another user foresees the hidden names this process might move a foreign folder to
    // (named after its pid and a count) and takes 1,000 of them with files, links and
    // folders of his, then puts a folder of his at the socket folder's place: the client
    // needs none of those names, clears his folder at its first attempt and registers as
    // soon as the broker listens. The names he took stay his.
    void hiddenNamesTakenInAdvance()
    {
        if (::getuid() != 0)
            QSKIP("a process of another user needs root");
        const QString tmp = QDir::tempPath() + QStringLiteral("/taken");
        QVERIFY(QDir().mkpath(tmp));
        QCOMPARE(::chmod(QFile::encodeName(tmp).constData(), 01777), 0);
        const QByteArray before = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(tmp));
        auto restore = qScopeGuard([before] { qputenv("TMPDIR", before); });
        QStringList taken;
        for (int n = 1; n <= 1000; ++n)
            taken << tmp + QStringLiteral("/.kx30-removed-%1-%2").arg(::getpid()).arg(n);
        QVERIFY(ForeignUser::takeNames(taken));
        QVERIFY(ForeignUser::makeFolder(tmp + QStringLiteral("/kx30"), 3));

        g_warnings.clear();
        const QtMessageHandler previous = qInstallMessageHandler(recordWarning);
        auto restoreHandler = qScopeGuard([previous] { qInstallMessageHandler(previous); });
        kx30TelegramClient client(OwnAddress, ReceiveList, freeUdpPort(), nullptr, 500, 1000);
        QSignalSpy registered(&client, &kx30TelegramClient::registered);
        // The first attempt is over: the folder is ours and fresh.
        struct stat st = {};
        QCOMPARE(::lstat(QFile::encodeName(tmp + QStringLiteral("/kx30")).constData(), &st), 0);
        QCOMPARE(st.st_uid, ::geteuid());
        QCOMPARE(int(st.st_mode & 0777), 0700);
        BrokerThread broker;
        QVERIFY2(registered.wait(3000), qPrintable(g_warnings.join('\n')));
        QVERIFY2(g_warnings.filter(QStringLiteral("refused")).isEmpty(), qPrintable(g_warnings.join('\n')));
        for (const QString &name : taken) {
            QVERIFY2(::lstat(QFile::encodeName(name).constData(), &st) == 0 && st.st_uid == ForeignUser::uid,
                     qPrintable(name));
        }
    }

    // What a removal of an earlier process of the system was left with when that process
    // ended (a hidden folder of the system's own beside the socket folder and in it) goes
    // when the client first uses the folder; another user's entry under such a name, and
    // where a link of such a name leads, stay as they are.
    void leftoversRemovedAtStart()
    {
        if (::getuid() != 0)
            QSKIP("a process of another user needs root");
        const QString tmp = QDir::tempPath() + QStringLiteral("/leftovers");
        QVERIFY(QDir().mkpath(tmp + QStringLiteral("/kx30")));
        QCOMPARE(::chmod(QFile::encodeName(tmp).constData(), 01777), 0);
        QCOMPARE(::chmod(QFile::encodeName(tmp + QStringLiteral("/kx30")).constData(), 0700), 0);
        const QString outside = QDir::tempPath() + QStringLiteral("/leftovers-outside");
        QVERIFY(QDir().mkpath(outside + QStringLiteral("/keep")));
        const QStringList ours = { tmp + QStringLiteral("/.kx30-removed-a1B2c3D4e5F6"),
                                   tmp + QStringLiteral("/kx30/.kx30-removed-Zz09Yy18Xx27") };
        for (const QString &holder : ours) {
            QVERIFY(QDir().mkpath(holder + QStringLiteral("/kx30/d/d")));
            QVERIFY(QFile::link(outside, holder + QStringLiteral("/kx30/d/out")));
            QCOMPARE(::chmod(QFile::encodeName(holder).constData(), 0700), 0);
        }
        const QString foreign = tmp + QStringLiteral("/.kx30-removed-N0tTheSystem");
        QVERIFY(ForeignUser::makeFolder(foreign, 2));
        QCOMPARE(::chmod(QFile::encodeName(foreign).constData(), 0700), 0);
        const QString link = tmp + QStringLiteral("/.kx30-removed-LinkElsewhr");
        QVERIFY(QFile::link(outside, link));
        const QByteArray before = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(tmp));
        auto restore = qScopeGuard([before] { qputenv("TMPDIR", before); });

        kx30TelegramClient client(OwnAddress, ReceiveList, freeUdpPort(), nullptr, 500, 1000);
        QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(ours.at(0)) && !QFileInfo::exists(ours.at(1)), 10000);
        QVERIFY(QFileInfo(foreign + QStringLiteral("/d")).isDir());
        QVERIFY(QFileInfo(link).isSymLink());
        QVERIFY(QFileInfo(outside + QStringLiteral("/keep")).isDir());
    }

    // Without the superuser's rights (a desktop run) in a temporary folder without the
    // sticky bit: another user's folder at the socket folder's place, which this user may
    // not write to, cannot be moved into a holder (it would need a new parent); it swaps
    // places with the holder instead, the fresh socket folder is ours, and his folder is
    // left under the holder's name (this user cannot empty it), his still.
    void foreignFolderSwappedOutWithoutRootRights()
    {
        if (::getuid() != 0)
            QSKIP("a process of another user needs root");
        const QString tmp = QDir::tempPath() + QStringLiteral("/unprivileged");
        QVERIFY(QDir().mkpath(tmp));
        QCOMPARE(::chmod(QFile::encodeName(tmp).constData(), 0777), 0);
        QVERIFY(ForeignUser::makeFolder(tmp + QStringLiteral("/kx30"), 2));
        const QByteArray before = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(tmp));
        auto restore = qScopeGuard([before] { qputenv("TMPDIR", before); });
        const uid_t user = ForeignUser::uid - 1;
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            if (::setgroups(0, nullptr) != 0 || ::setgid(user) != 0 || ::setuid(user) != 0)
                ::_exit(3);
            ::_exit(Kx30Local::socketFolder().isEmpty() ? 1 : 0);
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0);
        struct stat st = {};
        QCOMPARE(::lstat(QFile::encodeName(tmp + QStringLiteral("/kx30")).constData(), &st), 0);
        QVERIFY(S_ISDIR(st.st_mode));
        QCOMPARE(st.st_uid, user);
        QCOMPARE(int(st.st_mode & 0777), 0700);
        const QStringList aside = QDir(tmp).entryList({ QStringLiteral(".kx30-removed-*") },
                                                      QDir::AllEntries | QDir::Hidden | QDir::System);
        QCOMPARE(aside.size(), 1);
        QCOMPARE(::lstat(QFile::encodeName(tmp + QLatin1Char('/') + aside.first()).constData(), &st), 0);
        QCOMPARE(st.st_uid, ForeignUser::uid);
        QVERIFY(QFileInfo(tmp + QLatin1Char('/') + aside.first() + QStringLiteral("/d")).isDir());
    }

    // Something else at the broker's name: another user's link to one of the GUIs' own
    // notification sockets or to his own socket, his own socket, his folder (he cannot
    // write into the socket folder: the test moves them in), or a socket moved there from
    // elsewhere. The client registers nowhere, sends nothing, and says so: for as long as
    // the entry stays, one line a second at most, with the number of attempts.
    void brokerNameNotTheBrokersSocket_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("reason");
        for (const char *target : {"kx30GuiExternalUsbNotify", "kxNNNGuiNotifyUpdateStarting",
                                   "kxNNNGuiNotifyUpdateSucceeded", "kxNNNGuiNotifyUpdateFailed", "foreignSocket"})
            QTest::addRow("link to %s", target) << QStringLiteral("link:") + QLatin1String(target)
                                                << "is a link of user 65534";
        QTest::newRow("socket of another user") << "foreign socket" << "is a socket of user 65534";
        QTest::newRow("folder of another user") << "folder" << "is a folder of user 65534";
        QTest::newRow("socket moved here") << "moved" << "led to a socket bound at";
    }

    void brokerNameNotTheBrokersSocket()
    {
        QFETCH(QString, entry);
        QFETCH(QString, reason);
        if (::getuid() != 0)
            QSKIP("a process of another user needs root");
        std::map<QString, std::unique_ptr<Listener>> targets;
        for (const char *name : {"kx30GuiExternalUsbNotify", "kxNNNGuiNotifyUpdateStarting",
                                 "kxNNNGuiNotifyUpdateSucceeded", "kxNNNGuiNotifyUpdateFailed", "elsewhere"}) {
            targets[QLatin1String(name)].reset(new Listener);
            QVERIFY(targets[QLatin1String(name)]->listen(QLatin1String(name)));
        }
        ForeignUser foreign;
        const QString foreignSocket = QDir::tempPath() + QStringLiteral("/foreignSocket");
        QVERIFY(foreign.listenLocal(foreignSocket, true));
        const QString staged = QDir::tempPath() + QStringLiteral("/staged");

        const QString path = Kx30Local::serverPath(QStringLiteral("kx30TelegramBroker"));
        // What the row puts there goes with it (Qt's removeServer leaves a dangling link).
        auto clear = qScopeGuard([] {
            for (const char *name : {"kx30TelegramBroker", "elsewhere"})
                Kx30Local::clearServerName(QLatin1String(name));
        });
        QVERIFY(Kx30Local::clearServerName(QStringLiteral("kx30TelegramBroker")));
        QVERIFY(!QFileInfo::exists(path) && !QFileInfo(path).isSymLink());
        const QString target = entry.mid(5); // of a link
        const QString linkTarget = target == QLatin1String("foreignSocket") ? foreignSocket : Kx30Local::serverPath(target);
        if (entry == QLatin1String("moved"))
            QVERIFY(QFile::rename(Kx30Local::serverPath(QStringLiteral("elsewhere")), path));
        else
            QVERIFY(foreign.putEntry(entry, linkTarget, staged, path));

        const QRegularExpression refusal("^broker socket refused: " + QRegularExpression::escape(path) + " "
                                         + QRegularExpression::escape(reason)
                                         + ".* - nothing sent( \\((\\d+) times since the last report\\))?$");
        g_warnings.clear();
        const QtMessageHandler previous = qInstallMessageHandler(recordWarning);
        auto restore = qScopeGuard([previous] { qInstallMessageHandler(previous); });
        {
            // The first attempt runs within the constructor.
            // Only the client's own lines count: a line an earlier test's limiter still held
            // may be written when its second ends, in the middle of this one.
            const auto refused = [] { return g_warnings.filter(QStringLiteral("broker socket refused")); };
            kx30TelegramClient client(OwnAddress, ReceiveList, freeUdpPort(), nullptr, 500, 200);
            QCOMPARE(refused().size(), 1);
            QVERIFY2(refusal.match(refused().first()).hasMatch(), qPrintable(refused().first()));
            // The attempts that follow (five a second) are refused alike and counted into
            // the line written when the second ends.
            QTRY_VERIFY_WITH_TIMEOUT(refused().size() >= 2, 5000);
            QCOMPARE(refused().filter(refusal).size(), refused().size());
            const QRegularExpressionMatch counted = refusal.match(refused().at(1));
            QVERIFY2(counted.captured(2).toInt() >= 2, qPrintable(refused().at(1)));
            QCOMPARE(client.sendPort(), quint16(0));
        }
        restore.dismiss();
        qInstallMessageHandler(previous);

        QTest::qWait(200);
        for (const auto &target : targets) {
            QVERIFY2(target.second->bytes.isEmpty(), qPrintable(target.first));
            // Only the moved socket is connected to, which is where the check after
            // connecting finds it out; it is dropped at once.
            if (target.first != QLatin1String("elsewhere"))
                QVERIFY2(target.second->connections == 0, qPrintable(target.first));
        }
        QCOMPARE(foreign.bytesReceived(), 0);
        QVERIFY(QFileInfo(path).exists() || QFileInfo(path).isSymLink());
    }
};

QTEST_GUILESS_MAIN(TestTelegramClient)
#include "tst_telegramclient.moc"
