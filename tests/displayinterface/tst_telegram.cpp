// The telegram record: building, parsing, the datagram form. Expected bytes are written
// out by hand; CRCs come from a table-driven reference written here.
#include "kx30telegram.h"
#include "kx30telegraminterface.h"

#include <QtTest>

#include <array>

namespace {

// Checks that a telegram object puts the right bytes on the wire and reads them back, with
// validity decided by minimum size and CRC. The helpers below make the expected side: patterned()
// supplies payloads, and withCrc() appends the checksum from referenceCcitt(), so the class under
// test is never compared with its own arithmetic. Rows from the _data slots feed the slots of the
// same name, while the remaining slots use fixed bytes. No state is shared between slots, so each
// can run alone.
quint16 referenceCcitt(const QByteArray &bytes)
{
    // One entry per possible high byte: the remainder after shifting that byte through the
    // polynomial 0x1021, most significant bit first.
    std::array<quint16, 256> table{};
    for (int n = 0; n < 256; ++n) {
        quint16 r = static_cast<quint16>(n << 8);
        for (int k = 0; k < 8; ++k)
            r = (r & 0x8000) ? static_cast<quint16>((r << 1) ^ 0x1021) : static_cast<quint16>(r << 1);
        table[n] = r;
    }
    // The start value is part of the CRC variant: with 0 here, the CFD7 of the golden vector would
    // not come out. Empty input returns 0xFFFF unchanged.
    quint16 crc = 0xFFFF;
    for (char c : bytes)
        crc = static_cast<quint16>((crc << 8) ^ table[((crc >> 8) ^ static_cast<quint8>(c)) & 0xFF]);
    return crc;
}

// Takes its argument by value, so the caller's bytes stay as they are. The CRC goes on high byte
// first, the opposite of the length field.
QByteArray withCrc(QByteArray bytes)
{
    const quint16 crc = referenceCcitt(bytes);
    bytes.append(static_cast<char>(crc >> 8));
    bytes.append(static_cast<char>(crc & 0xFF));
    return bytes;
}

// 37 is odd, so the values repeat only after 256 bytes (11, 48, 85, ...). Neighbours always
// differ, which makes a dropped or swapped byte show up in a comparison.
QByteArray patterned(int size)
{
    QByteArray data(size, '\0');
    for (int n = 0; n < size; ++n)
        data[n] = static_cast<char>((n * 37 + 11) & 0xFF);
    return data;
}

} // namespace

class TestTelegram : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots in the order declared here and pairs a slot with its rows by
    // the _data suffix; a renamed slot needs its partner renamed too.
    void buildGoldenVector();
    void buildLayout_data();
    void buildLayout();
    void roundTrip_data();
    void roundTrip();
    void shortRawIsInvalid_data();
    void shortRawIsInvalid();
    void everySingleByteCorruptionIsInvalid();
    void wrongLengthFieldWithMatchingCrcIsValid();
    void accessorsThroughInterface();
    void datagramForm();
};

void TestTelegram::buildGoldenVector()
{
    // Read of configuration paragraph 236 (EC 00, low byte first) from the internal display.
    const kx30Telegram t(7, 0x08, 0xC8, 0x89, QByteArray::fromHex("EC00"));
    // Receiver 08, sender C8, length 03 00 (the command plus two data bytes), command 89, data EC
    // 00, CRC CF D7. The id 7 does not appear in these bytes.
    QCOMPARE(t.getTelegram(), QByteArray::fromHex("08C8030089EC00CFD7"));
    QCOMPARE(int(t.crc()), 0xCFD7);
    QVERIFY(t.isValid());
    QCOMPARE(int(t.getTId()), 7);
    QCOMPARE(t.getTdata(), QByteArray::fromHex("EC00"));
}

void TestTelegram::buildLayout_data()
{
    // Addresses and commands are int columns because the row literals are int, and Qt Test
    // requires both types to match; the test narrows them to uchar.
    QTest::addColumn<int>("receiver");
    QTest::addColumn<int>("sender");
    QTest::addColumn<int>("command");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QByteArray>("headerExpected"); // everything before the CRC

    QTest::newRow("no data: length 1") << 0x08 << 0x94 << 0x20 << QByteArray() << QByteArray::fromHex("0894010020");
    QTest::newRow("one byte") << 0xC8 << 0x08 << 0x21 << QByteArray::fromHex("05")
                              << QByteArray::fromHex("C808020021" "05");
    // 300 data bytes: length 301 = 0x012D, low byte first.
    QTest::newRow("length above 255") << 0xF2 << 0xC8 << 0xB1 << patterned(300)
                                      << QByteArray::fromHex("F2C82D01B1") + patterned(300);
    // 65535 data bytes: the length field keeps the low 16 bits of 65536 (0).
    QTest::newRow("length wraps") << 0x08 << 0xC8 << 0x01 << patterned(65535)
                                  << QByteArray::fromHex("08C8000001") + patterned(65535);
}

void TestTelegram::buildLayout()
{
    QFETCH(int, receiver);
    QFETCH(int, sender);
    QFETCH(int, command);
    QFETCH(QByteArray, data);
    QFETCH(QByteArray, headerExpected);

    const kx30Telegram t(1, uchar(receiver), uchar(sender), uchar(command), data);
    const QByteArray expected = withCrc(headerExpected);
    // Seven bytes surround the data: two addresses, two of length, the command and two of CRC. In
    // the wrapping row this demands 65542 bytes although the length field reads 0.
    QCOMPARE(t.getTelegram().size(), data.size() + 7);
    QCOMPARE(t.getTelegram(), expected);
    // CRC field high byte first.
    QCOMPARE(int(t.crc()), (quint8(expected.at(expected.size() - 2)) << 8) | quint8(expected.at(expected.size() - 1)));
    QCOMPARE(int(t.receiverAddress()), receiver);
    QCOMPARE(int(t.senderAddress()), sender);
    QCOMPARE(int(t.command()), command);
    QCOMPARE(t.data(), data);
    QVERIFY(t.isValid());
}

void TestTelegram::roundTrip_data()
{
    QTest::addColumn<int>("receiver");
    QTest::addColumn<int>("sender");
    QTest::addColumn<int>("command");
    QTest::addColumn<QByteArray>("data");

    QTest::newRow("empty data") << 0x08 << 0xC8 << 0x20 << QByteArray();
    QTest::newRow("paragraph read") << 0x08 << 0xC8 << 0x89 << QByteArray::fromHex("EC00");
    // Bytes above 0x7F would come back negative if an accessor went through a signed char.
    QTest::newRow("all 0xFF") << 0xFF << 0xFF << 0xFF << QByteArray(40, '\xFF');
    QTest::newRow("zeros") << 0x00 << 0x00 << 0x00 << QByteArray(3, '\0');
    QTest::newRow("multi-block size") << 0x94 << 0x08 << 0x09 << patterned(1000);
}

void TestTelegram::roundTrip()
{
    QFETCH(int, receiver);
    QFETCH(int, sender);
    QFETCH(int, command);
    QFETCH(QByteArray, data);

    const kx30Telegram built(11, uchar(receiver), uchar(sender), uchar(command), data);
    // A different id from the builder's shows that it comes from the constructor, not from the raw
    // bytes.
    const kx30Telegram parsed(42, built.getTelegram());
    QVERIFY(parsed.isValid());
    QCOMPARE(parsed.getTelegram(), built.getTelegram());
    QCOMPARE(int(parsed.receiverAddress()), receiver);
    QCOMPARE(int(parsed.senderAddress()), sender);
    QCOMPARE(int(parsed.command()), command);
    QCOMPARE(parsed.getTdata(), data);
    QCOMPARE(parsed.crc(), built.crc());
    QCOMPARE(int(parsed.getTId()), 42); // the parser's id, not the builder's
}

void TestTelegram::shortRawIsInvalid_data()
{
    QTest::addColumn<QByteArray>("raw");
    // Stops at 6 because 7 bytes is the smallest complete telegram, one with no data.
    for (int n = 0; n < 7; ++n)
        QTest::newRow(qPrintable(QStringLiteral("%1 bytes").arg(n))) << QByteArray::fromHex("08C8030089EC00").left(n);
    // Six bytes whose last two would be a matching CRC of the first four.
    QTest::newRow("6 bytes with matching CRC") << withCrc(QByteArray::fromHex("08C80100"));
}

void TestTelegram::shortRawIsInvalid()
{
    QFETCH(QByteArray, raw);
    const kx30Telegram t(3, raw);
    QVERIFY(!t.isValid());
    // Even a rejected telegram keeps the raw bytes it was given.
    QCOMPARE(t.getTelegram(), raw);
    QCOMPARE(int(t.getTId()), 3);
    // The accessors stay inside the bytes present.
    t.receiverAddress();
    t.senderAddress();
    t.command();
    QVERIFY(t.getTdata().isEmpty());
}

void TestTelegram::everySingleByteCorruptionIsInvalid()
{
    const QByteArray good = QByteArray::fromHex("08C8030089EC00CFD7");
    QVERIFY(kx30Telegram(0, good).isValid());
    const QList<quint8> masks = {0x01, 0x80, 0xFF, 0x10};
    // Covers all nine bytes, the CRC's own two included. A 16-bit CRC detects any error confined
    // to one byte, so no mask can slip through.
    for (int pos = 0; pos < good.size(); ++pos) {
        for (quint8 mask : masks) {
            QByteArray bad = good;
            bad[pos] = static_cast<char>(bad.at(pos) ^ mask);
            QVERIFY2(!kx30Telegram(0, bad).isValid(),
                     qPrintable(QStringLiteral("byte %1 xor %2 still valid").arg(pos).arg(mask)));
        }
    }
}

void TestTelegram::wrongLengthFieldWithMatchingCrcIsValid()
{
    // Length field says 9, but only two data bytes follow; the CRC matches the bytes.
    const QByteArray raw = withCrc(QByteArray::fromHex("08C8090089EC00"));
    const kx30Telegram t(0, raw);
    QVERIFY(t.isValid());
    // The data is whatever lies between command and CRC, so the false length of 9 neither extends
    // it nor invalidates the telegram.
    QCOMPARE(t.getTdata(), QByteArray::fromHex("EC00"));
    QCOMPARE(int(t.command()), 0x89);
}

void TestTelegram::accessorsThroughInterface()
{
    const kx30Telegram t(9, 0x08, 0xC8, 0x89, QByteArray::fromHex("EC00"));
    // Calls through the base reference must reach the same values as calls on the object itself.
    const Kx30TelegramInterface &i = t;
    QCOMPARE(int(i.receiverAddress()), 0x08);
    QCOMPARE(int(i.senderAddress()), 0xC8);
    QCOMPARE(int(i.command()), 0x89);
    QCOMPARE(i.data(), QByteArray::fromHex("EC00"));
    QCOMPARE(i.getTdata(), QByteArray::fromHex("EC00"));
    QCOMPARE(int(i.crc()), 0xCFD7);
    QCOMPARE(i.getTelegram(), QByteArray::fromHex("08C8030089EC00CFD7"));
    QVERIFY(i.isValid());
    QCOMPARE(int(i.getTId()), 9);
}

void TestTelegram::datagramForm()
{
    const kx30Telegram t(0x5A, 0x08, 0xC8, 0x89, QByteArray::fromHex("EC00"));
    // The datagram is the telegram followed by one id byte, here 5A, which the CRC does not cover.
    QCOMPARE(t.toDatagram(), QByteArray::fromHex("08C8030089EC00CFD75A"));

    const kx30Telegram back = kx30Telegram::fromDatagram(QByteArray::fromHex("08C8030089EC00CFD75A"));
    QVERIFY(back.isValid());
    QCOMPARE(int(back.getTId()), 0x5A);
    QCOMPARE(back.getTelegram(), QByteArray::fromHex("08C8030089EC00CFD7"));

    QVERIFY(!kx30Telegram::fromDatagram(QByteArray()).isValid());
    // The only byte is taken as the id, which leaves an empty telegram.
    const kx30Telegram one = kx30Telegram::fromDatagram(QByteArray(1, '\x08'));
    QVERIFY(!one.isValid());
    QVERIFY(one.getTelegram().isEmpty());
}

QTEST_APPLESS_MAIN(TestTelegram)
#include "tst_telegram.moc"
