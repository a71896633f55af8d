// Splitting, framing, scanning and reassembly of the serial layer, driven through its
// public steps without a serial port. Expected bytes come from the simulated main
// control's own encoder (written separately) or are spelled out by hand.
#include "kx30commlayer.h"
#include "kx30telegram.h"
#include "simlink.h"

#include "kx30loopback_p.h"

#include <QtTest>
#include <QUdpSocket>
#include <sys/socket.h>

namespace {

QByteArray patterned(int size, int seed = 0)
{
    QByteArray data(size, '\0');
    for (int n = 0; n < size; ++n)
        data[n] = static_cast<char>((n * 31 + seed * 7 + 3) & 0xFF);
    return data;
}

// Transmission of a block, every marker byte = marker (simulator's framing).
QByteArray frame(const QByteArray &block, quint8 marker = 0)
{
    return Kx30Sim::frameTransmission(block, marker);
}

// A raw block by hand: flags, receiver, sender, tid, offset (LE), chunk.
QByteArray raw(quint8 flags, quint8 rcv, quint8 snd, quint8 tid, quint16 offset, const QByteArray &chunk)
{
    QByteArray r;
    r.append(char(flags));
    r.append(char(rcv));
    r.append(char(snd));
    r.append(char(tid));
    r.append(char(offset & 0xFF));
    r.append(char(offset >> 8));
    r.append(chunk);
    return r;
}

quint16 keyOf(quint8 sender, quint8 tid)
{
    return quint16(sender | (tid << 8));
}

// A non-last block for receiver 0xC8 from 0x08, tid 0x11: it stays in the store, which
// shows that the scan found it and its CRC was right.
QByteArray probeBlock(const QByteArray &chunk = QByteArray::fromHex("0102030405"))
{
    return Kx30Sim::rawBlockToBlock(raw(quint8(chunk.size()), 0xC8, 0x08, 0x11, 0, chunk));
}
const quint16 probeKey = 0x1108;

} // namespace

class TestLinkFraming : public QObject
{
    Q_OBJECT

private slots:
    void defaultAckWindow();
    void fullReceiveBufferIsLogged();
    void goldenTransmission();
    void splitMatchesIndependentEncoder_data();
    void splitMatchesIndependentEncoder();
    void splitBoundaries();
    void transmissionToBlock();
    void scanTable_data();
    void scanTable();
    void scanKeepsTrailingFF();
    void scanControlCodes();
    void scanOpenTransmissionLimit_data();
    void scanOpenTransmissionLimit();
    void blockCheckAndAddressList_data();
    void blockCheckAndAddressList();
    void reassembleMultiBlock();
    void repeatedBlocksReplaceStoredOne();
    void newestBlockPerOffsetWins();
    void missingMiddleBlockDropsAll();
    void orphanBlocksCleanedByLaterTelegram();
    void flagsBit6NeitherStoredNorCompletes();
    void chunkLengthBeyondBlockIsClamped();
    void badBlocksLogOncePerSecond();
};

void TestLinkFraming::goldenTransmission()
{
    // Paragraph-236 read, telegram id 5: one block, flags 0x85.
    const kx30Telegram t(5, 0x08, 0xC8, 0x89, QByteArray::fromHex("EC00"));
    const QList<QByteArray> raws = kx30CommLayer::_telegramToRawBlocks(t);
    QCOMPARE(raws.size(), 1);
    QCOMPARE(raws.first(), QByteArray::fromHex("8508C8050000" "89EC00CFD7"));

    const QList<QByteArray> blocks = kx30CommLayer::_rawBlocksToBlocks(raws);
    QCOMPARE(blocks.size(), 1);
    const QByteArray covered = QByteArray::fromHex("00008508C8050000" "89EC00CFD7");
    const quint16 crc = Kx30Sim::crc16(covered);
    QCOMPARE(blocks.first(), covered + QByteArray(1, char(crc >> 8)) + QByteArray(1, char(crc & 0xFF)));

    QByteArray expected = QByteArray::fromHex("FFC3");
    for (char b : blocks.first())
        expected += QByteArray(1, '\0') + QByteArray(1, b);
    expected += QByteArray::fromHex("FF3C");
    QCOMPARE(kx30CommLayer::_blockToTransmission(blocks.first()), expected);
    QCOMPARE(expected.size(), 2 * 15 + 4);
}

void TestLinkFraming::splitMatchesIndependentEncoder_data()
{
    QTest::addColumn<int>("dataSize");
    QTest::newRow("no data") << 0;
    QTest::newRow("tail of 40") << 37;
    QTest::newRow("tail of 41") << 38;
    QTest::newRow("tail of 80") << 77;
    QTest::newRow("eight blocks") << 297;
    QTest::newRow("large") << 2000;
}

void TestLinkFraming::splitMatchesIndependentEncoder()
{
    QFETCH(int, dataSize);
    const QByteArray data = patterned(dataSize);
    const kx30Telegram t(0x3A, 0x08, 0x94, 0x09, data);
    const QByteArray wire = Kx30Sim::buildWireTelegram(0x08, 0x94, 0x09, data);
    QCOMPARE(t.getTelegram(), wire);

    const QList<QByteArray> blocks = kx30CommLayer::_rawBlocksToBlocks(kx30CommLayer::_telegramToRawBlocks(t));
    const QList<QByteArray> expected = Kx30Sim::splitToBlocks(wire, 0x3A);
    QCOMPARE(blocks, expected);
    for (const QByteArray &block : blocks) {
        QVERIFY(block.size() >= 10 && block.size() <= 50);
        const QByteArray tx = kx30CommLayer::_blockToTransmission(block);
        QCOMPARE(tx, frame(block));
        QVERIFY(tx.size() <= 104);
    }
}

void TestLinkFraming::splitBoundaries()
{
    // Tail (command, data, CRC) of exactly 40 bytes: one block, flags 0xA8.
    QList<QByteArray> r = kx30CommLayer::_telegramToRawBlocks(kx30Telegram(1, 8, 0xC8, 0x20, patterned(37)));
    QCOMPARE(r.size(), 1);
    QCOMPARE(quint8(r[0][0]), quint8(0xA8));

    // 41 bytes: 0x28 at offset 0, then 0x81 at offset 40.
    r = kx30CommLayer::_telegramToRawBlocks(kx30Telegram(1, 8, 0xC8, 0x20, patterned(38)));
    QCOMPARE(r.size(), 2);
    QCOMPARE(r[0].left(6), QByteArray::fromHex("2808C8010000"));
    QCOMPARE(r[1].left(6), QByteArray::fromHex("8108C8012800"));

    // 300 bytes: the eighth block has offset 280 = 0x0118 (low byte first) and 20 bytes.
    r = kx30CommLayer::_telegramToRawBlocks(kx30Telegram(1, 8, 0xC8, 0x20, patterned(297)));
    QCOMPARE(r.size(), 8);
    QCOMPARE(r[7].left(6), QByteArray::fromHex("9408C8011801"));
    QCOMPARE(r[6].mid(4, 2), QByteArray::fromHex("F000"));

    // A 50-byte block makes a 104-byte transmission.
    const QByteArray tx = kx30CommLayer::_blockToTransmission(patterned(50));
    QCOMPARE(tx.size(), 104);
}

void TestLinkFraming::transmissionToBlock()
{
    // Marker bytes are not looked at again; data bytes at odd offsets from 3 on.
    QCOMPARE(kx30CommLayer::_transmissionToBlock(QByteArray::fromHex("FFC3 01AA 02BB 03CC FF3C")),
             QByteArray::fromHex("AABBCC"));
    QCOMPARE(kx30CommLayer::_transmissionToBlock(QByteArray::fromHex("FFC3FF3C")), QByteArray());
}

void TestLinkFraming::scanTable_data()
{
    QTest::addColumn<QList<QByteArray>>("writes");
    QTest::addColumn<bool>("stored");

    const QByteArray good = frame(probeBlock());
    QTest::newRow("marker 0") << QList<QByteArray>{good} << true;
    QTest::newRow("marker 1") << QList<QByteArray>{frame(probeBlock(), 1)} << true;
    QTest::newRow("marker 2") << QList<QByteArray>{frame(probeBlock(), 2)} << true;
    QTest::newRow("marker 3") << QList<QByteArray>{frame(probeBlock(), 3)} << true;
    QTest::newRow("marker 4") << QList<QByteArray>{frame(probeBlock(), 4)} << false;
    QTest::newRow("marker 0xFE") << QList<QByteArray>{frame(probeBlock(), 0xFE)} << false;
    QByteArray oneBadMarker = good;
    oneBadMarker[2 + 2 * 5] = char(0x10); // the marker in front of block byte 5
    QTest::newRow("one marker out of range") << QList<QByteArray>{oneBadMarker} << false;
    // Data bytes 0xFF (followed by markers 0, 1 and 0xFF F0 / 0xFF 0x3C as data pairs).
    QTest::newRow("0xFF as data") << QList<QByteArray>{frame(probeBlock(QByteArray::fromHex("FFF0FF3CFFC3FF0F")))} << true;
    QTest::newRow("0xFF as data, marker 1")
        << QList<QByteArray>{frame(probeBlock(QByteArray::fromHex("FF00FFFFFF")), 1)} << true;
    QTest::newRow("split in the middle") << QList<QByteArray>{good.left(9), good.mid(9)} << true;
    QTest::newRow("split after FF") << QList<QByteArray>{good.left(1), good.mid(1)} << true;
    QTest::newRow("split before closing 3C") << QList<QByteArray>{good.left(good.size() - 1), good.right(1)} << true;
    QTest::newRow("byte by byte") << [&] {
        QList<QByteArray> bytes;
        for (char c : good)
            bytes << QByteArray(1, c);
        return bytes;
    }() << true;
    QTest::newRow("noise before") << QList<QByteArray>{QByteArray::fromHex("55AA0C3C00"), good} << true;
    QTest::newRow("restart inside an open transmission")
        << QList<QByteArray>{QByteArray::fromHex("FFC3 0011 0022"), good} << true;
    QTest::newRow("ACK inside an open transmission")
        << QList<QByteArray>{good.left(good.size() - 6) + QByteArray::fromHex("FFF0") + good.right(6)} << false;
    QTest::newRow("empty transmission") << QList<QByteArray>{QByteArray::fromHex("FFC3FF3C")} << false;
    QTest::newRow("closing code at odd position")
        << QList<QByteArray>{good.left(good.size() - 2) + QByteArray::fromHex("00FF3C")} << false;
}

void TestLinkFraming::scanTable()
{
    QFETCH(QList<QByteArray>, writes);
    QFETCH(bool, stored);
    kx30CommLayer layer;
    QByteArray list = QByteArray::fromHex("C8");
    layer.onAdrListChanged(list);
    for (const QByteArray &w : writes)
        layer.feedBytes(w);
    QCOMPARE(layer.storedBlockCount(probeKey), stored ? 1 : 0);
    QVERIFY(layer.receiveBuffer().size() <= 1);
}

void TestLinkFraming::scanKeepsTrailingFF()
{
    kx30CommLayer layer;
    layer.feedBytes(QByteArray::fromHex("1234FF"));
    QCOMPARE(layer.receiveBuffer(), QByteArray::fromHex("FF"));
    layer.feedBytes(QByteArray::fromHex("F0"));
    QCOMPARE(layer.acksReceived(), 1);
    // Nothing was sent, so nothing takes it.
    QCOMPARE(layer.ackFlag(), 0);
    QVERIFY(layer.receiveBuffer().isEmpty());

    layer.feedBytes(QByteArray::fromHex("12345678"));
    QVERIFY(layer.receiveBuffer().isEmpty());
    layer.feedBytes(QByteArray::fromHex("FF"));
    QCOMPARE(layer.receiveBuffer(), QByteArray::fromHex("FF"));
}

void TestLinkFraming::scanControlCodes()
{
    kx30CommLayer layer;
    QByteArray list = QByteArray::fromHex("C8");
    layer.onAdrListChanged(list);
    layer.feedBytes(QByteArray::fromHex("FF0F"));
    QCOMPARE(layer.naksReceived(), 1);
    QCOMPARE(layer.acksReceived(), 0);
    // An ACK in front of a block in the same read: both recognised.
    layer.feedBytes(QByteArray::fromHex("FFF0") + frame(probeBlock()));
    QCOMPARE(layer.acksReceived(), 1);
    QCOMPARE(layer.storedBlockCount(probeKey), 1);
}

void TestLinkFraming::scanOpenTransmissionLimit_data()
{
    QTest::addColumn<QByteArray>("prefix");
    QTest::addColumn<int>("blockSize");
    QTest::addColumn<bool>("stored");
    // A 50-byte block gives 104 bytes, the longest valid transmission.
    QTest::newRow("104 bytes") << QByteArray() << 50 << true;
    // Bytes in front of the transmission do not count against its length.
    QTest::newRow("104 bytes after 60 noise bytes") << QByteArray(60, '\x55') << 50 << true;
    QTest::newRow("108 bytes") << QByteArray() << 52 << false;
    QTest::newRow("108 bytes after noise") << QByteArray(30, '\x55') << 52 << false;
}

void TestLinkFraming::scanOpenTransmissionLimit()
{
    QFETCH(QByteArray, prefix);
    QFETCH(int, blockSize);
    QFETCH(bool, stored);
    // Non-last block with a chunk that fills the block to blockSize.
    const QByteArray chunk = patterned(blockSize - 10, 5);
    const QByteArray block = Kx30Sim::rawBlockToBlock(raw(quint8(qMin(40, chunk.size())), 0xC8, 0x08, 0x11, 0, chunk));
    QCOMPARE(block.size(), blockSize);
    const QByteArray tx = frame(block);

    kx30CommLayer layer;
    QByteArray list = QByteArray::fromHex("C8");
    layer.onAdrListChanged(list);
    // Everything but the closing 0x3C in the first read: the transmission is still open
    // when that read has been scanned.
    layer.feedBytes(prefix + tx.left(tx.size() - 1));
    layer.feedBytes(tx.right(1));
    QCOMPARE(layer.storedBlockCount(probeKey), stored ? 1 : 0);
    QVERIFY(layer.receiveBuffer().size() <= 1);

    // Whatever happened, the next transmission is taken.
    layer.feedBytes(frame(probeBlock()));
    QCOMPARE(layer.storedBlockCount(probeKey), 1);
}

void TestLinkFraming::blockCheckAndAddressList_data()
{
    QTest::addColumn<QByteArray>("adrList");
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<bool>("stored");

    const QByteArray good = probeBlock();
    QTest::newRow("listed receiver") << QByteArray::fromHex("0094C8") << good << true;
    QTest::newRow("receiver not listed") << QByteArray::fromHex("0094") << good << false;
    QTest::newRow("empty list") << QByteArray() << good << false;
    QByteArray badCrc = good;
    badCrc[badCrc.size() - 1] = char(badCrc.at(badCrc.size() - 1) ^ 0x01);
    QTest::newRow("wrong CRC") << QByteArray::fromHex("C8") << badCrc << false;
    QByteArray badReserved = good;
    badReserved[0] = 0x01;
    QTest::newRow("reserved byte changed") << QByteArray::fromHex("C8") << badReserved << false;
    // Nine bytes with a correct CRC: too short, ignored.
    QTest::newRow("9 bytes") << QByteArray::fromHex("C8")
                             << Kx30Sim::rawBlockToBlock(QByteArray::fromHex("00C8081100")) << false;
}

void TestLinkFraming::blockCheckAndAddressList()
{
    QFETCH(QByteArray, adrList);
    QFETCH(QByteArray, block);
    QFETCH(bool, stored);
    kx30CommLayer layer;
    layer.onAdrListChanged(adrList);
    layer._takeBlock(block);
    QCOMPARE(layer.storedBlockCount(), stored ? 1 : 0);
}

void TestLinkFraming::reassembleMultiBlock()
{
    const QByteArray wire = Kx30Sim::buildWireTelegram(0xC8, 0x08, 0x09, patterned(100, 2));
    const QList<QByteArray> raws = Kx30Sim::splitToRawBlocks(wire, 0x77);
    QCOMPARE(raws.size(), 3);
    kx30CommLayer layer;
    QVERIFY(layer._addBlock(raws[0]).isEmpty());
    QVERIFY(layer._addBlock(raws[1]).isEmpty());
    QCOMPARE(layer._addBlock(raws[2]), wire + QByteArray(1, '\x77'));
    QCOMPARE(layer.storedBlockCount(), 0);
    QCOMPARE(layer.blockTimerCount(), 0);

    // Blocks arriving out of order still chain by offset.
    QVERIFY(layer._addBlock(raws[1]).isEmpty());
    QVERIFY(layer._addBlock(raws[0]).isEmpty());
    QCOMPARE(layer._addBlock(raws[2]), wire + QByteArray(1, '\x77'));

    // A single-block telegram sent again is delivered again.
    const QByteArray single = Kx30Sim::buildWireTelegram(0xC8, 0x08, 0x20, patterned(3));
    const QByteArray r = Kx30Sim::splitToRawBlocks(single, 0x01).first();
    QCOMPARE(layer._addBlock(r), single + QByteArray(1, '\x01'));
    QCOMPARE(layer._addBlock(r), single + QByteArray(1, '\x01'));
}

void TestLinkFraming::repeatedBlocksReplaceStoredOne()
{
    const QByteArray wire = Kx30Sim::buildWireTelegram(0xC8, 0x08, 0x09, patterned(100, 3));
    const QList<QByteArray> raws = Kx30Sim::splitToRawBlocks(wire, 0x22);
    kx30CommLayer layer;
    layer._addBlock(raws[0]);
    for (int n = 0; n < 50; ++n)
        layer._addBlock(raws[1]);
    QCOMPARE(layer.storedBlockCount(keyOf(0x08, 0x22)), 2);
    QCOMPARE(layer._addBlock(raws[2]), wire + QByteArray(1, '\x22'));
}

void TestLinkFraming::newestBlockPerOffsetWins()
{
    // An older telegram with the same sender and id left its first two blocks behind.
    const QByteArray oldWire = Kx30Sim::buildWireTelegram(0xC8, 0x08, 0x09, patterned(100, 4));
    const QByteArray newWire = Kx30Sim::buildWireTelegram(0xC8, 0x08, 0x09, patterned(100, 5));
    const QList<QByteArray> oldRaws = Kx30Sim::splitToRawBlocks(oldWire, 0x30);
    const QList<QByteArray> newRaws = Kx30Sim::splitToRawBlocks(newWire, 0x30);
    kx30CommLayer layer;
    layer._addBlock(oldRaws[0]);
    layer._addBlock(oldRaws[1]);
    layer._addBlock(newRaws[0]);
    layer._addBlock(newRaws[1]);
    QCOMPARE(layer._addBlock(newRaws[2]), newWire + QByteArray(1, '\x30'));
}

void TestLinkFraming::missingMiddleBlockDropsAll()
{
    const QByteArray wire = Kx30Sim::buildWireTelegram(0xC8, 0x08, 0x09, patterned(100, 6));
    const QList<QByteArray> raws = Kx30Sim::splitToRawBlocks(wire, 0x40);
    kx30CommLayer layer;
    layer._addBlock(raws[0]);
    QVERIFY(layer._addBlock(raws[2]).isEmpty());
    QCOMPARE(layer.storedBlockCount(), 0);
    // The middle block arriving afterwards completes nothing.
    QVERIFY(layer._addBlock(raws[1]).isEmpty());
}

void TestLinkFraming::orphanBlocksCleanedByLaterTelegram()
{
    const QByteArray wire = Kx30Sim::buildWireTelegram(0xC8, 0x08, 0x09, patterned(100, 7));
    const QList<QByteArray> orphan = Kx30Sim::splitToRawBlocks(wire, 0x50);
    const QByteArray other = Kx30Sim::splitToRawBlocks(Kx30Sim::buildWireTelegram(0xC8, 0x08, 0x20, patterned(2)), 0x51).first();
    const quint16 orphanKey = keyOf(0x08, 0x50);

    kx30CommLayer layer;
    layer._addBlock(orphan[0]);
    // Younger than 100 ms: a completed telegram leaves it alone.
    QVERIFY(!layer._addBlock(other).isEmpty());
    QCOMPARE(layer.storedBlockCount(orphanKey), 1);

    QTest::qSleep(130);
    QCOMPARE(layer.storedBlockCount(orphanKey), 1); // nothing cleans without a completed telegram
    QVERIFY(!layer._addBlock(other).isEmpty());
    QCOMPARE(layer.storedBlockCount(orphanKey), 0);
    QCOMPARE(layer.blockTimerCount(), 0);
}

void TestLinkFraming::flagsBit6NeitherStoredNorCompletes()
{
    const QByteArray wire = Kx30Sim::buildWireTelegram(0xC8, 0x08, 0x20, patterned(3));
    QByteArray r = Kx30Sim::splitToRawBlocks(wire, 0x60).first();
    r[0] = char(quint8(r.at(0)) | 0x40);
    kx30CommLayer layer;
    QVERIFY(layer._addBlock(r).isEmpty());
    QCOMPARE(layer.storedBlockCount(), 0);
    QCOMPARE(layer.blockTimerCount(), 1); // its key's timer runs, as for any block
}

void TestLinkFraming::chunkLengthBeyondBlockIsClamped()
{
    // Flags claim a last chunk of 40 bytes, only 5 are present.
    const QByteArray chunk = QByteArray::fromHex("2011223344");
    kx30CommLayer layer;
    const QByteArray datagram = layer._addBlock(raw(0x80 | 40, 0xC8, 0x08, 0x70, 0, chunk));
    // Length field = 5 - 2 = 3, low byte first; the telegram id follows.
    QCOMPARE(datagram, QByteArray::fromHex("C8080300" "2011223344" "70"));

    // Same in a middle block: the next offset follows the bytes present (5).
    layer._addBlock(raw(40, 0xC8, 0x08, 0x71, 0, chunk));
    const QByteArray tail = raw(0x82, 0xC8, 0x08, 0x71, 5, QByteArray::fromHex("AABB"));
    QCOMPARE(layer._addBlock(tail), QByteArray::fromHex("C8080500" "2011223344AABB" "71"));
}

void TestLinkFraming::defaultAckWindow()
{
    // About 4 ms for the acknowledgement, five attempts per transmission (the attempts
    // are seen on the line in the serial-layer test).
    kx30CommLayer layer;
    QCOMPARE(layer.ackTimeout(), 4);
    QCOMPARE(kx30CommLayer::sendAttempts, 5);
}

void TestLinkFraming::fullReceiveBufferIsLogged()
{
    // A socket whose reader is behind: the kernel drops what does not fit, and the drops
    // are logged with their number, at most once a second.
    QUdpSocket receiver;
    QVERIFY(receiver.bind(QHostAddress(QHostAddress::LocalHost), 0));
    const int fd = int(receiver.socketDescriptor());
    int tiny = 1; // the kernel's minimum
    QVERIFY(::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &tiny, sizeof tiny) == 0);
    QUdpSocket sender;
    QVERIFY(sender.bind(QHostAddress(QHostAddress::LocalHost), 0));
    const auto flood = [&] {
        for (int n = 0; n < 200; ++n)
            sender.writeDatagram(QByteArray(1000, 'x'), QHostAddress(QHostAddress::LocalHost), receiver.localPort());
    };
    flood();
    Kx30Link::DropWatch watch;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^test socket: dropped \\d+ datagrams, its receive buffer was full$"));
    const int reported = watch.check(receiver, QStringLiteral("test socket"));
    QVERIFY2(reported > 100, qPrintable(QString::number(reported)));
    flood();
    QCOMPARE(watch.check(receiver, QStringLiteral("test socket")), 0); // within the second: counted, not logged

    // A burst-sized buffer holds the same flood.
    QUdpSocket roomy;
    QVERIFY(roomy.bind(QHostAddress(QHostAddress::LocalHost), 0));
    QVERIFY(Kx30Link::enlargeReceiveBuffer(roomy) >= Kx30Link::burstReceiveBuffer);
    for (int n = 0; n < 200; ++n)
        sender.writeDatagram(QByteArray(1000, 'x'), QHostAddress(QHostAddress::LocalHost), roomy.localPort());
    Kx30Link::DropWatch roomyWatch;
    QCOMPARE(roomyWatch.check(roomy, QStringLiteral("roomy socket")), 0);
}

namespace {
QStringList g_lines;
void recordLine(QtMsgType, const QMessageLogContext &, const QString &message)
{
    g_lines << message;
}
int linesWith(const QString &text)
{
    int n = 0;
    for (const QString &line : g_lines)
        n += line.contains(text);
    return n;
}
} // namespace

// Hostile but well-formed traffic on the line: each kind of complaint is logged at most
// once a second, with the number of blocks it stands for.
void TestLinkFraming::badBlocksLogOncePerSecond()
{
    kx30CommLayer layer;
    QByteArray list = QByteArray::fromHex("C8");
    layer.onAdrListChanged(list);
    QByteArray badCrc = probeBlock();
    badCrc[badCrc.size() - 1] = char(badCrc.at(badCrc.size() - 1) ^ 0x01);
    // A last block at offset 40 with nothing at offset 0.
    const QByteArray gap = Kx30Sim::rawBlockToBlock(raw(0x80 | 5, 0xC8, 0x08, 0x22, 40, QByteArray::fromHex("0102030405")));

    g_lines.clear();
    const QtMessageHandler previous = qInstallMessageHandler(recordLine);
    QElapsedTimer clock;
    clock.start();
    for (int n = 0; n < 2000; ++n)
        layer.feedBytes(frame(n % 2 ? badCrc : gap));
    const qint64 floodMs = clock.elapsed();
    const int nakLines = linesWith(QStringLiteral("wrong CRC answered with NAK"));
    const int gapLines = linesWith(QStringLiteral("offset 0 missing"));
    // A second later the next of each kind is logged with what it stands for.
    QTest::qWait(1100);
    layer.feedBytes(frame(badCrc));
    layer.feedBytes(frame(gap));
    qInstallMessageHandler(previous);

    if (floodMs < 1000) {
        QCOMPARE(nakLines, 1);
        QCOMPARE(gapLines, 1);
        QCOMPARE(linesWith(QStringLiteral("wrong CRC answered with NAK (1000 times since the last report)")), 1);
        QCOMPARE(linesWith(QStringLiteral("offset 0 missing (1000 times since the last report)")), 1);
    } else {
        // A very slow machine: still at most one line per started second.
        QVERIFY(nakLines <= floodMs / 1000 + 1);
        QVERIFY(gapLines <= floodMs / 1000 + 1);
    }
    QCOMPARE(g_lines.size(), nakLines + gapLines + 2);
}

QTEST_GUILESS_MAIN(TestLinkFraming)
#include "tst_linkframing.moc"
