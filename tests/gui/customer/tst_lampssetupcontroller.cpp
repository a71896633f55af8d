// The lamp screens' controller: requests (with the suppressed equal value), reports that
// compare and reports that pass every value on, the limit dictionary and local writes.

#include <QtTest>

#include "customertestsupport.h"
#include "lampssetupcontroller.h"

using Limits = QHash<QString, unsigned char>;
// The alias is needed because the comma between the two template arguments would split the macro's
// argument. The registration lets a dictionary travel through addColumn and QFETCH as a QVariant.
Q_DECLARE_METATYPE(Limits)

class TstLampsSetupController : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the slots in the order declared here and feeds a test from the _data slot of
    // the same name. The tests build their own controllers, but the ApplicationController behind
    // getInstance() is shared, so a value set there by one test is still set when a later one
    // starts.
    void requests_data();
    void requests();
    void equalValueRequestIsSuppressed_data();
    void equalValueRequestIsSuppressed();
    void reports_data();
    void reports();
    void startValues();
    void limitDictionaries_data();
    void limitDictionaries();
    void localWritesStoreAndSendNothing_data();
    void localWritesStoreAndSendNothing();
    void tanningPerformanceEmitsEveryTime();
};

// Requests from a controller whose stored values differ from the request.
void TstLampsSetupController::requests_data()
{
    // The member is called by its name, the arguments are what it gets, and the payload is the
    // complete data of the expected telegram. In the rows the first payload byte selects the lamp
    // group and the second is a level or a step code: 0x82 up, 0x83 down, 0x80 off, with 0x8A for
    // the body lamps.
    QTest::addColumn<QByteArray>("member");
    QTest::addColumn<QVariantList>("arguments");
    QTest::addColumn<QByteArray>("payload");

    // setBodyLampValue(5) has to give the two bytes 0C 05. The requested level follows the group
    // byte unchanged.
    QTest::newRow("body value") << QByteArray("setBodyLampValue") << QVariantList{5} << bytes({0x0C, 0x05});
    QTest::newRow("body lamps off is 0x8A") << QByteArray("sendBodyLampsOff") << QVariantList{} << bytes({0x0C, 0x8A});
    QTest::newRow("face value") << QByteArray("setFaceLampValue") << QVariantList{2} << bytes({0x03, 0x02});
    QTest::newRow("led value") << QByteArray("setLedLampValue") << QVariantList{0x10} << bytes({0x1D, 0x10});
    QTest::newRow("active light value") << QByteArray("setActiveLightValue") << QVariantList{3} << bytes({0x25, 0x03});
    QTest::newRow("body up") << QByteArray("sendIncreaseBodyLamp") << QVariantList{} << bytes({0x0C, 0x82});
    QTest::newRow("body down") << QByteArray("sendDecreaseBodyLamp") << QVariantList{} << bytes({0x0C, 0x83});
    QTest::newRow("face up") << QByteArray("sendIncreaseFaceLamp") << QVariantList{} << bytes({0x03, 0x82});
    QTest::newRow("face down") << QByteArray("sendDecreaseFaceLamp") << QVariantList{} << bytes({0x03, 0x83});
    QTest::newRow("face off is 0x80") << QByteArray("sendTurnOffFaceLamp") << QVariantList{} << bytes({0x03, 0x80});
    QTest::newRow("led up") << QByteArray("sendIncreaseLedLamp") << QVariantList{} << bytes({0x1D, 0x82});
    QTest::newRow("led down") << QByteArray("sendDecreaseLedLamp") << QVariantList{} << bytes({0x1D, 0x83});
    QTest::newRow("led off") << QByteArray("sendTurnOffLedLamp") << QVariantList{} << bytes({0x1D, 0x80});
    QTest::newRow("active light up") << QByteArray("sendIncreaseActiveLight") << QVariantList{} << bytes({0x25, 0x82});
    QTest::newRow("active light down") << QByteArray("sendDecreaseActiveLight") << QVariantList{} << bytes({0x25, 0x83});
    QTest::newRow("active light off") << QByteArray("sendTurnOffActiveLight") << QVariantList{} << bytes({0x25, 0x80});
}

void TstLampsSetupController::requests()
{
    QFETCH(QByteArray, member);
    QFETCH(QVariantList, arguments);
    QFETCH(QByteArray, payload);

    LampsSetupController controller;
    // Counts the notify signals of the controller, so that a request which touched a property
    // would be noticed.
    NotifyCounter notifications(&controller);
    TelegramRecorder recorder;
    // Twice: step and off requests always go out; a value the main control has not
    // echoed yet is still different from the stored one.
    QVERIFY(invokeByName(&controller, member.constData(), arguments));
    // The second call has the same arguments on the same controller. It would be held back as an
    // equal value if the first call had already stored what it asked for.
    QVERIFY(invokeByName(&controller, member.constData(), arguments));

    // Two calls must give two telegrams, one for one. Receiver and command are the same in the
    // whole table, so they are fixed here and not columns.
    QCOMPARE(recorder.sent.size(), 2);
    for (const SentTelegram &t : recorder.sent) {
        // QCOMPARE wants both sides of one type, and as int a mismatch is printed as a number. The
        // payload is compared as spaced hex text for the same reason.
        QCOMPARE(int(t.receiver), 0x08);
        QCOMPARE(int(t.command), 0xB1);
        QCOMPARE(t.data.toHex(' '), payload.toHex(' '));
    }
    // A request changes no property by itself. The stored level moves when a report arrives, which
    // equalValueRequestIsSuppressed() and reports() cover.
    QCOMPARE(notifications.total(), 0);
}

// A slider released on the reported level sends nothing.
void TstLampsSetupController::equalValueRequestIsSuppressed_data()
{
    QTest::addColumn<CacheSetter>("report");
    QTest::addColumn<QByteArray>("member");
    QTest::addColumn<int>("value");

    // The explicit CacheSetter is required: the stream operator takes the type of its argument,
    // and a bare lambda has a type of its own that would not match the column. The groups get
    // different levels, 5 to 8, so a request compared with another group's level would not pass as
    // equal.
    QTest::newRow("body") << CacheSetter([](ApplicationController *ac) { ac->setBodyLampValue(5); })
                          << QByteArray("setBodyLampValue") << 5;
    QTest::newRow("face") << CacheSetter([](ApplicationController *ac) { ac->setFaceLampValue(6); })
                          << QByteArray("setFaceLampValue") << 6;
    QTest::newRow("led") << CacheSetter([](ApplicationController *ac) { ac->setLedValue(7); })
                         << QByteArray("setLedLampValue") << 7;
    QTest::newRow("active light") << CacheSetter([](ApplicationController *ac) { ac->setActiveLightValue(8); })
                                  << QByteArray("setActiveLightValue") << 8;
}

void TstLampsSetupController::equalValueRequestIsSuppressed()
{
    QFETCH(CacheSetter, report);
    QFETCH(QByteArray, member);
    QFETCH(int, value);

    LampsSetupController controller;
    // The report comes after the controller exists, so the level has to reach it through the
    // cache's signal and not as a start value.
    report(ApplicationController::getInstance());
    TelegramRecorder recorder;
    QVERIFY(invokeByName(&controller, member.constData(), {value}));
    QCOMPARE(recorder.sent.size(), 0);
    // One step beside the reported level must go out. In the body row 5 is held back and 6 is
    // sent, which shows that the comparison stopped the first request and not a method that sends
    // nothing at all.
    QVERIFY(invokeByName(&controller, member.constData(), {value + 1}));
    QCOMPARE(recorder.sent.size(), 1);
}

void TstLampsSetupController::reports_data()
{
    QTest::addColumn<CacheSetter>("report");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("expected");
    QTest::addColumn<QByteArray>("slot");
    // True for slots that signal on an equal value too, false for slots that compare first. It
    // decides the last count in reports().
    QTest::addColumn<bool>("emitsWhenEqual");

    // Taking the setter as a CacheSetter parameter converts the lambda before it is streamed into
    // the row, and the plain strings become the QByteArray the columns expect. The slot is named
    // as well as the property because reports() also calls it directly.
    auto row = [](const char *name, CacheSetter setter, const char *prop, QVariant expected, const char *slot,
                  bool every) {
        QTest::newRow(name) << setter << QByteArray(prop) << expected << QByteArray(slot) << every;
    };
    // Levels and locks are passed on at every report.
    row("body value", [](ApplicationController *ac) { ac->setBodyLampValue(11); }, "bodyLampValue", 11,
        "onBodyLampValueChanged", true);
    row("body lock", [](ApplicationController *ac) { ac->setBodyLampLocked(true); }, "bodyLampLock", true,
        "onBodyLampLockedChanged", true);
    row("face value", [](ApplicationController *ac) { ac->setFaceLampValue(12); }, "faceLampValue", 12,
        "onFaceLampValueChanged", true);
    row("face lock", [](ApplicationController *ac) { ac->setFaceLampLocked(true); }, "faceLampLock", true,
        "onFaceLampLockedChanged", true);
    row("led value", [](ApplicationController *ac) { ac->setLedValue(13); }, "ledLampValue", 13,
        "onLedValueChanged", true);
    row("led lock", [](ApplicationController *ac) { ac->setLedLampLocked(true); }, "ledLampLock", true,
        "onLedLampLockedChanged", true);
    row("active light value", [](ApplicationController *ac) { ac->setActiveLightValue(14); }, "activeLightValue",
        14, "onActiveLightValueChanged", true);
    row("active light lock", [](ApplicationController *ac) { ac->setActiveLightLocked(true); }, "activeLightLock",
        true, "onActiveLightLockedChanged", true);
    // Flags compare.
    row("body delay off", [](ApplicationController *ac) { ac->setBodyLampDelayOff(true); }, "bodyLampDelayOff",
        true, "onBodyLampDelayOffChanged", false);
    // The reported true must differ from the flag's start value. A comparing slot would otherwise
    // stay silent at the first report, and the count of 1 in reports() would fail.
    row("body at minimum", [](ApplicationController *ac) { ac->setBodyLampIsMin(true); }, "bodyLampIsMin", true,
        "onBodyLampIsMinChanged", false);
    row("face delay off", [](ApplicationController *ac) { ac->setFaceLampDelayOff(true); }, "faceLampDelayOff",
        true, "onFaceLampDelayOffChanged", false);
    row("face at minimum", [](ApplicationController *ac) { ac->setFaceLampIsMin(true); }, "faceLampIsMin", true,
        "onFaceLampIsMinChanged", false);
    row("led at minimum", [](ApplicationController *ac) { ac->setLedLampIsMin(true); }, "ledLampIsMin", true,
        "onLedLampIsMinChanged", false);
    row("led delay off", [](ApplicationController *ac) { ac->setLedDelayOff(true); }, "ledDelayOff", true,
        "onLedDelayOffChanged", false);
    row("active light delay off", [](ApplicationController *ac) { ac->setActiveLightDelayOff(true); },
        "activeLightDelayOff", true, "onActiveLightDelayOffChanged", false);
    row("face valid", [](ApplicationController *ac) { ac->setFaceLampValid(true); }, "faceLampValid", true,
        "onFaceLampValidChanged", false);
    row("body valid", [](ApplicationController *ac) { ac->setBodyLampValid(true); }, "bodyLampValid", true,
        "onBodyLampValidChanged", false);
    row("led valid", [](ApplicationController *ac) { ac->setLedLampValid(true); }, "ledLampValid", true,
        "onLedLampValidChanged", false);
    row("active light valid", [](ApplicationController *ac) { ac->setActiveLightValid(true); }, "activeLightValid",
        true, "onActiveLightValidChanged", false);
}

void TstLampsSetupController::reports()
{
    QFETCH(CacheSetter, report);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, expected);
    QFETCH(QByteArray, slot);
    QFETCH(bool, emitsWhenEqual);

    LampsSetupController controller;
    // The spy is found by property name through its notify signal, so the table needs no signal
    // column. It has to be attached before the report, and it is checked because the counts below
    // go through the pointer.
    QScopedPointer<QSignalSpy> spy(notifySpy(&controller, property.constData()));
    QVERIFY(spy);
    // The first half takes the real path: cache setter, cache signal, controller slot, property.
    report(ApplicationController::getInstance());
    QVERIFY2(sameValue(controller.property(property.constData()), expected),
             qPrintable(controller.property(property.constData()).toString()));
    QCOMPARE(spy->count(), 1);

    // The second half calls the slot directly with the value already stored. The result then does
    // not depend on what the cache does when it is set to an equal value.
    QVERIFY(invokeByName(&controller, slot.constData(), {expected}));
    QVERIFY(sameValue(controller.property(property.constData()), expected));
    // A level such as 11 signals for the report and again for the direct call, giving 2. A flag
    // that is already true stays at 1.
    QCOMPARE(spy->count(), emitsWhenEqual ? 2 : 1);
}

// Each lock starts as the cache's lock of its own group; limits and flags start fixed.
void TstLampsSetupController::startValues()
{
    ApplicationController *ac = ApplicationController::getInstance();
    // Pairs the cache's setter with the controller property it must feed, so one loop can check
    // the four locks against each other.
    const struct {
        void (ApplicationController::*set)(bool);
        const char *property;
    } locks[] = {
        {&ApplicationController::setBodyLampLocked, "bodyLampLock"},
        {&ApplicationController::setFaceLampLocked, "faceLampLock"},
        {&ApplicationController::setLedLampLocked, "ledLampLock"},
        {&ApplicationController::setActiveLightLocked, "activeLightLock"},
    };
    // reports() leaves the four locks set in the shared cache, so they are cleared before the
    // single-lock passes begin.
    for (const auto &lock : locks)
        (ac->*lock.set)(false);
    // One pass for each lock: set it alone, build a controller, look at the four properties, clear
    // it again. With the face lock set the expected result is false, true, false, false. The
    // address comparison works because both loops take references into the same array.
    for (const auto &locked : locks) {
        (ac->*locked.set)(true);
        // Built anew in each pass and after the setter, because the value at construction is what
        // is being checked.
        LampsSetupController controller;
        for (const auto &lock : locks)
            QVERIFY2(controller.property(lock.property).toBool() == (&lock == &locked), lock.property);
        (ac->*locked.set)(false);
    }

    // Four different levels are put into the cache before the controller is built. A property that
    // started from another group's level would show the wrong number.
    ac->setBodyLampValue(21);
    ac->setFaceLampValue(22);
    ac->setLedValue(23);
    ac->setActiveLightValue(24);
    LampsSetupController controller;
    QCOMPARE(controller.property("bodyLampValue").toInt(), 21);
    QCOMPARE(controller.property("faceLampValue").toInt(), 22);
    QCOMPARE(controller.property("ledLampValue").toInt(), 23);
    QCOMPARE(controller.property("activeLightValue").toInt(), 24);
    QCOMPARE(controller.property("tanningPerformance").toInt(), 255);
    // The limits do not come from the cache at the start. limitDictionaries() builds on this 255:
    // a limit that is reported as 255 there is no change.
    for (const char *name : {"bodyLampMinValue", "bodyLampMaxValue", "faceLampMinValue", "faceLampMaxValue",
                             "ledLampMinValue", "ledLampMaxValue", "activeLightMinValue", "activeLightMaxValue"})
        QCOMPARE(controller.property(name).toInt(), 255);
}

void TstLampsSetupController::limitDictionaries_data()
{
    // The keys spell out Minimum and Maximum, as in bodyLampMinimumValue, while the controller's
    // properties are shortened to bodyLampMinValue.
    QTest::addColumn<Limits>("dictionary");
    // body min/max, face min/max, led min/max, active light min/max
    QTest::addColumn<QList<int>>("expectedLimits");
    // Notify signals expected for each limit, in the same order as the limits.
    QTest::addColumn<QList<int>>("expectedSignals");

    // A key that is missing from the dictionary counts as 0. The six limits not given here
    // therefore go from 255 to 0 and signal once, just like the two that are given.
    QTest::newRow("only the body lamps reported")
        << Limits{{"bodyLampMinimumValue", 1}, {"bodyLampMaximumValue", 10}}
        << QList<int>{1, 10, 0, 0, 0, 0, 0, 0} << QList<int>{1, 1, 1, 1, 1, 1, 1, 1};
    // Eight different numbers, so that two swapped keys or properties cannot cancel each other
    // out.
    QTest::newRow("all eight")
        << Limits{{"bodyLampMinimumValue", 1}, {"bodyLampMaximumValue", 2}, {"faceLampMinimumValue", 3},
                  {"faceLampMaximumValue", 4}, {"ledLampMinimumValue", 5}, {"ledLampMaximumValue", 6},
                  {"activeLightMinimumValue", 7}, {"activeLightMaximumValue", 8}}
        << QList<int>{1, 2, 3, 4, 5, 6, 7, 8} << QList<int>{1, 1, 1, 1, 1, 1, 1, 1};
    // Seven limits already hold 255 and must stay silent. The active light maximum goes from 255
    // to 9 and signals alone, so the comparison is made per limit and not for the dictionary as a
    // whole.
    QTest::newRow("255 equals the start value")
        << Limits{{"bodyLampMinimumValue", 255}, {"bodyLampMaximumValue", 255}, {"faceLampMinimumValue", 255},
                  {"faceLampMaximumValue", 255}, {"ledLampMinimumValue", 255}, {"ledLampMaximumValue", 255},
                  {"activeLightMinimumValue", 255}, {"activeLightMaximumValue", 9}}
        << QList<int>{255, 255, 255, 255, 255, 255, 255, 9} << QList<int>{0, 0, 0, 0, 0, 0, 0, 1};
}

void TstLampsSetupController::limitDictionaries()
{
    QFETCH(Limits, dictionary);
    QFETCH(QList<int>, expectedLimits);
    QFETCH(QList<int>, expectedSignals);

    // The order has to match the two list columns, because the loops below use one index for the
    // name, the limit and the signal count.
    const char *names[] = {"bodyLampMinValue", "bodyLampMaxValue", "faceLampMinValue", "faceLampMaxValue",
                           "ledLampMinValue", "ledLampMaxValue", "activeLightMinValue", "activeLightMaxValue"};
    LampsSetupController controller;
    // A QSignalSpy is a QObject and cannot be copied, so the list holds shared pointers to the
    // spies.
    QList<QSharedPointer<QSignalSpy>> spies;
    for (const char *name : names)
        spies.append(QSharedPointer<QSignalSpy>(notifySpy(&controller, name)));

    // The cache's signal is emitted directly. The controller gets exactly the dictionary of the
    // row in one go, independent of what the cache holds from earlier tests.
    emit ApplicationController::getInstance()->lampMinMaxValueChanged(dictionary);
    for (int i = 0; i < 8; ++i) {
        QCOMPARE(controller.property(names[i]).toInt(), expectedLimits.at(i));
        QCOMPARE(spies.at(i)->count(), expectedSignals.at(i));
    }
    // The same dictionary again, as the cache sends it for another group's change.
    emit ApplicationController::getInstance()->lampMinMaxValueChanged(dictionary);
    // The counts are totals since the start of the test, so the same expected numbers mean that
    // the repetition added no signal.
    for (int i = 0; i < 8; ++i)
        QCOMPARE(spies.at(i)->count(), expectedSignals.at(i));
}

// QML assignments to the store-locally properties: compare, store, emit; never a telegram.
void TstLampsSetupController::localWritesStoreAndSendNothing_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");

    // Assigning the property ledLampValue is not the same as calling setLedLampValue(), which
    // sends a telegram in requests().
    QTest::newRow("led value") << QByteArray("ledLampValue") << QVariant(40);
    QTest::newRow("led minimum") << QByteArray("ledLampMinValue") << QVariant(2);
    QTest::newRow("led maximum") << QByteArray("ledLampMaxValue") << QVariant(60);
    QTest::newRow("active light minimum") << QByteArray("activeLightMinValue") << QVariant(3);
    QTest::newRow("active light maximum") << QByteArray("activeLightMaxValue") << QVariant(70);
    QTest::newRow("led lock") << QByteArray("ledLampLock") << QVariant(true);
    QTest::newRow("active light lock") << QByteArray("activeLightLock") << QVariant(true);
}

void TstLampsSetupController::localWritesStoreAndSendNothing()
{
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);

    // A new controller takes these two locks from the cache. If one were still true from an
    // earlier test, writing true would be an equal value and the first count would be 0 and not 1.
    ApplicationController::getInstance()->setLedLampLocked(false);
    ApplicationController::getInstance()->setActiveLightLocked(false);
    LampsSetupController controller;
    QScopedPointer<QSignalSpy> spy(notifySpy(&controller, property.constData()));
    TelegramRecorder recorder;

    QVERIFY(controller.setProperty(property.constData(), value));
    QVERIFY(sameValue(controller.property(property.constData()), value));
    QCOMPARE(spy->count(), 1);
    // The same value again is accepted as a write but must not signal, which is the opposite of
    // what the level slots do in reports().
    QVERIFY(controller.setProperty(property.constData(), value));
    QCOMPARE(spy->count(), 1);
    QCOMPARE(recorder.sent.size(), 0);
}

void TstLampsSetupController::tanningPerformanceEmitsEveryTime()
{
    LampsSetupController controller;
    QSignalSpy spy(&controller, &LampsSetupController::tanningPerformanceChanged);
    TelegramRecorder recorder;

    // An announced message that does not arrive fails the test. The two announcements therefore
    // also check that both writes log, including the second one with an equal value.
    QTest::ignoreMessage(QtInfoMsg, "tanning performance changed!");
    // The value is written once through the method and once as a property. Both carry 80, so the
    // second signal proves that nothing is compared.
    QVERIFY(invokeByName(&controller, "setTanningPerformance", {80}));
    QTest::ignoreMessage(QtInfoMsg, "tanning performance changed!");
    QVERIFY(controller.setProperty("tanningPerformance", 80));
    QCOMPARE(controller.property("tanningPerformance").toInt(), 80);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(recorder.sent.size(), 0);
}

// Runs the tests on a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TstLampsSetupController)
#include "tst_lampssetupcontroller.moc"
