// Controllers that switch or step one unit each: mist, aroma, climate, voice guide,
// air condition, and the Bluetooth-paired indicator.

#include <QtTest>

#include <memory>

#include "airconditioncontroller.h"
#include "aromasetupcontroller.h"
#include "brumixsetupcontroller.h"
#include "btmodule.h"
#include "customertestsupport.h"
#include "enumproviderclass.h"
#include "kalvorsetupcontroller.h"
#include "voiceguidesetupcontroller.h"

namespace {

// Tests a group of small controllers with shared, table-driven bodies. Each row names a class,
// which this factory turns into a new object, and members are then reached by name through the
// meta-object system. Requests must produce one telegram per call and leave the properties alone,
// while reports made through the ApplicationController cache must show up in the property and its
// NOTIFY signal. Start values and the Bluetooth log line are checked separately. The cache is a
// singleton shared by all rows, so what one row sets is still there for the next.
std::unique_ptr<QObject> create(const QByteArray &className)
{
    if (className == "BrumixSetupController")
        return std::make_unique<BrumixSetupController>();
    if (className == "AromaSetupController")
        return std::make_unique<AromaSetupController>();
    if (className == "KalvorSetupController")
        return std::make_unique<KalvorSetupController>();
    if (className == "VoiceGuideSetupController")
        return std::make_unique<VoiceGuideSetupController>();
    if (className == "AirConditionController")
        return std::make_unique<AirConditionController>();
    if (className == "BtModule")
        return std::make_unique<BtModule>();
    // An unknown class name gives null, which the callers turn into a test failure with QVERIFY.
    return nullptr;
}

} // namespace

// The order of the slots matters, since Qt Test runs them as declared. startValues() leaves values
// such as aroma on in the cache. If it ran before reports(), the new controller would already
// start with true, and the report of true would be no change and give no signal.
class TstCustomerSwitchControllers : public QObject
{
    Q_OBJECT

private slots:
    void requests_data();
    void requests();
    void reports_data();
    void reports();
    void startValues_data();
    void startValues();
    void kalvorTakesValidityAndLockFromCache();
    void btModuleLogsEveryReportButEmitsOnChange();
};

// A call from QML (invokable or property write) -> the one unit command it sends.
void TstCustomerSwitchControllers::requests_data()
{
    QTest::addColumn<QByteArray>("controller");
    QTest::addColumn<QByteArray>("member");
    // Selects how the row reaches the controller: true assigns the property named in member, false
    // calls a method of that name.
    QTest::addColumn<bool>("isPropertyWrite");
    QTest::addColumn<QVariant>("argument");
    QTest::addColumn<QByteArray>("payload");

    QTest::newRow("mist face") << QByteArray("BrumixSetupController") << QByteArray("setBrumixIntensity")
                               << false << QVariant(int(EnumProviderClass::BRUMIXFACE)) << bytes({0x08, 0x01});
    QTest::newRow("mist body") << QByteArray("BrumixSetupController") << QByteArray("setBrumixIntensity")
                               << false << QVariant(int(EnumProviderClass::BRUMIXBODY)) << bytes({0x08, 0x02});
    QTest::newRow("mist full") << QByteArray("BrumixSetupController") << QByteArray("setBrumixIntensity")
                               << false << QVariant(int(EnumProviderClass::BRUMIXFULL)) << bytes({0x08, 0x03});
    // Off is 0x80 and not 0, while face, body and full are sent as the plain values 1 to 3.
    QTest::newRow("mist off") << QByteArray("BrumixSetupController") << QByteArray("setBrumixIntensity")
                              << false << QVariant(int(EnumProviderClass::BRUMIXOFF)) << bytes({0x08, 0x80});
    QTest::newRow("aroma on") << QByteArray("AromaSetupController") << QByteArray("aromaState")
                              << true << QVariant(true) << bytes({0x07, 0x81});
    QTest::newRow("aroma off") << QByteArray("AromaSetupController") << QByteArray("aromaState")
                               << true << QVariant(false) << bytes({0x07, 0x80});
    // The climate unit takes an absolute level, here 5 sent as 0x05, as well as single steps. The
    // steps use codes of their own, 0x82 for up and 0x83 for down.
    QTest::newRow("climate level") << QByteArray("KalvorSetupController") << QByteArray("setKalvorValue")
                                   << false << QVariant(5) << bytes({0x06, 0x05});
    // An invalid QVariant stands for a method without arguments; requests() turns it into an empty
    // argument list.
    QTest::newRow("climate up") << QByteArray("KalvorSetupController") << QByteArray("sendIncreaseKalvor")
                                << false << QVariant() << bytes({0x06, 0x82});
    QTest::newRow("climate down") << QByteArray("KalvorSetupController") << QByteArray("sendDecreaseKalvor")
                                  << false << QVariant() << bytes({0x06, 0x83});
    QTest::newRow("voice guide on") << QByteArray("VoiceGuideSetupController") << QByteArray("voiceGuideState")
                                    << true << QVariant(true) << bytes({0x0D, 0x81});
    QTest::newRow("voice guide off") << QByteArray("VoiceGuideSetupController") << QByteArray("voiceGuideState")
                                     << true << QVariant(false) << bytes({0x0D, 0x80});
    QTest::newRow("air condition on") << QByteArray("AirConditionController") << QByteArray("setAirConditionState")
                                      << false << QVariant(true) << bytes({0x05, 0x81});
    QTest::newRow("air condition off") << QByteArray("AirConditionController") << QByteArray("setAirConditionState")
                                       << false << QVariant(false) << bytes({0x05, 0x80});
}

// Sends each request twice to the same controller and expects two identical telegrams, with no
// property signal in between.
void TstCustomerSwitchControllers::requests()
{
    QFETCH(QByteArray, controller);
    QFETCH(QByteArray, member);
    QFETCH(bool, isPropertyWrite);
    QFETCH(QVariant, argument);
    QFETCH(QByteArray, payload);

    auto object = create(controller);
    QVERIFY(object);
    // Created before the first request so that it covers both rounds.
    NotifyCounter notifications(object.get());
    TelegramRecorder recorder;

    // Twice: a request for the state already shown goes out again.
    for (int round = 1; round <= 2; ++round) {
        if (isPropertyWrite)
            QVERIFY(object->setProperty(member.constData(), argument));
        else
            QVERIFY(invokeByName(object.get(), member.constData(),
                                 argument.isValid() ? QVariantList{argument} : QVariantList{}));
        // Round doubles as the expected total: 1 after the first request and 2 after the second,
        // so neither a dropped nor a doubled telegram gets through.
        QCOMPARE(recorder.sent.size(), round);
        // The reference points into the recorder's list and is used only within this round, before
        // the next request adds another entry.
        const SentTelegram &t = recorder.sent.last();
        QCOMPARE(int(t.receiver), 0x08);
        QCOMPARE(int(t.command), 0xB1);
        QCOMPARE(t.data.toHex(' '), payload.toHex(' '));
    }
    // Nothing shown moves until the main control reports it.
    QCOMPARE(notifications.total(), 0);
}

// A report of the cache -> the property by name and its NOTIFY count; then the same
// value again straight into the controller's slot: compared (no signal) or not.
void TstCustomerSwitchControllers::reports_data()
{
    QTest::addColumn<QByteArray>("controller");
    QTest::addColumn<CacheSetter>("report");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("expected");
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<QVariant>("slotArgument");
    // Tells whether the slot signals again for an unchanged value. It is true only for the two
    // voice guide rows; the other slots compare first.
    QTest::addColumn<bool>("emitsWhenEqual");

    QTest::newRow("mist intensity")
        << QByteArray("BrumixSetupController")
        << CacheSetter([](ApplicationController *ac) { ac->setBrumixIntensity(EnumProviderClass::BRUMIXFULL); })
        << QByteArray("brumixIntensity") << QVariant(3)
        << QByteArray("onBrumixIntensityChanged") << QVariant(int(EnumProviderClass::BRUMIXFULL)) << false;
    // The property shows off as 0x80, the same number that is sent for it, so QML has to compare
    // with the enumerator and not with 0.
    QTest::newRow("mist off is 0x80")
        << QByteArray("BrumixSetupController")
        << CacheSetter([](ApplicationController *ac) { ac->setBrumixIntensity(EnumProviderClass::BRUMIXOFF); })
        << QByteArray("brumixIntensity") << QVariant(0x80)
        << QByteArray("onBrumixIntensityChanged") << QVariant(int(EnumProviderClass::BRUMIXOFF)) << false;
    QTest::newRow("aroma state")
        << QByteArray("AromaSetupController")
        << CacheSetter([](ApplicationController *ac) { ac->setAromaState(true); })
        << QByteArray("aromaState") << QVariant(true) << QByteArray("onAromaStateChanged") << QVariant(true) << false;
    QTest::newRow("climate value")
        << QByteArray("KalvorSetupController")
        << CacheSetter([](ApplicationController *ac) { ac->setKalvorValue(4); })
        << QByteArray("kalvorValue") << QVariant(4) << QByteArray("onKalvorValueChanged") << QVariant(4) << false;
    QTest::newRow("climate minimum")
        << QByteArray("KalvorSetupController")
        << CacheSetter([](ApplicationController *ac) { ac->setKalvorMinValue(1); })
        << QByteArray("kalvorMinValue") << QVariant(1) << QByteArray("onKalvorMinValueChanged") << QVariant(1) << false;
    QTest::newRow("climate maximum")
        << QByteArray("KalvorSetupController")
        << CacheSetter([](ApplicationController *ac) { ac->setKalvorMaxValue(9); })
        << QByteArray("kalvorMaxValue") << QVariant(9) << QByteArray("onKalvorMaxValueChanged") << QVariant(9) << false;
    // This row toggles instead of setting a fixed value, because the starting state comes from the
    // cache. Toggling makes the report a change in either case, and reports() works out the
    // expected value.
    QTest::newRow("climate valid")
        << QByteArray("KalvorSetupController")
        << CacheSetter([](ApplicationController *ac) { ac->setKalvorValid(!ac->kalvorValid()); })
        << QByteArray("kalvorValid") << QVariant() << QByteArray("onKalvorValidChanged") << QVariant() << false;
    QTest::newRow("climate locked")
        << QByteArray("KalvorSetupController")
        << CacheSetter([](ApplicationController *ac) { ac->setKalvorLocked(!ac->kalvorLocked()); })
        << QByteArray("kalvorLocked") << QVariant() << QByteArray("onKalvorLockedChanged") << QVariant() << false;
    // Setting true twice here must give two signals, so the repeated call in reports() raises the
    // count from 1 to 2.
    QTest::newRow("voice guide state")
        << QByteArray("VoiceGuideSetupController")
        << CacheSetter([](ApplicationController *ac) { ac->setVoiceGuideState(true); })
        << QByteArray("voiceGuideState") << QVariant(true) << QByteArray("onVoiceGuideStateChanged") << QVariant(true)
        << true;
    QTest::newRow("voice guide valid")
        << QByteArray("VoiceGuideSetupController")
        << CacheSetter([](ApplicationController *ac) { ac->setVoiceGuideValid(true); })
        << QByteArray("voiceGuideValid") << QVariant(true) << QByteArray("onVoiceGuideValidChanged") << QVariant(true)
        << true;
    QTest::newRow("air condition state")
        << QByteArray("AirConditionController")
        << CacheSetter([](ApplicationController *ac) { ac->setAirConditionState(true); })
        << QByteArray("airConditionState") << QVariant(true) << QByteArray("onAirConditionStateChanged")
        << QVariant(true) << false;
    QTest::newRow("air condition valid")
        << QByteArray("AirConditionController")
        << CacheSetter([](ApplicationController *ac) { ac->setAirConditionValid(true); })
        << QByteArray("airConditionValid") << QVariant(true) << QByteArray("onAirConditionValidChanged")
        << QVariant(true) << false;
    QTest::newRow("air condition delay off")
        << QByteArray("AirConditionController")
        << CacheSetter([](ApplicationController *ac) { ac->setAirConditionDelayOff(true); })
        << QByteArray("airConditionDelayOff") << QVariant(true) << QByteArray("onAirConditionDelayOffChanged")
        << QVariant(true) << false;
}

// Follows a report from the cache setter to the property and its signal, then repeats the value
// directly at the slot to see whether the controller compares.
void TstCustomerSwitchControllers::reports()
{
    QFETCH(QByteArray, controller);
    QFETCH(CacheSetter, report);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, expected);
    QFETCH(QByteArray, slot);
    QFETCH(QVariant, slotArgument);
    QFETCH(bool, emitsWhenEqual);

    auto object = create(controller);
    QVERIFY(object);
    // Looked up once and checked, so a wrong property name in a row fails with that name as the
    // message.
    const QMetaProperty prop = propertyByName(object.get(), property.constData());
    QVERIFY2(prop.isValid(), property.constData());
    QScopedPointer<QSignalSpy> spy(notifySpy(object.get(), property.constData()));
    QVERIFY(spy);

    // Flag rows without a fixed value toggle the cache and expect the new value.
    ApplicationController *ac = ApplicationController::getInstance();
    // Must be read before the report is made, since the toggling rows derive their expected value
    // from it.
    const QVariant before = prop.read(object.get());
    report(ac);
    // If the flag was false before, the setter stored true in the cache, so the property must now
    // be true and the slot gets true as its repeat argument. This relies on the controller having
    // started with the cache's value.
    if (!expected.isValid()) {
        expected = QVariant(!before.toBool());
        slotArgument = expected;
    }
    QVERIFY2(sameValue(prop.read(object.get()), expected), qPrintable(prop.read(object.get()).toString()));
    QCOMPARE(spy->count(), 1);

    // Bypasses the cache so that the equal value really arrives at the slot. Only the signal count
    // may tell the controllers apart here; the property stays the same.
    QVERIFY(invokeByName(object.get(), slot.constData(), {slotArgument}));
    QVERIFY(sameValue(prop.read(object.get()), expected));
    QCOMPARE(spy->count(), emitsWhenEqual ? 2 : 1);
}

// What a controller shows right after construction: some values are the cache's, the
// others start fixed whatever the cache holds (the cache is set away from the fixed value).
void TstCustomerSwitchControllers::startValues_data()
{
    QTest::addColumn<QByteArray>("controller");
    // Applied before the controller is built. In the rows that expect a fixed start, the cache is
    // set to the opposite, so a value copied from it would be noticed.
    QTest::addColumn<CacheSetter>("cacheHolds");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("expected");

    QTest::newRow("mist from the cache")
        << QByteArray("BrumixSetupController")
        << CacheSetter([](ApplicationController *ac) { ac->setBrumixIntensity(EnumProviderClass::BRUMIXBODY); })
        << QByteArray("brumixIntensity") << QVariant(2);
    // The undefined state is passed on as 0xFF and not turned into off, which would be 0x80.
    QTest::newRow("mist not reported is 0xFF")
        << QByteArray("BrumixSetupController")
        << CacheSetter([](ApplicationController *ac) { ac->setBrumixIntensity(EnumProviderClass::UNDEFINED); })
        << QByteArray("brumixIntensity") << QVariant(0xFF);
    QTest::newRow("aroma from the cache")
        << QByteArray("AromaSetupController")
        << CacheSetter([](ApplicationController *ac) { ac->setAromaState(true); })
        << QByteArray("aromaState") << QVariant(true);
    QTest::newRow("voice guide state from the cache")
        << QByteArray("VoiceGuideSetupController")
        << CacheSetter([](ApplicationController *ac) { ac->setVoiceGuideState(true); })
        << QByteArray("voiceGuideState") << QVariant(true);
    // The voice guide takes its state from the cache but not its validity, which stays false until
    // the next report reaches the controller.
    QTest::newRow("voice guide valid starts false")
        << QByteArray("VoiceGuideSetupController")
        << CacheSetter([](ApplicationController *ac) { ac->setVoiceGuideValid(true); })
        << QByteArray("voiceGuideValid") << QVariant(false);
    QTest::newRow("air condition state from the cache")
        << QByteArray("AirConditionController")
        << CacheSetter([](ApplicationController *ac) { ac->setAirConditionState(true); })
        << QByteArray("airConditionState") << QVariant(true);
    QTest::newRow("air condition valid starts false")
        << QByteArray("AirConditionController")
        << CacheSetter([](ApplicationController *ac) { ac->setAirConditionValid(true); })
        << QByteArray("airConditionValid") << QVariant(false);
    QTest::newRow("air condition delay off starts false")
        << QByteArray("AirConditionController")
        << CacheSetter([](ApplicationController *ac) { ac->setAirConditionDelayOff(true); })
        << QByteArray("airConditionDelayOff") << QVariant(false);
    // Even with a paired device in the cache the indicator starts inactive and waits for a report
    // to turn it on.
    QTest::newRow("bluetooth starts inactive")
        << QByteArray("BtModule")
        << CacheSetter([](ApplicationController *ac) { ac->setBluetoothPaired(true); })
        << QByteArray("btActive") << QVariant(false);
}

void TstCustomerSwitchControllers::startValues()
{
    QFETCH(QByteArray, controller);
    QFETCH(CacheSetter, cacheHolds);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, expected);

    // Must come before create(). With a controller already connected, the setter would reach it as
    // a report, and the rows that expect a false start would see true.
    cacheHolds(ApplicationController::getInstance());
    auto object = create(controller);
    QVERIFY(object);
    const QVariant shown = object->property(property.constData());
    QVERIFY2(sameValue(shown, expected), qPrintable(shown.toString()));
}

// Checks that the constructor copies all five climate values, including the two flags.
void TstCustomerSwitchControllers::kalvorTakesValidityAndLockFromCache()
{
    ApplicationController *ac = ApplicationController::getInstance();
    // Value, minimum and maximum are three different numbers, so a constructor that mixed up two
    // of them would fail.
    ac->setKalvorValue(6);
    ac->setKalvorMinValue(2);
    ac->setKalvorMaxValue(8);
    ac->setKalvorValid(true);
    ac->setKalvorLocked(true);

    // Created after the unit reported itself valid and locked: a view loaded now must
    // not show it as missing.
    KalvorSetupController controller;
    QCOMPARE(controller.property("kalvorValue").toInt(), 6);
    QCOMPARE(controller.property("kalvorMinValue").toInt(), 2);
    QCOMPARE(controller.property("kalvorMaxValue").toInt(), 8);
    QCOMPARE(controller.property("kalvorValid").toBool(), true);
    QCOMPARE(controller.property("kalvorLocked").toBool(), true);

    ac->setKalvorValid(false);
    ac->setKalvorLocked(false);
    // A second instance is needed, because the first one could also have got the new flags through
    // its slots. Only a fresh controller shows that false is taken from the cache just as true is.
    KalvorSetupController later;
    QCOMPARE(later.property("kalvorValid").toBool(), false);
    QCOMPARE(later.property("kalvorLocked").toBool(), false);
}

void TstCustomerSwitchControllers::btModuleLogsEveryReportButEmitsOnChange()
{
    // Its line is a per-telegram trace line: checked with tracing on.
    QLoggingCategory::setFilterRules(QStringLiteral("kx30.telegrams.debug=true"));
    // Resets the logging rules when the function is left, also when a failed check returns early,
    // so the extra trace output does not spill into other tests.
    auto rules = qScopeGuard([] { QLoggingCategory::setFilterRules(QString()); });
    // startValues() leaves the cache at paired. It is set back before the module exists, so this
    // step reaches no slot of the module and writes no line of its own.
    ApplicationController::getInstance()->setBluetoothPaired(false); // the next report is a change
    BtModule module;
    QCOMPARE(module.property("btActive").toBool(), false);
    QSignalSpy spy(&module, &BtModule::btStateChanged);

    // Each expected line is announced before the call that writes it. An announced message that
    // does not appear fails the test, and that is how the logging itself is checked.
    QTest::ignoreMessage(QtDebugMsg, "bt modul: true");
    ApplicationController::getInstance()->setBluetoothPaired(true);
    QCOMPARE(module.property("btActive").toBool(), true);
    QCOMPARE(spy.count(), 1);

    QTest::ignoreMessage(QtDebugMsg, "bt modul: true");
    // The same value again, given straight to the slot: the line is logged once more, but the
    // signal count stays at 1.
    module.onBluetoothPairedChanged(true);
    QCOMPARE(spy.count(), 1);

    QTest::ignoreMessage(QtDebugMsg, "bt modul: false");
    // A real change does both: it logs its line and raises the count to 2.
    module.onBluetoothPairedChanged(false);
    QCOMPARE(module.property("btActive").toBool(), false);
    QCOMPARE(spy.count(), 2);
}

// No GUI is needed, so the tests run on a plain QCoreApplication.
QTEST_GUILESS_MAIN(TstCustomerSwitchControllers)
#include "tst_customerswitchcontrollers.moc"
