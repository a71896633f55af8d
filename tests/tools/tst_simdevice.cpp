// The device model of the simulated main control: what it pushes when a display starts,
// how unit commands move the reported units within their limits, paragraph writes and
// scenarios. Telegrams are read off the line by the test's own peer (simtesthelpers.h).

#include "simconsole.h"
#include "simdevice.h"
#include "simlink.h"
#include "simresponder.h"
#include "simtesthelpers.h"

#include <QtTest>

using namespace Kx30Sim;
using namespace SimTest;

class TstSimDevice : public QObject
{
    Q_OBJECT
private slots:
    void startupPushOnFirstRead();
    void readsLeftUnansweredAndNothingPushed();
    void unitCommands_data();
    void unitCommands();
    void unitCommandOverTheLine();
    void paragraphWriteIsKept();
    void serviceMenuParametersHaveValues();
    void writeEchoCanBeSwitchedOff();
    void clockWrittenThroughParagraph25();
    void sessionCountsDown();
    void coolDownSelectsCoolingMedium();
    void scenario();
    void scenarioErrors_data();
    void scenarioErrors();
};

namespace {
struct Rig
{
    PtyMainControl sim;
    Responder *responder = nullptr;
    DeviceModel *device = nullptr;
    LayerPeer *peer = nullptr;
    Rig()
    {
        if (!sim.open())
            return;
        sim.setAckWindowMs(2000);
        responder = new Responder(&sim, &sim);
        device = new DeviceModel(&sim, responder, &sim);
        device->setReportIntervalMs(0);
        peer = new LayerPeer(sim.slavePath());
    }
    ~Rig() { delete peer; }
};
} // namespace

void TstSimDevice::startupPushOnFirstRead()
{
    Rig rig;
    QVERIFY(rig.peer && rig.peer->fd >= 0);
    rig.device->setLanguage(5);
    rig.device->setDeviceModel(6);
    rig.device->setCustomerVariant(12);
    // The GUI's first telegram: a read of the language (321 = 41 01) from the internal display.
    rig.peer->sendTelegram(0x08, 0xC8, 0x89, hex("4101"), 1);
    QCOMPARE(rig.peer->waitFor(0x09, hex("4101")), hex("410105"));
    // What the display waits for before its screens start.
    QCOMPARE(rig.peer->waitFor(0x21, hex("17")).size(), 5);
    QCOMPARE(rig.peer->waitFor(0x21, hex("14")).left(3), hex("141201"));
    QCOMPARE(rig.peer->waitFor(0x09, hex("A100")), hex("A100000C"));
    QCOMPARE(rig.peer->waitFor(0x09, hex("4101")), hex("410105"));
    QCOMPARE(rig.peer->waitFor(0x09, hex("9701")), hex("970106"));
    QCOMPARE(rig.peer->waitFor(0x09, hex("A601")), hex("A60100"));
    QCOMPARE(rig.device->startupPushes(), 1);

    // A second read right away does not push everything again; "not ready" after a
    // second does.
    rig.peer->sendTelegram(0x08, 0xC8, 0x89, hex("9701"), 20);
    QCOMPARE(rig.peer->waitFor(0x09, hex("9701")), hex("970106"));
    QCOMPARE(rig.device->startupPushes(), 1);
    QTest::qWait(1100);
    rig.peer->sendTelegram(0x08, 0xC8, 0x00, hex("80"), 3);
    QCOMPARE(rig.peer->waitFor(0x21, hex("17")).size(), 5);
    QCOMPARE(rig.device->startupPushes(), 2);

    // A restarted display numbers its telegrams from 1 again: its first read gets the push
    // even though the display was served a moment ago; a later read with a high id does not.
    QTest::qWait(400);
    rig.peer->sendTelegram(0x08, 0xC8, 0x89, hex("9701"), 40);
    rig.peer->waitFor(0x09, hex("9701"));
    QCOMPARE(rig.device->startupPushes(), 2);
    rig.peer->sendTelegram(0x08, 0xC8, 0x89, hex("4101"), 1);
    QCOMPARE(rig.peer->waitFor(0x21, hex("17")).size(), 5);
    QCOMPARE(rig.device->startupPushes(), 3);
}

// The switches a test uses to see what a display does when the main control leaves a read
// unanswered: a silent paragraph is neither answered nor pushed, reads of paragraphs
// without a value go unanswered, and a starting display gets only what it asks for.
void TstSimDevice::readsLeftUnansweredAndNothingPushed()
{
    Rig rig;
    QVERIFY(rig.peer && rig.peer->fd >= 0);
    FILE *sink = tmpfile();
    SimConsole console(&rig.sim, sink);
    console.setResponder(rig.responder);
    QVERIFY(console.execute("silent 422"));
    QVERIFY(console.execute("silent unknown"));
    QVERIFY(console.execute("push off"));
    QVERIFY(!console.execute("push maybe"));
    QVERIFY(!console.execute("silent unknown sometimes"));

    // Everything that arrives until the nth paragraph answer that begins so; kept.
    const auto answersUntil = [&rig](const QByteArray &prefix, int nth) {
        QElapsedTimer t;
        t.start();
        const auto count = [&rig, &prefix] {
            int n = 0;
            for (const QByteArray &w : rig.peer->telegrams)
                n += quint8(w.at(4)) == 0x09 && w.mid(5).startsWith(prefix);
            return n;
        };
        while (count() < nth && t.elapsed() < 3000)
            rig.peer->pump(10);
        QStringList seen;
        for (const QByteArray &w : rig.peer->telegrams)
            seen << QString::fromLatin1(w.mid(4, w.size() - 6).toHex(' '));
        rig.peer->telegrams.clear();
        return seen;
    };

    // A starting display's first reads (ids from 1): the GUI variant (422 = A6 01), a
    // paragraph without a value (500 = F4 01), the language (321 = 41 01). Only the
    // language is answered, and nothing is pushed.
    rig.peer->sendTelegram(0x08, 0xC8, 0x89, hex("A601"), 1);
    rig.peer->sendTelegram(0x08, 0xC8, 0x89, hex("F401"), 2);
    rig.peer->sendTelegram(0x08, 0xC8, 0x89, hex("4101"), 3);
    QCOMPARE(answersUntil(hex("4101"), 1), QStringList{"09 41 01 00"});
    QCOMPARE(rig.device->startupPushes(), 0);
    QCOMPARE(rig.responder->readCount(422), 1);
    QCOMPARE(rig.responder->readCount(500), 1);

    // Pushed again, but without the silent paragraph: the push's paragraphs, then the
    // answer of a read sent after it.
    QVERIFY(console.execute("push on"));
    rig.peer->sendTelegram(0x08, 0xC8, 0x89, hex("4101"), 1);
    rig.peer->sendTelegram(0x08, 0xC8, 0x89, hex("9701"), 30);
    const QStringList pushed = answersUntil(hex("9701"), 2);
    QCOMPARE(rig.device->startupPushes(), 1);
    QVERIFY2(pushed.filter(QRegularExpression("^09 a1 00")).size() == 1, qPrintable(pushed.join(" | ")));
    QCOMPARE(pushed.filter(QRegularExpression("^09 97 01 01$")).size(), 2);
    QCOMPARE(pushed.filter(QRegularExpression("^09 a6 01")), QStringList());

    // Everything answered again.
    QVERIFY(console.execute("silent 422 off"));
    QVERIFY(console.execute("silent unknown off"));
    rig.peer->sendTelegram(0x08, 0xC8, 0x89, hex("A601"), 31);
    QCOMPARE(rig.peer->waitFor(0x09, hex("A601")), hex("A60100"));
    rig.peer->sendTelegram(0x08, 0xC8, 0x89, hex("F401"), 32);
    QCOMPARE(rig.peer->waitFor(0x09, hex("F401")), hex("F40100000000"));
    fclose(sink);
}

void TstSimDevice::unitCommands_data()
{
    QTest::addColumn<QByteArray>("before"); // unit state set first ([id, ...])
    QTest::addColumn<QByteArray>("command"); // [id, value]
    QTest::addColumn<QByteArray>("after");
    // Fans: [id, level, flags, minimum, maximum, spare]
    QTest::newRow("fan step up") << hex("01050100 0A00") << hex("0182") << hex("01060100 0A00");
    QTest::newRow("fan step up at maximum") << hex("010A0100 0A00") << hex("0182") << hex("010A0100 0A00");
    QTest::newRow("fan step down at minimum") << hex("01020102 0A00") << hex("0183") << hex("01020102 0A00");
    QTest::newRow("fan level above maximum") << hex("02030100 0A00") << hex("027F") << hex("020A0100 0A00");
    QTest::newRow("fan level below minimum") << hex("0F030102 0500") << hex("0F01") << hex("0F020102 0500");
    QTest::newRow("fan ignores off") << hex("01050100 0A00") << hex("0180") << hex("01050100 0A00");
    // Lamps: reaching the minimum sets flags bit 4.
    QTest::newRow("face lamp down to minimum") << hex("03040103 0A00") << hex("0383") << hex("03031103 0A00");
    QTest::newRow("face lamp up from minimum") << hex("03031103 0A00") << hex("0382") << hex("03040103 0A00");
    QTest::newRow("LED Pellix light on") << hex("1D050100 0A00") << hex("1D81") << hex("1DAF0100 0A00");
    QTest::newRow("body lamps off") << hex("0C0A0103 0A00") << hex("0C8A") << hex("0C001103 0A00");
    QTest::newRow("switch on") << hex("078001") << hex("0781") << hex("078101");
    QTest::newRow("switch unknown code") << hex("078001") << hex("0799") << hex("078001");
    QTest::newRow("brumix full") << hex("088001") << hex("0803") << hex("080301");
    QTest::newRow("volume over 100 ignored") << hex("103201") << hex("1065") << hex("103201");
    QTest::newRow("audio source Bluetooth") << hex("1E900100 00") << hex("1EA1") << hex("1EA00100 00");
    QTest::newRow("music paused") << hex("110001") << hex("1186") << hex("110005");
    QTest::newRow("program intensive") << hex("1702000003") << hex("1703") << hex("1703000003");
    QTest::newRow("velnix levels") << hex("141201") << hex("1433") << hex("143301");
}

void TstSimDevice::unitCommands()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, command);
    QFETCH(QByteArray, after);
    Rig rig;
    rig.device->setUnitState(before);
    QVERIFY(rig.device->applyUnitCommand(quint8(command.at(0)), quint8(command.at(1))));
    QCOMPARE(rig.device->unitState(quint8(command.at(0))), after);
}

void TstSimDevice::unitCommandOverTheLine()
{
    Rig rig;
    QVERIFY(rig.peer && rig.peer->fd >= 0);
    rig.peer->sendTelegram(0x08, 0xC8, 0x89, hex("4101"), 1); // let the start-up push pass
    rig.peer->waitFor(0x22);
    // Fan step from the internal display: the new level is reported to everyone.
    rig.peer->sendTelegram(0x08, 0xC8, 0xB1, hex("0182"), 9);
    QCOMPARE(rig.peer->waitFor(0x21, hex("01")), hex("01060100 0A00"));
    // Lamps on starts a session: lamps reported on, status 'B'.
    rig.peer->sendTelegram(0x08, 0x94, 0xB1, hex("0081"), 10);
    QCOMPARE(rig.peer->waitFor(0x21, hex("00")), hex("008100"));
    const QByteArray status = rig.peer->waitFor(0x20, QByteArray("B"));
    QCOMPARE(status.size(), 11);
    QCOMPARE(quint8(status.at(3)) | (quint8(status.at(4)) << 8), 600);
    QCOMPARE(quint8(status.at(10)), quint8(0x01)); // bit 24: user interface active
    // The audio controller's folder list: one 0x32 per folder, from 0xF2 to the asker.
    rig.peer->sendTelegram(0xF2, 0xC8, 0x92, QByteArray(), 11);
    QCOMPARE(rig.peer->waitFor(0x32, hex("00")), hex("000000") + QByteArray("Lounge") + hex("0000"));
    QCOMPARE(rig.peer->lastWire.left(2), hex("C8F2"));
    // An unknown unit is not answered.
    QVERIFY(!rig.device->applyUnitCommand(0x09, 0x81));
}

void TstSimDevice::paragraphWriteIsKept()
{
    Rig rig;
    QVERIFY(rig.peer && rig.peer->fd >= 0);
    rig.peer->sendTelegram(0x08, 0xC8, 0x89, hex("4101"), 1);
    rig.peer->waitFor(0x22);
    // Master code written (paragraph 311 = 37 01): answered and kept for the next read.
    rig.peer->sendTelegram(0x08, 0xC8, 0xA9, hex("370109010603"), 4);
    QCOMPARE(rig.peer->waitFor(0x09, hex("3701")), hex("370109010603"));
    rig.peer->sendTelegram(0x08, 0x94, 0x89, hex("3701"), 5);
    QCOMPARE(rig.peer->waitFor(0x09, hex("3701")), hex("370109010603"));
    // A paragraph the model has no value for (500) is answered with zeros, not silence.
    rig.peer->sendTelegram(0x08, 0xC8, 0x89, hex("F401"), 6);
    QCOMPARE(rig.peer->waitFor(0x09, hex("F401")), hex("F40100000000"));
}

void TstSimDevice::serviceMenuParametersHaveValues()
{
    Rig rig;
    // Every paragraph the service menu's pages and frame read.
    const QList<quint16> reads = {
        308, 294, 98, 406, 225, 472,                                                    // opening
        1, 2, 212, 213, 3, 22, 360, 26, 392, 391, 59, 58, 60, 77, 394, 405,             // hours
        40, 41, 42, 177, 43, 219, 218, 158, 45, 46, 220, 221, 108, 398, 401, 110, 223, // sound
        224, 109, 399, 402, 155, 400, 403, 344, 54, 326, 345,
        124, 123, 125, 35, 32,                                                          // climate
        135, 145,                                                                       // mist
        312, 311, 275, 276, 277, 159, 160, 96, 423,                                     // device info
        310, 295, 53, 259, 241, 242, 243, 244, 245, 246, 247, 248, 249, 250, 251, 252, 253, 254,
        388, 18, 376, 377, 378, 379, 380, 381, 383, 384, 385, 386, 387, 389, 390,       // network
        23, 24, 382, 49, 144, 269, 404, 429, 430, 138,                                  // views
        413, 415, 414, 416,                                                             // videos
    };
    for (quint16 n : reads)
        QVERIFY2(rig.responder->hasParagraph(n), qPrintable(QString::number(n)));
    // Some values a person sees: 1523 hours in total, serial number 123456.
    QCOMPARE(rig.responder->paragraph(18), hex("0001E240"));
    const QByteArray total = rig.responder->paragraph(1);
    QCOMPARE((quint32(quint8(total[0])) << 24 | quint32(quint8(total[1])) << 16 | quint32(quint8(total[2])) << 8
              | quint8(total[3])) / 3600u, 1523u);
}

void TstSimDevice::writeEchoCanBeSwitchedOff()
{
    Rig rig;
    QVERIFY(rig.peer && rig.peer->fd >= 0);
    rig.peer->sendTelegram(0x08, 0xC8, 0x89, hex("4101"), 1);
    rig.peer->waitFor(0x22);
    QVERIFY(rig.device->writeEcho());
    rig.peer->sendTelegram(0x08, 0xC8, 0xA9, hex("2A0033"), 2); // standby volume 51
    QCOMPARE(rig.peer->waitFor(0x09, hex("2A00")), hex("2A0033"));

    rig.device->setWriteEcho(false);
    rig.peer->sendTelegram(0x08, 0xC8, 0xA9, hex("2A0044"), 3);
    QCOMPARE(rig.peer->waitFor(0x09, hex("2A00"), 400), QByteArray("<none>"));
    // Kept all the same: the next read gets the new value.
    rig.peer->sendTelegram(0x08, 0xC8, 0x89, hex("2A00"), 4);
    QCOMPARE(rig.peer->waitFor(0x09, hex("2A00")), hex("2A0044"));
}

void TstSimDevice::clockWrittenThroughParagraph25()
{
    Rig rig;
    QVERIFY(rig.peer && rig.peer->fd >= 0);
    rig.peer->sendTelegram(0x08, 0xC8, 0x89, hex("4101"), 1);
    rig.peer->waitFor(0x22);
    // 09:30 on 24 December 2025: [00, minute, hour, day, month, year], BCD.
    rig.peer->sendTelegram(0x08, 0xC8, 0xA9, hex("1900" "00" "30" "09" "24" "12" "25"), 2);
    QCOMPARE(rig.peer->waitFor(0x09, hex("1700")), hex("170000241225"));
    QCOMPARE(rig.peer->waitFor(0x09, hex("1800")), hex("1800093000000000000000"));
}

void TstSimDevice::sessionCountsDown()
{
    Rig rig;
    QSignalSpy status(rig.device, &DeviceModel::statusChanged);
    rig.device->startSession(3);
    rig.device->setReportIntervalMs(10);
    QTRY_COMPARE(rig.device->status(), quint8('N'));
    QCOMPARE(rig.device->sessionSeconds(), 0);
    QVERIFY(rig.device->coolDownSeconds() > 0);
    rig.device->coolDown(2);
    QTRY_COMPARE(rig.device->status(), quint8('F'));
    QCOMPARE(status.count(), 3); // B, N, F
}

void TstSimDevice::coolDownSelectsCoolingMedium()
{
    Rig rig;
    QVERIFY(rig.peer && rig.peer->fd >= 0);
    rig.device->setCoolingMedium(1002);
    rig.device->startSession(600);
    rig.device->coolDown(60);
    // Medium 1002 = 0x03EA, low byte first, as the displays read it.
    QCOMPARE(rig.peer->waitFor(0xB0), hex("EA03"));
}

void TstSimDevice::scenario()
{
    Rig rig;
    QVERIFY(rig.peer && rig.peer->fd >= 0);
    QString error;
    QVERIFY2(rig.device->runScenarioText(QStringLiteral(
                 "# start in an error, leave it after a while\n"
                 "errors 05 12\n"
                 "wait 100\n"
                 "standby\n"
                 "at 50 language 9\n"
                 "once B1 01 => emergency\n"
                 "on 89 9701 => model 8\n"), &error),
             qPrintable(error));
    QCOMPARE(rig.peer->waitFor(0x23), hex("0512"));
    QCOMPARE(rig.device->status(), quint8('S'));
    QTRY_COMPARE(rig.device->language(), quint8(9));
    QTRY_COMPARE(rig.device->status(), quint8('F'));
    rig.peer->sendTelegram(0x08, 0xC8, 0xB1, hex("0182"), 1);
    QTRY_COMPARE(rig.device->status(), quint8(0x10));
    rig.device->standby();
    rig.peer->sendTelegram(0x08, 0xC8, 0xB1, hex("0182"), 2);
    rig.peer->pump(100);
    QCOMPARE(rig.device->status(), quint8('F')); // "once" fired only once
    rig.peer->sendTelegram(0x08, 0xC8, 0x89, hex("9701"), 3);
    QCOMPARE(rig.peer->waitFor(0x09, hex("970108")), hex("970108"));
}

void TstSimDevice::scenarioErrors_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("bad wait") << "wait soon";
    QTest::newRow("at without command") << "at 100";
    QTest::newRow("on without arrow") << "on B1 01 standby";
    QTest::newRow("on with bad hex") << "on B1 0G => standby";
}

void TstSimDevice::scenarioErrors()
{
    QFETCH(QString, text);
    Rig rig;
    QString error;
    QVERIFY(!rig.device->runScenarioText("standby\n" + text, &error));
    QVERIFY(error.startsWith("line 2"));
    QCOMPARE(rig.device->status(), quint8('F'));
}

QTEST_GUILESS_MAIN(TstSimDevice)
#include "tst_simdevice.moc"
