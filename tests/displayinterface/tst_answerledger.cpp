// The serial layer's count of answers, driven with chosen times: no line, no load.
//
// Times in nanoseconds. A byte takes 10850 ns on the line (921600 baud, 10 bits), so a
// 104-byte transmission takes 1,128,400 ns and an ACK or NAK 21,700 ns. The window is 4 ms.
#include "kx30answerledger.h"

#include <QtTest>

using Kx30Link::AnswerLedger;

class TestAnswerLedger : public QObject
{
    Q_OBJECT

private slots:
    void ledger_data();
    void ledger();
};

void TestAnswerLedger::ledger_data()
{
    // Steps, in order: "send T" (a 104-byte transmission written at T), "write T N" (N other
    // bytes written at T, e.g. an ACK of ours), "slow T N D" (N bytes, the write begun at T
    // and returned at D), "pending T N" (the port holds N bytes at T), "ack T", "nak T",
    // "end" (the block is over).
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("verdicts"); // per answer: C current, E earlier, S stray
    QTest::addColumn<int>("owed");
    QTest::addColumn<bool>("acknowledged");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<qint64>("left");      // the newest transmission left the port
    QTest::addColumn<qint64>("lateBound"); // left + 12 ms
    QTest::addColumn<qint64>("lineFree");

    QTest::newRow("answered in time")
        << QStringList{"send 0", "ack 1500000"} << "C" << 0 << true << false
        << qint64(1128400) << qint64(13128400) << qint64(1128400);
    QTest::newRow("line time counted from a later write")
        << QStringList{"send 1000000"} << "" << 1 << false << false
        << qint64(2128400) << qint64(14128400) << qint64(2128400);
    // Earliest answer: 1,128,400 + 21,700 = 1,150,100.
    QTest::newRow("answer before the transmission and it had their time on the line")
        << QStringList{"send 0", "ack 1140000"} << "S" << 1 << false << false
        << qint64(1128400) << qint64(13128400) << qint64(1128400);
    QTest::newRow("answer exactly when it can first come")
        << QStringList{"send 0", "ack 1150100"} << "C" << 0 << true << false
        << qint64(1128400) << qint64(13128400) << qint64(1128400);
    QTest::newRow("NAK refuses the only transmission")
        << QStringList{"send 0", "nak 1200000"} << "C" << 0 << false << true
        << qint64(1128400) << qint64(13128400) << qint64(1128400);
    // The retry written at 1.2 ms leaves at 2,328,400.
    QTest::newRow("NAK, then the retry acknowledged")
        << QStringList{"send 0", "nak 1200000", "send 1200000", "ack 3000000"} << "CC" << 0 << true << false
        << qint64(2328400) << qint64(14328400) << qint64(2328400);
    QTest::newRow("two NAKs for two transmissions refuse the second")
        << QStringList{"send 0", "nak 1200000", "send 1200000", "nak 2400000"} << "CC" << 0 << false << true
        << qint64(2328400) << qint64(14328400) << qint64(2328400);
    // The retry after the window (written at 5,128,400) leaves at 6,256,800; its answer
    // can come from 6,278,500. The bound counts from it: 18,256,800, past an answer to
    // the first transmission 14 ms late (15,150,000).
    QTest::newRow("retry answered in time, first answer 14 ms late")
        << QStringList{"send 0", "send 5128400", "ack 7600000", "ack 15150000"} << "CC" << 0 << true << false
        << qint64(6256800) << qint64(18256800) << qint64(6256800);
    QTest::newRow("resent block owes two answers")
        << QStringList{"send 0", "send 5128400"} << "" << 2 << false << false
        << qint64(6256800) << qint64(18256800) << qint64(6256800);
    QTest::newRow("late NAK of the first transmission does not refuse the retry")
        << QStringList{"send 0", "send 5128400", "nak 6100000"} << "E" << 1 << false << false
        << qint64(6256800) << qint64(18256800) << qint64(6256800);
    QTest::newRow("NAK that may be the first transmission's leaves the retry its window")
        << QStringList{"send 0", "send 5128400", "nak 7000000"} << "C" << 1 << false << false
        << qint64(6256800) << qint64(18256800) << qint64(6256800);
    QTest::newRow("late ACK of the first transmission acknowledges the block")
        << QStringList{"send 0", "send 5128400", "ack 6100000"} << "E" << 1 << true << false
        << qint64(6256800) << qint64(18256800) << qint64(6256800);
    QTest::newRow("doubled ACK")
        << QStringList{"send 0", "ack 1200000", "ack 1221700"} << "CS" << 0 << true << false
        << qint64(1128400) << qint64(13128400) << qint64(1128400);
    // After a NAK the retry (left 2,328,400) cannot be answered before 2,350,100.
    QTest::newRow("answer after a NAK, too early for the retry")
        << QStringList{"send 0", "nak 1200000", "send 1200000", "ack 2000000"} << "CS" << 1 << false << false
        << qint64(2328400) << qint64(14328400) << qint64(2328400);
    QTest::newRow("answer after the block ended")
        << QStringList{"send 0", "ack 1200000", "end", "nak 1300000"} << "CS" << 0 << true << false
        << qint64(1128400) << qint64(1128400 + 12000000) << qint64(1128400);
    // 100 bytes still in the port at 1,150,100 leave at 2,235,100.
    QTest::newRow("window starts after the bytes the port still holds")
        << QStringList{"send 0", "pending 1150100 100", "ack 2240000", "ack 2300000"} << "SC" << 0 << true << false
        << qint64(2235100) << qint64(14235100) << qint64(2235100);
    QTest::newRow("port holding less than counted changes nothing")
        << QStringList{"send 0", "pending 100000 10"} << "" << 1 << false << false
        << qint64(1128400) << qint64(13128400) << qint64(1128400);
    // Our ACK written at 0 occupies the line until 21,700; the transmission written at
    // 10,000 follows it and leaves at 1,150,100.
    QTest::newRow("transmission waits for bytes written before it")
        << QStringList{"write 0 2", "send 10000", "ack 1160000", "ack 1171800"} << "SC" << 0 << true << false
        << qint64(1150100) << qint64(13150100) << qint64(1150100);
    QTest::newRow("write after the line went quiet")
        << QStringList{"write 0 2", "send 3000000"} << "" << 1 << false << false
        << qint64(4128400) << qint64(16128400) << qint64(4128400);
    QTest::newRow("write that took longer than its line time")
        << QStringList{"slow 0 104 2000000"} << "" << 0 << false << false
        << qint64(2000000) << qint64(14000000) << qint64(2000000);
}

void TestAnswerLedger::ledger()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, verdicts);
    QFETCH(int, owed);
    QFETCH(bool, acknowledged);
    QFETCH(bool, refused);
    QFETCH(qint64, left);
    QFETCH(qint64, lateBound);
    QFETCH(qint64, lineFree);

    AnswerLedger ledger(4000000);
    ledger.beginBlock();
    QString got;
    for (const QString &step : steps) {
        const QStringList f = step.split(' ');
        const qint64 t = f.size() > 1 ? f.at(1).toLongLong() : 0;
        if (f.at(0) == "send") {
            ledger.noteWrite(t, 104, t);
            ledger.noteTransmission();
        } else if (f.at(0) == "write") {
            ledger.noteWrite(t, f.at(2).toInt(), t);
        } else if (f.at(0) == "slow") {
            ledger.noteWrite(t, f.at(2).toInt(), f.at(3).toLongLong());
        } else if (f.at(0) == "pending") {
            ledger.notePending(t, f.at(2).toInt());
        } else if (f.at(0) == "ack" || f.at(0) == "nak") {
            switch (ledger.take(f.at(0) == "ack", t)) {
            case AnswerLedger::Taken::Current: got += 'C'; break;
            case AnswerLedger::Taken::Earlier: got += 'E'; break;
            case AnswerLedger::Taken::Stray: got += 'S'; break;
            }
        } else if (f.at(0) == "end") {
            // What the block showed when it ended is checked below.
            QCOMPARE(ledger.owed(), owed);
            QCOMPARE(ledger.acknowledged(), acknowledged);
            ledger.endBlock();
        } else {
            QFAIL(qPrintable("unknown step " + step));
        }
    }
    QCOMPARE(got, verdicts);
    if (ledger.inBlock()) {
        QCOMPARE(ledger.owed(), owed);
        QCOMPARE(ledger.acknowledged(), acknowledged);
        QCOMPARE(ledger.refused(), refused);
        QCOMPARE(ledger.currentLeftNs(), left);
        QCOMPARE(ledger.earliestAnswerNs(), left + 21700);
        QCOMPARE(ledger.windowEndNs(), left + 4000000);
        QCOMPARE(ledger.lateBoundNs(), lateBound);
    }
    QCOMPARE(ledger.lineFreeNs(), lineFree);
}

QTEST_GUILESS_MAIN(TestAnswerLedger)
#include "tst_answerledger.moc"
