// Paragraph answers and reply rules of the simulated main control, and the console commands
// that set them, checked on the line against hand-made bytes.

#include "simconsole.h"
#include "simlink.h"
#include "simresponder.h"
#include "simtesthelpers.h"

#include <QSignalSpy>
#include <QtTest>

#include <cstdio>

using namespace Kx30Sim;
using namespace SimTest;

namespace {

// A paragraph read as the broker sends it: from `asker` to 8, command 0x89.
QByteArray readBlock(quint8 asker, quint8 tid, quint16 number)
{
    // The wire telegram comes first, because its CRC covers the four header bytes that the block
    // leaves out. For paragraph 236 from 0xC8 this gives 08 C8 03 00 89 EC 00 and then CF D7.
    QByteArray wire = withCrc(QByteArray::fromRawData("\x08", 1) + char(asker) + hex("030089")
                              + char(number & 0xFF) + char(number >> 8));
    QByteArray raw;
    // 0x80 marks the last block and the low bits give the chunk length: command, two number bytes
    // and two CRC bytes make 5, hence 0x85.
    raw.append(char(0x85));
    raw.append(char(0x08));
    raw.append(char(asker));
    raw.append(char(tid));
    raw.append(hex("0000"));
    raw.append(wire.mid(4));
    // The two leading zero bytes belong to the block and are covered by its CRC, so they have to
    // be in place before withCrc runs.
    return withCrc(QByteArray(2, '\0') + raw);
}

// The answer the main control sends: from 8 to `asker`, command 0x09, number low first, value.
QByteArray answerTransmission(quint8 asker, quint8 tid, quint16 number, const QByteArray &value)
{
    QByteArray wire;
    wire.append(char(asker));
    wire.append(char(0x08));
    // The length counts the command, the two number bytes and the value, but neither the header
    // nor the CRC: a one-byte value gives 4, sent as 04 00.
    const int len = 3 + value.size();
    wire.append(char(len & 0xFF));
    wire.append(char(len >> 8));
    wire.append(char(0x09));
    wire.append(char(number & 0xFF));
    wire.append(char(number >> 8));
    wire.append(value);
    wire = withCrc(wire);
    QByteArray raw;
    // The chunk is the wire telegram without its four header bytes, so a one-byte value gives 10 -
    // 4 = 6 and the flag 0x86. This holds for one block of at most 40 chunk bytes, which limits
    // the value to 35 bytes.
    raw.append(char(0x80 | (wire.size() - 4)));
    raw.append(char(asker));
    raw.append(char(0x08));
    raw.append(char(tid));
    raw.append(hex("0000"));
    raw.append(wire.mid(4));
    return frame(withCrc(QByteArray(2, '\0') + raw));
}

} // namespace

// Each test opens its own simulator and plays the display side on the slave end of the
// pseudo-terminal. An exchange runs in a fixed order: write a read, take the acknowledgement, take
// the answer, acknowledge it and wait until sending is idle. Skipping a step would leave bytes on
// the line that the next comparison picks up.
class TstSimResponder : public QObject
{
    Q_OBJECT
private slots:
    void paragraphAnswers();
    void readsCountedByTelegramId_data();
    void readsCountedByTelegramId();
    void rulesAndConsole();
};

struct Read { quint8 asker; quint8 tid; quint16 number; };
// Qt Test keeps table cells as QVariant, so the list type has to be declared before addColumn and
// QFETCH use it.
Q_DECLARE_METATYPE(QList<Read>)

void TstSimResponder::readsCountedByTelegramId_data()
{
    QTest::addColumn<QList<Read>>("reads"); // in line order
    QTest::addColumn<int>("count236");
    QTest::addColumn<int>("count424");
    QTest::newRow("sent again after a late acknowledgement") << QList<Read>{{0xC8, 5, 236}, {0xC8, 5, 236}} << 1 << 0;
    QTest::newRow("sent again twice") << QList<Read>{{0xC8, 5, 236}, {0xC8, 5, 236}, {0xC8, 5, 236}} << 1 << 0;
    QTest::newRow("the next read, the next id") << QList<Read>{{0xC8, 5, 236}, {0xC8, 6, 236}} << 2 << 0;
    QTest::newRow("the same id from the other display")
        << QList<Read>{{0xC8, 5, 236}, {0x94, 5, 236}} << 2 << 0;
    // A repeat is judged against the sender's previous telegram alone: the read of 424 replaces
    // the first read of 236, so the third telegram counts as new.
    QTest::newRow("the same id and paragraph with another telegram between")
        << QList<Read>{{0xC8, 5, 236}, {0xC8, 6, 424}, {0xC8, 5, 236}} << 2 << 1;
    // The last telegram is remembered per sender, so the reads from 0x94 in between do not make
    // the second read from 0xC8 a new one.
    QTest::newRow("a repeat of each display's last read")
        << QList<Read>{{0xC8, 7, 236}, {0x94, 7, 424}, {0xC8, 7, 236}, {0x94, 7, 424}} << 1 << 1;
    QTest::newRow("the same id with another paragraph") << QList<Read>{{0xC8, 5, 236}, {0xC8, 5, 424}} << 1 << 1;
}

// A read sent again (same sender, telegram id and bytes as that sender's telegram before)
// is answered again but counted once.
void TstSimResponder::readsCountedByTelegramId()
{
    QFETCH(QList<Read>, reads);
    QFETCH(int, count236);
    QFETCH(int, count424);
    PtyMainControl sim;
    QVERIFY(sim.open());
    LayerEnd layer(sim.slavePath());
    Responder responder(&sim);
    // Unanswered, so that the line carries only the reads and their acknowledgements.
    responder.setSilent(236, true);
    responder.setSilent(424, true);
    QSignalSpy seen(&responder, &Responder::paragraphRead);
    for (int i = 0; i < reads.size(); ++i) {
        layer.write(frame(readBlock(reads.at(i).asker, reads.at(i).tid, reads.at(i).number)));
        QCOMPARE(layer.readBytes(2, 2000), hex("FFF0"));
        // The signal comes for repeats too, which is why it is compared with i + 1 while readCount
        // may stay behind. Waiting here also makes sure the read was handled before the next one
        // is written.
        QTRY_COMPARE(seen.count(), i + 1);
    }
    QCOMPARE(responder.readCount(236), count236);
    QCOMPARE(responder.readCount(424), count424);
}

void TstSimResponder::paragraphAnswers()
{
    PtyMainControl sim;
    QVERIFY(sim.open());
    sim.setAckWindowMs(2000);
    LayerEnd layer(sim.slavePath());
    Responder responder(&sim);
    responder.setParagraph(236, hex("01"));
    responder.setParagraph(424, hex("64"));
    responder.setParagraph(425, hex("65"));
    // 425 has a value but is silenced, while 999 below has none: two different reasons for getting
    // no answer.
    responder.setSilent(425, true);
    QSignalSpy reads(&responder, &Responder::paragraphRead);

    // The golden read of paragraph 236 from 0xC8.
    const QByteArray golden = hex("08C8030089EC00CFD7");
    // The chunk starts at byte 8, after two zero bytes and six block header bytes, and must equal
    // the golden telegram from its command on.
    QCOMPARE(readBlock(0xC8, 0, 236).mid(8, 5), golden.mid(4));

    struct Case { quint16 number; quint8 tid; QByteArray value; bool answered; };
    const QList<Case> cases = {
        {236, 0, hex("01"), true},
        {424, 1, hex("64"), true},
        {425, 2, QByteArray(), false},
        {999, 3, QByteArray(), false},
    };
    for (int i = 0; i < cases.size(); ++i) {
        const Case &c = cases.at(i);
        layer.write(frame(readBlock(0xC8, c.tid, c.number)));
        // The link acknowledges the block whether or not the responder has an answer, so this
        // comes in all four cases.
        QCOMPARE(layer.readBytes(2, 2000), hex("FFF0"));
        if (c.answered) {
            const QByteArray expected = answerTransmission(0xC8, c.tid, c.number, c.value);
            QCOMPARE(layer.readBytes(expected.size(), 2000), expected);
            // Without this acknowledgement the simulator would send the answer again once its 2000
            // ms window ran out.
            layer.write(hex("FFF0"));
            QVERIFY(sim.waitForSendIdle(2000));
        } else {
            QCOMPARE(layer.readFor(60), QByteArray());
        }
        QTRY_COMPARE(reads.count(), i + 1);
        QCOMPARE(reads.last().at(1).toBool(), c.answered);
    }
    // A silenced read still counts.
    QCOMPARE(responder.readCount(425), 1);

    // Silence lifted and a value source for unknown paragraphs.
    responder.setSilent(425, false);
    // The source is asked for a paragraph that has no value set; returning false means it has none
    // either.
    responder.setParagraphSource([](quint16 n, QByteArray *v) {
        if (n != 161)
            return false;
        *v = hex("0102");
        return true;
    });
    layer.write(frame(readBlock(0x94, 9, 161)));
    QCOMPARE(layer.readBytes(2, 2000), hex("FFF0"));
    // Expected by hand: length 3 + 2 = 5, chunk 09 A1 00 01 02 plus CRC, so the flag is 0x87. The
    // answer goes to 0x94, the sender of this read.
    const QByteArray e161 = answerTransmission(0x94, 9, 161, hex("0102"));
    QCOMPARE(layer.readBytes(e161.size(), 2000), e161);
    layer.write(hex("FFF0"));
    QVERIFY(sim.waitForSendIdle(2000));
}

void TstSimResponder::rulesAndConsole()
{
    PtyMainControl sim;
    QVERIFY(sim.open());
    sim.setAckWindowMs(2000);
    LayerEnd layer(sim.slavePath());
    Responder responder(&sim);
    FILE *sink = tmpfile();
    SimConsole console(&sim, sink);
    console.setResponder(&responder);

    QVERIFY(console.execute("para 236 01"));
    QCOMPARE(responder.paragraph(236), hex("01"));
    QVERIFY(console.execute("silent 424"));
    QVERIFY(responder.isSilent(424));
    QVERIFY(console.execute("silent 424 off"));
    QVERIFY(!responder.isSilent(424));
    QVERIFY(console.execute("para 236 off"));
    QVERIFY(!responder.hasParagraph(236));
    // Refused commands return false: 70000 does not fit the 16-bit paragraph number, 0G is not
    // hex, and the last word is no command.
    QVERIFY(!console.execute("para 70000 01"));
    QVERIFY(!console.execute("para 236 0G"));
    QVERIFY(!console.execute("frobnicate"));

    // A rule: command 0x80 to 8 is answered with 0x00 + data, to the asker.
    QVERIFY(console.execute("rule 80 00 AA BB"));
    QByteArray wire = withCrc(hex("0894010080"));
    // 0x83 is the last-block flag plus three chunk bytes, the command 80 and the CRC; the telegram
    // id is 4.
    QByteArray raw = hex("8308940400 00") + wire.mid(4);
    layer.write(frame(withCrc(QByteArray(2, '\0') + raw)));
    QCOMPARE(layer.readBytes(2, 2000), hex("FFF0"));
    QByteArray reply = withCrc(hex("9408030000AABB"));
    // The reply swaps the two addresses and keeps the asker's telegram id 4.
    const QByteArray expected = frame(withCrc(hex("0000" "85940804" "0000") + reply.mid(4)));
    QCOMPARE(layer.readBytes(expected.size(), 2000), expected);
    layer.write(hex("FFF0"));
    QVERIFY(sim.waitForSendIdle(2000));

    // send: a complete wire telegram goes as it is; fields are built into one.
    QVERIFY(console.execute("send tid=5 94 08 21 01 05"));
    // The console adds the length 03 00 and the CRC to the given fields. The CRC is taken from the
    // full telegram because it also covers the header, which the chunk does not carry.
    const QByteArray built = frame(withCrc(hex("0000" "85940805" "0000") + hex("210105")
                                           + withCrc(hex("94080300210105")).right(2)));
    QCOMPARE(layer.readBytes(built.size(), 2000), built);
    layer.write(hex("FFF0"));
    QVERIFY(sim.waitForSendIdle(2000));
    QVERIFY(console.execute("send tid=6 08C8030089EC00CFD7"));
    const QByteArray asIs = frame(withCrc(hex("0000" "8508C806" "0000") + hex("89EC00CFD7")));
    QCOMPARE(layer.readBytes(asIs.size(), 2000), asIs);
    layer.write(hex("FFF0"));
    QVERIFY(sim.waitForSendIdle(2000));
    // The telegram id is a single byte on the line, so 300 is refused.
    QVERIFY(!console.execute("send tid=300 01 02 03"));
    fclose(sink);
}

QTEST_GUILESS_MAIN(TstSimResponder)
#include "tst_simresponder.moc"
