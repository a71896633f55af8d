// The hand-off of paragraph answers from the main-control decoder to the service
// menu's decoder: only while logged in, before the core's own handling, and dropped
// when there is no data controller.

#include <QQmlContext>
#include <QQmlEngine>
#include <QtTest>

#include "applicationcontroller.h"
#include "psmdatacontroller.h"
#include "psmtestsupport.h"

using namespace psmtest;
using decodertest::AllSignals;
using decodertest::deliverMain;

class TstPsmDecoderGating : public QObject
{
    Q_OBJECT

    QQmlEngine* m_engine = nullptr;

private slots:
    void initTestCase()
    {
        registerTypes();
        decodertest::setDisplayType(1);
        Kx30TelegramManager::getInstance();
        decodertest::stopStartupTimer();
        m_engine = new QQmlEngine(this);
        ApplicationController::getInstance()->init(m_engine);
    }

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
        deliverMain(0x09, answer(1, bytes({0x00, 0x00, 0x0E, 0x10})));
        QVERIFY(spy.emitted().isEmpty());
        QVERIFY(!dc->rawCopyAnswered(158));
        QVERIFY(app->internalMusicEnabled());
        QVERIFY(!app->studioChannelEnabled());
        QCOMPARE(int(manager->functionalConfigTwo()), 0x0004);
        app->deletePsmDataController();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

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
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTest::ignoreMessage(QtWarningMsg, "Professional Setup Manager data controller is NULL! ");
        deliverMain(0x09, answer(406, bytes({0x00, 0x00})));
        QCOMPARE(int(manager->functionalConfigTwo()), 0x0000);

        manager->onPsmModeActiveChanged(false);
        QVERIFY(!manager->isLoggedInPsm());
    }
};

QTEST_MAIN(TstPsmDecoderGating)
#include "tst_psmdecodergating.moc"
