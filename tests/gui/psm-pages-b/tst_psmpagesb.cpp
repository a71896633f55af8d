// The device information, lighting, network and videos pages' controllers: what they
// read, what they write (bytes worked out by hand), what they refuse to write, and how
// the main control's answers reach their rows.

#include <QQmlContext>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "deviceinfocontrollerpsm.h"
#include "lightingcontrollerpsm.h"
#include "networksettingscontrollerpsm.h"
#include "psmdatacontroller.h"
#include "psmtelegrams.h"
#include "psmtestsupport.h"
#include "translationcontroller.h"
#include "videosandpicturescontrollerpsm.h"

using namespace psmtest;
using decodertest::TelegramRecorder;

namespace {

void decode(PsmDataController* dc, quint16 number, const QByteArray& value)
{
    PSMTelegrams decoder(dc);
    decoder.decodeParagraph(answer(number, value));
}

// Every telegram's command and data, in sending order, as "A9:79 01 C0".
QStringList sentAsText(const TelegramRecorder& out)
{
    QStringList list;
    for (const kx30Telegram& t : out.sent)
        list.append(QString::number(t.command(), 16).toUpper() + ":" + QString(t.data().toHex(' ')).toUpper());
    return list;
}

} // namespace

class TstPsmPagesB : public QObject
{
    Q_OBJECT

    QScopedPointer<QQmlEngine> m_engine;

private slots:
    void initTestCase()
    {
        registerTypes();
        decodertest::setDisplayType(1);
        Kx30TelegramManager::getInstance();
        decodertest::stopStartupTimer();
        m_engine.reset(new QQmlEngine);
    }

    // ------------------------------------------------------------ device information

    void deviceInfoReadsItsParagraphsInOrder()
    {
        PsmDataController dc(m_engine->rootContext());
        TelegramRecorder out;
        dc.deviceInfoPage()->initView();
        QCOMPARE(reads(out), (QList<quint16>{312, 311, 275, 276, 277, 159, 160, 96, 423}));
        QCOMPARE(out.sent.size(), 9);
    }

    void onlineListBecomesRowsAndAWrongLengthKeepsThem()
    {
        PsmDataController dc(m_engine->rootContext());
        DeviceInfoControllerPsm* page = dc.deviceInfoPage();
        DeviceInfoModelPsm* model = page->deviceInfoModel();
        QCOMPARE(model->rowCount(), 0);

        // Two records: main control (9), id bytes 00 64, version 2.5; display (201), id
        // bytes 3A 98, version 1.0.
        decode(&dc, 96, bytes({9, 1, 2, 0x00, 0x64, 5, 2, 5, 8, 201, 0, 0, 0x3A, 0x98, 0, 1, 0, 0}));
        QCOMPARE(model->rowCount(), 3);
        auto row = [model](int r, int role) { return model->data(model->index(r, 0), role); };
        QCOMPARE(row(0, 257).toInt(), 9);
        QCOMPARE(row(0, 258).toString(), QStringLiteral("1500100"));
        QCOMPARE(row(0, 259).toString(), QStringLiteral("V2.5"));
        QCOMPARE(row(1, 257).toInt(), 201);
        QCOMPARE(row(1, 258).toString(), QStringLiteral("1515000"));
        QCOMPARE(row(1, 259).toString(), QStringLiteral("V1.0"));
        QCOMPARE(row(2, 257).toInt(), 2);
        QCOMPARE(row(2, 258).toString(), TranslationController::getInstance()->getFullLanguageString());
        QCOMPARE(row(2, 259).toString(), QString());
        QCOMPARE(page->getDeviceName(uint8_t(row(0, 257).toInt())), QStringLiteral("MAIN CONTROL"));
        QCOMPARE(page->getDeviceName(uint8_t(row(1, 257).toInt())), QStringLiteral("DISPLAY"));
        QCOMPARE(page->getDeviceName(uint8_t(row(2, 257).toInt())), QStringLiteral("LANGUAGE VERSION"));
        QVERIFY(!row(3, 257).isValid());
        QVERIFY(!row(0, 260).isValid());
        QCOMPARE(model->roleNames().value(257), QByteArray("communicationAddress"));
        QCOMPARE(model->roleNames().value(258), QByteArray("softwareID"));
        QCOMPARE(model->roleNames().value(259), QByteArray("softwareVersion"));

        // A record one byte short empties the list: the rows stay.
        decode(&dc, 96, bytes({9, 1, 2, 0x00, 0x64, 5, 2, 5}));
        QCOMPARE(model->rowCount(), 3);
        QCOMPARE(row(0, 258).toString(), QStringLiteral("1500100"));

        // A new list replaces the rows.
        decode(&dc, 96, bytes({243, 0, 0, 0x00, 0x00, 0, 7, 12, 0}));
        QCOMPARE(model->rowCount(), 2);
        QCOMPARE(row(0, 259).toString(), QStringLiteral("V7.12"));
        model->clearAll();
        QCOMPARE(model->rowCount(), 0);
    }

    void deviceNamesByAddress_data()
    {
        QTest::addColumn<int>("address");
        QTest::addColumn<QString>("name");
        QTest::newRow("2") << 2 << "LANGUAGE VERSION";
        QTest::newRow("9") << 9 << "MAIN CONTROL";
        QTest::newRow("33") << 33 << "NODE";
        QTest::newRow("47") << 47 << "NODE";
        QTest::newRow("34 between nodes") << 34 << "UNKNOWN";
        QTest::newRow("10") << 10 << "UNKNOWN";
        QTest::newRow("0") << 0 << "UNKNOWN";
        QTest::newRow("129") << 129 << "LED CONTROL 3";
        QTest::newRow("161") << 161 << "CONFIGURATION CONTROL";
        QTest::newRow("243") << 243 << "AUDIO CONTROL";
        QTest::newRow("254") << 254 << "UNKNOWN";
        QTest::newRow("255") << 255 << "LED CONTROL 2";
    }

    void deviceNamesByAddress()
    {
        QFETCH(int, address);
        QFETCH(QString, name);
        DeviceInfoControllerPsm page;
        QCOMPARE(page.getDeviceName(uint8_t(address)), name);
    }

    void resetsSendTheirTelegrams()
    {
        DeviceInfoControllerPsm page;
        TelegramRecorder out;
        page.resetUsageCounter(275);
        page.resetUsageCounter(276);
        page.resetUsageCounter(277);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("No usage counter has the number 278"));
        page.resetUsageCounter(278);
        page.resetPsm();
        QCOMPARE(sentAsText(out), (QStringList{"AA:13 01", "AA:14 01", "AA:15 01", "B2:04"}));
        for (const kx30Telegram& t : out.sent)
            QCOMPARE(int(t.receiverAddress()), 0x08);
    }

    void masterCodeIsWrittenOnlyWhenItChanges()
    {
        PsmDataController dc(m_engine->rootContext());
        DeviceInfoControllerPsm* page = dc.deviceInfoPage();
        TelegramRecorder out;
        page->setMasterCode(QStringLiteral("12AB"));
        QCOMPARE(sentAsText(out), QStringList{"A9:37 01 01 02 0A 0B"});

        // Once the main control reports the code, entering it again sends nothing.
        decode(&dc, 311, bytes({0x01, 0x02, 0x0A, 0x0B}));
        QCOMPARE(Kx30TelegramManager::getInstance()->masterCode(), QStringLiteral("12AB"));
        out.sent.clear();
        page->setMasterCode(QStringLiteral("12AB"));
        QVERIFY(out.sent.isEmpty());
        // The NFC card group alike.
        decode(&dc, 312, bytes({0x00, 0x00, 0x0F, 0x01}));
        out.sent.clear();
        page->setNfcCardGroup(QStringLiteral("00F1"));
        QVERIFY(out.sent.isEmpty());
        page->setNfcCardGroup(QStringLiteral("00F2"));
        QCOMPARE(sentAsText(out), QStringList{"A9:38 01 00 00 0F 02"});
    }

    void factoryOperationSetsBitZeroOfTheLastReportedByte()
    {
        PsmDataController dc(m_engine->rootContext());
        DeviceInfoControllerPsm* page = dc.deviceInfoPage();
        TelegramRecorder out;
        // Before any answer the other bits are unknown: nothing goes out.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(".*"));
        page->activateFactoryOperationPsm();
        QVERIFY(out.sent.isEmpty());
        decode(&dc, 472, bytes({0x02}));
        QVERIFY(page->factoryOperationEnabled());
        QVERIFY(!page->factoryOperationActive());
        page->activateFactoryOperationPsm();
        QCOMPARE(sentAsText(out), QStringList{"A9:D8 01 03"});
    }

    void contentSpaceWithoutAMountedCardIsZero()
    {
        QTemporaryDir dir;
        const QVariantMap none{{"first", 0}, {"second", 0}};
        auto space = [](const QString& root, bool standIn) {
            return DeviceInfoControllerPsm::contentSpaceOf(root, standIn).value(0).toMap();
        };
        // No card folder at all.
        QCOMPARE(space(dir.path() + "/media/sd_card", true).value("first").toLongLong(), 0);
        QCOMPARE(space(dir.path() + "/media/sd_card", false).value("second").toLongLong(), 0);
        // A plain folder on the board is not a card: the root file system's size would
        // be shown otherwise.
        QVERIFY(QDir().mkpath(dir.path() + "/media/sd_card"));
        QCOMPARE(space(dir.path() + "/media/sd_card", false).value("second").toLongLong(), 0);
        // The desktop's demo folder stands in for the card.
        const QStorageInfo host(dir.path());
        const QVariantMap demo = space(dir.path() + "/media/sd_card", true);
        QCOMPARE(demo.value("second").toLongLong(), host.bytesTotal() / 1000000);
        QVERIFY(demo.value("first").toLongLong() <= demo.value("second").toLongLong());
        // The invokable answers one map with both keys.
        DeviceInfoControllerPsm page;
        const QVariantList list = page.contentSpace();
        QCOMPARE(list.size(), 1);
        QVERIFY(list.first().toMap().contains("first"));
        QVERIFY(list.first().toMap().contains("second"));
    }

    // ------------------------------------------------------------ lighting

    void lightingWritesTheseBytes()
    {
        LightingControllerPsm page;
        TelegramRecorder out;
        page.setIntensityReduce(20);
        page.setIntensityReduce(40);
        page.setIntensityReduce(60);
        page.setIntensityReduce(80);
        page.setIntensityReduce(100);
        page.setIntensityReduce(50);
        page.setEffectLightingDaytimeConfigMondayOn("06:30");
        page.setEffectLightingDaytimeConfigSundayOff("23:59");
        page.setEffectLightingDaytimeConfigWednesdayOff("00:00");
        page.setEffectLightingRunTime(1441);
        page.setCustomColor1(200);
        page.setStandbyEffectLightingAnimation(3);
        page.setActiveEffectLightingConfig(1);
        QCOMPARE(sentAsText(out), (QStringList{
                                      "A9:34 01 04", "A9:34 01 03", "A9:34 01 02", "A9:34 01 01", "A9:34 01 00",
                                      "A9:34 01 00",
                                      "A9:F1 00 01 86", // 390 minutes
                                      "A9:FE 00 05 9F", // 1439 minutes
                                      "A9:F6 00 00 00", // midnight, Wednesday off (246)
                                      "A9:35 00 05 A1", "A9:27 01 C8", "A9:36 01 00 03", "A9:03 01 01",
                                  }));
    }

    void everyWeekdaySetterWritesItsOwnParagraph()
    {
        LightingControllerPsm page;
        TelegramRecorder out;
        const QStringList days = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
        for (const QString& day : days) {
            for (const QString& edge : {QStringLiteral("On"), QStringLiteral("Off")}) {
                const QByteArray method = ("setEffectLightingDaytimeConfig" + day + edge).toLatin1();
                QVERIFY(QMetaObject::invokeMethod(&page, method.constData(), Q_ARG(QString, "00:01")));
            }
        }
        const auto w = writes(out);
        QCOMPARE(w.size(), 14);
        for (int i = 0; i < 14; ++i) {
            QCOMPARE(w.at(i).first, quint16(241 + i));
            QCOMPARE(w.at(i).second, bytes({0x00, 0x01}));
        }
    }

    void timeTextsThatAreNoTimeSendNothing_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("24:00") << "24:00";
        QTest::newRow("empty") << "";
        QTest::newRow("letters") << "ab:cd";
        QTest::newRow("one minute digit") << "12:3";
        QTest::newRow("minutes 60") << "10:60";
        QTest::newRow("blanks of the mask") << "1_:__";
    }

    void timeTextsThatAreNoTimeSendNothing()
    {
        QFETCH(QString, text);
        LightingControllerPsm page;
        TelegramRecorder out;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Weekday timer: not an hh:mm time"));
        page.setEffectLightingDaytimeConfigFridayOn(text);
        QVERIFY(out.sent.isEmpty());
    }

    void colourStepWritesThenReads()
    {
        LightingControllerPsm page;
        TelegramRecorder out;
        page.standbyEffectLightingAnimationUp();
        page.standbyEffectLightingAnimationDown();
        QCOMPARE(sentAsText(out), (QStringList{"A9:3B 01 82", "89:36 01", "A9:3B 01 83", "89:36 01"}));
        // The shown program changes only with the answer.
        QCOMPARE(int(page.standbyEffectLightingAnimation()), 0);
    }

    void configurationTwoIsNeverOverwritten()
    {
        PsmDataController dc(m_engine->rootContext());
        LightingControllerPsm* page = dc.lightingPage();
        decode(&dc, 259, bytes({2}));
        QCOMPARE(int(page->activeEffectLightingConfig()), 2);
        TelegramRecorder out;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("left as it is"));
        page->setActiveEffectLightingConfig(1);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("left as it is"));
        page->setActiveEffectLightingConfig(0);
        QVERIFY(out.sent.isEmpty());
        decode(&dc, 259, bytes({0}));
        page->setActiveEffectLightingConfig(1);
        QCOMPARE(sentAsText(out), QStringList{"A9:03 01 01"});
    }

    void lightingReadsItsParagraphsInOrder()
    {
        LightingControllerPsm page;
        TelegramRecorder out;
        page.initView();
        QList<quint16> expected{310, 308, 295, 53, 259};
        for (quint16 n = 241; n <= 254; ++n)
            expected.append(n);
        QCOMPARE(reads(out), expected);
    }

    // ------------------------------------------------------------ network

    void addressesAreWrittenAsFourOctets()
    {
        NetworkSettingsControllerPsm page;
        TelegramRecorder out;
        page.setConfiguredIpAddress("192.168.001.010");
        page.setConfiguredMask("255.255.255.000");
        page.setConfiguredGateway("010.000.000.001");
        page.setConfiguredDns1("8.8.8.8");
        page.setConfiguredDns2("0.0.0.0");
        page.setCurrentIpAddress("1.2.3.4");
        page.setCurrentDns2("4.3.2.1");
        QCOMPARE(sentAsText(out), (QStringList{
                                      "A9:79 01 C0 A8 01 0A", "A9:7A 01 FF FF FF 00", "A9:7B 01 0A 00 00 01",
                                      "A9:7C 01 08 08 08 08", "A9:7D 01 00 00 00 00", "A9:7F 01 01 02 03 04",
                                      "A9:83 01 04 03 02 01",
                                  }));
    }

    void badAddressesSendNothing_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("three parts") << "192.168.1";
        QTest::newRow("empty part") << "192.168..1";
        QTest::newRow("not decimal") << "192.168.1.a";
        QTest::newRow("above 255") << "192.168.1.256";
        QTest::newRow("empty") << "";
        QTest::newRow("five parts") << "1.2.3.4.5";
        QTest::newRow("sign") << "1.2.3.+4";
        QTest::newRow("four digits") << "1.2.3.0004";
    }

    void badAddressesSendNothing()
    {
        QFETCH(QString, text);
        NetworkSettingsControllerPsm page;
        TelegramRecorder out;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Not an IPv4 address"));
        page.setConfiguredIpAddress(text);
        QVERIFY(out.sent.isEmpty());
    }

    void modesAndDhcpAreOneByte()
    {
        NetworkSettingsControllerPsm page;
        TelegramRecorder out;
        page.setDesiredRemoteAccessMode(EnumProviderClass::DESIRED_REMOTE_ACCESS_MODE_READ_ACCESS);
        page.setDesiredRemoteAccessMode(EnumProviderClass::DESIRED_REMOTE_ACCESS_MODE_READ_WRITE_ACCESS);
        page.setDesiredRemoteAccessMode(EnumProviderClass::DESIRED_REMOTE_ACCESS_MODE_OFFLINE);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("No remote access mode 3"));
        page.setDesiredRemoteAccessMode(EnumProviderClass::DesiredRemoteAccessModePsm(3));
        page.setDhcp(true);
        page.setDhcp(false);
        page.setCurrentRemoteAccessMode(3);
        QCOMPARE(sentAsText(out), (QStringList{"A9:84 01 01", "A9:84 01 02", "A9:84 01 00", "A9:78 01 01",
                                               "A9:78 01 00", "A9:85 01 03"}));
    }

    void networkAnswersReachTheProperties()
    {
        PsmDataController dc(m_engine->rootContext());
        NetworkSettingsControllerPsm* page = dc.networkSettingsPage();
        TelegramRecorder out;
        page->initView();
        QCOMPARE(reads(out), (QList<quint16>{388, 18, 376, 377, 378, 379, 380, 381, 383, 384, 385, 386, 387, 389, 390}));
        decode(&dc, 377, bytes({192, 168, 1, 10}));
        QCOMPARE(page->configuredIpAddress(), QStringLiteral("192.168.1.10"));
        decode(&dc, 388, bytes({2}));
        QCOMPARE(int(page->desiredRemoteAccessMode()), 2);
        // A mode above 2 is not stored, but still announced.
        QSignalSpy desired(page, &NetworkSettingsControllerPsm::desiredRemoteAccessModeChanged);
        decode(&dc, 388, bytes({7}));
        QCOMPARE(desired.count(), 1);
        QCOMPARE(int(page->desiredRemoteAccessMode()), 2);
    }

    // ------------------------------------------------------------ videos: flags and media numbers

    void videoFlagsChangeOneBitOfTheLastValue()
    {
        PsmDataController dc(m_engine->rootContext());
        VideosAndPicturesControllerPsm* page = dc.videosAndPicturesPage();
        TelegramRecorder out;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(".*"));
        page->setWelcomeScreenVideoSound(true); // nothing known yet: nothing sent
        QVERIFY(out.sent.isEmpty());
        decode(&dc, 413, bytes({0x01}));
        decode(&dc, 414, bytes({0x02}));
        QVERIFY(page->welcomeScreenVideoLoop());
        QVERIFY(!page->welcomeScreenVideoSound());
        QVERIFY(page->coolingScreenVideoSound());
        page->setWelcomeScreenVideoSound(true);
        page->setWelcomeScreenVideoLoop(false); // based on the 0x03 just written
        page->setCoolingScreenVideoLoop(true);
        page->setCoolingScreenVideoSound(false);
        QCOMPARE(sentAsText(out), (QStringList{"A9:9D 01 03", "A9:9D 01 02", "A9:9E 01 03", "A9:9E 01 01"}));
    }

    void selectedMediaAreSixteenBits()
    {
        VideosAndPicturesControllerPsm page;
        TelegramRecorder out;
        page.setSelectedMediumNumberWelcomeScreen(0);
        page.setSelectedMediumNumberWelcomeScreen(1001);
        page.setSelectedMediumNumberCoolingScreen(5);
        page.initView();
        QCOMPARE(sentAsText(out), (QStringList{"A9:9F 01 00 00", "A9:9F 01 03 E9", "A9:A0 01 00 05", "89:9D 01",
                                               "89:9F 01", "89:9E 01", "89:A0 01"}));
    }
};

QTEST_MAIN(TstPsmPagesB)
#include "tst_psmpagesb.moc"
