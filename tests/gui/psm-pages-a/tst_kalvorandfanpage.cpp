// The climate and fan page's controller: its reads, the Celsius and Fahrenheit
// conversion, the temperature writes (in Celsius, nothing below 0 °C), and the flag
// writes on paragraphs 98 and 225 built from the last answer.

#include "kalvorandfancontrollerpsm.h"
#include "pagesfixture.h"

using namespace pagestest;

// Checks the climate and fan controller in both temperature units. The page stores Celsius from
// the answers and converts when a value is read or entered, depending on a flag that arrives with
// paragraph 225; setFahrenheit injects that answer. Each test starts from a new login, so the flag
// is clear until a test sets it. The flag writes on 98 and 225 change single bits of a known
// value, so they need an answer first.
class TstKalvorAndFanPage : public QObject
{
    Q_OBJECT

    static void setFahrenheit(ServiceMenu& menu, bool on) { menu.answer(225, bytes({0x00, on ? 0x01 : 0x00})); }

private slots:
    void initTestCase() { ServiceMenu::initProgram(this); }

    void initViewReadsInOrder()
    {
        ServiceMenu menu;
        menu.dc()->kalvorAndFanPage()->initView();
        QCOMPARE(menu.reads(), (QList<quint16>{124, 123, 125, 35, 32, 225, 98}));
        QVERIFY(menu.writes().isEmpty());
    }

    void conversion_data()
    {
        QTest::addColumn<int>("celsius");
        QTest::addColumn<int>("fahrenheit");
        QTest::newRow("30") << 30 << 86;
        // 18 °C is 64.4 °F and is expected as 65, and 37 °C is 98.6 °F and is expected as 99: the
        // fraction is rounded up, not to the nearest degree.
        QTest::newRow("18") << 18 << 65;
        QTest::newRow("20") << 20 << 68;
        QTest::newRow("25") << 25 << 77;
        QTest::newRow("37") << 37 << 99;
        QTest::newRow("0") << 0 << 32;
        QTest::newRow("10") << 10 << 50;
    }
    void conversion()
    {
        QFETCH(int, celsius);
        QFETCH(int, fahrenheit);
        ServiceMenu menu;
        KalvorAndFanControllerPsm* page = menu.dc()->kalvorAndFanPage();
        // Flag clear: both directions give back their input.
        QCOMPARE(page->convertCelciusToFahrenheit(uint8_t(celsius)), celsius);
        // These two checks must come before setFahrenheit, because they cover the page while the
        // flag is still clear.
        QCOMPARE(page->convertFahrenheitToCelcius(uint8_t(fahrenheit)), fahrenheit);
        setFahrenheit(menu, true);
        QCOMPARE(page->convertCelciusToFahrenheit(uint8_t(celsius)), fahrenheit);
        QCOMPARE(page->convertFahrenheitToCelcius(uint8_t(fahrenheit)), celsius);
    }

    void roundTripKeepsEveryTwoDigitCelsiusValue()
    {
        ServiceMenu menu;
        KalvorAndFanControllerPsm* page = menu.dc()->kalvorAndFanPage();
        setFahrenheit(menu, true);
        // Rounding up adds at most 0.8 °F, which is about 0.44 °C, so dropping the fraction on the
        // way back gives c again. For 99 °C the result is 210.2, rounded up to 211, which still
        // fits in a uint8_t.
        for (int c = 0; c <= 99; ++c) {
            const int f = page->convertCelciusToFahrenheit(uint8_t(c));
            // With the flag clear both conversions return their input and the round trip would
            // pass without testing anything. This check rules that out.
            QVERIFY(f > c);
            QCOMPARE(page->convertFahrenheitToCelcius(uint8_t(f)), c);
        }
    }

    void temperaturesAreShownInDisplayUnits()
    {
        ServiceMenu menu;
        KalvorAndFanControllerPsm* page = menu.dc()->kalvorAndFanPage();
        menu.answer(123, bytes({30}));
        menu.answer(124, bytes({18}));
        menu.answer(125, bytes({20}));
        menu.answer(35, bytes({25}));
        QCOMPARE(int(page->maximumKalvorTemperature()), 30);
        // Set up before the unit changes, so the single signal counted is the one caused by the
        // answer to 225.
        QSignalSpy flag(page, &KalvorAndFanControllerPsm::showTempInFahrenheitChanged);
        setFahrenheit(menu, true);
        QCOMPARE(flag.count(), 1);
        QVERIFY(page->showTempInFahrenheit());
        // No new answer to 123 came in between: the stored 30 is converted on reading, 30 * 9 / 5
        // + 32 = 86.
        QCOMPARE(int(page->maximumKalvorTemperature()), 86);
        QCOMPARE(int(page->minimumKalvorTemperature()), 65);
        QCOMPARE(int(page->startKalvorTemperature()), 68);
        QCOMPARE(int(page->desiredCabinTemperature()), 77);
        // Reading by property name takes the path of a QML binding, which must show the same
        // converted value.
        QCOMPARE(page->property("maximumKalvorTemperature").toInt(), 86);
    }

    void temperatureWrites_data()
    {
        QTest::addColumn<bool>("inFahrenheit");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("paragraph");
        QTest::addColumn<QString>("bytes"); // empty: nothing sent
        // (86 - 32) * 5 / 9 = 30, which is 0x1e. The telegram carries Celsius whatever the display
        // unit is.
        QTest::newRow("86 °F max") << true << "maxTemp" << "86" << 123 << "1e";
        QTest::newRow("65 °F min") << true << "minTemp" << "65" << 124 << "12";
        QTest::newRow("50 °F start") << true << "startTemp" << "50" << 125 << "0a";
        QTest::newRow("68 °F cabin") << true << "cabinTemp" << "68" << 35 << "14";
        // 32 °F is exactly 0 °C and the lowest entry accepted in Fahrenheit; 31 in the next row
        // would be below zero and is refused.
        QTest::newRow("32 °F") << true << "cabinTemp" << "32" << 35 << "00";
        QTest::newRow("31 °F") << true << "cabinTemp" << "31" << -1 << "";
        QTest::newRow("0 °F") << true << "maxTemp" << "0" << -1 << "";
        QTest::newRow("30 °C") << false << "maxTemp" << "30" << 123 << "1e";
        QTest::newRow("0 °C") << false << "minTemp" << "0" << 124 << "00";
        QTest::newRow("99 °C") << false << "startTemp" << "99" << 125 << "63";
        // The cooling time is not a temperature, so 3 stays 3 although the page is in Fahrenheit.
        QTest::newRow("cooling time") << true << "coolingTime" << "3" << 32 << "03";
        QTest::newRow("unknown key") << false << "temp" << "20" << -1 << "";
        QTest::newRow("three digits") << false << "maxTemp" << "100" << -1 << "";
    }
    void temperatureWrites()
    {
        QFETCH(bool, inFahrenheit);
        QFETCH(QString, key);
        QFETCH(QString, text);
        QFETCH(int, paragraph);
        QFETCH(QString, bytes);
        ServiceMenu menu;
        // Also injected for the Celsius rows, as an answer with bit 0 clear.
        setFahrenheit(menu, inFahrenheit);
        // onlyWrite demands exactly one write, so anything sent up to here is dropped.
        menu.clear();
        if (paragraph < 0)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(".")));
        menu.dc()->kalvorAndFanPage()->acceptKeypadValue(key, text);
        if (paragraph < 0)
            QVERIFY(menu.out.sent.isEmpty());
        else
            QCOMPARE(menu.onlyWrite(quint16(paragraph)), bytes);
    }

    void maximumIn86FahrenheitIsTheWholeTelegram()
    {
        ServiceMenu menu;
        setFahrenheit(menu, true);
        menu.clear();
        menu.dc()->kalvorAndFanPage()->setMaximumKalvorTemperature(86);
        const auto written = menu.out.withCommand(0xA9);
        QCOMPARE(written.size(), 1);
        // 7B 00 is 123 low byte first, and 1E is 30 °C.
        QCOMPARE(written.first().data(), bytes({0x7B, 0x00, 0x1E}));
    }

    void functionFlagWritesCompose()
    {
        ServiceMenu menu;
        KalvorAndFanControllerPsm* page = menu.dc()->kalvorAndFanPage();
        // The page refuses with a warning while 98 is unknown, since writing one flag would mean
        // inventing the other bits.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("98")));
        page->setKalvor(false);
        QVERIFY(menu.out.sent.isEmpty());

        // Bit 0 is the air condition and bit 1 is what setKalvor switches.
        menu.answer(98, bytes({0x00, 0x00, 0x00, 0x03}));
        QVERIFY(page->airCondition());
        QVERIFY(page->kalvor());
        page->setKalvor(false);
        page->setAirCondition(false);
        page->setWarmAirRecovery(true);
        page->setBodyFanAutomatic(true);
        const auto w = menu.writes();
        QCOMPARE(w.size(), 4);
        QCOMPARE(w.at(0).second, bytes({0x00, 0x00, 0x00, 0x01}));
        // No answer arrives between the four writes, so each must build on the one before. Built
        // from the answer 03, this one would be 02 and would switch bit 1 back on.
        QCOMPARE(w.at(1).second, bytes({0x00, 0x00, 0x00, 0x00}));
        QCOMPARE(w.at(2).second, bytes({0x00, 0x00, 0x20, 0x00}));
        // Bit 22 (00 40 00 00) joins bit 13 (00 00 20 00) from the write before.
        QCOMPARE(w.at(3).second, bytes({0x00, 0x40, 0x20, 0x00}));
        for (const auto& write : w)
            QCOMPARE(int(write.first), 98);
    }

    void winterModeIsBit5Of225()
    {
        ServiceMenu menu;
        KalvorAndFanControllerPsm* page = menu.dc()->kalvorAndFanPage();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("225")));
        page->setWinterSettingsActive(false);
        QVERIFY(menu.out.sent.isEmpty());
        // 0x21 is bit 5 plus bit 0, the Fahrenheit flag, which must survive both writes below.
        menu.answer(225, bytes({0x00, 0x21}));
        QVERIFY(page->winterSettingsActive());
        page->setWinterSettingsActive(false);
        QCOMPARE(menu.onlyWrite(225), QStringLiteral("00 01"));
        page->setWinterSettingsActive(true);
        // The recorder was not cleared, so this is the second write: 0x01 with bit 5 added again.
        QCOMPARE(menu.writes().at(1).second, bytes({0x00, 0x21}));
        // The views page shows the same answer.
        QVERIFY(menu.dc()->viewsAndOperationPage()->winterSettingsActive());
    }
};

QTEST_MAIN(TstKalvorAndFanPage)
#include "tst_kalvorandfanpage.moc"
