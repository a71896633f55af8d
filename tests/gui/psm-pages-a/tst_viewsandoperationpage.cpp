// The views and operation page's controller: its reads, the clock polled every
// second, date and time through paragraph 25 (only with a valid clock answer and a
// year of 2000 to 2099), the display flags of paragraph 225, the program table of
// paragraph 294, the plain writes and the program names by device.

#include <QPointer>

#include "pagesfixture.h"
#include "translationcontroller.h"
#include "viewsandoperationcontrollerpsm.h"

using namespace pagestest;
using Page = ViewsAndOperationControllerPsm;

class TstViewsAndOperationPage : public QObject
{
    Q_OBJECT

    // The clock answer of paragraph 24: hh mm (BCD), then unused and three durations.
    static QByteArray clock(int hh, int mm) { return bytes({hh, mm, 0, 0, 0, 0, 0, 0, 0}); }

private slots:
    void initTestCase() { ServiceMenu::initProgram(this); }

    void initViewReadsInOrder()
    {
        ServiceMenu menu;
        menu.dc()->viewsAndOperationPage()->initView();
        QCOMPARE(menu.reads(), (QList<quint16>{23, 24, 382, 49, 144, 269, 404, 225, 429, 430, 138, 294, 472}));
        QVERIFY(menu.writes().isEmpty());
    }

    void clockIsReadEverySecondWhileTheControllerExists()
    {
        QPointer<QTimer> timer;
        {
            ServiceMenu menu;
            timer = menu.dc()->viewsAndOperationPage()->timeRequestTimer();
            QCOMPARE(timer->interval(), 1000);
            QVERIFY(timer->isActive());
            QTest::qWait(2300);
            QCOMPARE(menu.readsOf(24), 2);
        }
        QVERIFY(timer.isNull());
        decodertest::TelegramRecorder out;
        QTest::qWait(1200);
        QCOMPARE(psmtest::reads(out).count(24), 0);
    }

    void dateAndTime_data()
    {
        QTest::addColumn<QByteArray>("dateAnswer"); // empty: none
        QTest::addColumn<QByteArray>("clockAnswer");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("telegram"); // empty: nothing sent
        const QByteArray march3 = bytes({0x00, 0x03, 0x03, 0x26});
        const QByteArray dec31 = bytes({0x00, 0x31, 0x12, 0x26});
        QTest::newRow("07:05 on 3 Mar 2026") << march3 << clock(0x10, 0x00) << "time" << "07:05"
                                             << bytes({0x19, 0x00, 0x00, 0x05, 0x07, 0x03, 0x03, 0x26});
        QTest::newRow("23:59 on 31 Dec 2026") << dec31 << clock(0x10, 0x00) << "time" << "23:59"
                                              << bytes({0x19, 0x00, 0x00, 0x59, 0x23, 0x31, 0x12, 0x26});
        QTest::newRow("date typed, time answered") << march3 << clock(0x14, 0x35) << "date" << "29 02 2028"
                                                   << bytes({0x19, 0x00, 0x00, 0x35, 0x14, 0x29, 0x02, 0x28});
        QTest::newRow("1 Jan 2000") << march3 << clock(0x00, 0x00) << "date" << "01 01 2000"
                                    << bytes({0x19, 0x00, 0x00, 0x00, 0x00, 0x01, 0x01, 0x00});
        QTest::newRow("31 Feb refused") << march3 << clock(0x10, 0x00) << "date" << "31 02 2026" << QByteArray();
        QTest::newRow("year 2100 refused") << march3 << clock(0x10, 0x00) << "date" << "01 01 2100" << QByteArray();
        QTest::newRow("year 1999 refused") << march3 << clock(0x10, 0x00) << "date" << "31 12 1999" << QByteArray();
        QTest::newRow("date half typed") << march3 << clock(0x10, 0x00) << "date" << "01 01 20" << QByteArray();
        QTest::newRow("hour 24 refused") << march3 << clock(0x10, 0x00) << "time" << "24:00" << QByteArray();
        QTest::newRow("minute 60 refused") << march3 << clock(0x10, 0x00) << "time" << "12:60" << QByteArray();
        QTest::newRow("one-digit hour refused") << march3 << clock(0x10, 0x00) << "time" << "7:05" << QByteArray();
        QTest::newRow("half-typed minutes refused") << march3 << clock(0x10, 0x00) << "time" << "12:5" << QByteArray();
        QTest::newRow("short time ignored") << march3 << clock(0x10, 0x00) << "time" << "12:" << QByteArray();
        QTest::newRow("time before any date answer") << QByteArray() << clock(0x10, 0x00) << "time" << "07:05"
                                                     << QByteArray();
        QTest::newRow("date before any clock answer") << march3 << QByteArray() << "date" << "03 03 2026"
                                                      << QByteArray();
        // Day 0 of the answer reads as 1; a month of 0x13 makes the date invalid.
        QTest::newRow("invalid date answer") << bytes({0x00, 0x01, 0x13, 0x26}) << clock(0x10, 0x00) << "time"
                                             << "07:05" << QByteArray();
    }
    void dateAndTime()
    {
        QFETCH(QByteArray, dateAnswer);
        QFETCH(QByteArray, clockAnswer);
        QFETCH(QString, key);
        QFETCH(QString, text);
        QFETCH(QByteArray, telegram);
        ServiceMenu menu;
        menu.dc()->viewsAndOperationPage()->timeRequestTimer()->stop();
        if (!dateAnswer.isEmpty())
            menu.answer(23, dateAnswer);
        if (!clockAnswer.isEmpty())
            menu.answer(24, clockAnswer);
        menu.clear();
        if (telegram.isEmpty() && text.size() >= 4)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(".")));
        menu.dc()->viewsAndOperationPage()->acceptKeypadValue(key, text);
        const auto written = menu.out.withCommand(0xA9);
        if (telegram.isEmpty()) {
            QVERIFY(menu.out.sent.isEmpty());
            return;
        }
        QCOMPARE(written.size(), 1);
        QCOMPARE(written.first().data(), telegram);
        // Then the date is read again.
        QCOMPARE(menu.reads(), (QList<quint16>{23}));
        QCOMPARE(menu.out.sent.last().command(), uchar(0x89));
    }

    void shownDateAndTime()
    {
        ServiceMenu menu;
        Page* page = menu.dc()->viewsAndOperationPage();
        QCOMPARE(page->currentTime(), QString());
        menu.answer(24, clock(0x07, 0x05));
        QCOMPARE(page->currentTime(), QStringLiteral("07:05"));
        menu.answer(23, bytes({0x00, 0x03, 0x03, 0x26}));
        QVERIFY(page->currentDate().startsWith(QStringLiteral("03. ")));
        QVERIFY(page->currentDate().endsWith(QStringLiteral(" 2026")));
    }

    // The month is named in the language the menu is shown in, whatever the board's own
    // locale; a language without a catalogue of its own shows English texts and months.
    void shownDateFollowsLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("shown");
        QTest::newRow("German") << 0 << QStringLiteral("03. März 2026");
        QTest::newRow("Portuguese") << 13 << QStringLiteral("03. março 2026");
        QTest::newRow("Greek") << 22 << QStringLiteral("03. Μαρτίου 2026");
        QTest::newRow("Russian") << 14 << QStringLiteral("03. марта 2026");
        QTest::newRow("Finnish, no catalogue") << 5 << QStringLiteral("03. March 2026");
    }

    void shownDateFollowsLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, shown);
        const QLocale board = QLocale();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        ServiceMenu menu;
        Page* page = menu.dc()->viewsAndOperationPage();
        menu.answer(23, bytes({0x00, 0x03, 0x03, 0x26}));
        TranslationController::getInstance()->onSetLanguage(uint8_t(language));
        QCOMPARE(page->currentDate(), shown);
        TranslationController::getInstance()->onSetLanguage(0);
        QLocale::setDefault(board);
    }

    void displayFlagsReadModifyWrite()
    {
        ServiceMenu menu;
        Page* page = menu.dc()->viewsAndOperationPage();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("225")));
        page->setWinterSettingsActive(true);
        QVERIFY(menu.out.sent.isEmpty());

        menu.answer(225, bytes({0x00, 0x41}));
        QVERIFY(page->displayTime12hMode());
        QVERIFY(!page->winterSettingsActive());
        QVERIFY(!page->cleaningConfirmation());
        page->setWinterSettingsActive(true);
        const auto first = menu.out.withCommand(0xA9);
        QCOMPARE(first.size(), 1);
        QCOMPARE(first.first().data(), bytes({0xE1, 0x00, 0x00, 0x61}));
        // Further writes on the same visit keep the earlier ones.
        page->setCleaningConfirmation(true);
        page->setDisplayTime12hMode(false);
        const auto w = menu.writes();
        QCOMPARE(w.size(), 3);
        QCOMPARE(w.at(1).second, bytes({0x00, 0x65}));
        QCOMPARE(w.at(2).second, bytes({0x00, 0x25}));
    }

    void defaultProgramRewritesByte18()
    {
        ServiceMenu menu;
        Page* page = menu.dc()->viewsAndOperationPage();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("294")));
        page->setDefaultSessionProgram(142);
        QVERIFY(menu.out.sent.isEmpty());

        QByteArray block;
        for (int i = 0; i < 24; ++i)
            block.append(char(0x10 + i));
        block[18] = char(140);
        menu.answer(294, block);
        QCOMPARE(int(page->defaultSessionProgram()), 140);
        // MEDIUM on a four-program device.
        const QVariantList options = page->defaultSessionProgramOptions(Page::Tavoli4Programs);
        const QVariantMap medium = options.at(1).toMap();
        QCOMPARE(medium.value("text").toString(), QStringLiteral("MEDIUM"));
        page->setDefaultSessionProgram(uint8_t(medium.value("value").toInt()));
        QByteArray expected = block;
        expected[18] = char(142);
        const auto written = menu.out.withCommand(0xA9);
        QCOMPARE(written.size(), 1);
        QCOMPARE(written.first().data(), bytes({0x26, 0x01}) + expected);
    }

    // Bytes the device never reported are never written back, as zeros or otherwise.
    void shortProgramTableIsNotWritten()
    {
        ServiceMenu menu;
        menu.answer(294, bytes({1, 2, 3, 4, 5}));
        QCOMPARE(int(menu.dc()->viewsAndOperationPage()->defaultSessionProgram()), 0);
        menu.clear();
        QTest::ignoreMessage(QtWarningMsg,
                             "Paragraph 294 was answered with 5 bytes, 19 needed for the program: no write is sent");
        menu.dc()->viewsAndOperationPage()->setDefaultSessionProgram(255);
        QCOMPARE(menu.writes().size(), 0);
        QCOMPARE(int(menu.dc()->viewsAndOperationPage()->defaultSessionProgram()), 0);
    }

    void plainWrites_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("telegram"); // empty: nothing sent
        QTest::newRow("auto-start 21 s") << "autoStartDelay" << "21" << bytes({0x90, 0x00, 0x0A});
        QTest::newRow("auto-start 500 s") << "autoStartDelay" << "500" << bytes({0x90, 0x00, 0xFA});
        QTest::newRow("auto-start 20 s") << "autoStartDelay" << "020" << bytes({0x90, 0x00, 0x0A});
        QTest::newRow("auto-start 19 s") << "autoStartDelay" << "19" << QByteArray();
        QTest::newRow("auto-start 501 s") << "autoStartDelay" << "501" << QByteArray();
        QTest::newRow("key tone 3") << "keyTone" << "3" << bytes({0x7E, 0x01, 0x03});
        QTest::newRow("key tone 0") << "keyTone" << "0" << QByteArray();
        QTest::newRow("key tone 4") << "keyTone" << "4" << QByteArray();
        QTest::newRow("max session 25") << "maxSessionTime" << "25" << bytes({0x31, 0x00, 0x19});
        QTest::newRow("sensor 12") << "sensorTargetTime" << "12" << bytes({0x8A, 0x00, 0x0C});
        QTest::newRow("pre 5") << "preConditioningTime" << "5" << bytes({0xAD, 0x01, 0x05});
        QTest::newRow("post 99") << "postConditioningTime" << "99" << bytes({0xAE, 0x01, 0x63});
        QTest::newRow("unknown") << "keyToneVolume" << "5" << QByteArray();
    }
    void plainWrites()
    {
        QFETCH(QString, key);
        QFETCH(QString, text);
        QFETCH(QByteArray, telegram);
        ServiceMenu menu;
        menu.dc()->viewsAndOperationPage()->timeRequestTimer()->stop();
        if (telegram.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(".")));
        QCOMPARE(menu.dc()->viewsAndOperationPage()->acceptKeypadValue(key, text), !telegram.isEmpty());
        if (telegram.isEmpty()) {
            QVERIFY(menu.out.sent.isEmpty());
            return;
        }
        const auto written = menu.out.withCommand(0xA9);
        QCOMPARE(written.size(), 1);
        QCOMPARE(written.first().data(), telegram);
    }

    void keyToneVolumeIsParagraph404()
    {
        ServiceMenu menu;
        menu.dc()->viewsAndOperationPage()->setKeyToneVolume(7);
        QCOMPARE(menu.onlyWrite(404), QStringLiteral("07"));
    }

    void programTexts_data()
    {
        QTest::addColumn<int>("programSet");
        QTest::addColumn<QStringList>("texts"); // of 140, 141, 142, 143, 144, 255, 0
        QTest::newRow("four programs") << int(Page::Tavoli4Programs)
                                       << QStringList{"ROSALEN", "SENSITIVE", "MEDIUM", "INTENSIVE", "",
                                                      "Ohne Vorauswahl", ""};
        QTest::newRow("Calvera") << int(Page::CalveraPrograms)
                                 << QStringList{"ROSALEN", "CORVIDA", "MELARI", "BELMORA", "", "Ohne Vorauswahl", ""};
        QTest::newRow("other") << int(Page::OtherPrograms)
                               << QStringList{"SENSITIVE", "MEDIUM", "INTENSIVE", "", "", "Ohne Vorauswahl", ""};
    }
    void programTexts()
    {
        QFETCH(int, programSet);
        QFETCH(QStringList, texts);
        ServiceMenu menu;
        Page* page = menu.dc()->viewsAndOperationPage();
        const QList<int> programs = {140, 141, 142, 143, 144, 255, 0};
        for (int i = 0; i < programs.size(); ++i)
            QCOMPARE(page->defaultSessionProgramText(programs.at(i), programSet), texts.at(i));
        // The choice lists every named program, highest first, "no preselection" last.
        const QVariantList options = page->defaultSessionProgramOptions(programSet);
        QList<int> values;
        for (const QVariant& o : options) {
            const QVariantMap m = o.toMap();
            values.append(m.value("value").toInt());
            QCOMPARE(m.value("text").toString(), page->defaultSessionProgramText(values.last(), programSet));
        }
        const QList<int> expected = programSet == int(Page::OtherPrograms) ? QList<int>{142, 141, 140, 255}
                                                                            : QList<int>{143, 142, 141, 140, 255};
        QCOMPARE(values, expected);
    }

    void winterAnswerReachesBothPages()
    {
        ServiceMenu menu;
        menu.answer(225, bytes({0x00, 0x20}));
        QVERIFY(menu.dc()->viewsAndOperationPage()->winterSettingsActive());
        QVERIFY(menu.dc()->kalvorAndFanPage()->winterSettingsActive());
    }
};

QTEST_MAIN(TstViewsAndOperationPage)
#include "tst_viewsandoperationpage.moc"
