// The hand-off of paragraph answers from the main-control decoder to the service
// menu's decoder: only while logged in, before the core's own handling, and dropped
// when there is no data controller.

#include <QQmlContext>
#include <QQmlEngine>
#include <QLoggingCategory>
#include <QtTest>

#include "applicationcontroller.h"
#include "psmdatacontroller.h"
#include "psmtestsupport.h"

using namespace psmtest;

using decodertest::AllSignals;
using decodertest::deliverMain;

// Feeds paragraph answers into the main-control decoder and checks which side reacts: the service
// menu's data controller through its signals and raw copies, the core through the flags of the
// application controller and the telegram manager. Both controllers are singletons shared by the
// tests, so login state, log interval and handlers set in one test carry over into the next unless
// put back. The first two tests cover the gate itself, logged out, logged in, and logged in
// without a data controller. The data-driven ones capture the log to see how unusable answers are
// reported and how often.
class TstPsmDecoderGating : public QObject
{
    Q_OBJECT

    QQmlEngine* m_engine = nullptr;

private slots:
    // Runs once before the first test. The display type is set before this class first asks for
    // the manager, and the engine exists before init() receives it. The engine is a child of the
    // test object, so it outlives the single tests.
    void initTestCase()
    {
        registerTypes();
        decodertest::setDisplayType(1);
        Kx30TelegramManager::getInstance();
        decodertest::stopStartupTimer();
        m_engine = new QQmlEngine(this);
        ApplicationController::getInstance()->init(m_engine);
    }

    // The data controller is created by hand here, because without a login nothing in this test
    // would bring it up. Its silence therefore comes from the login gate and not from a missing
    // receiver.
    void loggedOutTheCoreAloneHandlesAnswers()
    {
        ApplicationController* app = ApplicationController::getInstance();
        Kx30TelegramManager* manager = Kx30TelegramManager::getInstance();
        QVERIFY(!manager->isLoggedInPsm());
        app->createPsmDataController();
        PsmDataController* dc = app->psmDataController();
        QVERIFY(dc);
        AllSignals spy(dc);
        deliverMain(0x09, answer(158, bytes({0x0C})));
        deliverMain(0x09, answer(406, bytes({0x00, 0x04})));
        // 0x00000E10 is 3600 seconds, one operating hour: a well-formed answer, so an absent
        // signal cannot be blamed on its content.
        deliverMain(0x09, answer(1, bytes({0x00, 0x00, 0x0E, 0x10})));
        QVERIFY(spy.emitted().isEmpty());
        QVERIFY(!dc->rawCopyAnswered(158));
        QVERIFY(app->internalMusicEnabled());
        QVERIFY(!app->studioChannelEnabled());
        // The first value byte is the high one: 00 04 reads as 0x0004, and 01 00 in the next test
        // as 0x0100.
        QCOMPARE(int(manager->functionalConfigTwo()), 0x0004);
        app->deletePsmDataController();
        // An object released with deleteLater() survives until the event loop handles it, and no
        // loop runs inside a test. Sending the DeferredDelete events by hand clears such objects
        // before the next test starts.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Unlike the logged-out test, this one never calls createPsmDataController(): the controller
    // has to be there as a result of the login alone.
    void loggedInBothDecodersHandleAnswers()
    {
        ApplicationController* app = ApplicationController::getInstance();
        Kx30TelegramManager* manager = Kx30TelegramManager::getInstance();
        decodertest::TelegramRecorder out;
        manager->onPsmModeActiveChanged(true);
        QVERIFY(manager->isLoggedInPsm());
        PsmDataController* dc = app->psmDataController();
        QVERIFY(dc);
        // The opening reads, then the enter/refresh of service mode.
        QCOMPARE(reads(out), (QList<quint16>{308, 294, 98, 406, 225}));
        QCOMPARE(out.withCommand(0xB2).size(), 1);

        AllSignals spy(dc);
        // 0x03 shares no bit with the 0x0C of the logged-out test, so both core flags must flip:
        // studio channel on, internal music off. The raw value 3 and the signal show that the
        // service menu's decoder saw the same answer.
        deliverMain(0x09, answer(158, bytes({0x03})));
        QCOMPARE(spy.count(QStringLiteral("permittedAudioSourcesStudioChannelEnabled")), 1);
        QCOMPARE(int(dc->permittedAudioSourcesRaw()), 3);
        QVERIFY(app->studioChannelEnabled());
        QVERIFY(!app->internalMusicEnabled());

        deliverMain(0x09, answer(406, bytes({0x01, 0x00})));
        QCOMPARE(spy.last(QStringLiteral("bluetoothPermanentlyActiveChanged")).first().toBool(), false);
        QCOMPARE(int(manager->functionalConfigTwo()), 0x0100);
        QVERIFY(manager->disableInternalPsmLogin());

        // Logged in, but the data controller is gone: the service menu's part is dropped.
        app->deletePsmDataController();
        // From here on dc may point to a deleted object and must not be used again.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Has to stand before the delivery that causes the warning. The text must match exactly,
        // trailing space included, and the test fails if the warning never comes.
        QTest::ignoreMessage(QtWarningMsg, "Professional Setup Manager data controller is NULL! ");
        deliverMain(0x09, answer(406, bytes({0x00, 0x00})));
        // The change from 0x0100 to 0x0000 proves that dropping the service menu's part does not
        // keep the core from handling the answer.
        QCOMPARE(int(manager->functionalConfigTwo()), 0x0000);

        manager->onPsmModeActiveChanged(false);
        QVERIFY(!manager->isLoggedInPsm());
    }

    // While logged in, an answer neither decoder can use leaves a debug line in
    // kx30.telegrams, as it does outside the service menu; a value outside its page's
    // range leaves a warning.
    void loggedInUnusableAnswersAreTraced_data()
    {
        QTest::addColumn<int>("paragraph");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("line");
        QTest::newRow("144 without its value")
            << 144 << QByteArray() << "paragraph 144 answer too short (0 value bytes, 1 needed): ignored";
        QTest::newRow("date of 2 bytes")
            << 23 << bytes({0x00, 0x15}) << "paragraph 23 answer too short (2 value bytes, 4 needed): ignored";
        QTest::newRow("time of 1 byte")
            << 24 << bytes({0x09}) << "paragraph 24 answer too short (1 value bytes, 9 needed): ignored";
        QTest::newRow("program table of 1 byte")
            << 294 << bytes({0x00}) << "paragraph 294 answer too short (1 value bytes, 2 needed): ignored";
        QTest::newRow("unknown paragraph") << 999 << bytes({0x01}) << "paragraph 999 answer not used: ignored";
        // 17 bytes make one whole record of 9 with 8 left over; 18 would be two whole records.
        QByteArray online(17, '\x01');
        QTest::newRow("online list of 17 bytes")
            << 96 << online << "online list of 17 bytes is not whole 9-byte records: ignored";
        QTest::newRow("remote access 7") << 388 << bytes({7}) << "paragraph 388 reports 7, outside the page's range";
        QTest::newRow("key-tone volume 200")
            << 404 << bytes({200}) << "paragraph 404 reports 200, outside the page's range";
        // Four bytes pass the length check, so the range check is what reports this one. The date
        // bytes are read as pairs of digits: 0x45 appears as 45, not as 69.
        QTest::newRow("45.13.2099") << 23 << bytes({0x00, 0x45, 0x13, 0x99})
                                    << "paragraph 23 reports the date 45.13.2099, outside the page's range";
    }

    void loggedInUnusableAnswersAreTraced()
    {
        QFETCH(int, paragraph);
        QFETCH(QByteArray, value);
        QFETCH(QString, line);
        ApplicationController* app = ApplicationController::getInstance();
        Kx30TelegramManager* manager = Kx30TelegramManager::getInstance();
        manager->onPsmModeActiveChanged(true);
        QVERIFY(app->psmDataController());
        // Every line written at once: the rate limit is checked below.
        manager->setLogInterval(0);
        QLoggingCategory::setFilterRules(QStringLiteral("kx30.telegrams.debug=true"));
        QStringList messages;
        // A Qt message handler takes no user data, so the list is reached through a global. It is
        // set before the handler goes in and cleared after the handler is out, as the list is
        // local. No QVERIFY may stand in between: a failing one returns at once and would leave
        // the handler installed.
        g_messages = &messages;
        QtMessageHandler previous = qInstallMessageHandler(recordMessage);
        deliverMain(0x09, answer(quint16(paragraph), value));
        qInstallMessageHandler(previous);
        g_messages = nullptr;
        QLoggingCategory::setFilterRules(QString());
        manager->setLogInterval(1000);
        manager->onPsmModeActiveChanged(false);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QStringList found;
        for (const QString& m : messages) {
            if (m.contains(line))
                found.append(m);
        }
        // Exactly one match is wanted, so a line written twice fails as well as a missing one. A
        // failure prints everything captured.
        QVERIFY2(found.size() == 1, qPrintable(messages.join(QLatin1Char('\n'))));
    }

    // A stream of answers that cannot be used gives one line per interval and kind: out of
    // range, too short for the service menu or the core, or of a paragraph nobody uses.
    void unusableAnswerLinesAreRateLimited_data()
    {
        QTest::addColumn<int>("paragraph");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("line");
        QTest::newRow("key-tone volume 200") << 404 << bytes({200}) << "paragraph 404 reports 200, outside the page's range";
        QTest::newRow("desired remote access 5") << 388 << bytes({5}) << "paragraph 388 reports 5, outside the page's range";
        // The "service menu:" prefix ties this row to that decoder's line; the row for 407 expects
        // the core's wording without it.
        QTest::newRow("service menu, too short")
            << 144 << QByteArray() << "service menu: paragraph 144 answer too short (0 value bytes, 1 needed)";
        QTest::newRow("core, too short") << 407 << QByteArray() << "paragraph 407 answer too short (0 value bytes, 1 needed)";
        QTest::newRow("not used") << 999 << bytes({0x01}) << "paragraph 999 answer not used";
    }

    void unusableAnswerLinesAreRateLimited()
    {
        QFETCH(int, paragraph);
        QFETCH(QByteArray, value);
        QFETCH(QString, line);
        ApplicationController* app = ApplicationController::getInstance();
        Kx30TelegramManager* manager = Kx30TelegramManager::getInstance();
        manager->onPsmModeActiveChanged(true);
        QVERIFY(app->psmDataController());
        QLoggingCategory::setFilterRules(QStringLiteral("kx30.telegrams.debug=true"));
        QStringList messages;
        g_messages = &messages;
        QtMessageHandler previous = qInstallMessageHandler(recordMessage);
        // The first one starts an interval, whatever came before.
        manager->setLogInterval(0);
        deliverMain(0x09, answer(quint16(paragraph), value));
        // The 39 repeats must fall into the interval begun by the first answer. With the usual
        // 1000, a slow run could reach a second interval and log another line.
        manager->setLogInterval(60000);
        for (int i = 0; i < 39; ++i)
            deliverMain(0x09, answer(quint16(paragraph), value));
        qInstallMessageHandler(previous);
        g_messages = nullptr;
        QLoggingCategory::setFilterRules(QString());
        manager->setLogInterval(1000);
        manager->onPsmModeActiveChanged(false);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Of 40 identical answers one line remains: 40 would mean no limit, 0 that the first was
        // suppressed too.
        QCOMPARE(messages.filter(line).size(), 1);
    }
};

// The Q_OBJECT class is declared in this source file, so the moc output has to be included after
// it.
QTEST_MAIN(TstPsmDecoderGating)
#include "tst_psmdecodergating.moc"
