// The serial link layer against the simulated main control on a pseudo-terminal, with
// this test standing in for the router on 127.0.0.1:8888.
#include "kx30commlayer.h"
#include "kx30telegram.h"
#include "simhost.h"

#include <QRegularExpression>
#include <QScopeGuard>
#include <QtTest>
#include <QUdpSocket>

#include <algorithm>
#include <memory>
#include <thread>

#include <fcntl.h>
#include <linux/capability.h>
#include <pthread.h>
#include <sched.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <termios.h>
#include <unistd.h>

namespace {

QByteArray patterned(int size, int seed = 0)
{
    QByteArray data(size, '\0');
    for (int n = 0; n < size; ++n)
        data[n] = static_cast<char>((n * 13 + seed * 5 + 1) & 0xFF);
    return data;
}

// A telegram from the main control to the internal display, as the simulator encodes it.
struct Sample
{
    QByteArray wire;
    quint8 tid;
    QByteArray datagram() const { return wire + QByteArray(1, char(tid)); }
    QList<QByteArray> blocks() const { return Kx30Sim::splitToBlocks(wire, tid); }
    QByteArray transmission(quint8 marker = 0) const { return Kx30Sim::frameTransmission(blocks().first(), marker); }
};

Sample sample(quint8 tid, const QByteArray &data, quint8 rcv = 0xC8)
{
    return {Kx30Sim::buildWireTelegram(rcv, 0x08, 0x21, data), tid};
}

// Delivered last in every case; everything before it has been handled by then.
// Addressed to 0x94, which every address list of these tests holds.
const Sample syncSample = sample(0x7F, QByteArray::fromHex("5A5A"), 0x94);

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

// How the simulated main control answers one transmission (1 = the first one of the
// telegram, retries counted), late by lateUs after the transmission and the answer have
// had their time on the line; a doubled answer's second copy gapUs after the first.
struct AnswerFault
{
    int nth;
    Kx30Sim::PtyMainControl::Answer how;
    int lateUs;
    int gapUs = 0;
};

// What becomes of the 8-block telegram.
enum class Outcome {
    Whole,        // it arrives whole, nothing is given up
    GivenUp,      // every block is given up
    WholeAgain,   // it arrives whole, blocks that may have taken a wrong answer sent again
    WholeOrWarned // it arrives whole, or a warning names it as possibly lost
};

} // namespace

Q_DECLARE_METATYPE(QList<AnswerFault>)
Q_DECLARE_METATYPE(Outcome)

namespace {
QtMessageHandler previousHandler = nullptr;
QMutex capturedMutex;
QStringList capturedWarnings;
void captureWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg || type == QtCriticalMsg) {
        QMutexLocker lock(&capturedMutex);
        capturedWarnings << message;
    }
    previousHandler(type, context, message);
}
QStringList warnings()
{
    QMutexLocker lock(&capturedMutex);
    return capturedWarnings;
}
} // namespace

class TestCommLayer : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void databyteMarkerFromFirstTransmission();
    void scanAndAnswer_data();
    void scanAndAnswer();
    void reassembly_data();
    void reassembly();
    void sendsTelegramsDown_data();
    void sendsTelegramsDown();
    void invalidTelegramNotSent();
    void silentPeerGetsFiveAttempts();
    void givenUpSummaryNamesEachTelegram();
    void nakRetriesAtOnce();
    void lateAnswersNeverSkipABlock_data();
    void lateAnswersNeverSkipABlock();
    void windowStartsAfterBytesThePortHolds();
    void transmissionDuringAckWaitIsHandled();
    void foreignPortNeverReachesLine();
    void stuckLineTimesOutWrites();
    void hungUpLineIsNoticed();
    void hungUpLineIsReopened();
    void incompleteTelegramCleanedWithoutTraffic();
    void hangUpBeforeFirstTransmissionIsReopened();
    void threadRunsRealtimeWhenAllowed();
    void refusedRealtimeIsLoggedOnce();
    void brokerUnitAllowsTheLayersPriority();

private:
    void startLayer(quint8 marker, const std::function<void(kx30CommLayer &)> &setUp = {});
    QList<QByteArray> datagramsUpToSync();

    std::unique_ptr<SimHost> m_sim;
    std::unique_ptr<QUdpSocket> m_router;
    std::unique_ptr<kx30CommLayer> m_layer;
};

void TestCommLayer::init()
{
    startLayer(0);
}

void TestCommLayer::cleanup()
{
    if (m_layer)
        QVERIFY(m_layer->stop(5000));
    m_layer.reset();
    m_router.reset();
    m_sim.reset();
}

void TestCommLayer::startLayer(quint8 marker, const std::function<void(kx30CommLayer &)> &setUp)
{
    cleanup(); // also what a failed init() left (it is not followed by cleanup())
    m_sim.reset(new SimHost);
    QVERIFY2(m_sim->open(), qPrintable(m_sim->sim()->errorString()));
    m_router.reset(new QUdpSocket);
    QVERIFY(m_router->bind(QHostAddress(QHostAddress::LocalHost), 8888, QUdpSocket::DontShareAddress));
    (*m_sim)->sendFirstTransmission(marker);
    m_layer.reset(new kx30CommLayer);
    // A loaded machine may answer late; five late answers in a row would give a telegram
    // up. (A retry is counted as the telegram it repeats.) Tests about the window itself
    // set their own.
    m_layer->setAckTimeout(200);
    QVERIFY(m_layer->init());
    QVERIFY(m_layer->isBound());
    QByteArray list = QByteArray::fromHex("C894");
    m_layer->onAdrListChanged(list);
    if (setUp)
        setUp(*m_layer);
    m_layer->start();
}

// Sends the sync telegram and returns the datagrams received before it.
// A list holding only "timeout" when the sync telegram never came.
QList<QByteArray> TestCommLayer::datagramsUpToSync()
{
    (*m_sim)->writeRaw(syncSample.transmission());
    QList<QByteArray> all;
    QElapsedTimer clock;
    clock.start();
    while (!all.contains(syncSample.datagram())) {
        if (clock.elapsed() > 5000)
            return {QByteArray("timeout")};
        QTest::qWait(5);
        all += readAll(*m_router);
    }
    all.removeAll(syncSample.datagram());
    return all;
}

void TestCommLayer::databyteMarkerFromFirstTransmission()
{
    for (quint8 marker : {quint8(1), quint8(3), quint8(0xC3)}) {
        startLayer(marker);
        QCOMPARE(int(m_layer->getDbm()), int(marker));
        // The transmission that carried the marker is consumed: not answered, not delivered.
        QVERIFY(datagramsUpToSync().isEmpty());
        // The simulator reads the sync's ACK shortly after the layer has delivered it.
        QTRY_VERIFY(!m_sim->eventKinds().isEmpty());
        QTest::qWait(20);
        QCOMPARE(m_sim->eventKinds(), QList<QByteArray>{"ack"});
    }
}

void TestCommLayer::scanAndAnswer_data()
{
    QTest::addColumn<QList<QByteArray>>("writes"); // each in a read of its own
    QTest::addColumn<QByteArray>("adrList");
    QTest::addColumn<bool>("delivered");
    QTest::addColumn<QByteArray>("answer"); // "ack", "nak" or empty

    const QByteArray list = QByteArray::fromHex("C894");
    const Sample s = sample(0x31, QByteArray::fromHex("0102"));
    const QByteArray tx = s.transmission();

    QTest::newRow("marker 0") << QList<QByteArray>{tx} << list << true << QByteArray("ack");
    QTest::newRow("marker 1") << QList<QByteArray>{s.transmission(1)} << list << true << QByteArray("ack");
    QTest::newRow("marker 2") << QList<QByteArray>{s.transmission(2)} << list << true << QByteArray("ack");
    QTest::newRow("marker 3") << QList<QByteArray>{s.transmission(3)} << list << true << QByteArray("ack");
    QTest::newRow("marker 4") << QList<QByteArray>{s.transmission(4)} << list << false << QByteArray();
    QTest::newRow("marker 0xFE") << QList<QByteArray>{s.transmission(0xFE)} << list << false << QByteArray();
    const Sample ffData = sample(0x32, QByteArray::fromHex("FFF0FF3CFFC3FF0FFFFF00FF"));
    QTest::newRow("0xFF as data") << QList<QByteArray>{ffData.transmission()} << list << true << QByteArray("ack");
    QTest::newRow("0xFF as data, marker 3") << QList<QByteArray>{ffData.transmission(3)} << list << true << QByteArray("ack");
    QTest::newRow("split in the middle") << QList<QByteArray>{tx.left(11), tx.mid(11)} << list << true << QByteArray("ack");
    QTest::newRow("split after start 0xFF") << QList<QByteArray>{tx.left(1), tx.mid(1)} << list << true << QByteArray("ack");
    QTest::newRow("split before closing 0x3C")
        << QList<QByteArray>{tx.left(tx.size() - 1), tx.right(1)} << list << true << QByteArray("ack");
    QTest::newRow("ACK inside an open transmission")
        << QList<QByteArray>{tx.left(12) + Kx30Sim::ackBytes() + tx.mid(12)} << list << false << QByteArray();
    QTest::newRow("ACK split across reads inside a transmission")
        << QList<QByteArray>{tx.left(12) + "\xFF", QByteArray("\xF0", 1) + tx.mid(12)} << list << false << QByteArray();

    // Tail of 40 bytes: a 50-byte block, a 104-byte transmission.
    const Sample longest = sample(0x33, patterned(37));
    QCOMPARE(longest.transmission().size(), 104);
    QTest::newRow("104 bytes") << QList<QByteArray>{longest.transmission()} << list << true << QByteArray("ack");
    QTest::newRow("104 bytes after noise, split")
        << QList<QByteArray>{QByteArray(70, '\x55') + longest.transmission().left(100), longest.transmission().mid(100)}
        << list << true << QByteArray("ack");
    // A 53-byte block with a correct CRC: open beyond 104 bytes when the first read ends.
    QByteArray tooLongRaw = QByteArray::fromHex("2BC8083400 00") + patterned(43, 2);
    const QByteArray tooLong = Kx30Sim::frameTransmission(Kx30Sim::rawBlockToBlock(tooLongRaw));
    QCOMPARE(tooLong.size(), 110);
    QTest::newRow("open transmission past 104 bytes")
        << QList<QByteArray>{tooLong.left(108), tooLong.right(2)} << list << false << QByteArray();

    QTest::newRow("nobody listens for 0xC8: still acknowledged")
        << QList<QByteArray>{tx} << QByteArray::fromHex("94") << false << QByteArray("ack");
    QTest::newRow("receiver not listed: acknowledged")
        << QList<QByteArray>{sample(0x34, QByteArray::fromHex("01"), 0xF2).transmission()} << list << false << QByteArray("ack");
    QByteArray badCrc = s.blocks().first();
    badCrc[badCrc.size() - 2] = char(badCrc.at(badCrc.size() - 2) ^ 0x40);
    QTest::newRow("wrong CRC") << QList<QByteArray>{Kx30Sim::frameTransmission(badCrc)} << list << false << QByteArray("nak");
    const QByteArray nineBytes = Kx30Sim::rawBlockToBlock(QByteArray::fromHex("81C8083500"));
    QCOMPARE(nineBytes.size(), 9);
    QTest::newRow("9-byte block") << QList<QByteArray>{Kx30Sim::frameTransmission(nineBytes)} << list << false << QByteArray();
    QByteArray bit6 = s.blocks().first().mid(2, s.blocks().first().size() - 4);
    bit6[0] = char(quint8(bit6.at(0)) | 0x40);
    QTest::newRow("flags bit 6") << QList<QByteArray>{Kx30Sim::frameTransmission(Kx30Sim::rawBlockToBlock(bit6))}
                                 << list << false << QByteArray("ack");
}

void TestCommLayer::scanAndAnswer()
{
    QFETCH(QList<QByteArray>, writes);
    QFETCH(QByteArray, adrList);
    QFETCH(bool, delivered);
    QFETCH(QByteArray, answer);

    m_layer->onAdrListChanged(adrList);
    m_sim->clearEvents();
    // Each piece in a read of its own: the next is written once the layer has read all
    // before it. (An empty input queue is no sign of that: the pseudo-terminal hands
    // written bytes to the reader's queue later, on a kernel worker.)
    const qint64 before = m_layer->lineBytesRead();
    qint64 written = 0;
    for (const QByteArray &piece : writes) {
        if (written > 0)
            QTRY_COMPARE_WITH_TIMEOUT(m_layer->lineBytesRead() - before, written, 10000);
        (*m_sim)->writeRaw(piece);
        written += piece.size();
    }

    const QList<QByteArray> datagrams = datagramsUpToSync();
    QCOMPARE(datagrams.size(), delivered ? 1 : 0);
    if (delivered)
        QCOMPARE(kx30Telegram::fromDatagram(datagrams.first()).isValid(), true);
    // The sync transmission's ACK comes last; the simulator may read it a little after
    // the layer has delivered the sync telegram.
    const int expectedAnswers = answer.isEmpty() ? 1 : 2;
    QTRY_VERIFY(m_sim->eventKinds().size() >= expectedAnswers);
    QTest::qWait(20);
    QList<QByteArray> answers = m_sim->eventKinds();
    QCOMPARE(answers.takeLast(), QByteArray("ack"));
    QCOMPARE(answers, answer.isEmpty() ? QList<QByteArray>() : QList<QByteArray>{answer});
}

void TestCommLayer::reassembly_data()
{
    QTest::addColumn<QList<int>>("order"); // block indexes in sending order
    QTest::addColumn<bool>("delivered");
    QTest::newRow("in order") << QList<int>{0, 1, 2} << true;
    QTest::newRow("repeated middle block") << QList<int>{0, 1, 1, 2} << true;
    QTest::newRow("repeated first block") << QList<int>{0, 0, 1, 2} << true;
    QTest::newRow("missing middle block") << QList<int>{0, 2} << false;
    QTest::newRow("missing first block") << QList<int>{1, 2} << false;
}

void TestCommLayer::reassembly()
{
    QFETCH(QList<int>, order);
    QFETCH(bool, delivered);
    const Sample s = sample(0x41, patterned(100, 1));
    const QList<QByteArray> blocks = s.blocks();
    QCOMPARE(blocks.size(), 3);
    for (int index : order)
        (*m_sim)->sendBlock(blocks.at(index));
    QTRY_VERIFY((*m_sim)->isSendIdle());
    const QList<QByteArray> datagrams = datagramsUpToSync();
    if (delivered)
        QCOMPARE(datagrams, QList<QByteArray>{s.datagram()});
    else
        QVERIFY(datagrams.isEmpty());
}

void TestCommLayer::sendsTelegramsDown_data()
{
    QTest::addColumn<int>("dataSize");
    QTest::newRow("one block") << 2;
    QTest::newRow("two blocks") << 38;
    QTest::newRow("eight blocks") << 297;
}

void TestCommLayer::sendsTelegramsDown()
{
    QFETCH(int, dataSize);
    const kx30Telegram t(0x23, 0x08, 0xC8, 0xA9, patterned(dataSize, 3));
    m_router->writeDatagram(t.toDatagram(), QHostAddress(QHostAddress::LocalHost), 8889);
    QTRY_COMPARE(m_sim->telegramsById().size(), 1);
    const Kx30Sim::ReceivedTelegram got = m_sim->telegramsById().first();
    QCOMPARE(got.wire, Kx30Sim::buildWireTelegram(0x08, 0xC8, 0xA9, patterned(dataSize, 3)));
    QCOMPARE(int(got.tid), 0x23);
    QVERIFY(got.crcOk);
}

void TestCommLayer::invalidTelegramNotSent()
{
    QByteArray bad = kx30Telegram(0x24, 0x08, 0xC8, 0x89, QByteArray::fromHex("EC00")).toDatagram();
    bad[5] = char(bad.at(5) ^ 0x01);
    m_router->writeDatagram(bad, QHostAddress(QHostAddress::LocalHost), 8889);
    m_router->writeDatagram(QByteArray(1, '\x01'), QHostAddress(QHostAddress::LocalHost), 8889);
    m_router->writeDatagram(QByteArray(), QHostAddress(QHostAddress::LocalHost), 8889);
    const kx30Telegram good(0x25, 0x08, 0xC8, 0x89, QByteArray::fromHex("ED00"));
    m_router->writeDatagram(good.toDatagram(), QHostAddress(QHostAddress::LocalHost), 8889);
    QTRY_COMPARE(m_sim->telegramsById().size(), 1);
    QCOMPARE(m_sim->telegramsById().first().wire, good.getTelegram());
    QCOMPARE(m_sim->blocksById().size(), 1);
}

void TestCommLayer::silentPeerGetsFiveAttempts()
{
    const kx30Telegram first(0x01, 0x08, 0xC8, 0x20, QByteArray::fromHex("11"));
    const kx30Telegram second(0x02, 0x08, 0xC8, 0x20, QByteArray::fromHex("22"));
    m_layer->setAckTimeout(4);
    (*m_sim)->setNoAck(5);
    m_sim->clearEvents();
    QTest::ignoreMessage(QtWarningMsg, "Serial layer: transmission given up after 5 attempts: receiver 8, sender 200, command 0x20, telegram id 1, "
                                       "offset 0; the telegram does not arrive whole");
    m_router->writeDatagram(first.toDatagram(), QHostAddress(QHostAddress::LocalHost), 8889);
    m_router->writeDatagram(second.toDatagram(), QHostAddress(QHostAddress::LocalHost), 8889);
    QTRY_VERIFY(!(*m_sim)->receivedTelegrams().isEmpty());
    // (With a 4 ms window a slow machine may see the second one retried; it is still
    // only the second telegram that arrives.)
    for (const Kx30Sim::ReceivedTelegram &t : (*m_sim)->receivedTelegrams())
        QCOMPARE(t.wire, second.getTelegram());

    const QByteArray firstBlock = Kx30Sim::splitToBlocks(first.getTelegram(), 0x01).first();
    const QByteArray secondBlock = Kx30Sim::splitToBlocks(second.getTelegram(), 0x02).first();
    QList<QByteArray> blocks;
    for (const SimHost::Event &e : m_sim->events())
        if (e.kind == "block")
            blocks << e.bytes;
    QVERIFY(blocks.size() >= 6);
    QCOMPARE(blocks.mid(0, 6), (QList<QByteArray>{firstBlock, firstBlock, firstBlock, firstBlock, firstBlock, secondBlock}));
}

void TestCommLayer::givenUpSummaryNamesEachTelegram()
{
    // Three telegrams given up within a second: the first is written at once, the line at
    // the end of the second names the other two, not only the latest.
    m_layer->setAckTimeout(kx30CommLayer::defaultAckTimeoutMs);
    (*m_sim)->setNoAck(-1);
    {
        QMutexLocker lock(&capturedMutex);
        capturedWarnings.clear();
    }
    previousHandler = qInstallMessageHandler(captureWarnings);
    auto restoreHandler = qScopeGuard([] { qInstallMessageHandler(previousHandler); });
    const kx30Telegram a(0x31, 0x08, 0xC8, 0xB1, QByteArray::fromHex("0103"));
    const kx30Telegram b(0x32, 0x08, 0x94, 0xB0, QByteArray::fromHex("02"));
    const kx30Telegram c(0x33, 0x08, 0xC8, 0x89, QByteArray::fromHex("EC00"));
    for (const kx30Telegram &t : {a, b, c})
        m_router->writeDatagram(t.toDatagram(), QHostAddress(QHostAddress::LocalHost), 8889);
    QTRY_VERIFY_WITH_TIMEOUT(warnings().filter(QStringLiteral("transmission given up")).size() >= 2, 5000);
    restoreHandler.dismiss();
    qInstallMessageHandler(previousHandler);
    const QStringList lines = warnings().filter(QStringLiteral("transmission given up"));
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.at(0), QStringLiteral("Serial layer: transmission given up after 5 attempts: receiver 8, sender 200, "
                                         "command 0xB1, telegram id 49, offset 0; the telegram does not arrive whole"));
    QCOMPARE(lines.at(1), QStringLiteral("Serial layer: transmission given up after 5 attempts: receiver 8, sender 200, "
                                         "command 0x89, telegram id 51, offset 0; the telegram does not arrive whole; "
                                         "telegrams given up since the last report: receiver 8, sender 148, command 0xB0, "
                                         "telegram id 50; receiver 8, sender 200, command 0x89, telegram id 51 "
                                         "(2 times since the last report)"));
}

void TestCommLayer::nakRetriesAtOnce()
{
    // With a long acknowledgement window, only an immediate retry after the NAK can make
    // the telegram arrive well before the window is over.
    m_layer->setAckTimeout(4000);
    (*m_sim)->setNak(1);
    m_sim->clearEvents();
    const kx30Telegram t(0x03, 0x08, 0xC8, 0x20, QByteArray::fromHex("33"));
    m_router->writeDatagram(t.toDatagram(), QHostAddress(QHostAddress::LocalHost), 8889);
    QTRY_COMPARE_WITH_TIMEOUT((*m_sim)->receivedTelegrams().size(), 1, 2000);
    QCOMPARE(m_sim->count("block"), 2);
    QCOMPARE((*m_sim)->counters().naksSent, 1);
}

void TestCommLayer::lateAnswersNeverSkipABlock_data()
{
    using A = Kx30Sim::PtyMainControl::Answer;
    QTest::addColumn<int>("answerUs"); // how late every other block is answered
    QTest::addColumn<QList<AnswerFault>>("faults");
    QTest::addColumn<Outcome>("outcome");
    // The offsets of the first transmissions, up to the last fault, as the row means them:
    // a round in which the main control's own answers came so late that a block before was
    // sent again (its faults then hit other blocks) does not count. Empty: not checked.
    QTest::addColumn<QList<int>>("prefix");

    // An 8-block telegram (offsets 0 to 280): the second transmission is the block at 40.
    // Its first transmission's answer comes after the 4 ms window, so the block is sent
    // again and that late answer comes while the block (or the next one) is under way.
    // "then a NAK": a later block's first transmission is refused; taken for the wrong
    // block, that NAK makes the layer resend a block the main control has and skip the
    // refused one.
    QTest::newRow("ACK 5 ms late") << 0 << QList<AnswerFault>{{2, A::Ack, 5000}} << Outcome::Whole << QList<int>{};
    QTest::newRow("ACK 8 ms late") << 0 << QList<AnswerFault>{{2, A::Ack, 8000}} << Outcome::Whole << QList<int>{};
    QTest::newRow("NAK 5 ms late") << 0 << QList<AnswerFault>{{2, A::Nak, 5000}} << Outcome::Whole << QList<int>{};
    QTest::newRow("NAK 8 ms late") << 0 << QList<AnswerFault>{{2, A::Nak, 8000}} << Outcome::Whole << QList<int>{};
    // Transmission 6 is the block at 160 once the block at 40 went twice.
    QTest::newRow("ACK 5 ms late, then a NAK at 160") << 0 << QList<AnswerFault>{{2, A::Ack, 5000}, {6, A::Nak, 0}}
                                                      << Outcome::Whole << QList<int>{};
    QTest::newRow("ACK 8 ms late, then a NAK at 160") << 0 << QList<AnswerFault>{{2, A::Ack, 8000}, {6, A::Nak, 0}}
                                                      << Outcome::Whole << QList<int>{};
    // Transmission 9 is the last block, at 280.
    QTest::newRow("ACK 8 ms late, then a NAK") << 0 << QList<AnswerFault>{{2, A::Ack, 8000}, {9, A::Nak, 0}} << Outcome::Whole << QList<int>{};
    QTest::newRow("NAK 5 ms late, then a NAK") << 0 << QList<AnswerFault>{{2, A::Nak, 5000}, {9, A::Nak, 0}} << Outcome::Whole << QList<int>{};
    // The second ACK comes while the next block is too new to have been answered: the
    // blocks acknowledged before it are sent again, as it may have been an earlier one's.
    QTest::newRow("ACK twice") << 0 << QList<AnswerFault>{{2, A::Twice, 0}} << Outcome::WholeAgain << QList<int>{};
    QTest::newRow("ACK twice, then a NAK") << 0 << QList<AnswerFault>{{2, A::Twice, 0}, {5, A::Nak, 0}} << Outcome::WholeAgain
                                           << QList<int>{};
    // An ACK and a NAK in one read, as a receive buffer hands over a doubled ACK of the
    // block before and this block's refusal together: the ACK is taken for the block under
    // way and the NAK is one answer too many. That block is sent again with those before
    // it (the first block has none); the last block is not sent again (that could deliver
    // the telegram twice): its telegram is named.
    QTest::newRow("ACK and NAK in one read on the first block")
        << 0 << QList<AnswerFault>{{1, A::AckThenNak, 0}} << Outcome::WholeAgain << QList<int>{0};
    QTest::newRow("ACK and NAK in one read on the block at 80")
        << 0 << QList<AnswerFault>{{3, A::AckThenNak, 0}} << Outcome::WholeAgain << QList<int>{0, 40, 80};
    QTest::newRow("ACK and NAK in one read on the last block")
        << 0 << QList<AnswerFault>{{8, A::AckThenNak, 0}} << Outcome::WholeOrWarned
        << QList<int>{0, 40, 80, 120, 160, 200, 240, 280};
    QList<AnswerFault> everyAckLate;
    for (int n = 1; n <= 16; ++n)
        everyAckLate << AnswerFault{n, A::Ack, 5000};
    QTest::newRow("every ACK 5 ms late") << 0 << everyAckLate << Outcome::Whole << QList<int>{};
    QList<AnswerFault> none;
    for (int n = 1; n <= 8 * kx30CommLayer::sendAttempts; ++n)
        none << AnswerFault{n, A::None, 0};
    QTest::newRow("no answer at all") << 0 << none << Outcome::GivenUp << QList<int>{};

    // A main control that takes its time for every answer, inside the window. The late
    // answer of the block at 40 comes while its retry is still owed one (taken for the
    // next block without the wait after a resent block); transmission 6 is the block at 160.
    QTest::newRow("answers after 3 ms, ACK 6 ms late, then a NAK at 160")
        << 3000 << QList<AnswerFault>{{2, A::Ack, 6000}, {6, A::Nak, 3000}} << Outcome::Whole
        << QList<int>{0, 40, 40, 80, 120, 160};
    // The retry is answered in time, the first transmission only 14 or 15.5 ms after it
    // left: within 12 ms of the retry leaving, not of the first. Transmission 4 is the
    // block at 80.
    QTest::newRow("answers after 1.3 ms, first ACK 14 ms late, then a late NAK")
        << 1300 << QList<AnswerFault>{{2, A::Ack, 14000}, {4, A::Nak, 3000}} << Outcome::Whole << QList<int>{0, 40, 40, 80};
    QTest::newRow("answers after 1.3 ms, first ACK 15.5 ms late, then a late NAK")
        << 1300 << QList<AnswerFault>{{2, A::Ack, 15500}, {4, A::Nak, 3000}} << Outcome::Whole << QList<int>{0, 40, 40, 80};
    QTest::newRow("answers after 3 ms, first ACK 14 ms late, then a late NAK")
        << 3000 << QList<AnswerFault>{{2, A::Ack, 14000}, {4, A::Nak, 3000}} << Outcome::Whole << QList<int>{0, 40, 40, 80};
    // The block at 40 acknowledged twice, 2 ms apart: the second ACK cannot be told from
    // the answer to the block at 80 (transmission 3), which the main control refuses.
    // Where the answer that shows it comes while the telegram's last block is still
    // queued, the blocks before are sent again; otherwise the telegram is named as lost.
    // Counted from the block at 80 leaving the layer: its NAK comes at 4.15 ms, the block
    // at 160 can have its own answer from 4.32 ms (the second ACK at 2.02 ms, the blocks
    // at 120 and 160 1.15 ms each with their answers). A simulator within its 0.5 ms, or
    // a layer that takes the first ACK a little late, moves the NAK onto the block at 160:
    // either way is right.
    QTest::newRow("ACK twice 2 ms apart, then a late NAK")
        << 0 << QList<AnswerFault>{{2, A::Twice, 0, 2000}, {3, A::Nak, 3000}} << Outcome::WholeOrWarned
        << QList<int>{0, 40, 80};
    // With answers after 1.3 ms, the answer that shows it comes less than a millisecond
    // before the resent block at 120 could have had its own: a main control that answers
    // that much later (well within its 2 ms) moves every later answer on by one block,
    // and the extra answer shows only after the last block has gone. Either way is right.
    QTest::newRow("answers after 1.3 ms, ACK twice 2 ms apart, then a late NAK")
        << 1300 << QList<AnswerFault>{{2, A::Twice, 1300, 2000}, {3, A::Nak, 3000}} << Outcome::WholeOrWarned
        << QList<int>{0, 40, 80};
    QTest::newRow("answers after 3 ms, ACK twice 2 ms apart, then a late NAK")
        << 3000 << QList<AnswerFault>{{2, A::Twice, 3000, 2000}, {3, A::Nak, 3000}} << Outcome::WholeOrWarned
        << QList<int>{0, 40, 80};
}

void TestCommLayer::lateAnswersNeverSkipABlock()
{
    QFETCH(int, answerUs);
    QFETCH(QList<AnswerFault>, faults);
    QFETCH(Outcome, outcome);
    QFETCH(QList<int>, prefix);

    QList<int> offsets;
    for (int n = 0; n < 8; ++n)
        offsets << 40 * n;
    const int overdueLimitUs = 500;

    // A few rounds, since which block a wrongly taken answer hits depends on timing, each
    // with a fresh layer and main control. A round in which the simulator's own thread was
    // held up and wrote an answer later than asked does not count: an answer later than
    // the layer's bound cannot be told from one to the next block.
    int conclusive = 0;
    int simLate = 0;
    int faultsMoved = 0;
    for (int round = 0; conclusive < 3 && round < 12; ++round) {
        if (round > 0)
            startLayer(0);
        // The main control's answers are what is late here, not its thread: where the
        // process may, it runs with real-time priority above the layer's.
        m_sim->inSimThread([](Kx30Sim::PtyMainControl *) {
            sched_param p{};
            p.sched_priority = kx30CommLayer::realtimePriority + 10;
            pthread_setschedparam(pthread_self(), SCHED_FIFO, &p);
        });
        m_layer->setAckTimeout(kx30CommLayer::defaultAckTimeoutMs);
        const quint8 bigId = quint8(0x61 + 2 * round);
        const kx30Telegram big(bigId, 0x08, 0xC8, 0xA9, patterned(297, 7 + round));
        QCOMPARE(Kx30Sim::splitToBlocks(big.getTelegram(), bigId).size(), 8);
        // Sent after the big one and answered at once: once it has arrived, the layer has
        // finished with the big one.
        const kx30Telegram after(quint8(bigId + 1), 0x08, 0xC8, 0x20, QByteArray(1, char(round)));

        m_sim->clearEvents();
        (*m_sim)->setAckDelayUs(answerUs);
        // The narrowest margins of the table are about a millisecond: answers after 3 ms in
        // a 4 ms window, and a first transmission answered 15.5 ms after it left, 1.6 ms
        // before the bound counted from its retry. An answer the simulator wrote later than
        // that would land on another block than the row means.
        (*m_sim)->setOverdueLimitUs(overdueLimitUs);
        for (const AnswerFault &f : faults)
            (*m_sim)->setAnswerFaultUs(f.nth, f.how, f.lateUs, f.gapUs);
        {
            QMutexLocker lock(&capturedMutex);
            capturedWarnings.clear();
        }
        previousHandler = qInstallMessageHandler(captureWarnings);
        // Restored also when a check below fails, so no later test chains the capture to itself.
        auto restoreHandler = qScopeGuard([] { qInstallMessageHandler(previousHandler); });
        m_router->writeDatagram(big.toDatagram(), QHostAddress(QHostAddress::LocalHost), 8889);
        m_router->writeDatagram(after.toDatagram(), QHostAddress(QHostAddress::LocalHost), 8889);
        const auto arrived = [this, &after] {
            for (const Kx30Sim::ReceivedTelegram &t : (*m_sim)->receivedTelegrams())
                if (t.wire == after.getTelegram() && t.tid == after.getTId())
                    return true;
            return false;
        };
        QTRY_VERIFY_WITH_TIMEOUT(arrived(), 20000);
        // Given-up lines are limited to one a second: the rest of a second's blocks come
        // in one line with their count when the second ends.
        const auto givenUpEvents = [this] {
            int events = 0;
            static const QRegularExpression times(QStringLiteral("\\((\\d+) times since the last report\\)$"));
            for (const QString &line : warnings().filter(QStringLiteral("transmission given up"))) {
                const QRegularExpressionMatch m = times.match(line);
                events += m.hasMatch() ? m.captured(1).toInt() : 1;
            }
            return events;
        };
        // Counted exactly only once the round is known to count: a simulator held up past
        // the window makes the telegram behind the big one given up too.
        if (outcome == Outcome::GivenUp)
            QTRY_VERIFY_WITH_TIMEOUT(givenUpEvents() >= 8, 5000);
        int bigCount = 0;
        for (const Kx30Sim::ReceivedTelegram &t : (*m_sim)->receivedTelegrams())
            bigCount += t.wire == big.getTelegram();
        // A telegram that may be lost is named in a warning; the answer that shows it may
        // come after the telegram sent behind it has arrived.
        const QString bigName = QStringLiteral("receiver 8, sender 200, command 0xA9, telegram id %1").arg(bigId);
        const auto namedAsLost = [&bigName] {
            for (const QString &line : warnings())
                if (line.contains(QStringLiteral("may not have arrived whole")) && line.contains(bigName))
                    return true;
            return false;
        };
        if (outcome == Outcome::WholeOrWarned && bigCount == 0)
            (void)QTest::qWaitFor(namedAsLost, 3000); // checked below, with the trace
        restoreHandler.dismiss();
        qInstallMessageHandler(previousHandler);
        if (const int overdue = (*m_sim)->counters().answersOverdue) {
            qInfo("round %d not counted: the simulator wrote %d answers more than %d us after they were due", round, overdue,
                  overdueLimitUs);
            ++simLate;
            continue;
        }
        if (const int heldUp = (*m_sim)->counters().heldUp) {
            qInfo("round %d not counted: the simulator's thread waited %d times more than %d us for a processor, so it "
                  "read blocks late and answered them late", round, heldUp, overdueLimitUs);
            ++simLate;
            continue;
        }
        QList<int> onLine;
        for (const SimHost::Event &e : m_sim->events()) {
            const Kx30Sim::RawBlock raw = Kx30Sim::parseRawBlock(e.bytes.mid(2, e.bytes.size() - 4));
            if (e.kind == "block" && raw.ok && raw.tid == bigId)
                onLine << raw.offset;
        }
        if (!prefix.isEmpty() && onLine.mid(0, prefix.size()) != prefix) {
            qInfo("round %d not counted: the simulator's own answers came so late that the faults hit other blocks", round);
            ++faultsMoved;
            continue;
        }
        ++conclusive;

        // The blocks of the big telegram in the order the main control got them: a block
        // follows only once the one before it was acknowledged or given up.
        QList<int> got;
        QStringList line;
        for (const SimHost::Event &e : m_sim->events()) {
            if (e.kind != "block")
                continue;
            const Kx30Sim::RawBlock raw = Kx30Sim::parseRawBlock(e.bytes.mid(2, e.bytes.size() - 4));
            if (raw.ok && raw.tid == bigId) {
                got << raw.offset;
                line << QString::number(raw.offset);
            }
        }
        const QByteArray trace = QStringLiteral("round %1, offsets on the line: %2").arg(round).arg(line.join(' ')).toLatin1();
        QList<int> firstSeen;
        for (int offset : got)
            if (!firstSeen.contains(offset))
                firstSeen << offset;
        QVERIFY2(firstSeen == offsets, trace.constData());
        // Blocks go in order, unless one that may have taken a wrong answer is sent again.
        if (outcome == Outcome::Whole || outcome == Outcome::GivenUp)
            QVERIFY2(std::is_sorted(got.begin(), got.end()), trace.constData());

        // The big one comes whole or not at all (the one after it may come more than once:
        // a late ACK makes the layer resend a single block, and each copy is whole).
        const QStringList givenUp = warnings().filter(QStringLiteral("transmission given up"));
        if (outcome == Outcome::Whole || outcome == Outcome::WholeAgain) {
            QVERIFY2(bigCount == 1, trace.constData());
            QVERIFY2(givenUp.isEmpty(), qPrintable(givenUp.join('\n')));
        } else if (outcome == Outcome::WholeOrWarned) {
            QVERIFY2(bigCount <= 1, trace.constData());
            QVERIFY2(bigCount == 1 || namedAsLost(),
                     qPrintable(QStringLiteral("the telegram was lost without a warning naming it; %1; warnings: %2")
                                    .arg(QString::fromLatin1(trace), warnings().join('\n'))));
            QVERIFY2(givenUp.isEmpty(), qPrintable(givenUp.join('\n')));
        } else {
            // Each block went out five times, and each is reported.
            QCOMPARE(givenUpEvents(), 8);
            QCOMPARE(got.size(), 8 * kx30CommLayer::sendAttempts);
            QCOMPARE(bigCount, 0);
            QVERIFY(givenUp.size() >= 2);
            QVERIFY2(givenUp.first().contains(QStringLiteral("telegram id %1, offset 0;").arg(bigId)),
                     qPrintable(givenUp.first()));
            QVERIFY2(givenUp.last().contains(QStringLiteral("telegram id %1, offset 280;").arg(bigId)),
                     qPrintable(givenUp.last()));
        }
    }
    // Never a pass without a round that counted. A machine too busy to keep the
    // simulator's answers on time says nothing about the layer: that is a skip, with why.
    // Faults that hit other blocks in every round while the simulator kept its time are
    // the layer's doing.
    if (conclusive == 0 && simLate == 0)
        QFAIL("the faults hit other blocks than the row means in all 12 rounds, though the simulator wrote every "
              "answer on time");
    if (conclusive == 0)
        QSKIP(qPrintable(QStringLiteral("no round counted: in %1 of 12 the simulator was held up or wrote answers more than "
                                        "%2 us late, in %3 its answers came so late that the faults hit other blocks; "
                                        "the machine is too busy for this test (run it with real-time scheduling "
                                        "allowed, or on a quieter machine)")
                             .arg(simLate)
                             .arg(overdueLimitUs)
                             .arg(faultsMoved)));
}

void TestCommLayer::windowStartsAfterBytesThePortHolds()
{
    // The port still holds 5000 bytes when the transmission's own line time is over: they
    // leave 54.25 ms later at the line rate, and only then can the main control have the
    // transmission. With a 20 ms window, its answer 64 ms after the transmission's line
    // time comes 10 ms into the window counted from there, and the block goes out once. A
    // window counted from the write alone ends 44 ms before that answer, and the block
    // would be sent again. (The margins of 10 ms on either side leave room for a kernel
    // that passes the answer on late on a busy machine.)
    int conclusive = 0;
    for (int round = 0; conclusive < 2 && round < 6; ++round) {
        auto asked = std::make_shared<std::atomic<int>>(0);
        startLayer(0, [asked](kx30CommLayer &layer) {
            layer.setPendingProbe([asked] { return asked->fetch_add(1) == 0 ? 5000 : 0; });
        });
        m_sim->inSimThread([](Kx30Sim::PtyMainControl *) {
            sched_param p{};
            p.sched_priority = kx30CommLayer::realtimePriority + 10;
            pthread_setschedparam(pthread_self(), SCHED_FIFO, &p);
        });
        m_layer->setAckTimeout(20);
        const quint8 id = quint8(0x0B + 2 * round);
        const kx30Telegram first(id, 0x08, 0xC8, 0x20, QByteArray(1, char(round)));
        const kx30Telegram second(quint8(id + 1), 0x08, 0xC8, 0x20, QByteArray(1, char(round + 0x40)));
        (*m_sim)->setAnswerFaultUs(1, Kx30Sim::PtyMainControl::Answer::Ack, 64000);
        m_sim->clearEvents();
        m_router->writeDatagram(first.toDatagram(), QHostAddress(QHostAddress::LocalHost), 8889);
        m_router->writeDatagram(second.toDatagram(), QHostAddress(QHostAddress::LocalHost), 8889);
        // The second follows once the layer is done with the first.
        QTRY_VERIFY_WITH_TIMEOUT((*m_sim)->receivedTelegrams().size() >= 2, 5000);
        if (const int overdue = (*m_sim)->counters().answersOverdue) {
            qInfo("round %d not counted: the simulator wrote %d answers more than 2 ms after they were due", round, overdue);
            continue;
        }
        if (const int heldUp = (*m_sim)->counters().heldUp) {
            qInfo("round %d not counted: the simulator's thread waited %d times more than 2 ms for a processor, so it "
                  "read blocks late and answered them late", round, heldUp);
            continue;
        }
        ++conclusive;
        QVERIFY(asked->load() >= 1);
        QList<QByteArray> blocks;
        for (const SimHost::Event &e : m_sim->events())
            if (e.kind == "block")
                blocks << e.bytes;
        const QByteArray firstBlock = Kx30Sim::splitToBlocks(first.getTelegram(), first.getTId()).first();
        const QByteArray secondBlock = Kx30Sim::splitToBlocks(second.getTelegram(), second.getTId()).first();
        QCOMPARE(blocks, (QList<QByteArray>{firstBlock, secondBlock}));
    }
    // Every round not counted is one in which the simulator was late: a busy machine, not a
    // verdict on the layer.
    if (conclusive == 0)
        QSKIP("the simulator was held up or wrote its answers more than 2 ms late in all 6 rounds: the machine is too "
              "busy for this test (run it with real-time scheduling allowed, or on a quieter machine)");
}

void TestCommLayer::transmissionDuringAckWaitIsHandled()
{
    // The first transmission from the layer goes unanswered; right after it the main
    // control sends a telegram of its own, which the layer must take during its wait.
    m_layer->setAckTimeout(300);
    const Sample s = sample(0x51, QByteArray::fromHex("0A0B0C"));
    m_sim->inSimThread([s](Kx30Sim::PtyMainControl *sim) {
        sim->setNoAck(1);
        auto *once = new QObject(sim);
        QObject::connect(sim, &Kx30Sim::PtyMainControl::blockReceived, once, [sim, s, once](const QByteArray &, bool) {
            sim->sendWire(s.wire, s.tid);
            once->deleteLater();
        }, Qt::DirectConnection);
    });
    m_sim->clearEvents();
    const kx30Telegram t(0x04, 0x08, 0xC8, 0x20, QByteArray::fromHex("44"));
    m_router->writeDatagram(t.toDatagram(), QHostAddress(QHostAddress::LocalHost), 8889);

    QList<QByteArray> got;
    QTRY_VERIFY((got += readAll(*m_router), !got.isEmpty()));
    QCOMPARE(got, QList<QByteArray>{s.datagram()});
    QTRY_COMPARE((*m_sim)->receivedTelegrams().size(), 1);
    // Line order: the unanswered block, the layer's ACK for the main control's block,
    // then the retry after the window.
    QCOMPARE(m_sim->eventKinds(), (QList<QByteArray>{"block", "ack", "block"}));
}

void TestCommLayer::foreignPortNeverReachesLine()
{
    QUdpSocket foreign;
    QVERIFY(foreign.bind(QHostAddress(QHostAddress::LocalHost), 0, QUdpSocket::DontShareAddress));
    const kx30Telegram intruder(0x05, 0x08, 0xC8, 0xB1, QByteArray::fromHex("0581"));
    foreign.writeDatagram(intruder.toDatagram(), QHostAddress(QHostAddress::LocalHost), 8889);
    QTest::qWait(50);
    const kx30Telegram legit(0x06, 0x08, 0xC8, 0x20, QByteArray::fromHex("66"));
    m_router->writeDatagram(legit.toDatagram(), QHostAddress(QHostAddress::LocalHost), 8889);
    QTRY_COMPARE(m_sim->telegramsById().size(), 1);
    QTest::qWait(50);
    QCOMPARE(m_sim->telegramsById().size(), 1);
    QCOMPARE(m_sim->telegramsById().first().wire, legit.getTelegram());
    QCOMPARE(m_sim->blocksById().size(), 1);
}


void TestCommLayer::stuckLineTimesOutWrites()
{
    // A line whose other end reads nothing: once the buffers are full no write
    // completes. Each such write must end after its time-out and count as a failed
    // attempt; the layer stays responsive and stops on request.
    cleanup();
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    QVERIFY(master >= 0);
    QVERIFY(::grantpt(master) == 0 && ::unlockpt(master) == 0);
    const QByteArray slavePath = ::ptsname(master);
    const int slave = ::open(slavePath.constData(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    QVERIFY(slave >= 0);
    termios tio;
    QVERIFY(::tcgetattr(slave, &tio) == 0);
    ::cfmakeraw(&tio);
    QVERIFY(::tcsetattr(slave, TCSANOW, &tio) == 0);
    const QString link = Kx30::platformPath(QStringLiteral("/dev/ttymxc1"));
    QVERIFY(QDir().mkpath(QFileInfo(link).path()));
    QFile::remove(link);
    QVERIFY(QFile::link(QString::fromLocal8Bit(slavePath), link));
    QVERIFY(::write(master, "\xFF\xC3\x00", 3) == 3);

    m_router.reset(new QUdpSocket);
    QVERIFY(m_router->bind(QHostAddress(QHostAddress::LocalHost), 8888, QUdpSocket::DontShareAddress));
    m_layer.reset(new kx30CommLayer);
    m_layer->setWriteTimeout(20);
    m_layer->setAckTimeout(0); // fill the buffers quickly
    QVERIFY(m_layer->init());
    m_layer->start();

    {
        QMutexLocker lock(&capturedMutex);
        capturedWarnings.clear();
    }
    previousHandler = qInstallMessageHandler(captureWarnings);
    // About 150 kB of transmissions, far more than the line buffers hold.
    const kx30Telegram big(0x09, 0x08, 0xC8, 0xA9, patterned(60000));
    m_router->writeDatagram(big.toDatagram(), QHostAddress(QHostAddress::LocalHost), 8889);
    QTRY_VERIFY_WITH_TIMEOUT(warnings().filter(QStringLiteral("write timed out")).size() >= 5, 20000);
    const bool stopped = m_layer->stop(5000);
    qInstallMessageHandler(previousHandler);

    QVERIFY(stopped);
    const QStringList timeouts = warnings().filter(QRegularExpression("^Serial layer: write timed out after 20 ms"));
    QVERIFY2(timeouts.size() >= 5, qPrintable(warnings().join('\n')));
    QVERIFY(warnings().filter(QStringLiteral("terminating")).isEmpty());

    m_layer.reset();
    ::close(slave);
    ::close(master);
    QFile::remove(link);
}

void TestCommLayer::hungUpLineIsNoticed()
{
    // The other end goes away for good: the layer notices once, keeps serving its socket
    // and still stops on request.
    {
        QMutexLocker lock(&capturedMutex);
        capturedWarnings.clear();
    }
    previousHandler = qInstallMessageHandler(captureWarnings);
    m_sim.reset();
    QTRY_VERIFY(!warnings().filter(QStringLiteral("the serial line hung up")).isEmpty());
    const kx30Telegram t(0x0A, 0x08, 0xC8, 0x20, QByteArray::fromHex("01"));
    m_router->writeDatagram(t.toDatagram(), QHostAddress(QHostAddress::LocalHost), 8889);
    QTest::qWait(100);
    const bool stopped = m_layer->stop(5000);
    qInstallMessageHandler(previousHandler);
    QVERIFY(stopped);
    QCOMPARE(warnings().filter(QStringLiteral("the serial line hung up")).size(), 1);
}

namespace {
// Waits until a datagram equal to `expected` arrives at the router socket.
bool routerReceives(QUdpSocket &router, const QByteArray &expected, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
        if (readAll(router).contains(expected))
            return true;
        QTest::qWait(5);
    }
    return false;
}
} // namespace

void TestCommLayer::hungUpLineIsReopened()
{
    // The main control's end closes (an unplugged adapter, a closed pseudo-terminal) and
    // comes back at the same path: without a restart the layer reopens the device and
    // telegrams flow again in both directions.
    {
        QMutexLocker lock(&capturedMutex);
        capturedWarnings.clear();
    }
    previousHandler = qInstallMessageHandler(captureWarnings);
    (*m_sim)->close();
    QTRY_VERIFY(!warnings().filter(QStringLiteral("the serial line hung up")).isEmpty());
    QTest::qWait(1500); // several reopen attempts fail while the device is gone

    QElapsedTimer clock;
    clock.start();
    QVERIFY(m_sim->open());
    const Sample up = sample(0x44, QByteArray::fromHex("0B0C"));
    (*m_sim)->sendWire(up.wire, up.tid);
    // The layer tries about once a second; the bound only tells "reopened" from "never"
    // (a loaded machine may take a few seconds), it is not a figure to meet.
    const int reopenBoundMs = 10000;
    const bool upArrived = routerReceives(*m_router, up.datagram(), reopenBoundMs);
    const kx30Telegram down(0x45, 0x08, 0xC8, 0x20, QByteArray::fromHex("0102"));
    m_router->writeDatagram(down.toDatagram(), QHostAddress(QHostAddress::LocalHost), 8889);
    bool downArrived = false;
    while (!downArrived && clock.elapsed() < reopenBoundMs) {
        QTest::qWait(5);
        for (const auto &t : (*m_sim)->receivedTelegrams())
            downArrived |= (t.wire == down.getTelegram());
    }
    qInstallMessageHandler(previousHandler);
    QVERIFY2(upArrived, "no telegram from the line after it came back");
    QVERIFY2(downArrived, "no telegram to the line after it came back");
    // One warning per outage, not one per reopen attempt.
    QCOMPARE(warnings().filter(QStringLiteral("the serial line hung up")).size(), 1);
}

void TestCommLayer::incompleteTelegramCleanedWithoutTraffic()
{
    // The first block of a two-block telegram arrives, the last never does, and nothing
    // else completes: its block goes after the block time-out all the same.
    const Sample two = sample(0x47, patterned(50));
    const QList<QByteArray> blocks = two.blocks();
    QCOMPARE(blocks.size(), 2);
    (*m_sim)->writeRaw(Kx30Sim::frameTransmission(blocks.first()));
    QTRY_COMPARE(m_layer->storedBlockCount(), 1);
    QElapsedTimer clock;
    clock.start();
    QTRY_COMPARE_WITH_TIMEOUT(m_layer->storedBlockCount(), 0, 1000);
    QVERIFY2(clock.elapsed() >= 50, qPrintable(QString::number(clock.elapsed())));
    // The last block alone completes nothing now.
    (*m_sim)->writeRaw(Kx30Sim::frameTransmission(blocks.last()));
    QVERIFY(datagramsUpToSync().isEmpty());
}

void TestCommLayer::hangUpBeforeFirstTransmissionIsReopened()
{
    // The line hangs up while the layer still waits for the first transmission: it is
    // reopened the same way and the marker comes from the new line.
    cleanup();
    m_sim.reset(new SimHost);
    QVERIFY(m_sim->open());
    m_router.reset(new QUdpSocket);
    QVERIFY(m_router->bind(QHostAddress(QHostAddress::LocalHost), 8888, QUdpSocket::DontShareAddress));
    m_layer.reset(new kx30CommLayer);
    m_layer->setAckTimeout(200);
    bool reopened = false;
    bool sawOpen = false;
    bool sawRelease = false;
    const QString line = (*m_sim)->slavePath();
    std::thread peer([this, &reopened, &sawOpen, &sawRelease, line] {
        // The layer has opened the line (beside the simulator's own descriptor) and waits
        // for the marker: hang up now.
        sawOpen = SimHost::waitOpenCount(line, [](int n) { return n >= 2; });
        (*m_sim)->close();
        // Back only once the layer has let go of the dead line, so it must open it anew.
        sawRelease = SimHost::waitOpenCount(line, [](int n) { return n == 0; });
        reopened = m_sim->open();
        (*m_sim)->announce(2, 50, 60);
    });
    QElapsedTimer clock;
    clock.start();
    const bool initialised = m_layer->init();
    peer.join();
    QVERIFY(sawOpen);
    QVERIFY(sawRelease);
    QVERIFY(reopened);
    QVERIFY(initialised);
    QCOMPARE(int(m_layer->getDbm()), 2);
    // Reopened at once, not after the 30 s wait for input that a missed hang-up would
    // cost; the bound leaves a loaded machine its time.
    QVERIFY2(clock.elapsed() < 15000, qPrintable(QString::number(clock.elapsed())));
    QByteArray list = QByteArray::fromHex("C894");
    m_layer->onAdrListChanged(list);
    m_layer->start();
    QTRY_VERIFY_WITH_TIMEOUT(!(*m_sim)->isAnnouncing(), 5000);
    const Sample up = sample(0x46, QByteArray::fromHex("0D"));
    (*m_sim)->sendWire(up.wire, up.tid);
    QVERIFY(routerReceives(*m_router, up.datagram(), 10000));
}

namespace {
// The layer's thread, found by the name Qt gives it; 0 when there is none.
pid_t layerThreadId()
{
    const QStringList tids = QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &tid : tids) {
        QFile comm(QStringLiteral("/proc/self/task/%1/comm").arg(tid));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == "kx30CommLayer")
            return pid_t(tid.toInt());
    }
    return 0;
}

// Whether a thread of this process may take SCHED_FIFO at the given priority.
bool realtimeAllowed(int priority)
{
    bool allowed = false;
    std::thread probe([&]() {
        sched_param p{};
        p.sched_priority = priority;
        allowed = pthread_setschedparam(pthread_self(), SCHED_FIFO, &p) == 0;
    });
    probe.join();
    return allowed;
}

// Sets or clears CAP_SYS_NICE in the calling thread's effective set (threads it starts
// inherit the set). False when the capabilities cannot be changed.
bool setSysNiceEffective(bool on)
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2] = {};
    if (::syscall(SYS_capget, &header, data) != 0)
        return false;
    const quint32 bit = 1u << (CAP_SYS_NICE % 32);
    if (on)
        data[CAP_SYS_NICE / 32].effective |= bit;
    else
        data[CAP_SYS_NICE / 32].effective &= ~bit;
    return ::syscall(SYS_capset, &header, data) == 0;
}
} // namespace

void TestCommLayer::threadRunsRealtimeWhenAllowed()
{
    // Where the process may, the layer's thread runs with SCHED_FIFO at a modest priority:
    // a busy machine then cannot hold it past the acknowledgement window.
    if (!realtimeAllowed(kx30CommLayer::realtimePriority))
        QSKIP("this process may not use real-time scheduling; refusedRealtimeIsLoggedOnce covers that case");
    pid_t tid = 0;
    QTRY_VERIFY((tid = layerThreadId()) != 0);
    QTRY_COMPARE(sched_getscheduler(tid), SCHED_FIFO);
    sched_param p{};
    QCOMPARE(sched_getparam(tid, &p), 0);
    QCOMPARE(p.sched_priority, kx30CommLayer::realtimePriority);
    // Modest: above every ordinary thread, below the kernel's interrupt threads (50).
    QVERIFY(p.sched_priority >= 1 && p.sched_priority < 50);
    // And it still does its work.
    QVERIFY(datagramsUpToSync().isEmpty());
}

void TestCommLayer::refusedRealtimeIsLoggedOnce()
{
    // A thread without the right to real-time scheduling: the layer says so once and runs
    // at normal priority.
    cleanup();
    rlimit saved{};
    QCOMPARE(getrlimit(RLIMIT_RTPRIO, &saved), 0);
    const bool privileged = realtimeAllowed(kx30CommLayer::realtimePriority);
    if (privileged && !setSysNiceEffective(false))
        QSKIP("cannot drop CAP_SYS_NICE for the test");
    rlimit none = saved;
    none.rlim_cur = 0;
    setrlimit(RLIMIT_RTPRIO, &none);
    {
        QMutexLocker lock(&capturedMutex);
        capturedWarnings.clear();
    }
    previousHandler = qInstallMessageHandler(captureWarnings);
    startLayer(0);
    if (privileged)
        setSysNiceEffective(true);
    setrlimit(RLIMIT_RTPRIO, &saved);
    pid_t tid = 0;
    QTRY_VERIFY((tid = layerThreadId()) != 0);
    const QList<QByteArray> delivered = datagramsUpToSync();
    qInstallMessageHandler(previousHandler);
    QVERIFY(delivered.isEmpty());
    QCOMPARE(sched_getscheduler(tid), SCHED_OTHER);
    QCOMPARE(warnings().filter(QStringLiteral("real-time scheduling")).size(), 1);
}

void TestCommLayer::brokerUnitAllowsTheLayersPriority()
{
    // The broker's unit lets it take the priority the layer asks for, and no more.
    QFile unit(QStringLiteral(KX30_SOURCE_DIR "/telegrambroker/kx30-telegrambroker.service"));
    QVERIFY(unit.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = unit.readAll().split('\n');
    QList<QByteArray> limits;
    for (const QByteArray &line : lines)
        if (line.startsWith("LimitRTPRIO="))
            limits << line.mid(12).trimmed();
    QCOMPARE(limits.size(), 1);
    QCOMPARE(limits.first().toInt(), kx30CommLayer::realtimePriority);
}

QTEST_GUILESS_MAIN(TestCommLayer)
#include "tst_commlayer.moc"
