// Start view, session screen and maintenance controllers.

#include <QtTest>

#include "customertestsupport.h"
#include "defaulttanningcontroller.h"
#include "devicemaintenancecontroller.h"
#include "startviewcontroller.h"

using PassThrough = std::function<void(ApplicationController *, bool)>;
// Lets the function travel through the QVariant-based test table, that is addColumn and QFETCH.
// The bool is the flag value to report.
Q_DECLARE_METATYPE(PassThrough)

class TstStartViewControllers : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs initTestCase() once before the other slots. A slot ending in _data is no test
    // but fills the table for the slot of the same name, which then runs once per row, so both
    // names have to change together.
    void initTestCase();
    void startViewRequests_data();
    void startViewRequests();
    void intensityModeIsStoredSilently();
    void effectLightToggles_data();
    void effectLightToggles();
    void velnixLevels_data();
    void velnixLevels();
    void startViewReports_data();
    void startViewReports();
    void infoTextEmitsEveryWrite();
    void sessionTime_data();
    void sessionTime();
    void sessionScreenTexts();
    void lampsOff();
    void maintenanceFlags_data();
    void maintenanceFlags();
    void deviceCleaned();
};

void TstStartViewControllers::initTestCase()
{
    // The application registers the fixed-width type names at start; the level
    // properties are declared with them.
    qRegisterMetaType<unsigned char>("uint8_t");
    // Properties are read and written by name here, and a type known only by its alias has to be
    // registered before the QVariant conversion can work.
    qRegisterMetaType<unsigned short>("uint16_t");
}

void TstStartViewControllers::startViewRequests_data()
{
    // The member is either a property to write or a method to call, as the second column tells. An
    // invalid QVariant stands for a call without argument.
    QTest::addColumn<QByteArray>("member");
    QTest::addColumn<bool>("isPropertyWrite");
    QTest::addColumn<QVariant>("argument");
    QTest::addColumn<QByteArray>("payload");

    // The chosen program goes out unchanged as the second byte.
    QTest::newRow("program medium") << QByteArray("intensityMode") << true << QVariant(2) << bytes({0x17, 0x02});
    QTest::newRow("program belmora") << QByteArray("intensityMode") << true << QVariant(4) << bytes({0x17, 0x04});
    // Switching requests carry the state in the lowest bit with the top bit set as well: 0x81 for
    // on, 0x80 for off.
    QTest::newRow("pellix on") << QByteArray("setPellixLedState") << false << QVariant(true) << bytes({0x1D, 0x81});
    QTest::newRow("pellix off") << QByteArray("setPellixLedState") << false << QVariant(false) << bytes({0x1D, 0x80});
    QTest::newRow("doroka off") << QByteArray("onSendDorokaOff") << false << QVariant() << bytes({0x1B, 0x80});
}

void TstStartViewControllers::startViewRequests()
{
    QFETCH(QByteArray, member);
    QFETCH(bool, isPropertyWrite);
    QFETCH(QVariant, argument);
    QFETCH(QByteArray, payload);

    StartViewController controller;
    // Created before the requests, so that it sees every notification they might cause.
    NotifyCounter notifications(&controller);
    TelegramRecorder recorder;
    // The same request is made twice and must be sent twice; a comparison with the last value
    // would swallow the second one.
    for (int round = 1; round <= 2; ++round) {
        if (isPropertyWrite)
            QVERIFY(controller.setProperty(member.constData(), argument));
        else
            QVERIFY(invokeByName(&controller, member.constData(),
                                 argument.isValid() ? QVariantList{argument} : QVariantList{}));
        QCOMPARE(recorder.sent.size(), round);
        QCOMPARE(int(recorder.sent.last().receiver), 0x08);
        QCOMPARE(int(recorder.sent.last().command), 0xB1);
        // Compared as hex text, so that a failure prints readable bytes.
        QCOMPARE(recorder.sent.last().data.toHex(' '), payload.toHex(' '));
    }
    // A request alone does not announce a change to the screen.
    QCOMPARE(notifications.total(), 0);
}

void TstStartViewControllers::intensityModeIsStoredSilently()
{
    StartViewController controller;
    // Both values start at 0xFF, before a program has been chosen or confirmed.
    QCOMPARE(controller.property("intensityMode").toInt(), 0xFF);
    QCOMPARE(controller.property("verifyState").toInt(), 0xFF);
    QSignalSpy spy(&controller, &StartViewController::intensityChanged);
    QVERIFY(controller.setProperty("intensityMode", 2));
    // Neither the change from 0xFF to 2 nor the repeated write may emit; the spy is checked after
    // both.
    QVERIFY(controller.setProperty("intensityMode", 2));
    QCOMPARE(controller.property("intensityMode").toInt(), 2);
    QCOMPARE(spy.count(), 0);
    // The confirmed program is another value.
    QCOMPARE(controller.property("verifyState").toInt(), 0xFF);
}

void TstStartViewControllers::effectLightToggles_data()
{
    QTest::addColumn<int>("cachedState");
    QTest::addColumn<QByteArray>("payload");

    // The byte sent is the opposite of the cached state, not a copy of it: 0 gives 0x81, and a
    // non-zero value gives 0x80.
    QTest::newRow("off -> on") << 0 << bytes({0x0E, 0x81});
    QTest::newRow("on -> off") << 1 << bytes({0x0E, 0x80});
    QTest::newRow("any non-zero is on") << 0x81 << bytes({0x0E, 0x80});
}

void TstStartViewControllers::effectLightToggles()
{
    QFETCH(int, cachedState);
    QFETCH(QByteArray, payload);

    // The cache belongs to the shared ApplicationController and outlives the row, so each row sets
    // its own starting state.
    ApplicationController::getInstance()->setEffectIlluminationState(uchar(cachedState));
    StartViewController controller;
    TelegramRecorder recorder;
    QVERIFY(invokeByName(&controller, "onEffectIlluminationStateChanged", {}));
    // The slot takes no argument, so the new state can only come from the cache.
    QCOMPARE(recorder.sent.size(), 1);
    QCOMPARE(int(recorder.sent.at(0).command), 0xB1);
    QCOMPARE(recorder.sent.at(0).data.toHex(' '), payload.toHex(' '));
}

// Reported Velnix value -> levels read back; a level write -> the byte sent, with the
// other nibble kept and the written level cut to four bits.
void TstStartViewControllers::velnixLevels_data()
{
    // The low four bits of the reported value are the tanning level, the next four the skin level.
    QTest::addColumn<int>("reported"); // -1: nothing reported yet
    QTest::addColumn<int>("tanLevel");
    QTest::addColumn<int>("skinLevel");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<int>("written");
    QTest::addColumn<int>("sentByte");

    // Without a report both levels read 15, as if 0xFF were stored. Writing tan 2 keeps the upper
    // nibble: 0xF0 | 0x02 = 0xF2.
    QTest::newRow("unreported, tan") << -1 << 15 << 15 << QByteArray("tanningLevel") << 2 << 0xF2;
    QTest::newRow("unreported, skin") << -1 << 15 << 15 << QByteArray("skinLevel") << 0 << 0x0F;
    // 0x21 reads as tan 1 and skin 2. Writing tan 3 replaces the low nibble and gives 0x23.
    QTest::newRow("0x21, tan 3") << 0x21 << 1 << 2 << QByteArray("tanningLevel") << 3 << 0x23;
    QTest::newRow("0x21, skin 1") << 0x21 << 1 << 2 << QByteArray("skinLevel") << 1 << 0x11;
    QTest::newRow("0xA5, tan 0") << 0xA5 << 5 << 10 << QByteArray("tanningLevel") << 0 << 0xA0;
    QTest::newRow("0xA5, skin 3") << 0xA5 << 5 << 10 << QByteArray("skinLevel") << 3 << 0x35;
    // Only 0x34 of 0x1234 counts, so tan is 4 and skin is 3. Writing skin 2 gives 0x24.
    QTest::newRow("high byte is not a level") << 0x1234 << 4 << 3 << QByteArray("skinLevel") << 2 << 0x24;
    // 0x13 is cut to 3 before it is merged. Without the cut, its upper bits would spill into the
    // skin level.
    QTest::newRow("tan wider than a nibble") << 0x21 << 1 << 2 << QByteArray("tanningLevel") << 0x13 << 0x23;
    // 0x1F is cut to 0xF and moved up: 0xF0 | 0x01 = 0xF1.
    QTest::newRow("skin wider than a nibble") << 0x21 << 1 << 2 << QByteArray("skinLevel") << 0x1F << 0xF1;
}

void TstStartViewControllers::velnixLevels()
{
    QFETCH(int, reported);
    QFETCH(int, tanLevel);
    QFETCH(int, skinLevel);
    QFETCH(QByteArray, property);
    QFETCH(int, written);
    QFETCH(int, sentByte);

    StartViewController controller;
    // The rows with -1 leave the controller as constructed.
    if (reported >= 0)
        QVERIFY(invokeByName(&controller, "onVelnixChanged", {reported}));
    QCOMPARE(controller.property("tanningLevel").toInt(), tanLevel);
    QCOMPARE(controller.property("skinLevel").toInt(), skinLevel);

    TelegramRecorder recorder;
    // Created after the report, so it counts only what the write itself triggers.
    QSignalSpy levels(&controller, &StartViewController::velnixValChanged);
    QVERIFY(controller.setProperty(property.constData(), written));
    QCOMPARE(recorder.sent.size(), 1);
    QCOMPARE(int(recorder.sent.at(0).command), 0xB1);
    // Both levels share one byte, so writing one of them sends the other along with its last
    // reported value.
    QCOMPARE(recorder.sent.at(0).data.toHex(' '), bytes({0x14, sentByte}).toHex(' '));
    // Unchanged until the echo.
    QCOMPARE(controller.property("tanningLevel").toInt(), tanLevel);
    QCOMPARE(controller.property("skinLevel").toInt(), skinLevel);
    QCOMPARE(levels.count(), 0);
}

void TstStartViewControllers::startViewReports_data()
{
    // Each row gives two ways to the same value: a report through ApplicationController, which
    // tests the connection, and a direct call of the slot, which tests the comparison in it.
    QTest::addColumn<CacheSetter>("report");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("expected");
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<QVariant>("slotArgument");

    QTest::newRow("confirmed program")
        << CacheSetter([](ApplicationController *ac) { ac->setTanningProgram(3); })
        << QByteArray("verifyState") << QVariant(3) << QByteArray("onTanningProgramChanged") << QVariant(3);
    // The low nibble of 0x32 is the tanning level 2.
    QTest::newRow("velnix")
        << CacheSetter([](ApplicationController *ac) { ac->setVelnix(0x0032); })
        << QByteArray("tanningLevel") << QVariant(2) << QByteArray("onVelnixChanged") << QVariant(0x0032);
    // The signal is emitted directly, without going through a setter, so the row depends on the
    // connection alone and not on a cached value.
    QTest::newRow("sensitive exists")
        << CacheSetter([](ApplicationController *ac) { emit ac->tanningProgramSensitiveExistChanged(true); })
        << QByteArray("tanningProgramSensitiveExist") << QVariant(true)
        << QByteArray("onTanningProgramSensitiveExistChanged") << QVariant(true);
    QTest::newRow("medium exists")
        << CacheSetter([](ApplicationController *ac) { emit ac->tanningProgramMediumExistChanged(true); })
        << QByteArray("tanningProgramMediumExist") << QVariant(true)
        << QByteArray("onTanningProgramMediumExistChanged") << QVariant(true);
    QTest::newRow("intensive exists")
        << CacheSetter([](ApplicationController *ac) { emit ac->tanningProgramIntensiveExistChanged(true); })
        << QByteArray("tanningProgramIntensiveExist") << QVariant(true)
        << QByteArray("onTanningProgramIntensiveExistChanged") << QVariant(true);
    QTest::newRow("no program")
        << CacheSetter([](ApplicationController *ac) { emit ac->noTanningProgramExist(true); })
        << QByteArray("noTanningProgramExist") << QVariant(true)
        << QByteArray("onNoTanningProgramExistChanged") << QVariant(true);
    QTest::newRow("pellix led")
        << CacheSetter([](ApplicationController *ac) { emit ac->pellixLedStateChanged(true); })
        << QByteArray("pellixLedState") << QVariant(true) << QByteArray("onPellixLedStateChanged") << QVariant(true);
}

// All start-view slots compare.
void TstStartViewControllers::startViewReports()
{
    QFETCH(CacheSetter, report);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, expected);
    QFETCH(QByteArray, slot);
    QFETCH(QVariant, slotArgument);

    StartViewController controller;
    // Finds the notify signal through the property's name; the scoped pointer frees the spy at the
    // end of the row.
    QScopedPointer<QSignalSpy> spy(notifySpy(&controller, property.constData()));
    QVERIFY(spy);
    // The controller has to exist by now, as it learns of the report through its connection.
    report(ApplicationController::getInstance());
    QVERIFY2(sameValue(controller.property(property.constData()), expected),
             qPrintable(controller.property(property.constData()).toString()));
    QCOMPARE(spy->count(), 1);
    // The program-exist signals carry the new value.
    if (spy->at(0).size() == 1)
        QCOMPARE(spy->at(0).at(0), expected);

    // The value is already stored by the report, so the direct call must leave the count at 1.
    QVERIFY(invokeByName(&controller, slot.constData(), {slotArgument}));
    QCOMPARE(spy->count(), 1);
}

void TstStartViewControllers::infoTextEmitsEveryWrite()
{
    StartViewController controller;
    QSignalSpy spy(&controller, &StartViewController::infoTextChanged);
    QVERIFY(controller.setProperty("infoText", QStringLiteral("Willkommen")));
    // The equal text is written on purpose: the second write has to emit as well.
    QVERIFY(controller.setProperty("infoText", QStringLiteral("Willkommen")));
    QCOMPARE(controller.property("infoText").toString(), QStringLiteral("Willkommen"));
    QCOMPARE(spy.count(), 2);
    // The text for the external display is kept apart and stays empty.
    QCOMPARE(controller.property("infoTextExternal").toString(), QString());
}

// Remaining seconds -> the countdown text; minutes do not wrap at an hour.
void TstStartViewControllers::sessionTime_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("text");

    // Minutes are seconds / 60 and the rest is seconds % 60, each padded to at least two digits.
    QTest::newRow("0") << 0 << "00:00";
    QTest::newRow("9") << 9 << "00:09";
    QTest::newRow("59") << 59 << "00:59";
    QTest::newRow("60") << 60 << "01:00";
    QTest::newRow("600") << 600 << "10:00";
    QTest::newRow("3599") << 3599 << "59:59";
    QTest::newRow("3600") << 3600 << "60:00";
    QTest::newRow("3661") << 3661 << "61:01";
    QTest::newRow("5999") << 5999 << "99:59";
    // From 100 minutes on the text grows to three digits and more instead of being cut.
    QTest::newRow("6000") << 6000 << "100:00";
    // The largest 16-bit value: 1092 * 60 = 65520, which leaves 15 seconds.
    QTest::newRow("65535") << 65535 << "1092:15";
}

void TstStartViewControllers::sessionTime()
{
    QFETCH(int, seconds);
    QFETCH(QString, text);

    DefaultTanningController controller;
    ApplicationController *ac = ApplicationController::getInstance();
    // For 65535 the sum wraps to 0 in 16 bits, which still differs from the value reported next.
    ac->setCurrentSessionTime(uint16_t(seconds + 1)); // makes the next report a change
    // Created after the preparing report, so that one is not counted.
    QSignalSpy spy(&controller, &DefaultTanningController::timerTimeChanged);
    ac->setCurrentSessionTime(uint16_t(seconds));
    QCOMPARE(controller.property("timerTime").toString(), text);
    QCOMPARE(spy.count(), 1);
    // Stored and emitted on every report, equal or not.
    QVERIFY(invokeByName(&controller, "onSessionTimeChanged", {seconds}));
    QCOMPARE(controller.property("timerTime").toString(), text);
    QCOMPARE(spy.count(), 2);
}

void TstStartViewControllers::sessionScreenTexts()
{
    DefaultTanningController controller;
    // All texts start empty, before a session or a track has been reported.
    for (const char *name : {"audioDir", "musicInterpreter", "musicTitel", "musicGenre", "timerTime"})
        QCOMPARE(controller.property(name).toString(), QString());

    const struct {
        const char *setter;
        const char *property;
    } texts[] = {
        {"setAudioDir", "audioDir"},
        {"setMusicInterpreter", "musicInterpreter"},
        {"setMusicTitel", "musicTitel"},
        {"setMusicGenre", "musicGenre"},
    };
    // Each setter gets the same text twice and must emit both times, so these setters do not
    // compare. A new spy per property keeps the counts apart.
    for (const auto &t : texts) {
        QScopedPointer<QSignalSpy> spy(notifySpy(&controller, t.property));
        QVERIFY(invokeByName(&controller, t.setter, {QStringLiteral("Rock")}));
        QVERIFY(invokeByName(&controller, t.setter, {QStringLiteral("Rock")}));
        QCOMPARE(controller.property(t.property).toString(), QStringLiteral("Rock"));
        QCOMPARE(spy->count(), 2);
    }
    // The interpreter is also a QML write.
    QVERIFY(controller.setProperty("musicInterpreter", QStringLiteral("")));
    // QString treats null and empty strings as equal, so this holds for the empty text written
    // above.
    QCOMPARE(controller.property("musicInterpreter").toString(), QString());
}

void TstStartViewControllers::lampsOff()
{
    DefaultTanningController controller;
    QCOMPARE(controller.property("lampsOff").toBool(), false);
    QSignalSpy spy(&controller, &DefaultTanningController::lampsStateOffChanged);

    // Goes through the shared ApplicationController and so tests the connection; the direct slot
    // call further down bypasses it.
    ApplicationController::getInstance()->setLampsStateOff(true);
    QCOMPARE(controller.property("lampsOff").toBool(), true);
    QCOMPARE(spy.count(), 1);
    // A report equal to the stored flag still emits.
    QVERIFY(invokeByName(&controller, "onlampsStateOffChanged", {true}));
    QCOMPARE(spy.count(), 2);
    // A QML write compares and sends nothing.
    TelegramRecorder recorder;
    // The flag is already true, so the count stays at 2. Unlike the slot, the property write
    // filters equal values.
    QVERIFY(controller.setProperty("lampsOff", true));
    QCOMPARE(spy.count(), 2);
    QVERIFY(controller.setProperty("lampsOff", false));
    QCOMPARE(controller.property("lampsOff").toBool(), false);
    // Three in all: the first report, the equal report and the one write that changed the flag.
    QCOMPARE(spy.count(), 3);
    QCOMPARE(recorder.sent.size(), 0);
}

void TstStartViewControllers::maintenanceFlags_data()
{
    QTest::addColumn<PassThrough>("report");
    QTest::addColumn<QByteArray>("property");

    // Builds a row from a property and the signal that feeds it. The property name also names the
    // row, so a failure shows at once which flag is affected.
    auto row = [](const char *property, void (ApplicationController::*signal)(bool)) {
        // The signal is captured by value as a member pointer, since the function runs long after
        // this lambda has returned. "emit" expands to nothing, so this is a plain call through
        // that pointer.
        QTest::newRow(property) << PassThrough([signal](ApplicationController *ac, bool v) { emit(ac->*signal)(v); })
                                << QByteArray(property);
    };
    row("lampsOperatingHoursExpired", &ApplicationController::lampsOperatingHoursExpiredChanged);
    row("lampOutputReduced", &ApplicationController::lampOutputReducedChanged);
    // The string is resolved at run time, so it has to match the controller's property letter for
    // letter; the compiler checks only the signal.
    row("highPressureLampsOpertingHoursExpired", &ApplicationController::highPressureLampsOpertingHoursExpiredChanged);
    row("shoulderTannerLampsOpertingHoursExpired",
        &ApplicationController::shoulderTannerLampsOpertingHoursExpiredChanged);
    row("airFilterOperatingHoursExpired", &ApplicationController::airFilterOperatingHoursExpiredChanged);
    row("airConditionOperatingHoursExpired", &ApplicationController::airConditionOperatingHoursExpiredChanged);
    row("brumixOperatingHoursExpired", &ApplicationController::brumixOperatingHoursExpiredChanged);
    row("aromaOperatingHoursExpired", &ApplicationController::aromaOperatingHoursExpiredChanged);
}

void TstStartViewControllers::maintenanceFlags()
{
    QFETCH(PassThrough, report);
    QFETCH(QByteArray, property);

    DeviceMaintenanceController controller;
    // A flag is off until it is reported.
    QCOMPARE(controller.property(property.constData()).toBool(), false);
    QScopedPointer<QSignalSpy> spy(notifySpy(&controller, property.constData()));
    QVERIFY(spy);
    // Counts the notifications of the whole controller, next to the spy on the one property.
    NotifyCounter all(&controller);
    ApplicationController *ac = ApplicationController::getInstance();

    report(ac, true);
    QCOMPARE(controller.property(property.constData()).toBool(), true);
    QCOMPARE(spy->count(), 1);
    // An equal report must not emit again, unlike the lamps-off slot of the session screen.
    report(ac, true);
    QCOMPARE(spy->count(), 1);
    report(ac, false);
    QCOMPARE(controller.property(property.constData()).toBool(), false);
    QCOMPARE(spy->count(), 2);
    // Only this flag moved.
    QCOMPARE(all.total(), 2);
}

void TstStartViewControllers::deviceCleaned()
{
    DeviceMaintenanceController controller;
    TelegramRecorder recorder;
    QVERIFY(invokeByName(&controller, "deviceCleaned", {}));
    // One call makes one telegram, sent without any report having come in before.
    QCOMPARE(recorder.sent.size(), 1);
    QCOMPARE(int(recorder.sent.at(0).receiver), 0x08);
    QCOMPARE(int(recorder.sent.at(0).command), 0xB1);
    // The second byte has the same form as the switch-on requests of the start view, 0x81.
    QCOMPARE(recorder.sent.at(0).data.toHex(' '), bytes({0x0C, 0x81}).toHex(' '));
}

// Runs on a QCoreApplication, as the controllers are tested without any window, so no display is
// needed.
QTEST_GUILESS_MAIN(TstStartViewControllers)
#include "tst_startviewcontrollers.moc"
