// The service menu over the whole system: the simulated main control (acting as the
// device), the broker and the internal GUI. From the standby screen through the code
// entry into the service menu, where the data controller's reads are answered, and back
// to standby.
#include "systemharness.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString kInternalLanguageRead = "08 C8 03 00 89 41 01";
const QString kMasterCodeRead = "08 C8 03 00 89 37 01";
const QString kEnterServiceMode = "08 C8 02 00 B2 09";
const QString kStopServiceMode = "08 C8 02 00 B2 0C";

SystemHarness::Paths paths()
{
    return {KX30_SIM, KX30_BROKER, KX30_FAKES, KX30_PROGRAM, KX30_PROBE_PLUGINS,
            KX30_SOURCE_DIR "/tests/dbus/system-bus.conf.in"};
}

} // namespace

class PsmEndToEndTest : public QObject
{
    Q_OBJECT

private slots:
    void loginServiceMenuAndBack();
    void holdLogoLoginServiceMenuAndBack();
    void switchShowsTapUntilAnswer_data();
    void switchShowsTapUntilAnswer();
    void entryWithoutAnswerGivesWay_data();
    void entryWithoutAnswerGivesWay();
    void shortProgramTableIsNeverWritten();
    void switchThatGaveWayIsNotWrittenAgain_data();
    void switchThatGaveWayIsNotWrittenAgain();

private:
    // Lines of the GUI's log that QML wrote: a warning, an error or a TypeError of a
    // document (every such line is a defect).
    static QStringList qmlWarnings(const QString& base, const QString& role)
    {
        QFile log(base + "/logs/kx30-" + role + ".log");
        if (!log.open(QIODevice::ReadOnly))
            return {QStringLiteral("no log of %1").arg(role)};
        static const QRegularExpression qml(QStringLiteral(
            "(qrc:/|file:/)\\S+\\.qml(:\\d+)?|TypeError|ReferenceError|Binding loop"));
        QStringList found;
        for (const QString& line : QString::fromUtf8(log.readAll()).split('\n')) {
            if (qml.match(line).hasMatch())
                found << line;
        }
        return found;
    }

    void login(SystemHarness& system)
    {
        QVERIFY(system.probeOk("internal", "call kx30TelegramManager.requestMasterCode"));
        QVERIFY(system.probeOk("internal", "call kx30TelegramManager.setIsPsmLoginView 1"));
        QVERIFY(system.waitForProbe("internal", "get appState.currentScreen", "../qml-psm/LoginView.qml", 10000));
        QVERIFY(system.waitForProbe("internal", "get kx30TelegramManager.masterCode", "9163", 10000));
        press(system, "9163");
        QVERIFY(system.probeOk("internal", "call #hexKeypadConfirm.clicked"));
        QVERIFY(system.waitForProbe("internal", "get appState.currentScreen", "../qml-psm/MainView.qml", 10000));
    }

    // The device (its variant set by simSetup, when given), the broker and the internal GUI
    // started; the GUI on the line and showing startScreen.
    void startAtStandby(SystemHarness& system, const QString& startScreen, const QString& simSetup = QString())
    {
        QVERIFY2(system.startBus(), qPrintable(system.error()));
        QVERIFY2(system.startSim({"--device", "--report-interval", "0"}), qPrintable(system.error()));
        if (!simSetup.isEmpty())
            system.simCommand(simSetup);
        QVERIFY2(system.startBroker(), qPrintable(system.error()));
        QVERIFY(system.startGui("internal") > 0);
        QVERIFY(reachesLine(system));
        // The device's start-up reports may have gone out while the GUI was not yet let in.
        system.simCommand("report");
        QVERIFY(system.waitForProbe("internal", "get appState.currentScreen", startScreen, 20000));
    }

    // As startAtStandby() on the default start screen, then logged in to the service menu.
    void startInServiceMenu(SystemHarness& system)
    {
        startAtStandby(system, "StartView.qml");
        if (QTest::currentTestFailed())
            return;
        login(system);
    }

    bool reachesLine(SystemHarness& system)
    {
        for (int i = 0; i < 40; ++i) {
            system.probe("internal", "call kx30TelegramManager.requestLanguage");
            if (system.waitForSim(kInternalLanguageRead, 500))
                return true;
        }
        return false;
    }

    void press(SystemHarness& system, const QString& keys)
    {
        for (const QChar key : keys)
            QVERIFY(system.probeOk("internal", QStringLiteral("call #hexKey%1.clicked").arg(key)));
    }

    // The value bytes of the paragraph writes (0xA9) of paragraph `number` (its two wire
    // bytes) the device received since its output was last cleared, a resend not counted.
    static QStringList paragraphWrites(const SystemHarness& system, const QString& number)
    {
        const QString prefix = QStringLiteral("cmd 0xa9 data ") + number;
        QStringList values;
        for (const QString& line : system.simTelegrams(prefix)) {
            const QString data = line.section(QLatin1String(" data "), 1).section(QLatin1Char(']'), 0, 0);
            values << data.mid(number.size()).trimmed().toUpper();
        }
        return values;
    }

    // Every answer already on its way to the GUI has arrived, copies included (a read the
    // line repeated is answered again): a read sent now goes out after every copy of the
    // GUI's earlier telegrams, and its answer, a value the device has not given before,
    // comes back after the answers to them. Operating hours: only their page reads them.
    void settle(SystemHarness& system)
    {
        const quint32 hours = 2000 + ++m_settles;
        const quint32 seconds = hours * 3600;
        system.simCommand(QStringLiteral("para 1 %1 %2 %3 %4")
                              .arg(seconds >> 24, 2, 16, QLatin1Char('0'))
                              .arg((seconds >> 16) & 0xFF, 2, 16, QLatin1Char('0'))
                              .arg((seconds >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
                              .arg(seconds & 0xFF, 2, 16, QLatin1Char('0')));
        QVERIFY(system.probeOk("internal", "call operatingHoursController.initView"));
        QVERIFY(system.waitForProbe("internal", "get operatingHoursController.totalHours", QString::number(hours),
                                    10000));
    }
    int m_settles = 0;

    // Flicks the page's list until the rows from first to last are all inside it; false
    // when they are not after a number of flicks.
    bool scrollToRows(SystemHarness& system, const QString& first, const QString& last)
    {
        auto number = [&system](const QString& what) {
            return system.probe("internal", "get #" + what).toDouble();
        };
        for (int i = 0; i < 30; ++i) {
            if (!system.waitForProbe("internal", "get #psmRowListFlickable.moving", "false", 5000))
                return false;
            // The rows' places as drawn, not as they stand before the page's layout.
            const QString shown = system.probe("internal", "shown #psmRow_" + last, 15000);
            if (shown.isNull() || !shown.isEmpty())
                return false;
            const double top = number("psmRowListFlickable.contentY");
            const double bottom = top + number("psmRowListFlickable.height");
            const double from = number("psmRow_" + first + ".y");
            const double to = number("psmRow_" + last + ".y") + number("psmRow_" + last + ".height");
            if (from >= top && to <= bottom)
                return true;
            // A negative speed moves the content up, showing the rows further down.
            system.probe("internal", to > bottom ? "call #psmRowListFlickable.flick 0 -400"
                                                 : "call #psmRowListFlickable.flick 0 400");
        }
        return false;
    }

    // A finger on the screen: down on the named item's centre, up again.
    void touch(SystemHarness& system, const QString& item)
    {
        // An answer other than "ok" (a refused press) comes back as a null string.
        const QString pressed = system.probe("internal", "press #" + item);
        QVERIFY2(!pressed.isNull() && pressed.isEmpty(), qPrintable("no press on " + item));
        QVERIFY(system.probeOk("internal", "release"));
    }
};

void PsmEndToEndTest::loginServiceMenuAndBack()
{
    QTemporaryDir base;
    QVERIFY(base.isValid());
    SystemHarness system(base.path(), paths());
    const auto logs = keepLogsOnFailure(base);

    startAtStandby(system, "StartView.qml");
    if (QTest::currentTestFailed())
        return;

    // The logo's hold on the start screen: the code is asked for and the login shown.
    QVERIFY(system.probeOk("internal", "call kx30TelegramManager.requestMasterCode"));
    QVERIFY(system.probeOk("internal", "call kx30TelegramManager.setIsPsmLoginView 1"));
    QVERIFY(system.waitForProbe("internal", "get appState.currentScreen", "../qml-psm/LoginView.qml", 10000));
    // The device reports no code of its own: the default code applies.
    QVERIFY(system.waitForProbe("internal", "get kx30TelegramManager.masterCode", "9163", 10000));

    // A wrong code sends nothing and brings the start screen back.
    system.clearSimOutput();
    press(system, "9164");
    QCOMPARE(system.probe("internal", "get #customTextField.text"), QString("9164"));
    QCOMPARE(system.probe("internal", "get #hexKeypadConfirm.enabled"), QString("true"));
    QVERIFY(system.probeOk("internal", "call #hexKeypadConfirm.clicked"));
    QVERIFY(system.waitForProbe("internal", "get appState.currentScreen", "StartView.qml", 10000));
    QVERIFY(!system.waitForSim("08 C8 02 00 B2 09", 1000));

    // The right code: enter service mode; the device's setup status opens the menu.
    QVERIFY(system.probeOk("internal", "call kx30TelegramManager.setIsPsmLoginView 1"));
    QVERIFY(system.waitForProbe("internal", "get appState.currentScreen", "../qml-psm/LoginView.qml", 10000));
    press(system, "916");
    QCOMPARE(system.probe("internal", "get #hexKeypadConfirm.enabled"), QString("false"));
    press(system, "3");
    QVERIFY(system.probeOk("internal", "call #hexKeypadConfirm.clicked"));
    QVERIFY2(system.waitForSim("08 C8 02 00 B2 09", 10000), system.simOutput().constData());
    QVERIFY(system.waitForProbe("internal", "get appState.currentScreen", "../qml-psm/MainView.qml", 10000));

    // The data controller's reads, answered from the device's parameters: paragraph 308
    // (code 2, 60 %) first, then 294, 98, 406 and 225.
    QVERIFY(system.waitForSim("08 C8 03 00 89 34 01", 5000));
    QVERIFY(system.waitForSim("08 C8 03 00 89 E1 00", 5000));
    QVERIFY(system.waitForProbe("internal", "get lightingControllerPsm.intensityReduce", "60", 10000));
    QVERIFY(system.waitForProbe("internal", "get viewsAndOperationController.defaultSessionProgram", "141", 10000));
    QVERIFY(system.waitForProbe("internal", "get kalvorAndFanController.kalvor", "true", 10000));
    // The main view asks for the factory-operation flags (472).
    QVERIFY(system.waitForSim("08 C8 03 00 89 D8 01", 5000));
    // A page's reads go out and come back.
    QVERIFY(system.probeOk("internal", "call operatingHoursController.initView"));
    QVERIFY(system.waitForProbe("internal", "get operatingHoursController.totalHours", "1523", 10000));

    // Back at the top: stop service mode; the device returns to standby, the menu closes
    // and its pages are gone.
    QVERIFY(system.probeOk("internal", "call kx30TelegramManager.stopPsmMode"));
    QVERIFY(system.waitForSim("08 C8 02 00 B2 0C", 10000));
    QVERIFY(system.waitForProbe("internal", "get appState.currentScreen", "StartView.qml", 10000));
    QVERIFY(system.probe("internal", "get lightingControllerPsm.intensityReduce").isNull());
    QCOMPARE(system.probe("internal", "get kx30TelegramManager.isTanningSession"), QString("false"));
    // Entering and leaving the menu logged no QML warning or error.
    QCOMPARE(qmlWarnings(base.path(), "internal"), QStringList());
}

// The way a technician takes on the Hestrel start screen: a tap on the logo does nothing,
// holding it for three seconds opens the code entry with the finger still down; the code
// typed on the keypad opens the service menu, and its back area leads to standby again.
void PsmEndToEndTest::holdLogoLoginServiceMenuAndBack()
{
    QTemporaryDir base;
    QVERIFY(base.isValid());
    SystemHarness system(base.path(), paths());
    const auto logs = keepLogsOnFailure(base);

    // A device of the Hestrel customer variant: its start screen replaces the default.
    startAtStandby(system, "StartViewHestrel.qml", "variant 2");
    if (QTest::currentTestFailed())
        return;

    // A tap: no code asked for, no login.
    system.clearSimOutput();
    touch(system, "logo");
    QVERIFY(!system.waitForSim(kMasterCodeRead, 3500));
    QCOMPARE(system.probe("internal", "get appState.currentScreen"), QString("StartViewHestrel.qml"));

    // Held: nothing yet after one and a half seconds, the login after three, finger still down.
    QVERIFY(system.probeOk("internal", "press #logo"));
    QVERIFY(!system.waitForSim(kMasterCodeRead, 1500));
    QCOMPARE(system.probe("internal", "get appState.currentScreen"), QString("StartViewHestrel.qml"));
    QVERIFY(system.waitForSim(kMasterCodeRead, 10000));
    QVERIFY(system.waitForProbe("internal", "get appState.currentScreen", "../qml-psm/LoginView.qml", 10000));
    QVERIFY(system.probeOk("internal", "release"));
    // The device reports no code of its own: the default code applies.
    QVERIFY(system.waitForProbe("internal", "get kx30TelegramManager.masterCode", "9163", 10000));

    // The code typed on the keypad and confirmed: service mode, and the menu.
    for (const QChar key : QString("9163"))
        touch(system, QStringLiteral("hexKey%1").arg(key));
    QCOMPARE(system.probe("internal", "get #customTextField.text"), QString("9163"));
    touch(system, "hexKeypadConfirm");
    QVERIFY2(system.waitForSim(kEnterServiceMode, 10000), system.simOutput().constData());
    QVERIFY(system.waitForProbe("internal", "get appState.currentScreen", "../qml-psm/MainView.qml", 10000));

    // The top bar's back area at the menu's top stops service mode: the device returns to
    // standby and its start screen comes back.
    touch(system, "psmTopBarBack");
    QVERIFY(system.waitForSim(kStopServiceMode, 10000));
    QVERIFY(system.waitForProbe("internal", "get appState.currentScreen", "StartViewHestrel.qml", 10000));
    QCOMPARE(system.probe("internal", "get kx30TelegramManager.isTanningSession"), QString("false"));
    QCOMPARE(qmlWarnings(base.path(), "internal"), QStringList());
}

void PsmEndToEndTest::switchShowsTapUntilAnswer_data()
{
    QTest::addColumn<bool>("echo");
    QTest::newRow("write echo on") << true;
    QTest::newRow("write echo off") << false;
}

// A switch of the climate page (air condition, paragraph 98) with a main control that
// answers a write with the new value, and with one that does not: the switch shows the
// tap at once and keeps it; a later read confirms it. A second tap writes the way back.
void PsmEndToEndTest::switchShowsTapUntilAnswer()
{
    QFETCH(bool, echo);
    QTemporaryDir base;
    QVERIFY(base.isValid());
    SystemHarness system(base.path(), paths());
    const auto logs = keepLogsOnFailure(base);

    // The code is learnt through the echo of its first write: the echo is switched only
    // inside the menu.
    startInServiceMenu(system);
    if (QTest::currentTestFailed())
        return;
    system.simCommand(echo ? "writeecho on" : "writeecho off");

    touch(system, "psmNav_climate");
    QVERIFY(system.waitForProbe("internal", "get #psmRow_airCondition.enabled", "true", 10000));
    const QString before = system.probe("internal", "get #psmRowToggle_airCondition.checked");
    QVERIFY(before == "true" || before == "false");
    const QString tapped = before == "true" ? "false" : "true";
    // An answer after the tap would be shown: none is still on its way.
    settle(system);
    if (QTest::currentTestFailed())
        return;

    system.clearSimOutput();
    touch(system, "psmRowToggle_airCondition");
    QCOMPARE(system.probe("internal", "get #psmRowToggle_airCondition.checked"), tapped);
    QVERIFY2(system.waitForSim("A9 62 00", 5000), system.simOutput().constData());
    // Echo or none: the switch keeps the tapped state (the controller takes the value
    // only from an answer: once it has it, the echo is in).
    if (echo)
        QVERIFY(system.waitForProbe("internal", "get kalvorAndFanController.airCondition", tapped, 10000));
    QCOMPARE(system.probe("internal", "get #psmRowToggle_airCondition.checked"), tapped);
    // A later read of the page confirms it (without the echo, its answer is the first
    // the controller has).
    QVERIFY(system.probeOk("internal", "call kalvorAndFanController.initView"));
    QVERIFY(system.waitForSim("89 62 00", 5000));
    QVERIFY(system.waitForProbe("internal", "get kalvorAndFanController.airCondition", tapped, 10000));
    QCOMPARE(system.probe("internal", "get #psmRowToggle_airCondition.checked"), tapped);

    // The second tap writes the way back, once: a read sent after it comes after any
    // further write the tap might have made.
    settle(system);
    if (QTest::currentTestFailed())
        return;
    system.clearSimOutput();
    touch(system, "psmRowToggle_airCondition");
    QCOMPARE(system.probe("internal", "get #psmRowToggle_airCondition.checked"), before);
    QVERIFY(system.waitForSim("A9 62 00", 5000));
    QVERIFY(system.probeOk("internal", "call kalvorAndFanController.initView"));
    QVERIFY(system.waitForSim("89 62 00", 5000));
    const QStringList writes = system.simTelegrams("A9 62 00");
    QVERIFY2(writes.size() == 1, system.simOutput().constData());

    QVERIFY(system.probeOk("internal", "call kx30TelegramManager.stopPsmMode"));
    QVERIFY(system.waitForProbe("internal", "get appState.currentScreen", "StartView.qml", 10000));
    QCOMPARE(qmlWarnings(base.path(), "internal"), QStringList());
}

void PsmEndToEndTest::entryWithoutAnswerGivesWay_data()
{
    QTest::addColumn<bool>("silent");
    QTest::addColumn<QString>("reported");
    QTest::addColumn<QString>("shownAfter");
    // The main control takes the write without answering it: the read after it answers.
    QTest::newRow("read answered") << false << "40" << "40 Min.";
    // Nor does it answer the read: the value reported before the entry comes back.
    QTest::newRow("read unanswered") << true << "25" << "25 Min.";
}

// "Notabschaltzeit" (paragraph 49) entered as 40 with a main control whose write echo is
// off: the row shows the entry, the paragraph is read again when no answer follows, and
// the row then shows what the device reports.
void PsmEndToEndTest::entryWithoutAnswerGivesWay()
{
    QFETCH(bool, silent);
    QFETCH(QString, reported);
    QFETCH(QString, shownAfter);
    QTemporaryDir base;
    QVERIFY(base.isValid());
    SystemHarness system(base.path(), paths());
    const auto logs = keepLogsOnFailure(base);

    startInServiceMenu(system);
    if (QTest::currentTestFailed())
        return;
    system.simCommand("writeecho off");
    QVERIFY(system.waitForProbe("internal", "get #psmRow_maxSessionTime.valueText", "25 Min.", 10000));
    if (silent)
        system.simCommand("silent 49 on");
    // The entry is shown until an answer: none is still on its way.
    settle(system);
    if (QTest::currentTestFailed())
        return;

    system.clearSimOutput();
    QVERIFY(system.probeOk("internal", "call #psmRow_maxSessionTime.clicked"));
    QVERIFY(system.waitForProbe("internal", "get #keypadConfirm.visible", "true", 10000));
    for (const QString key : {QStringLiteral("4"), QStringLiteral("0")})
        QVERIFY(system.probeOk("internal", "call #keypadKey" + key + ".clicked"));
    QVERIFY(system.probeOk("internal", "call #keypadConfirm.clicked"));
    QVERIFY2(system.waitForSim("A9 31 00 28", 5000), system.simOutput().constData());
    QCOMPARE(system.probe("internal", "get #psmRow_maxSessionTime.valueText"), QString("40 Min."));
    // (Opening the keypad may have read the paragraph before the write.)
    system.clearSimOutput();

    // No answer: the paragraph is read again.
    QVERIFY2(system.waitForSim("89 31 00", 10000), system.simOutput().constData());
    QVERIFY(system.waitForProbe("internal", "get viewsAndOperationController.maxSessionTime", reported, 10000));
    QVERIFY(system.waitForProbe("internal", "get #psmRow_maxSessionTime.valueText", shownAfter, 15000));

    QVERIFY(system.probeOk("internal", "call kx30TelegramManager.stopPsmMode"));
    QVERIFY(system.waitForProbe("internal", "get appState.currentScreen", "StartView.qml", 10000));
    QCOMPARE(qmlWarnings(base.path(), "internal"), QStringList());
}

// The device answers its program table (paragraph 294) with five bytes, fewer than the
// program's byte 18: a program chosen then writes nothing at all, where a whole block
// would carry zeros for the thirteen bytes the device never reported. The choice marks
// nothing. Once the device reports the whole table, a choice writes it back with only the
// program changed.
void PsmEndToEndTest::shortProgramTableIsNeverWritten()
{
    QTemporaryDir base;
    QVERIFY(base.isValid());
    SystemHarness system(base.path(), paths());
    const auto logs = keepLogsOnFailure(base);

    startInServiceMenu(system);
    if (QTest::currentTestFailed())
        return;
    // The menu's own reads of the full table are answered before the short one is set.
    QVERIFY(system.waitForProbe("internal", "get viewsAndOperationController.defaultSessionProgram", "141", 10000));
    // No copy of a whole answer is still on its way to undo the short one.
    settle(system);
    if (QTest::currentTestFailed())
        return;
    system.simCommand("para 294 10 11 12 13 14");
    QVERIFY(system.probeOk("internal", "call #psmRow_program.clicked"));
    // The choice reads the table when it opens: the short answer reports no program.
    QVERIFY(system.waitForProbe("internal", "get viewsAndOperationController.defaultSessionProgram", "0", 10000));
    QVERIFY(system.waitForProbe("internal", "get #program_142.visible", "true", 10000));

    system.clearSimOutput();
    QVERIFY(system.probeOk("internal", "call #program_142.clicked"));
    const QString marked142 = system.probe("internal", "get #program_142.isSelected");
    QVERIFY(system.probeOk("internal", "call #program_140.clicked"));
    const QString marked140 = system.probe("internal", "get #program_140.isSelected");

    // The whole table (byte 18 MEDIUM, 141, neither program clicked above): now a choice
    // goes out, and it is the only write of the table since the short answer.
    system.simCommand("para 294 20 21 22 23 24 25 26 27 28 29 2A 2B 2C 2D 2E 2F 30 31 8D 33");
    QVERIFY(system.probeOk("internal", "call viewsAndOperationController.initView"));
    QVERIFY(system.waitForProbe("internal", "get viewsAndOperationController.defaultSessionProgram", "141", 10000));
    QVERIFY(system.probeOk("internal", "call #program_142.clicked"));
    QCOMPARE(system.probe("internal", "get #program_142.isSelected"), QString("true"));
    const QString whole = "A9 26 01 20 21 22 23 24 25 26 27 28 29 2A 2B 2C 2D 2E 2F 30 31 8E 33";
    QVERIFY2(system.waitForSim(whole, 5000), system.simOutput().constData());
    const QStringList writes = system.simTelegrams("A9 26 01");
    QVERIFY2(writes.size() == 1, qPrintable(writes.join(QLatin1Char('\n'))));
    // The refused choices marked nothing.
    QCOMPARE(marked142, QString("false"));
    QCOMPARE(marked140, QString("false"));

    QVERIFY(system.probeOk("internal", "call kx30TelegramManager.stopPsmMode"));
    QVERIFY(system.waitForProbe("internal", "get appState.currentScreen", "StartView.qml", 10000));
    // The refused choice was said once in the log, not once per click.
    QFile log(base.path() + "/logs/kx30-internal.log");
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(log.readAll());
    QCOMPARE(text.count("Paragraph 294 was answered with 5 bytes"), 1);
    QCOMPARE(qmlWarnings(base.path(), "internal"), QStringList());
}

// A page with a main control that neither echoes a bit write nor answers the read after
// it. Climate page, function flags (98) reported 00 00 02 33: warm-air recovery switched
// on shows on, gives way after the hold and shows off again; heating switched off then
// writes the reported flags with only the heating bit changed. Views page, the options
// of 406 reported 00 04: the internal login switched off (its bit on) gives way alike;
// hiding the service messages then writes 02 04. The switch that gave way is not
// switched on behind the page's back.
void PsmEndToEndTest::switchThatGaveWayIsNotWrittenAgain_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("gaveWay");
    QTest::addColumn<QString>("other");
    QTest::addColumn<bool>("otherBefore");
    QTest::addColumn<QString>("firstWrite");
    QTest::addColumn<QString>("secondWrite");
    QTest::newRow("98 warm air, then heating")
        << "climate" << "" << "98" << "62 00" << "warmAirRecovery" << "kalvor" << true
        << "00 00 22 33" << "00 00 02 31";
    QTest::newRow("406 internal login, then service info")
        << "views" << "para 406 00 04" << "406" << "96 01" << "internalLogin" << "hideServiceInfo" << false
        << "01 04" << "02 04";
}

void PsmEndToEndTest::switchThatGaveWayIsNotWrittenAgain()
{
    QFETCH(QString, page);
    QFETCH(QString, setup);
    QFETCH(QString, number);
    QFETCH(QString, prefix);
    QFETCH(QString, gaveWay);
    QFETCH(QString, other);
    QFETCH(bool, otherBefore);
    QFETCH(QString, firstWrite);
    QFETCH(QString, secondWrite);
    const QString before = otherBefore ? "true" : "false";
    const QString after = otherBefore ? "false" : "true";
    const QString written = "A9 " + prefix;
    QTemporaryDir base;
    QVERIFY(base.isValid());
    SystemHarness system(base.path(), paths());
    const auto logs = keepLogsOnFailure(base);

    startInServiceMenu(system);
    if (QTest::currentTestFailed())
        return;
    if (!setup.isEmpty())
        system.simCommand(setup);
    touch(system, "psmNav_" + page);
    QVERIFY(system.waitForProbe("internal", "get #psmRow_" + gaveWay + ".enabled", "true", 10000));
    settle(system);
    QVERIFY(scrollToRows(system, gaveWay, other));
    QCOMPARE(system.probe("internal", "get #psmRowToggle_" + gaveWay + ".checked"), QString("false"));
    QCOMPARE(system.probe("internal", "get #psmRowToggle_" + other + ".checked"), before);
    system.simCommand("writeecho off");
    system.simCommand("silent " + number + " on");

    settle(system);
    system.clearSimOutput();
    touch(system, "psmRowToggle_" + gaveWay);
    QCOMPARE(system.probe("internal", "get #psmRowToggle_" + gaveWay + ".checked"), QString("true"));
    QVERIFY2(system.waitForSim(written, 5000), system.simOutput().constData());
    // No answer: the switch shows the device's state again.
    QVERIFY(system.waitForProbe("internal", "get #psmRowToggle_" + gaveWay + ".checked", "false", 15000));
    QCOMPARE(paragraphWrites(system, prefix), QStringList{firstWrite});

    settle(system);
    system.clearSimOutput();
    touch(system, "psmRowToggle_" + other);
    QCOMPARE(system.probe("internal", "get #psmRowToggle_" + other + ".checked"), after);
    QVERIFY2(system.waitForSim(written, 5000), system.simOutput().constData());
    QCOMPARE(paragraphWrites(system, prefix), QStringList{secondWrite});
    QCOMPARE(system.probe("internal", "get #psmRowToggle_" + gaveWay + ".checked"), QString("false"));

    QVERIFY(system.probeOk("internal", "call kx30TelegramManager.stopPsmMode"));
    QVERIFY(system.waitForProbe("internal", "get appState.currentScreen", "StartView.qml", 10000));
    QCOMPARE(qmlWarnings(base.path(), "internal"), QStringList());
}

QTEST_GUILESS_MAIN(PsmEndToEndTest)
#include "tst_psmendtoend.moc"
