// The mist and aroma page's controller: its reads, the test and fill programs with
// the polling of paragraph 135 until the main control reports 0, the pump output
// and the cabin aroma (paragraph 98 bit 15).

#include <QPointer>

#include "brumixaromacontrollerpsm.h"
#include "pagesfixture.h"

using namespace pagestest;

// Checks the mist and aroma controller by the telegrams it sends and by what it makes of the
// answers. Each test logs in through its own ServiceMenu, acts on the page or injects an answer,
// then compares the recorder or the page's getters. The setters write at once and start the poll
// timer, while the program flags and the end of polling follow the answers to 135. Two tests wait
// in real time and need the event loop to tick.
class TstBrumixAromaPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ServiceMenu::initProgram(this); }

    void initViewReadsInOrderAndPumpStartsAt255()
    {
        ServiceMenu menu;
        BrumixAromaControllerPsm* page = menu.dc()->brumixAromaPage();
        // 255 is what the page holds before any answer to 145, outside the 0 to 99 that the keypad
        // rows below accept.
        QCOMPARE(int(page->brumixPumpAdjust()), 255);
        QVERIFY(!page->pollTimer()->isActive());
        page->initView();
        QCOMPARE(menu.reads(), (QList<quint16>{135, 145, 98}));
        QVERIFY(menu.writes().isEmpty());
    }

    void testProgramCycle()
    {
        ServiceMenu menu;
        BrumixAromaControllerPsm* page = menu.dc()->brumixAromaPage();
        // Only this page's reads: the clock of the views page stays quiet.
        menu.dc()->viewsAndOperationPage()->timeRequestTimer()->stop();
        QCOMPARE(page->pollTimer()->interval(), 1000);
        page->setBrumixTestProgram(true);
        const auto written = menu.out.withCommand(0xA9);
        QCOMPARE(written.size(), 1);
        // 135 is 0x87 and goes out low byte first as 87 00. The value follows: 1 for the test
        // program, then a zero byte.
        QCOMPARE(written.first().data(), bytes({0x87, 0x00, 0x01, 0x00}));
        QVERIFY(page->pollTimer()->isActive());

        // About a second later the program state is read.
        QVERIFY(menu.reads().isEmpty());
        // The first tick is due at 1000 ms and the next at 2000, so 1600 ms tolerates a late tick
        // and still expects exactly one read.
        QTRY_COMPARE_WITH_TIMEOUT(menu.readsOf(135), 1, 1600);
        menu.answer(135, bytes({0x01}));
        QVERIFY(page->brumixTestProgram());

        // The fill program runs: the flags follow, the polling goes on.
        menu.answer(135, bytes({0x02}));
        QVERIFY(!page->brumixTestProgram());
        QVERIFY(page->brumixFillProgram());
        QVERIFY(page->pollTimer()->isActive());

        // 0: both off, polling ends.
        menu.answer(135, bytes({0x00}));
        QVERIFY(!page->brumixTestProgram());
        QVERIFY(!page->brumixFillProgram());
        QVERIFY(!page->pollTimer()->isActive());

        // An unknown program changes nothing.
        QSignalSpy test(page, &BrumixAromaControllerPsm::brumixTestProgramChanged);
        // Created after the answer 0, so the spies count only what the answer 3 emits.
        QSignalSpy fill(page, &BrumixAromaControllerPsm::brumixFillProgramChanged);
        menu.answer(135, bytes({0x03}));
        QCOMPARE(test.count() + fill.count(), 0);
        QVERIFY(!page->pollTimer()->isActive());
        menu.clear();
        // Longer than the 1000 ms interval, so a timer that still ran would have sent a read by
        // now.
        QTest::qWait(1200);
        QCOMPARE(menu.readsOf(135), 0);
    }

    void switchingOffWritesZeroAndKeepsPolling()
    {
        ServiceMenu menu;
        BrumixAromaControllerPsm* page = menu.dc()->brumixAromaPage();
        page->setBrumixFillProgram(true);
        page->setBrumixFillProgram(false);
        // The test program was not on, yet its zero is still written: the setter does not skip a
        // value that changes nothing.
        page->setBrumixTestProgram(false);
        const auto w = menu.writes();
        QCOMPARE(w.size(), 3);
        QCOMPARE(w.at(0).second, bytes({0x02, 0x00}));
        QCOMPARE(w.at(1).second, bytes({0x00, 0x00}));
        QCOMPARE(w.at(2).second, bytes({0x00, 0x00}));
        // Writing 0 does not stop the timer; that takes an answer of 0, and none was injected
        // here.
        QVERIFY(page->pollTimer()->isActive());
    }

    void pollingEndsWithTheDataController()
    {
        QPointer<QTimer> timer;
        {
            ServiceMenu menu;
            menu.dc()->brumixAromaPage()->setBrumixTestProgram(true);
            timer = menu.dc()->brumixAromaPage()->pollTimer();
            QVERIFY(timer->isActive());
        }
        // Leaving the scope deletes the data controller and flushes deferred deletions. The
        // QPointer turns null once the timer object itself is destroyed.
        QVERIFY(timer.isNull());
        // The menu's recorder went with the scope, so a new one listens for late reads.
        decodertest::TelegramRecorder out;
        QTest::qWait(1200);
        QCOMPARE(psmtest::reads(out).count(135), 0);
    }

    void cabinAromaIsBit15Of98()
    {
        ServiceMenu menu;
        BrumixAromaControllerPsm* page = menu.dc()->brumixAromaPage();
        // QtTest fails the test if the announced message does not appear, so this also requires
        // the warning. Without an answer to 98 there are no bits to build on, and nothing may be
        // sent.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("98")));
        page->setCabinAroma(true);
        QVERIFY(menu.out.sent.isEmpty());
        menu.answer(98, bytes({0x00, 0x00, 0x00, 0x01}));
        QVERIFY(!page->cabinAroma());
        page->setCabinAroma(true);
        // 0x00000001 plus bit 15 (0x8000) is 0x00008001, written high byte first, with bit 0 kept
        // from the answer.
        QCOMPARE(menu.onlyWrite(98), QStringLiteral("00 00 80 01"));
        menu.answer(98, bytes({0x00, 0x00, 0x80, 0x01}));
        QVERIFY(page->cabinAroma());
    }

    void pumpOutput_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("bytes");
        QTest::newRow("50") << "pumpAdjust" << "50" << "32";
        QTest::newRow("0") << "pumpAdjust" << "0" << "00";
        QTest::newRow("99") << "pumpAdjust" << "99" << "63";
        QTest::newRow("100") << "pumpAdjust" << "100" << "";
        QTest::newRow("empty") << "pumpAdjust" << "" << "";
        QTest::newRow("other key") << "pump" << "50" << "";
    }
    void pumpOutput()
    {
        QFETCH(QString, key);
        QFETCH(QString, text);
        QFETCH(QString, bytes);
        ServiceMenu menu;
        if (bytes.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(".")));
        // An empty bytes column marks a refused entry, for which the return value must be false.
        QCOMPARE(menu.dc()->brumixAromaPage()->acceptKeypadValue(key, text), !bytes.isEmpty());
        if (bytes.isEmpty())
            QVERIFY(menu.out.sent.isEmpty());
        else
            QCOMPARE(menu.onlyWrite(145), bytes);
    }
};

QTEST_MAIN(TstBrumixAromaPage)
#include "tst_brumixaromapage.moc"
