// Error history: the history records of the main control reach the
// error-history model in ring order, with dates read in local time (this
// program runs with TZ=Europe/Berlin) and invalid dates passed on.
#include <QAbstractItemModel>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtTest>

#include "applicationcontroller.h"
#include "maincontroltelegrams.h"
#include "tst_decodersupport.h"

using namespace decodertest;

namespace {

// Packing of the record's date word, written out field by field.
quint32 pack(int year, int month, int day, int hour, int minute, int second)
{
    return (quint32(year - 2000) << 26) | (quint32(month) << 22) | (quint32(day) << 17)
         | (quint32(hour) << 12) | (quint32(minute) << 6) | quint32(second);
}

QByteArray record(quint32 date, int code, int state)
{
    return bytes({ int(date >> 24), int(date >> 16), int(date >> 8), int(date), code >> 8, code, state, 0 });
}

QByteArray paragraph(int number, const QByteArray& value)
{
    return bytes({ number & 0xFF, number >> 8 }) + value;
}

} // namespace

class ErrorHistoryTest : public QObject
{
    Q_OBJECT

private:
    QQmlEngine* engine = nullptr;
    QAbstractItemModel* model = nullptr;

    QStringList rows() const
    {
        QStringList out;
        for (int r = 0; r < model->rowCount(); ++r) {
            const QModelIndex i = model->index(r, 0);
            out << QString("%1|%2|%3").arg(i.data(Qt::UserRole + 1).toString(), i.data(Qt::UserRole + 2).toString(),
                                            i.data(Qt::UserRole + 3).toString());
        }
        return out;
    }

    void report(int count, int start, const QByteArray& records)
    {
        deliverMain(0x09, paragraph(65, bytes({ count, start })));
        deliverMain(0x09, paragraph(461, records));
    }

    const QByteArray a = record(pack(2023, 6, 15, 14, 30, 45), 101, 'F');
    const QByteArray b = record(pack(2024, 1, 2, 3, 4, 5), 702, 'S');
    const QByteArray c = record(pack(2030, 12, 31, 23, 59, 59), 1000, 0);

private slots:
    void initTestCase()
    {
        QCOMPARE(qgetenv("TZ"), QByteArray("Europe/Berlin"));
        registerTypes();
        setDisplayType(1);
        Kx30TelegramManager::getInstance();
        stopStartupTimer();
        engine = new QQmlEngine(this);
        ApplicationController::getInstance()->init(engine);
        model = engine->rootContext()->contextProperty("errorInfoModel").value<QAbstractItemModel*>();
        QVERIFY(model);
    }

    void knownRecordDecodes()
    {
        // 5D 9E E7 AD: 15 June 2023, 14:30:45.
        QCOMPARE(pack(2023, 6, 15, 14, 30, 45), 0x5D9EE7ADu);
        const QDateTime t = MainControlTelegrams::decodeHistoryDateTime(0x5D9EE7AD);
        QCOMPARE(t.toString("dd.MM.yyyy hh:mm:ss"), QString("15.06.2023 14:30:45"));
        // Local time in Berlin is two hours ahead of UTC in summer, one in winter.
        QCOMPARE(t.toUTC().toString(Qt::ISODate), QString("2023-06-15T12:30:45Z"));
        QCOMPARE(MainControlTelegrams::decodeHistoryDateTime(pack(2024, 1, 2, 3, 4, 5)).toUTC().toString(Qt::ISODate),
                 QString("2024-01-02T02:04:05Z"));
    }

    void springForwardHourIsShown()
    {
        // 31 March 2024, 02:30:15 does not exist in Berlin (the clocks went from 02:00 to
        // 03:00); the main control recorded it all the same. It is shown as recorded.
        const QDateTime t = MainControlTelegrams::decodeHistoryDateTime(pack(2024, 3, 31, 2, 30, 15));
        QVERIFY(t.isValid());
        QCOMPARE(t.toString("dd.MM.yyyy hh:mm:ss"), QString("31.03.2024 02:30:15"));
        // With the winter offset of the hour before: 01:30:15 UTC.
        QCOMPARE(t.toUTC().toString(Qt::ISODate), QString("2024-03-31T01:30:15Z"));
        report(2, 0, record(pack(2024, 3, 31, 2, 30, 15), 303, 'F') + a);
        QCOMPARE(rows(), (QStringList { "31.03.2024 02:30:15|303|70", "15.06.2023 14:30:45|101|70" }));
    }

    void invalidDates_data()
    {
        QTest::addColumn<quint32>("packed");
        QTest::newRow("month 0") << pack(2023, 0, 15, 1, 2, 3);
        QTest::newRow("month 13") << pack(2023, 13, 15, 1, 2, 3);
        QTest::newRow("day 0") << pack(2023, 6, 0, 1, 2, 3);
        QTest::newRow("31 June") << pack(2023, 6, 31, 1, 2, 3);
        QTest::newRow("29 February 2023") << pack(2023, 2, 29, 1, 2, 3);
        QTest::newRow("hour 24") << pack(2023, 6, 15, 24, 0, 0);
        QTest::newRow("minute 60") << pack(2023, 6, 15, 1, 60, 0);
        QTest::newRow("second 63") << pack(2023, 6, 15, 1, 2, 63);
        QTest::newRow("all ones") << 0xFFFFFFFFu;
    }

    void invalidDates()
    {
        QFETCH(quint32, packed);
        QVERIFY(!MainControlTelegrams::decodeHistoryDateTime(packed).isValid());
    }

    void ringOrder_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<QStringList>("expected");
        const QString ra = "15.06.2023 14:30:45|101|70";
        const QString rb = "02.01.2024 03:04:05|702|83";
        const QString rc = "31.12.2030 23:59:59|1000|0";
        QTest::newRow("start 0") << 0 << QStringList { ra, rb, rc };
        QTest::newRow("start 1") << 1 << QStringList { rb, rc, ra };
        QTest::newRow("start 2") << 2 << QStringList { rc, ra, rb };
        QTest::newRow("start 4 wraps") << 4 << QStringList { rb, rc, ra };
    }

    void ringOrder()
    {
        QFETCH(int, start);
        QFETCH(QStringList, expected);
        report(3, start, a + b + c);
        QCOMPARE(rows(), expected);
    }

    void countMismatchKeepsRows()
    {
        report(3, 0, a + b + c);
        const QStringList before = rows();
        // Count 3 with two records: nothing changes.
        report(3, 0, b + c);
        QCOMPARE(rows(), before);
        // Count 2 with three records: filled after the second, kept after the third.
        report(2, 1, a + b + c);
        QCOMPARE(rows(), (QStringList { "02.01.2024 03:04:05|702|83", "15.06.2023 14:30:45|101|70" }));
    }

    void invalidDatePassedOn()
    {
        report(2, 0, record(pack(2023, 2, 30, 1, 2, 3), 205, 'N') + a);
        QCOMPARE(rows(), (QStringList { "|205|78", "15.06.2023 14:30:45|101|70" }));
    }

    void shortChunks()
    {
        // A trailing chunk of three bytes has no date: dropped.
        report(2, 0, a + b + bytes({ 1, 2, 3 }));
        QCOMPARE(rows().size(), 2);
        // A chunk of five bytes has a date but no code: the lists do not match
        // the count, so the history is not replaced.
        report(3, 0, a + b + record(pack(2025, 5, 5, 5, 5, 5), 1, 1).left(5));
        QCOMPARE(rows().size(), 2);
        // Six bytes: the code is there, the device state counts as 0.
        report(3, 0, a + b + record(pack(2025, 5, 5, 5, 5, 5), 310, 7).left(6));
        QCOMPARE(rows().last(), QString("05.05.2025 05:05:05|310|0"));
        // Two value bytes are no history answer.
        report(1, 0, bytes({ 1, 2 }));
        QCOMPARE(rows().size(), 3);
    }
};

QTEST_MAIN(ErrorHistoryTest)
#include "tst_errorhistory.moc"
