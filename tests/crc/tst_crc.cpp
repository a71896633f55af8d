// CRC-16 routines against their published check values and a table-driven reference
// computed here, independently of the library's bitwise routine.
#include "kx30crc.h"

#include <QtTest>

#include <array>

namespace {

// Table-driven, MSB-first CRC-16 with start 0xFFFF and no final xor.
quint16 referenceCrc(const QByteArray &bytes, quint16 poly)
{
    std::array<quint16, 256> table{};
    // Each entry is the remainder of one byte shifted through a zero register. For n = 1, r starts
    // at 0x0100, seven shifts bring it to 0x8000 and the eighth folds in poly, so table[1] equals
    // poly.
    for (int n = 0; n < 256; ++n) {
        quint16 r = static_cast<quint16>(n << 8);
        for (int k = 0; k < 8; ++k)
            r = (r & 0x8000) ? static_cast<quint16>((r << 1) ^ poly) : static_cast<quint16>(r << 1);
        table[n] = r;
    }
    // With no bytes the loop is skipped and this start value is the result.
    quint16 crc = 0xFFFF;
    for (char c : bytes)
        crc = static_cast<quint16>((crc << 8) ^ table[((crc >> 8) ^ static_cast<quint8>(c)) & 0xFF]);
    return crc;
}

} // namespace

// Qt Test runs a slot once for each row of the slot with the same name plus _data; QFETCH finds a
// column by name and type, so both must match.
class TestCrc : public QObject
{
    Q_OBJECT

private slots:
    void checkValues_data();
    void checkValues();
    void matchesReference_data();
    void matchesReference();
    void leavesArrayUnchanged();
    void pointerWorkersCoverGivenLengthOnly();
};

void TestCrc::checkValues_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("ccittFalse");
    QTest::addColumn<int>("cms");
    QTest::newRow("published check string") << QByteArray("123456789") << 0x29B1 << 0xAEE7;
    QTest::newRow("empty") << QByteArray() << 0xFFFF << 0xFFFF;
    // Paragraph-236 read from the internal display: the telegram's CRC field is CF D7.
    QTest::newRow("paragraph 236 read") << QByteArray::fromHex("08C8030089EC00") << 0xCFD7
                                        << int(referenceCrc(QByteArray::fromHex("08C8030089EC00"), 0x8005));
}

void TestCrc::checkValues()
{
    QFETCH(QByteArray, input);
    QFETCH(int, ccittFalse);
    QFETCH(int, cms);
    QCOMPARE(int(calculateCRC16(input)), ccittFalse);
    QCOMPARE(int(calculateConfigCRC16(input)), cms);
}

void TestCrc::matchesReference_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::newRow("single zero") << QByteArray(1, '\0');
    // The index is 0xFF ^ 0xFF = 0 and table[0] is 0, so either polynomial gives 0xFF00.
    QTest::newRow("single 0xFF") << QByteArray(1, '\xFF');
    QTest::newRow("all byte values") << [] {
        QByteArray all;
        for (int n = 0; n < 256; ++n)
            all.append(static_cast<char>(n));
        return all;
    }();
    // Zeros still change the register because it starts at 0xFFFF; from a zero start they would
    // leave it at 0.
    QTest::newRow("long zeros") << QByteArray(1000, '\0');
    QTest::newRow("serial block header") << QByteArray::fromHex("000085 08C805 0000 89EC00CFD7");
}

void TestCrc::matchesReference()
{
    QFETCH(QByteArray, input);
    QCOMPARE(calculateCRC16(input), referenceCrc(input, 0x1021));
    QCOMPARE(calculateConfigCRC16(input), referenceCrc(input, 0x8005));
}

void TestCrc::leavesArrayUnchanged()
{
    QByteArray input("123456789");
    // The second owner makes the pointer check work: a non-const access to input would now detach
    // and move its data, while a sole owner would keep its address.
    const QByteArray shared = input; // implicitly shared copy
    const char *before = input.constData();
    calculateCRC16(input);
    calculateConfigCRC16(input);
    QCOMPARE(input, QByteArray("123456789"));
    QCOMPARE(input.constData(), before); // not detached
    QCOMPARE(shared, input);
}

// The trailing XYZ would change both results if a worker read past the nine bytes it is given.
void TestCrc::pointerWorkersCoverGivenLengthOnly()
{
    QByteArray bytes("123456789XYZ");
    auto *p = reinterpret_cast<unsigned char *>(bytes.data());
    QCOMPARE(int(_calculateCRC16(p, 9)), 0x29B1);
    QCOMPARE(int(_calculateConfigCRC16(p, 9)), 0xAEE7);
    QCOMPARE(int(_calculateCRC16(p, 0)), 0xFFFF);
    QCOMPARE(bytes, QByteArray("123456789XYZ"));
}

QTEST_APPLESS_MAIN(TestCrc)
#include "tst_crc.moc"
