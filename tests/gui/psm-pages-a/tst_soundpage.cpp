// The sound page's controller: its reads, the permitted-sources byte (paragraph 158)
// built from the last answer and the studio channel's control, the signed tone
// bytes, the Bluetooth text fields and the option bit of paragraph 406.

#include "enumproviderclass.h"
#include "pagesfixture.h"
#include "soundcontrollerpsm.h"

using namespace pagestest;

// Checks the sound controller: what it reads, how it packs values into bytes and when it refuses
// to write. Most tests are data-driven and reach the page by setter, property or keypad key, then
// compare the one telegram recorded. Writes to 158, 98 and 406 change bits inside a shared value,
// so the page needs a known value first and warns without one. The studio channel's control and
// the value of 406 are kept outside the page, in singletons that outlive a ServiceMenu, so the
// order of tests and explicit setup matter.
class TstSoundPage : public QObject
{
    Q_OBJECT

    static void setChannelControl(ServiceMenu& menu, int control)
    {
        // The control is kept in the ApplicationController singleton. It is set to 0xFF outright,
        // so that a row for the unknown state does not depend on what an earlier row left there.
        if (control == 0xFF)
            ApplicationController::getInstance()->setStudioChannelControl(0xFF);
        else
            menu.answer(46, bytes({control}));
    }

private slots:
    void initTestCase() { ServiceMenu::initProgram(this); }

    // First, while the manager has never had a report of paragraph 406.
    void bluetoothPermanentlyActiveWaitsForTheFirstReport()
    {
        // QtTest runs the slots in the order they are declared. Once another test has injected
        // 406, the manager singleton knows its value and the warning expected here would not come.
        ServiceMenu menu;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("406")));
        menu.dc()->soundPage()->setBluetoothPermanentlyActive(true);
        QVERIFY(menu.out.sent.isEmpty());
    }

    void bluetoothPermanentlyActiveIsBit2Of406()
    {
        ServiceMenu menu;
        menu.answer(406, bytes({0x01, 0x00}));
        QCOMPARE(menu.dc()->soundPage()->bluetoothPermanentlyActive(), false);
        menu.dc()->soundPage()->setBluetoothPermanentlyActive(true);
        // 0x0100 with bit 2 added is 0x0104, so the bit already set in the high byte is kept.
        QCOMPARE(menu.onlyWrite(406), QStringLiteral("01 04"));
        // A second option write before the next report keeps the first one.
        Kx30TelegramManager::getInstance()->setEcoSaveActive(true);
        // setEcoSaveActive adds 0x0800. The 04 in the low byte was only written, not yet reported,
        // and must still be there: 0x0904.
        QCOMPARE(menu.writes().size(), 2);
        QCOMPARE(menu.writes().at(1).second, bytes({0x09, 0x04}));
        // This report lacks the 0x0800 written above and replaces the pending value as the base,
        // which is why the last write below is 01 00 and not 09 00.
        menu.answer(406, bytes({0x01, 0x04}));
        QCOMPARE(menu.dc()->soundPage()->bluetoothPermanentlyActive(), true);
        // onlyWrite returns an empty string unless there is exactly one write, so the two before
        // must go.
        menu.clear();
        menu.dc()->soundPage()->setBluetoothPermanentlyActive(false);
        QCOMPARE(menu.onlyWrite(406), QStringLiteral("01 00"));
    }

    void initViewReadsInOrder()
    {
        ServiceMenu menu;
        menu.dc()->soundPage()->initView();
        // Both 158 and 46 are among these reads because switching the studio channel on needs the
        // answers to both.
        QCOMPARE(menu.reads(), (QList<quint16>{40, 41, 42, 177, 43, 219, 218, 158, 45, 46, 220, 221, 108, 398, 401,
                                               110, 223, 224, 109, 399, 402, 155, 400, 403, 344, 54, 326, 345, 98,
                                               406}));
        QVERIFY(menu.writes().isEmpty());
    }

    void permittedSources_data()
    {
        QTest::addColumn<int>("raw");      // answer of 158, -1 none yet
        QTest::addColumn<int>("control");  // answer of 46, 0xFF none yet
        QTest::addColumn<QString>("property");
        QTest::addColumn<bool>("on");
        QTest::addColumn<QString>("bytes"); // empty: nothing sent
        // The studio channel takes the lowest two bits, holding control + 1. Control 1 gives 2,
        // which replaces the 1 in 0x05, while the SD card's bit 2 stays: 0x06.
        QTest::newRow("studio on, pulse, from BCD+SD") << 0x05 << 1 << "permittedSourceStudioChannel" << true << "06";
        QTest::newRow("studio on, BCD") << 0x00 << 0 << "permittedSourceStudioChannel" << true << "01";
        // Control 2 gives 3, and 0x0C with 3 in the lowest bits is 0x0F.
        QTest::newRow("studio on, decimal") << 0x0C << 2 << "permittedSourceStudioChannel" << true << "0f";
        QTest::newRow("studio off") << 0x07 << 0 << "permittedSourceStudioChannel" << false << "04";
        // Switching off only clears the two low bits, 0x07 to 0x04, so the control need not be
        // known.
        QTest::newRow("studio off, control unknown") << 0x07 << 0xFF << "permittedSourceStudioChannel" << false << "04";
        QTest::newRow("studio on, control unknown") << 0x05 << 0xFF << "permittedSourceStudioChannel" << true << "";
        // Control 3 would give 4, which no longer fits in two bits and would land on the SD card's
        // bit.
        QTest::newRow("studio on, control out of range") << 0x05 << 3 << "permittedSourceStudioChannel" << true << "";
        QTest::newRow("studio on, base unknown") << -1 << 0 << "permittedSourceStudioChannel" << true << "";
        QTest::newRow("SD on") << 0x01 << 0 << "permittedSourceSdCard" << true << "05";
        // Clearing bit 2 of 0x0F leaves 0x0B, so the other sources stay permitted.
        QTest::newRow("SD off") << 0x0F << 0 << "permittedSourceSdCard" << false << "0b";
        QTest::newRow("SD on, base unknown") << -1 << 0 << "permittedSourceSdCard" << true << "";
        QTest::newRow("Bluetooth on") << 0x01 << 0 << "permittedSourceLineIn" << true << "09";
        // Bit 3 belongs to Bluetooth: 0xFD without 0x08 is 0xF5, and the upper four bits pass
        // through unchanged.
        QTest::newRow("Bluetooth off, upper bits kept") << 0xFD << 0 << "permittedSourceLineIn" << false << "f5";
        QTest::newRow("Bluetooth off, base unknown") << -1 << 0 << "permittedSourceLineIn" << false << "";
    }
    void permittedSources()
    {
        QFETCH(int, raw);
        QFETCH(int, control);
        QFETCH(QString, property);
        QFETCH(bool, on);
        QFETCH(QString, bytes);
        ServiceMenu menu;
        setChannelControl(menu, control);
        // The fetched QString named bytes hides the helper function, hence the qualified call. A
        // raw value of -1 skips the answer and leaves the base unknown.
        if (raw >= 0)
            menu.answer(158, pagestest::bytes({raw}));
        // Drops whatever the setup caused to be sent, so only the property write is counted.
        menu.clear();
        if (bytes.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(".")));
        // The page writes through the properties' WRITE accessors.
        QVERIFY(menu.dc()->soundPage()->setProperty(property.toLatin1().constData(), on ? 1 : 0));
        // setProperty reports that the property could be written, not that the controller accepted
        // the value. Acceptance shows only in the telegrams.
        if (bytes.isEmpty())
            QVERIFY(menu.out.sent.isEmpty());
        else
            QCOMPARE(menu.onlyWrite(158), bytes);
    }

    void permittedSourceWritesOnOneVisitCompose()
    {
        ServiceMenu menu;
        setChannelControl(menu, 2);
        menu.answer(158, bytes({0x00}));
        menu.clear();
        SoundControllerPsm* page = menu.dc()->soundPage();
        // No answer comes between the three setters, so each builds on the previous write: 0x00,
        // 0x04, 0x0C, 0x0F. Built from the answer each time, they would send 04, 08 and 03, and
        // the last would withdraw the other two sources.
        page->setPermittedSourceSdCard(1);
        page->setPermittedSourceLineIn(1);
        page->setPermittedSourceStudioChannel(1);
        const auto w = menu.writes();
        QCOMPARE(w.size(), 3);
        QCOMPARE(w.at(0).second, bytes({0x04}));
        QCOMPARE(w.at(1).second, bytes({0x0C}));
        QCOMPARE(w.at(2).second, bytes({0x0F}));
    }

    void signedToneBytes_data()
    {
        QTest::addColumn<QString>("setter");
        QTest::addColumn<int>("paragraph");
        QTest::newRow("studio treble") << "setStudioChannelTreble" << 401;
        QTest::newRow("studio bass") << "setStudioChannelBass" << 398;
        QTest::newRow("voice treble") << "setVoiceGuideTreble" << 224;
        QTest::newRow("voice bass") << "setVoiceGuideBass" << 223;
        QTest::newRow("SD treble") << "setSdCardTreble" << 402;
        QTest::newRow("SD bass") << "setSdCardBass" << 399;
        QTest::newRow("Bluetooth treble") << "setBluetoothTreble" << 403;
        QTest::newRow("Bluetooth bass") << "setBluetoothBass" << 400;
    }
    void signedToneBytes()
    {
        QFETCH(QString, setter);
        QFETCH(int, paragraph);
        ServiceMenu menu;
        SoundControllerPsm* page = menu.dc()->soundPage();
        const QByteArray name = setter.toLatin1();
        // Negative values go out as two's complement in one byte: 256 - 10 = 246 is F6 and 256 -
        // 50 = 206 is CE. The positive 41 is plain 29.
        for (int v : {-10, -50, 41, 0})
            QVERIFY(QMetaObject::invokeMethod(page, name.constData(), Q_ARG(int, v)));
        const auto w = menu.writes();
        QCOMPARE(w.size(), 4);
        for (const auto& write : w)
            QCOMPARE(int(write.first), paragraph);
        QCOMPARE(w.at(0).second, bytes({0xF6}));
        QCOMPARE(w.at(1).second, bytes({0xCE}));
        QCOMPARE(w.at(2).second, bytes({0x29}));
        QCOMPARE(w.at(3).second, bytes({0x00}));
        // And the answer F6 reads as -10 again.
        menu.answer(quint16(paragraph), bytes({0xF6}));
        // Derives the property from the setter's name, for example setSdCardBass to sdCardBass, so
        // the two names must stay in step.
        const QByteArray property = name.mid(3, 1).toLower() + name.mid(4);
        // Read as unsigned, F6 would be 246; the property has to return the signed value.
        QCOMPARE(page->property(property.constData()).toInt(), -10);
    }

    void plainByteWriters_data()
    {
        QTest::addColumn<QString>("setter");
        QTest::addColumn<int>("paragraph");
        QTest::newRow("voice guide volume") << "setVoiceGuideVolume" << 43;
        QTest::newRow("studio channels") << "setAmountStudioChannel" << 45;
        QTest::newRow("standby channel") << "setAudioChannelStandby" << 220;
        QTest::newRow("session channel") << "setAudioChannelSessionStart" << 221;
        QTest::newRow("studio max") << "setStudioChannelMaxVolume" << 108;
        QTest::newRow("voice max") << "setVoiceGuideMaxVolume" << 110;
        QTest::newRow("SD max") << "setSdCardMaxVolume" << 109;
        QTest::newRow("Bluetooth max") << "setBluetoothMaxVolume" << 155;
        QTest::newRow("cabin number") << "setBluetoothCabinNumber" << 54;
        QTest::newRow("standby source") << "setAudioSourceStandby" << 218;
        QTest::newRow("session source") << "setAudioSourceSession" << 219;
        QTest::newRow("bass") << "setAudioBass" << 40;
        QTest::newRow("treble") << "setAudioTreble" << 41;
        QTest::newRow("standby volume") << "setAudioStandbyVolume" << 42;
        QTest::newRow("session volume") << "setSessionStartVolume" << 177;
        QTest::newRow("channel control") << "setChannelControl" << 46;
    }
    void plainByteWriters()
    {
        QFETCH(QString, setter);
        QFETCH(int, paragraph);
        ServiceMenu menu;
        SoundControllerPsm* page = menu.dc()->soundPage();
        const QByteArray name = setter.toLatin1();
        // Some setters are invokable and others exist only as a property's WRITE accessor, which
        // invokeMethod cannot find. The meta-object decides, so the table need not say which is
        // which.
        if (page->metaObject()->indexOfMethod(name + "(uint8_t)") >= 0) {
            QVERIFY(QMetaObject::invokeMethod(page, name.constData(), Q_ARG(uint8_t, 99)));
        } else {
            // A WRITE accessor of a property.
            const QByteArray property = name.mid(3, 1).toLower() + name.mid(4);
            QVERIFY(page->setProperty(property.constData(), 99));
        }
        // 99 is 0x63. A single byte is expected here, unlike the two-byte thresholds of the
        // operating hours.
        QCOMPARE(menu.onlyWrite(quint16(paragraph)), QStringLiteral("63"));
    }

    void keypadKeys_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("paragraph");
        QTest::addColumn<QString>("bytes");
        QTest::newRow("amount") << "amountStudioChannel" << "16" << 45 << "10";
        // This key goes to 220, the paragraph that setAudioChannelStandby writes, and not to 218
        // of setAudioSourceStandby. The next key likewise goes to 221 and not to 219.
        QTest::newRow("standby") << "audioSourceStandby" << "3" << 220 << "03";
        QTest::newRow("session start") << "audioSourceSessionStart" << "12" << 221 << "0c";
        // A leading zero is accepted and the text is read as decimal, so 07 is sent as 7.
        QTest::newRow("cabin") << "btCabinNumber" << "07" << 54 << "07";
        QTest::newRow("unknown") << "cabin" << "7" << -1 << "";
        // 100 would fit into the byte, but an entry of three digits is refused.
        QTest::newRow("three digits") << "btCabinNumber" << "100" << -1 << "";
        QTest::newRow("empty") << "amountStudioChannel" << "" << -1 << "";
    }
    void keypadKeys()
    {
        QFETCH(QString, key);
        QFETCH(QString, text);
        QFETCH(int, paragraph);
        QFETCH(QString, bytes);
        ServiceMenu menu;
        if (paragraph < 0)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(".")));
        QCOMPARE(menu.dc()->soundPage()->acceptKeypadValue(key, text), paragraph >= 0);
        if (paragraph < 0)
            QVERIFY(menu.out.sent.isEmpty());
        else
            QCOMPARE(menu.onlyWrite(quint16(paragraph)), bytes);
    }

    void voiceGuideIsBit9Of98()
    {
        ServiceMenu menu;
        SoundControllerPsm* page = menu.dc()->soundPage();
        // The warning has to name 98: with no answer yet, there is no base to add the bit to.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("98")));
        page->setVoiceGuideState(true);
        QVERIFY(menu.out.sent.isEmpty());
        menu.answer(98, bytes({0x00, 0x00, 0x00, 0x01}));
        QCOMPARE(page->voiceGuideState(), false);
        page->setVoiceGuideState(true);
        // Bit 9 is 0x0200, so 0x00000001 becomes 0x00000201 and bit 0 is kept.
        QCOMPARE(menu.onlyWrite(98), QStringLiteral("00 00 02 01"));
    }

    void bluetoothTexts_data()
    {
        QTest::addColumn<bool>("prefix");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("field");
        // The prefix field is 9 bytes long and is filled up with zeros, so old characters behind a
        // shorter text are overwritten.
        QTest::newRow("prefix AB") << true << "AB" << bytes({0x41, 0x42, 0, 0, 0, 0, 0, 0, 0});
        QTest::newRow("prefix cut to 9") << true << "ABCDEFGHIJK"
                                          << bytes({0x41, 0x42, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48, 0x49});
        // An empty text is not skipped: nine zero bytes are sent, which clears the prefix.
        QTest::newRow("prefix empty") << true << "" << QByteArray(9, '\0');
        // One byte per character: U+00DC is sent as DC, where UTF-8 would take two bytes and shift
        // the rest of the field.
        QTest::newRow("prefix umlaut") << true << QString::fromUtf8("Ü") << bytes({0xDC, 0, 0, 0, 0, 0, 0, 0, 0});
        QTest::newRow("name Cabin") << false << "Cabin"
                                    << bytes({0x43, 0x61, 0x62, 0x69, 0x6E, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        // The cut text fills all 18 bytes, leaving no terminating zero.
        QTest::newRow("name cut to 18") << false << "ABCDEFGHIJKLMNOPQRST" << QByteArray("ABCDEFGHIJKLMNOPQR");
        // The trailing space is part of the name and is sent as 20, not trimmed.
        QTest::newRow("name with ÄÖ") << false << QString::fromUtf8("ÄÖ ")
                                      << bytes({0xC4, 0xD6, 0x20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    }
    void bluetoothTexts()
    {
        QFETCH(bool, prefix);
        QFETCH(QString, text);
        QFETCH(QByteArray, field);
        ServiceMenu menu;
        // The debug line is expected as well: the test fails if the setter does not log it with
        // this beginning.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(prefix ? QStringLiteral("^send bluetooth prefix: ")
                                                                   : QStringLiteral("^send bluetooth name: ")));
        if (prefix)
            menu.dc()->soundPage()->setBluetoothPrefixName(text);
        else
            menu.dc()->soundPage()->setBluetoothDeviceName(text);
        const auto w = menu.writes();
        QCOMPARE(w.size(), 1);
        // A name is written to 326 but requested through 345, as nameRequests shows, while the
        // prefix uses 344 for both.
        QCOMPARE(int(w.first().first), prefix ? 344 : 326);
        QCOMPARE(w.first().second, field);
    }

    void deviceNameLength_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<int>("cabin");
        QTest::addColumn<int>("maxLength");
        // 20 characters for prefix, cabin number (2 when set) and name ...
        QTest::newRow("prefix 5, cabin 3") << "ABCDE" << 3 << 13;
        // 20 - 9 - 2 = 9. A one-digit cabin number also counts as two characters, which is why
        // prefix 5 with cabin 3 above gives 13 and not 14.
        QTest::newRow("prefix 9, cabin 12") << "ABCDEFGHI" << 12 << 9;
        QTest::newRow("prefix 5, no cabin") << "ABCDE" << 0 << 15;
        // ... and never more than the name field's 18 bytes.
        QTest::newRow("no prefix, no cabin") << "" << 0 << 18;
        // 20 - 1 = 19 would be allowed by the sum, but the field limits it to 18.
        QTest::newRow("prefix 1, no cabin") << "A" << 0 << 18;
        // 20 - 2 = 18, so here the sum and the field give the same limit.
        QTest::newRow("no prefix, cabin 1") << "" << 1 << 18;
    }
    void deviceNameLength()
    {
        QFETCH(QString, prefix);
        QFETCH(int, cabin);
        QFETCH(int, maxLength);
        ServiceMenu menu;
        QByteArray value = prefix.toLatin1();
        // The answer carries zero padding behind the prefix. The getter must drop it, or the
        // padding would count as characters and shorten the name.
        menu.answer(344, value + QByteArray(4, '\0'));
        menu.answer(54, bytes({cabin}));
        QCOMPARE(menu.dc()->soundPage()->bluetoothPrefixName(), prefix);
        QCOMPARE(menu.dc()->soundPage()->bluetoothDeviceNameMaxLength(), maxLength);
        // The prefix limit is the size of its field and does not depend on the cabin number or the
        // name.
        QCOMPARE(menu.dc()->soundPage()->bluetoothPrefixMaxLength(), 9);
    }

    void nameRequests()
    {
        ServiceMenu menu;
        menu.dc()->soundPage()->requestBluetoothName();
        menu.dc()->soundPage()->requestBluetoothPrefix();
        QCOMPARE(menu.reads(), (QList<quint16>{345, 344}));
    }

    void audioSourceTexts()
    {
        ServiceMenu menu;
        SoundControllerPsm* page = menu.dc()->soundPage();
        QCOMPARE(page->convertAudioSourceUint8ToQString(0), QStringLiteral("Aus"));
        QCOMPARE(page->convertAudioSourceUint8ToQString(1), QStringLiteral("Intern"));
        // 0 and 2 share one text, so the text cannot be turned back into its number.
        QCOMPARE(page->convertAudioSourceUint8ToQString(2), QStringLiteral("Aus"));
        QCOMPARE(page->convertAudioSourceUint8ToQString(3), QStringLiteral("Studiokanal"));
        // Values without a text give an empty string, up to 255, the largest a uint8_t can hold.
        QCOMPARE(page->convertAudioSourceUint8ToQString(4), QString());
        QCOMPARE(page->convertAudioSourceUint8ToQString(255), QString());
    }
};

// The class is defined in this source file, so its moc output is included below it; without that
// include the meta-object would be missing when linking.
QTEST_MAIN(TstSoundPage)
#include "tst_soundpage.moc"
