// Error controller: the cycling error text (the 1000 ms tick is called
// directly), the sorted current codes of the second list, the info button,
// the texts of all info codes and device states, the first requests, and the
// error-history model under QAbstractItemModelTester.
#include <QAbstractItemModelTester>
#include <QMetaEnum>
#include <QtTest>

#include "applicationcontroller.h"
#include "errorcontroller.h"
#include "errorinfomodel.h"
#include "tst_decodersupport.h"

using namespace decodertest;

namespace {

// Fallback that convertInfoCode() returns for a number without a text of its own. The tests use it
// in two ways: as the expected text for unknown codes, and as the sign that a known code has lost
// its text.
const QString kServiceText = QString::fromUtf8("Bitte den Kundendienst kontaktieren.");

// Runs one step of the cycle without waiting for the timer. The slot is found by its name at run
// time, so a renamed slot fails here and not in the compiler. A failing QVERIFY leaves just this
// helper: the calling test goes on, although it is already marked as failed.
void tick(ErrorController& controller)
{
    QVERIFY(QMetaObject::invokeMethod(&controller, "handleErrorTimerTO", Qt::DirectConnection));
}

// Hands the list straight to the slot, past the decoder and the cache. The direct connection runs
// the slot before the call returns, so the caller can check the result on its next line. Entries
// are hex text: "12" stands for code 18.
void sendFirstList(ErrorController& controller, const QByteArrayList& list)
{
    QVERIFY(QMetaObject::invokeMethod(&controller, "onErrorListChanged", Qt::DirectConnection,
                                      Q_ARG(QByteArrayList, list)));
}

// Counterpart for the second list, whose entries are hex numbers of up to four digits in these
// tests, such as "012c" for 300.
void sendSecondList(ErrorController& controller, const QByteArrayList& list)
{
    QVERIFY(QMetaObject::invokeMethod(&controller, "onErrors2ListChanged", Qt::DirectConnection,
                                      Q_ARG(QByteArrayList, list)));
}

} // namespace

class ErrorControllerTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first test, so the process-wide setup is shared, while
    // the tests that need a controller build a new one. State kept in the singletons therefore
    // outlives a single test.
    void initTestCase()
    {
        registerTypes();
        qRegisterMetaType<QByteArrayList>("QByteArrayList");
        setDisplayType(1);
        // The returned instance is dropped: the call is made for its effect alone, ahead of
        // stopStartupTimer().
        Kx30TelegramManager::getInstance();
        stopStartupTimer();
    }

    void asksForHistoryAtStart()
    {
        // The recorder has to exist before the controller, because the two reads are sent while
        // the controller is being constructed and would otherwise be missed.
        TelegramRecorder out;
        ErrorController controller;
        const auto reads = out.withCommand(0x89);
        QCOMPARE(reads.size(), 2);
        QCOMPARE(reads.at(0).getTdata(), bytes({ 0x41, 0x00 }));
        QCOMPARE(reads.at(1).getTdata(), bytes({ 0xCD, 0x01 }));
        QCOMPARE(int(reads.at(0).receiverAddress()), 0x08);
        // An explicit request repeats the second of the two start reads, the one with payload CD
        // 01. Looking at the last recorded telegram is enough, as the start reads come earlier in
        // the same recorder.
        controller.requestErrorHistory();
        QCOMPARE(out.withCommand(0x89).last().getTdata(), bytes({ 0xCD, 0x01 }));
    }

    // Each step is a list report ("L:aa,bb", "L:" for empty) or a tick ("T");
    // after a tick the shown text and whether errorChanged came are checked.
    void cycling_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("texts"); // per tick: text, "+" if errorChanged came

        // Hex 12 and 05 are codes 18 and 5, shown in ascending order. The third tick finds the
        // index past the last code: it puts the index back to the start and leaves the text alone,
        // so E018 stays for two ticks before E005 returns.
        QTest::newRow("two codes cycle with a pause")
            << QStringList { "L:12,05", "T", "T", "T", "T", "T" }
            << QStringList { "E005+", "E018+", "E018", "E005+", "E018+" };
        // With a single code every other tick is the pause. The third tick signals errorChanged
        // although the text is E007 as before, so the signal means "shown again" and not "text
        // differs".
        QTest::newRow("one code is re-shown every second tick")
            << QStringList { "L:07", "T", "T", "T" } << QStringList { "E007+", "E007", "E007+" };
        // The index is at 1 after the first tick. The reordered list sorts to the same codes, so
        // the next tick goes on with E002 instead of showing E001 again.
        QTest::newRow("same codes in another order: no restart")
            << QStringList { "L:01,02,03", "T", "L:03,01,02", "T" } << QStringList { "E001+", "E002+" };
        // A list with other codes does not restart the cycle either: index 1 still gives E002, and
        // index 2 then reads the new third code, 4.
        QTest::newRow("changed list keeps the index")
            << QStringList { "L:01,02,03", "T", "L:01,02,04", "T", "T" } << QStringList { "E001+", "E002+", "E004+" };
        // Three shows leave the index at 3, and the fourth tick is used up by the wrap. Then the
        // one-entry list arrives while the index is back at its start or still past the end of the
        // list; in the sequence written here the list comes right after E003, so the next tick
        // wraps without a signal and the one after it shows E009.
        QTest::newRow("shrunk list: one tick without change, then the first code")
            << QStringList { "L:01,02,03", "T", "T", "T", "L:09", "T", "T" }
            << QStringList { "E001+", "E002+", "E003+", "E003", "E009+" };
        // Hex 21 is code 33. The text is already empty when the tick comes, and that tick neither
        // fills it nor signals.
        QTest::newRow("empty list stops and clears the text")
            << QStringList { "L:21", "T", "L:", "T" } << QStringList { "E033+", "" };
        // Two shows leave the index at 2. Clearing the list resets it, unlike a change to another
        // filled list, so the next report begins with E007 and needs no pause tick first.
        QTest::newRow("after a cleared list the next one starts at its first code")
            << QStringList { "L:01,02", "T", "T", "L:", "L:07,08", "T" } << QStringList { "E001+", "E002+", "E007+" };
        // A tick on an empty list must not index into it. This can be tested because tick() calls
        // the slot even when the timer is not running.
        QTest::newRow("empty from the start: a tick reads nothing")
            << QStringList { "T", "T" } << QStringList { "", "" };
        // Entries are sorted as text and converted afterwards: "ff" comes before "zz", so E255 is
        // shown first. Sorting by number would put the unreadable entry, which converts to 0, in
        // front. The text pads to three digits, as in E000.
        QTest::newRow("largest and non-hex entries")
            << QStringList { "L:zz,ff", "T", "T" } << QStringList { "E255+", "E000+" };
    }

    // Plays the steps of a row and collects one string per tick. The whole list is compared at the
    // end, so a missing or surplus tick in a row fails as well as a wrong text.
    void cycling()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, texts);
        ErrorController controller;
        QSignalSpy changed(&controller, &ErrorController::errorChanged);
        QStringList got;
        for (const QString& step : steps) {
            if (step.startsWith("L:")) {
                QByteArrayList list;
                // Skipping empty parts is what makes "L:" an empty list. Without it the split
                // would give one empty string, and the controller would get a list with one entry.
                for (const QString& e : step.mid(2).split(',', Qt::SkipEmptyParts))
                    list << e.toLatin1();
                sendFirstList(controller, list);
                // Cycling starts and stops with the report itself and does not wait for the next
                // tick.
                QCOMPARE(controller.isCycling(), !list.isEmpty());
            } else {
                // Signals from a list report, such as the one that clears the text, are dropped
                // here so that "+" speaks of this tick alone.
                changed.clear();
                tick(controller);
                got << controller.error() + (changed.count() ? "+" : "");
            }
        }
        QCOMPARE(got, texts);
    }

    void emptyListThroughTheDecoderClearsTheError()
    {
        // The main control reports error 05, then clears its errors with an empty list.
        ErrorController controller;
        deliverMain(0x23, bytes({ 0x05 }));
        QVERIFY(controller.isCycling());
        tick(controller);
        QCOMPARE(controller.error(), QString("E005"));
        // The spy is made after E005 has been shown, so the single signal counted below can come
        // from the clearing alone.
        QSignalSpy changed(&controller, &ErrorController::errorChanged);
        // No payload means an empty error list. The text has to go at once: the checks that follow
        // run before another tick.
        deliverMain(0x23);
        QVERIFY(!controller.isCycling());
        QCOMPARE(controller.error(), QString());
        QCOMPARE(changed.count(), 1);
        // A tick after the clearing must not bring the old code back.
        tick(controller);
        QCOMPARE(controller.error(), QString());
        // The second list too: an empty 0x25 clears the codes it showed.
        deliverMain(0x25, bytes({ 0x01, 0x2C }));
        // The two payload bytes form one code, high byte first: 0x01 * 256 + 0x2C = 300. In the
        // first list a single byte was a whole code.
        QCOMPARE(controller.currentErrorCodes(), (QVariantList { 300 }));
        deliverMain(0x25);
        QCOMPARE(controller.currentErrorCodes(), QVariantList());
    }

    void cycleTimerInterval()
    {
        ErrorController controller;
        sendFirstList(controller, { "05" });
        QVERIFY(controller.isCycling());
        // The search by type works because the timer is a child of the controller. A second QTimer
        // child would make it unclear which one is found.
        QTimer* timer = controller.findChild<QTimer*>();
        QVERIFY(timer);
        QCOMPARE(timer->interval(), 1000);
        // A single-shot timer would show the first code and then stop, as nothing in this test
        // restarts it.
        QVERIFY(!timer->isSingleShot());
    }

    // Checks the connections between the application controller and a new error controller; the
    // other list tests mostly call the slots directly and would not notice a missing connection.
    void listsArriveThroughTheCache()
    {
        ErrorController controller;
        // Hex 0a is 10, so sorting moves 01 to the front and the first tick shows E001. The second
        // list below is one four-digit entry: 0x0102 = 258.
        ApplicationController::getInstance()->setErrorsList({ "0a", "01" });
        QVERIFY(controller.isCycling());
        tick(controller);
        QCOMPARE(controller.error(), QString("E001"));
        ApplicationController::getInstance()->setErrors2List({ "0102" });
        QCOMPARE(controller.currentErrorCodes(), (QVariantList { 258 }));
        // The signal is emitted by hand, so the check covers the connection without relying on a
        // setter of the cache.
        emit ApplicationController::getInstance()->error2ShowInfoButtonChanged(true);
        QVERIFY(controller.showErrorInfoButton());
    }

    void secondList_data()
    {
        QTest::addColumn<QList<QByteArrayList>>("reports");
        QTest::addColumn<QVariantList>("codes");
        // Input order is 300, 1, 255. Further rows show that a report replaces the earlier codes
        // instead of adding to them, that an empty report removes them, and that an entry which is
        // not hex is kept as 0 instead of being dropped.
        QTest::newRow("sorted") << QList<QByteArrayList> { { "012c", "0001", "00ff" } } << QVariantList { 1, 255, 300 };
        QTest::newRow("same again") << QList<QByteArrayList> { { "0002", "0001" }, { "0001", "0002" } } << QVariantList { 1, 2 };
        QTest::newRow("replaced") << QList<QByteArrayList> { { "0002" }, { "ffff", "0003" } } << QVariantList { 3, 65535 };
        QTest::newRow("emptied") << QList<QByteArrayList> { { "0002" }, {} } << QVariantList {};
        QTest::newRow("non-hex is 0") << QList<QByteArrayList> { { "xyz1" } } << QVariantList { 0 };
    }

    void secondList()
    {
        QFETCH(QList<QByteArrayList>, reports);
        QFETCH(QVariantList, codes);
        ErrorController controller;
        QSignalSpy changed(&controller, &ErrorController::currentErrorCodesChanged);
        for (const QByteArrayList& r : reports)
            sendSecondList(controller, r);
        QCOMPARE(controller.currentErrorCodes(), codes);
        // Comparing QVariants may convert between number types, so equal lists do not prove that
        // plain ints are stored. The type is therefore checked separately.
        for (const QVariant& v : controller.currentErrorCodes())
            QCOMPARE(v.userType(), int(QMetaType::Int));
        // Every report is announced, changed or not.
        QCOMPARE(changed.count(), reports.size());
    }

    void infoButton()
    {
        ErrorController controller;
        QSignalSpy spy(&controller, &ErrorController::showError2InfoButtonChanged);
        // The flag starts as false, so reporting false changes nothing and stays silent. Of the
        // two equal reports after it just the first one signals, which gives a count of 1.
        controller.onError2ShowInfoButtonChanged(false);
        QCOMPARE(spy.count(), 0);
        controller.onError2ShowInfoButtonChanged(true);
        controller.onError2ShowInfoButtonChanged(true);
        QCOMPARE(spy.count(), 1);
        QVERIFY(controller.showErrorInfoButton());
    }

    // Walks the enum through its meta-object, so a code newly added to the enum is tested without
    // a change to the loop. The fixed count of 96 then fails on purpose, as a reminder to extend
    // the table of exact texts too.
    void everyInfoCodeHasAText()
    {
        ErrorController controller;
        const QMetaEnum codes = QMetaEnum::fromType<EnumProviderClass::ErrorInfoCode>();
        QCOMPARE(codes.keyCount(), 96);
        QSet<QString> texts;
        for (int i = 0; i < codes.keyCount(); ++i) {
            const QString text = controller.convertInfoCode(uint16_t(codes.value(i)));
            QVERIFY2(!text.isEmpty() && text != kServiceText, codes.key(i));
            // The number goes in front of the text so that two codes may share a wording and still
            // count as two. Two enum names with the same value would collapse into one entry and
            // fail the size check.
            texts.insert(QString::number(codes.value(i)) + text);
        }
        QCOMPARE(texts.size(), 96);
    }

    void infoCodeTexts_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        // Every one of the 96 codes with its exact text.
        const QList<QPair<int, QString>> rows {
            { 100, QString::fromUtf8("Temperaturbegrenzer Abluft") }, { 101, QString::fromUtf8("Temperaturbegrenzer OT") },
            { 102, QString::fromUtf8("Temperaturbegrenzer UT") }, { 103, QString::fromUtf8("Temperaturbegrenzer Seitenteil") },
            { 104, QString::fromUtf8("Temperaturbegrenzer Tür links") }, { 105, QString::fromUtf8("Temperaturbegrenzer Tür rechts") },
            { 106, QString::fromUtf8("Temperaturbegrenzer GB vorne") }, { 107, QString::fromUtf8("Temperaturbegrenzer GB mitte") },
            { 108, QString::fromUtf8("Temperaturbegrenzer GB hinten") }, { 109, QString::fromUtf8("Temperaturbegrenzer GB Seite") },
            { 120, QString::fromUtf8("Dekor") }, { 121, QString::fromUtf8("Acryl Dekor/OT") },
            { 122, QString::fromUtf8("Acryl OT") }, { 123, QString::fromUtf8("Acryl OT / Temperaturbegrenzer") },
            { 124, QString::fromUtf8("Acryl ST") }, { 125, QString::fromUtf8("Acryl UT/ST") },
            { 126, QString::fromUtf8("Acryl UT") }, { 127, QString::fromUtf8("Acryl Schulterbräuner") },
            { 129, QString::fromUtf8("Service-Tür") }, { 130, QString::fromUtf8("Acryl 1-6") },
            { 131, QString::fromUtf8("Acryl 7-12") }, { 132, QString::fromUtf8("Acryl 13-18") },
            { 133, QString::fromUtf8("Acryl 19-24") }, { 134, QString::fromUtf8("Acryl 25-30") },
            { 135, QString::fromUtf8("Acryl + HD 1-3") }, { 136, QString::fromUtf8("Acryl + HD 5-7") },
            { 140, QString::fromUtf8("Filterscheibe GB") }, { 141, QString::fromUtf8("Filterscheibe GB vorne") },
            { 142, QString::fromUtf8("Filterscheibe GB mitte") }, { 143, QString::fromUtf8("Filterscheibe GB hinten") },
            { 144, QString::fromUtf8("Filterscheibe GB ST") }, { 150, QString::fromUtf8("HD-Einheit vorne 1") },
            { 151, QString::fromUtf8("HD-Einheit mitte 1") }, { 152, QString::fromUtf8("HD-Einheit hinten 1") },
            { 153, QString::fromUtf8("HD-Einheit seite 1") }, { 154, QString::fromUtf8("HD-Einheit vorne 2") },
            { 155, QString::fromUtf8("HD-Einheit mitte 2") }, { 156, QString::fromUtf8("HD-Einheit hinten 2") },
            { 157, QString::fromUtf8("HD-Einheit seite 2") }, { 158, QString::fromUtf8("HD-Einheit vorne 3") },
            { 159, QString::fromUtf8("HD-Einheit mitte 3") }, { 160, QString::fromUtf8("HD-Einheit hinten 3") },
            { 161, QString::fromUtf8("HD-Einheit seite 3") }, { 162, QString::fromUtf8("HD-Einheit vorne 4") },
            { 163, QString::fromUtf8("HD-Einheit mitte 4") }, { 164, QString::fromUtf8("HD-Einheit hinten 4") },
            { 165, QString::fromUtf8("HD-Einheit seite 4") }, { 170, QString::fromUtf8("HD 1-3") },
            { 171, QString::fromUtf8("HD 4-6") }, { 172, QString::fromUtf8("HD 7-9") },
            { 173, QString::fromUtf8("HD 10-12") }, { 174, QString::fromUtf8("HD 13-15") },
            { 175, QString::fromUtf8("HD 16-18") }, { 176, QString::fromUtf8("HD 19-21") },
            { 177, QString::fromUtf8("HD 22-24") }, { 178, QString::fromUtf8("HD 25-27") },
            { 179, QString::fromUtf8("HD 28-30") }, { 180, QString::fromUtf8("HD 4") },
            { 181, QString::fromUtf8("HD 8") }, { 199, QString::fromUtf8("unplausible Fehlerkette") },
            { 200, QString::fromUtf8("CRC-Fehler Initialisierung") }, { 201, QString::fromUtf8("Systemzeitbasis abweichend") },
            { 202, QString::fromUtf8("inkompatible Softwareversionen") }, { 205, QString::fromUtf8("Update-Fehler") },
            { 210, QString::fromUtf8("Unterspannung") }, { 211, QString::fromUtf8("Lampentemp. > 70°C") },
            { 212, QString::fromUtf8("Raumtemp. > 45°C") }, { 213, QString::fromUtf8("Temp.-Diff. > Vorgabe") },
            { 220, QString::fromUtf8("GB-Lüfter blockiert") }, { 301, QString::fromUtf8("Zusatz-Controller") },
            { 302, QString::fromUtf8("Gerätepass") }, { 303, QString::fromUtf8("Erweiterung(Klima)-Controller") },
            { 304, QString::fromUtf8("GB-Controller") }, { 305, QString::fromUtf8("CS-Controller") },
            { 306, QString::fromUtf8("Bedienteil/Anzeigeeinheit reagiert nicht") }, { 307, QString::fromUtf8("Audio-Controller") },
            { 308, QString::fromUtf8("Verbindung Sensor <=> unterbrochen") }, { 309, QString::fromUtf8("Remote-Controller") },
            { 310, QString::fromUtf8("Sprachsteuerung") }, { 400, QString::fromUtf8("Notabschaltzeit") },
            { 401, QString::fromUtf8("Shutdown") }, { 410, QString::fromUtf8("Schaltfehler Hauptschütz") },
            { 411, QString::fromUtf8("Relaisüberwachung Zusatzcontroller") }, { 412, QString::fromUtf8("CS-Überwachung Zusatzcontroller") },
            { 420, QString::fromUtf8("Lampenkartenfehler") }, { 421, QString::fromUtf8("Konfiguration Stromüberwachung fehlerhaft") },
            { 501, QString::fromUtf8("VoiceGuide-Verschlüsselung fehlerhaft") }, { 502, QString::fromUtf8("Fehlende Sprachdatei im Bedienteil") },
            { 503, QString::fromUtf8("Fehlende Sprachdatei im Audiocontroller") }, { 510, QString::fromUtf8("Fehlende VoiceGuide-Karte") },
            { 511, QString::fromUtf8("Fehlende Musik-Karte") }, { 601, QString::fromUtf8("Aroma-Zähler abgelaufen") },
            { 602, QString::fromUtf8("Brumix-Zähler abgelaufen") }, { 701, QString::fromUtf8("Kondensatbehälter voll") },
            { 702, QString::fromUtf8("Temperaturfühler Körper") }, { 1000, QString::fromUtf8("Komforteinstellung verworfen") },
        };
        // Guards the table itself: a row lost in an edit would otherwise just mean one test less,
        // with nothing failing.
        QCOMPARE(rows.size(), 96);
        for (const auto& r : rows)
            QTest::newRow(qPrintable(QString::number(r.first))) << r.first << r.second;
        // Unknown codes are taken from inside the range as well as from its edge: 128 is a gap
        // between 127 and 129, 999 lies just below 1000, and 0 is below the first code.
        QTest::newRow("128 unknown") << 128 << kServiceText;
        QTest::newRow("999 unknown") << 999 << kServiceText;
        QTest::newRow("0 unknown") << 0 << kServiceText;
    }

    void infoCodeTexts()
    {
        QFETCH(int, code);
        QFETCH(QString, text);
        ErrorController controller;
        QCOMPARE(controller.convertInfoCode(uint16_t(code)), text);
    }

    void deviceStateTexts_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("text");
        // States 16 and 17 are plain numbers, the others are character codes, so the row for 'A'
        // is named 65. An unknown state gives an empty string and not the service text: 0, 'C' in
        // the gap between 'B' and 'D', and 999.
        const QList<QPair<int, QString>> rows {
            { 16, "Shutdown" }, { 17, "Booting" }, { 'A', "Remote-Start" }, { 'B', QString::fromUtf8("Zeitbräunung") },
            { 'D', "Demo-Modus" }, { 'F', "Standby" }, { 'I', "Doroka" }, { 'M', QString::fromUtf8("Münzerbetrieb") },
            { 'N', "Nachlauf" }, { 'P', "Voreinstellung" }, { 'Q', "Systemtest" }, { 'R', "Reinigung" },
            { 'S', "Service" }, { 'V', "Vorlauf" }, { 'X', "Service-Start" }, { 0, "" }, { 'C', "" }, { 999, "" },
        };
        for (const auto& r : rows)
            QTest::newRow(qPrintable(QString::number(r.first))) << r.first << r.second;
    }

    void deviceStateTexts()
    {
        QFETCH(int, state);
        QFETCH(QString, text);
        ErrorController controller;
        QCOMPARE(controller.convertDeviceState(uint16_t(state)), text);
    }

    void historyModel()
    {
        ErrorInfoModel model;
        // Stays attached for the whole test and checks the model's signals and indexes at every
        // change, so a row added without proper begin and end calls fails even where no line below
        // looks for it.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);

        const QDateTime when(QDate(2023, 6, 15), QTime(14, 30, 45));
        model.addEntry(when, "101", "70");
        // An invalid date is accepted as an entry. It must give an empty string for its date
        // further down and must not keep the row out.
        model.addEntry(QDateTime(), "205", "83");
        QCOMPARE(inserted.count(), 2);
        QCOMPARE(model.rowCount(), 2);
        // The roles are written as numbers, 257 being Qt::UserRole + 1, so a renumbering in the
        // model shows up here. Views bind to the names, which are therefore fixed too.
        QCOMPARE(model.roleNames().value(257), QByteArray("dateTime"));
        QCOMPARE(model.roleNames().value(258), QByteArray("errorInfoCode"));
        QCOMPARE(model.roleNames().value(259), QByteArray("deviceState"));
        QCOMPARE(model.index(0, 0).data(257).toString(), QString("15.06.2023 14:30:45"));
        QCOMPARE(model.index(0, 0).data(258).toString(), QString("101"));
        QCOMPARE(model.index(1, 0).data(259).toString(), QString("83"));
        QCOMPARE(model.index(1, 0).data(257).toString(), QString());
        QVERIFY(!model.index(0, 0).data(Qt::DisplayRole).isValid());
        // With two rows, -1 and 2 are the nearest rows outside the model. Reading them has to give
        // an invalid QVariant and must not reach into the stored entries.
        QVERIFY(!model.data(model.index(-1, 0), 258).isValid());
        QVERIFY(!model.data(model.index(2, 0), 258).isValid());

        model.clearAll();
        // The spy has watched from the start, so a count of 1 also shows that adding entries did
        // not reset the model.
        QCOMPARE(reset.count(), 1);
        QCOMPARE(model.rowCount(), 0);
        // After the reset, row 0 must be the new entry, with nothing left of code 101.
        model.addEntry(when, "1", "2");
        QCOMPARE(model.index(0, 0).data(258).toString(), QString("1"));
    }
};

// No window system is needed, as the controller and the model run without a GUI application. The
// moc file is included after it because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(ErrorControllerTest)
#include "tst_errorcontroller.moc"
