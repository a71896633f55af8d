// Tanning status, the flag word, the update-flag window and the unit states,
// all sent through the telegram manager as the main control sends them.
#include <QtTest>

#include "applicationcontroller.h"
#include "enumproviderclass.h"
#include "kx30telegrammanager.h"
#include "tst_decodersupport.h"

using namespace decodertest;

// Feeds hand-built telegrams to two shared objects and checks the values they hold afterwards as
// well as the signals they emit. A command byte and its payload go in through deliverMain; the
// manager keeps some results itself, such as the session, cooling, clean and update flags, and the
// rest is read back from the application controller. Signal recorders are created after the
// preparation of a check, so that only the telegram under test is counted. Both objects outlive
// the single test slots and rows, so state carries over: Qt Test runs the slots in declaration
// order, and some checks depend on what has or has not been reported before them.
class DecoderStatusTest : public QObject
{
    Q_OBJECT

private:
    // Both pointers are fetched once in initTestCase through getInstance and are not deleted here.
    // A setting changed by one test is still in force in the next unless that test puts it back.
    ApplicationController* app = nullptr;
    Kx30TelegramManager* manager = nullptr;

    // Brings the three state flags to a known start. tanningStatus sets all three, so a "0" in its
    // expected string proves that the telegram cleared that flag, and a "1" that it was kept or
    // set again.
    void setFlags(bool session, bool cooling, bool clean)
    {
        manager->setIsTanningSession(session);
        manager->setIsCoolingState(cooling);
        manager->setIsCleanDeviceState(clean);
    }

private slots:
    // Qt Test runs this once before the other slots. The window of 150 keeps
    // updateFlagWindowSuppressesTanningStatus short, because that test has to wait until the
    // window has run out.
    void initTestCase()
    {
        registerTypes();
        setDisplayType(1);
        app = ApplicationController::getInstance();
        manager = Kx30TelegramManager::getInstance();
        stopStartupTimer();
        manager->setLogInterval(0); // every line is checked
        manager->setUpdateFlagWindow(150);
    }

    void commandZeroIsReportedAsUnknown()
    {
        AllSignals appSignals(app);
        // ignoreMessage also demands the message: the test fails if it is not logged. The optional
        // quotes in the pattern are there because qDebug prints a QString in quotes but a plain C
        // string without them.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^\"?Unknown telegram!\"?$"));
        deliverMain(0x00, bytes({ 0x46 }));
        QVERIFY(appSignals.emitted().isEmpty());
    }

    // Each row names the one screen signal expected for a status byte, or "" for none, and the
    // flags left over from "111". For example "100" for the session letters means that session
    // stays on while cooling and clean are cleared.
    void tanningStatus_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("screenSignal");
        QTest::addColumn<bool>("loginView");
        QTest::addColumn<bool>("error2Mode");
        QTest::addColumn<QString>("flagsAfter"); // session, cooling, clean from start "111"

        QTest::newRow("shutdown") << 0x10 << "goToEmergencyOffState" << false << false << "101";
        QTest::newRow("booting") << 0x11 << "goToBootingState" << false << false << "000";
        for (char c : { 'A', 'B', 'D', 'M', 'X' })
            QTest::newRow(qPrintable(QString("session %1").arg(c))) << int(c) << "goToSessionModeState" << false << false << "100";
        QTest::newRow("standby F") << int('F') << "goToStandbyModeState" << false << false << "000";
        QTest::newRow("preparation V") << int('V') << "goToStandbyModeState" << false << false << "000";
        // The login view holds back only the screen change. The flags are still updated, so this
        // row ends with "000" just like the plain standby row.
        QTest::newRow("standby in login view") << int('F') << "" << true << false << "000";
        // This row also emits no screen signal, but unlike the unknown statuses below it leaves
        // the three flags alone and logs no message.
        QTest::newRow("doroka I changes nothing") << int('I') << "" << false << false << "111";
        QTest::newRow("cool-down N") << int('N') << "goToCoolDownState" << false << false << "010";
        QTest::newRow("setup P") << int('P') << "goToSetupState" << false << false << "000";
        QTest::newRow("test Q") << int('Q') << "goToServiceState" << false << false << "000";
        QTest::newRow("wait clean R") << int('R') << "goToCleanDeviceState" << false << false << "001";
        QTest::newRow("error S") << int('S') << "goToErrorState" << false << false << "000";
        QTest::newRow("error S in error-2 mode") << int('S') << "goToError2State" << false << true << "000";
        // Error-2 mode is on as well here, which shows that the login view wins over both error
        // screens.
        QTest::newRow("error S in login view") << int('S') << "" << true << true << "000";
        QTest::newRow("unknown Z") << int('Z') << "" << false << false << "000";
        QTest::newRow("unknown 0") << 0 << "" << false << false << "000";
    }

    // Runs one status row: set login view, error mode and flags, deliver the telegram, then
    // compare screen signal, flags and stored values. The modes are set back at the end because
    // the following rows and tests use the same objects.
    void tanningStatus()
    {
        QFETCH(int, status);
        QFETCH(QString, screenSignal);
        QFETCH(bool, loginView);
        QFETCH(bool, error2Mode);
        QFETCH(QString, flagsAfter);

        if (loginView)
            manager->setIsPsmLoginView(true);
        app->setError2Mode(error2Mode);
        setFlags(true, true, true);
        // None of the rows uses 0xFF as its status, so the later comparison can only succeed if
        // the telegram itself stored the status byte.
        app->setLastTanningStatus(0xFF);

        AllSignals appSignals(app);
        // Eleven bytes make a complete report: the status, two bytes left at 0, the session time
        // in bytes 3 and 4, the cool-down time in bytes 5 and 6, and the flag word in bytes 7 to
        // 10. Times have the low byte first, so 0x10, 0x00 is 16 and 0x20, 0x00 is 32.
        const QByteArray data = bytes({ status, 0, 0, 0x10, 0x00, 0x20, 0x00, 0, 0, 0, 0 });
        // Only the "unknown Z" and "unknown 0" rows meet this condition. The message must then
        // match the hex dump of the whole payload, which for Z starts with "5a 00 00 10". In the
        // other rows without a screen signal no such message is expected, because 'I' and the
        // login view are known cases.
        if (screenSignal.isEmpty() && status != 'I' && !loginView)
            QTest::ignoreMessage(QtDebugMsg, qPrintable("unknown tanning status: " + QString::fromLatin1(data.toHex(' '))));
        deliverMain(0x20, data);

        QStringList screens;
        // The same telegram also emits the signals of the flag word, so the list is reduced to the
        // screen changes before it is compared. Comparing the list and not just one name also
        // catches a second screen signal.
        for (const QString& name : appSignals.emitted()) {
            if (name.startsWith("goTo"))
                screens.append(name);
        }
        QCOMPARE(screens, screenSignal.isEmpty() ? QStringList() : QStringList { screenSignal });
        // The digits stand in the order session, cooling, clean, the same as in the flagsAfter
        // column.
        const QString flags = QString("%1%2%3").arg(int(manager->isTanningSession()))
                                  .arg(int(manager->isCoolingState())).arg(int(manager->isCleanDeviceState()));
        QCOMPARE(flags, flagsAfter);
        // Every status byte is remembered, the session and cool-down times are taken.
        QCOMPARE(int(app->lastTanningStatus()), status);
        QCOMPARE(int(app->currentSessionTime()), 0x10);
        QCOMPARE(int(app->coolDownTime()), 0x20);

        if (loginView)
            manager->setIsPsmLoginView(false);
        // Needs no condition, unlike the login view above, since false is also the value that most
        // rows ran with.
        app->setError2Mode(false);
    }

    // The flag word follows the seven head bytes with its low byte first, so bit n lies in byte n
    // / 8 of the word. Bit 19, for example, is byte 2, bit 3, which gives 0x08 in the third place.
    // The trueSignals column lists the signals that must carry true; the others must carry false.
    void flagWord_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QStringList>("trueSignals");
        QTest::addColumn<bool>("guiActive");

        // Status 'F' with session time 1 and cool-down time 2. Even the shortest row adds a byte
        // to this head and so reaches the eight bytes that the times need.
        const QByteArray head = bytes({ 'F', 0, 0, 1, 0, 2, 0 });
        QTest::newRow("no flags") << head + bytes({ 0, 0, 0, 0 }) << QStringList() << false;
        QTest::newRow("bit 7 brumix") << head + bytes({ 0x80, 0, 0, 0 })
                                      << QStringList { "brumixOperatingHoursExpiredChanged" } << false;
        QTest::newRow("bit 8 lamps") << head + bytes({ 0, 0x01, 0, 0 })
                                     << QStringList { "lampsOperatingHoursExpiredChanged" } << false;
        QTest::newRow("bit 19 lamps too") << head + bytes({ 0, 0, 0x08, 0 })
                                          << QStringList { "lampsOperatingHoursExpiredChanged" } << false;
        QTest::newRow("bit 11 aroma") << head + bytes({ 0, 0x08, 0, 0 })
                                      << QStringList { "aromaOperatingHoursExpiredChanged" } << false;
        // 0x17 is binary 10111, so bits 0, 1, 2 and 4 of the third byte are set, which are bits
        // 16, 17, 18 and 20 of the word. Bit 19 is left out because it belongs to the lamps.
        QTest::newRow("bits 16 17 18 20") << head + bytes({ 0, 0, 0x17, 0 })
                                          << QStringList { "highPressureLampsOpertingHoursExpiredChanged",
                                                           "shoulderTannerLampsOpertingHoursExpiredChanged",
                                                           "airFilterOperatingHoursExpiredChanged",
                                                           "airConditionOperatingHoursExpiredChanged" }
                                          << false;
        // This bit ends up in the manager and not in one of the nine controller signals, hence the
        // empty list and a column of its own.
        QTest::newRow("bit 24 gui active") << head + bytes({ 0, 0, 0, 0x01 }) << QStringList() << true;
        // 0x14 has bits 2 and 4 set, which are bits 26 and 28 in the last byte of the word.
        QTest::newRow("bits 26 28") << head + bytes({ 0, 0, 0, 0x14 })
                                    << QStringList { "lampOutputReducedChanged", "error2ShowInfoButtonChanged" } << false;
        QTest::newRow("all set") << head + bytes({ 0xFF, 0xFF, 0xFF, 0xFF })
                                 << QStringList { "lampsOperatingHoursExpiredChanged", "lampOutputReducedChanged",
                                                  "highPressureLampsOpertingHoursExpiredChanged",
                                                  "shoulderTannerLampsOpertingHoursExpiredChanged",
                                                  "airFilterOperatingHoursExpiredChanged",
                                                  "airConditionOperatingHoursExpiredChanged",
                                                  "brumixOperatingHoursExpiredChanged",
                                                  "aromaOperatingHoursExpiredChanged", "error2ShowInfoButtonChanged" }
                                 << true;
        // Ten bytes: the flag word is incomplete and counts as 0.
        QTest::newRow("ten bytes") << head + bytes({ 0xFF, 0xFF, 0xFF }) << QStringList() << false;
        // Just long enough for the two times, which are still taken, while the single flag byte is
        // not evaluated.
        QTest::newRow("eight bytes") << head + bytes({ 0xFF }) << QStringList() << false;
    }

    // Delivers one payload and checks the argument of each of the nine signals, then the manager's
    // GUI state and the two times. The times are checked in each row to show that an incomplete
    // flag word does not hold them back.
    void flagWord()
    {
        QFETCH(QByteArray, data);
        QFETCH(QStringList, trueSignals);
        QFETCH(bool, guiActive);

        const QStringList all { "lampsOperatingHoursExpiredChanged", "lampOutputReducedChanged",
                                "highPressureLampsOpertingHoursExpiredChanged",
                                "shoulderTannerLampsOpertingHoursExpiredChanged",
                                "airFilterOperatingHoursExpiredChanged", "airConditionOperatingHoursExpiredChanged",
                                "brumixOperatingHoursExpiredChanged", "aromaOperatingHoursExpiredChanged",
                                "error2ShowInfoButtonChanged" };
        // Starts from the opposite of the expected value, so that the check below fails if the
        // telegram does not write it.
        manager->setIsGraphicalUIActive(!guiActive);
        AllSignals appSignals(app);
        deliverMain(0x20, data);

        // All nine are emitted on every telegram, changed or not.
        for (const QString& name : all) {
            QCOMPARE(appSignals.count(name), 1);
            // Signals not named in the row must arrive with false. A bit wired to the wrong signal
            // therefore shows up twice: once as a missing true and once as an unexpected one.
            QCOMPARE(appSignals.last(name).at(0).toBool(), trueSignals.contains(name));
        }
        QCOMPARE(manager->isGraphicalUIActive(), guiActive);
        QCOMPARE(int(app->currentSessionTime()), 1);
        QCOMPARE(int(app->coolDownTime()), 2);
    }

    // Seven bytes would already hold both times completely, yet they must stay untouched: the
    // preset 0x1234 and 0x5678 remain and the nines are not taken. With an eighth byte they are
    // read, low byte first: 0x2C, 0x01 is 0x012C, which is 300, and 0x3C, 0x00 is 60.
    void sessionTimesNeedEightBytes()
    {
        app->setCurrentSessionTime(0x1234);
        app->setCoolDownTime(0x5678);
        deliverMain(0x20, bytes({ 'F', 0, 0, 9, 9, 9, 9 }));
        QCOMPARE(int(app->currentSessionTime()), 0x1234);
        QCOMPARE(int(app->coolDownTime()), 0x5678);
        deliverMain(0x20, bytes({ 'F', 0, 0, 0x2C, 0x01, 0x3C, 0x00, 0 }));
        QCOMPARE(int(app->currentSessionTime()), 300);
        QCOMPARE(int(app->coolDownTime()), 60);
    }

    // Without a status byte nothing may be decoded, so neither object may emit a signal, not even
    // those that otherwise come with each report.
    void emptyTanningStatusIsIgnored()
    {
        AllSignals appSignals(app);
        AllSignals managerSignals(manager);
        deliverMain(0x20);
        QVERIFY(appSignals.emitted().isEmpty());
        QVERIFY(managerSignals.emitted().isEmpty());
    }

    // A telegram 0x24 opens the window, a status inside it must be dropped, and the same status
    // after it must be accepted. Only tanning status is held back; unit states get through.
    void updateFlagWindowSuppressesTanningStatus()
    {
        // Gives the stored status a value different from the 'S' sent later, so that a dropped
        // telegram can be told from an accepted one.
        app->setLastTanningStatus('F');
        AllSignals appSignals(app);
        deliverMain(0x24, bytes({ 1 }));
        QCOMPARE(appSignals.count("goToUpdateState"), 1);
        QVERIFY(manager->updateFlag());

        // Drops the signals of the update telegram, so that the next check sees only what the
        // suppressed status would cause.
        appSignals.clear();
        deliverMain(0x20, bytes({ 'S', 0, 0, 1, 0, 1, 0, 0, 0, 0, 0 }));
        QVERIFY(appSignals.emitted().isEmpty());
        QCOMPARE(int(app->lastTanningStatus()), int('F'));

        // Unit states are decoded meanwhile.
        deliverMain(0x21, bytes({ 0x1F, 42 }));
        QCOMPARE(int(app->audioBass()), 42);

        // Keeps the event loop running while it waits, which the end of the window needs. 5000 ms
        // is only the upper limit; the check goes on as soon as the flag is cleared. The window
        // itself was set to 150 in initTestCase.
        QTRY_VERIFY_WITH_TIMEOUT(!manager->updateFlag(), 5000);
        deliverMain(0x20, bytes({ 'S', 0, 0, 1, 0, 1, 0, 0, 0, 0, 0 }));
        // Expects the plain error screen, which relies on tanningStatus having switched error-2
        // mode and the login view off again.
        QCOMPARE(appSignals.count("goToErrorState"), 1);
        QCOMPARE(int(app->lastTanningStatus()), int('S'));
    }

    // A report for a fan or lamp holds the unit, the level, a state byte, the minimum, the maximum
    // and a closing byte. The body fan must not have reported a nonzero minimum before this test,
    // or its key would already be in the map. Reports that do so, such as those in
    // shortReportChangesNothing, therefore have to come later in the class.
    void fanAndLampLimits()
    {
        // An absent limit reads as 0: a minimum of 0 is not stored, a maximum is.
        QSignalSpy fanLimits(app, &ApplicationController::fanMinMaxValueChanged);
        deliverMain(0x21, bytes({ 0x01, 5, 0x01, 0, 9, 0 }));
        QVERIFY(app->bodyFanValid());
        QCOMPARE(int(app->bodyFanLevel()), 5);
        QVERIFY(!app->fanMinMax().contains("bodyFanMinimumValue"));
        QCOMPARE(int(app->fanMinMax().value("bodyFanMaximumValue")), 9);
        QCOMPARE(fanLimits.count(), 1);

        // The same report again writes nothing; other fans have keys of their own.
        deliverMain(0x21, bytes({ 0x01, 5, 0x01, 0, 9, 0 }));
        QCOMPARE(fanLimits.count(), 1);
        // State byte 0x00 makes the fan invalid, but its level and limits are taken all the same,
        // as the checks below show.
        deliverMain(0x21, bytes({ 0x02, 3, 0x00, 1, 6, 0 }));
        deliverMain(0x21, bytes({ 0x0F, 2, 0x01, 2, 7, 0 }));
        QCOMPARE(int(app->faceFanLevel()), 3);
        QVERIFY(!app->faceFanValid());
        QCOMPARE(int(app->fanMinMax().value("faceFanMinimumValue")), 1);
        QCOMPARE(int(app->fanMinMax().value("faceFanMaximumValue")), 6);
        QCOMPARE(int(app->footFanLevel()), 2);
        QVERIFY(app->footFanValid());
        QCOMPARE(int(app->fanMinMax().value("footFanMinimumValue")), 2);
        QCOMPARE(int(app->fanMinMax().value("footFanMaximumValue")), 7);
        // The reports of the face and foot fans must not have touched the level of the body fan.
        QCOMPARE(int(app->bodyFanLevel()), 5);

        // 0x53 has bits 0, 1, 4 and 6 set, one for each of the four states checked here: valid,
        // locked, at minimum and delayed switch-off. The body lamp report below uses 0x01 and is
        // valid but not locked.
        deliverMain(0x21, bytes({ 0x03, 4, 0x53, 1, 8, 0 }));
        QCOMPARE(int(app->faceLampValue()), 4);
        QVERIFY(app->faceLampValid());
        QVERIFY(app->faceLampLocked());
        QVERIFY(app->faceLampIsMin());
        QVERIFY(app->faceLampDelayOff());
        QCOMPARE(int(app->lampMinMax().value("faceLampMinimumValue")), 1);
        QCOMPARE(int(app->lampMinMax().value("faceLampMaximumValue")), 8);
        deliverMain(0x21, bytes({ 0x0C, 6, 0x01, 2, 10, 0 }));
        QCOMPARE(int(app->bodyLampValue()), 6);
        QVERIFY(app->bodyLampValid());
        QVERIFY(!app->bodyLampLocked());
        QCOMPARE(int(app->lampMinMax().value("bodyLampMaximumValue")), 10);
        deliverMain(0x21, bytes({ 0x25, 3, 0x53, 1, 5, 0 }));
        QCOMPARE(int(app->activeLightValue()), 3);
        QVERIFY(app->activeLightValid());
        QVERIFY(app->activeLightLocked());
        QVERIFY(app->activeLightDelayOff());
        QCOMPARE(int(app->lampMinMax().value("activeLightMaximumValue")), 5);
        // Fan and lamp limits are kept in separate maps, so a fan key must not show up among the
        // lamps.
        QVERIFY(!app->lampMinMax().contains("faceFanMaximumValue"));
    }

    // One LED report can lead to two signals, and their order matters here: the LED state has to
    // be announced before the level. Both handlers write to the same list, because two separate
    // spies would count the signals without showing which came first.
    void pellixLedBeforeValue()
    {
        QStringList order;
        auto c1 = connect(app, &ApplicationController::pellixLedStateChanged, this,
                          [&](bool on) { order << QString("pellix %1").arg(on); });
        auto c2 = connect(app, &ApplicationController::ledValueChanged, this,
                          [&](uchar v) { order << QString("led %1").arg(v); });
        // 0xAF is 175 and switches the LED state on, while 0x10, which is 16, switches it off
        // further down. The first expected entry needs the state to have been off before, so no
        // earlier test may report 0xAF for this unit.
        deliverMain(0x21, bytes({ 0x1D, 0xAF, 0x01, 0, 0xFF, 0 }));
        QCOMPARE(order, (QStringList { "pellix 1", "led 175" }));
        order.clear();
        // The same level again is passed on for the lamp screens, the LED state is not.
        deliverMain(0x21, bytes({ 0x1D, 0xAF, 0x01, 0, 0xFF, 0 }));
        QCOMPARE(order, (QStringList { "led 175" }));
        order.clear();
        deliverMain(0x21, bytes({ 0x1D, 0x10, 0x13, 0, 0xFF, 0 }));
        QCOMPARE(order, (QStringList { "pellix 0", "led 16" }));
        QVERIFY(app->ledLampIsMin());
        QVERIFY(app->ledLampLocked());
        // The handlers hold a reference to the local list. They must be disconnected before it
        // goes out of scope, or a later LED report would write to a dead object.
        disconnect(c1);
        disconnect(c2);
    }

    // Pairs each unit with the signal that repeats its level. The climate and loudness units take
    // the same six-byte report as the lamps and fans, so one test body serves them all.
    void lampLevelAtEveryReport_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("signal");
        QTest::newRow("face lamps") << 0x03 << "faceLampValueChanged";
        QTest::newRow("body lamps") << 0x0C << "bodyLampValueChanged";
        QTest::newRow("led lamps") << 0x1D << "ledValueChanged";
        QTest::newRow("active light") << 0x25 << "activeLightValueChanged";
        QTest::newRow("body fan") << 0x01 << "bodyFanLevelChanged";
        QTest::newRow("face fan") << 0x02 << "faceFanLevelChanged";
        QTest::newRow("foot fan") << 0x0F << "footFanLevelChanged";
        QTest::newRow("climate") << 0x06 << "kalvorValueChanged";
        QTest::newRow("loudness") << 0x10 << "audioVolumeChanged";
    }

    // A lamp, fan, climate or loudness screen must learn that the main control kept a level, so an
    // unchanged level is passed on again with its value; nothing else of the report is.
    void lampLevelAtEveryReport()
    {
        QFETCH(int, unit);
        QFETCH(QString, signal);
        // The first report brings level, state and limits to the values of the second one. The
        // recorder is created in between, so what it sees comes from the unchanged report alone.
        deliverMain(0x21, bytes({ uchar(unit), 3, 0x01, 0, 9, 0 }));
        AllSignals appSignals(app);
        deliverMain(0x21, bytes({ uchar(unit), 3, 0x01, 0, 9, 0 }));
        QCOMPARE(appSignals.emitted(), QStringList { signal });
        QCOMPARE(appSignals.last(signal).value(0).toInt(), 3);
        appSignals.clear();
        // 0x80 is 128 and has the top bit set. Expecting 0x80 as an int makes sure that the level
        // arrives as an unsigned byte and not as -128.
        deliverMain(0x21, bytes({ uchar(unit), 0x80, 0x01, 0, 9, 0 }));
        QCOMPARE(appSignals.count(signal), 1);
        QCOMPARE(appSignals.last(signal).value(0).toInt(), 0x80);
    }

    // Goes through the units with a decoding of their own. In most of them 0x81 means on and 0x80
    // off, with bit 0 of the next byte for validity. They differ in what happens to other values
    // and to units reported as missing, so each case is checked after a report that set the
    // opposite state.
    void switchAndSpecialUnits()
    {
        deliverMain(0x21, bytes({ 0x00, 0x81, 0 }));
        QVERIFY(!app->lampsStateOff());
        // The tanning lamps count as off with 0x42 too, whereas the air condition below keeps its
        // state when the value is neither 0x80 nor 0x81.
        deliverMain(0x21, bytes({ 0x00, 0x42, 0 }));
        QVERIFY(app->lampsStateOff());

        // 0x41 has bits 0 and 6 set: valid and delayed switch-off.
        deliverMain(0x21, bytes({ 0x05, 0x81, 0x41 }));
        QVERIFY(app->airConditionState());
        QVERIFY(app->airConditionValid());
        QVERIFY(app->airConditionDelayOff());
        deliverMain(0x21, bytes({ 0x05, 0x33, 0x00 }));
        QVERIFY(app->airConditionState()); // other value: state unchanged
        QVERIFY(!app->airConditionValid());
        deliverMain(0x21, bytes({ 0x05, 0x80, 0x01 }));
        QVERIFY(!app->airConditionState());

        deliverMain(0x21, bytes({ 0x07, 0x81, 0x01 }));
        QVERIFY(app->aromaState());
        QVERIFY(app->aromaValid());

        deliverMain(0x21, bytes({ 0x08, 0x02, 0x01 }));
        QCOMPARE(app->brumixIntensity(), EnumProviderClass::BRUMIXBODY);
        QVERIFY(app->brumixValid());

        // Voice guide and Brumix keep their own validity.
        deliverMain(0x21, bytes({ 0x0D, 0x81, 0x00 }));
        QVERIFY(app->voiceGuideState());
        QVERIFY(!app->voiceGuideValid());
        QVERIFY(app->brumixValid());

        deliverMain(0x21, bytes({ 0x0E, 0x81, 0x01 }));
        QCOMPARE(int(app->effectIlluminationState()), 1);
        QVERIFY(app->effectIlluminationValid());
        deliverMain(0x21, bytes({ 0x0E, 0x80, 0x01 }));
        QCOMPARE(int(app->effectIlluminationState()), 0);

        // Kalvor: a missing unit only clears the manager's flag.
        deliverMain(0x21, bytes({ 0x06, 22, 0x03, 18, 28, 0 }));
        // State byte 0x03 has bits 0 and 1 set, so the unit is present and locked.
        QVERIFY(manager->hasKalvor());
        QCOMPARE(int(app->kalvorValue()), 22);
        QVERIFY(app->kalvorLocked());
        QVERIFY(app->kalvorValid());
        QCOMPARE(int(app->kalvorMinValue()), 18);
        QCOMPARE(int(app->kalvorMaxValue()), 28);
        deliverMain(0x21, bytes({ 0x06, 25, 0x00, 10, 30, 0 }));
        QVERIFY(!manager->hasKalvor());
        QVERIFY(app->kalvorValid());
        // The 25 of the second report is dropped: with bit 0 clear the value of the earlier report
        // remains, and so does the controller's own validity.
        QCOMPARE(int(app->kalvorValue()), 22);

        deliverMain(0x21, bytes({ 0x10, 55, 0x11 })); // 0x11 read as BCD 11: bit 0 set
        QCOMPARE(int(app->audioVolume()), 55);
        QVERIFY(app->audioVolumeValid());
        deliverMain(0x21, bytes({ 0x10, 56, 0x0A })); // 0x0A is no BCD: 0
        QVERIFY(!app->audioVolumeValid());
        QCOMPARE(int(app->audioVolume()), 56);
        deliverMain(0x21, bytes({ 0x10, 56, 0x10 })); // BCD 10: bit 0 clear
        QVERIFY(!app->audioVolumeValid());

        // Decimal 5 is binary 101 with bits 0 and 2 set; decimal 10 is binary 1010 and has neither
        // of them.
        deliverMain(0x21, bytes({ 0x11, 0, 0x05 })); // BCD 5: valid and paused
        QVERIFY(app->musicChannelValid());
        QVERIFY(app->paused());
        deliverMain(0x21, bytes({ 0x11, 0, 0x10 })); // BCD 10: neither
        QVERIFY(!app->musicChannelValid());
        QVERIFY(!app->paused());

        // Both 0x02 and 0x01 count as paired, only 0x00 of the three does not.
        deliverMain(0x21, bytes({ 0x1A, 0x02 }));
        QVERIFY(app->bluetoothPaired());
        deliverMain(0x21, bytes({ 0x1A, 0x01 }));
        QVERIFY(app->bluetoothPaired());
        deliverMain(0x21, bytes({ 0x1A, 0x00 }));
        QVERIFY(!app->bluetoothPaired());

        deliverMain(0x21, bytes({ 0x1F, 7 }));
        deliverMain(0x21, bytes({ 0x20, 8 }));
        QCOMPARE(int(app->audioBass()), 7);
        QCOMPARE(int(app->audioTreble()), 8);

        // The text starts at byte 5 and ends at the first zero, so the 'x' is left out, and the
        // spaces around it are trimmed. 0xE4 is read as a single Latin-1 character, unlike the
        // track texts in audioSourceAndTrack, which are UTF-8.
        deliverMain(0x21, bytes({ 0x21, 0, 0, 0, 0, ' ', 'R', 'o', 0xE4, 'k', ' ', 0, 'x' }));
        QCOMPARE(app->audioDir(), QString::fromUtf8("Roäk"));
        // A report too short to hold text clears the directory instead of keeping the old one.
        deliverMain(0x21, bytes({ 0x21, 0, 0, 0 }));
        QCOMPARE(app->audioDir(), QString());

        deliverMain(0x21, bytes({ 0x22, 0x81, 0x01 }));
        QVERIFY(manager->hasVoiceControl());
        QVERIFY(manager->voiceControl());
        // Only the presence flag follows this report. 0x44 is neither on nor off, so the control
        // state stays as the previous report left it.
        deliverMain(0x21, bytes({ 0x22, 0x44, 0x00 }));
        QVERIFY(!manager->hasVoiceControl());
        QVERIFY(manager->voiceControl());
    }

    void velnix()
    {
        // Reported missing first: a later present report updates the value only.
        deliverMain(0x21, bytes({ 0x14, 0x21, 0x00 }));
        // The 0x21 sent along is not used as a value; a unit reported as missing reads 0xFFFF. The
        // test relies on no earlier test having reported unit 0x14 as present.
        QCOMPARE(app->velnixValid(), EnumProviderClass::VELNIX_NOT_VALID);
        QCOMPARE(int(app->velnix()), 0xFFFF);
        deliverMain(0x21, bytes({ 0x14, 0x32, 0x01 }));
        QCOMPARE(app->velnixValid(), EnumProviderClass::VELNIX_NOT_VALID);
        QCOMPARE(int(app->velnix()), 0x32);
    }

    // The digits are the expected arguments of the four existence signals, so a count of 2 gives
    // "1100": sensitive and medium exist, intensive does not, and the "none" signal carries false.
    void programCount_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("existence"); // sensitive medium intensive none, or "" for no signals
        QTest::newRow("0") << 0 << "0001";
        QTest::newRow("1") << 1 << "1000";
        QTest::newRow("2") << 2 << "1100";
        QTest::newRow("3") << 3 << "1110";
        // A count outside 0 to 3 emits none of the four signals, but programCount still checks
        // that the number itself is stored.
        QTest::newRow("5") << 5 << "";
    }

    // Collects the four signals in one list, so that their order, sensitive, medium, intensive,
    // none, is checked together with their arguments. A count of 3 must give "s1", "m1", "i1",
    // "n0".
    void programCount()
    {
        QFETCH(int, count);
        QFETCH(QString, existence);
        QStringList order;
        QList<QMetaObject::Connection> c;
        c << connect(app, &ApplicationController::tanningProgramSensitiveExistChanged, this, [&](bool b) { order << QString("s%1").arg(b); });
        c << connect(app, &ApplicationController::tanningProgramMediumExistChanged, this, [&](bool b) { order << QString("m%1").arg(b); });
        c << connect(app, &ApplicationController::tanningProgramIntensiveExistChanged, this, [&](bool b) { order << QString("i%1").arg(b); });
        c << connect(app, &ApplicationController::noTanningProgramExist, this, [&](bool b) { order << QString("n%1").arg(b); });

        // Byte 1 is the selected program and byte 4 the number of programs.
        deliverMain(0x21, bytes({ 0x17, 2, 0, 0, count }));
        QStringList expected;
        if (!existence.isEmpty()) {
            expected << QString("s%1").arg(existence[0]) << QString("m%1").arg(existence[1])
                     << QString("i%1").arg(existence[2]) << QString("n%1").arg(existence[3]);
        }
        QCOMPARE(order, expected);
        QCOMPARE(int(app->programCount()), count);
        QCOMPARE(int(app->tanningProgram()), 2);
        // The handlers refer to the local list, so they have to go before the function returns;
        // the next row connects its own.
        for (const auto& conn : c)
            disconnect(conn);
        // Moves the selected program away from 2, so that the next row proves again that its
        // report sets it.
        app->setTanningProgram(0xFF);
    }

    // The source is in byte 1 and the texts start at byte 5. 0x7D separates artist and song, and
    // 0x7E or a zero ends the song.
    void audioSourceAndTrack_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("source");
        QTest::addColumn<QString>("artist");
        QTest::addColumn<QString>("song");

        QTest::newRow("bluetooth with track") << bytes({ 0x1E, 0xA0, 0x01, 0, 0, 0x41, 0x7D, 0x42, 0x7E })
                                              << int(EnumProviderClass::BLUETOOTH) << "A" << "B";
        QTest::newRow("utf-8 and rest after 0x7E") << (bytes({ 0x1E, 0x90, 0x01, 0, 0 }) + QByteArray("Bj\xc3\xb6rk") + bytes({ 0x7D }) + QByteArray("J\xc3\xb3ga") + bytes({ 0x7E }) + QByteArray("x"))
                                                   << int(EnumProviderClass::SDCARD) << QString::fromUtf8("Björk") << QString::fromUtf8("Jóga");
        QTest::newRow("markup stays text") << (bytes({ 0x1E, 0xB0, 0x01, 0, 0 }) + QByteArray("<b>x</b>") + bytes({ 0x7D }) + QByteArray("Qt.quit()") + bytes({ 0 }))
                                           << int(EnumProviderClass::STUDIOCHANNEL) << "<b>x</b>" << "Qt.quit()";
        // Without 0x7D the text cannot be split, so both fields end up empty instead of one of
        // them taking "ABCD".
        QTest::newRow("no separator") << bytes({ 0x1E, 0x80, 0x01, 0, 0, 0x41, 0x42, 0x43, 0x44 })
                                      << int(EnumProviderClass::AUDIOOFF) << "" << "";
        // The separator is found even behind a zero, and each part is then cut at its own zero:
        // "A", 0, "C" becomes "A", and the song is "D". Source byte 0x55 is not known, so the
        // preset source stays.
        QTest::newRow("zero inside artist") << bytes({ 0x1E, 0x55, 0x01, 0, 0, 0x41, 0x00, 0x43, 0x7D, 0x44 })
                                            << int(EnumProviderClass::BLUETOOTH) << "A" << "D";
        // One byte fewer than in the "no separator" row: the source is taken but the texts are not
        // touched, even though a separator is present.
        QTest::newRow("eight bytes: source only") << bytes({ 0x1E, 0xA0, 0x01, 0, 0, 0x41, 0x7D, 0x42 })
                                                  << int(EnumProviderClass::BLUETOOTH) << "keep" << "keep";
        // Too short for the source, so 0x90 does not select the SD card, yet both texts are
        // cleared.
        QTest::newRow("four bytes: texts cleared") << bytes({ 0x1E, 0x90, 0x01, 0 })
                                                   << int(EnumProviderClass::BLUETOOTH) << "" << "";
    }

    void audioSourceAndTrack()
    {
        QFETCH(QByteArray, data);
        QFETCH(int, source);
        QFETCH(QString, artist);
        QFETCH(QString, song);
        // The presets tell the outcomes apart: "keep" shows untouched texts while "" shows cleared
        // ones, and Bluetooth remains where a report does not change the source.
        app->setAudioSource(EnumProviderClass::BLUETOOTH);
        app->setAudioArtist("keep");
        app->setAudioSong("keep");
        deliverMain(0x21, data);
        QCOMPARE(int(app->audioSource()), source);
        QCOMPARE(app->audioArtist(), artist);
        QCOMPARE(app->audioSong(), song);
        // The four-byte row is left out because its report is too short to be read for the source
        // and its validity.
        if (data.size() >= 5)
            QVERIFY(app->audioSourceValid());
    }

    // Each handler with one byte less than it needs changes nothing, also
    // when the report carries other values than the last complete one.
    void shortReportChangesNothing_data()
    {
        // The full report sets a known state and the short one carries different values, so a
        // handler that reads too early would give itself away by a signal. For the body fan, level
        // 4 with limits 1 and 8 is followed by level 6 with limits 2 and 9 in only five bytes.
        QTest::addColumn<QByteArray>("full");
        QTest::addColumn<QByteArray>("shortReport");

        QTest::newRow("tanning lamps") << bytes({ 0x00, 0x81, 0 }) << bytes({ 0x00, 0x80 });
        QTest::newRow("body fan") << bytes({ 0x01, 4, 1, 1, 8, 0 }) << bytes({ 0x01, 6, 0, 2, 9 });
        QTest::newRow("face fan") << bytes({ 0x02, 4, 1, 1, 8, 0 }) << bytes({ 0x02, 6, 0, 2, 9 });
        QTest::newRow("foot fan") << bytes({ 0x0F, 4, 1, 1, 8, 0 }) << bytes({ 0x0F, 6, 0, 2, 9 });
        QTest::newRow("face lamps") << bytes({ 0x03, 4, 1, 1, 8, 0 }) << bytes({ 0x03, 6, 0x52, 2, 9 });
        QTest::newRow("body lamps") << bytes({ 0x0C, 4, 1, 1, 8, 0 }) << bytes({ 0x0C, 6, 0x52, 2, 9 });
        QTest::newRow("led lamps") << bytes({ 0x1D, 4, 1, 1, 8, 0 }) << bytes({ 0x1D, 0xAF, 0x52, 2, 9 });
        QTest::newRow("active light") << bytes({ 0x25, 4, 1, 1, 8, 0 }) << bytes({ 0x25, 0xAF, 0x52, 2, 9 });
        QTest::newRow("air condition") << bytes({ 0x05, 0x81, 1 }) << bytes({ 0x05, 0x80 });
        QTest::newRow("kalvor") << bytes({ 0x06, 20, 1, 15, 25, 0 }) << bytes({ 0x06, 21, 0, 16, 26 });
        QTest::newRow("aroma") << bytes({ 0x07, 0x81, 1 }) << bytes({ 0x07, 0x80 });
        QTest::newRow("brumix") << bytes({ 0x08, 0x01, 1 }) << bytes({ 0x08, 0x03 });
        QTest::newRow("voice guide") << bytes({ 0x0D, 0x81, 1 }) << bytes({ 0x0D, 0x80 });
        QTest::newRow("effect light") << bytes({ 0x0E, 0x81, 1 }) << bytes({ 0x0E, 0x80 });
        QTest::newRow("music player") << bytes({ 0x11, 0, 0x05 }) << bytes({ 0x11, 0 });
        QTest::newRow("tanning program") << bytes({ 0x17, 1, 0, 0, 1 }) << bytes({ 0x17, 2, 0, 0 });
        QTest::newRow("bluetooth pairing") << bytes({ 0x1A, 0x02 }) << bytes({ 0x1A });
        QTest::newRow("bass") << bytes({ 0x1F, 3 }) << bytes({ 0x1F });
        QTest::newRow("treble") << bytes({ 0x20, 3 }) << bytes({ 0x20 });
        QTest::newRow("voice control") << bytes({ 0x22, 0x81, 1 }) << bytes({ 0x22, 0x80 });
        // The volume handler clears validity on a short report; with validity
        // already false nothing changes.
        QTest::newRow("volume") << bytes({ 0x10, 30, 0x00 }) << bytes({ 0x10, 31 });
        // The audio source clears both texts on a short report; with empty
        // texts nothing changes.
        QTest::newRow("audio source") << bytes({ 0x1E, 0xA0, 1, 0, 0 }) << bytes({ 0x1E, 0x90, 0, 0 });
        // Both reports have the full six bytes here. Unit 0x04 has to be ignored whatever its
        // length or values.
        QTest::newRow("no handler") << bytes({ 0x04, 1, 1, 1, 1, 1 }) << bytes({ 0x04, 2, 2, 2, 2, 2 });
    }

    void shortReportChangesNothing()
    {
        QFETCH(QByteArray, full);
        QFETCH(QByteArray, shortReport);
        // The audio source row needs both texts empty beforehand, since its short report clears
        // them and would otherwise emit signals.
        app->setAudioArtist(QString());
        app->setAudioSong(QString());
        deliverMain(0x21, full);

        // These two values are also compared directly, so the check on them does not rest on the
        // signals alone.
        const uchar effect = app->effectIlluminationState();
        const uchar programs = app->programCount();
        AllSignals appSignals(app);
        AllSignals managerSignals(manager);
        deliverMain(0x21, shortReport);
        QCOMPARE(appSignals.emitted(), QStringList());
        QCOMPARE(managerSignals.emitted(), QStringList());
        QCOMPARE(app->effectIlluminationState(), effect);
        QCOMPARE(app->programCount(), programs);
        QCOMPARE(app->audioArtist(), QString());
    }

    // Without even a unit byte there is nothing to choose a handler by, so the telegram must have
    // no effect on the controller.
    void unitStateWithoutDataIsIgnored()
    {
        AllSignals appSignals(app);
        deliverMain(0x21);
        QVERIFY(appSignals.emitted().isEmpty());
    }
};

// Runs the tests with a QCoreApplication, which provides the event loop for the timed wait without
// needing a display.
QTEST_GUILESS_MAIN(DecoderStatusTest)
#include "tst_decoder_status.moc"
