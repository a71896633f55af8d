// The controller graph built at start-up, for the display given in
// KX30_TEST_DISPLAY (1 internal, 2 external): context properties, display
// filters, first requests, QML types, and the objects the decoders hand
// values to (device-assembly flags, update controller, audio folders, NFC,
// current error codes), plus the start and stop of the screen state machine.
#include <QAbstractItemModel>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtTest>

#include "applicationcontroller.h"
#include "appstate.h"
#include "tst_decodersupport.h"

using namespace decodertest;

// All slots work on one graph that initTestCase() builds, and they run in the order of
// declaration. Values set by one telegram stay for the following tests, and the state machine is
// stopped in the last one because later tests could not use it.
class ControllerGraphTest : public QObject
{
    Q_OBJECT

private:
    int display = 0;
    QQmlEngine* engine = nullptr;
    ApplicationController* app = nullptr;
    // Collects the telegrams sent from its creation on; firstRequestsInCreationOrder() reads them
    // later.
    TelegramRecorder* startup = nullptr;

    // Gives null both for a name that was never set and for one that holds no object, so tests of
    // absence that need the difference ask the context directly.
    QObject* property(const char* name) const
    {
        return engine->rootContext()->contextProperty(QString::fromLatin1(name)).value<QObject*>();
    }
    bool internal() const { return display == 1; }

private slots:
    void initTestCase()
    {
        // The per-telegram trace lines are checked where the decoders write them.
        QLoggingCategory::setFilterRules(QStringLiteral("kx30.telegrams.debug=true"));
        // A missing or non-numeric variable gives 0, which the next check rejects, so the display
        // must always be named.
        display = qEnvironmentVariableIntValue("KX30_TEST_DISPLAY");
        QVERIFY(display == 1 || display == 2);
        registerTypes();
        // The display type is set before the controller is first used, since it decides which part
        // of the graph init() builds.
        setDisplayType(display);
        Kx30TelegramManager::getInstance()->setLogInterval(0); // every line is checked
        stopStartupTimer();
        app = ApplicationController::getInstance();

        // The test fails if this message does not appear, so the line also checks that init()
        // without an engine reports the fact. The second init() must then still build the full
        // graph.
        QTest::ignoreMessage(QtDebugMsg, "Context or QQmlApplicationEngine is null!");
        app->init(nullptr);

        // Created between the two init() calls, so that the requests sent while the graph is built
        // are not missed.
        startup = new TelegramRecorder;
        engine = new QQmlEngine(this);
        app->init(engine);
    }

    // The third column names the display that must have the property: 1 or 2 for one of them, 0
    // for both. Every row runs on both displays, and on the wrong one it checks that the name is
    // absent.
    void contextProperties_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("className");
        QTest::addColumn<int>("onDisplay"); // 0 both

        QTest::newRow("appState") << "appState" << "AppState" << 0;
        QTest::newRow("deviceInfoController") << "deviceInfoController" << "DeviceInfoController" << 0;
        QTest::newRow("startViewController") << "startViewController" << "StartViewController" << 0;
        QTest::newRow("errorController") << "errorController" << "ErrorController" << 0;
        QTest::newRow("nfcController") << "nfcController" << "NfcController" << 0;
        QTest::newRow("updateController") << "updateController" << "UpdateController" << 0;
        QTest::newRow("deviceMaintenanceController") << "deviceMaintenanceController" << "DeviceMaintenanceController" << 0;
        QTest::newRow("errorInfoModel") << "errorInfoModel" << "ErrorInfoModel" << 0;
        QTest::newRow("zvPlayer") << "zvPlayer" << "ZvMusicPlayer" << 1;
        QTest::newRow("airConditionController") << "airConditionController" << "AirConditionController" << 1;
        QTest::newRow("lampsSetupController") << "lampsSetupController" << "LampsSetupController" << 1;
        QTest::newRow("defaultTanningController") << "defaultTanningController" << "DefaultTanningController" << 1;
        QTest::newRow("audioSourceController") << "audioSourceController" << "AudioSourceController" << 1;
        // The class does not follow from the property name here, nor for audioListModel, so both
        // are listed.
        QTest::newRow("voiceGuideController") << "voiceGuideController" << "VoiceGuideSetupController" << 1;
        QTest::newRow("fanSetupController") << "fanSetupController" << "FanSetupController" << 1;
        QTest::newRow("speakerSetupController") << "speakerSetupController" << "SpeakerSetupController" << 1;
        QTest::newRow("audioListModel") << "audioListModel" << "AudioModel" << 1;
        QTest::newRow("deviceAssemblyController") << "deviceAssemblyController" << "DeviceAssemblyController" << 1;
        QTest::newRow("comfortSetupController") << "comfortSetupController" << "ComfortSetupController" << 2;
    }

    void contextProperties()
    {
        QFETCH(QString, name);
        QFETCH(QString, className);
        QFETCH(int, onDisplay);
        QObject* object = property(qPrintable(name));
        if (onDisplay == 0 || onDisplay == display) {
            QVERIFY2(object, qPrintable(name));
            QCOMPARE(QString::fromLatin1(object->metaObject()->className()), className);
            // Having no parent, the object is not deleted along with another QObject; whoever
            // created it keeps that duty.
            QVERIFY(!object->parent());
        } else {
            // An invalid variant means that the name was never set. A null object would leave a
            // valid variant and fail here.
            QVERIFY2(!engine->rootContext()->contextProperty(name).isValid(), qPrintable(name));
        }
    }

    void currentErrorStartsEmpty()
    {
        const QVariant current = engine->rootContext()->contextProperty("currentError");
        // The property must be a list from the start, not merely unset, so that QML can read it
        // before any error arrives.
        QCOMPARE(current.userType(), int(QMetaType::QVariantList));
        QVERIFY(current.toList().isEmpty());
    }

    void firstRequestsInCreationOrder()
    {
        // Device-model tests (422), then the error controller (65, 461); the
        // internal display then asks the audio controller for its folders and
        // the main control for the enabled sources (158).
        QStringList order;
        // Two kinds of telegram are turned into text: command 0x89 with exactly two data bytes,
        // which are a number with the low byte first, and command 0x92, with its receiver in hex.
        // The bytes A6 01 become 0x01A6, which is 422.
        for (const kx30Telegram& t : startup->sent) {
            // The bytes are signed characters on many platforms, so they go through uchar below;
            // 0xA6 would otherwise count as negative and spoil the number.
            const QByteArray d = t.getTdata();
            if (t.command() == 0x89 && d.size() == 2)
                order << QString::number(uchar(d[0]) | (uchar(d[1]) << 8));
            else if (t.command() == 0x92)
                order << QString("folders to %1").arg(t.receiverAddress(), 2, 16);
        }
        QStringList expected { "422", "65", "461" };
        if (internal())
            expected << "folders to f2" << "158";
        // Only the first appearance of each expected request is kept. Other requests in between
        // and repeats do not matter, but a missing request or a changed order does.
        QStringList relevant;
        for (const QString& s : order) {
            if (expected.contains(s) && !relevant.contains(s))
                relevant << s;
        }
        QCOMPARE(relevant, expected);
    }

    void metaTypeAliases()
    {
        // Signals and properties may name the fixed-width types. These names must lead to Qt's
        // built-in types, so that a QVariant made from one is understood as the other.
        QCOMPARE(QMetaType::type("uint8_t"), int(QMetaType::UChar));
        QCOMPARE(QMetaType::type("uint16_t"), int(QMetaType::UShort));
        QCOMPARE(QMetaType::type("uint32_t"), int(QMetaType::UInt));
        QCOMPARE(QMetaType::type("int8_t"), int(QMetaType::SChar));
        // These enums have no built-in type to lead to, so it is enough that each name is
        // registered at all.
        QVERIFY(QMetaType::type("EnumProviderClass::CustomerVariant") != QMetaType::UnknownType);
        QVERIFY(QMetaType::type("EnumProviderClass::VelnixValid") != QMetaType::UnknownType);
        QVERIFY(QMetaType::type("EnumProviderClass::GuiDeviceTypeFromGeraetePass") != QMetaType::UnknownType);
    }

    void qmlTypes_data()
    {
        QTest::addColumn<QString>("module");
        QTest::addColumn<QString>("type");
        // For these types the module is named after the type itself, so both columns come from one
        // string.
        for (const char* t : { "AirConditionController", "BrumixSetupController", "AromaSetupController",
                               "AudioSourceController", "KalvorSetupController", "DeviceMaintenanceController",
                               "FanSetupController", "LampsSetupController", "SpeakerSetupController",
                               "VoiceGuideSetupController", "AudioModel", "ErrorInfoModel", "ComfortSetupController" })
            QTest::newRow(t) << QString("Zv.Controller.%1").arg(t) << QString(t);
        // The exception to that pattern: the module name lacks the word Controller.
        QTest::newRow("StartViewController") << "Zv.Controller.StartView" << "StartViewController";
    }

    void qmlTypes()
    {
        QFETCH(QString, module);
        QFETCH(QString, type);
        QQmlComponent component(engine);
        // The small program is compiled from memory, for instance with "import
        // Zv.Controller.AudioModel 1.0" and "AudioModel {}". It gives no object if the module is
        // not registered or the type can't be created from QML.
        component.setData(QString("import QtQml 2.15\nimport %1 1.0\n%2 {}\n").arg(module, type).toUtf8(), QUrl());
        // The object made by create() belongs to the caller, so it is deleted at the end of the
        // row.
        QScopedPointer<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        QCOMPARE(QString::fromLatin1(object->metaObject()->className()), type);
    }

    void serviceMenuControllerAbsentUntilSetup()
    {
        QTest::ignoreMessage(QtWarningMsg, "Professional Setup Manager data controller is NULL!");
        QVERIFY(!app->psmDataController());
        // Deleting a controller that was never created must do no harm; the warning expected above
        // has to appear somewhere in these calls.
        app->deletePsmDataController();
        // The licence viewer is created at start-up on both displays and published.
        QVERIFY(app->softwareLicenseInfoController());
        QObject* licences = property("softwareLicenseInfoController");
        QVERIFY(licences);
        QCOMPARE(QString::fromLatin1(licences->metaObject()->className()),
                 QStringLiteral("SoftwareLicenseInfoControllerPsm"));
    }

    // Telegram 0x09 carries a number, 98 with the low byte first, then a four-byte value with the
    // high byte first. Here that value is 0x00000231, so bits 0, 4, 5 and 9 are set.
    void equipmentFlags()
    {
        QObject* assembly = property("deviceAssemblyController");
        if (!internal()) {
            QVERIFY(!assembly);
            deliverMain(0x09, bytes({ 98, 0, 0x00, 0x00, 0x02, 0x31 })); // nothing to feed, nothing breaks
            return;
        }
        QVERIFY(assembly);
        AllSignals spies(assembly);
        deliverMain(0x09, bytes({ 98, 0, 0x00, 0x00, 0x02, 0x31 }));
        QVERIFY(assembly->property("airCondition").toBool());
        QVERIFY(!assembly->property("kalvor").toBool());
        QVERIFY(assembly->property("aroma").toBool());
        QVERIFY(assembly->property("brumix").toBool());
        QVERIFY(assembly->property("voiceGuide").toBool());
        QVERIFY(!assembly->property("voiceControl").toBool());
        // Four flags went from false to true and each gave one signal. The two that stayed false
        // gave none.
        QCOMPARE(spies.emitted().size(), 4);

        spies.clear();
        // The same value again changes no flag, so no signal may follow.
        deliverMain(0x09, bytes({ 98, 0, 0x00, 0x00, 0x02, 0x31 }));
        QVERIFY(spies.emitted().isEmpty());

        // Three value bytes are too few.
        deliverMain(0x09, bytes({ 98, 0, 0x00, 0x00, 0x00 }));
        // The flag keeps its value from the telegram before. Had the short value been read as
        // zero, it would be false now.
        QVERIFY(assembly->property("airCondition").toBool());

        deliverMain(0x09, bytes({ 98, 0, 0xFF, 0xFF, 0xFF, 0xFF }));
        QVERIFY(assembly->property("kalvor").toBool());
        // Even with all 32 bits set this flag stays false, so it does not depend on this value.
        QVERIFY(!assembly->property("voiceControl").toBool());

        // Bit 1 alone is the climate control and nothing else.
        deliverMain(0x09, bytes({ 98, 0, 0x00, 0x00, 0x00, 0x02 }));
        // Every telegram sets the whole group of flags: a bit that is 0 clears what the telegram
        // before had set.
        QVERIFY(assembly->property("kalvor").toBool());
        for (const char* flag : { "airCondition", "aroma", "brumix", "voiceGuide", "voiceControl" })
            QVERIFY2(!assembly->property(flag).toBool(), flag);
    }

    void updateProgressReachesTheController()
    {
        QObject* update = property("updateController");
        QVERIFY(update);
        // A short window lets the update flag fall within the time that the last check of this
        // test waits.
        Kx30TelegramManager::getInstance()->setUpdateFlagWindow(50);
        // The first four bytes are the software id, low byte first. The version has its minor part
        // before the major one: 0x32 is 50 and 0x04 is 4, which gives "4.50". The eighth byte is
        // the status, and 0xFF there sets updateApplication.
        deliverMain(0x24, bytes({ 0x01, 0x02, 0x03, 0x04, 0x32, 0x04, 0x00, 0xFF, 0x00 }));
        QCOMPARE(update->property("softwareId").toUInt(), 0x04030201u);
        QCOMPARE(update->property("softwareVersion").toString(), QString("4.50"));
        QVERIFY(update->property("updateApplication").toBool());
        deliverMain(0x24, bytes({ 0x01, 0x02, 0x03, 0x04, 0x05, 0x0A, 0x00, 40, 0x00 }));
        // The minor part is written without padding: 5 gives "10.5" and not "10.05".
        QCOMPARE(update->property("softwareVersion").toString(), QString("10.5"));
        QCOMPARE(update->property("updateStatus").toUInt(), 40u);
        QVERIFY(!update->property("updateApplication").toBool());
        // Eight bytes: the controller is not called.
        deliverMain(0x24, bytes({ 0x09, 0x09, 0x09, 0x09, 0x01, 0x01, 0x00, 50 }));
        // The status stays at 40 although the short telegram carried 50.
        QCOMPARE(update->property("updateStatus").toUInt(), 40u);
        // The flag falls on a timer, so the check keeps the event loop running until it does; the
        // tests that follow then start without it.
        QTRY_VERIFY(!Kx30TelegramManager::getInstance()->updateFlag());
    }

    void nfcResultsReachTheController()
    {
        QObject* nfc = property("nfcController");
        QVERIFY(nfc);
        // The object is known here only as a QObject, so the signal is named by text and not by a
        // member pointer.
        QSignalSpy spy(nfc, SIGNAL(nfcReadSuccessChanged()));
        deliverMain(0xB1, bytes({ 0x01 }));
        deliverMain(0xB1, bytes({ 0x01 }));
        // The signal comes for every result, also when the value stays true, so that reading a
        // second card is noticed.
        QCOMPARE(spy.count(), 2);
        QVERIFY(nfc->property("nfcReadSuccessfully").toBool());
        deliverMain(0xB1, bytes({ 0x02 }));
        QVERIFY(!nfc->property("nfcReadSuccessfully").toBool());
    }

    void secondErrorListRepublishesCurrentError()
    {
        // Each code takes two bytes, high byte first: 01 2C is 300 and 00 64 is 100. The published
        // list has 100 first, so it does not keep the order of the telegram.
        deliverMain(0x25, bytes({ 0x01, 0x2C, 0x00, 0x64 }));
        const QVariantList codes = engine->rootContext()->contextProperty("currentError").toList();
        QCOMPARE(codes, (QVariantList { 100, 300 }));
    }

    void audioFolders()
    {
        // On the external display there is no such property and the cast gives null, which is
        // checked after the first telegram.
        auto* model = qobject_cast<QAbstractItemModel*>(property("audioListModel"));
        QTest::ignoreMessage(QtDebugMsg, "DIR NAME: Rock INDEX: 2");
        // The first byte is the folder's index, and the name runs from the fourth byte up to, but
        // not including, the last one. The 0xAA at the end must therefore not show up in the name.
        deliver(fromAudioController(0x32, bytes({ 0x02, 0, 0, 'R', 'o', 'c', 'k', 0, 0xAA })));
        // The decoder still logs the folder on this display; it only has no model to put it in.
        if (!internal()) {
            QVERIFY(!model);
            return;
        }
        QVERIFY(model);
        const QHash<int, QByteArray> roles = model->roleNames();
        // The roles are looked up by name, so the test does not depend on their numbers. The
        // default of -1 marks a role that is missing.
        const int nameRole = roles.key("directoryName", -1);
        const int currentRole = roles.key("isCurrent", -1);
        const int indexRole = roles.key("folderIndex", -1);
        QVERIFY(nameRole >= 0 && currentRole >= 0 && indexRole >= 0);
        // Finds the first row where both name and index match, or gives -1. Both are needed,
        // because the tests also look for an empty name.
        auto rowOf = [&](const QString& name, int index) {
            for (int r = 0; r < model->rowCount(); ++r) {
                const QModelIndex i = model->index(r, 0);
                if (i.data(nameRole).toString() == name && i.data(indexRole).toInt() == index)
                    return r;
            }
            return -1;
        };
        QVERIFY(rowOf("Rock", 2) >= 0);

        // Only the name byte is the last byte: the name is empty.
        deliver(fromAudioController(0x32, bytes({ 0x05, 0, 0, 0x41 })));
        QVERIFY(rowOf("", 5) >= 0);
        // Latin-1 name, blanks trimmed.
        deliver(fromAudioController(0x32, bytes({ 0x06, 0, 0, ' ', 'P', 'o', 'p', 0xE9, ' ', 0x00 })));
        // 0xE9 is the accented e in Latin-1 but incomplete as UTF-8, so decoding the name in the
        // wrong way would not find the row.
        QVERIFY(rowOf(QString::fromUtf8("Popé"), 6) >= 0);

        // A source folder becomes the top row, marked current when it is the audio directory.
        ApplicationController::getInstance()->setAudioDir("BLUETOOTH");
        // The length is given because the data contains zeros, at which a plain conversion would
        // stop. The 14 bytes are three of header, nine of name, the written zero and the literal's
        // own closing zero, which is the last byte left out of the name.
        deliver(fromAudioController(0x32, QByteArray("\x07\0\0BLUETOOTH\0", 14)));
        // The row is shown as "TOP" and not under the name received, but it keeps the index 7.
        const int top = rowOf("TOP", 7);
        QVERIFY(top >= 0);
        QVERIFY(model->index(top, 0).data(currentRole).toBool());
        // Only the folder that matches the audio directory is marked, so the ordinary folder must
        // not be.
        QVERIFY(!model->index(rowOf("Rock", 2), 0).data(currentRole).toBool());

        const int rows = model->rowCount();
        // The expression allows for quotes around the text, which qDebug() adds when it prints a
        // QString.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^\"?Unknown telegram!\"?$"));
        deliver(fromAudioController(0x00, bytes({ 0x01, 0, 0, 'X', 0 })));
        deliver(fromAudioController(0x33, bytes({ 0x01, 0, 0, 'X', 0 })));
        // Neither command belongs to the folder list, so the model must not have gained a row.
        QCOMPARE(model->rowCount(), rows);
    }

    // Runs last because it ends with shutdown(). The expected screens differ between the two
    // displays, but the path is the same: start, cool-down and back to standby.
    void stateMachineStartsInStandbyAndStops()
    {
        auto* appState = qobject_cast<AppState*>(property("appState"));
        QVERIFY(appState);
        QCOMPARE(appState->currentScreen(), QString());
        app->startStateMachine();
        // The second call must change nothing; a machine started twice would still have to end up
        // on the one start screen.
        app->startStateMachine();
        // The machine enters the standby state on the next pass of the event loop.
        QCOMPARE(appState->currentScreen(), QString());
        const QString start = internal() ? "StartView.qml" : "StartViewExtern.qml";
        QTRY_COMPARE(appState->currentScreen(), start);
        emit app->goToCoolDownState();
        // Checked without waiting, unlike the start: the change of screen is complete when the
        // emit returns.
        QCOMPARE(appState->currentScreen(), QString(internal() ? "CooldownView.qml" : "CooldownViewExt.qml"));
        emit app->goToStandbyModeState();
        QCOMPARE(appState->currentScreen(), start);

        app->shutdown();
        // Gives the event loop time to carry out the stop. After that the signal must no longer
        // move the screen, so the start screen is still expected.
        QTest::qWait(50);
        emit app->goToCoolDownState();
        QCOMPARE(appState->currentScreen(), start);
    }

    void cleanupTestCase()
    {
        // The recorder has no parent and is deleted here. The engine was created as a child of
        // this test object and goes with it.
        delete startup;
    }
};

QTEST_MAIN(ControllerGraphTest)
#include "tst_controllergraph.moc"
