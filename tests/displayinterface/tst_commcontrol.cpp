// The telegram router and its comm clients, with the serial layer running against the
// simulated main control; this test plays the local programs behind the clients.
#include "kx30commclient.h"
#include "kx30commcontrol.h"
#include "kx30commlayer.h"
#include "kx30telegram.h"
#include "simhost.h"

#include <QtTest>
#include <QUdpSocket>

#include <memory>

namespace {

const QHostAddress localhost(QHostAddress::LocalHost);

// Client ports of these tests, away from the ones the system itself uses.
quint16 programPort(quint8 address)
{
    return quint16(address + 18080);
}
quint16 clientPort(quint8 address)
{
    return quint16(address + 19080);
}

QList<QByteArray> readAll(QUdpSocket &socket)
{
    QList<QByteArray> datagrams;
    while (socket.hasPendingDatagrams()) {
        QByteArray d(int(qMax<qint64>(socket.pendingDatagramSize(), 0)), '\0');
        socket.readDatagram(d.data(), d.size());
        datagrams << d;
    }
    return datagrams;
}

// A local program: its socket on the output port, sending to the client's input port.
struct Program
{
    explicit Program(quint8 own)
        : address(own)
    {
        ok = socket.bind(localhost, programPort(own), QUdpSocket::DontShareAddress);
    }
    void send(const QByteArray &datagram) { socket.writeDatagram(datagram, localhost, clientPort(address)); }
    quint8 address;
    QUdpSocket socket;
    QList<QByteArray> received;
    bool ok = false;
};

// The datagrams a program received, each telegram once: the main control sends a block
// again when the layer's acknowledgement reached it late, and the layer delivers the repeat
// as it must; it carries the telegram id and bytes of the telegram before it from that
// sender, and is the same telegram.
QList<QByteArray> byId(const QList<QByteArray> &datagrams)
{
    QList<QByteArray> once;
    QHash<quint8, QByteArray> lastOf;
    for (const QByteArray &d : datagrams) {
        const quint8 sender = d.size() > 1 ? quint8(d.at(1)) : 0;
        const bool repeat = lastOf.contains(sender) && lastOf.value(sender) == d;
        lastOf.insert(sender, d);
        if (!repeat)
            once << d;
    }
    return once;
}

QByteArray fromLine(quint8 rcv, quint8 tid, const QByteArray &data)
{
    return Kx30Sim::buildWireTelegram(rcv, 0x08, 0x21, data) + QByteArray(1, char(tid));
}

QtMessageHandler previousHandler = nullptr;
QStringList capturedCriticals;
void captureCriticals(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtCriticalMsg)
        capturedCriticals << message;
    previousHandler(type, context, message);
}

QStringList capturedInfos;
void captureInfos(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    // The serial layer's thread logs too, at any time: only the clients' lines count.
    if (type == QtInfoMsg && message.startsWith(QLatin1String("CommClient ")))
        capturedInfos << message;
}

} // namespace

class TestCommControl : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void fanOutToEveryClient();
    void clientTelegramGoesDown();
    void addressList_data();
    void addressList();
    void duplicateAddressRefused();
    void updateAndUnregister();
    void unregisteredClientIsCutOff();
    void malformedDatagramsDropped();
    void invalidTelegramFromLineDropped();
    void foreignPortsDropped();
    void clientBindFailureIsVisible();
    void routerBindFailuresAreVisible();
    void interfaceAndMethodTable();
    void repeatedConstructionAndDestruction();
    void destructionWhileSending();
    void createdLinesOfSeveralClients();

private:
    void startRouter(quint8 marker = 1);
    kx30CommClient *addClient(quint8 address, const QByteArray &list, bool registerIt = true);

    std::unique_ptr<SimHost> m_sim;
    std::unique_ptr<kx30CommControl> m_router;
    QList<kx30CommClient *> m_clients;
};

void TestCommControl::init()
{
    cleanup(); // a failed init() is not followed by cleanup()
    m_sim.reset(new SimHost);
    QVERIFY2(m_sim->open(), qPrintable(m_sim->sim()->errorString()));
    startRouter();
}

void TestCommControl::cleanup()
{
    m_router.reset();
    qDeleteAll(m_clients);
    m_clients.clear();
    m_sim.reset();
}

void TestCommControl::startRouter(quint8 marker)
{
    (*m_sim)->sendFirstTransmission(marker);
    m_router.reset(); // the old one must release the port first
    m_router.reset(new kx30CommControl);
    QVERIFY(m_router->isBound());
    QVERIFY(m_router->isLayerRunning());
    // A loaded machine may answer late; five late answers in a row would give a telegram up.
    // (A retry is counted as the telegram it repeats.)
    m_router->layer()->setAckTimeout(200);
    QCOMPARE(int(m_router->getDBM()), int(marker));
}

kx30CommClient *TestCommControl::addClient(quint8 address, const QByteArray &list, bool registerIt)
{
    auto *client = new kx30CommClient(address, list, clientPort(address), programPort(address));
    m_clients << client;
    if (registerIt)
        m_router->registerCommClient(*client);
    return client;
}

void TestCommControl::fanOutToEveryClient()
{
    QTest::ignoreMessage(QtInfoMsg, "CommClient 200 created. Listening to 000206c8 portIn 19280 portOut 18280");
    addClient(200, QByteArray::fromHex("000206C8"));
    addClient(148, QByteArray::fromHex("00020694"));
    Program internal(200), external(148);
    QVERIFY(internal.ok && external.ok);

    // Addressed to the external display: both displays get it.
    (*m_sim)->sendTelegram(0x94, 0x08, 0x21, QByteArray::fromHex("0581"), 0x61);
    const QByteArray expected = fromLine(0x94, 0x61, QByteArray::fromHex("0581"));
    QTRY_VERIFY((internal.received += readAll(internal.socket), !internal.received.isEmpty()));
    QTRY_VERIFY((external.received += readAll(external.socket), !external.received.isEmpty()));
    QCOMPARE(byId(internal.received), QList<QByteArray>{expected});
    QCOMPARE(byId(external.received), QList<QByteArray>{expected});
}

void TestCommControl::clientTelegramGoesDown()
{
    addClient(200, QByteArray::fromHex("000206C8"));
    Program internal(200);
    QVERIFY(internal.ok);
    const kx30Telegram t(0x62, 0x08, 0xC8, 0x89, QByteArray::fromHex("EC00"));
    internal.send(t.toDatagram());
    QTRY_COMPARE(m_sim->telegramsById().size(), 1);
    QCOMPARE(m_sim->telegramsById().first().wire, QByteArray::fromHex("08C8030089EC00CFD7"));
    QCOMPARE(int(m_sim->telegramsById().first().tid), 0x62);
}

void TestCommControl::addressList_data()
{
    QTest::addColumn<QList<QByteArray>>("clients"); // address byte followed by its list, in registration order
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("one client") << QList<QByteArray>{QByteArray::fromHex("C8" "000206C8")} << QByteArray::fromHex("000206C8");
    QTest::newRow("ascending address order")
        << QList<QByteArray>{QByteArray::fromHex("C8" "000206C8"), QByteArray::fromHex("94" "00020694")}
        << QByteArray::fromHex("00020694" "000206C8");
    QTest::newRow("shared address kept twice")
        << QList<QByteArray>{QByteArray::fromHex("94" "0894"), QByteArray::fromHex("C8" "08C8"), QByteArray::fromHex("10" "")}
        << QByteArray::fromHex("0894" "08C8");
}

void TestCommControl::addressList()
{
    QFETCH(QList<QByteArray>, clients);
    QFETCH(QByteArray, expected);
    for (const QByteArray &c : clients)
        addClient(quint8(c.at(0)), c.mid(1));
    QCOMPARE(m_router->adrList(), expected);
    QCOMPARE(m_router->layer()->addressList(), expected);
}

void TestCommControl::duplicateAddressRefused()
{
    addClient(200, QByteArray::fromHex("000206C8"));
    auto *second = new kx30CommClient(200, QByteArray::fromHex("F2"), 19300, 18300);
    m_clients << second;
    QVERIFY(!m_router->registerCommClient(*second));
    QCOMPARE(m_router->adrList(), QByteArray::fromHex("000206C8"));

    // The first registration still receives, the refused one does not.
    Program internal(200);
    QUdpSocket refusedProgram;
    QVERIFY(refusedProgram.bind(localhost, 18300, QUdpSocket::DontShareAddress));
    (*m_sim)->sendTelegram(0xC8, 0x08, 0x21, QByteArray::fromHex("01"), 0x63);
    QTRY_VERIFY((internal.received += readAll(internal.socket), !internal.received.isEmpty()));
    QVERIFY(readAll(refusedProgram).isEmpty());
}

void TestCommControl::updateAndUnregister()
{
    kx30CommClient *a = addClient(148, QByteArray::fromHex("0094"));
    kx30CommClient *b = addClient(200, QByteArray::fromHex("00C8"));
    a->setRecAddr(QByteArray::fromHex("009402"));
    QVERIFY(m_router->updateCommClient(*a));
    QCOMPARE(m_router->adrList(), QByteArray::fromHex("009402" "00C8"));

    kx30CommClient unknown(10, QByteArray::fromHex("0A"), 19400, 18400);
    QVERIFY(!m_router->updateCommClient(unknown));
    QCOMPARE(m_router->adrList(), QByteArray::fromHex("009402" "00C8"));

    m_router->unregisterCommClient(*a);
    QCOMPARE(m_router->adrList(), QByteArray::fromHex("00C8"));
    m_router->unregisterCommClient(*b);
    QCOMPARE(m_router->adrList(), QByteArray());
    QCOMPARE(m_router->layer()->addressList(), QByteArray());

    // With nobody registered, blocks are still acknowledged but kept by nobody.
    Program internal(200);
    (*m_sim)->sendTelegram(0xC8, 0x08, 0x21, QByteArray::fromHex("02"), 0x64);
    QTRY_VERIFY((*m_sim)->isSendIdle());
    // Each transmission answered once (a late answer makes the simulator send it again).
    QCOMPARE((*m_sim)->counters().givenUp, 0);
    QVERIFY((*m_sim)->counters().acksReceived >= 1);
    QCOMPARE((*m_sim)->counters().acksReceived, (*m_sim)->counters().transmissionsSent);
    QTest::qWait(50);
    QVERIFY(readAll(internal.socket).isEmpty());
}

void TestCommControl::unregisteredClientIsCutOff()
{
    kx30CommClient *gone = addClient(200, QByteArray::fromHex("00C894"));
    addClient(148, QByteArray::fromHex("00C894"));
    Program internal(200), external(148);
    m_router->unregisterCommClient(*gone);

    // Up: a telegram from the line reaches only the registered client.
    (*m_sim)->sendTelegram(0x94, 0x08, 0x21, QByteArray::fromHex("03"), 0x65);
    QTRY_VERIFY((external.received += readAll(external.socket), !external.received.isEmpty()));
    QTest::qWait(30);
    QVERIFY(readAll(internal.socket).isEmpty());

    // Down: the unregistered client's program reaches nothing.
    internal.send(kx30Telegram(0x66, 0x08, 0xC8, 0x20, QByteArray::fromHex("04")).toDatagram());
    QTest::qWait(30);
    const kx30Telegram legit(0x67, 0x08, 0x94, 0x20, QByteArray::fromHex("05"));
    external.send(legit.toDatagram());
    QTRY_COMPARE(m_sim->telegramsById().size(), 1);
    QTest::qWait(30);
    QCOMPARE(m_sim->telegramsById().size(), 1);
    QCOMPARE(m_sim->telegramsById().first().wire, legit.getTelegram());
}

void TestCommControl::malformedDatagramsDropped()
{
    addClient(200, QByteArray::fromHex("00C8"));
    Program internal(200);
    QByteArray badCrc = kx30Telegram(0x68, 0x08, 0xC8, 0x20, QByteArray::fromHex("06")).toDatagram();
    badCrc[4] = char(badCrc.at(4) ^ 0x10);
    internal.send(QByteArray());
    internal.send(QByteArray(1, '\x08'));
    internal.send(QByteArray::fromHex("08C80100"));
    internal.send(badCrc);
    const kx30Telegram legit(0x69, 0x08, 0xC8, 0x20, QByteArray::fromHex("07"));
    internal.send(legit.toDatagram());
    QTRY_COMPARE(m_sim->telegramsById().size(), 1);
    QTest::qWait(30);
    QCOMPARE(m_sim->blocksById().size(), 1);
    QCOMPARE(m_sim->telegramsById().first().wire, legit.getTelegram());
}

void TestCommControl::invalidTelegramFromLineDropped()
{
    addClient(200, QByteArray::fromHex("00C8"));
    Program internal(200);
    // Blocks with correct block CRCs carrying a telegram whose own CRC is wrong.
    QByteArray wire = Kx30Sim::buildWireTelegram(0xC8, 0x08, 0x21, QByteArray::fromHex("0809"));
    wire[wire.size() - 1] = char(wire.at(wire.size() - 1) ^ 0x01);
    for (const QByteArray &block : Kx30Sim::splitToBlocks(wire, 0x6A))
        (*m_sim)->sendBlock(block);
    (*m_sim)->sendTelegram(0xC8, 0x08, 0x21, QByteArray::fromHex("0A"), 0x6B);
    QTRY_VERIFY((internal.received += readAll(internal.socket), !internal.received.isEmpty()));
    QTest::qWait(30);
    internal.received += readAll(internal.socket);
    QCOMPARE(byId(internal.received), QList<QByteArray>{fromLine(0xC8, 0x6B, QByteArray::fromHex("0A"))});
}

void TestCommControl::foreignPortsDropped()
{
    addClient(200, QByteArray::fromHex("00C8"));
    Program internal(200);
    QUdpSocket foreign;
    QVERIFY(foreign.bind(localhost, 0, QUdpSocket::DontShareAddress));

    // To the client's input port from a port other than its program's: not on the line.
    const kx30Telegram intruder(0x6C, 0x08, 0xC8, 0xB1, QByteArray::fromHex("0581"));
    foreign.writeDatagram(intruder.toDatagram(), localhost, clientPort(200));
    // To the router's port from anything but the serial layer: not at the clients.
    foreign.writeDatagram(fromLine(0xC8, 0x6D, QByteArray::fromHex("0B")), localhost, 8888);
    QTest::qWait(50);

    const kx30Telegram legit(0x6E, 0x08, 0xC8, 0x20, QByteArray::fromHex("0C"));
    internal.send(legit.toDatagram());
    (*m_sim)->sendTelegram(0xC8, 0x08, 0x21, QByteArray::fromHex("0D"), 0x6F);
    QTRY_COMPARE(m_sim->telegramsById().size(), 1);
    QTRY_VERIFY((internal.received += readAll(internal.socket), !internal.received.isEmpty()));
    QTest::qWait(30);
    internal.received += readAll(internal.socket);
    QCOMPARE(m_sim->telegramsById().size(), 1);
    QCOMPARE(m_sim->telegramsById().first().wire, legit.getTelegram());
    QCOMPARE(byId(internal.received), QList<QByteArray>{fromLine(0xC8, 0x6F, QByteArray::fromHex("0D"))});
}

void TestCommControl::clientBindFailureIsVisible()
{
    QUdpSocket occupier;
    QVERIFY(occupier.bind(localhost, clientPort(200), QUdpSocket::DontShareAddress));
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^CommClient 200: cannot bind UDP port 19280"));
    kx30CommClient client(200, QByteArray::fromHex("00C8"), clientPort(200), programPort(200));
    QVERIFY(!client.isBound());
    kx30CommClient other(148, QByteArray::fromHex("0094"), clientPort(148), programPort(148));
    QVERIFY(other.isBound());
}

void TestCommControl::routerBindFailuresAreVisible()
{
    m_router.reset();
    {
        QUdpSocket occupier;
        QVERIFY(occupier.bind(localhost, 8888, QUdpSocket::DontShareAddress));
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^Telegram router: cannot bind UDP port 8888"));
        (*m_sim)->sendFirstTransmission(2);
        kx30CommControl router;
        QVERIFY(!router.isBound());
        QVERIFY(router.isLayerRunning());
    }
    {
        QUdpSocket occupier;
        QVERIFY(occupier.bind(localhost, 8889, QUdpSocket::DontShareAddress));
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^Serial layer: cannot bind UDP port 8889"));
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^Telegram router: the serial layer failed to initialise"));
        (*m_sim)->sendFirstTransmission(3);
        kx30CommControl router;
        QVERIFY(router.isBound());
        QVERIFY(!router.isLayerRunning());
        QVERIFY(!router.layer()->isRunning());
        QCOMPARE(int(router.getDBM()), 3);
    }
}

void TestCommControl::interfaceAndMethodTable()
{
    Kx30TelegramLayerInterface *layerInterface = qobject_cast<Kx30TelegramLayerInterface *>(m_router.get());
    QVERIFY(layerInterface);
    QCOMPARE(static_cast<void *>(layerInterface),
             m_router->qt_metacast("Kx30TelegramLayerInterface"));

    const QMetaObject *mo = m_router->metaObject();
    const QStringList expected = {"commError(error)", "telegramArrived(kx30Telegram&)", "adrListChanged(QByteArray&)",
                                  "onTelegramToSend(kx30Telegram&)", "onUpdateCommClient(kx30CommClient&)",
                                  "onRegisterCommClient(kx30CommClient&)", "onUnregisterCommClient(kx30CommClient&)",
                                  "onTelegramReady()"};
    QCOMPARE(mo->methodCount() - mo->methodOffset(), expected.size());
    for (int n = 0; n < expected.size(); ++n)
        QCOMPARE(QString::fromLatin1(mo->method(mo->methodOffset() + n).methodSignature()), expected.at(n));

    kx30CommClient client(200, QByteArray::fromHex("00C8"), clientPort(200), programPort(200));
    const QMetaObject *cmo = client.metaObject();
    const QStringList clientExpected = {"telegramArrived(kx30Telegram&)", "telegramDown(kx30Telegram&)",
                                        "onTelegramUp(kx30Telegram&)", "onTelegramToSend()"};
    QCOMPARE(cmo->methodCount() - cmo->methodOffset(), clientExpected.size());
    for (int n = 0; n < clientExpected.size(); ++n)
        QCOMPARE(QString::fromLatin1(cmo->method(cmo->methodOffset() + n).methodSignature()), clientExpected.at(n));
}

void TestCommControl::repeatedConstructionAndDestruction()
{
    capturedCriticals.clear();
    previousHandler = qInstallMessageHandler(captureCriticals);
    for (int round = 0; round < 25; ++round) {
        m_router.reset();
        startRouter(quint8(round % 4));
        if (QTest::currentTestFailed())
            break;
        // Each router works, too.
        kx30CommClient *client = addClient(200, QByteArray::fromHex("00C8"));
        Program internal(200);
        (*m_sim)->sendTelegram(0xC8, 0x08, 0x21, QByteArray(1, char(round)), quint8(round));
        QTRY_VERIFY((internal.received += readAll(internal.socket), !internal.received.isEmpty()));
        m_router->unregisterCommClient(*client);
        m_clients.removeAll(client);
        delete client;
    }
    qInstallMessageHandler(previousHandler);
    QCOMPARE(capturedCriticals, QStringList());
}

void TestCommControl::destructionWhileSending()
{
    addClient(200, QByteArray::fromHex("00C8"));
    Program internal(200);
    // A silent main control and a long telegram: the layer would be busy for about 15 s.
    m_router->layer()->setAckTimeout(4);
    (*m_sim)->setNoAck(-1);
    internal.send(kx30Telegram(0x70, 0x08, 0xC8, 0xA9, QByteArray(30000, '\x11')).toDatagram());
    QTRY_VERIFY((*m_sim)->counters().blocksReceived >= 3);

    capturedCriticals.clear();
    previousHandler = qInstallMessageHandler(captureCriticals);
    QElapsedTimer clock;
    clock.start();
    m_router.reset();
    const qint64 took = clock.elapsed();
    qInstallMessageHandler(previousHandler);
    QCOMPARE(capturedCriticals, QStringList()); // ended by itself, not terminated
    QVERIFY2(took < 5000, qPrintable(QStringLiteral("destruction took %1 ms").arg(took)));
}

// Clients made within one second (the broker's own, a display's refused attempt, the other
// display) each have their "created" line at once; only the same program again within the
// second is held back.
void TestCommControl::createdLinesOfSeveralClients()
{
    capturedInfos.clear();
    const QtMessageHandler previous = qInstallMessageHandler(captureInfos);
    auto restore = qScopeGuard([previous] { qInstallMessageHandler(previous); });
    QElapsedTimer clock;
    clock.start();
    // Ports of this test only, so no earlier test's line holds one back.
    m_clients << new kx30CommClient(200, QByteArray::fromHex("C8"), 19501, 18501);
    m_clients << new kx30CommClient(200, QByteArray::fromHex("000206C8"), 19502, 18502);
    m_clients << new kx30CommClient(148, QByteArray::fromHex("00020694"), 19503, 18503);
    QCOMPARE(capturedInfos, QStringList({
        QStringLiteral("CommClient 200 created. Listening to c8 portIn 19501 portOut 18501"),
        QStringLiteral("CommClient 200 created. Listening to 000206c8 portIn 19502 portOut 18502"),
        QStringLiteral("CommClient 148 created. Listening to 00020694 portIn 19503 portOut 18503"),
    }));
    // The second display's program again, at once: one line a second for it still holds,
    // and the line held back is written when the second is over, never lost.
    delete m_clients.takeLast();
    m_clients << new kx30CommClient(148, QByteArray::fromHex("00020694"), 19503, 18503);
    if (clock.elapsed() < 1000)
        QCOMPARE(capturedInfos.size(), 3);
    // (Lines of earlier tests' clients held back may come in between.)
    const QString again = QStringLiteral("CommClient 148 created. Listening to 00020694 portIn 19503 portOut 18503");
    QTRY_COMPARE_WITH_TIMEOUT(capturedInfos.count(again), 2, 5000);
}

QTEST_GUILESS_MAIN(TestCommControl)
#include "tst_commcontrol.moc"
