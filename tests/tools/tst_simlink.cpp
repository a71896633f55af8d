// The simulated main control is the reference the link library is tested against, so its
// own codec is checked here against bytes worked out by hand and a table-driven CRC written
// separately (simtesthelpers.h); the pseudo-terminal side is driven through a raw slave descriptor.

#include "simlink.h"
#include "simconsole.h"
#include "simtesthelpers.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

#include <atomic>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sched.h>
#include <time.h>
#include <termios.h>
#include <unistd.h>

using namespace Kx30Sim;

using namespace SimTest;

class TstSimLink : public QObject
{
    Q_OBJECT
private slots:
    void crcCheckValues();
    void wireTelegramGolden();
    void splitFlagsAndOffsets_data();
    void splitFlagsAndOffsets();
    void scanner_data();
    void scanner();
    void reassembly();
    void ptyAnswersBlocks();
    void ptySendRetries();
    void ptyFaults();
    void answerFaultsByNumber();
    void heldUpThreadIsCounted();
    void faultCommands_data();
    void faultCommands();
    void faultsFromCommandLine();
};

void TstSimLink::crcCheckValues()
{
    QCOMPARE(crc16(QByteArray("123456789")), quint16(0x29B1));
    QCOMPARE(crc16(QByteArray()), quint16(0xFFFF));
    QByteArray some;
    for (int i = 0; i < 300; ++i)
        some.append(char(i * 7 + 3));
    QCOMPARE(crc16(some), refCrc(some));
}

void TstSimLink::wireTelegramGolden()
{
    // Paragraph 236 read from the internal display to the main control.
    const QByteArray golden = hex("08C8030089EC00CFD7");
    QCOMPARE(buildWireTelegram(0x08, 0xC8, 0x89, hex("EC00")), golden);
    const WireTelegram t = parseWireTelegram(golden);
    QVERIFY(t.complete && t.crcOk);
    QCOMPARE(t.length, quint16(3));
    QCOMPARE(t.data, hex("EC00"));
    QCOMPARE(buildWireTelegram(1, 2, 3, QByteArray()).size(), 7);
    for (int i = 0; i < golden.size(); ++i) {
        QByteArray bad = golden;
        bad[i] = char(bad.at(i) ^ 0x10);
        QVERIFY2(!parseWireTelegram(bad).crcOk, qPrintable(QString::number(i)));
    }
    QVERIFY(!parseWireTelegram(hex("08C80300")).complete);

    // One block by hand: 00 00 | 85 08 C8 07 00 00 89 EC 00 CF D7 | CRC.
    const QList<QByteArray> blocks = splitToBlocks(golden, 7);
    QCOMPARE(blocks.size(), 1);
    QCOMPARE(blocks.at(0), withCrc(hex("00008508C807000089EC00CFD7")));
    QVERIFY(blockCrcOk(blocks.at(0)));
    QCOMPARE(frameTransmission(blocks.at(0), 2), frame(blocks.at(0), 2));
}

void TstSimLink::splitFlagsAndOffsets_data()
{
    QTest::addColumn<int>("bodyBytes"); // bytes from the command onward
    QTest::addColumn<QByteArray>("flags");
    QTest::addColumn<QList<int>>("offsets");
    QTest::newRow("3 bytes") << 3 << hex("83") << QList<int>{0};
    QTest::newRow("40 bytes") << 40 << hex("A8") << QList<int>{0};
    QTest::newRow("41 bytes") << 41 << hex("2881") << QList<int>{0, 40};
    QTest::newRow("8 blocks") << 285 << hex("2828282828282885")
                              << QList<int>{0, 40, 80, 120, 160, 200, 240, 280};
}

void TstSimLink::splitFlagsAndOffsets()
{
    QFETCH(int, bodyBytes);
    QFETCH(QByteArray, flags);
    QFETCH(QList<int>, offsets);
    QByteArray data;
    for (int i = 0; i < bodyBytes - 3; ++i)
        data.append(char(i));
    const QByteArray wire = buildWireTelegram(0x94, 0x08, 0x21, data);
    const QList<QByteArray> raws = splitToRawBlocks(wire, 0x55);
    QCOMPARE(raws.size(), flags.size());
    QByteArray joined;
    for (int i = 0; i < raws.size(); ++i) {
        const QByteArray &r = raws.at(i);
        QCOMPARE(quint8(r.at(0)), quint8(flags.at(i)));
        QCOMPARE(quint8(r.at(1)), quint8(0x94));
        QCOMPARE(quint8(r.at(2)), quint8(0x08));
        QCOMPARE(quint8(r.at(3)), quint8(0x55));
        QCOMPARE(quint8(r.at(4)) | (quint8(r.at(5)) << 8), offsets.at(i));
        QCOMPARE(r.size() - 6, quint8(flags.at(i)) & 0x3F);
        joined.append(r.mid(6));
    }
    QCOMPARE(joined, wire.mid(4));
}

void TstSimLink::scanner_data()
{
    const QByteArray blk = withCrc(hex("00008508C807000089EC00CFD7"));
    QTest::addColumn<QList<QByteArray>>("pieces");
    QTest::addColumn<QString>("events"); // A ack, N nak, T transmission, D dropped
    QTest::addColumn<QByteArray>("block");

    const QByteArray t0 = frame(blk, 0);
    QTest::newRow("whole") << QList<QByteArray>{t0} << "T" << blk;
    QTest::newRow("split everywhere") << QList<QByteArray>{t0.left(1), t0.mid(1, 3), t0.mid(4, 20), t0.mid(24)}
                                      << "T" << blk;
    QTest::newRow("marker 3") << QList<QByteArray>{frame(blk, 3)} << "T" << blk;
    QTest::newRow("marker 4 ends it") << QList<QByteArray>{frame(blk, 4)} << "D" << QByteArray();
    QTest::newRow("ack split") << QList<QByteArray>{hex("00FF"), hex("F0")} << "A" << QByteArray();
    QTest::newRow("nak") << QList<QByteArray>{hex("FF0F")} << "N" << QByteArray();
    const QByteArray ffData = withCrc(hex("0000FF08C807000089FFFF"));
    QTest::newRow("FF as data") << QList<QByteArray>{frame(ffData)} << "T" << ffData;
    QTest::newRow("ack inside open transmission")
        << QList<QByteArray>{t0.left(10) + hex("FFF0") + t0} << "DAT" << blk;
    QTest::newRow("restart inside")
        << QList<QByteArray>{t0.left(8), t0} << "DT" << blk;
    QByteArray big(51, '\x11');
    QTest::newRow("51-byte block too long") << QList<QByteArray>{frame(big)} << "D" << QByteArray();
    QByteArray fifty(50, '\x22');
    QTest::newRow("50-byte block fits") << QList<QByteArray>{frame(fifty)} << "T" << fifty;
}

void TstSimLink::scanner()
{
    QFETCH(QList<QByteArray>, pieces);
    QFETCH(QString, events);
    QFETCH(QByteArray, block);
    TransmissionScanner s;
    QString got;
    QByteArray lastBlock;
    for (const QByteArray &p : pieces) {
        for (const auto &item : s.feed(p)) {
            switch (item.event) {
            case TransmissionScanner::Event::Ack: got += 'A'; break;
            case TransmissionScanner::Event::Nak: got += 'N'; break;
            case TransmissionScanner::Event::Dropped: got += 'D'; break;
            case TransmissionScanner::Event::Transmission:
                got += 'T';
                lastBlock = item.block;
                break;
            }
        }
    }
    QCOMPARE(got, events);
    QCOMPARE(lastBlock, block);
}

void TstSimLink::reassembly()
{
    QByteArray data;
    for (int i = 0; i < 90; ++i)
        data.append(char(0xA0 + i));
    const QByteArray wire = buildWireTelegram(0x08, 0xC8, 0xB1, data); // 93 body bytes: 3 blocks
    const QList<QByteArray> raws = splitToRawBlocks(wire, 9);
    QCOMPARE(raws.size(), 3);

    Reassembler r;
    Reassembler::Result out;
    // Repeated middle block, out-of-order arrival: same telegram.
    QVERIFY(!r.add(raws[1], &out, 0));
    QVERIFY(!r.add(raws[0], &out, 1));
    QVERIFY(!r.add(raws[1], &out, 2));
    QVERIFY(r.add(raws[2], &out, 3));
    QCOMPARE(out.wire, wire);
    QCOMPARE(out.tid, quint8(9));
    QCOMPARE(r.pendingKeys(), 0);

    // Missing middle block: nothing delivered, key forgotten.
    QVERIFY(!r.add(raws[0], &out, 10));
    QVERIFY(!r.add(raws[2], &out, 11));
    QCOMPARE(r.pendingKeys(), 0);

    // A newer block for the same offset replaces an older one.
    QByteArray stale = raws[0];
    stale[10] = char(0x00);
    QVERIFY(!r.add(stale, &out, 20));
    QVERIFY(!r.add(raws[0], &out, 21));
    QVERIFY(!r.add(raws[1], &out, 22));
    QVERIFY(r.add(raws[2], &out, 23));
    QCOMPARE(out.wire, wire);

    // Bit 6 is never stored; orphans older than 100 ms go with the next completed telegram.
    QByteArray ignored = splitToRawBlocks(buildWireTelegram(8, 0x94, 1, QByteArray()), 3).at(0);
    ignored[0] = char(quint8(ignored.at(0)) | 0x40);
    QVERIFY(!r.add(ignored, &out, 30));
    QCOMPARE(r.pendingKeys(), 0);
    const QList<QByteArray> other = splitToRawBlocks(wire, 10);
    QVERIFY(!r.add(other[0], &out, 30));
    QCOMPARE(r.pendingKeys(), 1);
    const QByteArray single = splitToRawBlocks(buildWireTelegram(8, 0x94, 1, QByteArray()), 4).at(0);
    QVERIFY(r.add(single, &out, 100));
    QCOMPARE(r.pendingKeys(), 1); // 70 ms: still kept
    QVERIFY(r.add(single, &out, 131));
    QCOMPARE(r.pendingKeys(), 0);

    // A chunk length beyond the bytes present is refused.
    QByteArray shortRaw = raws[2];
    shortRaw.chop(2);
    QVERIFY(!parseRawBlock(shortRaw).ok);
}

void TstSimLink::ptyAnswersBlocks()
{
    PtyMainControl sim;
    const QString link = qEnvironmentVariable("KX30_SYSROOT") + "/dev/ttymxc1";
    QVERIFY2(sim.open(link), qPrintable(sim.errorString()));
    QVERIFY(QFileInfo(link).isSymLink());
    LayerEnd layer(link);
    QVERIFY(layer.fd >= 0);

    // First transmission: every marker byte is the chosen marker.
    sim.sendFirstTransmission(2);
    const QByteArray first = layer.readFor(50);
    QVERIFY(first.startsWith(hex("FFC302")));
    QVERIFY(first.endsWith(hex("FF3C")));
    for (int i = 2; i < first.size() - 2; i += 2)
        QCOMPARE(quint8(first.at(i)), quint8(2));

    QSignalSpy telegrams(&sim, &PtyMainControl::telegramReceived);
    const QByteArray golden = hex("08C8030089EC00CFD7");
    const QByteArray blk = withCrc(hex("00008508C807000089EC00CFD7"));
    const QByteArray t = frame(blk);
    layer.write(t.left(7));
    layer.readFor(20);
    layer.write(t.mid(7));
    QCOMPARE(layer.readBytes(2, 2000), hex("FFF0"));
    QTRY_COMPARE(telegrams.count(), 1);
    QCOMPARE(telegrams.at(0).at(0).toByteArray(), golden);
    QCOMPARE(telegrams.at(0).at(1).value<quint8>(), quint8(7));

    QByteArray bad = blk;
    bad[8] = char(bad.at(8) ^ 1);
    layer.write(frame(bad));
    QCOMPARE(layer.readBytes(2, 2000), hex("FF0F"));
    layer.write(frame(hex("000085000000000000"))); // 9 bytes: no answer
    QCOMPARE(layer.readFor(50), QByteArray());
    QCOMPARE(sim.receivedTelegrams().size(), 1);

    sim.close();
    QVERIFY(!QFileInfo(link).exists() && !QFileInfo(link).isSymLink());
}

void TstSimLink::ptySendRetries()
{
    PtyMainControl sim;
    QVERIFY(sim.open());
    LayerEnd layer(sim.slavePath());
    QVERIFY(layer.fd >= 0);
    sim.setAckWindowMs(30);
    QSignalSpy finished(&sim, &PtyMainControl::sendFinished);

    // Silent layer: exactly five identical transmissions, then the next telegram.
    const QByteArray wire1 = withCrc(hex("94080300210105"));
    QCOMPARE(wire1.right(2), hex("9D78"));
    sim.sendWire(wire1, 3);
    sim.sendWire(buildWireTelegram(0x94, 0x08, 0x21, hex("0106")), 4);
    // flags 85 (5 bytes, last), rcv, snd, tid 3, offset 0, then cmd, data and CRC.
    const QByteArray t1 = frame(withCrc(hex("0000" "85940803" "0000") + wire1.mid(4)));
    QByteArray seen;
    QTRY_VERIFY_WITH_TIMEOUT((seen += layer.readFor(5), seen.size() >= 5 * t1.size()), 3000);
    QCOMPARE(seen.left(5 * t1.size()), t1.repeated(5));
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(1).toBool(), false);
    // The second telegram follows; acknowledge it. On a loaded machine its 30 ms window may
    // already have run out while the five copies above were read: then it has gone out more
    // than once, each time whole and alike.
    QByteArray second = seen.mid(5 * t1.size());
    const int whole = qMax(1, int((second.size() + t1.size() - 1) / t1.size())) * t1.size();
    if (second.size() < whole)
        second += layer.readBytes(whole - second.size(), 2000);
    QCOMPARE(second.size(), whole);
    QCOMPARE(second, second.left(t1.size()).repeated(second.size() / t1.size()));
    layer.write(hex("FFF0"));
    QTRY_COMPARE(finished.count(), 2);
    QCOMPARE(finished.at(1).at(1).toBool(), true);
    QCOMPARE(sim.counters().givenUp, 1);
    // On a loaded machine the 30 ms window may run out before the ACK is read, and the
    // second telegram goes out once more; that copy is not part of the NAK case below.
    layer.readFor(100);

    // NAK: the same transmission again at once, well inside the window (a window long
    // enough that a loaded machine's delay never reads as its end).
    sim.setAckWindowMs(10000);
    sim.sendWire(buildWireTelegram(0x94, 0x08, 0x21, hex("0107")), 5);
    const QByteArray a = layer.readBytes(t1.size(), 5000);
    QCOMPARE(a.size(), t1.size());
    QElapsedTimer clock;
    clock.start();
    layer.write(hex("FF0F"));
    const QByteArray b = layer.readBytes(a.size(), 5000);
    QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(b, a);
    layer.write(hex("FFF0"));
    QTRY_COMPARE(finished.count(), 3);
    QVERIFY(finished.at(2).at(1).toBool());
}

void TstSimLink::ptyFaults()
{
    PtyMainControl sim;
    QVERIFY(sim.open());
    LayerEnd layer(sim.slavePath());
    sim.setAckWindowMs(2000);
    const QByteArray blk = withCrc(hex("00008508C807000089EC00CFD7"));

    sim.setNoAck(1);
    layer.write(frame(blk));
    QCOMPARE(layer.readFor(50), QByteArray());
    layer.write(frame(blk));
    QCOMPARE(layer.readBytes(2, 2000), hex("FFF0"));
    QTRY_COMPARE(sim.receivedTelegrams().size(), 1); // the unanswered copy counts as lost

    sim.setNak(1);
    layer.write(frame(blk));
    QCOMPARE(layer.readBytes(2, 2000), hex("FF0F"));

    sim.setAckDelayMs(150);
    QElapsedTimer clock;
    clock.start();
    layer.write(frame(blk));
    QCOMPARE(layer.readBytes(2, 2000), hex("FFF0"));
    QVERIFY(clock.elapsed() >= 140);
    sim.clearFaults();

    // A corrupted transmission carries a block whose CRC fails; the retry is clean.
    sim.corruptNext();
    sim.sendWire(buildWireTelegram(0x94, 0x08, 0x21, hex("0105")), 1);
    const QByteArray one = layer.readFor(40);
    TransmissionScanner s;
    const auto items = s.feed(one);
    QCOMPARE(items.size(), 1);
    QVERIFY(!blockCrcOk(items.at(0).block));
    layer.write(hex("FF0F"));
    const auto retry = s.feed(layer.readBytes(one.size(), 1000));
    QCOMPARE(retry.size(), 1);
    QVERIFY(blockCrcOk(retry.at(0).block));
    layer.write(hex("FFF0"));
    QVERIFY(sim.waitForSendIdle(2000));

    // A dropped byte: one byte shorter on the line.
    sim.dropNext(0);
    sim.sendWire(buildWireTelegram(0x94, 0x08, 0x21, hex("0105")), 2);
    QCOMPARE(layer.readFor(40).size(), one.size() - 1);
    layer.write(hex("FF0F"));
    QCOMPARE(layer.readBytes(one.size(), 1000).size(), one.size());
    layer.write(hex("FFF0"));
    QVERIFY(sim.waitForSendIdle(2000));

    // Seeded noise repeats.
    sim.writeNoise(64, 42, false);
    const QByteArray n1 = layer.readBytes(64, 1000);
    sim.writeNoise(64, 42, false);
    QCOMPARE(layer.readBytes(64, 1000), n1);
    QVERIFY(!n1.contains('\xFF'));
}

void TstSimLink::answerFaultsByNumber()
{
    PtyMainControl sim;
    QVERIFY(sim.open());
    LayerEnd layer(sim.slavePath());
    const QByteArray blk = withCrc(hex("00008508C807000089EC00CFD7"));
    const QByteArray t = frame(blk);

    // Even a plain answer comes only after the block's and its own time on the line.
    QElapsedTimer clock;
    clock.start();
    layer.write(t);
    QCOMPARE(layer.readBytes(2, 2000), hex("FFF0"));
    QVERIFY2(clock.nsecsElapsed() >= qint64((t.size() + 2) * kLineByteNs),
             qPrintable(QString::number(clock.nsecsElapsed())));

    // Counted from the call: the 2nd block from now is answered 30 ms late, the 3rd twice,
    // the 4th with a NAK, the 5th not at all, the 6th with an ACK and a NAK at once, the
    // 7th as usual.
    sim.setAnswerFault(2, PtyMainControl::Answer::Ack, 30);
    sim.setAnswerFault(3, PtyMainControl::Answer::Twice);
    sim.setAnswerFault(4, PtyMainControl::Answer::Nak);
    sim.setAnswerFault(5, PtyMainControl::Answer::None);
    sim.setAnswerFault(6, PtyMainControl::Answer::AckThenNak);
    QCOMPARE(sim.pendingAnswerFaults(), 5);
    layer.write(t);
    QCOMPARE(layer.readBytes(2, 2000), hex("FFF0"));
    clock.start();
    layer.write(t);
    QCOMPARE(layer.readBytes(2, 2000), hex("FFF0"));
    QVERIFY2(clock.elapsed() >= 30, qPrintable(QString::number(clock.elapsed())));
    layer.write(t);
    QCOMPARE(layer.readBytes(4, 2000), hex("FFF0FFF0"));
    layer.write(t);
    QCOMPARE(layer.readBytes(2, 2000), hex("FF0F"));
    layer.write(t);
    QCOMPARE(layer.readFor(30), QByteArray());
    layer.write(t);
    QCOMPARE(layer.readBytes(4, 2000), hex("FFF0FF0F"));
    layer.write(t);
    QCOMPARE(layer.readBytes(2, 2000), hex("FFF0"));
    QCOMPARE(layer.readFor(30), QByteArray()); // one answer, not two
    QCOMPARE(sim.pendingAnswerFaults(), 0);
    // Acknowledged copies are delivered (a single-block telegram each time, the first one
    // included), the refused ones (the ACK and NAK at once included) and the unanswered
    // one are lost.
    QTRY_COMPARE(sim.receivedTelegrams().size(), 5);

    // A fault for a block with a wrong CRC answers it all the same; ok clears the rest.
    sim.setAnswerFault(1, PtyMainControl::Answer::None);
    sim.setAnswerFault(2, PtyMainControl::Answer::Nak);
    QByteArray bad = blk;
    bad[8] = char(bad.at(8) ^ 1);
    layer.write(frame(bad));
    QCOMPARE(layer.readFor(30), QByteArray());
    sim.clearFaults();
    QCOMPARE(sim.pendingAnswerFaults(), 0);
    layer.write(t);
    QCOMPARE(layer.readBytes(2, 2000), hex("FFF0"));
}

void TstSimLink::heldUpThreadIsCounted()
{
    // The simulator's thread is this one. A block read and answered at once leaves the
    // count at 0 with a limit no wake-up comes near; the same after this thread has waited
    // 100 ms for its processor, which a real-time thread on it held, counts once with a
    // 20 ms limit.
    if (!QFileInfo::exists(QStringLiteral("/proc/thread-self/schedstat")))
        QSKIP("the kernel keeps no scheduling statistics per thread");
    PtyMainControl sim;
    QVERIFY(sim.open());
    LayerEnd layer(sim.slavePath());
    const QByteArray t = frame(withCrc(hex("00008508C807000089EC00CFD7")));
    sim.setOverdueLimitUs(1000000);
    layer.write(t);
    QCOMPARE(layer.readBytes(2, 2000), hex("FFF0"));
    QCOMPARE(sim.counters().heldUp, 0);

    sim.setOverdueLimitUs(20000);
    const int cpu = sched_getcpu();
    QVERIFY(cpu >= 0);
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(cpu, &one);
    cpu_set_t before;
    QCOMPARE(pthread_getaffinity_np(pthread_self(), sizeof before, &before), 0);
    QCOMPARE(pthread_setaffinity_np(pthread_self(), sizeof one, &one), 0);
    const auto restore = qScopeGuard([&before] { pthread_setaffinity_np(pthread_self(), sizeof before, &before); });
    std::atomic<int> hog{0}; // 1 running at real-time priority, 2 done, -1 refused
    std::thread holder([&hog, one] {
        pthread_setaffinity_np(pthread_self(), sizeof one, &one);
        sched_param p{};
        p.sched_priority = 1;
        if (pthread_setschedparam(pthread_self(), SCHED_FIFO, &p) != 0) {
            hog = -1;
            return;
        }
        hog = 1;
        timespec start, now;
        clock_gettime(CLOCK_MONOTONIC, &start);
        do
            clock_gettime(CLOCK_MONOTONIC, &now);
        while ((now.tv_sec - start.tv_sec) * 1000000000LL + (now.tv_nsec - start.tv_nsec) < 100000000LL);
        hog = 2;
    });
    // Runnable all along: it waits on the run queue while the holder has the processor.
    while (hog == 0 || hog == 1) {
    }
    holder.join();
    if (hog < 0)
        QSKIP("real-time scheduling is not allowed here: no thread can hold this one's processor");
    layer.write(t);
    QCOMPARE(layer.readBytes(2, 2000), hex("FFF0"));
    // (More than once only if a busy machine held it up again meanwhile.)
    QVERIFY2(sim.counters().heldUp >= 1, qPrintable(QString::number(sim.counters().heldUp)));
}

void TstSimLink::faultCommands_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("answerFaults"); // pending afterwards
    QTest::newRow("late ACK") << "answer 2 ack late 5" << true << 1;
    QTest::newRow("NAK") << "answer 3 nak" << true << 1;
    QTest::newRow("late NAK") << "answer 3 nak late 8" << true << 1;
    QTest::newRow("twice") << "answer 1 twice" << true << 1;
    QTest::newRow("ACK and NAK at once") << "answer 4 acknak late 2" << true << 1;
    QTest::newRow("none") << "answer 7 none" << true << 1;
    QTest::newRow("none cannot be late") << "answer 7 none late 5" << false << 0;
    QTest::newRow("block 0") << "answer 0 ack" << false << 0;
    QTest::newRow("unknown answer") << "answer 2 maybe" << false << 0;
    QTest::newRow("late without ms") << "answer 2 ack late" << false << 0;
    QTest::newRow("negative delay") << "answer 2 ack late -1" << false << 0;
    QTest::newRow("noack count") << "noack 3" << true << 0;
    QTest::newRow("noack bad") << "noack x" << false << 0;
    QTest::newRow("delayack") << "delayack 5" << true << 0;
    QTest::newRow("delayack extra") << "delayack 5 6" << false << 0;
}

void TstSimLink::faultCommands()
{
    QFETCH(QString, line);
    QFETCH(bool, accepted);
    QFETCH(int, answerFaults);
    PtyMainControl sim;
    QVERIFY(sim.open());
    FILE *sink = fopen("/dev/null", "w");
    QVERIFY(sink);
    {
        SimConsole console(&sim, sink);
        QCOMPARE(console.execute(line), accepted);
        QCOMPARE(sim.pendingAnswerFaults(), answerFaults);
        QVERIFY(console.execute(QStringLiteral("ok")));
        QCOMPARE(sim.pendingAnswerFaults(), 0);
    }
    fclose(sink);
}

void TstSimLink::faultsFromCommandLine()
{
    PtyMainControl sim;
    QVERIFY(sim.open());
    LayerEnd layer(sim.slavePath());
    FILE *sink = fopen("/dev/null", "w");
    QVERIFY(sink);
    SimConsole console(&sim, sink);
    QCommandLineParser parser;
    SimConsole::addOptions(parser);
    QVERIFY(parser.parse({QStringLiteral("kx30-mainctl-sim"), QStringLiteral("--fault"), QStringLiteral("answer,1,nak"),
                          QStringLiteral("--fault"), QStringLiteral("answer 3 twice")}));
    QString error;
    QVERIFY2(console.applyOptions(parser, &error), qPrintable(error));
    const QByteArray t = frame(withCrc(hex("00008508C807000089EC00CFD7")));
    layer.write(t);
    QCOMPARE(layer.readBytes(2, 2000), hex("FF0F"));
    layer.write(t);
    QCOMPARE(layer.readBytes(2, 2000), hex("FFF0"));
    layer.write(t);
    QCOMPARE(layer.readBytes(4, 2000), hex("FFF0FFF0"));

    QCommandLineParser bad;
    SimConsole::addOptions(bad);
    QVERIFY(bad.parse({QStringLiteral("kx30-mainctl-sim"), QStringLiteral("--fault"), QStringLiteral("answer,1,sometimes")}));
    QVERIFY(!console.applyOptions(bad, &error));
    QCOMPARE(error, QStringLiteral("bad --fault answer,1,sometimes"));
    fclose(sink);
}

QTEST_GUILESS_MAIN(TstSimLink)
#include "tst_simlink.moc"
