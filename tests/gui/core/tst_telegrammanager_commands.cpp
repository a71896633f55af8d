// Requests and commands of the telegram manager: bytes, receivers, rate limits,
// paragraph-406 option writes, the four-digit code writes, the login flow, the
// cool-down text and the software version record.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QtTest>

#include <functional>

#include "applicationcontroller.h"
#include "datastorage.h"
#include "enumproviderclass.h"
#include "kx30platformpath.h"
#include "kx30telegrammanager.h"
#include "mediafilescontroller.h"
#include "settingsbase.h"
#include "tst_managersupport.h"
#include "../../fulldisk.h"

using namespace managertest;

// Drives the shared Kx30TelegramManager through its public calls and signals and checks what comes
// out of it. initTestCase prepares the version file and the display type, creates the manager and
// then attaches a SentRecorder; from there a test calls the manager, takes the recorded telegrams
// and compares command and payload, while others watch signals with spies or the log with a
// LogRecorder. The manager, the recorder and the application and media controllers live on from
// test to test, so tests put back the intervals and limits they change. Rate limits run in real
// time, which is why several tests wait and why main needs a QCoreApplication.
Q_DECLARE_METATYPE(std::function<void()>)

class TestTelegramManagerCommands : public QObject
{
    Q_OBJECT

private:
    // The singleton, fetched in initTestCase and not owned here. Whatever a test sets on it is
    // still set in the next one.
    Kx30TelegramManager *manager = nullptr;
    // Attached once and kept for the whole run. Its list grows until take() empties it.
    SentRecorder *recorder = nullptr;

    // Creates the parent folders and replaces any earlier content; the file is closed when it goes
    // out of scope, so the bytes are on disk when the caller goes on. QVERIFY returns from this
    // helper alone: a failed open marks the test as failed, but the calling test keeps running.
    static void writeFile(const QString &path, const QByteArray &content)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }

private slots:
    // The order matters: version file and display type first, then getInstance(), then the timers,
    // and the recorder last. A version file written after getInstance() would be too late for
    // versionRecordOfTheManager.
    void initTestCase()
    {
        // The version record is read once, when the manager is created.
        writeFile(Kx30::platformPath(QStringLiteral("/etc/sw_versions")),
                  "[versions]\nuboot=2018.7\nuboot_environment=1.2\nlinux=4.14\ndevice-tree=3.300\n");
        Kx30Ui::DataStorage::getInstance()->setZvDisplayType(Kx30Ui::DataStorage::DISPLAY_TYPE_INTERNAL);
        // First access in this program, so the manager is constructed here and picks up the file
        // and display type set above.
        manager = Kx30TelegramManager::getInstance();
        // With nothing reported the start-up sequence asks the main control again once a
        // second; the commands below are counted on their own.
        for (QTimer *timer : manager->findChildren<QTimer *>())
            if (timer->interval() == 200)
                timer->stop();
        // Attached after the timers are stopped, so telegrams sent while the manager was being
        // built are not in its list.
        recorder = new SentRecorder(manager);
    }

    // Qt Test runs this before each test function and each data row. Without it, telegrams left by
    // a row that failed half-way would be counted in the next one.
    void init()
    {
        recorder->take();
    }

    // Rows give the call, the receiver address, the command byte and the payload. Where a payload
    // starts with a paragraph number, the number takes two bytes, low byte first: paragraph 321 is
    // 0x0141 and goes out as 41 01, paragraph 98 is 0x0062 and goes out as 62 00.
    void commandTable_data()
    {
        // A std::function can be a column type because of the metatype declaration at the top of
        // the file.
        QTest::addColumn<std::function<void()>>("operation");
        QTest::addColumn<int>("receiver");
        QTest::addColumn<int>("command");
        QTest::addColumn<QByteArray>("data");

        // Reads the member when the operation runs, not when the row is built. The row lambdas
        // copy m, which holds just the test object's pointer, so they stay valid after this
        // function has returned.
        auto m = [this] { return manager; };
        QTest::newRow("requestLanguage p321") << std::function<void()>([m] { m()->requestLanguage(); })
                                              << 0x08 << 0x89 << hex("4101");
        QTest::newRow("requestDeviceType p407") << std::function<void()>([m] { m()->requestDeviceType(); })
                                                << 0x08 << 0x89 << hex("9701");
        QTest::newRow("requestGuiDeviceType p422")
            << std::function<void()>([m] { m()->requestGuiDeviceType(); }) << 0x08 << 0x89 << hex("a601");
        QTest::newRow("requestMasterCode p311") << std::function<void()>([m] { m()->requestMasterCode(); })
                                                << 0x08 << 0x89 << hex("3701");
        QTest::newRow("requestEnabledAudioSources p158")
            << std::function<void()>([m] { m()->requestEnabledAudioSources(); }) << 0x08 << 0x89 << hex("9e00");
        QTest::newRow("requestFunctionalConfigTwo p406")
            << std::function<void()>([m] { m()->requestFunctionalConfigTwoTelegram(); }) << 0x08 << 0x89
            << hex("9601");
        QTest::newRow("requestFactoryOperation p472")
            << std::function<void()>([m] { m()->requestFactoryOperationTelegram(); }) << 0x08 << 0x89
            << hex("d801");
        QTest::newRow("onSessionModeEntered p98")
            << std::function<void()>([m] { m()->onSessionModeEntered(); }) << 0x08 << 0x89 << hex("6200");
        // The audio controller is addressed as 0xF2 instead of 0x08, and the request carries no
        // payload, so QByteArray() stands for an expected empty data field.
        QTest::newRow("requestAudioDirList") << std::function<void()>([m] { m()->requestAudioDirList(); })
                                             << 0xF2 << 0x92 << QByteArray();
        QTest::newRow("sendLampsOn") << std::function<void()>([m] { m()->sendLampsOn(); }) << 0x08 << 0xB1
                                     << hex("0081");
        QTest::newRow("sendLampsOff") << std::function<void()>([m] { m()->sendLampsOff(); }) << 0x08 << 0xB1
                                      << hex("0080");
        QTest::newRow("startDemoMode") << std::function<void()>([m] { m()->startDemoMode(); }) << 0x08
                                       << 0xB1 << hex("0c95");
        QTest::newRow("setVoiceControl true") << std::function<void()>([m] { m()->setVoiceControl(true); })
                                              << 0x08 << 0xB1 << hex("2281");
        QTest::newRow("setVoiceControl false") << std::function<void()>([m] { m()->setVoiceControl(false); })
                                               << 0x08 << 0xB1 << hex("2280");
        QTest::newRow("sendReduceRedLight") << std::function<void()>([m] { m()->sendReduceRedLight(); })
                                            << 0x08 << 0xB1 << hex("1dc9");
        QTest::newRow("raiseRedLightBackToDefault")
            << std::function<void()>([m] { m()->raiseRedLightBackToDefault(); }) << 0x08 << 0xB1 << hex("1dca");
        QTest::newRow("sendReset") << std::function<void()>([m] { m()->sendReset(); }) << 0x08 << 0x94
                                   << QByteArray();
        QTest::newRow("onPlayTouchSound") << std::function<void()>([m] { m()->onPlayTouchSound(); }) << 0x08
                                          << 0xA3 << QByteArray();
        QTest::newRow("voice track 1028 low byte first")
            << std::function<void()>([m] { m()->onVoiceGuideTrackToPlay(EnumProviderClass::TANNING_LAMPS_SELECTED); })
            << 0x08 << 0xB7 << hex("0404");
        // 2100 is 0x0834 and must go out as 34 08. This row pins the byte order, since track 1028
        // is 0x0404 and looks the same either way round.
        QTest::newRow("voice track 2100")
            << std::function<void()>([m] { m()->onVoiceGuideTrackToPlay(EnumProviderClass::START_KESTA_VIDEO); })
            << 0x08 << 0xB7 << hex("3408");
        QTest::newRow("enterAndRefreshPsmMode") << std::function<void()>([m] { m()->enterAndRefreshPsmMode(); })
                                                << 0x08 << 0xB2 << hex("09");
        QTest::newRow("stopPsmMode") << std::function<void()>([m] { m()->stopPsmMode(); }) << 0x08 << 0xB2
                                     << hex("0c");
        // The umlaut takes two bytes in UTF-8, so two characters become the three bytes 48 c3 a4.
        // The receiver 0xC8 is the same address that commandTable expects as the sender.
        QTest::newRow("sendMessageToInternalDisplay utf-8")
            << std::function<void()>([m] { m()->sendMessageToInternalDisplay(QString::fromUtf8("H\xc3\xa4")); })
            << 0xC8 << 0x18 << hex("48c3a4");
        // Paragraph 311 (0x0137) as 37 01, then one byte per digit holding its value, not its
        // character: 'a' becomes 0a and 'F' becomes 0f, so the case of the letters is lost.
        QTest::newRow("setMasterCode 12aF")
            << std::function<void()>([m] { m()->setMasterCode(QStringLiteral("12aF")); }) << 0x08 << 0xA9
            << hex("370101020a0f");
        // Same layout as the master code, with paragraph 312 (0x0138). Leading zeros are kept as
        // bytes of their own.
        QTest::newRow("setNfcCardGroup 0009")
            << std::function<void()>([m] { m()->setNfcCardGroup(QStringLiteral("0009")); }) << 0x08 << 0xA9
            << hex("380100000009");
        // From here on the rows emit the manager's own signals, or call its slot for a built
        // telegram, to check that each path puts its own receiver address on the telegram and
        // passes command and data through unchanged.
        QTest::newRow("signal to main control")
            << std::function<void()>([m] { emit m()->sendMainControlTelegram(0x42, hex("0102")); }) << 0x08
            << 0x42 << hex("0102");
        QTest::newRow("signal to audio controller")
            << std::function<void()>([m] { emit m()->sendAudioControllerTelegram(0xB1, hex("03")); }) << 0xF2
            << 0xB1 << hex("03");
        // The data argument is left out, which has to give an empty payload.
        QTest::newRow("signal to external display")
            << std::function<void()>([m] { emit m()->sendExternalDisplayTelegram(0x18); }) << 0x94 << 0x18
            << QByteArray();
        QTest::newRow("builder to Bluetooth controller")
            << std::function<void()>([m] { m()->onTelegramToSendToBluetoothController(0x11, hex("ab")); })
            << 0x98 << 0x11 << hex("ab");
    }

    // One call must give exactly one telegram. The recorder is read right after the call without
    // running the event loop, so a telegram sent later from a timer would not be seen here.
    void commandTable()
    {
        QFETCH(std::function<void()>, operation);
        QFETCH(int, receiver);
        QFETCH(int, command);
        QFETCH(QByteArray, data);

        operation();
        const QList<Sent> sent = recorder->take();
        QCOMPARE(sent.size(), 1);
        QCOMPARE(int(sent[0].receiver), receiver);
        QCOMPARE(int(sent[0].sender), 0xC8);
        QCOMPARE(int(sent[0].command), command);
        // Compared as spaced hex text so that a mismatch prints readable bytes. The single fields
        // come before the wire bytes, so a failure names the wrong field before the whole frame is
        // compared.
        QCOMPARE(sent[0].data.toHex(' '), data.toHex(' '));
        QCOMPARE(sent[0].wire.toHex(' '), referenceWire(quint8(receiver), 0xC8, quint8(command), data).toHex(' '));
    }

    // 300 telegrams give 299 steps from one id to the next, more than the 256 possible values, so
    // the step from 255 to 0 occurs whatever id the earlier tests ended on.
    void telegramIdsCountOnAndWrap()
    {
        for (int i = 0; i < 300; ++i)
            manager->onTelegramToSendToMainControl(0x42);
        const QList<Sent> sent = recorder->take();
        QCOMPARE(sent.size(), 300);
        bool wrapped = false;
        for (int i = 1; i < sent.size(); ++i) {
            // The id is one byte, but the addition is done in int, so the modulo is needed to
            // expect 0 after 255 instead of 256.
            QCOMPARE(int(sent[i].id), (sent[i - 1].id + 1) % 256);
            if (sent[i - 1].id == 255 && sent[i].id == 0)
                wrapped = true;
        }
        QVERIFY(wrapped);
    }

    // An empty data column means that nothing may be sent. A wrong length is dropped silently,
    // while a text of four characters with a bad digit is dropped with one warning that gives the
    // digit's position, counted from 1.
    void fourDigitCodes_data()
    {
        QTest::addColumn<bool>("nfc");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("warning");

        QTest::newRow("master code digits") << false << "9876" << hex("370109080706") << QString();
        QTest::newRow("master code hex both cases") << false << "aBcF" << hex("37010a0b0c0f") << QString();
        QTest::newRow("master code three characters") << false << "123" << QByteArray() << QString();
        QTest::newRow("master code five characters") << false << "12345" << QByteArray() << QString();
        QTest::newRow("master code empty") << false << "" << QByteArray() << QString();
        QTest::newRow("master code second not hex")
            << false << "1G34" << QByteArray()
            << "Could not convert 2 mastercode digit! void Kx30TelegramManager::setMasterCode(const QString&)";
        // The trailing blank counts as the fourth character: the text is not trimmed, so it passes
        // the length check and fails as digit 4.
        QTest::newRow("master code fourth not hex")
            << false << "123 " << QByteArray()
            << "Could not convert 4 mastercode digit! void Kx30TelegramManager::setMasterCode(const QString&)";
        QTest::newRow("nfc group") << true << "0A1f" << hex("3801000a010f") << QString();
        QTest::newRow("nfc group wrong length") << true << "0A1" << QByteArray() << QString();
        QTest::newRow("nfc group first not hex")
            << true << "x123" << QByteArray()
            << "Could not convert 1 nfc digit! void Kx30TelegramManager::setNfcCardGroup(const QString&)";
        // d9 a3 is U+0663, the Arabic-Indic digit three. It is one character, so the length is
        // right, but a check that accepts any Unicode digit would let it through. The literal is
        // split because "\xa34" would be read as a single escape.
        QTest::newRow("nfc group non-latin digit")
            << true << QString::fromUtf8("12\xd9\xa3" "4") << QByteArray()
            << "Could not convert 3 nfc digit! void Kx30TelegramManager::setNfcCardGroup(const QString&)";
    }

    void fourDigitCodes()
    {
        QFETCH(bool, nfc);
        QFETCH(QString, text);
        QFETCH(QByteArray, data);
        QFETCH(QString, warning);

        // Created before the call, since it can only hold messages logged while it exists.
        LogRecorder log;
        if (nfc)
            manager->setNfcCardGroup(text);
        else
            manager->setMasterCode(text);

        const QList<Sent> sent = recorder->take();
        if (data.isEmpty()) {
            QCOMPARE(sent.size(), 0);
        } else {
            QCOMPARE(sent.size(), 1);
            QCOMPARE(int(sent[0].command), 0xA9);
            QCOMPARE(sent[0].data.toHex(' '), data.toHex(' '));
        }
        const QStringList messages = log.messages();
        // Messages are compared as a complete list, so an extra warning fails the row just as a
        // missing one does.
        if (warning.isEmpty())
            QVERIFY2(messages.isEmpty(), qPrintable(messages.join(QLatin1Char('\n'))));
        else
            QCOMPARE(messages, QStringList{warning});
        // The code itself never reaches the log.
        for (const QString &message : messages)
            QVERIFY2(text.isEmpty() || !message.contains(text), qPrintable(message));
    }

    // Walks through three states of the settings file: absent, where the built-in code is returned
    // and the file appears; present as the manager wrote it; and replaced from outside with
    // another code and wider permissions.
    void defaultMasterCode()
    {
        const QString path = Kx30TelegramManager::defaultMasterCodeSettingsPath();
        // Checked before the file is removed, so that a path outside the test's platform root is
        // never touched.
        QVERIFY(path.startsWith(Kx30::platformRoot()));
        QFile::remove(path);
        QCOMPARE(Kx30TelegramManager::defaultMasterCode(), QStringLiteral("9163"));
        // The setting now lives in a file only its owner may read or write.
        QVERIFY(QFile::exists(path));
        // Qt reports the rights of the current user in addition to those of the owner. The user
        // bits are masked out, which leaves owner read and write as the full expected set and
        // makes any group or other bit a failure.
        QCOMPARE(QFile::permissions(path) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QCOMPARE(Kx30TelegramManager::defaultMasterCode(), QStringLiteral("9163"));

        // Qt notices a changed settings file by its time stamp (milliseconds) and size.
        QTest::qWait(50);
        // Both codes have four digits, so the file size may well stay the same; the wait before
        // this line makes sure that the time stamp differs.
        writeFile(path, "[servicemenu]\ndefaultCode=4711\n");
        // Opens the file to group and others on purpose, so that the check after the next read
        // shows the rights being taken away again.
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                        | QFileDevice::ReadOther);
        LogRecorder log;
        QCOMPARE(Kx30TelegramManager::defaultMasterCode(), QStringLiteral("4711"));
        // A file others could read is restricted to its owner.
        QCOMPARE(QFile::permissions(path) & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
                 QFileDevice::Permissions());
        QVERIFY(!log.contains(QStringLiteral("4711")));
        QFile::remove(path);
    }

    // A default code the keypad cannot type (or none) falls back to the built-in one, with
    // a warning that names the setting and never the value.
    void invalidDefaultMasterCode_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("secret");   // must not reach the log
        QTest::newRow("empty") << QByteArray("defaultCode=") << "9163" << QString();
        QTest::newRow("three digits") << QByteArray("defaultCode=471") << "9163" << "471";
        QTest::newRow("five digits") << QByteArray("defaultCode=47110") << "9163" << "47110";
        QTest::newRow("not hex") << QByteArray("defaultCode=12G4") << "9163" << "12G4";
        // Four characters long, so it is the blank that makes it invalid and not the length. The
        // quotes belong to the INI syntax and are not part of the value.
        QTest::newRow("blank inside") << QByteArray("defaultCode=\"12 4\"") << "9163" << "12 4";
        // An unquoted comma makes QSettings return a list instead of one string. The log is
        // searched for the first entry, 12.
        QTest::newRow("list") << QByteArray("defaultCode=12, 34") << "9163" << "12";
        QTest::newRow("lower-case hex is typed in upper case") << QByteArray("defaultCode=a1b2") << "A1B2" << QString();
        QTest::newRow("upper-case hex") << QByteArray("defaultCode=C0DE") << "C0DE" << QString();
    }
    // Replaces the settings file for each row and reads the code once. A fallback must log exactly
    // the one fixed warning, a usable code must log nothing.
    void invalidDefaultMasterCode()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, expected);
        QFETCH(QString, secret);
        const QString path = Kx30TelegramManager::defaultMasterCodeSettingsPath();
        QFile::remove(path);
        QTest::qWait(20);  // the settings class tells files apart by time stamp and size
        writeFile(path, "[servicemenu]\n" + line + "\n");
        // The rights are already narrow, so the restricting seen in defaultMasterCode has nothing
        // to do here and the log shows the value check by itself.
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        LogRecorder log;
        QCOMPARE(Kx30TelegramManager::defaultMasterCode(), expected);
        // The expected code decides which log is expected. A row that sets 9163 as a valid code
        // would therefore be taken for a fallback and fail for want of the warning.
        if (expected == QLatin1String("9163")) {
            QCOMPARE(log.messages(), QStringList{ QStringLiteral(
                         "Service-menu setting servicemenu/defaultCode is not four hexadecimal digits; "
                         "the built-in default applies") });
        } else {
            QVERIFY2(log.messages().isEmpty(), qPrintable(log.messages().join(QLatin1Char('\n'))));
        }
        for (const QString &message : log.messages())
            QVERIFY2(secret.isEmpty() || !message.contains(secret), qPrintable(message));
        QFile::remove(path);
    }

    // A full configuration folder: the built-in code applies, no empty or partial file
    // (nor a temporary one) is left, the failure names the file and never the code.
    void defaultMasterCodeOnFullDisk()
    {
        const QString path = Kx30TelegramManager::defaultMasterCodeSettingsPath();
        const QString folder = QFileInfo(path).absolutePath();
        // Has to happen before the mount: the tiny file system hides the real folder, and the last
        // check looks at that real folder again.
        QFile::remove(path);
        QVERIFY(QDir().mkpath(folder));
        const QString reason = FullDisk::mountTiny(folder);
        // A non-empty reason means that the mount could not be made on this machine; the test is
        // then skipped, not failed.
        if (!reason.isEmpty())
            QSKIP(qPrintable(reason));
        QVERIFY(FullDisk::fill(folder));
        LogRecorder log;
        const QString code = Kx30TelegramManager::defaultMasterCode();
        const QStringList left = FullDisk::entries(folder);
        // Code and folder listing are already in local variables at this point. A failed QCOMPARE
        // returns at once, so comparing first could leave the full file system mounted over the
        // settings folder for the tests that follow.
        FullDisk::unmount(folder);
        QCOMPARE(code, QStringLiteral("9163"));
        QCOMPARE(left, QStringList());
        QVERIFY2(log.contains(QStringLiteral("Could not write file ") + path),
                 qPrintable(log.messages().join(QLatin1Char('\n'))));
        QVERIFY(!log.contains(QStringLiteral("9163")));
        // After the unmount this looks at the real folder, which must not have gained a file
        // either.
        QVERIFY(!QFile::exists(path));
    }

    // The expected payload is paragraph 406 low byte first (96 01), followed by the whole option
    // word high byte first. The rows use bit 0x0100 for login, 0x0200 for hide and 0x0800 for eco,
    // so eco on top of 0x0100 gives 0x0900, sent as 09 00.
    void optionBitWrites_data()
    {
        QTest::addColumn<int>("reported");
        QTest::addColumn<QStringList>("writes");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("eco on from 0x0100") << 0x0100 << QStringList{"eco+"} << QStringList{"96 01 09 00"};
        QTest::newRow("hide off from 0x0b00") << 0x0B00 << QStringList{"hide-"} << QStringList{"96 01 09 00"};
        QTest::newRow("disable login on keeps other bits")
            << 0x00F3 << QStringList{"login+"} << QStringList{"96 01 01 f3"};
        // The second write must build on the first and not on the reported value: 0x0000 becomes
        // 0x0200, then 0x0A00. Built on the report, the second telegram would be 08 00 and would
        // clear the hide bit again.
        QTest::newRow("two writes before a report keep both bits")
            << 0x0000 << QStringList{"hide+", "eco+"} << QStringList{"96 01 02 00", "96 01 0a 00"};
        QTest::newRow("set then clear the same bit")
            << 0x0000 << QStringList{"login+", "login-"} << QStringList{"96 01 01 00", "96 01 00 00"};
        // hide+ sends 0x0200, then the report sets the base to 0x0800, so login+ sends 0x0900. The
        // hide bit is missing because the report did not confirm it.
        QTest::newRow("a report replaces the pending base")
            << 0x0000 << QStringList{"hide+", "report:0x0800", "login+"}
            << QStringList{"96 01 02 00", "96 01 09 00"};
    }

    // Plays a small script: a name with + or - calls the matching setter, and "report:" acts as
    // the main control reporting a new option word.
    void optionBitWrites()
    {
        QFETCH(int, reported);
        QFETCH(QStringList, writes);
        QFETCH(QStringList, expected);

        manager->setFunctionalConfigTwo(uint16_t(reported));
        uint16_t lastReport = uint16_t(reported);
        for (const QString &w : writes) {
            if (w.startsWith(QLatin1String("report:"))) {
                // Skips the seven characters of "report:". Base 16 accepts the 0x prefix that
                // remains.
                lastReport = uint16_t(w.mid(7).toUInt(nullptr, 16));
                manager->setFunctionalConfigTwo(lastReport);
            }
            else if (w.startsWith(QLatin1String("eco")))
                manager->setEcoSaveActive(w.endsWith(QLatin1Char('+')));
            else if (w.startsWith(QLatin1String("hide")))
                manager->setHideServiceInfo(w.endsWith(QLatin1Char('+')));
            else
                manager->setDisableInternalPsmLogin(w.endsWith(QLatin1Char('+')));
        }
        QStringList got;
        for (const Sent &s : recorder->take()) {
            QCOMPARE(int(s.command), 0xA9);
            got << QString::fromLatin1(s.data.toHex(' '));
        }
        QCOMPARE(got, expected);
        // Writes leave the reported value alone; only reports change it.
        QCOMPARE(manager->functionalConfigTwo(), lastReport);
        // Leave no pending write behind for the next row.
        manager->setFunctionalConfigTwo(0);
    }

    // Touches at 0, 400 and 800 ms with a window of 1000 ms give one telegram. After two quiet
    // seconds the next touch must sound again.
    void touchSoundOncePerBurst()
    {
        manager->setTouchSoundInterval(1000);
        // Wait for any earlier window to close.
        QTest::qWait(1500);
        recorder->take();

        manager->onPlayTouchSound();
        QTest::qWait(400);
        manager->onPlayTouchSound(); // each touch restarts the window
        QTest::qWait(400);
        manager->onPlayTouchSound(); // 800 ms after the first, 400 ms after the last
        QCOMPARE(recorder->take().size(), 1);

        QTest::qWait(2000);
        manager->onPlayTouchSound();
        // The list was emptied before the two-second wait, so a size of 1 also shows that the
        // suppressed touches were dropped and not sent late.
        const QList<Sent> sent = recorder->take();
        QCOMPARE(sent.size(), 1);
        QCOMPARE(int(sent[0].command), 0xA3);
        manager->setTouchSoundInterval(100);
    }

    // Three commands within 300 ms give one telegram. The rest are discarded, not queued: a late
    // one would turn up in the second count, which covers the two-second wait as well.
    void reduceRedLightDroppedWithinWindow()
    {
        // commandTable sends this command too. The wait comes before the interval is changed, so
        // its window runs out under the old setting.
        QTest::qWait(1500); // an earlier command's window has closed
        recorder->take();
        manager->setReduceRedLightInterval(1000);
        manager->sendReduceRedLight();
        manager->sendReduceRedLight();
        QTest::qWait(300);
        manager->sendReduceRedLight();
        QCOMPARE(recorder->take().size(), 1);

        QTest::qWait(2000);
        manager->sendReduceRedLight();
        QCOMPARE(recorder->take().size(), 1);
        manager->setReduceRedLightInterval(500);
    }

    // Minutes are padded to two digits but never turned into hours: 3725 is 62 * 60 + 5 and gives
    // 62:05. The largest 16-bit value, 65535, is 1092 * 60 + 15 and needs four digits for the
    // minutes.
    void cooldownText_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << "00:00";
        QTest::newRow("59") << 59 << "00:59";
        QTest::newRow("61") << 61 << "01:01";
        QTest::newRow("3599") << 3599 << "59:59";
        QTest::newRow("3600 does not wrap") << 3600 << "60:00";
        QTest::newRow("3725") << 3725 << "62:05";
        QTest::newRow("6000 three-digit minutes") << 6000 << "100:00";
        QTest::newRow("65535") << 65535 << "1092:15";
    }

    void cooldownText()
    {
        QFETCH(int, seconds);
        QFETCH(QString, text);
        QCOMPARE(Kx30TelegramManager::cooldownText(uint16_t(seconds)), text);
    }

    // The time is set on the ApplicationController and must reach the manager as text and as one
    // signal: 125 seconds is 02:05. The count of 1 needs a cached value other than 125 beforehand.
    void cooldownFollowsCache()
    {
        QSignalSpy spy(manager, &Kx30TelegramManager::cooldownTimeChanged);
        ApplicationController::getInstance()->setCoolDownTime(125);
        QCOMPARE(manager->cooldownTime(), QStringLiteral("02:05"));
        QCOMPARE(spy.count(), 1);
        ApplicationController::getInstance()->setCoolDownTime(125); // unchanged in the cache
        QCOMPARE(spy.count(), 1);
        // Read by name through the meta-object, so a renamed or unregistered property fails here
        // even if the getter still works.
        QCOMPARE(manager->property("cooldownTime").toString(), QStringLiteral("02:05"));
    }

    // A record is 24 bytes: the same four bytes at both ends and, between them, four bytes each
    // for uboot, uboot_environment, linux and device-tree. A slot holds the low byte of the minor
    // number, then that of the major number, then two zeros, so 4.14 gives 0e 04 00 00.
    void versionRecordFromFixtures_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("record");

        const QByteArray frame = hex("32040000");
        QTest::newRow("linux 4.14") << QByteArray("[versions]\nlinux=4.14\n")
                                    << frame + hex("00000000 00000000 0e040000 00000000") + frame;
        // 300 is 0x012C, of which 2c is kept.
        QTest::newRow("minor cut to 8 bits") << QByteArray("[versions]\nlinux=4.300\n")
                                             << frame + hex("00000000 00000000 2c040000 00000000") + frame;
        QTest::newRow("no point") << QByteArray("[versions]\nlinux=4\n")
                                  << frame + hex("00000000 00000000 00000000 00000000") + frame;
        QTest::newRow("two points") << QByteArray("[versions]\nlinux=4.1.2\n")
                                    << frame + hex("00000000 00000000 00000000 00000000") + frame;
        // An empty part counts as 0 and does not spoil the other one: ".7" still gives 07 00.
        // Without exactly one point, as in the two rows before, the whole slot stays zero.
        QTest::newRow("empty parts") << QByteArray("[versions]\nlinux=.\nuboot=.7\n")
                                     << frame + hex("07000000 00000000 00000000 00000000") + frame;
        // Different numbers in all four slots, so swapped keys would show. 2018 is 0x07E2, so its
        // slot reads 07 e2: minor 7, then the low byte of the major number.
        QTest::newRow("all four keys")
            << QByteArray("[versions]\nuboot=2018.7\nuboot_environment=1.2\nlinux=4.14\ndevice-tree=3.300\n")
            << frame + hex("07e20000 02010000 0e040000 2c030000") + frame;
        // Twenty nines overflow a 64-bit integer, yet the low byte must be right: 10^20 is a
        // multiple of 256, so one less ends in ff. The minor number 256 ends in 00.
        QTest::newRow("long digits keep the low byte")
            << QByteArray("[versions]\ndevice-tree=99999999999999999999.256\n")
            << frame + hex("00000000 00000000 00000000 00ff0000") + frame;
        QTest::newRow("missing file") << QByteArray() << frame + QByteArray(16, '\0') + frame;
    }

    // The fixture file is removed first and written again only if the row has content, so the last
    // row opens settings on a path that does not exist.
    void versionRecordFromFixtures()
    {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, record);

        const QString path = QDir::tempPath() + QStringLiteral("/sw_versions_fixture");
        QFile::remove(path);
        if (!file.isEmpty())
            writeFile(path, file);
        Kx30Ui::SettingsBase settings(path, QSettings::IniFormat);
        QCOMPARE(Kx30TelegramManager::buildVersionRecord(&settings).toHex(' '), record.toHex(' '));
    }

    // Ties the manager's stored record to the file from initTestCase; the bytes between the frames
    // are those of the "all four keys" row.
    void versionRecordOfTheManager()
    {
        // Written in initTestCase below the platform root before the manager existed.
        QCOMPARE(manager->versionRecord().toHex(' '),
                 hex("32040000 07e20000 02010000 0e040000 2c030000 32040000").toHex(' '));
    }

    // Closing leads to a view chosen by the last status: 'S' goes to the error view, or to the
    // error-2 view if that mode is on, while 'F' and 'N' go to standby. The last row has error-2
    // mode on to show that the mode counts only after an error.
    void loginView_data()
    {
        QTest::addColumn<bool>("open");
        QTest::addColumn<int>("lastStatus");
        QTest::addColumn<bool>("error2Mode");
        QTest::addColumn<QString>("signal");

        QTest::newRow("open") << true << int('F') << false << "goToLoginViewState";
        QTest::newRow("close after standby") << false << int('F') << false << "goToStandbyModeState";
        QTest::newRow("close after error") << false << int('S') << false << "goToErrorState";
        QTest::newRow("close after error in error-2 mode") << false << int('S') << true << "goToError2State";
        QTest::newRow("close after cool-down") << false << int('N') << true << "goToStandbyModeState";
    }

    // The close rows run one after another, so in the later ones the view is already closed and a
    // signal is still expected. A setter that returned early on an unchanged value would fail
    // them.
    void loginView()
    {
        QFETCH(bool, open);
        QFETCH(int, lastStatus);
        QFETCH(bool, error2Mode);
        QFETCH(QString, signal);

        ApplicationController *app = ApplicationController::getInstance();
        app->setLastTanningStatus(uchar(lastStatus));
        app->setError2Mode(error2Mode);

        const QStringList candidates{"goToLoginViewState", "goToStandbyModeState", "goToErrorState",
                                     "goToError2State"};
        QList<QSignalSpy *> spies;
        for (const QString &name : candidates) {
            // The leading "2" is the code that the SIGNAL() macro puts in front of a signature. It
            // is added by hand because the names come from strings.
            const QByteArray sig = "2" + name.toLatin1() + "()";
            spies << new QSignalSpy(app, sig.constData());
        }
        // Called after the spies are in place, since the signals are counted straight after the
        // call without running the event loop.
        manager->setIsPsmLoginView(open);
        for (int i = 0; i < candidates.size(); ++i)
            QCOMPARE(spies[i]->count(), candidates[i] == signal ? 1 : 0);
        QCOMPARE(manager->isPsmLoginView(), open);
        qDeleteAll(spies);
    }

    // Entering the set-up state logs in and sends 0xB2 with 09, the same telegram as
    // enterAndRefreshPsmMode. Leaving it logs out without sending anything, not even the 0c of
    // stopPsmMode.
    void setupStateLogsInAndRefreshes()
    {
        manager->onPsmModeActiveChanged(true);
        QVERIFY(manager->isLoggedInPsm());
        QList<Sent> sent = recorder->take();
        QCOMPARE(sent.size(), 1);
        QCOMPARE(int(sent[0].command), 0xB2);
        QCOMPARE(sent[0].data, hex("09"));

        manager->onPsmModeActiveChanged(false);
        QVERIFY(!manager->isLoggedInPsm());
        QCOMPARE(recorder->take().size(), 0);
    }

    // A number other than 0 starts a medium, 0 stops it. The spies check that each call raises its
    // own signal and not the other one.
    void selectedMedium()
    {
        QSignalSpy start(manager, &Kx30TelegramManager::startSelectedMedium);
        QSignalSpy stop(manager, &Kx30TelegramManager::stopPlayVideo);
        manager->setCurrentMedium(1001);
        QCOMPARE(manager->currentMedium(), uint16_t(1001));
        QCOMPARE(start.count(), 1);
        QCOMPARE(stop.count(), 0);
        manager->setCurrentMedium(0);
        QCOMPARE(start.count(), 1);
        QCOMPARE(stop.count(), 1);
    }

    // The main control may select media faster than any display can show them: a burst
    // goes on at once, beyond it only the newest selection, one per interval.
    void mediumSelectionFloodHandsOnTheNewest_data()
    {
        QTest::addColumn<int>("burst");
        QTest::addColumn<QList<int>>("selections");
        QTest::addColumn<QList<int>>("atOnce");  // handed on at once (0: a stop)
        QTest::addColumn<int>("newest");         // handed on in the next slot
        QList<int> hundred;
        // Gives 2, 3, 1, 2, 3, 1 and so on, 100 numbers in all. With a burst of three the first 2,
        // 3, 1 go on at once, the next 97 are passed over, and the 7 added below is the newest.
        for (int n = 1; n <= 100; ++n)
            hundred << (n % 3) + 1;
        hundred << 7;
        QTest::newRow("burst of one") << 1 << QList<int>{5, 6, 7} << QList<int>{5} << 7;
        QTest::newRow("a hundred and one, burst of three") << 3 << hundred << QList<int>{2, 3, 1} << 7;
        // With a burst of two, 5 and 6 go on at once; 7 waits and is replaced by the stop, which
        // then takes the slot like any other selection.
        QTest::newRow("a stop as the newest") << 2 << QList<int>{5, 6, 7, 0} << QList<int>{5, 6} << 0;
        // The 0 waits behind 5 and is replaced by 8 before its slot comes, so no stop is handed
        // on.
        QTest::newRow("a stop passed over") << 1 << QList<int>{5, 0, 8} << QList<int>{5} << 8;
    }

    // Selections arrive in one go without the event loop running, so none of the waiting ones can
    // get a slot before the first comparison.
    void mediumSelectionFloodHandsOnTheNewest()
    {
        QFETCH(int, burst);
        QFETCH(QList<int>, selections);
        QFETCH(QList<int>, atOnce);
        QFETCH(int, newest);
        QList<int> handed;
        // The signal brings no number, so the slot asks the MediaFilesController for the selected
        // medium; a stop is noted as 0. Both connections write to the local list by reference, and
        // their context is the test object, which outlives this function.
        const auto started = connect(manager, &Kx30TelegramManager::startSelectedMedium, this,
                                     [&handed] { handed << MediaFilesController::getInstance()->selectedMediumNumber(); });
        const auto stopped = connect(manager, &Kx30TelegramManager::stopPlayVideo, this, [&handed] { handed << 0; });
        // A failed comparison leaves the function early. Without the guard the connections would
        // stay and write to a list that no longer exists, and the short limit would carry over to
        // later tests.
        auto restore = qScopeGuard([&] {
            disconnect(started);
            disconnect(stopped);
            manager->setMediumSelectionLimit(5, 250);
        });
        manager->setMediumSelectionLimit(burst, 50);
        for (int medium : selections)
            manager->setCurrentMedium(uint16_t(medium));
        QCOMPARE(handed, atOnce);
        // The manager reports the last selection as current straight away, even while handing it
        // on still has to wait.
        QCOMPARE(int(manager->currentMedium()), selections.last());
        // Runs the event loop until the waiting selection has come through, so the 50 ms interval
        // set above keeps the row short.
        QTRY_COMPARE(handed.size(), atOnce.size() + 1);
        QCOMPARE(handed, atOnce + QList<int>{newest});
        // Nothing is handed on twice: the next selection follows the newest, at once or in
        // a slot of its own.
        manager->setCurrentMedium(9);
        QTRY_COMPARE(handed.size(), atOnce.size() + 2);
        QCOMPARE(handed, (atOnce + QList<int>{newest, 9}));
    }

    // A medium on show when a newer selection has to wait ends at once, not only when the
    // newest gets its slot.
    void mediumOnShowStopsWhileTheNewestWaits()
    {
        const QString sd = QDir::cleanPath(Kx30::platformPath(QStringLiteral("/media/sd_card")));
        QVERIFY(QDir().mkpath(sd));
        // The leading 0003 is the number by which medium 3 is selected below. The content is no
        // real image; the file just has to exist.
        const QString path = sd + QStringLiteral("/0003_shown.png");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("a medium that exists");
        file.close();
        MediaFilesController *media = MediaFilesController::getInstance();
        // Called after the file is closed, so that the controller's models include it before
        // medium 3 is selected.
        media->updateMediaModels();
        QList<int> handed;
        const auto started = connect(manager, &Kx30TelegramManager::startSelectedMedium, this,
                                     [&handed, media] { handed << media->selectedMediumNumber(); });
        const auto stopped = connect(manager, &Kx30TelegramManager::stopPlayVideo, this, [&handed] { handed << 0; });
        // Removes the file before refreshing the models again; the other way round, medium 3 would
        // stay listed for the tests that follow.
        auto restore = qScopeGuard([&] {
            disconnect(started);
            disconnect(stopped);
            manager->setMediumSelectionLimit(5, 250);
            QFile::remove(path);
            media->updateMediaModels();
        });
        manager->setMediumSelectionLimit(1, 50);
        manager->setCurrentMedium(3);
        QCOMPARE(handed, QList<int>{3});
        manager->setCurrentMedium(5);
        QCOMPARE(handed, (QList<int>{3, 0}));
        QTRY_COMPARE(handed.size(), 3);
        QCOMPARE(handed, (QList<int>{3, 0, 5}));
    }

    // Setting the same value twice must give one signal. Both counts need a different value
    // beforehand: hasKalvor has to be false and the master code something other than 1A2B.
    void propertySettersEmitOnlyOnChange()
    {
        QSignalSpy kalvor(manager, &Kx30TelegramManager::hasKalvorChanged);
        manager->setHasKalvor(true);
        manager->setHasKalvor(true);
        QCOMPARE(kalvor.count(), 1);

        QSignalSpy code(manager, &Kx30TelegramManager::masterCodeChanged);
        manager->onSetMasterCode(QStringLiteral("1A2B"));
        manager->onSetMasterCode(QStringLiteral("1A2B"));
        QCOMPARE(code.count(), 1);
        QCOMPARE(manager->property("masterCode").toString(), QStringLiteral("1A2B"));

        // The paragraph-406 slots emit on every report.
        QSignalSpy eco(manager, &Kx30TelegramManager::ecoSaveActiveChanged);
        // The same value twice gives two signals here, unlike the setters above, so listeners must
        // cope with a repeated value.
        manager->onEcoSaveActiveChanged(true);
        manager->onEcoSaveActiveChanged(true);
        QCOMPARE(eco.count(), 2);
    }
};

int main(int argc, char **argv)
{
    // Stands before QCoreApplication, ahead of anything Qt sets up for the process. The mounts of
    // defaultMasterCodeOnFullDisk come from the same helper.
    FullDisk::enterPrivateMountNamespace();
    // Supplies the event loop in which the manager's timers fire while a test sits in qWait or
    // QTRY_COMPARE.
    QCoreApplication app(argc, argv);
    TestTelegramManagerCommands t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_telegrammanager_commands.moc"
