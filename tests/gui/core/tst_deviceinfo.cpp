// Device-model tests fed through the decoder: the truth table of the model
// tests, the customer-variant sub-folder, Velnix, the GUI variant read that
// repeats until answered, and the theme chosen from model and GUI variant in
// either order of the answers.
#include <QQmlContext>
#include <QQmlEngine>
#include <QtTest>

#include "applicationcontroller.h"
#include "deviceinfocontroller.h"
#include "stylingcontroller.h"
#include "tst_decodersupport.h"

using namespace decodertest;
using Theme = Kx30Ui::StylingController::Theme;

namespace {

// Delivers a 0x09 answer as if from the main control: the paragraph number in two bytes, low byte
// first, then the value. Paragraph 422 is 0x01A6 and goes out as A6 01; 161 goes out as A1 00.
void answer(int number, const QByteArray& value)
{
    deliverMain(0x09, bytes({ number & 0xFF, number >> 8 }) + value);
}

Theme theme()
{
    return Kx30Ui::StylingController::getInstance()->theme();
}

} // namespace

// The slots run in declaration order against one controller and the singletons behind it, and
// nothing is reset in between. Moving or adding a slot can therefore change what a later one
// starts from: beforeAnyReport() needs a controller that has had no answer yet, and the theme
// steps build on GUI variant 2 left by the repeat test.
class DeviceInfoTest : public QObject
{
    Q_OBJECT

private:
    QQmlEngine* engine = nullptr;
    // Looked up in the engine's root context by initTestCase() and not deleted here.
    DeviceInfoController* info = nullptr;

    // Packs the seven model tests into one string of 0s and 1s, so that one comparison shows both
    // the test that must hold and those that must not. The digit order is that of the column
    // comment in modelTests_data().
    QString tests()
    {
        return QString("%1%2%3%4%5%6%7").arg(int(info->isTavoli())).arg(int(info->isKesta()))
            .arg(int(info->isCalvera())).arg(int(info->isPellix())).arg(int(info->isOlvek()))
            .arg(int(info->isTrevan())).arg(int(info->isTavoli4Programs()));
    }

private slots:
    // The types are registered and the display type is set before the manager is first fetched
    // here. Its start-up timer is stopped before init(), so no tick adds requests of its own. The
    // controller is then found under its QML context name, the way QML reaches it.
    void initTestCase()
    {
        registerTypes();
        setDisplayType(1);
        Kx30TelegramManager::getInstance();
        stopStartupTimer();
        engine = new QQmlEngine(this);
        ApplicationController::getInstance()->init(engine);
        info = qobject_cast<DeviceInfoController*>(
            engine->rootContext()->contextProperty("deviceInfoController").value<QObject*>());
        QVERIFY(info);
    }

    // Has to stay ahead of the slots that deliver answers. The unknown state is -1 for all three
    // values, which keeps it apart from real ones such as Velnix valid, which is 0.
    void beforeAnyReport()
    {
        QCOMPARE(tests(), QString("0000000"));
        QVERIFY(!info->isHestrelVelnix());
        QCOMPARE(int(info->velnixValid()), -1);
        QCOMPARE(int(info->customerVariant()), -1);
        QCOMPARE(int(info->guiDeviceType()), -1);
        QCOMPARE(info->customerVariantString(), QString());
    }

    // Repeated with the telegram manager's start-up ticks (every 200 ms), at most once per
    // start-up ask interval (300 ms here), until answered.
    void guiVariantReadRepeatsUntilAnswered()
    {
        TelegramRecorder out;
        // Counts only the 0x89 telegrams whose data is exactly A6 01, the read of paragraph 422;
        // other requests sent meanwhile do not disturb the figures.
        auto reads = [&out]() {
            int n = 0;
            for (const kx30Telegram& t : out.withCommand(0x89))
                n += t.getTdata() == bytes({ 0xA6, 0x01 });
            return n;
        };
        Kx30TelegramManager* manager = Kx30TelegramManager::getInstance();
        manager->setStartupAskInterval(300);
        QTimer* ticks = nullptr;
        // The manager may own several timers, so the start-up timer is recognised by its 200 ms
        // interval. Changing that interval in the manager means changing it here too.
        for (QTimer* timer : manager->findChildren<QTimer*>())
            ticks = timer->interval() == 200 ? timer : ticks;
        QVERIFY(ticks);
        ticks->start();
        // A failing QVERIFY returns from the slot at once; the guard stops the ticks on that path
        // as well, so they cannot run on into later tests.
        auto stop = qScopeGuard([ticks] { ticks->stop(); });
        QElapsedTimer clock;
        clock.start();
        QTRY_VERIFY_WITH_TIMEOUT(reads() >= 4, 5000);
        // The upper bound on the rate: one read at once plus one per full 300 ms. Four reads are
        // thus accepted only after 900 ms, since 900 / 300 + 1 = 4.
        QVERIFY2(reads() <= clock.elapsed() / 300 + 1, qPrintable(QString("%1 reads in %2 ms").arg(reads()).arg(clock.elapsed())));
        QVERIFY(info->guiDeviceTypeRequestPending());
        answer(422, bytes({ 2 }));
        QVERIFY(!info->guiDeviceTypeRequestPending());
        const int after = reads();
        // The ticks are still running here, and 700 ms spans two ask intervals, so a read that
        // went on repeating would show up.
        QTest::qWait(700);
        QCOMPARE(reads(), after);
        QCOMPARE(int(info->guiDeviceType()), 2);
    }

    // Three or four programs matter to the Tavoli alone: Kesta and Trevan are sent with four as
    // well, and their last digit stays 0.
    void modelTests_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("programs");
        QTest::addColumn<QString>("expected"); // tavoli kesta calvera pellix olvek trevan tavoli4
        QTest::newRow("1 tavoli") << 1 << 3 << "1000000";
        QTest::newRow("1 tavoli with 4 programs") << 1 << 4 << "1000001";
        QTest::newRow("2 unknown is tavoli") << 2 << 3 << "1000000";
        QTest::newRow("3 kesta") << 3 << 4 << "0100000";
        QTest::newRow("5 calvera") << 5 << 3 << "0010000";
        QTest::newRow("6 pellix") << 6 << 3 << "0001000";
        QTest::newRow("7 olvek") << 7 << 3 << "0000100";
        QTest::newRow("8 trevan") << 8 << 4 << "0000010";
    }

    void modelTests()
    {
        QFETCH(int, value);
        QFETCH(int, programs);
        QFETCH(QString, expected);
        // The program count goes out before the model in every row, so a 4 from an earlier row
        // cannot linger.
        deliverMain(0x21, bytes({ 0x17, 1, 0, 0, programs }));
        answer(407, bytes({ value }));
        QCOMPARE(tests(), expected);
    }

    void deviceTypeSignal()
    {
        // Sets a known model before the spy exists, whatever ran earlier. The repeat must then
        // stay silent, and only the step from 3 to 5 signals.
        answer(407, bytes({ 3 }));
        QSignalSpy spy(info, &DeviceInfoController::deviceTypeChanged);
        answer(407, bytes({ 3 }));
        QCOMPARE(spy.count(), 0);
        answer(407, bytes({ 5 }));
        QCOMPARE(spy.count(), 1);
    }

    // The value has its high byte first, unlike the paragraph number in front of it. The rows
    // switch between named and empty texts; in a full run only the last one, empty after empty,
    // expects no signal.
    void customerVariantText_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("hestrel") << bytes({ 0, 2 }) << "hestrel/";
        QTest::newRow("quillo") << bytes({ 0, 16 }) << "quillo/";
        QTest::newRow("none") << bytes({ 0, 0 }) << "";
        QTest::newRow("hestrel again") << bytes({ 0, 2 }) << "hestrel/";
        QTest::newRow("calvera") << bytes({ 0, 12 }) << "";
        QTest::newRow("quillo again") << bytes({ 0, 16 }) << "quillo/";
        QTest::newRow("orvane") << bytes({ 0xFF, 0xFF }) << "";
        QTest::newRow("ombrel 13") << bytes({ 0, 13 }) << "";
    }

    void customerVariantText()
    {
        QFETCH(QByteArray, value);
        QFETCH(QString, text);
        // The expected signal count depends on the text left by the previous row, so it is read
        // before the answer goes out. This also lets a single row run alone.
        const QString before = info->customerVariantString();
        QSignalSpy spy(info, &DeviceInfoController::customerVariantStringChanged);
        answer(161, value);
        QCOMPARE(info->customerVariantString(), text);
        QCOMPARE(spy.count(), text == before ? 0 : 1);
    }

    void hestrelVelnix()
    {
        answer(161, bytes({ 0, 2 }));
        QCOMPARE(info->customerVariant(), EnumProviderClass::CUSTOMER_VARIANT_HESTREL);
        QVERIFY(!info->isHestrelVelnix());
        QSignalSpy spy(info, &DeviceInfoController::velnixValidChanged);
        // The last byte 1 means valid on the wire, while VELNIX_IS_VALID itself is 0: the two must
        // not be compared as numbers. Customer variant Hestrel alone was not enough above; both
        // conditions are needed.
        deliverMain(0x21, bytes({ 0x14, 0x11, 0x01 }));
        QCOMPARE(info->velnixValid(), EnumProviderClass::VELNIX_IS_VALID);
        QVERIFY(info->isHestrelVelnix());
        deliverMain(0x21, bytes({ 0x14, 0x11, 0x00 }));
        QCOMPARE(info->velnixValid(), EnumProviderClass::VELNIX_NOT_VALID);
        QVERIFY(!info->isHestrelVelnix());
        QCOMPARE(spy.count(), 2);
        answer(161, bytes({ 0, 16 }));
        QVERIFY(!info->isHestrelVelnix());
    }

    // The answers arrive in either order; the theme must end up the same.
    void themeFollowsModelAndGuiVariant()
    {
        // Never cleared during the steps, so guiSignals in the table is a running total. It stays
        // at 1 from the first 422 answer with 3 until variant 1 arrives, then goes to 2, and to 3
        // when variant 3 returns.
        QSignalSpy guiChanged(info, &DeviceInfoController::guiDeviceTypeChanged);
        struct Step { int paragraph; int value; Theme theme; int guiSignals; };
        const Step steps[] = {
            { 407, 7, Theme::TAVOLI_THEME, 0 },  // the main control's 7 is the Olvek
            { 407, 5, Theme::CALVERA_THEME, 0 },
            { 407, 7, Theme::TAVOLI_THEME, 0 },
            { 407, 8, Theme::TAVOLI_THEME, 0 },  // Trevan, GUI variant 2 known from before
            { 422, 3, Theme::PELLIX_THEME, 1 },  // variant 3 arrives later: switch
            { 422, 3, Theme::PELLIX_THEME, 1 },  // the same again: nothing
            { 407, 8, Theme::PELLIX_THEME, 1 },  // model again, variant 3 known
            { 407, 1, Theme::TAVOLI_THEME, 1 },
            { 407, 6, Theme::PELLIX_THEME, 1 },  // the main control's 6 is the Pellix
            { 407, 1, Theme::TAVOLI_THEME, 1 },
            { 422, 1, Theme::TAVOLI_THEME, 2 },
            { 407, 8, Theme::TAVOLI_THEME, 2 },
            { 422, 3, Theme::PELLIX_THEME, 3 },
        };
        // Counts from 0 and names the failing table row in the message, as each row depends on
        // those before it.
        int i = 0;
        for (const Step& s : steps) {
            answer(s.paragraph, bytes({ s.value }));
            QVERIFY2(theme() == s.theme, qPrintable(QString("step %1").arg(i)));
            QVERIFY2(guiChanged.count() == s.guiSignals, qPrintable(QString("step %1").arg(i)));
            ++i;
        }
        // Pellix with GUI variant 3: the theme comes from the model alone.
        answer(407, bytes({ 1 }));
        // The last table step already ended in the Pellix theme. The answer 1 just before moves it
        // to Tavoli, so the theme checked next must come from this answer.
        answer(407, bytes({ 6 }));
        QCOMPARE(theme(), Theme::PELLIX_THEME);
    }
};

QTEST_MAIN(DeviceInfoTest)
#include "tst_deviceinfo.moc"
