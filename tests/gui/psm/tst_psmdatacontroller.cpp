// The service-menu data controller: its pages as context properties, the reads when
// the service menu opens, the raw copies behind read-modify-write, and a close and
// reopen through the application controller.

#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QtTest>

#include "applicationcontroller.h"
#include "brumixaromacontrollerpsm.h"
#include "deviceinfocontrollerpsm.h"
#include "kalvorandfancontrollerpsm.h"
#include "lightingcontrollerpsm.h"
#include "networksettingscontrollerpsm.h"
#include "operatinghourscontrollerpsm.h"
#include "psmdatacontroller.h"
#include "psmtestsupport.h"
#include "psmtelegrams.h"
#include "psmwritewatch.h"
#include "soundcontrollerpsm.h"
#include "videosandpicturescontrollerpsm.h"
#include "viewsandoperationcontrollerpsm.h"

using namespace psmtest;
using decodertest::TelegramRecorder;


class TstPsmDataController : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        registerTypes();
        decodertest::setDisplayType(1);
        Kx30TelegramManager::getInstance();
        decodertest::stopStartupTimer();
    }

    void pagesArePublishedByNameAndClassAndOwned()
    {
        QQmlEngine engine;
        PsmDataController dc(engine.rootContext());
        const QList<QPair<QString, QString>> expected = {
            {"lightingControllerPsm", "LightingControllerPsm"},
            {"viewsAndOperationController", "ViewsAndOperationControllerPsm"},
            {"videosAndPicturesController", "VideosAndPicturesControllerPsm"},
            {"brumixAromaControllerPsm", "BrumixAromaControllerPsm"},
            {"operatingHoursController", "OperatingHoursControllerPsm"},
            {"deviceInfoControllerPsm", "DeviceInfoControllerPsm"},
            {"soundControllerPsm", "SoundControllerPsm"},
            {"kalvorAndFanController", "KalvorAndFanControllerPsm"},
            {"networkSettingsController", "NetworkSettingsControllerPsm"},
        };
        for (int i = 0; i < expected.size(); ++i) {
            QCOMPARE(QString::fromLatin1(PsmDataController::kPageContextProperties[i]), expected.at(i).first);
            QObject* page = engine.rootContext()->contextProperty(expected.at(i).first).value<QObject*>();
            QVERIFY2(page, qPrintable(expected.at(i).first));
            QCOMPARE(QString::fromLatin1(page->metaObject()->className()), expected.at(i).second);
            QCOMPARE(page->parent(), &dc);
            // Every page offers initView() to QML.
            QVERIFY(page->metaObject()->indexOfMethod("initView()") >= 0);
        }
    }

    void openingReadsGoOutInOrderAndTheMenuIsAnnouncedOnce()
    {
        QQmlEngine engine;
        TelegramRecorder out;
        QSignalSpy initialized(Kx30TelegramManager::getInstance(), &Kx30TelegramManager::psmDataControllerInitialized);
        PsmDataController dc(engine.rootContext());
        QCOMPARE(reads(out), (QList<quint16>{308, 294, 98, 406, 225}));
        QCOMPARE(initialized.count(), 1);
        QVERIFY(writes(out).isEmpty());
        // Read requests are [number low, number high] to the main control.
        QCOMPARE(out.withCommand(0x89).first().data(), bytes({0x34, 0x01}));
    }

    void nullContextSendsAndRaisesNothing()
    {
        TelegramRecorder out;
        QSignalSpy initialized(Kx30TelegramManager::getInstance(), &Kx30TelegramManager::psmDataControllerInitialized);
        QTest::ignoreMessage(QtDebugMsg, "Context is null");
        PsmDataController dc(nullptr);
        QVERIFY(out.sent.isEmpty());
        QCOMPARE(initialized.count(), 0);
        QVERIFY(!dc.lightingPage());
        QVERIFY(dc.findChildren<QObject*>().isEmpty());
    }

    void pagesStartWithTheirStartValues()
    {
        QQmlEngine engine;
        PsmDataController dc(engine.rootContext());
        QCOMPARE(dc.operatingHoursPage()->lowPressureTypAHours(), QStringLiteral("-"));
        QCOMPARE(dc.operatingHoursPage()->lowPressureTypBHours(), QStringLiteral("-"));
        QCOMPARE(dc.operatingHoursPage()->totalHours(), 0u);
        QCOMPARE(int(dc.brumixAromaPage()->brumixPumpAdjust()), 255);
        QVERIFY(!dc.brumixAromaPage()->pollTimer()->isActive());
        QCOMPARE(dc.deviceInfoPage()->deviceConfigurationVersion(), QStringLiteral("UNKNOWN"));
        QCOMPARE(dc.lightingPage()->effectLightingDaytimeConfigMondayOn(), QString());
        QCOMPARE(dc.viewsAndOperationPage()->currentTime(), QString());
        QVERIFY(dc.viewsAndOperationPage()->timeRequestTimer()->isActive());
        QCOMPARE(dc.viewsAndOperationPage()->timeRequestTimer()->interval(), 1000);
        QCOMPARE(dc.networkSettingsPage()->configuredIpAddress(), QString());
    }

    void winterModeReachesBothPages()
    {
        QQmlEngine engine;
        PsmDataController dc(engine.rootContext());
        QSignalSpy views(dc.viewsAndOperationPage(), &ViewsAndOperationControllerPsm::winterSettingsActiveChanged);
        QSignalSpy climate(dc.kalvorAndFanPage(), &KalvorAndFanControllerPsm::winterSettingsActiveChanged);
        emit dc.winterModeStateChanged(true);
        QCOMPARE(views.count(), 1);
        QCOMPARE(climate.count(), 1);
        QVERIFY(dc.viewsAndOperationPage()->winterSettingsActive());
        QVERIFY(dc.kalvorAndFanPage()->winterSettingsActive());
    }

    // Each bit write starts from the last value written until an answer replaces it.
    void functionFlagWritesBuildOnTheLastWrite()
    {
        QQmlEngine engine;
        PsmDataController dc(engine.rootContext());
        dc.setFunctionFlagsRaw(3); // the answer: air condition and Kalvor fitted
        TelegramRecorder out;
        QVERIFY(dc.writeFunctionFlagBit(1, false)); // Kalvor off
        QVERIFY(dc.writeFunctionFlagBit(0, false)); // air condition off
        QCOMPARE(writes(out), (QList<QPair<quint16, QByteArray>>{{98, bytes({0, 0, 0, 1})}, {98, bytes({0, 0, 0, 0})}}));
        QCOMPARE(dc.functionFlagsRaw(), 0u);

        // The next answer is the new base.
        dc.setFunctionFlagsRaw(0x00400000);
        out.sent.clear();
        QVERIFY(dc.writeFunctionFlagBit(15, true));
        QCOMPARE(writes(out).first().second, bytes({0x00, 0x40, 0x80, 0x00}));
    }

    void rawWriters_data()
    {
        QTest::addColumn<int>("writer");
        QTest::addColumn<int>("paragraph");
        QTest::addColumn<QByteArray>("answered");
        QTest::addColumn<QByteArray>("firstWrite");
        QTest::addColumn<QByteArray>("secondWrite");
        // writer: 0 function flags (bit 9 on, then bit 0 off), 1 display flags (bit 5 on,
        // bit 6 on), 2 audio sources (bit 2 off, bits 0-1 to 10), 3 welcome flags (bit 1 on,
        // bit 0 on), 4 cooling flags (same), 5 factory operation (bit 0 on twice)
        QTest::newRow("98") << 0 << 98 << bytes({0x00, 0x00, 0x00, 0x01}) << bytes({0x00, 0x00, 0x02, 0x01})
                            << bytes({0x00, 0x00, 0x02, 0x00});
        QTest::newRow("225") << 1 << 225 << bytes({0x00, 0x04}) << bytes({0x00, 0x24}) << bytes({0x00, 0x64});
        QTest::newRow("158") << 2 << 158 << bytes({0x0D}) << bytes({0x09}) << bytes({0x0A});
        QTest::newRow("413") << 3 << 413 << bytes({0x00}) << bytes({0x02}) << bytes({0x03});
        QTest::newRow("414") << 4 << 414 << bytes({0x01}) << bytes({0x03}) << bytes({0x03});
        QTest::newRow("472") << 5 << 472 << bytes({0x02}) << bytes({0x03}) << bytes({0x03});
    }

    void rawWriters()
    {
        QFETCH(int, writer);
        QFETCH(int, paragraph);
        QFETCH(QByteArray, answered);
        QFETCH(QByteArray, firstWrite);
        QFETCH(QByteArray, secondWrite);
        QQmlEngine engine;
        PsmDataController dc(engine.rootContext());
        auto write = [&](bool second) {
            switch (writer) {
            case 0: return second ? dc.writeFunctionFlagBit(0, false) : dc.writeFunctionFlagBit(9, true);
            case 1: return second ? dc.writeDisplayFlagBit(6, true) : dc.writeDisplayFlagBit(5, true);
            case 2: return second ? dc.writePermittedAudioSources(0x03, 0x02) : dc.writePermittedAudioSources(0x04, 0x00);
            case 3: return second ? dc.writeWelcomeScreenVideoFlagBit(0, true) : dc.writeWelcomeScreenVideoFlagBit(1, true);
            case 4: return second ? dc.writeCoolingScreenVideoFlagBit(0, true) : dc.writeCoolingScreenVideoFlagBit(1, true);
            default: return dc.writeFactoryOperationFlagBit(0, true);
            }
        };

        // No answer since the data controller was created: nothing is sent.
        TelegramRecorder out;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("No answer for paragraph %1").arg(paragraph)));
        QVERIFY(!write(false));
        QVERIFY(out.sent.isEmpty());

        switch (writer) {
        case 0: dc.setFunctionFlagsRaw(quint32(quint8(answered[3]))); break;
        case 1: dc.setDisplayFlagsRaw(quint16(quint8(answered[1]))); break;
        case 2: dc.setPermittedAudioSourcesRaw(quint8(answered[0])); break;
        case 3: dc.setWelcomeScreenVideoFlagsRaw(quint8(answered[0])); break;
        case 4: dc.setCoolingScreenVideoFlagsRaw(quint8(answered[0])); break;
        default: dc.setFactoryOperationFlagsRaw(quint8(answered[0])); break;
        }
        QVERIFY(dc.rawCopyAnswered(quint16(paragraph)));
        QVERIFY(write(false));
        QVERIFY(write(true));
        QCOMPARE(writes(out), (QList<QPair<quint16, QByteArray>>{{quint16(paragraph), firstWrite},
                                                                  {quint16(paragraph), secondWrite}}));
    }

    // A bit write that no answer confirms gives way after the hold: its bits go back to
    // the last answer, their signals come again with it (the editors show the answer),
    // and the next write of another bit carries only what was reported and what is still
    // pending. "pending" is a second write made while the first is held, with a hold that
    // outlasts the test.
    void unansweredBitsGiveWay_data()
    {
        QTest::addColumn<int>("paragraph");
        QTest::addColumn<QByteArray>("answered");
        QTest::addColumn<uint>("firstMask");
        QTest::addColumn<uint>("firstBits");
        QTest::addColumn<uint>("pendingMask");
        QTest::addColumn<uint>("pendingBits");
        QTest::addColumn<uint>("nextMask");
        QTest::addColumn<uint>("nextBits");
        QTest::addColumn<QList<QByteArray>>("written");
        QTest::addColumn<QByteArray>("signal");
        QTest::addColumn<bool>("shown");
        // Climate page: warm-air recovery (13) on, not answered; then heating (1) off.
        QTest::newRow("98 warm air, then heating")
            << 98 << bytes({0x00, 0x00, 0x02, 0x33}) << 0x2000u << 0x2000u << 0u << 0u << 0x0002u << 0u
            << QList<QByteArray>{bytes({0x00, 0x00, 0x22, 0x33}), bytes({0x00, 0x00, 0x02, 0x31})}
            << QByteArray("warmAirRecoveryStateChanged(bool)") << false;
        // Body-fan automatic (22) on while warm-air recovery is held: it stays in the writes.
        QTest::newRow("98 with another write pending")
            << 98 << bytes({0x00, 0x00, 0x02, 0x33}) << 0x2000u << 0x2000u << 0x400000u << 0x400000u << 0x0002u << 0u
            << QList<QByteArray>{bytes({0x00, 0x00, 0x22, 0x33}), bytes({0x00, 0x40, 0x22, 0x33}),
                                 bytes({0x00, 0x40, 0x02, 0x31})}
            << QByteArray("warmAirRecoveryStateChanged(bool)") << false;
        // Videos page, welcome screen: sound (1) off, not answered; then loop (0) off.
        QTest::newRow("413 sound, then loop")
            << 413 << bytes({0x03}) << 0x02u << 0u << 0u << 0u << 0x01u << 0u
            << QList<QByteArray>{bytes({0x01}), bytes({0x02})}
            << QByteArray("welcomeScreenVideoSoundChanged(bool)") << true;
        QTest::newRow("414 sound, then loop")
            << 414 << bytes({0x01}) << 0x02u << 0x02u << 0u << 0u << 0x01u << 0u
            << QList<QByteArray>{bytes({0x03}), bytes({0x00})}
            << QByteArray("coolingScreenVideoSoundChanged(bool)") << false;
        // Winter mode (5) on, not answered; then the 12-hour clock (6) on.
        QTest::newRow("225 winter, then 12 h")
            << 225 << bytes({0x00, 0x04}) << 0x20u << 0x20u << 0u << 0u << 0x40u << 0x40u
            << QList<QByteArray>{bytes({0x00, 0x24}), bytes({0x00, 0x44})}
            << QByteArray("winterModeStateChanged(bool)") << false;
        // SD card (2) off, not answered; then line in (3) off.
        QTest::newRow("158 SD card, then line in")
            << 158 << bytes({0x0D}) << 0x04u << 0u << 0u << 0u << 0x08u << 0u
            << QList<QByteArray>{bytes({0x09}), bytes({0x05})}
            << QByteArray("permittedAudioSourcesSdCardEnabled(bool)") << true;
        // Factory operation (0) on, not answered; then again: the bit is written anew.
        QTest::newRow("472 active, twice")
            << 472 << bytes({0x02}) << 0x01u << 0x01u << 0u << 0u << 0x01u << 0x01u
            << QList<QByteArray>{bytes({0x03}), bytes({0x03})}
            << QByteArray("factoryOperationActiveChanged(bool)") << false;
    }

    void unansweredBitsGiveWay()
    {
        QFETCH(int, paragraph);
        QFETCH(QByteArray, answered);
        QFETCH(uint, firstMask);
        QFETCH(uint, firstBits);
        QFETCH(uint, pendingMask);
        QFETCH(uint, pendingBits);
        QFETCH(uint, nextMask);
        QFETCH(uint, nextBits);
        QFETCH(QList<QByteArray>, written);
        QFETCH(QByteArray, signal);
        QFETCH(bool, shown);
        QQmlEngine engine;
        PsmDataController dc(engine.rootContext());
        PsmWriteWatch* watch = dc.writeWatch();
        QVERIFY(watch);
        QCOMPARE(dc.pendingHoldMs(), 2 * 3000);
        auto write = [&](uint mask, uint bits) {
            const int bit = qCountTrailingZeroBits(mask);
            const bool on = (bits & mask) != 0;
            switch (paragraph) {
            case 98: return dc.writeFunctionFlagBit(bit, on);
            case 225: return dc.writeDisplayFlagBit(bit, on);
            case 158: return dc.writePermittedAudioSources(quint8(mask), quint8(bits));
            case 413: return dc.writeWelcomeScreenVideoFlagBit(bit, on);
            case 414: return dc.writeCoolingScreenVideoFlagBit(bit, on);
            default: return dc.writeFactoryOperationFlagBit(bit, on);
            }
        };
        auto raw = [&]() -> quint32 {
            switch (paragraph) {
            case 98: return dc.functionFlagsRaw();
            case 225: return dc.displayFlagsRaw();
            case 158: return dc.permittedAudioSourcesRaw();
            case 413: return dc.welcomeScreenVideoFlagsRaw();
            case 414: return dc.coolingScreenVideoFlagsRaw();
            default: return dc.factoryOperationFlagsRaw();
            }
        };
        PSMTelegrams(&dc).decodeParagraph(answer(quint16(paragraph), answered));
        TelegramRecorder out;
        QSignalSpy gaveWay(&dc, QByteArray("2" + signal).constData());
        QVERIFY(gaveWay.isValid());

        watch->setAnswerTimeout(50);
        QVERIFY(write(firstMask, firstBits));
        if (pendingMask) {
            watch->setAnswerTimeout(600000);
            QVERIFY(write(pendingMask, pendingBits));
        }
        QTRY_COMPARE_WITH_TIMEOUT(gaveWay.count(), 1, 5000);
        QCOMPARE(gaveWay.first().first().toBool(), shown);
        quint32 expected = 0;
        for (const char b : answered)
            expected = (expected << 8) | quint8(b);
        if (pendingMask)
            expected = (expected & ~pendingMask) | (pendingBits & pendingMask);
        QCOMPARE(raw(), expected);
        QVERIFY(write(nextMask, nextBits));
        QList<QByteArray> values;
        for (const auto& w : writes(out)) {
            QCOMPARE(int(w.first), paragraph);
            values.append(w.second);
        }
        QCOMPARE(values, written);

        // An answer ends every pending write of the paragraph: nothing gives way later.
        watch->setAnswerTimeout(50);
        QVERIFY(write(firstMask, firstBits));
        PSMTelegrams(&dc).decodeParagraph(answer(quint16(paragraph), answered));
        gaveWay.clear();
        QTest::qWait(300);
        QCOMPARE(gaveWay.count(), 0);
    }

    // The option bits of 406 that the telegram manager writes (the sound page's
    // Bluetooth permanently active, 2; the views page's internal login, 8, service info,
    // 9, and eco save, 11) follow the same rule: an unconfirmed write gives way after the
    // data controller's hold, its bit goes back to the last report, the switch's signal
    // comes again with the report, and the next write carries only what was reported and
    // what is still pending. "pending" is a second write made while the first is held,
    // with a hold that outlasts the test.
    void unansweredOptionBitsGiveWay_data()
    {
        QTest::addColumn<QByteArray>("reported");
        QTest::addColumn<int>("firstBit");
        QTest::addColumn<bool>("firstOn");
        QTest::addColumn<int>("pendingBit");
        QTest::addColumn<bool>("pendingOn");
        QTest::addColumn<int>("nextBit");
        QTest::addColumn<bool>("nextOn");
        QTest::addColumn<QList<QByteArray>>("written");
        QTest::addColumn<bool>("onManager");
        QTest::addColumn<QByteArray>("signal");
        QTest::addColumn<bool>("shown");
        QTest::newRow("login, then service info")
            << bytes({0x00, 0x04}) << 8 << true << -1 << false << 9 << true
            << QList<QByteArray>{bytes({0x01, 0x04}), bytes({0x02, 0x04})}
            << true << QByteArray("disableInternalPsmLoginChanged()") << false;
        QTest::newRow("Bluetooth, then login off")
            << bytes({0x01, 0x00}) << 2 << true << -1 << false << 8 << false
            << QList<QByteArray>{bytes({0x01, 0x04}), bytes({0x00, 0x00})}
            << false << QByteArray("bluetoothPermanentlyActiveChanged(bool)") << false;
        QTest::newRow("service info with login pending, then eco")
            << bytes({0x00, 0x00}) << 9 << true << 8 << true << 11 << true
            << QList<QByteArray>{bytes({0x02, 0x00}), bytes({0x03, 0x00}), bytes({0x09, 0x00})}
            << true << QByteArray("hideServiceInfoChanged()") << false;
        QTest::newRow("eco off, then Bluetooth")
            << bytes({0x08, 0x00}) << 11 << false << -1 << false << 2 << true
            << QList<QByteArray>{bytes({0x00, 0x00}), bytes({0x08, 0x04})}
            << true << QByteArray("ecoSaveActiveChanged()") << true;
        QTest::newRow("login, twice")
            << bytes({0x00, 0x00}) << 8 << true << -1 << false << 8 << true
            << QList<QByteArray>{bytes({0x01, 0x00}), bytes({0x01, 0x00})}
            << true << QByteArray("disableInternalPsmLoginChanged()") << false;
    }

    void unansweredOptionBitsGiveWay()
    {
        QFETCH(QByteArray, reported);
        QFETCH(int, firstBit);
        QFETCH(bool, firstOn);
        QFETCH(int, pendingBit);
        QFETCH(bool, pendingOn);
        QFETCH(int, nextBit);
        QFETCH(bool, nextOn);
        QFETCH(QList<QByteArray>, written);
        QFETCH(bool, onManager);
        QFETCH(QByteArray, signal);
        QFETCH(bool, shown);
        QQmlEngine engine;
        PsmDataController dc(engine.rootContext());
        Kx30TelegramManager* manager = Kx30TelegramManager::getInstance();
        PsmWriteWatch* watch = dc.writeWatch();
        QVERIFY(watch);
        // Through the callers of the pages' switches.
        auto write = [&](int bit, bool on) {
            switch (bit) {
            case 2: dc.soundPage()->setBluetoothPermanentlyActive(on); break;
            case 8: manager->setDisableInternalPsmLogin(on); break;
            case 9: manager->setHideServiceInfo(on); break;
            default: manager->setEcoSaveActive(on); break;
            }
        };
        PSMTelegrams(&dc).decodeParagraph(answer(406, reported));
        TelegramRecorder out;
        QObject* sender = onManager ? static_cast<QObject*>(manager) : &dc;
        QSignalSpy gaveWay(sender, QByteArray("2" + signal).constData());
        QVERIFY(gaveWay.isValid());

        watch->setAnswerTimeout(50);
        write(firstBit, firstOn);
        if (pendingBit >= 0) {
            watch->setAnswerTimeout(600000);
            write(pendingBit, pendingOn);
        }
        QTRY_COMPARE_WITH_TIMEOUT(gaveWay.count(), 1, 5000);
        if (onManager) {
            const QByteArray property = signal.left(signal.indexOf("Changed("));
            QCOMPARE(manager->property(property.constData()).toBool(), shown);
        } else {
            QCOMPARE(gaveWay.first().first().toBool(), shown);
            QCOMPARE(dc.soundPage()->bluetoothPermanentlyActive(), shown);
        }
        write(nextBit, nextOn);
        QList<QByteArray> values;
        for (const auto& w : writes(out)) {
            QCOMPARE(int(w.first), 406);
            values.append(w.second);
        }
        QCOMPARE(values, written);
        QCOMPARE(int(manager->functionalConfigTwo()), (quint8(reported[0]) << 8) | quint8(reported[1]));

        // A report ends every pending write: nothing gives way later.
        watch->setAnswerTimeout(50);
        write(firstBit, firstOn);
        PSMTelegrams(&dc).decodeParagraph(answer(406, reported));
        gaveWay.clear();
        QTest::qWait(300);
        QCOMPARE(gaveWay.count(), 0);
    }

    void defaultProgramReplacesByte18OfTheBlock()
    {
        QQmlEngine engine;
        PsmDataController dc(engine.rootContext());
        TelegramRecorder out;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("No answer for paragraph 294")));
        QVERIFY(!dc.writeDefaultSessionProgram(141));
        QVERIFY(out.sent.isEmpty());

        // A block answered shorter than the program's byte is not written at all (bytes
        // the main control never reported would go out as zeros); one warning for each
        // such table, however often a program is chosen or the same table answered again.
        QStringList messages;
        g_messages = &messages;
        QtMessageHandler previous = qInstallMessageHandler(recordMessage);
        dc.setProgramTableRaw(bytes({1, 2, 3}));
        QVERIFY(!dc.writeDefaultSessionProgram(141));
        QVERIFY(!dc.writeDefaultSessionProgram(142));
        dc.setProgramTableRaw(bytes({1, 2, 3}));
        QVERIFY(!dc.writeDefaultSessionProgram(141));
        QCOMPARE(dc.programTableRaw(), bytes({1, 2, 3}));
        dc.setProgramTableRaw(QByteArray(18, '\x07'));
        QVERIFY(!dc.writeDefaultSessionProgram(141));
        QVERIFY(!dc.writeDefaultSessionProgram(141));
        qInstallMessageHandler(previous);
        g_messages = nullptr;
        QVERIFY(out.sent.isEmpty());
        QCOMPARE(messages, (QStringList{
            QStringLiteral("Paragraph 294 was answered with 3 bytes, 19 needed for the program: no write is sent"),
            QStringLiteral("Paragraph 294 was answered with 18 bytes, 19 needed for the program: no write is sent")}));

        // Exactly 19 bytes: byte 18 replaced.
        dc.setProgramTableRaw(QByteArray(19, '\x07'));
        QVERIFY(dc.writeDefaultSessionProgram(141));
        QByteArray expected = QByteArray(18, '\x07') + bytes({141});
        QCOMPARE(writes(out), (QList<QPair<quint16, QByteArray>>{{294, expected}}));

        // A long block keeps its length; only byte 18 changes.
        QByteArray block;
        for (int i = 0; i < 24; ++i)
            block.append(char(i + 100));
        dc.setProgramTableRaw(block);
        QVERIFY(dc.writeDefaultSessionProgram(255));
        expected = block;
        expected[18] = char(255);
        QCOMPARE(writes(out).last().second, expected);
        QCOMPARE(writes(out).last().first, quint16(294));
    }

    // Through the application controller, as the setup state does it: the page context
    // properties go to null (names kept) before the pages are deleted, bindings that guard
    // them fall back, and a reopen gives fresh pages.
    void openCloseTouchReopen()
    {
        QQmlEngine engine;
        ApplicationController* app = ApplicationController::getInstance();
        app->init(&engine);
        app->createPsmDataController();
        PsmDataController* first = app->psmDataController();
        QVERIFY(first);

        QQmlComponent component(&engine);
        component.setData("import QtQuick 2.15\nQtObject {\n"
                          "  property int pump: brumixAromaControllerPsm ? brumixAromaControllerPsm.brumixPumpAdjust : -1\n"
                          "}\n",
                          QUrl());
        QScopedPointer<QObject> item(component.create());
        QVERIFY2(item, qPrintable(component.errorString()));
        QCOMPARE(item->property("pump").toInt(), 255);
        first->brumixAromaPage()->onBrumixPumpAdjustChanged(40);
        QCOMPARE(item->property("pump").toInt(), 40);

        QPointer<QObject> oldPage = first->brumixAromaPage();
        app->deletePsmDataController();
        QTest::ignoreMessage(QtWarningMsg, "Professional Setup Manager data controller is NULL! ");
        QVERIFY(!app->psmDataController());
        for (const char* name : PsmDataController::kPageContextProperties) {
            const QVariant v = engine.rootContext()->contextProperty(QString::fromLatin1(name));
            QVERIFY2(v.isValid(), name);
            QVERIFY2(!v.value<QObject*>(), name);
        }
        QCOMPARE(item->property("pump").toInt(), -1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!oldPage);

        // Touch a context property between closing and reopening.
        QQmlExpression touch(engine.rootContext(), nullptr, QStringLiteral("lightingControllerPsm === null"));
        QCOMPARE(touch.evaluate().toBool(), true);

        app->createPsmDataController();
        PsmDataController* second = app->psmDataController();
        QVERIFY(second);
        QCOMPARE(item->property("pump").toInt(), 255);
        app->deletePsmDataController();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A write that no answer of its paragraph follows within the watch's time is read
    // again, once; an answer in time ends the watch. The clock is written through 25
    // and answers in 23 (date) and 24 (time); the colour program's step command 315
    // answers in 310; a paragraph the service menu does not decode is not watched.
    void writeWithoutAnswerIsReadAgain_data()
    {
        QTest::addColumn<int>("written");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QList<int>>("answered");
        QTest::addColumn<QList<quint16>>("reread");
        QTest::newRow("byte, no answer") << 49 << bytes({0x28}) << QList<int>{} << QList<quint16>{49};
        QTest::newRow("byte, answered") << 49 << bytes({0x28}) << QList<int>{49} << QList<quint16>{};
        QTest::newRow("other paragraph answered") << 49 << bytes({0x28}) << QList<int>{32} << QList<quint16>{49};
        QTest::newRow("clock, no answer") << 25 << bytes({0x00, 0x05, 0x07, 0x15, 0x06, 0x27}) << QList<int>{}
                                          << QList<quint16>{23, 24};
        QTest::newRow("clock, date answered") << 25 << bytes({0x00, 0x05, 0x07, 0x15, 0x06, 0x27}) << QList<int>{23}
                                              << QList<quint16>{24};
        QTest::newRow("program step") << 315 << bytes({0x82}) << QList<int>{} << QList<quint16>{310};
        QTest::newRow("not decoded") << 269 << bytes({0x01}) << QList<int>{} << QList<quint16>{};
    }

    void writeWithoutAnswerIsReadAgain()
    {
        QFETCH(int, written);
        QFETCH(QByteArray, value);
        QFETCH(QList<int>, answered);
        QFETCH(QList<quint16>, reread);
        QQmlEngine engine;
        PsmDataController dc(engine.rootContext());
        PsmWriteWatch* watch = dc.writeWatch();
        QVERIFY(watch);
        QCOMPARE(engine.rootContext()->contextProperty(QStringLiteral("psmWriteWatch")).value<QObject*>(), watch);
        QCOMPARE(watch->answerTimeout(), 3000);
        watch->setAnswerTimeout(50);

        const QHash<int, QByteArray> answers = {
            {49, bytes({0x28})}, {32, bytes({0x03})}, {23, bytes({0x00, 0x15, 0x06, 0x27})}};
        TelegramRecorder out;
        emit Kx30TelegramManager::getInstance()->sendMainControlTelegram(0xA9, answer(quint16(written), value));
        for (int number : answered)
            PSMTelegrams(&dc).decodeParagraph(answer(quint16(number), answers.value(number)));

        const QList<quint16> watched = {quint16(written), 23, 24, 310};
        auto watching = [&] {
            for (quint16 n : watched) {
                if (watch->isWatching(n))
                    return true;
            }
            return false;
        };
        if (!reread.isEmpty())
            QTRY_COMPARE_WITH_TIMEOUT(reads(out), reread, 5000);
        // Read once only: the watch ends after the read's own time.
        QTRY_VERIFY_WITH_TIMEOUT(!watching(), 5000);
        QCOMPARE(reads(out), reread);
    }
};

QTEST_MAIN(TstPsmDataController)
#include "tst_psmdatacontroller.moc"
