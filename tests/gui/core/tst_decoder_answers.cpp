// Paragraph answers, comfort records, error lists, update progress, media
// selection, NFC, reboot, time and the replies to the main control's
// requests, sent through the telegram manager as the main control sends them.
#include <QtTest>

#include "applicationcontroller.h"
#include "audiocontrollertelegrams.h"
#include "enumproviderclass.h"
#include "kx30telegrammanager.h"
#include "tst_decodersupport.h"

using namespace decodertest;

namespace {

// Every message written while it lives, in order; the handler before it comes back when it
// is released or goes.
class LogCapture
{
public:
    // The target list is set before the handler is installed, so record() has somewhere to put the
    // first message that arrives.
    LogCapture()
    {
        s_lines = &lines;
        m_previous = qInstallMessageHandler(record);
    }
    ~LogCapture() { release(); }
    // Puts the earlier handler back and detaches the list. Tests call it as soon as they have what
    // they need, and the destructor calls it again, so a second call must do nothing.
    void release()
    {
        // s_lines no longer points at this object's list after a first release, or once another
        // capture has taken over. Reinstalling m_previous then would push out a handler that this
        // object did not replace.
        if (s_lines != &lines)
            return;
        qInstallMessageHandler(m_previous);
        s_lines = nullptr;
    }

    // Still readable after release(), which only stops new messages from being added. The tests
    // keep a reference to it and compare after releasing.
    QStringList lines;

private:
    // Static because qInstallMessageHandler() takes a plain function pointer, which is also why
    // the target list is a static pointer. Only the text is kept, without type or category, and
    // nothing is forwarded to the earlier handler. An expectation set with QTest::ignoreMessage()
    // is therefore not met while a capture is active.
    static void record(QtMsgType, const QMessageLogContext &, const QString &message)
    {
        if (s_lines)
            *s_lines << message;
    }
    // The list of the capture that is active now, null when there is none. One pointer serves the
    // whole program, so only the latest capture receives messages.
    static inline QStringList *s_lines = nullptr;
    QtMessageHandler m_previous = nullptr;
};

} // namespace

// Each test sends a telegram with deliverMain() and then looks at what reached the application
// controller, the manager or the recorder of sent telegrams. Qt Test runs the private slots in the
// order they are declared, and a slot ending in _data supplies the rows for the slot of the same
// name. Both controllers are shared by all tests, so values stay from one test to the next. That
// is why many tests first set a value that differs from the expected one.
class DecoderAnswersTest : public QObject
{
    Q_OBJECT

private:
    ApplicationController* app = nullptr;
    Kx30TelegramManager* manager = nullptr;
    // Path of the file in which the fake reboot program leaves one line for each call.
    // rebootCount() and rebootArguments() read it.
    QString rebootCalls;

    // Builds the data of a paragraph answer: the number in two bytes, low byte first, then the
    // value bytes. Paragraph 321 is 0x0141 and becomes 41 01. Without a value the answer is just
    // those two bytes, which is how the tests make an answer that carries nothing.
    static QByteArray paragraph(int number, const QByteArray& value = QByteArray())
    {
        return bytes({ number & 0xFF, number >> 8 }) + value;
    }

    // Counts the calls of the fake program by the line ends in its file. A file that cannot be
    // opened counts as no calls, which covers the time before the first call.
    int rebootCount() const
    {
        QFile file(rebootCalls);
        if (!file.open(QIODevice::ReadOnly))
            return 0;
        return file.readAll().count('\n');
    }

private slots:
    // Runs once before all tests. It fetches the two shared controllers and sets the conditions
    // the tests rely on: tracing on, log interval 0 and a fake program in place of reboot.
    void initTestCase()
    {
        // The per-telegram trace lines are checked where the decoders write them.
        QLoggingCategory::setFilterRules(QStringLiteral("kx30.telegrams.debug=true"));
        registerTypes();
        setDisplayType(1);
        app = ApplicationController::getInstance();
        manager = Kx30TelegramManager::getInstance();
        stopStartupTimer();
        manager->setLogInterval(0); // every line is checked
        // The reboot tests deliver telegrams that really start the program named reboot, so a
        // harmless one must be found in its place.
        rebootCalls = installFakeProgram("reboot");
        // A failure here makes Qt Test skip all the test functions, so no boot telegram is
        // delivered when the fake program could not be set up.
        QVERIFY(!rebootCalls.isEmpty());
    }

    // Runs before each test function and before each data row. Several tests switch to display
    // type 2 or 0 and do not switch back, so the next one would otherwise start with the wrong
    // type.
    void init()
    {
        setDisplayType(1);
    }

    // The paragraph number takes two bytes. A lone 0x41 could be the low byte of 65 or of 321, so
    // it must not be taken for either, and an empty telegram must be dropped as well.
    void answerWithoutParagraphNumberIsIgnored()
    {
        TelegramRecorder out;
        AllSignals appSignals(app);
        deliverMain(0x09, bytes({ 0x41 }));
        deliverMain(0x09);
        QVERIFY(appSignals.emitted().isEmpty());
        QVERIFY(out.sent.isEmpty());
    }

    void errorHistoryPosition()
    {
        // The first value byte becomes the count, 5, and the last one the start, 2. The 9 between
        // them shows up in neither.
        deliverMain(0x09, paragraph(65, bytes({ 5, 9, 2 })));
        QCOMPARE(int(app->errorHistoryCount()), 5);
        QCOMPARE(int(app->errorHistoryStart()), 2);
        // Two value bytes are needed, so this answer is dropped whole and the count stays 5
        // instead of becoming 7.
        deliverMain(0x09, paragraph(65, bytes({ 7 })));
        QCOMPARE(int(app->errorHistoryCount()), 5);
    }

    // The expected text has one digit each for the studio channel, internal music and the user
    // device, in that order. Bit 0 and bit 1 each enable the studio channel on their own, while
    // bits 2 and 3 together enable the other two. An answer without a value byte counts as 0 and
    // switches all three off, unlike the paragraphs that keep their value in that case.
    void enabledAudioSources_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("studioInternalUser");
        QTest::newRow("bit 0") << bytes({ 0x01 }) << "100";
        QTest::newRow("bit 1") << bytes({ 0x02 }) << "100";
        QTest::newRow("bits 2 3") << bytes({ 0x0C }) << "011";
        QTest::newRow("all") << bytes({ 0x0F }) << "111";
        QTest::newRow("no value byte") << QByteArray() << "000";
    }

    void enabledAudioSources()
    {
        QFETCH(QByteArray, value);
        QFETCH(QString, studioInternalUser);
        // All three start enabled so that a cleared bit can be seen to switch its source off. A
        // decoder that only ever switched sources on would give 111 for 0x01 instead of 100.
        app->setStudioChannelEnabled(true);
        app->setInternalMusicEnabled(true);
        app->setUserDeviceConnectionEnabled(true);
        deliverMain(0x09, paragraph(158, value));
        const QString got = QString("%1%2%3").arg(int(app->studioChannelEnabled()))
                                .arg(int(app->internalMusicEnabled())).arg(int(app->userDeviceConnectionEnabled()));
        QCOMPARE(got, studioInternalUser);
    }

    // The variant is a number with its high byte first, taken from the last two value bytes: 07 00
    // 02 gives 2, and a single byte 0x10 gives 16. Numbers without a variant of their own end up
    // as 0xFFFF, as 02 00 (512) does.
    void customerVariant_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<int>("variant");
        QTest::newRow("none") << bytes({ 0x00, 0x00 }) << 0;
        QTest::newRow("hestrel") << bytes({ 0x00, 0x02 }) << 2;
        QTest::newRow("calvera") << bytes({ 0x00, 0x0C }) << 12;
        QTest::newRow("quillo") << bytes({ 0x00, 0x10 }) << 16;
        QTest::newRow("orvane") << bytes({ 0xFF, 0xFF }) << 0xFFFF;
        QTest::newRow("ombrel 13 maps to orvane") << bytes({ 0x00, 0x0D }) << 0xFFFF;
        QTest::newRow("unknown 0x0200") << bytes({ 0x02, 0x00 }) << 0xFFFF;
        QTest::newRow("one value byte") << bytes({ 0x10 }) << 16;
        QTest::newRow("three value bytes: last two") << bytes({ 0x07, 0x00, 0x02 }) << 2;
    }

    void customerVariant()
    {
        QFETCH(QByteArray, value);
        QFETCH(int, variant);
        // Each row starts from the same variant and not from the one the row before left behind.
        app->setCustomerVariant(EnumProviderClass::CUSTOMER_VARIANT_UNDEFINED);
        deliverMain(0x09, paragraph(161, value));
        QCOMPARE(int(app->customerVariant()), variant);
    }

    // Answers that carry no value byte leave the known value alone.
    void valuelessAnswersKeepValues()
    {
        app->setCustomerVariant(EnumProviderClass::CUSTOMER_VARIANT_HESTREL);
        app->setLanguage(3);
        app->setDeviceType(EnumProviderClass::DEVICE_TYPE_PELLIX);
        // Created after the setters above, so that the signals they may emit are not counted as
        // coming from the answers.
        AllSignals appSignals(app);
        deliverMain(0x09, paragraph(161));
        deliverMain(0x09, paragraph(321));
        deliverMain(0x09, paragraph(407));
        deliverMain(0x09, paragraph(422));
        QCOMPARE(app->customerVariant(), EnumProviderClass::CUSTOMER_VARIANT_HESTREL);
        QCOMPARE(int(app->language()), 3);
        QCOMPARE(app->deviceType(), EnumProviderClass::DEVICE_TYPE_PELLIX);
        QVERIFY(appSignals.emitted().isEmpty());
    }

    // Answers too short for their paragraph, of a paragraph the GUI does not use, or a
    // media selection without its number change nothing; the trace says why.
    void unusableAnswersAreTraced_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("line");
        // Builds the expected trace line for a short answer. Its parameter bytes hides the helper
        // function of that name inside the lambda, so the helper cannot be called there.
        const auto shortAnswer = [](int number, int bytes, int needed) {
            return QString("paragraph %1 answer too short (%2 value bytes, %3 needed): ignored").arg(number).arg(bytes).arg(needed);
        };
        QTest::newRow("161 without a value") << 0x09 << paragraph(161) << shortAnswer(161, 0, 1);
        QTest::newRow("321 without a value") << 0x09 << paragraph(321) << shortAnswer(321, 0, 1);
        QTest::newRow("407 without a value") << 0x09 << paragraph(407) << shortAnswer(407, 0, 1);
        QTest::newRow("422 without a value") << 0x09 << paragraph(422) << shortAnswer(422, 0, 1);
        // From here the rows have some value bytes but too few: 3 of 4 for paragraph 311, 2 of 3
        // for 461, 1 of 2 for 406 and 65. They pin down the exact minimum of each paragraph, which
        // the rows without any value cannot do.
        QTest::newRow("311 with 3 bytes") << 0x09 << paragraph(311, bytes({ 1, 2, 3 })) << shortAnswer(311, 3, 4);
        QTest::newRow("461 with 2 bytes") << 0x09 << paragraph(461, bytes({ 1, 2 })) << shortAnswer(461, 2, 3);
        QTest::newRow("406 with 1 byte") << 0x09 << paragraph(406, bytes({ 1 })) << shortAnswer(406, 1, 2);
        QTest::newRow("65 with 1 byte") << 0x09 << paragraph(65, bytes({ 1 })) << shortAnswer(65, 1, 2);
        QTest::newRow("98 with 3 bytes") << 0x09 << paragraph(98, bytes({ 0, 0, 2 })) << shortAnswer(98, 3, 4);
        QTest::newRow("unknown 500") << 0x09 << paragraph(500, bytes({ 7 })) << "paragraph 500 answer not used: ignored";
        QTest::newRow("number cut short") << 0x09 << bytes({ 0x41 }) << "paragraph answer without its number (1 byte): ignored";
        QTest::newRow("0xB0 with 1 byte") << 0xB0 << bytes({ 0x03 }) << "media selection too short (1 bytes, 2 needed): ignored";
    }

    void unusableAnswersAreTraced()
    {
        QFETCH(int, command);
        QFETCH(QByteArray, data);
        QFETCH(QString, line);
        // A known value to compare with at the end. It matters most for the row of paragraph 321,
        // which would change the language if it were decoded.
        app->setLanguage(3);
        TelegramRecorder out;
        // Besides hiding the message, this makes the test fail when exactly this line is not
        // written, so it is the check of the trace itself.
        QTest::ignoreMessage(QtDebugMsg, qPrintable(line));
        deliverMain(uchar(command), data);
        QVERIFY(out.sent.isEmpty());
        QCOMPARE(int(app->language()), 3);
    }

    void language()
    {
        QSignalSpy spy(app, &ApplicationController::currentLanguageChanged);
        // The value has its high byte first, so 00 0B is language 11. The test before leaves the
        // language at 3, so this is a real change and the signal is expected once.
        deliverMain(0x09, paragraph(321, bytes({ 0x00, 0x0B })));
        QCOMPARE(int(app->language()), 11);
        QCOMPARE(spy.count(), 1);
    }

    // The numbers in the telegram are not those of the enum: 6 becomes 7 and 7 becomes 6, while 3,
    // 5 and 8 stay the same. Both 1 and the unknown numbers give 0, so a result of 0 does not tell
    // them apart.
    void deviceType_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("type");
        QTest::newRow("1 tavoli") << 1 << 0;
        QTest::newRow("2 unknown") << 2 << 0;
        QTest::newRow("3 kesta") << 3 << 3;
        QTest::newRow("4 unknown") << 4 << 0;
        QTest::newRow("5 calvera") << 5 << 5;
        QTest::newRow("6 pellix") << 6 << 7;
        QTest::newRow("7 olvek") << 7 << 6;
        QTest::newRow("8 trevan") << 8 << 8;
        QTest::newRow("0xFF unknown") << 0xFF << 0;
    }

    void deviceType()
    {
        QFETCH(int, value);
        QFETCH(int, type);
        app->setDeviceType(EnumProviderClass::DEVICE_TYPE_UNDEFINED);
        // The line shows the type after the mapping and not the byte received: for value 6 it
        // reads "devicetype: 7".
        QTest::ignoreMessage(QtDebugMsg, qPrintable(QString("devicetype: %1").arg(type)));
        deliverMain(0x09, paragraph(407, bytes({ value })));
        QCOMPARE(int(app->deviceType()), type);
    }

    // Each of the first four bytes is written as upper-case hex without a leading zero, and the
    // pieces are joined: 10 0B 00 FE gives 10, B, 0 and FE. The code is therefore four characters
    // long only if all four bytes are below 16. Bytes after the fourth have no effect.
    void masterCode_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("code");
        QTest::newRow("digits") << bytes({ 1, 2, 3, 4 }) << "1234";
        QTest::newRow("upper-case hex") << bytes({ 0x0A, 0x0B, 0x0C, 0x0F }) << "ABCF";
        QTest::newRow("zero") << bytes({ 0, 0, 0, 0 }) << "0000";
        QTest::newRow("extra byte ignored") << bytes({ 9, 8, 7, 6, 5 }) << "9876";
        // A byte from 16 up gives two digits: a longer code.
        QTest::newRow("bytes above 15 give two digits") << bytes({ 0x10, 0x0B, 0x00, 0xFE }) << "10B0FE";
        QTest::newRow("10 2F 0A FF") << bytes({ 0x10, 0x2F, 0x0A, 0xFF }) << "102FAFF";
        QTest::newRow("fourth byte 10") << bytes({ 1, 2, 3, 0x10 }) << "12310";
        QTest::newRow("fifth byte not a digit, ignored") << bytes({ 9, 8, 7, 6, 0x50 }) << "9876";
    }

    void masterCode()
    {
        QFETCH(QByteArray, value);
        QFETCH(QString, code);
        // No row expects this code, so the comparison below cannot pass on a code left over from
        // the row before.
        manager->onSetMasterCode(QStringLiteral("5555"));
        // Static so that the lambda can use the list without capturing it; only a lambda without
        // captures converts to the function pointer that the handler needs. The list then lives on
        // between rows and has to be cleared each time.
        static QStringList messages;
        messages.clear();
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext&, const QString& text) { messages.append(text); });
        deliverMain(0x09, paragraph(311, value));
        // The handler goes back before the first check, because a failing check leaves the
        // function at once and would leave the lambda installed for the tests that follow.
        qInstallMessageHandler(previous);
        QCOMPARE(manager->masterCode(), code);
        // The code is never logged.
        for (const QString& m : qAsConst(messages))
            QVERIFY2(!m.contains(code, Qt::CaseInsensitive), qPrintable(m));
    }

    void masterCodeShortAnswerKeepsCode()
    {
        // Sets a known code before the spy exists, so the spy sees only what the two short answers
        // do. Three digits must not replace part of the code, and no signal may announce a change.
        deliverMain(0x09, paragraph(311, bytes({ 4, 3, 2, 1 })));
        QCOMPARE(manager->masterCode(), QString("4321"));
        QSignalSpy spy(manager, &Kx30TelegramManager::masterCodeChanged);
        deliverMain(0x09, paragraph(311, bytes({ 1, 2, 3 })));
        deliverMain(0x09, paragraph(311));
        QCOMPARE(manager->masterCode(), QString("4321"));
        QCOMPARE(spy.count(), 0);
    }

    // Four bytes of 0xFF mean that the main control has no code. They are not turned into the text
    // FFFFFFFF; the GUI answers by writing the default code back with command 0xA9.
    void masterCodeMissingWritesDefault()
    {
        deliverMain(0x09, paragraph(311, bytes({ 4, 3, 2, 1 })));
        TelegramRecorder out;
        QTest::ignoreMessage(QtInfoMsg, "Mastercode is the default value!");
        deliverMain(0x09, paragraph(311, bytes({ 0xFF, 0xFF, 0xFF, 0xFF })));
        const auto writes = out.withCommand(0xA9);
        QCOMPARE(writes.size(), 1);
        // The written data has the layout of a paragraph answer: 37 01 is paragraph 311 (0x0137)
        // with the low byte first, then one digit in each byte.
        QCOMPARE(writes.first().getTdata(), bytes({ 0x37, 0x01, 9, 1, 6, 3 }));
        QCOMPARE(int(writes.first().receiverAddress()), 0x08);
        // The property follows only the main control's next report.
        QCOMPARE(manager->masterCode(), QString("4321"));
    }

    // The two value bytes form a word with its high byte first, so 0B 00 is 0x0B00 with bits 8, 9
    // and 11 set. The expected text has one digit each for the disabled login, the hidden service
    // info and eco save. Bit 9 alone sets the middle digit. In the last row the word still takes
    // over the low byte 0xFF, but no flag follows from it.
    void functionalConfigTwo_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<int>("word");
        QTest::addColumn<QString>("disableHideEco");
        QTest::newRow("bits 8 9 11") << bytes({ 0x0B, 0x00 }) << 0x0B00 << "111";
        QTest::newRow("bit 9 only") << bytes({ 0x02, 0x00 }) << 0x0200 << "010";
        QTest::newRow("low byte ignored for the flags") << bytes({ 0x00, 0xFF }) << 0x00FF << "000";
    }

    void functionalConfigTwo()
    {
        QFETCH(QByteArray, value);
        QFETCH(int, word);
        QFETCH(QString, disableHideEco);
        QSignalSpy eco(manager, &Kx30TelegramManager::ecoSaveActiveChanged);
        deliverMain(0x09, paragraph(406, value));
        QCOMPARE(int(manager->functionalConfigTwo()), word);
        const QString got = QString("%1%2%3").arg(int(manager->disableInternalPsmLogin()))
                                .arg(int(manager->hideServiceInfo())).arg(int(manager->ecoSaveActive()));
        QCOMPARE(got, disableHideEco);
        QCOMPARE(eco.count(), 1); // emitted on every report
        // One value byte is too short for the word, so the value from the answer before must
        // remain.
        deliverMain(0x09, paragraph(406, bytes({ 0xFF })));
        QCOMPARE(int(manager->functionalConfigTwo()), word);
    }

    void guiDeviceType()
    {
        QSignalSpy spy(app, &ApplicationController::guiDeviceTypeChanged);
        // The type comes from the first value byte. The 9 behind it must not win, although other
        // paragraphs in these tests read their number from the last bytes.
        deliverMain(0x09, paragraph(422, bytes({ 3, 9 })));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().at(0).value<EnumProviderClass::GuiDeviceTypeFromGeraetePass>(),
                 EnumProviderClass::DEVICE_TYPE_FROM_GP_VERSION_3);
    }

    void equipmentFlagsNeedTheAssemblyObject()
    {
        // Without the controller graph there is no device-assembly object; the
        // answer is dropped with the accessor's warning.
        QTest::ignoreMessage(QtWarningMsg, "Device Assembly controller is NULL!");
        // Four value bytes are the least paragraph 98 accepts, so this answer passes the length
        // check and gets as far as asking for the object.
        deliverMain(0x09, paragraph(98, bytes({ 0, 0, 0x02, 0x31 })));
        setDisplayType(2);
        deliverMain(0x09, paragraph(98, bytes({ 0, 0, 0x02, 0x31 }))); // external: not even asked
    }

    // Paragraph 469 makes both displays report their checksum, each under its own paragraph number
    // and from its own sender address, while an answer to 468 makes neither of them reply. A
    // sender of 0 marks the rows in which nothing may be sent.
    void checksumAnswers_data()
    {
        QTest::addColumn<int>("display");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("sender");
        QTest::addColumn<QByteArray>("head");
        QTest::newRow("469 internal") << 1 << 469 << 0xC8 << bytes({ 0xD4, 0x01 });
        QTest::newRow("469 external") << 2 << 469 << 0x94 << bytes({ 0xD5, 0x01 });
        QTest::newRow("468 internal: no reply") << 1 << 468 << 0 << QByteArray();
        QTest::newRow("468 external: no reply") << 2 << 468 << 0 << QByteArray();
    }

    void checksumAnswers()
    {
        QFETCH(int, display);
        QFETCH(int, number);
        QFETCH(int, sender);
        QFETCH(QByteArray, head);
        setDisplayType(display);
        TelegramRecorder out;
        deliverMain(0x09, paragraph(number, bytes({ 0, 0, 0, 0 })));
        if (!sender) {
            QVERIFY(out.sent.isEmpty());
            return;
        }
        QCOMPARE(out.sent.size(), 1);
        // Read from the manager because the test does not set the checksum itself; whatever value
        // is held now has to appear in the reply.
        const quint32 crc = manager->softwareChecksum();
        QCOMPARE(int(out.sent.first().command()), 0x09);
        QCOMPARE(int(out.sent.first().senderAddress()), sender);
        // The checksum goes out with its high byte first. The shifted values still carry the
        // higher bits in front, so this relies on bytes() keeping the low eight bits of each
        // number.
        QCOMPARE(out.sent.first().getTdata(),
                 head + bytes({ int(crc >> 24), int(crc >> 16), int(crc >> 8), int(crc) }));
    }

    // A reply's command is the request without its top bit: 0x81 is answered with 0x01 and 0x89
    // with 0x09. A reply command of -1 marks requests that must stay unanswered. Without a display
    // type the software id and the checksum are still answered, the first with four zero bytes and
    // the second with no data.
    void requests_data()
    {
        QTest::addColumn<int>("display");
        QTest::addColumn<int>("request");
        QTest::addColumn<int>("replyCommand");
        QTest::addColumn<QByteArray>("replyData");

        QByteArray pattern;
        for (int i = 0; i < 16; ++i)
            pattern.append(char(i));
        // These three replies have the same data on both displays; only the sender address
        // differs, which requests() checks.
        for (int display : { 1, 2 }) {
            const QString d = display == 1 ? "internal" : "external";
            QTest::newRow(qPrintable(d + " 0x80 unit status")) << display << 0x80 << 0x00 << bytes({ 0x80, 0x00 });
            QTest::newRow(qPrintable(d + " 0x81 test pattern")) << display << 0x81 << 0x01 << pattern;
            QTest::newRow(qPrintable(d + " 0x84 reserved")) << display << 0x84 << 0x04 << QByteArray(32, char(0xFF));
        }
        // The software id differs between the displays in its first byte only, 0x47 inside and
        // 0x48 outside.
        QTest::newRow("internal 0x83 software id") << 1 << 0x83 << 0x03 << bytes({ 0x47, 0x0E, 0x17, 0x00 });
        QTest::newRow("external 0x83 software id") << 2 << 0x83 << 0x03 << bytes({ 0x48, 0x0E, 0x17, 0x00 });
        QTest::newRow("no display 0x83") << 0 << 0x83 << 0x03 << bytes({ 0, 0, 0, 0 });
        QTest::newRow("no display checksum") << 0 << 0x89 << 0x09 << QByteArray();
        QTest::newRow("0x85 has no handler") << 1 << 0x85 << -1 << QByteArray();
        QTest::newRow("0xB2 ignored") << 1 << 0xB2 << -1 << QByteArray();
    }

    // Ordinary well-formed telegrams in a stream (paragraph answers, folder entries with
    // long names, device-type answers) write nothing while tracing is off, as it is by
    // default; switched on as a technician does, a folder name shows 64 characters at most.
    void ordinaryTelegramsLeaveTheLogAlone()
    {
        QLoggingCategory::setFilterRules(QString());
        // Tracing comes back on when the function is left in whatever way, also through a failed
        // check. Later tests wait for trace lines and would fail without it.
        auto rules = qScopeGuard([] { QLoggingCategory::setFilterRules(QStringLiteral("kx30.telegrams.debug=true")); });
        LogCapture log;
        QStringList &lines = log.lines;
        // A folder entry whose name of 200 characters is well above the 64 that the trace shows.
        // Its first byte, 2, comes back as the index in the expected line.
        const QByteArray folder = bytes({ 0x02, 0, 0 }) + QByteArray(200, 'N') + bytes({ 0, 0xAA });
        for (int n = 0; n < 500; ++n) {
            // Alternates between two known device types, so each answer after the first in the
            // loop changes the type and does not just repeat it.
            deliverMain(0x09, paragraph(407, bytes({ n % 2 ? 3 : 5 })));
            deliverMain(0x09, paragraph(236, bytes({ 1 })));
            deliver(fromAudioController(0x32, folder));
        }
        QCOMPARE(lines, QStringList());

        QLoggingCategory::setFilterRules(QStringLiteral("kx30.telegrams.debug=true"));
        deliver(fromAudioController(0x32, folder));
        log.release();
        QCOMPARE(lines, QStringList{QStringLiteral("DIR NAME: ") + QString(64, QLatin1Char('N'))
                                    + QStringLiteral("... (200 characters) INDEX: 2")});
    }

    // Hostile but well-formed telegrams without a handler: one line a second, with the
    // number of telegrams it stands for.
    void unhandledCommandsLogOncePerSecond()
    {
        // The other tests run with interval 0, where each line is written. Here the limit itself
        // is tested, so it is set to one second and put back by the guard below.
        manager->setLogInterval(1000);
        auto restore = qScopeGuard([this] { manager->setLogInterval(0); });
        LogCapture log;
        QStringList &lines = log.lines;
        QElapsedTimer clock;
        clock.start();
        // The first telegram is logged at once and the other 999 are only counted, as long as the
        // loop ends within the same second.
        for (int n = 0; n < 1000; ++n)
            deliverMain(0x85, bytes({ 0x11 }));
        const qint64 floodMs = clock.elapsed();
        // A copy of what was written during the loop. It is taken before the waiting below lets
        // the counted line arrive.
        const QStringList flood = lines.filter(QStringLiteral("got no handler for command"));
        // Filters the captured lines anew on each call, because the waits below need the current
        // state and not the copy in flood.
        const auto written = [&lines] { return lines.filter(QStringLiteral("got no handler for command")); };
        // The rest of the second is counted in one line when the second ends, without a
        // further telegram.
        QTRY_VERIFY_WITH_TIMEOUT(written().size() >= 2, 5000);
        const qint64 countedMs = clock.elapsed();
        // A later telegram's line waits at most until its own second ends.
        deliverMain(0x85, bytes({ 0x11 }));
        QTRY_VERIFY_WITH_TIMEOUT(written().size() >= 3, 5000);
        log.release();
        // The exact lines are known only if all 1000 telegrams fell into the first second. On a
        // slow machine the loop can run over several intervals, and then only the upper limit is
        // checked.
        if (floodMs < 1000) {
            QCOMPARE(flood, QStringList{QStringLiteral("got no handler for command 85")});
            QVERIFY2(countedMs >= 1000, qPrintable(QString::number(countedMs)));
            QCOMPARE(written(), QStringList({QStringLiteral("got no handler for command 85"),
                                             QStringLiteral("got no handler for command 85 (999 times since the last report)"),
                                             QStringLiteral("got no handler for command 85")}));
        } else {
            // One line at the start and one more for each full second: a loop of 2500 ms may have
            // written 3 lines at most.
            QVERIFY(flood.size() <= floodMs / 1000 + 1);
        }
    }

    void requests()
    {
        QFETCH(int, display);
        QFETCH(int, request);
        QFETCH(int, replyCommand);
        QFETCH(QByteArray, replyData);
        setDisplayType(display);
        // Both rows without a display type expect this warning, the checksum request as well as
        // the software id request.
        if (display == 0)
            QTest::ignoreMessage(QtWarningMsg, " Could not set software id!");
        // Only 0x85 is reported as having no handler. For 0xB2 the test expects just that nothing
        // is sent.
        if (request == 0x85)
            QTest::ignoreMessage(QtDebugMsg, "got no handler for command 85");
        TelegramRecorder out;
        deliverMain(request, bytes({ 0x11 }));
        if (replyCommand < 0) {
            QVERIFY(out.sent.isEmpty());
            return;
        }
        QCOMPARE(out.sent.size(), 1);
        const kx30Telegram& reply = out.sent.first();
        QCOMPARE(int(reply.command()), replyCommand);
        QCOMPARE(int(reply.receiverAddress()), 0x08);
        // Only display type 1 uses the internal address 0xC8. Type 0, no display, replies from
        // 0x94 just as the external one does.
        QCOMPARE(int(reply.senderAddress()), display == 1 ? 0xC8 : 0x94);
        QCOMPARE(reply.getTdata(), replyData);
    }

    void checksumReply_data()
    {
        QTest::addColumn<int>("display");
        QTest::addColumn<int>("command");   // what the main control sends
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QByteArray>("reply"); // data of the 0x09 answer
        // Paragraph 468 (0x01D4) internal, 469 (0x01D5) external, low byte first; the
        // checksum high byte first.
        QTest::newRow("internal, checksum request") << 1 << 0x89 << bytes({ 0x11 }) << bytes({ 0xD4, 0x01, 0x12, 0x34, 0x56, 0x78 });
        QTest::newRow("external, checksum request") << 2 << 0x89 << bytes({ 0x11 }) << bytes({ 0xD5, 0x01, 0x12, 0x34, 0x56, 0x78 });
        // An answer to paragraph 469 starts the same reply as the checksum request. The value byte
        // it brings is not used for the checksum that is sent back.
        QTest::newRow("external, answer to paragraph 469") << 2 << 0x09 << bytes({ 0xD5, 0x01, 0x00 })
                                                           << bytes({ 0xD5, 0x01, 0x12, 0x34, 0x56, 0x78 });
    }

    void checksumReply()
    {
        // The worker's result (12 34 56 78) goes to the manager's slot it is connected to;
        // the next request is answered with it.
        QFETCH(int, display);
        QFETCH(int, command);
        QFETCH(QByteArray, data);
        QFETCH(QByteArray, reply);
        setDisplayType(display);
        // Called directly, so the test needs no worker and knows the checksum. Four different
        // bytes also make a wrong byte order visible.
        manager->onCrc32ThreadFinished(0x12345678u);
        TelegramRecorder out;
        deliverMain(uchar(command), data);
        QCOMPARE(out.sent.size(), 1);
        QCOMPARE(int(out.sent.first().command()), 0x09);
        QCOMPARE(int(out.sent.first().receiverAddress()), 0x08);
        QCOMPARE(out.sent.first().getTdata(), reply);
        // Takes the made-up checksum out of the shared manager again, so that it does not stay for
        // the tests that follow.
        manager->onCrc32ThreadFinished(0);
    }

    void versionRecordReply()
    {
        TelegramRecorder out;
        deliverMain(0x82);
        QCOMPARE(out.sent.size(), 1);
        QCOMPARE(int(out.sent.first().command()), 0x02);
        const QByteArray record = out.sent.first().getTdata();
        // The record begins and ends with the same four bytes, and the 16 bytes between them are
        // not compared.
        QCOMPARE(record.size(), 24);
        QCOMPARE(record.left(4), bytes({ 0x32, 0x04, 0x00, 0x00 }));
        QCOMPARE(record.right(4), bytes({ 0x32, 0x04, 0x00, 0x00 }));
    }

    void comfortRecords()
    {
        // Three leading bytes, then records of three bytes each: code, value and flags. The
        // records for 0x17 to 0x19 at the end have no check of their own below.
        const QByteArray data = bytes({ 0, 0, 0,
                                        0x01, 0x84, 0,    // body fan high
                                        0x02, 0x82, 0,    // face fan low
                                        0x03, 0x88, 0,    // face tanner on
                                        0x06, 0x88, 0,    // kalvor auto
                                        0x07, 0xFF, 0,    // aroma not reported: off
                                        0x08, 0x8A, 0,    // brumix body
                                        0x0B, 0x81, 0x01, // voice guide on
                                        0x0D, 0x86, 0,    // studio channel
                                        0x13, 0x81, 0x01, // has bluetooth, on
                                        0x14, 0x80, 0,    // beauty light off
                                        0x16, 0x81, 0x00, // no voice control
                                        0x17, 0x81, 0x01, 0x18, 1, 1, 0x19, 1, 1 });
        // These values start as on because the telegram is expected to switch them off. Had they
        // been off already, the checks could not tell a decoded record from an ignored one.
        app->setComfortAromaState(true);
        app->setComfortBeautyLight(true);
        app->setComfortHasVoiceControl(true);
        app->setComfortVoiceControlState(true);
        deliverMain(0x22, data);
        QCOMPARE(app->comfortBodyFanLevel(), EnumProviderClass::HIGH);
        QCOMPARE(app->comfortFaceFanLevel(), EnumProviderClass::LOW);
        QVERIFY(app->comfortFaceTannerState());
        QCOMPARE(app->comfortKalvorLevel(), EnumProviderClass::AUTO);
        QVERIFY(!app->comfortAromaState());
        QCOMPARE(app->comfortBrumixIntensityState(), EnumProviderClass::COMFORTBRUMIXBODY);
        QVERIFY(app->comfortVoiceGuideState());
        QCOMPARE(app->comfortAudioSourceState(), EnumProviderClass::COMFORTSTUDIOCHANNEL);
        QVERIFY(app->comfortHasBluetooth());
        QVERIFY(app->comfortBluetoothState());
        QVERIFY(!app->comfortBeautyLight());
        // The record's value 0x81 says on, but its flag byte is 0. Without the flag the feature is
        // absent, so its state has to go off too.
        QVERIFY(!app->comfortHasVoiceControl());
        QVERIFY(!app->comfortVoiceControlState());

        // Voice guide: on without the flag changes nothing, 0x80 turns it off.
        deliverMain(0x22, bytes({ 0, 0, 0, 0x0B, 0x81, 0x00 }));
        QVERIFY(app->comfortVoiceGuideState());
        deliverMain(0x22, bytes({ 0, 0, 0, 0x0B, 0x80, 0x01 }));
        QVERIFY(!app->comfortVoiceGuideState());
        // Bluetooth present but off.
        deliverMain(0x22, bytes({ 0, 0, 0, 0x13, 0x80, 0x01 }));
        QVERIFY(app->comfortHasBluetooth());
        QVERIFY(!app->comfortBluetoothState());
        // Voice control present and on; Bluetooth absent clears both of its values.
        deliverMain(0x22, bytes({ 0, 0, 0, 0x16, 0x81, 0x01, 0x13, 0x81, 0x00 }));
        QVERIFY(app->comfortHasVoiceControl());
        QVERIFY(app->comfortVoiceControlState());
        QVERIFY(!app->comfortHasBluetooth());
        QVERIFY(!app->comfortBluetoothState());
    }

    void comfortTrailingBytesIgnored()
    {
        // Both start as off, so the first check shows that the complete record was used and the
        // later ones that the incomplete record was not.
        app->setComfortFaceTannerState(false);
        app->setComfortBeautyLight(false);
        // Seven bytes: one record, the seventh byte alone is no record.
        deliverMain(0x22, bytes({ 0, 0, 0, 0x03, 0x88, 0, 0x14 }));
        QVERIFY(app->comfortFaceTannerState());
        QVERIFY(!app->comfortBeautyLight());
        // A record cut after two bytes is ignored too.
        deliverMain(0x22, bytes({ 0, 0, 0, 0x14, 0x88 }));
        QVERIFY(!app->comfortBeautyLight());
    }

    // Each row has one record, the signals it must cause and the argument of the first signal
    // named. Levels and sources arrive with the number from the telegram, such as 0x84, while
    // switches arrive as 0 or 1.
    void comfortRecordAtEveryReport_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("value");
        // [code, value, flags]; value: the first signal's argument, 0x88 on, 0x80 off.
        QTest::newRow("body fan high") << bytes({ 0x01, 0x84, 0x01 }) << QStringList { "comfortBodyFanLevelChanged" } << 0x84;
        QTest::newRow("face fan low") << bytes({ 0x02, 0x82, 0x01 }) << QStringList { "comfortFaceFanLevelChanged" } << 0x82;
        QTest::newRow("face tanner off") << bytes({ 0x03, 0x80, 0x01 }) << QStringList { "comfortFaceTannerStateChanged" } << 0;
        QTest::newRow("climate auto") << bytes({ 0x06, 0x88, 0x01 }) << QStringList { "comfortKalvorLevelChanged" } << 0x88;
        QTest::newRow("aroma on") << bytes({ 0x07, 0x81, 0x01 }) << QStringList { "comfortAromaStateChanged" } << 1;
        QTest::newRow("mist body") << bytes({ 0x08, 0x8A, 0x01 }) << QStringList { "comfortBrumixIntensityStateChanged" } << 0x8A;
        QTest::newRow("voice guide off") << bytes({ 0x0B, 0x80, 0x01 }) << QStringList { "comfortVoiceGuideStateChanged" } << 0;
        QTest::newRow("voice guide on") << bytes({ 0x0B, 0x81, 0x01 }) << QStringList { "comfortVoiceGuideStateChanged" } << 1;
        QTest::newRow("audio source studio") << bytes({ 0x0D, 0x86, 0x01 }) << QStringList { "comfortAudioSourceStateChanged" } << 0x86;
        QTest::newRow("bluetooth on") << bytes({ 0x13, 0x81, 0x01 })
                                      << QStringList { "comfortHasBluetoothChanged", "comfortBluetoothStateChanged" } << 1;
        QTest::newRow("beauty light off") << bytes({ 0x14, 0x80, 0x01 }) << QStringList { "comfortBeautyLightChanged" } << 0;
        QTest::newRow("beauty light on") << bytes({ 0x14, 0x88, 0x01 }) << QStringList { "comfortBeautyLightChanged" } << 1;
        // The value is 1 although the record says off. It belongs to the first signal, which tells
        // whether voice control exists, and the flag 0x01 says it does.
        QTest::newRow("voice control off") << bytes({ 0x16, 0x80, 0x01 })
                                           << QStringList { "comfortHasVoiceControlChanged", "comfortVoiceControlStateChanged" } << 1;
    }

    // A comfort switch or slider must learn that the main control kept a value it was asked
    // to change, so an unchanged comfort value is passed on again with its value.
    void comfortRecordAtEveryReport()
    {
        QFETCH(QByteArray, record);
        QFETCH(QStringList, names);
        QFETCH(int, value);
        // The first delivery only brings the value to that of the record. The signals are watched
        // from the second one on, when nothing changes any more.
        deliverMain(0x22, bytes({ 0, 0, 0 }) + record);
        AllSignals appSignals(app);
        deliverMain(0x22, bytes({ 0, 0, 0 }) + record);
        QStringList emitted = appSignals.emitted();
        // Both lists are sorted, so a record with two signals may emit them in either order.
        emitted.sort();
        QStringList expected = names;
        expected.sort();
        QCOMPARE(emitted, expected);
        QCOMPARE(appSignals.last(names.first()).value(0).toInt(), value);
    }

    // On without the present flag is no record of the voice guide: nothing is passed on.
    void voiceGuideOnWithoutFlagIsNoRecord()
    {
        // Switches the voice guide on first, so the record without the flag asks for a state that
        // already holds. An ordinary record would still be passed on in that case.
        deliverMain(0x22, bytes({ 0, 0, 0, 0x0B, 0x81, 0x01 }));
        AllSignals appSignals(app);
        deliverMain(0x22, bytes({ 0, 0, 0, 0x0B, 0x81, 0x00 }));
        QCOMPARE(appSignals.emitted(), QStringList());
    }

    void errorLists()
    {
        QSignalSpy first(app, &ApplicationController::errorsListChanged);
        QSignalSpy second(app, &ApplicationController::errors2ListChanged);

        // Command 0x23 carries one byte per error, and each becomes two lower-case hex digits:
        // 0x0A gives 0a.
        deliverMain(0x23, bytes({ 0x05, 0x12, 0x0A }));
        QCOMPARE(app->errorsList(), (QByteArrayList { "05", "12", "0a" }));
        QCOMPARE(first.count(), 1);
        deliverMain(0x23, bytes({ 0x05, 0x12, 0x0A }));
        // The same list a second time is not announced again, unlike the comfort values.
        QCOMPARE(first.count(), 1);

        // Command 0x25 carries two bytes per error, high byte first, so 01 2C gives 012c. The 07
        // left over has no partner and is dropped.
        deliverMain(0x25, bytes({ 0x01, 0x2C, 0x07 }));
        QVERIFY(app->error2Mode());
        QCOMPARE(app->errors2List(), (QByteArrayList { "012c" }));
        deliverMain(0x25, bytes({ 0xAB, 0xCD, 0x00, 0x0F }));
        QCOMPARE(app->errors2List(), (QByteArrayList { "abcd", "000f" }));
        // An empty second list is handed on too.
        deliverMain(0x25);
        QCOMPARE(app->errors2List(), QByteArrayList());
        // One signal for each of the three second lists, the empty one included.
        QCOMPARE(second.count(), 3);

        // A first list leaves error-2 mode, also an empty one, which clears the list: the
        // main control has no errors any more.
        QTest::ignoreMessage(QtDebugMsg, "set old error handling");
        deliverMain(0x23);
        QVERIFY(!app->error2Mode());
        QCOMPARE(app->errorsList(), QByteArrayList());
        // The second signal comes from the list being emptied; the repeated list above did not add
        // one.
        QCOMPARE(first.count(), 2);
    }

    void updateProgressWithoutController()
    {
        AllSignals appSignals(app);
        // Set beforehand so that the telegram can be seen to end the session. The missing update
        // controller costs only a warning: the change to the update state, the end of the session
        // and the flag have to happen anyway.
        manager->setIsTanningSession(true);
        QTest::ignoreMessage(QtWarningMsg, "Update controller is NULL!");
        deliverMain(0x24, bytes({ 0x01, 0x02, 0x03, 0x04, 0x32, 0x04, 0x00, 0xFF, 0x00 }));
        QCOMPARE(appSignals.count("goToUpdateState"), 1);
        QVERIFY(!manager->isTanningSession());
        QVERIFY(manager->updateFlag());
    }

    // A time needs three bytes. An empty telegram and one that is too short have messages of their
    // own, and the row without an error text is accepted.
    void time_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("error");
        QTest::newRow("empty") << QByteArray() << "Data is NULL!";
        QTest::newRow("one byte") << bytes({ 1 }) << "Missing data in time telegram!";
        QTest::newRow("two bytes") << bytes({ 1, 2 }) << "Missing data in time telegram!";
        QTest::newRow("three bytes") << bytes({ 1, 2, 3 }) << "";
    }

    void time()
    {
        QFETCH(QByteArray, data);
        QFETCH(QString, error);
        // The pattern accepts the text with or without surrounding quotes, since qDebug() puts
        // quotes around a streamed QString but not around a plain literal. Escaping keeps the
        // characters of the message from being read as pattern signs.
        if (!error.isEmpty())
            QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^\"?" + QRegularExpression::escape(error) + "\"?$"));
        AllSignals appSignals(app);
        deliverMain(0x08, data);
        // Holds for the complete time as well: no row may cause a signal of the application
        // controller.
        QVERIFY(appSignals.emitted().isEmpty());
    }

    void mediaSelection()
    {
        QSignalSpy start(manager, &Kx30TelegramManager::startSelectedMedium);
        QSignalSpy stop(manager, &Kx30TelegramManager::stopPlayVideo);
        // The medium number has its low byte first: E9 03 is 0x03E9, which is 1001.
        deliverMain(0xB0, bytes({ 0xE9, 0x03 }));
        QCOMPARE(int(manager->currentMedium()), 1001);
        QCOMPARE(start.count(), 1);
        // One byte is no medium number.
        deliverMain(0xB0, bytes({ 0x00 }));
        QCOMPARE(int(manager->currentMedium()), 1001);
        QCOMPARE(stop.count(), 0);
        // Two zero bytes are a complete number. Medium 0 means stop, which is why the single zero
        // byte above must not be taken for it.
        deliverMain(0xB0, bytes({ 0x00, 0x00 }));
        QCOMPARE(int(manager->currentMedium()), 0);
        QCOMPARE(stop.count(), 1);
    }

    // The bytes are written out as hex digits, and that text is then read as a decimal number.
    // 0x10 is therefore 10 and not 16, 01 00 is 100, and 0x1A is no number because of its letter.
    // Only 1 and 2 give a result; all other numbers, an empty telegram and the 40 bytes, whose
    // number is far too large, give none.
    void nfcResult_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("result"); // 1 true, 0 false, -1 nothing
        QTest::newRow("1 read") << bytes({ 0x01 }) << 1;
        QTest::newRow("2 rejected") << bytes({ 0x02 }) << 0;
        QTest::newRow("0x10 is 10") << bytes({ 0x10 }) << -1;
        QTest::newRow("00 01 is 1") << bytes({ 0x00, 0x01 }) << 1;
        QTest::newRow("01 00 is 100") << bytes({ 0x01, 0x00 }) << -1;
        QTest::newRow("0x1A is no number") << bytes({ 0x1A }) << -1;
        QTest::newRow("empty") << QByteArray() << -1;
        QTest::newRow("long") << QByteArray(40, char(0x01)) << -1;
    }

    void nfcResult()
    {
        QFETCH(QByteArray, data);
        QFETCH(int, result);
        QSignalSpy spy(app, &ApplicationController::nfcReadSuccesfully);
        deliverMain(0xB1, data);
        // Rows with -1 must cause no signal at all, which is not the same as a signal carrying
        // false.
        if (result < 0) {
            QCOMPARE(spy.count(), 0);
        } else {
            QCOMPARE(spy.count(), 1);
            QCOMPARE(spy.first().at(0).toBool(), result == 1);
        }
    }

    // The data up to the first zero byte must be exactly "boot", in lower case. The x after the
    // zero does no harm, while the same word with more text directly behind it is refused.
    void reboot_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("reboots");
        QTest::newRow("boot") << QByteArray("boot") << true;
        QTest::newRow("boot then zero") << bytes({ 'b', 'o', 'o', 't', 0, 'x' }) << true;
        QTest::newRow("Boot") << QByteArray("Boot") << false;
        QTest::newRow("boo") << QByteArray("boo") << false;
        QTest::newRow("booted") << QByteArray("booted") << false;
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("shell text") << QByteArray("boot; touch /tmp/x") << false;
    }

    void reboot()
    {
        QFETCH(QByteArray, data);
        QFETCH(bool, reboots);
        // The calls pile up in one file over all the rows, so only the difference counts.
        const int before = rebootCount();
        if (!reboots)
            QTest::ignoreMessage(QtDebugMsg, "wrong reboot data content!");
        deliverMain(0xE1, data);
        // Counted right after the delivery without waiting, so the program has to have run by the
        // time deliverMain() returns.
        QCOMPARE(rebootCount(), before + (reboots ? 1 : 0));
    }

    // Receivers nothing routes telegrams to; they still decode what they are given.
    void inactiveReceivers()
    {
        // Hands the telegram straight to the decoder, since sending it through the manager would
        // not reach this class.
        const auto bt = [](const QByteArray& data) {
            BluetoothControllerTelegrams decoder(kx30Telegram(1, 0xC8, 0x98, 0x32, data));
            decoder.decode();
        };
        app->setAudioSource(EnumProviderClass::BLUETOOTH);
        app->setAudioArtist(QString());
        app->setAudioSong(QString());
        // 0x7D separates the artist from the song, and 0x7E ends the song. The two bytes behind it
        // must not appear in the song.
        bt(QByteArray("Art") + bytes({ 0x7D }) + QByteArray("Song") + bytes({ 0x7E, 'x', 'y' }));
        QCOMPARE(app->audioArtist(), QString("Art"));
        QCOMPARE(app->audioSong(), QString("Song"));
        // With another source selected the titles of a Bluetooth device must not replace the ones
        // shown, so the artist stays as it was.
        app->setAudioSource(EnumProviderClass::SDCARD);
        bt(QByteArray("Other") + bytes({ 0x7D }) + QByteArray("Track") + bytes({ 'x', 'y' }));
        QCOMPARE(app->audioArtist(), QString("Art"));

        BluetoothControllerTelegrams unknown(kx30Telegram(1, 0xC8, 0x98, 0x00, QByteArray()));
        // The error signal comes from the decoder object itself, so the spy has to be attached
        // before decode() runs.
        QSignalSpy btError(&unknown, &BluetoothControllerTelegrams::bluetoothControllerErrorTelegram);
        unknown.decode();
        QCOMPARE(btError.count(), 1);

        InternalDisplayTelegrams internalMessage(kx30Telegram(1, 0xC8, 0x94, 0x18, QByteArray("hi")));
        // The text is logged as hex byte values: "hi" is 68 69.
        QTest::ignoreMessage(QtDebugMsg, "arrived data: 68 69");
        internalMessage.decode();
        ExternalDisplayTelegrams externalUnknown(kx30Telegram(1, 0x94, 0xC8, 0x00, QByteArray()));
        QSignalSpy extError(&externalUnknown, &ExternalDisplayTelegrams::externalDisplayErrorTelegrams);
        externalUnknown.decode();
        QCOMPARE(extError.count(), 1);

        // The handlers are called directly below, so the command given here is not what selects
        // them.
        AudioControllerTelegrams audio(kx30Telegram(1, 0xC8, 0xF2, 0x40, QByteArray()));
        // The spaces that pad the name and the bytes after it must not end up in the folder name.
        audio.handleAudioDirectory(QByteArray("Jazz  ") + bytes({ 0, 0x20, 0 }));
        QCOMPARE(app->audioDir(), QString("Jazz"));
        // The volume is the second byte, 0x2A or 42; the 0x01 before it is not part of it.
        audio.handleVolume(bytes({ 0x01, 0x2A }));
        QCOMPARE(int(app->audioVolume()), 0x2A);
        // Starts as not paused, so the first play state can be seen to set it. The second one,
        // with 0xA0 and a last byte of 0, must not lift the pause again.
        app->setPaused(false);
        audio.handlePlayState(bytes({ 0x90, 0, 0x01 }));
        QVERIFY(app->paused());
        audio.handlePlayState(bytes({ 0xA0, 0, 0x00 }));
        QVERIFY(app->paused());
    }

    void rebootArguments()
    {
        // Removes the calls of the earlier rows, so the file holds only the line of the call made
        // next. The program has to create the file anew, or opening it below fails.
        QFile::remove(rebootCalls);
        deliverMain(0xE1, QByteArray("boot"));
        QFile file(rebootCalls);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // One argument, the empty text.
        QCOMPARE(file.readAll(), QByteArray("|\n"));
    }
};

// Supplies a main function with a QCoreApplication and no GUI. The tests need its event loop, for
// example while they wait for the counted log line.
QTEST_GUILESS_MAIN(DecoderAnswersTest)
#include "tst_decoder_answers.moc"
