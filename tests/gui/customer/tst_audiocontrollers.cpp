// Music controllers of the internal display: player, loudness, source and folder list.

#include <QAbstractItemModelTester>
#include <QRegularExpression>
#include <QtTest>

#include <climits>

#include "audiomodel.h"
#include "audiosourcecontroller.h"
#include "customertestsupport.h"
#include "enumproviderclass.h"
#include "speakersetupcontroller.h"
#include "zvmusicplayer.h"

// Checks the audio controllers and the folder list in both directions. A request enters through a
// property write or an invokable, as from a screen, and must come out as a telegram in
// TelegramRecorder. A report enters through the ApplicationController cache or directly through a
// slot, and must come out as a property value and a change signal. The slots ending in _data
// supply the rows for the test of the same name. The cache is a singleton that outlives the
// controllers made in each test, so values set by one slot are still there for later ones and the
// declaration order matters.
class TstAudioControllers : public QObject
{
    Q_OBJECT

private slots:
    // Has to stay the first slot. Qt Test runs slots in declaration order, and these expectations
    // hold only while nothing has written to the cache yet.
    void startValues();
    void fixedStartValuesIgnoreTheCache();
    void playerRequests_data();
    void playerRequests();
    void playerSignalsReachTheirReceivers();
    void playerReports();
    void volumeFromPercent_data();
    void volumeFromPercent();
    void volumeToPercent_data();
    void volumeToPercent();
    void volumeReportsCompareSteps();
    void volumeValid();
    void audioSourceRequests_data();
    void audioSourceRequests();
    void audioSourceReports_data();
    void audioSourceReports();
    void folderModelUnderTester();
    void folderRows();
    void chooseFolder_data();
    void chooseFolder();
    void selectedAndCurrentFolderTexts();
};

// Before any report: the loudness shows the top step for the "not reported" byte,
// the player is not valid, the source is the cache's (undefined).
void TstAudioControllers::startValues()
{
    SpeakerSetupController speaker;
    // No percentage has been reported, yet the step is 13 and not 0; volumeValid, checked next, is
    // what tells this apart from a real full loudness.
    QCOMPARE(speaker.property("volume").toInt(), 13);
    QCOMPARE(speaker.property("volumeValid").toBool(), false);
    ZvMusicPlayer player;
    QCOMPARE(player.property("musicValid").toBool(), false);
    QCOMPARE(player.property("paused").toBool(), false);
    AudioSourceController source;
    QCOMPARE(source.property("audioSource").toInt(), -1);
    for (const char *name : {"studioChannelOn", "internalMusicOn", "userDeviceConnectionOn", "audioSourceValid"})
        QCOMPARE(source.property(name).toBool(), false);
    AudioModel model;
    QCOMPARE(model.property("currentFolderIndex").toInt(), -1);
    QCOMPARE(model.property("selectedAudioFolder").toString(), QString());
    QCOMPARE(model.rowCount(), 0);
}

// Validity and the offered sources start false even when the cache already knows them;
// the source and the paused state are the cache's.
void TstAudioControllers::fixedStartValuesIgnoreTheCache()
{
    // The cache is filled before the controllers exist, so the setters' signals cannot reach them.
    // What the properties show below therefore comes from construction alone.
    ApplicationController *ac = ApplicationController::getInstance();
    ac->setMusicChannelValid(true);
    ac->setPaused(true);
    ac->setAudioVolumeValid(true);
    ac->setAudioSource(EnumProviderClass::STUDIOCHANNEL);
    ac->setAudioSourceValid(true);
    ac->setStudioChannelEnabled(true);
    ac->setInternalMusicEnabled(true);
    ac->setUserDeviceConnectionEnabled(true);

    ZvMusicPlayer player;
    QCOMPARE(player.property("paused").toBool(), true);
    QCOMPARE(player.property("musicValid").toBool(), false);
    SpeakerSetupController speaker;
    QCOMPARE(speaker.property("volumeValid").toBool(), false);
    AudioSourceController source;
    QCOMPARE(source.property("audioSource").toInt(), int(EnumProviderClass::STUDIOCHANNEL));
    for (const char *name : {"studioChannelOn", "internalMusicOn", "userDeviceConnectionOn", "audioSourceValid"})
        QVERIFY2(!source.property(name).toBool(), name);

    // Back to the start state for the tests that follow.
    ac->setMusicChannelValid(false);
    ac->setPaused(false);
    ac->setAudioVolumeValid(false);
    // The source matters most here, because a new AudioSourceController copies it. The report test
    // later sets SDCARD and counts one change, which needs a different source as its starting
    // point.
    ac->setAudioSource(EnumProviderClass::AUDIO_SOURCE_UNDEFINED);
    ac->setAudioSourceValid(false);
    ac->setStudioChannelEnabled(false);
    ac->setInternalMusicEnabled(false);
    ac->setUserDeviceConnectionEnabled(false);
}

// Each row names an invokable without arguments and the two data bytes it must send. The first
// byte is the same for all four, and the second tells the requests apart.
void TstAudioControllers::playerRequests_data()
{
    QTest::addColumn<QByteArray>("member");
    QTest::addColumn<QByteArray>("payload");
    QTest::newRow("play") << QByteArray("playTitle") << bytes({0x11, 0x85});
    QTest::newRow("pause") << QByteArray("pauseTitle") << bytes({0x11, 0x86});
    QTest::newRow("next") << QByteArray("nextTitle") << bytes({0x11, 0x82});
    QTest::newRow("previous") << QByteArray("previousTitle") << bytes({0x11, 0x83});
}

void TstAudioControllers::playerRequests()
{
    QFETCH(QByteArray, member);
    QFETCH(QByteArray, payload);

    ZvMusicPlayer player;
    NotifyCounter notifications(&player);
    // The recorder is connected after the player is built, so only telegrams caused by the call
    // below are counted. Its connection is direct, so the list is complete as soon as the call
    // returns and no event loop is needed.
    TelegramRecorder recorder;
    QVERIFY(invokeByName(&player, member.constData(), {}));
    QCOMPARE(recorder.sent.size(), 1);
    QCOMPARE(int(recorder.sent.at(0).receiver), 0x08);
    QCOMPARE(int(recorder.sent.at(0).command), 0xB1);
    // Comparing hex text instead of raw bytes makes a failure readable, for example "11 85"
    // against "11 86".
    QCOMPARE(recorder.sent.at(0).data.toHex(' '), payload.toHex(' '));
    // A request changes no property of the player. The paused state moves only when a report
    // arrives, as playerReports shows.
    QCOMPARE(notifications.total(), 0);
}

// Emits the player's own signals and checks where they lead. The first signal argument becomes the
// telegram's command and the second its data, while the signal itself decides the receiver: 0xF2
// for one and 0x98 for the other.
void TstAudioControllers::playerSignalsReachTheirReceivers()
{
    ZvMusicPlayer player;
    TelegramRecorder recorder;
    emit player.musicPlayerClicked(0x31, bytes({0x01}));
    emit player.musicPlayerBtPairedClicked(0x32, bytes({0x02}));
    QCOMPARE(recorder.sent.size(), 2);
    QCOMPARE(int(recorder.sent.at(0).receiver), 0xF2);
    QCOMPARE(int(recorder.sent.at(0).command), 0x31);
    QCOMPARE(int(recorder.sent.at(1).receiver), 0x98);
    QCOMPARE(recorder.sent.at(1).data.toHex(), QByteArray("02"));
}

// Reports come in twice, first through the cache and then straight into the slots with the same
// value. The second round must stay silent, so each spy remains at one.
void TstAudioControllers::playerReports()
{
    ApplicationController *ac = ApplicationController::getInstance();
    ZvMusicPlayer player;
    QSignalSpy paused(&player, &ZvMusicPlayer::pausedChanged);
    QSignalSpy valid(&player, &ZvMusicPlayer::musicValidChanged);

    // The player took over the cache's paused state when it was built, and that was reset to false
    // earlier. Setting true is thus a real change and gives exactly one signal.
    ac->setPaused(true);
    ac->setMusicChannelValid(true);
    QCOMPARE(player.property("paused").toBool(), true);
    QCOMPARE(player.property("musicValid").toBool(), true);
    QCOMPARE(paused.count(), 1);
    QCOMPARE(valid.count(), 1);
    QVERIFY(invokeByName(&player, "onPausedChanged", {true}));
    QVERIFY(invokeByName(&player, "onMusicValidChanged", {true}));
    QCOMPARE(paused.count(), 1);
    QCOMPARE(valid.count(), 1);

    // A player created now starts with the cache's paused state.
    ZvMusicPlayer later;
    QCOMPARE(later.property("paused").toBool(), true);
    // Restores the cache, since a player built later would otherwise start paused.
    ac->setPaused(false);
}

// Reported percentage -> shown step, at every boundary of the scale.
void TstAudioControllers::volumeFromPercent_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("step");

    // The rows sit on both sides of each step change and match percent * 13 / 100 rounded to the
    // nearest step, halves upward. For example 49 gives 6.37 and step 6, while 50 gives 6.5 and
    // step 7. Values above 100 stay at step 13.
    const int table[][2] = {{0, 0},   {3, 0},   {4, 1},   {11, 1},   {12, 2},   {19, 2},  {20, 3},  {26, 3},
                            {27, 4},  {34, 4},  {35, 5},  {42, 5},   {43, 6},   {49, 6},  {50, 7},  {57, 7},
                            {58, 8},  {65, 8},  {66, 9},  {73, 9},   {74, 10},  {80, 10}, {81, 11}, {88, 11},
                            {89, 12}, {96, 12}, {97, 13}, {100, 13}, {101, 13}, {200, 13}, {254, 13}};
    for (const auto &row : table)
        QTest::newRow(qPrintable(QStringLiteral("%1 %").arg(row[0]))) << row[0] << row[1];
}

void TstAudioControllers::volumeFromPercent()
{
    QFETCH(int, percent);
    QFETCH(int, step);

    SpeakerSetupController speaker;
    // Calls the slot directly and leaves the cache alone, so the rows do not influence each other.
    QVERIFY(invokeByName(&speaker, "onAudioVolumeChanged", {percent}));
    QCOMPARE(speaker.property("volume").toInt(), step);
}

// Step written by the screen -> percentage sent; each maps back to its own step.
void TstAudioControllers::volumeToPercent_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("backToStep");

    // Indexed by step, each entry is step * 100 / 13 rounded to the nearest whole number. Step 8
    // gives 61.5 and so 62; on the way back 62 * 13 / 100 is 8.06, which is step 8 again.
    const int percents[] = {0, 8, 15, 23, 31, 38, 46, 54, 62, 69, 77, 85, 92, 100};
    for (int s = 0; s <= 13; ++s)
        QTest::newRow(qPrintable(QStringLiteral("step %1").arg(s))) << s << percents[s] << s;
    QTest::newRow("-1 clamps to 0") << -1 << 0 << 0;
    // The extreme values also guard the order of work: a step this large would overflow an int if
    // it were multiplied by 100 before being clamped.
    QTest::newRow("INT_MIN clamps to 0") << INT_MIN << 0 << 0;
    QTest::newRow("14 clamps to 13") << 14 << 100 << 13;
    QTest::newRow("40 clamps to 13") << 40 << 100 << 13;
    QTest::newRow("INT_MAX clamps to 13") << INT_MAX << 100 << 13;
}

void TstAudioControllers::volumeToPercent()
{
    QFETCH(int, step);
    QFETCH(int, percent);
    QFETCH(int, backToStep);

    SpeakerSetupController speaker;
    // Remembers the step before the request. Setting the volume only sends a telegram, and the
    // displayed step has to wait for the report that is played in at the end of the test.
    const int shown = speaker.property("volume").toInt();
    TelegramRecorder recorder;
    QVERIFY(invokeByName(&speaker, "setVolume", {step}));
    QCOMPARE(recorder.sent.size(), 1);
    QCOMPARE(int(recorder.sent.at(0).receiver), 0x08);
    QCOMPARE(int(recorder.sent.at(0).command), 0xB1);
    // The data is a fixed first byte followed by the percentage, not the step. Step 8 is sent as
    // "10 3e", because 62 is 0x3E.
    QCOMPARE(recorder.sent.at(0).data.toHex(' '), bytes({0x10, percent}).toHex(' '));
    QCOMPARE(speaker.property("volume").toInt(), shown); // stores nothing

    QVERIFY(invokeByName(&speaker, "onAudioVolumeChanged", {percent}));
    QCOMPARE(speaker.property("volume").toInt(), backToStep);
}

// The change signal follows the displayed step, not the percentage, so small changes in the
// reported value do not disturb the screen.
void TstAudioControllers::volumeReportsCompareSteps()
{
    ApplicationController *ac = ApplicationController::getInstance();
    SpeakerSetupController speaker;
    ac->setAudioVolume(62);
    QCOMPARE(speaker.property("volume").toInt(), 8);
    // Created only after the first report, so that the move to step 8 is not counted.
    QSignalSpy spy(&speaker, &SpeakerSetupController::volumeChanged);

    // 60 * 13 / 100 is 7.8, which rounds to 8, the same step that 62 gave.
    ac->setAudioVolume(60); // another percentage on the same step
    QCOMPARE(spy.count(), 0);
    QVERIFY(invokeByName(&speaker, "onAudioVolumeChanged", {62}));
    QCOMPARE(spy.count(), 0);
    // 8 * 13 / 100 is 1.04, so the step drops from 8 to 1 and the single expected signal is sent.
    ac->setAudioVolume(8);
    QCOMPARE(speaker.property("volume").toInt(), 1);
    QCOMPARE(spy.count(), 1);

    // A new controller starts at the step of the cached percentage.
    SpeakerSetupController later;
    QCOMPARE(later.property("volume").toInt(), 1);
}

// The controller starts with false whatever the cache holds, so the report makes one change.
// Repeating true through the slot must not signal again.
void TstAudioControllers::volumeValid()
{
    SpeakerSetupController speaker;
    QSignalSpy spy(&speaker, &SpeakerSetupController::volumeValidChanged);
    ApplicationController::getInstance()->setAudioVolumeValid(true);
    QCOMPARE(speaker.property("volumeValid").toBool(), true);
    QCOMPARE(spy.count(), 1);
    QVERIFY(invokeByName(&speaker, "onVolumeValidChanged", {true}));
    QCOMPARE(spy.count(), 1);
}

// Source written by the screen -> the unit command's own source code; a value without
// a code sends nothing.
void TstAudioControllers::audioSourceRequests_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<QByteArray>("payload"); // empty: nothing sent

    QTest::newRow("off") << int(EnumProviderClass::AUDIOOFF) << bytes({0x1E, 0x80});
    QTest::newRow("bluetooth") << int(EnumProviderClass::BLUETOOTH) << bytes({0x1E, 0xA1});
    QTest::newRow("sd card") << int(EnumProviderClass::SDCARD) << bytes({0x1E, 0x91});
    QTest::newRow("studio channel") << int(EnumProviderClass::STUDIOCHANNEL) << bytes({0x1E, 0xB1});
    QTest::newRow("comfort sd card") << int(EnumProviderClass::COMFORTSDCARD) << QByteArray();
    QTest::newRow("comfort bluetooth") << int(EnumProviderClass::COMFORTBLUETOOTH) << QByteArray();
    QTest::newRow("undefined") << int(EnumProviderClass::AUDIO_SOURCE_UNDEFINED) << QByteArray();
    QTest::newRow("3") << 3 << QByteArray();
}

void TstAudioControllers::audioSourceRequests()
{
    QFETCH(int, source);
    QFETCH(QByteArray, payload);

    AudioSourceController controller;
    // A write must leave this value as it is, whether or not a telegram goes out; the source shown
    // changes only through a report.
    const int shown = controller.property("audioSource").toInt();
    NotifyCounter notifications(&controller);
    TelegramRecorder recorder;
    // The expected warning has to be announced before the write. Qt Test also fails the test if an
    // announced message never appears, so this line checks that the refusal is logged.
    if (payload.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Audio source .*nothing sent")));
    // True means only that the property accepted the write, so it holds for the refused sources
    // too. Whether anything was sent is checked below.
    QVERIFY(controller.setProperty("audioSource", source));
    if (payload.isEmpty()) {
        QCOMPARE(recorder.sent.size(), 0);
    } else {
        QCOMPARE(recorder.sent.size(), 1);
        QCOMPARE(int(recorder.sent.at(0).receiver), 0x08);
        QCOMPARE(int(recorder.sent.at(0).command), 0xB1);
        QCOMPARE(recorder.sent.at(0).data.toHex(' '), payload.toHex(' '));
    }
    QCOMPARE(controller.property("audioSource").toInt(), shown);
    QCOMPARE(notifications.total(), 0);
}

// Each row holds a cache setter, the property it must reach, the expected value, and the slot that
// takes the same report directly. CacheSetter can be a column because the support header declares
// it as a metatype.
void TstAudioControllers::audioSourceReports_data()
{
    QTest::addColumn<CacheSetter>("report");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("expected");
    QTest::addColumn<QByteArray>("slot");

    QTest::newRow("source") << CacheSetter([](ApplicationController *ac) { ac->setAudioSource(EnumProviderClass::SDCARD); })
                            << QByteArray("audioSource") << QVariant(int(EnumProviderClass::SDCARD))
                            << QByteArray("onAudioSourceChanged");
    QTest::newRow("studio channel offered")
        << CacheSetter([](ApplicationController *ac) { ac->setStudioChannelEnabled(true); })
        << QByteArray("studioChannelOn") << QVariant(true) << QByteArray("onStudioChannelOn");
    QTest::newRow("internal music offered")
        << CacheSetter([](ApplicationController *ac) { ac->setInternalMusicEnabled(true); })
        << QByteArray("internalMusicOn") << QVariant(true) << QByteArray("onInternalMusicOn");
    QTest::newRow("user device offered")
        << CacheSetter([](ApplicationController *ac) { ac->setUserDeviceConnectionEnabled(true); })
        << QByteArray("userDeviceConnectionOn") << QVariant(true) << QByteArray("onUserDeviceConnectionOn");
    QTest::newRow("source valid") << CacheSetter([](ApplicationController *ac) { ac->setAudioSourceValid(true); })
                                  << QByteArray("audioSourceValid") << QVariant(true)
                                  << QByteArray("onAudioSourceValidChanged");
}

void TstAudioControllers::audioSourceReports()
{
    QFETCH(CacheSetter, report);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, expected);
    QFETCH(QByteArray, slot);

    AudioSourceController controller;
    // notifySpy returns a new object owned by the caller, hence the scoped pointer. It returns
    // null for an unknown property or one without a NOTIFY signal, which the next line turns into
    // a failure.
    QScopedPointer<QSignalSpy> spy(notifySpy(&controller, property.constData()));
    QVERIFY(spy);
    // Watches the NOTIFY signals of all the controller's own properties. A total of one, together
    // with one on the row's spy, shows that the report touched no other property.
    NotifyCounter all(&controller);
    report(ApplicationController::getInstance());
    QVERIFY(sameValue(controller.property(property.constData()), expected));
    QCOMPARE(spy->count(), 1);
    QCOMPARE(all.total(), 1);
    // The same value again, now past the cache and straight into the slot, must be dropped by the
    // controller's own comparison.
    QVERIFY(invokeByName(&controller, slot.constData(), {expected}));
    QCOMPARE(spy->count(), 1);
}

// The tester watches the model's signals and reports any breach of the item model rules as a test
// failure, so each change below is checked for more than the counts compared here.
void TstAudioControllers::folderModelUnderTester()
{
    AudioModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);

    model.addFolder(QStringLiteral("TOP"), 1, 0);
    model.addFolder(QStringLiteral("Rock"), 0, 3);
    model.addFolder(QStringLiteral("Rock"), 0, 3);
    model.addFolder(QStringLiteral("Jazz"), 0, 4);
    QCOMPARE(model.rowCount(), 3);
    // Four calls but three insertions, because the repeated Rock is ignored without an insert
    // signal.
    QCOMPARE(inserted.count(), 3);
    // Argument 1 of rowsInserted is the first new row; 2 is the last position in a list of three.
    QCOMPARE(inserted.at(2).at(1).toInt(), 2); // appended at the end
    QVERIFY(invokeByName(&model, "clearAll", {}));
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(reset.count(), 1);
    model.addFolder(QStringLiteral("Pop"), 0, 1);
    QCOMPARE(model.rowCount(), 1);
    QVERIFY(invokeByName(&model, "clearAll", {}));
    // Clearing a list that is already empty must be accepted as well.
    QVERIFY(invokeByName(&model, "clearAll", {}));
    QCOMPARE(model.rowCount(), 0);
}

void TstAudioControllers::folderRows()
{
    AudioModel model;
    const QHash<int, QByteArray> roles = model.roleNames();
    // The role numbers are fixed here along with their names, because the checks below read the
    // data by number. Qt reserves the roles below Qt::UserRole, which is 256.
    QCOMPARE(roles.value(261), QByteArray("directoryName"));
    QCOMPARE(roles.value(262), QByteArray("isCurrent"));
    QCOMPARE(roles.value(263), QByteArray("folderIndex"));

    model.addFolder(QStringLiteral("Rock"), 0, 3);
    model.addFolder(QStringLiteral("Rock"), 0, 3);
    QCOMPARE(model.rowCount(), 1);
    // Same name, other flag and index: another row.
    model.addFolder(QStringLiteral("Rock"), 1, 4);
    QCOMPARE(model.rowCount(), 2);
    // Same name and index with another flag: no row, and the flag is not updated.
    model.addFolder(QStringLiteral("Rock"), 1, 3);
    QCOMPARE(model.rowCount(), 2);

    const QModelIndex first = model.index(0);
    QCOMPARE(model.data(first, 261).toString(), QStringLiteral("Rock"));
    // Still false, although the last addFolder call passed flag 1 for this name and index.
    QCOMPARE(model.data(first, 262), QVariant(false));
    QCOMPARE(model.data(first, 263), QVariant(3));
    const QModelIndex second = model.index(1);
    QCOMPARE(model.data(second, 262), QVariant(true));
    QCOMPARE(model.data(second, 263), QVariant(4));
    // An unsupported role, a row past the end and an invalid index all give an empty QVariant.
    QVERIFY(!model.data(first, Qt::DisplayRole).isValid());
    QVERIFY(!model.data(model.index(2), 261).isValid());
    QVERIFY(!model.data(QModelIndex(), 261).isValid());
}

// Folder chosen on the screen -> one byte to the audio controller; indices that do not
// fit the byte are refused.
void TstAudioControllers::chooseFolder_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("sent");
    QTest::newRow("0") << 0 << true;
    QTest::newRow("2") << 2 << true;
    QTest::newRow("255") << 255 << true;
    QTest::newRow("256") << 256 << false;
    QTest::newRow("-1") << -1 << false;
    QTest::newRow("INT_MAX") << INT_MAX << false;
}

void TstAudioControllers::chooseFolder()
{
    QFETCH(int, index);
    QFETCH(bool, sent);

    AudioModel model;
    QSignalSpy spy(&model, &AudioModel::currentFolderIndexChanged);
    TelegramRecorder recorder;
    if (!sent)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("out of range")));
    // The call succeeds for refused indices too, since the result says only that the method was
    // found and invoked.
    QVERIFY(invokeByName(&model, "setCurrentFolder", {index}));
    if (sent) {
        QCOMPARE(recorder.sent.size(), 1);
        QCOMPARE(int(recorder.sent.at(0).receiver), 0xF2);
        QCOMPARE(int(recorder.sent.at(0).command), 0xB1);
        QCOMPARE(recorder.sent.at(0).data.toHex(' '), bytes({index}).toHex(' '));
        QCOMPARE(model.property("currentFolderIndex").toInt(), index);
    } else {
        QCOMPARE(recorder.sent.size(), 0);
        // A refused index leaves the start value of -1 in place.
        QCOMPARE(model.property("currentFolderIndex").toInt(), -1);
    }
    // Holds for both outcomes: an accepted index is stored and readable, but setCurrentFolder does
    // not emit the change signal.
    QCOMPARE(spy.count(), 0);
}

void TstAudioControllers::selectedAndCurrentFolderTexts()
{
    AudioModel model;
    QSignalSpy spy(&model, &AudioModel::selectedAudioFolderChanged);
    model.setSelectedAudioFolder(QStringLiteral("Rock"));
    model.setSelectedAudioFolder(QStringLiteral("Rock"));
    QCOMPARE(model.property("selectedAudioFolder").toString(), QStringLiteral("Rock"));
    QCOMPARE(spy.count(), 1);
    // Going from a name to an empty text counts as a change and signals once more.
    model.setSelectedAudioFolder(QString());
    QCOMPARE(spy.count(), 2);

    // Set after the model was built, so the call below must return the cache's present folder and
    // not one fixed at construction.
    ApplicationController::getInstance()->setAudioDir(QStringLiteral("Jazz"));
    QString current;
    // invokeByName drops return values, so this call goes through QMetaObject directly. The direct
    // connection makes the result available on return.
    QVERIFY(QMetaObject::invokeMethod(&model, "currentAudioFolder", Qt::DirectConnection,
                                      Q_RETURN_ARG(QString, current)));
    QCOMPARE(current, QStringLiteral("Jazz"));
}

// Runs the tests on a QCoreApplication, so no display is needed. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TstAudioControllers)
#include "tst_audiocontrollers.moc"
