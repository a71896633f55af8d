// The fan screen's controller: requests, reports and the shared limit dictionary.

#include <QtTest>

#include "customertestsupport.h"
#include "fansetupcontroller.h"

using Limits = QHash<QString, unsigned char>;
// Needed so that a dictionary can be stored in a test column and fetched again. The alias keeps
// the comma of QHash<QString, unsigned char> out of the macro, which would otherwise read it as
// two arguments.
Q_DECLARE_METATYPE(Limits)

class TstFanSetupController : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs these slots in the order of declaration, with each _data function ahead of its
    // test. The order matters to a maintainer because the application controller is a singleton:
    // values set by one test can still be in it when the next begins.
    void requests_data();
    void requests();
    void reports_data();
    void reports();
    void limitsStartNotReported();
    void levelsStartFromCacheValidityDoesNot();
    void limitDictionaries_data();
    void limitDictionaries();
    void limitsFollowTheCacheDictionary();
};

void TstFanSetupController::requests_data()
{
    QTest::addColumn<QByteArray>("member");
    QTest::addColumn<QVariantList>("arguments");
    QTest::addColumn<QByteArray>("payload");

    // In these rows the first payload byte selects the fan: 01 body, 02 face, 0F foot. The second
    // is either the level itself or a step, 82 for up and 83 for down. Setting the foot fan to 7
    // thus gives 0F 07, and one step up gives 0F 82.
    QTest::newRow("body level") << QByteArray("setBodyFanLevel") << QVariantList{3} << bytes({0x01, 0x03});
    QTest::newRow("face level") << QByteArray("setFaceFanLevel") << QVariantList{0} << bytes({0x02, 0x00});
    QTest::newRow("foot level") << QByteArray("setFootFanLevel") << QVariantList{7} << bytes({0x0F, 0x07});
    QTest::newRow("body up") << QByteArray("sendIncreaseBodyFan") << QVariantList{} << bytes({0x01, 0x82});
    QTest::newRow("body down") << QByteArray("sendDecreaseBodyFan") << QVariantList{} << bytes({0x01, 0x83});
    QTest::newRow("face up") << QByteArray("sendIncreaseFaceFan") << QVariantList{} << bytes({0x02, 0x82});
    QTest::newRow("face down") << QByteArray("sendDecreaseFaceFan") << QVariantList{} << bytes({0x02, 0x83});
    QTest::newRow("foot up") << QByteArray("sendIncreaseFootFan") << QVariantList{} << bytes({0x0F, 0x82});
    QTest::newRow("foot down") << QByteArray("sendDecreaseFootFan") << QVariantList{} << bytes({0x0F, 0x83});
}

void TstFanSetupController::requests()
{
    QFETCH(QByteArray, member);
    QFETCH(QVariantList, arguments);
    QFETCH(QByteArray, payload);

    FanSetupController controller;
    NotifyCounter notifications(&controller);
    // Created after the controller, so telegrams sent during construction would not disturb the
    // count of exactly one.
    TelegramRecorder recorder;
    // Members are called by name, which lets one test body serve setters with an argument and
    // steps without one. A mistyped name shows up when the test runs, not when it is compiled.
    QVERIFY(invokeByName(&controller, member.constData(), arguments));

    QCOMPARE(recorder.sent.size(), 1);
    QCOMPARE(int(recorder.sent.at(0).receiver), 0x08);
    QCOMPARE(int(recorder.sent.at(0).command), 0xB1);
    QCOMPARE(recorder.sent.at(0).data.toHex(' '), payload.toHex(' '));
    // A request must not touch the controller's own properties: the shown level changes when a
    // report comes in, so the screen does not run ahead of the device.
    QCOMPARE(notifications.total(), 0);
}

void TstFanSetupController::reports_data()
{
    QTest::addColumn<CacheSetter>("report");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("expected");
    QTest::addColumn<QByteArray>("slot");

    // The setter is wrapped in a lambda because it has to run later, in reports(), once the
    // controller is listening. The last column names the slot that gets the same value a second
    // time.
    QTest::newRow("body level") << CacheSetter([](ApplicationController *ac) { ac->setBodyFanLevel(4); })
                                << QByteArray("bodyFanLevel") << QVariant(4) << QByteArray("onBodyFanLevelChanged");
    // Level 0 is expected to signal, so it must count as a change from the level the controller
    // started with.
    QTest::newRow("face level") << CacheSetter([](ApplicationController *ac) { ac->setFaceFanLevel(0); })
                                << QByteArray("faceFanLevel") << QVariant(0) << QByteArray("onFaceFanLevelChanged");
    QTest::newRow("foot level") << CacheSetter([](ApplicationController *ac) { ac->setFootFanLevel(9); })
                                << QByteArray("footFanLevel") << QVariant(9) << QByteArray("onFootFanLevelChanged");
    QTest::newRow("body valid") << CacheSetter([](ApplicationController *ac) { ac->setBodyFanValid(true); })
                                << QByteArray("bodyFanValid") << QVariant(true) << QByteArray("onBodyFanValidChanged");
    QTest::newRow("face valid") << CacheSetter([](ApplicationController *ac) { ac->setFaceFanValid(true); })
                                << QByteArray("faceFanValid") << QVariant(true) << QByteArray("onFaceFanValidChanged");
    QTest::newRow("foot valid") << CacheSetter([](ApplicationController *ac) { ac->setFootFanValid(true); })
                                << QByteArray("footFanValid") << QVariant(true) << QByteArray("onFootFanValidChanged");
}

// Every slot compares: an equal repeated report emits nothing.
void TstFanSetupController::reports()
{
    QFETCH(CacheSetter, report);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, expected);
    QFETCH(QByteArray, slot);

    FanSetupController controller;
    QScopedPointer<QSignalSpy> spy(notifySpy(&controller, property.constData()));
    QVERIFY(spy);
    // Goes through the cache and so tests the connection as well as the slot. Exactly one signal
    // is expected, which requires the reported value to differ from the one the new controller
    // holds.
    report(ApplicationController::getInstance());
    QVERIFY(sameValue(controller.property(property.constData()), expected));
    QCOMPARE(spy->count(), 1);

    // The repeat goes directly to the slot. Through the cache, a missing signal could also mean
    // that the cache had held back the equal value, and the comparison in the slot would stay
    // untested.
    QVERIFY(invokeByName(&controller, slot.constData(), {expected}));
    QCOMPARE(spy->count(), 1);
}

void TstFanSetupController::limitsStartNotReported()
{
    FanSetupController controller;
    // 255 is the start value of a limit and marks it as not reported yet, which keeps it apart
    // from a limit of 0. Reading through toInt() avoids comparing unsigned char values as
    // characters.
    for (const char *name : {"bodyFanMinValue", "bodyFanMaxValue", "faceFanMinValue", "faceFanMaxValue",
                             "footFanMinValue", "footFanMaxValue"})
        QCOMPARE(controller.property(name).toInt(), 255);
    for (const char *name : {"bodyFanValid", "faceFanValid", "footFanValid"})
        QCOMPARE(controller.property(name).toBool(), false);
}

void TstFanSetupController::levelsStartFromCacheValidityDoesNot()
{
    ApplicationController *ac = ApplicationController::getInstance();
    // The cache is filled before the controller exists, so the levels below can come from its
    // constructor alone and not from a change signal. Three different numbers reveal a mix-up
    // between the fans.
    ac->setBodyFanLevel(5);
    ac->setFaceFanLevel(6);
    ac->setFootFanLevel(7);
    ac->setBodyFanValid(true);
    ac->setFaceFanValid(true);
    ac->setFootFanValid(true);

    FanSetupController controller;
    QCOMPARE(controller.property("bodyFanLevel").toInt(), 5);
    QCOMPARE(controller.property("faceFanLevel").toInt(), 6);
    QCOMPARE(controller.property("footFanLevel").toInt(), 7);
    // Validity starts as false even though the cache holds true for all three fans: it takes a
    // report during the controller's lifetime to set it.
    for (const char *name : {"bodyFanValid", "faceFanValid", "footFanValid"})
        QVERIFY2(!controller.property(name).toBool(), name);
}

// A dictionary into a fresh controller -> the six limits and which of them signalled;
// then the identical dictionary again signals nothing.
void TstFanSetupController::limitDictionaries_data()
{
    QTest::addColumn<Limits>("dictionary");
    QTest::addColumn<QList<int>>("expectedLimits"); // body min, body max, face min, face max, foot min, foot max
    QTest::addColumn<QList<int>>("expectedSignals");

    // A key that is missing from the dictionary reads as 0. All six limits therefore move from 255
    // to 0 and signal once each; they do not keep their start value.
    QTest::newRow("empty: every limit becomes 0")
        << Limits{} << QList<int>{0, 0, 0, 0, 0, 0} << QList<int>{1, 1, 1, 1, 1, 1};
    QTest::newRow("only the body fan reported")
        << Limits{{"bodyFanMinimumValue", 1}, {"bodyFanMaximumValue", 6}}
        << QList<int>{1, 6, 0, 0, 0, 0} << QList<int>{1, 1, 1, 1, 1, 1};
    // Five limits are reported as 255, which they already hold, so they stay silent. Just the body
    // maximum goes from 255 to 6 and signals.
    QTest::newRow("body minimum 255 equals the start value")
        << Limits{{"bodyFanMinimumValue", 255}, {"bodyFanMaximumValue", 6}, {"faceFanMinimumValue", 255},
                  {"faceFanMaximumValue", 255}, {"footFanMinimumValue", 255}, {"footFanMaximumValue", 255}}
        << QList<int>{255, 6, 255, 255, 255, 255} << QList<int>{0, 1, 0, 0, 0, 0};
    // Six different values catch swapped keys. The 200 does not fit a signed char, so it also
    // checks that the value stays unsigned on its way through.
    QTest::newRow("all six")
        << Limits{{"bodyFanMinimumValue", 1}, {"bodyFanMaximumValue", 5}, {"faceFanMinimumValue", 2},
                  {"faceFanMaximumValue", 6}, {"footFanMinimumValue", 3}, {"footFanMaximumValue", 200}}
        << QList<int>{1, 5, 2, 6, 3, 200} << QList<int>{1, 1, 1, 1, 1, 1};
    // Keys must match exactly, including upper and lower case. These three are ignored, so the
    // result is the same as for the empty dictionary.
    QTest::newRow("other keys are not fan limits")
        << Limits{{"bodyLampMinimumValue", 4}, {"bodyFanMinimum", 4}, {"BODYFANMINIMUMVALUE", 4}}
        << QList<int>{0, 0, 0, 0, 0, 0} << QList<int>{1, 1, 1, 1, 1, 1};
}

void TstFanSetupController::limitDictionaries()
{
    QFETCH(Limits, dictionary);
    QFETCH(QList<int>, expectedLimits);
    QFETCH(QList<int>, expectedSignals);

    // The order has to match the two expectation columns, since limit, spy and expected value are
    // joined by index. Property names say MinValue, whereas the dictionary keys say MinimumValue.
    const char *names[] = {"bodyFanMinValue", "bodyFanMaxValue", "faceFanMinValue",
                           "faceFanMaxValue", "footFanMinValue", "footFanMaxValue"};
    FanSetupController controller;
    QList<QSharedPointer<QSignalSpy>> spies;
    for (const char *name : names)
        spies.append(QSharedPointer<QSignalSpy>(notifySpy(&controller, name)));

    controller.onFanMinMaxValueChanged(dictionary);
    for (int i = 0; i < 6; ++i) {
        QCOMPARE(controller.property(names[i]).toInt(), expectedLimits.at(i));
        QCOMPARE(spies.at(i)->count(), expectedSignals.at(i));
    }

    // The spies are not cleared in between, so unchanged totals mean that the second pass added no
    // signal.
    controller.onFanMinMaxValueChanged(dictionary);
    for (int i = 0; i < 6; ++i)
        QCOMPARE(spies.at(i)->count(), expectedSignals.at(i));
}

// The cache emits its whole dictionary on every entry, also an unchanged one.
void TstFanSetupController::limitsFollowTheCacheDictionary()
{
    ApplicationController *ac = ApplicationController::getInstance();
    FanSetupController controller;
    QSignalSpy faceMax(&controller, &FanSetupController::faceFanMaxValueChanged);
    QSignalSpy bodyMin(&controller, &FanSetupController::bodyFanMinValueChanged);

    // One entry is enough to move other limits: the dictionary sent has no body minimum, so that
    // limit drops from 255 to 0 and signals together with the face maximum. This relies on no
    // earlier test having put a body minimum into the cache; limitDictionaries() calls the slot
    // directly and leaves the cache alone.
    ac->setFanMinMax(QStringLiteral("faceFanMaximumValue"), 8);
    QCOMPARE(controller.faceFanMaxValue(), uchar(8));
    QCOMPARE(controller.bodyFanMinValue(), uchar(0));
    QCOMPARE(faceMax.count(), 1);
    QCOMPARE(bodyMin.count(), 1);

    // The same dictionary arrives again, and the comparison in the controller keeps both limits
    // silent.
    ac->setFanMinMax(QStringLiteral("faceFanMaximumValue"), 8);
    QCOMPARE(faceMax.count(), 1);
    QCOMPARE(bodyMin.count(), 1);

    // The dictionary now holds both entries. The body minimum goes from 0 to 2, its second signal,
    // while the face maximum is sent along as 8 once more and stays at one signal.
    ac->setFanMinMax(QStringLiteral("bodyFanMinimumValue"), 2);
    QCOMPARE(controller.bodyFanMinValue(), uchar(2));
    QCOMPARE(controller.faceFanMaxValue(), uchar(8));
    QCOMPARE(bodyMin.count(), 2);
    QCOMPARE(faceMax.count(), 1);
}

// Runs on a core application, so the test works on a machine without a display.
QTEST_GUILESS_MAIN(TstFanSetupController)
#include "tst_fansetupcontroller.moc"
