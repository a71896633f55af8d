// Comfort settings of the external display: comfort commands, comfort records and the
// fan profile scale.

#include <QtTest>

#include "comfortsetupcontroller.h"
#include "customerconversions.h"
#include "customertestsupport.h"
#include "enumproviderclass.h"

// Checks the comfort controller in both directions against the shared ApplicationController cache.
// Calls by method name must each give one telegram and move no property, while reports from the
// cache must reach the matching property through the controller's slots. The table-driven tests
// look up properties, slots and methods by name, so a rename shows up at run time and not at
// compile time. The cache is a singleton that outlives each controller, so a value set in one test
// is still there in the next. One table of reports feeds both reports() and everyRecordIsTold().
class TstComfortSetupController : public QObject
{
    Q_OBJECT

private slots:
    void startValues();
    void requests_data();
    void requests();
    void profileLevelToCode_data();
    void profileLevelToCode();
    void profileCodeToLevel_data();
    void profileCodeToLevel();
    void reports_data();
    void reports();
    void everyRecordIsTold_data();
    void everyRecordIsTold();
    void qmlWritesStoreAndSendNothing_data();
    void qmlWritesStoreAndSendNothing();
};

// Loads the cache with values that differ from the expected start values before the controller is
// built. A constructor that copied the cache would show true for the tanner and a real fan level
// instead of false and 255.
void TstComfortSetupController::startValues()
{
    // Nothing is taken from the cache, whatever it holds.
    ApplicationController *ac = ApplicationController::getInstance();
    ac->setComfortFaceTannerState(true);
    ac->setComfortFaceFanLevel(EnumProviderClass::HIGH);
    ComfortSetupController controller;
    // The fan levels start at 255, which lies outside the screen scale of 0 to 2, so the first
    // report of any level counts as a change.
    QCOMPARE(controller.property("faceFanLevel").toInt(), 255);
    QCOMPARE(controller.property("bodyFanLevel").toInt(), 255);
    QCOMPARE(controller.property("kalvorLevel").toInt(), 255);
    // The two enumeration properties start at -1, so a first report of a real source or mist
    // setting differs from the start value.
    QCOMPARE(controller.property("audioSourceState").toInt(), -1);
    QCOMPARE(controller.property("brumixIntensity").toInt(), -1);
    for (const char *name : {"bluetooth", "hasBluetooth", "faceTanner", "beautyLight", "aromaState",
                             "voiceControlState", "hasVoiceControl", "voiceGuide"})
        QCOMPARE(controller.property(name).toBool(), false);
    // Puts the singleton back, because the face tanner row of reports() later sets true and counts
    // on that being a change.
    ac->setComfortFaceTannerState(false);
    ac->setComfortFaceFanLevel(EnumProviderClass::PROFILE_UNDEFINED);
}

// Each row names a method, its one argument and the two payload bytes expected. The first byte
// picks the function and the second carries the value.
void TstComfortSetupController::requests_data()
{
    // Values must follow the column order and match the column types exactly. A bare string
    // literal would be stored as a QString, hence the explicit QByteArray around each name.
    QTest::addColumn<QByteArray>("member");
    QTest::addColumn<QVariant>("argument");
    QTest::addColumn<QByteArray>("payload");

    QTest::newRow("source sd card") << QByteArray("setAudioSourceState")
                                    << QVariant(int(EnumProviderClass::COMFORTSDCARD)) << bytes({0x0D, 0x85});
    QTest::newRow("source studio") << QByteArray("setAudioSourceState")
                                   << QVariant(int(EnumProviderClass::COMFORTSTUDIOCHANNEL)) << bytes({0x0D, 0x86});
    QTest::newRow("source bluetooth") << QByteArray("setAudioSourceState")
                                      << QVariant(int(EnumProviderClass::COMFORTBLUETOOTH)) << bytes({0x0D, 0x87});
    QTest::newRow("source off") << QByteArray("setAudioSourceState") << QVariant(int(EnumProviderClass::AUDIOOFF))
                                << bytes({0x0D, 0x80});
    // The on value depends on the function: 0x88 here and for the beauty light, but 0x81 for
    // aroma, voice guide, Bluetooth and voice control. Off is 0x80 for all of them.
    QTest::newRow("face tanner on is 0x88") << QByteArray("setFaceTanner") << QVariant(true) << bytes({0x03, 0x88});
    QTest::newRow("face tanner off") << QByteArray("setFaceTanner") << QVariant(false) << bytes({0x03, 0x80});
    QTest::newRow("beauty light on is 0x88") << QByteArray("setBeautyLight") << QVariant(true) << bytes({0x14, 0x88});
    QTest::newRow("beauty light off") << QByteArray("setBeautyLight") << QVariant(false) << bytes({0x14, 0x80});
    QTest::newRow("aroma on is 0x81") << QByteArray("setAromaState") << QVariant(true) << bytes({0x07, 0x81});
    QTest::newRow("aroma off") << QByteArray("setAromaState") << QVariant(false) << bytes({0x07, 0x80});
    QTest::newRow("voice guide is comfort code 0x0B") << QByteArray("setVoiceGuide") << QVariant(true)
                                                      << bytes({0x0B, 0x81});
    QTest::newRow("voice guide off") << QByteArray("setVoiceGuide") << QVariant(false) << bytes({0x0B, 0x80});
    QTest::newRow("mist face") << QByteArray("setBrumixIntensity")
                               << QVariant(int(EnumProviderClass::COMFORTBRUMIXFACE)) << bytes({0x08, 0x89});
    QTest::newRow("mist body") << QByteArray("setBrumixIntensity")
                               << QVariant(int(EnumProviderClass::COMFORTBRUMIXBODY)) << bytes({0x08, 0x8A});
    QTest::newRow("mist full") << QByteArray("setBrumixIntensity")
                               << QVariant(int(EnumProviderClass::COMFORTBRUMIXFULL)) << bytes({0x08, 0x8B});
    QTest::newRow("mist off") << QByteArray("setBrumixIntensity") << QVariant(int(EnumProviderClass::BRUMIXOFF))
                              << bytes({0x08, 0x80});
    QTest::newRow("bluetooth on") << QByteArray("setBluetooth") << QVariant(true) << bytes({0x13, 0x81});
    QTest::newRow("bluetooth off") << QByteArray("setBluetooth") << QVariant(false) << bytes({0x13, 0x80});
    // The fan rows pass a screen level and expect a profile code: 0 becomes 0x82, 2 becomes 0x84
    // and 1 becomes 0x88.
    QTest::newRow("face fan low") << QByteArray("setFaceFanLevel") << QVariant(0) << bytes({0x02, 0x82});
    QTest::newRow("body fan auto") << QByteArray("setBodyFanLevel") << QVariant(1) << bytes({0x01, 0x88});
    // A level beyond the scale is still sent, as auto, and is not rejected: 7 gives the same 0x88
    // as 1.
    QTest::newRow("body fan 7 is auto") << QByteArray("setBodyFanLevel") << QVariant(7) << bytes({0x01, 0x88});
    QTest::newRow("kalvor high") << QByteArray("setKalvorLevel") << QVariant(2) << bytes({0x06, 0x84});
    QTest::newRow("voice control on") << QByteArray("setVoiceControlState") << QVariant(true) << bytes({0x16, 0x81});
    QTest::newRow("voice control off") << QByteArray("setVoiceControlState") << QVariant(false)
                                       << bytes({0x16, 0x80});
}

// Calls one method by name and checks the complete outcome: a single telegram with the right
// receiver, command and payload, and no change in what the controller shows.
void TstComfortSetupController::requests()
{
    QFETCH(QByteArray, member);
    QFETCH(QVariant, argument);
    QFETCH(QByteArray, payload);

    ComfortSetupController controller;
    NotifyCounter notifications(&controller);
    TelegramRecorder recorder;
    QVERIFY(invokeByName(&controller, member.constData(), {argument}));
    QCOMPARE(recorder.sent.size(), 1);
    // The int casts give both sides of QCOMPARE the same type and make a failure print numbers.
    QCOMPARE(int(recorder.sent.at(0).receiver), 0x08);
    QCOMPARE(int(recorder.sent.at(0).command), 0xB0);
    // Comparing hex text makes a mismatch readable, for example "03 88" against "03 80".
    QCOMPARE(recorder.sent.at(0).data.toHex(' '), payload.toHex(' '));
    // A request alone moves no property. The shown value waits for the record that comes back, so
    // a refused request leaves the screen as it was.
    QCOMPARE(notifications.total(), 0);
}

// Only 0 and 2 have codes of their own. The other levels listed fall back to auto, among them 255,
// the value a controller holds before its first report.
void TstComfortSetupController::profileLevelToCode_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("code");
    QTest::newRow("0 low") << 0 << 0x82;
    QTest::newRow("1 auto") << 1 << 0x88;
    QTest::newRow("2 high") << 2 << 0x84;
    QTest::newRow("3 auto") << 3 << 0x88;
    QTest::newRow("255 auto") << 255 << 0x88;
}

void TstComfortSetupController::profileLevelToCode()
{
    QFETCH(int, level);
    QFETCH(int, code);
    // Tests the conversion directly, without a controller. The argument is narrowed to quint8, so
    // the levels in the table have to stay within 0 to 255.
    QCOMPARE(int(CustomerConversions::profileCodeFromLevel(quint8(level))), code);
}

// The reverse direction: 0x82 and 0x84 map to 0 and 2, and the remaining codes listed map to 1.
// Auto is therefore the answer for an undefined code too.
void TstComfortSetupController::profileCodeToLevel_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("level");
    QTest::newRow("low") << 0x82 << 0;
    QTest::newRow("high") << 0x84 << 2;
    QTest::newRow("auto") << 0x88 << 1;
    QTest::newRow("undefined 0 is auto") << 0x00 << 1;
    QTest::newRow("0xFF is auto") << 0xFF << 1;
}

// Through the controller: a comfort record's profile code lands on the screen scale,
// and only a changed screen level signals.
void TstComfortSetupController::profileCodeToLevel()
{
    QFETCH(int, code);
    QFETCH(int, level);

    ComfortSetupController controller;
    // The new controller stands at 255, so each row's first code is a change, even one that maps
    // to auto.
    QSignalSpy spy(&controller, &ComfortSetupController::faceFanLevelChanged);
    // Emits the cache's signal directly instead of calling its setter, so the record arrives
    // whatever value the cache holds at that moment.
    emit ApplicationController::getInstance()->comfortFaceFanLevelChanged(
        static_cast<EnumProviderClass::ProfileValue>(code));
    QCOMPARE(controller.property("faceFanLevel").toInt(), level);
    QCOMPARE(spy.count(), 1);
    // Another code on the same screen level: nothing to tell.
    const int sameLevelCode = (level == 1) ? (code == 0x88 ? 0x00 : 0x88) : code;
    emit ApplicationController::getInstance()->comfortFaceFanLevelChanged(
        static_cast<EnumProviderClass::ProfileValue>(sameLevelCode));
    QCOMPARE(spy.count(), 1);
}

void TstComfortSetupController::reports_data()
{
    // The report column drives the cache, while slot and reported allow the same record to be
    // handed straight to the controller. Expected is what the property must show, which differs
    // from reported where a value is converted.
    QTest::addColumn<CacheSetter>("report");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("expected");
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<QVariant>("reported");

    // Taking a CacheSetter parameter lets the lambdas below convert implicitly. Streamed directly
    // into the row, they would keep their own closure types and not match the column.
    auto row = [](const char *name, CacheSetter setter, const char *property, QVariant expected, const char *slot,
                  QVariant reported) {
        QTest::newRow(name) << setter << QByteArray(property) << expected << QByteArray(slot) << reported;
    };
    row("audio source",
        [](ApplicationController *ac) { ac->setComfortAudioSourceState(EnumProviderClass::COMFORTSDCARD); },
        "audioSourceState", int(EnumProviderClass::COMFORTSDCARD), "onAudioSourceStateChanged",
        int(EnumProviderClass::COMFORTSDCARD));
    row("bluetooth", [](ApplicationController *ac) { ac->setComfortBluetoothState(true); }, "bluetooth", true,
        "onBluetoothStateChanged", true);
    row("has bluetooth", [](ApplicationController *ac) { ac->setComfortHasBluetooth(true); }, "hasBluetooth", true,
        "onHasBluetoothChanged", true);
    row("face tanner", [](ApplicationController *ac) { ac->setComfortFaceTannerState(true); }, "faceTanner", true,
        "onFaceTannerStateChanged", true);
    row("beauty light", [](ApplicationController *ac) { ac->setComfortBeautyLight(true); }, "beautyLight", true,
        "onBeautyLightStateChanged", true);
    // The fan rows are where reported and expected differ: the record carries the profile LOW and
    // the property shows level 0. The kalvor row likewise turns HIGH into 2.
    row("body fan", [](ApplicationController *ac) { ac->setComfortBodyFanLevel(EnumProviderClass::LOW); },
        "bodyFanLevel", 0, "onBodyFanLevelChanged", int(EnumProviderClass::LOW));
    row("kalvor", [](ApplicationController *ac) { ac->setComfortKalvorLevel(EnumProviderClass::HIGH); },
        "kalvorLevel", 2, "onKalvorLevelChanged", int(EnumProviderClass::HIGH));
    row("aroma", [](ApplicationController *ac) { ac->setComfortAromaState(true); }, "aromaState", true,
        "onAromaStateChanged", true);
    row("voice control", [](ApplicationController *ac) { ac->setComfortVoiceControlState(true); },
        "voiceControlState", true, "onVoiceControlStateChanged", true);
    row("has voice control", [](ApplicationController *ac) { ac->setComfortHasVoiceControl(true); },
        "hasVoiceControl", true, "onHasVoiceControlChanged", true);
    row("voice guide", [](ApplicationController *ac) { ac->setComfortVoiceGuideState(true); }, "voiceGuide", true,
        "onVoiceGuideStateChanged", true);
    row("mist",
        [](ApplicationController *ac) { ac->setComfortBrumixIntensityState(EnumProviderClass::COMFORTBRUMIXBODY); },
        "brumixIntensity", int(EnumProviderClass::COMFORTBRUMIXBODY), "onBrumixIntensityStateChanged",
        int(EnumProviderClass::COMFORTBRUMIXBODY));
}

// Every comfort slot compares: the same record again signals nothing.
void TstComfortSetupController::reports()
{
    QFETCH(CacheSetter, report);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, expected);
    QFETCH(QByteArray, slot);
    QFETCH(QVariant, reported);

    ComfortSetupController controller;
    // The spy is found through the property's own NOTIFY signal, so the row needs no signal name,
    // and a property without one fails at the check below.
    QScopedPointer<QSignalSpy> spy(notifySpy(&controller, property.constData()));
    QVERIFY(spy);
    // Counts across the whole controller, so a record that also moved some other property would
    // raise the total above 1.
    NotifyCounter all(&controller);
    // Goes the full way: the cache setter emits, the connected slot stores the value and the
    // property notifies.
    report(ApplicationController::getInstance());
    QVERIFY2(sameValue(controller.property(property.constData()), expected),
             qPrintable(controller.property(property.constData()).toString()));
    QCOMPARE(spy->count(), 1);
    QCOMPARE(all.total(), 1);

    // Hands the record to the slot directly, because the repeat has to reach the controller even
    // if the cache holds back an unchanged value. It passes the raw record value and not the
    // converted one.
    QVERIFY(invokeByName(&controller, slot.constData(), {reported}));
    QVERIFY(sameValue(controller.property(property.constData()), expected));
    QCOMPARE(spy->count(), 1);
}

void TstComfortSetupController::everyRecordIsTold_data()
{
    // Uses the columns and rows of reports(), so a property added there is covered here as well.
    // The report column is simply not fetched.
    reports_data();
}

// Every record of a value is told after its NOTIFY, changed or not, so a switch or slider
// the customer set goes back to it; a QML assignment is no record.
void TstComfortSetupController::everyRecordIsTold()
{
    QFETCH(QByteArray, property);
    QFETCH(QVariant, expected);
    QFETCH(QByteArray, slot);
    QFETCH(QVariant, reported);

    ComfortSetupController controller;
    // Looked up by name: QML connects to it by name.
    QSignalSpy told(&controller, SIGNAL(valueReported(QString)));
    // A string-based spy on a signal that does not exist is only invalid at run time, so a
    // misspelt name has to be caught here.
    QVERIFY(told.isValid());
    QScopedPointer<QSignalSpy> notify(notifySpy(&controller, property.constData()));

    // Both rounds send the same record. After the first, told and notify both stand at 1; after
    // the second, told is at 2 and notify is still at 1.
    for (int round = 0; round < 2; ++round) {
        QVERIFY(invokeByName(&controller, slot.constData(), {reported}));
        QVERIFY(sameValue(controller.property(property.constData()), expected));
        QCOMPARE(told.count(), round + 1);
        // The signal carries the property name, so one connection in QML can tell which control
        // has to be set back.
        QCOMPARE(told.last().value(0).toString(), QString::fromLatin1(property));
    }
    // The first record changed the value, the second did not.
    QCOMPARE(notify->count(), 1);

    const QMetaProperty meta = controller.metaObject()->property(
        controller.metaObject()->indexOfProperty(property.constData()));
    // Read-only properties skip this part, since setProperty would return false for them.
    if (meta.isWritable()) {
        told.clear();
        // A flag is inverted and other values become 0, so one expression serves the rows of both
        // kinds.
        const QVariant other = reported.type() == QVariant::Bool ? QVariant(!reported.toBool()) : QVariant(0);
        QVERIFY(controller.setProperty(property.constData(), other));
        QCOMPARE(told.count(), 0);
    }
}

// A QML assignment compares, stores and emits; it never sends.
void TstComfortSetupController::qmlWritesStoreAndSendNothing_data()
{
    // The values are written as QML would assign them, on the screen scale and without conversion.
    // Each differs from the start value (false, 255 or -1), so the first write is a change.
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");

    QTest::newRow("faceTanner") << QByteArray("faceTanner") << QVariant(true);
    QTest::newRow("bluetooth") << QByteArray("bluetooth") << QVariant(true);
    QTest::newRow("beautyLight") << QByteArray("beautyLight") << QVariant(true);
    QTest::newRow("aromaState") << QByteArray("aromaState") << QVariant(true);
    QTest::newRow("voiceGuide") << QByteArray("voiceGuide") << QVariant(true);
    QTest::newRow("faceFanLevel") << QByteArray("faceFanLevel") << QVariant(2);
    QTest::newRow("bodyFanLevel") << QByteArray("bodyFanLevel") << QVariant(0);
    QTest::newRow("kalvorLevel") << QByteArray("kalvorLevel") << QVariant(1);
    QTest::newRow("audioSourceState") << QByteArray("audioSourceState")
                                      << QVariant(int(EnumProviderClass::COMFORTBLUETOOTH));
    QTest::newRow("brumixIntensity") << QByteArray("brumixIntensity")
                                     << QVariant(int(EnumProviderClass::COMFORTBRUMIXFULL));
}

void TstComfortSetupController::qmlWritesStoreAndSendNothing()
{
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);

    ComfortSetupController controller;
    QScopedPointer<QSignalSpy> spy(notifySpy(&controller, property.constData()));
    TelegramRecorder recorder;
    // The first write changes the value and must notify once. The identical write below must
    // succeed without a second signal, which keeps a two-way binding in QML from going round in
    // circles.
    QVERIFY(controller.setProperty(property.constData(), value));
    QVERIFY2(sameValue(controller.property(property.constData()), value),
             qPrintable(controller.property(property.constData()).toString()));
    QCOMPARE(spy->count(), 1);
    QVERIFY(controller.setProperty(property.constData(), value));
    QCOMPARE(spy->count(), 1);
    // Checked after both writes, so neither the changing nor the repeated assignment may have
    // produced a telegram.
    QCOMPARE(recorder.sent.size(), 0);
}

// Runs on a QCoreApplication without any GUI. The slots run in the order they are declared, each
// with its own _data table, and all share one cache.
QTEST_GUILESS_MAIN(TstComfortSetupController)
#include "tst_comfortsetupcontroller.moc"
