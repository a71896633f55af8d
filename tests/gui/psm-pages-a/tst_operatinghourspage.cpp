// The operating-hours page's controller: its reads, the threshold writes (16 bits,
// high byte first), the keypad keys that choose them, and the counter resets.

#include "operatinghourscontrollerpsm.h"
#include "pagesfixture.h"

using namespace pagestest;

// Checks the operating-hours controller: counters are read and reset, thresholds are read and
// written. The data-driven tests run the same threshold paragraphs twice, once through the setters
// and once through the keypad entry point, which adds checks on key and text. Resets travel under
// command 0xAA and threshold writes under 0xA9, and the fixture separates the two. The last test
// inspects the meta-object instead of sending anything.
class TstOperatingHoursPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ServiceMenu::initProgram(this); }

    void initViewReadsInOrder()
    {
        ServiceMenu menu;
        menu.dc()->operatingHoursPage()->initView();
        // The list comparison covers order as well as content, so moving a request within initView
        // fails here.
        QCOMPARE(menu.reads(), (QList<quint16>{1, 2, 212, 213, 3, 22, 360, 26, 392, 391, 59, 58, 60, 77, 394, 405}));
        QVERIFY(menu.writes().isEmpty());
    }

    void answersFillTheRows()
    {
        ServiceMenu menu;
        OperatingHoursControllerPsm* page = menu.dc()->operatingHoursPage();
        // Before any answer the row shows a dash, not 0, so an unknown counter does not look like
        // an unused one.
        QCOMPARE(page->lowPressureTypAHours(), QStringLiteral("-"));
        // 0x0E10 is 3600. Counters arrive in seconds and are shown in hours, so this gives 1.
        menu.answer(1, bytes({0x00, 0x00, 0x0E, 0x10}));             // 3600 s
        menu.answer(212, bytes({0x7F, 0xFF, 0xFF, 0xFF}));           // not counted
        menu.answer(213, bytes({0x00, 0x00, 0x1C, 0x20}));           // 7200 s
        menu.answer(60, bytes({0x01, 0x2C}));
        QCOMPARE(page->totalHours(), 1u);
        QCOMPARE(page->lowPressureTypAHours(), QStringLiteral("-"));
        QCOMPARE(page->lowPressureTypBHours(), QStringLiteral("2"));
        // 0x012C is 300. Thresholds arrive in hours already and are not divided by 3600.
        QCOMPARE(page->filterHoursThreshold(), 300u);
    }

    void thresholdSetters_data()
    {
        QTest::addColumn<QString>("setter");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("paragraph");
        QTest::addColumn<QString>("bytes");
        QTest::newRow("filter 100") << "setFilterHoursThreshold" << 100 << 60 << "00 64";
        QTest::newRow("low pressure 9999") << "setLowPressureHoursThreshold" << 9999 << 58 << "27 0f";
        QTest::newRow("face 0") << "setFaceTannerHoursThreshold" << 0 << 59 << "00 00";
        // 256 tells the byte order apart: high byte first gives 01 00, the reverse would give 00
        // 01.
        QTest::newRow("air condition 256") << "setAirConditionHoursThreshold" << 256 << 405 << "01 00";
        QTest::newRow("shoulder 1000") << "setShoulderTannerHoursThreshold" << 1000 << 77 << "03 e8";
        // The setters take the whole 16-bit range, while the keypad below refuses five digits.
        QTest::newRow("mist 65535") << "setBrumixHoursThreshold" << 65535 << 394 << "ff ff";
    }
    void thresholdSetters()
    {
        QFETCH(QString, setter);
        QFETCH(int, value);
        QFETCH(int, paragraph);
        QFETCH(QString, bytes);
        ServiceMenu menu;
        // The slot is looked up by name and argument type. A renamed setter or another parameter
        // type makes invokeMethod return false, and the test fails here instead of at build time.
        QVERIFY(QMetaObject::invokeMethod(menu.dc()->operatingHoursPage(), setter.toLatin1().constData(),
                                          Q_ARG(uint16_t, uint16_t(value))));
        QCOMPARE(menu.onlyWrite(quint16(paragraph)), bytes);
    }

    // The keypad of each options row hands its key and typed text to the controller.
    void keypadKeysChooseTheParagraph_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("paragraph");
        QTest::addColumn<QString>("bytes");
        QTest::newRow("air condition") << "airConditionHoursThreshold" << "1500" << 405 << "05 dc";
        QTest::newRow("filter") << "filterThreshold" << "100" << 60 << "00 64";
        QTest::newRow("shoulder") << "shoulderTannerThreshold" << "0" << 77 << "00 00";
        // The leading zero does not make the text octal: 0600 is 600, or 0x0258.
        QTest::newRow("face") << "faceTannerThreshold" << "0600" << 59 << "02 58";
        QTest::newRow("low pressure") << "lowPressureThreshold" << "9999" << 58 << "27 0f";
        // Refused: nothing is written.
        QTest::newRow("unknown key") << "brumixThreshold" << "100" << -1 << "";
        QTest::newRow("empty") << "filterThreshold" << "" << -1 << "";
        // 10000 would fit into 16 bits, so it is the digit count that refuses it.
        QTest::newRow("five digits") << "filterThreshold" << "10000" << -1 << "";
        QTest::newRow("not a number") << "filterThreshold" << "1_2" << -1 << "";
    }
    void keypadKeysChooseTheParagraph()
    {
        QFETCH(QString, key);
        QFETCH(QString, text);
        QFETCH(int, paragraph);
        QFETCH(QString, bytes);
        ServiceMenu menu;
        if (paragraph < 0)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(".")));
        const bool sent = menu.dc()->operatingHoursPage()->acceptThresholdValue(key, text);
        // The return value tells the caller whether a write went out, so it must be false for each
        // refused row.
        QCOMPARE(sent, paragraph >= 0);
        if (paragraph < 0)
            QVERIFY(menu.out.sent.isEmpty());
        else
            QCOMPARE(menu.onlyWrite(quint16(paragraph)), bytes);
    }

    void resetsSendTheRowsNumber()
    {
        ServiceMenu menu;
        OperatingHoursControllerPsm* page = menu.dc()->operatingHoursPage();
        const QList<quint16> rows = {1, 2, 3, 22, 26, 360, 391, 392};
        for (quint16 n : rows)
            page->resetComponentOperatingHours(n);
        const auto resets = menu.resets();
        QCOMPARE(resets.size(), rows.size());
        for (int i = 0; i < rows.size(); ++i) {
            // Resets must keep the order of the calls, because both lists are compared index by
            // index.
            QCOMPARE(resets.at(i).first, rows.at(i));
            QVERIFY(resets.at(i).second.isEmpty());
        }
        // [number low, number high] with no value.
        QCOMPARE(menu.out.withCommand(0xAA).at(5).data(), bytes({0x68, 0x01}));
        QVERIFY(menu.writes().isEmpty());
    }

    // The counters are 4-byte values whose only write is the reset: the page
    // offers no invokable that writes them.
    void countersHaveNoWriter()
    {
        const QMetaObject* meta = &OperatingHoursControllerPsm::staticMetaObject;
        // indexOfMethod compares signatures as text, so both spellings of the unsigned type are
        // tried.
        QCOMPARE(meta->indexOfMethod("setTotalHours(uint32_t)"), -1);
        QCOMPARE(meta->indexOfMethod("setTotalHours(uint)"), -1);
        // Starting at methodOffset skips what QObject itself contributes and leaves the
        // controller's own signals, slots and invokables.
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            const QByteArray name = meta->method(i).name();
            // A new invokable whose name starts with set must end in Threshold, or this test
            // fails.
            if (name.startsWith("set"))
                QVERIFY2(name.endsWith("Threshold"), name.constData());
        }
    }
};

QTEST_MAIN(TstOperatingHoursPage)
#include "tst_operatinghourspage.moc"
