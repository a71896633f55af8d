// The parameter decoder and the parameter table: every encoding with hand-worked
// values, every row's minimum length, the order of raw copies, signals and further
// calls, the writers of the plain write forms, and random answers of every length.

#include <QDate>
#include <QQmlContext>
#include <QQmlEngine>
#include <QFile>
#include <QRandomGenerator>
#include <QSettings>
#include <QTime>
#include <QtTest>

#include "applicationcontroller.h"
#include "mediafilescontroller.h"
#include "brumixaromacontrollerpsm.h"
#include "deviceinfocontrollerpsm.h"
#include "lightingcontrollerpsm.h"
#include "operatinghourscontrollerpsm.h"
#include "soundcontrollerpsm.h"
#include "videosandpicturescontrollerpsm.h"
#include "psmdatacontroller.h"
#include "psmparametertable.h"
#include "psmtelegrams.h"
#include "psmtestsupport.h"

using namespace psmtest;
using decodertest::AllSignals;
using decodertest::TelegramRecorder;

namespace {

// Every signal of the data controller, reference arguments (the weekday times) included.
class DataSignals
{
public:
    // Most signals are recorded through m_all. The weekday times travel as QTime&, so they are
    // connected one by one by member pointer and kept here under the signal's own name.
    explicit DataSignals(PsmDataController* dc)
        : m_all(dc)
    {
        // Counting from methodOffset() leaves out what PsmDataController inherits, such as
        // QObject's destroyed().
        const QMetaObject* meta = dc->metaObject();
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            const QMetaMethod m = meta->method(i);
            if (m.methodType() == QMetaMethod::Signal && m.methodSignature().contains('&')) {
                const QString name = QString::fromLatin1(m.name());
                m_refNames.append(name);
            }
        }
        using D = PsmDataController;
        // The order carries meaning: On and Off alternate, Monday to Sunday, because the names are
        // worked out from the index below. A pair put in another order would be recorded under the
        // wrong day.
        const QList<void (D::*)(QTime&)> weekdays = {
            &D::effectLightingDaytimeConfigurationMondayOnChanged, &D::effectLightingDaytimeConfigurationMondayOffChanged,
            &D::effectLightingDaytimeConfigurationTuesdayOnChanged, &D::effectLightingDaytimeConfigurationTuesdayOffChanged,
            &D::effectLightingDaytimeConfigurationWednesdayOnChanged, &D::effectLightingDaytimeConfigurationWednesdayOffChanged,
            &D::effectLightingDaytimeConfigurationThursdayOnChanged, &D::effectLightingDaytimeConfigurationThursdayOffChanged,
            &D::effectLightingDaytimeConfigurationFridayOnChanged, &D::effectLightingDaytimeConfigurationFridayOffChanged,
            &D::effectLightingDaytimeConfigurationSaturdayOnChanged, &D::effectLightingDaytimeConfigurationSaturdayOffChanged,
            &D::effectLightingDaytimeConfigurationSundayOnChanged, &D::effectLightingDaytimeConfigurationSundayOffChanged,
        };
        static const char* const names[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
        for (int i = 0; i < weekdays.size(); ++i) {
            // i / 2 picks the day and i % 2 the half. For i = 13 that is names[6], Sunday, and
            // Off, so the name is effectLightingDaytimeConfigurationSundayOffChanged.
            const QString name = QStringLiteral("effectLightingDaytimeConfiguration%1%2Changed")
                                     .arg(QLatin1String(names[i / 2]), i % 2 ? QStringLiteral("Off") : QStringLiteral("On"));
            // The lambda stores a copy of the time, so it can still be read after the emitting
            // code has returned. It holds this without a context object, so Qt does not drop the
            // connection when the spy goes; the handle is kept for the destructor.
            m_connections.append(QObject::connect(dc, weekdays.at(i), [this, name](QTime& t) {
                m_times.append(qMakePair(name, t));
            }));
        }
    }
    // Without this, a signal sent after the spy is gone would write into a dead m_times. The spy
    // must also be destroyed before the data controller, which the tests ensure by declaring it
    // after dc.
    ~DataSignals()
    {
        for (const auto& c : m_connections)
            QObject::disconnect(c);
    }
    // The list is sorted, so it tells which signals came and how often the weekday times did, but
    // not in which order. Tests of order use their own lambdas. namesOf() sorts the same way, so
    // that the two can be compared.
    QStringList emitted() const
    {
        QStringList out = m_all.emitted();
        for (const auto& t : m_times)
            out.append(t.first);
        out.sort();
        return out;
    }
    // Looks only in m_all's record. The arguments of the weekday signals kept here are reached
    // through lastTime().
    QList<QVariant> last(const QString& name) const { return m_all.last(name); }
    // An invalid QTime can mean that nothing came or that an invalid time came. A test that
    // expects an invalid time therefore needs a valid one recorded before it.
    QTime lastTime() const { return m_times.isEmpty() ? QTime() : m_times.last().second; }
    void clear()
    {
        m_all.clear();
        m_times.clear();
    }

private:
    AllSignals m_all;
    QStringList m_refNames;
    QList<QPair<QString, QTime>> m_times;
    QList<QMetaObject::Connection> m_connections;
};

// A snapshot of the undecoded values the data controller keeps for its bit fields and program
// table. Two snapshots show whether an answer changed them, and one taken inside a signal shows
// what was in place at that moment.
struct RawState
{
    quint8 audio;
    quint16 display;
    QByteArray program;
    quint32 function;
    quint8 welcome;
    quint8 cooling;
    quint8 factory;
    // One flag per raw paragraph, in the order of the fields above. It tells a raw value that was
    // answered as zero from one that was not answered at all.
    QList<bool> answered;
    bool operator==(const RawState& o) const
    {
        return audio == o.audio && display == o.display && program == o.program && function == o.function
               && welcome == o.welcome && cooling == o.cooling && factory == o.factory && answered == o.answered;
    }
};

// The braces fill RawState by position, so a field moved in the struct must be moved here as well.
RawState rawState(const PsmDataController& dc)
{
    RawState s{dc.permittedAudioSourcesRaw(), dc.displayFlagsRaw(), dc.programTableRaw(), dc.functionFlagsRaw(),
               dc.welcomeScreenVideoFlagsRaw(), dc.coolingScreenVideoFlagsRaw(), dc.factoryOperationFlagsRaw(), {}};
    // Same order as the fields: 158 audio, 225 display, 294 program, 98 function, 413 welcome, 414
    // cooling, 472 factory.
    for (quint16 n : {158, 225, 294, 98, 413, 414, 472})
        s.answered.append(dc.rawCopyAnswered(n));
    return s;
}

QStringList namesOf(const PsmParameterTable::Row& row)
{
    // The table holds the names in one string, separated by spaces. Skipping empty parts makes a
    // row without signals give an empty list, not a list with one empty name, which would not
    // match emitted().
    QStringList names = QString::fromLatin1(row.signalNames).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    names.sort();
    return names;
}

} // namespace

// QtTest runs the private slots in the order they are declared and pairs each *_data slot with the
// test of that name. The tests build their own data controller, but the telegram manager, the
// application controller and the media library are process-wide and carry values from one test to
// the next. Tests that read them set a known value first, take a snapshot, or send two different
// answers.
class TstPsmTelegrams : public QObject
{
    Q_OBJECT

    QQmlEngine* m_engine = nullptr;

    // Each call uses a new decoder, so nothing can pass from one answer to the next except through
    // the data controller and the process-wide objects.
    void decode(PsmDataController* dc, quint16 number, const QByteArray& value)
    {
        PSMTelegrams decoder(dc);
        decoder.decodeParagraph(answer(number, value));
    }

private slots:
    // Runs once before all tests. The engine made here lends its root context to every data
    // controller and, as a child of the test object, outlives them.
    void initTestCase()
    {
        registerTypes();
        decodertest::setDisplayType(1);
        Kx30TelegramManager::getInstance()->setLogInterval(0);  // every line is checked
        decodertest::stopStartupTimer();
        m_engine = new QQmlEngine(this);
    }

    // Each row gives a paragraph, the value bytes of its answer, one signal to look at and the
    // argument expected in it. A paragraph with several signals gets several rows with the same
    // bytes.
    void encodings_data()
    {
        QTest::addColumn<int>("paragraph");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("signal");
        QTest::addColumn<QVariant>("expected");

        // The value is a count of seconds, high byte first, and whole hours are rounded down:
        // 0x0E0F is 3599, still 0 hours, and 0x0E10 is 3600, exactly 1.
        QTest::newRow("hours 3599 s") << 1 << bytes({0x00, 0x00, 0x0E, 0x0F}) << "totalHoursChanged" << QVariant(0u);
        QTest::newRow("hours 3600 s") << 1 << bytes({0x00, 0x00, 0x0E, 0x10}) << "totalHoursChanged" << QVariant(1u);
        // The count is unsigned: 4294967295 / 3600 gives 1193046. Read as a signed number it would
        // be -1.
        QTest::newRow("hours all high") << 2 << bytes({0xFF, 0xFF, 0xFF, 0xFF}) << "lowPressureHoursChanged" << QVariant(1193046u);
        // With more than four bytes the last four count, so 0xAA 0xBB is skipped and 0x0E10 gives
        // 1 hour.
        QTest::newRow("hours last four of six") << 3 << bytes({0xAA, 0xBB, 0x00, 0x00, 0x0E, 0x10}) << "faceTannerHoursChanged" << QVariant(1u);
        // For these text forms exactly 0x7FFFFFFF means that the hours are not counted. One less
        // is a normal value again: 2147483646 / 3600 gives 596523, as the row "hours text near
        // marker" checks.
        QTest::newRow("hours text not counted") << 212 << bytes({0x7F, 0xFF, 0xFF, 0xFF}) << "lowPressureTypAHoursChanged" << QVariant(QStringLiteral("-"));
        QTest::newRow("hours text 2") << 213 << bytes({0x00, 0x00, 0x1C, 0x20}) << "lowPressureTypBHoursChanged" << QVariant(QStringLiteral("2"));
        QTest::newRow("hours text near marker") << 212 << bytes({0x7F, 0xFF, 0xFF, 0xFE}) << "lowPressureTypAHoursChanged" << QVariant(QStringLiteral("596523"));
        // The digits are packed decimal: 0x12 is month 12, not 18, and 0x25 is year 2025, not
        // 2037. The day byte is 0x00 here and the expected day is 1, just as a zero month gives
        // January two rows down.
        QTest::newRow("date") << 23 << bytes({0x01, 0x00, 0x12, 0x25}) << "systemDateChanged" << QVariant(QDate(2025, 12, 1));
        QTest::newRow("date year 05") << 23 << bytes({0x01, 0x00, 0x12, 0x05}) << "systemDateChanged" << QVariant(QDate(2005, 12, 1));
        QTest::newRow("date month 0") << 23 << bytes({0x00, 0x15, 0x00, 0x25}) << "systemDateChanged" << QVariant(QDate(2025, 1, 15));
        // A date that does not exist is still reported, as an invalid QDate. The signal must come,
        // or the test fails on its empty argument list.
        QTest::newRow("date 31 Feb") << 23 << bytes({0x00, 0x31, 0x02, 0x25}) << "systemDateChanged" << QVariant(QDate());
        // 0x2A has no decimal low digit, and the year becomes 0. Qt knows no year 0, so the
        // expected QDate(0, 1, 1) is itself an invalid date.
        QTest::newRow("date bad year digit") << 23 << bytes({0x00, 0x01, 0x01, 0x2A}) << "systemDateChanged" << QVariant(QDate(0, 1, 1));
        // One answer of nine bytes feeds four signals in mixed encodings. The clock is packed
        // decimal, 0x14 0x35 for 14:35, while the session time is plain binary, 0x05 0x1E for 5
        // minutes 30 seconds.
        QTest::newRow("time") << 24 << bytes({0x14, 0x35, 0x00, 0x05, 0x1E, 0x01, 0x00, 0x00, 0x3C}) << "systemTimeChanged" << QVariant(QTime(14, 35));
        QTest::newRow("session time") << 24 << bytes({0x14, 0x35, 0x00, 0x05, 0x1E, 0x01, 0x00, 0x00, 0x3C}) << "sessionTimeChanged" << QVariant(QTime(0, 5, 30));
        QTest::newRow("cooling time") << 24 << bytes({0x14, 0x35, 0x00, 0x05, 0x1E, 0x01, 0x00, 0x00, 0x3C}) << "remainingCoolingTimeChanged" << QVariant(QTime(0, 1, 0));
        QTest::newRow("preparing time") << 24 << bytes({0x14, 0x35, 0x00, 0x05, 0x1E, 0x01, 0x00, 0x00, 0x3C}) << "preparingTimeChanged" << QVariant(QTime(0, 1, 0));
        // Sound levels come in two kinds. This one is unsigned, so 0xFE is 254; the three rows
        // below are two's complement, where 0xF6 is 246 - 256 = -10.
        QTest::newRow("byte high") << 40 << bytes({0xFE}) << "bassChanged" << QVariant::fromValue<uchar>(254);
        QTest::newRow("signed byte -10") << 398 << bytes({0xF6}) << "studioChannelBassChanged" << QVariant::fromValue<signed char>(-10);
        QTest::newRow("signed byte -128") << 224 << bytes({0x80}) << "voiceGuideTrebleChanged" << QVariant::fromValue<signed char>(-128);
        QTest::newRow("signed byte 127") << 403 << bytes({0x7F}) << "bluetoothTrebleChanged" << QVariant::fromValue<signed char>(127);
        // High byte first: 5 * 256 + 161 = 1441. This is a running time and not a time of day, so
        // a value above 1439 is valid here, unlike in minutesOfDay().
        QTest::newRow("BE16") << 53 << bytes({0x05, 0xA1}) << "effectLightingRuntimeChanged" << QVariant::fromValue<ushort>(1441);
        QTest::newRow("BE16 high") << 423 << bytes({0xFF, 0xFE}) << "updateCodeChanged" << QVariant::fromValue<ushort>(65534);
        QTest::newRow("BE32") << 18 << bytes({0x00, 0x01, 0xE2, 0x40}) << "deviceSerialNumberChanged" << QVariant(123456u);
        // The top bit is set, so this row fails if the value passes through a signed 32-bit number
        // on its way.
        QTest::newRow("BE32 high") << 159 << bytes({0xFF, 0x00, 0x00, 0x01}) << "deviceConfigurationIdChanged" << QVariant(4278190081u);
        // Steps 0 to 4 give 100 - 20 * step. Step 5 is out of range and gives 100, not the 0 that
        // the formula would yield.
        QTest::newRow("intensity 0") << 308 << bytes({0}) << "intensityReductionChanged" << QVariant::fromValue<uchar>(100);
        QTest::newRow("intensity 1") << 308 << bytes({1}) << "intensityReductionChanged" << QVariant::fromValue<uchar>(80);
        QTest::newRow("intensity 2") << 308 << bytes({2}) << "intensityReductionChanged" << QVariant::fromValue<uchar>(60);
        QTest::newRow("intensity 3") << 308 << bytes({3}) << "intensityReductionChanged" << QVariant::fromValue<uchar>(40);
        QTest::newRow("intensity 4") << 308 << bytes({4}) << "intensityReductionChanged" << QVariant::fromValue<uchar>(20);
        QTest::newRow("intensity 5") << 308 << bytes({5}) << "intensityReductionChanged" << QVariant::fromValue<uchar>(100);
        // One unit is half of what the signal reports: 0x64 is 100 and gives 200. The largest byte
        // gives 510, which is why the signal needs more than eight bits. writeValue(144, 200) goes
        // the other way in plainWriters().
        QTest::newRow("half seconds") << 144 << bytes({0x64}) << "autoStartDelayChanged" << QVariant::fromValue<ushort>(200);
        QTest::newRow("half seconds FF") << 144 << bytes({0xFF}) << "autoStartDelayChanged" << QVariant::fromValue<ushort>(510);
        // The text is lower case with two digits per byte, so the leading zero of 0x00 must stay.
        QTest::newRow("MAC") << 390 << bytes({0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E}) << "netMacChanged" << QVariant(QStringLiteral("00:1a:2b:3c:4d:5e"));
        QTest::newRow("version") << 160 << bytes({0x03, 0x07}) << "deviceConfigurationVersionChanged" << QVariant(QStringLiteral("V3.7"));
        // The minor number is taken from the last byte, not the second: 0x01 0xFF 0xC8 gives
        // V1.200 and the 0xFF in between is ignored.
        QTest::newRow("version last byte") << 160 << bytes({0x01, 0xFF, 0xC8}) << "deviceConfigurationVersionChanged" << QVariant(QStringLiteral("V1.200"));
        // The NUL is added as its own array because a string literal passed to QByteArray ends at
        // its first NUL. What follows it, as an old longer name would leave behind, must not show
        // up in the text.
        QByteArray cabin = QByteArray("Cabin") + QByteArray(1, '\0') + QByteArray("abcdefghijkl");
        QTest::newRow("text cut at NUL") << 326 << cabin << "bluetoothDeviceNameChanged" << QVariant(QStringLiteral("Cabin"));
        // 0xDC is the Latin-1 code of the capital U with diaeresis. Followed by an L it is not
        // valid UTF-8, so a decoder using UTF-8 would lose the letter.
        QByteArray mueller = QByteArray("M\xDCLLER") + QByteArray(12, '\0');
        QTest::newRow("text Latin-1") << 345 << mueller << "bluetoothResultNameChanged" << QVariant(QStringLiteral("M\u00dcLLER"));
        QTest::newRow("text without NUL") << 344 << QByteArray("ABCD") << "bluetoothPrefixNameChanged" << QVariant(QStringLiteral("ABCD"));
        QTest::newRow("IPv4") << 377 << bytes({192, 168, 1, 10}) << "netConfiguredAddressChanged" << QVariant::fromValue(QHostAddress(QStringLiteral("192.168.1.10")));
        QTest::newRow("IPv4 mask") << 384 << bytes({255, 255, 255, 0}) << "netCurrentMaskChanged" << QVariant::fromValue(QHostAddress(QStringLiteral("255.255.255.0")));
        QByteArray block(19, '\x01');
        // The default program is byte 18, the nineteenth: 0x8D is 141. The other bytes are 1, so
        // reading a neighbour would show.
        block[18] = char(0x8D);
        QTest::newRow("program table") << 294 << block << "defaultSessionProgramChanged" << QVariant::fromValue<uchar>(141);
        // Without byte 18 the answer is not dropped: the signal comes with 0 as the default
        // program, and none of the 0x07 bytes is taken for it.
        QTest::newRow("program table short") << 294 << QByteArray(18, '\x07') << "defaultSessionProgramChanged" << QVariant::fromValue<uchar>(0);
        QTest::newRow("audio sources studio bit 1") << 158 << bytes({0x02}) << "permittedAudioSourcesStudioChannelEnabled" << QVariant(true);
        QTest::newRow("audio sources SD") << 158 << bytes({0x04}) << "permittedAudioSourcesSdCardEnabled" << QVariant(true);
        // 0x0C sets bits 2 and 3 and leaves the studio channel's bit clear. The signal is sent all
        // the same, with false.
        QTest::newRow("audio sources no studio") << 158 << bytes({0x0C}) << "permittedAudioSourcesStudioChannelEnabled" << QVariant(false);
        QTest::newRow("audio sources line in") << 158 << bytes({0x08}) << "permittedAudioSourcesLineInEnabled" << QVariant(true);
        // The four bytes form one number, high byte first. 0x40 in the second byte is 0x00400000,
        // which is bit 22, and 0x80 in the third is 0x8000, bit 15.
        QTest::newRow("flags 98 bit 22") << 98 << bytes({0x00, 0x40, 0x00, 0x00}) << "bodyFanAutomaticStateChanged" << QVariant(true);
        QTest::newRow("flags 98 bit 15") << 98 << bytes({0x00, 0x00, 0x80, 0x00}) << "cabinAromaStateChanged" << QVariant(true);
        QTest::newRow("flags 225 bit 6") << 225 << bytes({0x00, 0x40}) << "displayTime12hModeChanged" << QVariant(true);
        QTest::newRow("flags 406 bit 2") << 406 << bytes({0x00, 0x04}) << "bluetoothPermanentlyActiveChanged" << QVariant(true);
        QTest::newRow("flags 472 bit 1") << 472 << bytes({0x02}) << "factoryOperationEnabledChanged" << QVariant(true);
        // The same byte as in the row above, looked at through the other signal: bit 1 is set and
        // bit 0 is clear, so both signals come with different values.
        QTest::newRow("flags 472 bit 0 off") << 472 << bytes({0x02}) << "factoryOperationActiveChanged" << QVariant(false);
        QTest::newRow("flags 414 sound") << 414 << bytes({0x02}) << "coolingScreenVideoSoundChanged" << QVariant(true);
    }

    void encodings()
    {
        QFETCH(int, paragraph);
        QFETCH(QByteArray, value);
        QFETCH(QString, signal);
        QFETCH(QVariant, expected);
        PsmDataController dc(m_engine->rootContext());
        DataSignals spy(&dc);
        decode(&dc, quint16(paragraph), value);
        // An empty list means that the signal did not come at all. Checking this first keeps
        // args.first() from reading an empty list.
        const QList<QVariant> args = spy.last(signal);
        QVERIFY2(!args.isEmpty(), qPrintable(signal));
        // Dates, times, texts and bools are compared as variants and addresses by value. Numbers
        // go through toLongLong(), so a uchar, ushort or uint argument need not have the very type
        // written in the data row; the sign of a signed char survives the conversion.
        if (expected.userType() == QMetaType::QDate || expected.userType() == QMetaType::QTime)
            QCOMPARE(args.first(), expected);
        else if (expected.canConvert<QHostAddress>() && expected.userType() == qMetaTypeId<QHostAddress>())
            QCOMPARE(args.first().value<QHostAddress>(), expected.value<QHostAddress>());
        else if (expected.userType() == QMetaType::QString || expected.userType() == QMetaType::Bool)
            QCOMPARE(args.first(), expected);
        else
            QCOMPARE(args.first().toLongLong(), expected.toLongLong());
    }

    void minutesOfDay()
    {
        PsmDataController dc(m_engine->rootContext());
        DataSignals spy(&dc);
        // 0x01E0 is 480 minutes, 8 * 60, so 08:00. The checks follow the value from the signal to
        // the text the lighting page shows.
        decode(&dc, 241, bytes({0x01, 0xE0}));
        QCOMPARE(spy.emitted(), QStringList{QStringLiteral("effectLightingDaytimeConfigurationMondayOnChanged")});
        QCOMPARE(spy.lastTime(), QTime(8, 0));
        QCOMPARE(dc.lightingPage()->effectLightingDaytimeConfigMondayOn(), QStringLiteral("08:00"));
        // 0x059F is 1439, the last minute of the day.
        decode(&dc, 254, bytes({0x05, 0x9F}));
        QCOMPARE(spy.lastTime(), QTime(23, 59));
        QCOMPARE(dc.lightingPage()->effectLightingDaytimeConfigSundayOff(), QStringLiteral("23:59"));
        decode(&dc, 250, bytes({0x05, 0xA0})); // 1440 minutes is no time of day
        // The last recorded time was 23:59, so an invalid one can only come from a new signal: the
        // decoder reports the bad value and does not keep silent.
        QVERIFY(!spy.lastTime().isValid());
        decode(&dc, 249, bytes({0xFF, 0xFF}));
        QVERIFY(!spy.lastTime().isValid());
        // The page turns an invalid time into an empty text, not into a made-up time.
        QCOMPARE(dc.lightingPage()->effectLightingDaytimeConfigFridayOff(), QString());
    }

    void onlineList()
    {
        PsmDataController dc(m_engine->rootContext());
        DataSignals spy(&dc);
        // Two entries of nine bytes each. Bytes 3 and 4 are the software number, high byte first,
        // added to 1500000: 0x002A is 42 and gives 1500042, 0x3A98 is 15000 and gives 1515000.
        const QByteArray two = bytes({9, 1, 2, 0x00, 0x2A, 5, 3, 14, 8, 201, 0, 0, 0x3A, 0x98, 0, 1, 2, 0});
        decode(&dc, 96, two);
        const auto list = spy.last(QStringLiteral("onlineListChanged")).first().value<QList<kx30OnlineListEntry>>();
        QCOMPARE(list.size(), 2);
        QCOMPARE(int(list[0].address), 9);
        QCOMPARE(int(list[0].rawByte1), 1);
        QCOMPARE(int(list[0].rawByte2), 2);
        QCOMPARE(list[0].softwareId, 1500042u);
        QCOMPARE(int(list[0].rawByte5), 5);
        QCOMPARE(int(list[0].versionMajor), 3);
        QCOMPARE(int(list[0].versionMinor), 14);
        QCOMPARE(int(list[0].rawByte8), 8);
        QCOMPARE(int(list[1].address), 201);
        QCOMPARE(list[1].softwareId, 1515000u);
        QCOMPARE(dc.deviceInfoPage()->onlineList().size(), 2);
        // An answer that is empty or not a multiple of nine gives an empty list, and the signal
        // still comes. At 17 bytes even the complete first entry is not reported.
        for (int length : {0, 8, 17, 19}) {
            spy.clear();
            // left() cannot return more than the 18 bytes there are, so for length 19 one zero
            // byte is added. qMax keeps the size from going negative for the shorter lengths.
            decode(&dc, 96, two.left(length) + QByteArray(qMax(0, length - 18), '\0'));
            QCOMPARE(spy.emitted(), QStringList{QStringLiteral("onlineListChanged")});
            QVERIFY2(spy.last(QStringLiteral("onlineListChanged")).first().value<QList<kx30OnlineListEntry>>().isEmpty(),
                     qPrintable(QString::number(length)));
        }
    }

    void testAndFillProgram_data()
    {
        QTest::addColumn<int>("program");
        QTest::addColumn<QStringList>("expected");
        // Each known program sends all three signals, exactly one of them true, and the list gives
        // their order too. An unknown program sends none, so the earlier state stays.
        QTest::newRow("none") << 0 << QStringList{"brumixTestFillStop true", "brumixTestStart false", "brumixFillStart false"};
        QTest::newRow("test") << 1 << QStringList{"brumixTestFillStop false", "brumixTestStart true", "brumixFillStart false"};
        QTest::newRow("fill") << 2 << QStringList{"brumixTestFillStop false", "brumixTestStart false", "brumixFillStart true"};
        QTest::newRow("other") << 3 << QStringList{};
        QTest::newRow("FF") << 0xFF << QStringList{};
    }

    void testAndFillProgram()
    {
        QFETCH(int, program);
        QFETCH(QStringList, expected);
        PsmDataController dc(m_engine->rootContext());
        QStringList log;
        // Builds one slot per signal that writes its name and argument to the shared log in order
        // of arrival. The names are string literals, so the stored pointer stays valid.
        auto note = [&log](const char* name) {
            return [&log, name](bool on) { log << QStringLiteral("%1 %2").arg(QLatin1String(name), on ? "true" : "false"); };
        };
        connect(&dc, &PsmDataController::brumixTestFillStop, this, note("brumixTestFillStop"));
        connect(&dc, &PsmDataController::brumixTestStart, this, note("brumixTestStart"));
        connect(&dc, &PsmDataController::brumixFillStart, this, note("brumixFillStart"));
        // The timer is started by hand, so that after the decoding a stopped timer can only be the
        // effect of the answer. For programs 1 and 2 the stop signal comes too, but with false,
        // and must leave the timer running.
        dc.brumixAromaPage()->pollTimer()->start();
        decode(&dc, 135, bytes({program}));
        QCOMPARE(log, expected);
        // The stop report ends the page's polling.
        QCOMPARE(dc.brumixAromaPage()->pollTimer()->isActive(), program != 0);
    }

    // One byte short: nothing at all. Exactly the minimum: the row's signals.
    void everyRowAtAndBelowItsMinimum()
    {
        Kx30TelegramManager* manager = Kx30TelegramManager::getInstance();
        ApplicationController* app = ApplicationController::getInstance();
        // Each row gets a new data controller, so a raw copy left by an earlier row cannot make a
        // later one look right.
        for (const PsmParameterTable::Row& row : PsmParameterTable::rows()) {
            if (row.encoding == PsmParameterTable::Encoding::NotDecoded)
                continue;
            const QString what = QStringLiteral("paragraph %1").arg(row.number);
            PsmDataController dc(m_engine->rootContext());
            TelegramRecorder out;
            // The master code and the card group go to the process-wide manager and not through
            // the data controller, so its signals are watched separately.
            QSignalSpy masterCode(manager, &Kx30TelegramManager::masterCodeChanged);
            QSignalSpy nfc(manager, &Kx30TelegramManager::nfcCardGroupChanged);
            // These two are changed by paragraphs 46 and 406 outside the data controller. Their
            // values may come from earlier tests, so the short answer is measured against a
            // snapshot and not against zero.
            const uchar studioControl = app->studioChannelControl();
            const quint16 config = manager->functionalConfigTwo();
            {
                DataSignals spy(&dc);
                const RawState before = rawState(dc);
                // A row with a minimum of 0 has no shorter answer; minLength - 1 would be a
                // negative size.
                if (row.minLength > 0) {
                    decode(&dc, row.number, QByteArray(row.minLength - 1, '\x01'));
                    QVERIFY2(spy.emitted().isEmpty(), qPrintable(what));
                    QVERIFY2(rawState(dc) == before, qPrintable(what));
                    QVERIFY2(out.sent.isEmpty(), qPrintable(what));
                    QCOMPARE(masterCode.count() + nfc.count(), 0);
                    QCOMPARE(app->studioChannelControl(), studioControl);
                    QCOMPARE(manager->functionalConfigTwo(), config);
                }
                // A different value each row, so the cached copies in the manager change.
                const QByteArray value(row.minLength, char(row.minLength == 4 ? 0x02 : 0x01));
                decode(&dc, row.number, value);
                QCOMPARE(spy.emitted(), namesOf(row));
            }
            // Rows with a minimum of four bytes are filled with 0x02. The code takes one digit
            // each from bytes 0, 1, 2 and the last, which gives 2222.
            if (row.number == 311)
                QCOMPARE(manager->masterCode(), QStringLiteral("2222"));
            if (row.number == 312)
                QCOMPARE(manager->nfcCardGroup(), QStringLiteral("2222"));
            // The comparison is with the state of a controller that has heard nothing. Either a
            // raw value or its answered flag must differ from it.
            if (row.rawCopy != PsmParameterTable::RawCopy::None)
                QVERIFY2(!(rawState(dc) == RawState{0, 0, {}, 0, 0, 0, 0, QList<bool>{false, false, false, false, false, false, false}}), qPrintable(what));
        }
    }

    void numbersOutsideTheTableAndShortAnswersAreIgnored()
    {
        PsmDataController dc(m_engine->rootContext());
        DataSignals spy(&dc);
        TelegramRecorder out;
        // Twenty bytes are given so that none of these is ignored merely for being too short. 25
        // and 315 can be written, as the writer tests show, but their answers are not decoded
        // either.
        for (quint16 number : {0, 4, 25, 65, 269, 315, 407, 999, 0xFFFF})
            decode(&dc, number, QByteArray(20, '\x05'));
        // The decoder is called directly here because decode() puts a paragraph number in front of
        // the value. An empty paragraph and a single byte are both too short to hold a 16-bit
        // number.
        PSMTelegrams decoder(&dc);
        decoder.decodeParagraph(QByteArray());
        decoder.decodeParagraph(bytes({0x01}));
        QVERIFY(spy.emitted().isEmpty());
        QVERIFY(out.sent.isEmpty());
        // 415 with a single value byte.
        decode(&dc, 415, bytes({0x03}));
        QVERIFY(spy.emitted().isEmpty());
    }

    // The raw copy is in place when the paragraph's first signal arrives.
    void rawCopyBeforeSignals_data()
    {
        // Values are chosen so that the raw copy differs from the zero or empty state of a new
        // controller; a copy made after the signal would therefore be seen as missing.
        QTest::addColumn<int>("paragraph");
        QTest::addColumn<QByteArray>("value");
        QTest::newRow("98") << 98 << bytes({0x00, 0x00, 0x02, 0x01});
        QTest::newRow("225") << 225 << bytes({0x00, 0x21});
        QTest::newRow("158") << 158 << bytes({0x0D});
        // Twenty bytes, one more than the default program needs. The raw copy must hold the whole
        // answer, not only the first 19 bytes.
        QTest::newRow("294") << 294 << QByteArray(20, '\x8C');
        QTest::newRow("413") << 413 << bytes({0x03});
        QTest::newRow("414") << 414 << bytes({0x01});
        QTest::newRow("472") << 472 << bytes({0x03});
    }

    void rawCopyBeforeSignals()
    {
        QFETCH(int, paragraph);
        QFETCH(QByteArray, value);
        PsmDataController dc(m_engine->rootContext());
        QList<RawState> seen;
        const QMetaObject* meta = dc.metaObject();
        const PsmParameterTable::Row* row = PsmParameterTable::find(quint16(paragraph));
        QVERIFY(row);
        // The first signal of the row.
        const QString first = QString::fromLatin1(row->signalNames).section(QLatin1Char(' '), 0, 0);
        // The signal is looked up by name because its argument type differs from row to row, and a
        // member pointer would need one fixed type. If no signal has the name, -1 stops the test
        // before the connection is made.
        int index = -1;
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            if (meta->method(i).methodType() == QMetaMethod::Signal && QString::fromLatin1(meta->method(i).name()) == first)
                index = i;
        }
        QVERIFY(index >= 0);
        QObject probe;
        // A receiver for a signal of any signature. It has no Q_OBJECT, so its meta-object is
        // QObject's, and a call to a method index just past QObject's own methods ends up in this
        // override.
        struct Watch : QObject
        {
            PsmDataController* dc;
            QList<RawState>* seen;
            int qt_metacall(QMetaObject::Call c, int id, void** a) override
            {
                // QObject handles its own methods and subtracts their number from the id. What
                // remains at 0 or above is the call meant for this struct.
                id = QObject::qt_metacall(c, id, a);
                if (id >= 0 && c == QMetaObject::InvokeMetaMethod) {
                    // The snapshot is taken while the decoder is still emitting. One taken after
                    // decode() returned could not tell whether the copy came before or after the
                    // signal.
                    seen->append(rawState(*dc));
                    --id;
                }
                return id;
            }
        } watch;
        watch.dc = &dc;
        watch.seen = &seen;
        // The receiver index is the first one after QObject's methods, which qt_metacall() sees as
        // 0. Connecting by index skips the check of argument types. Both objects live in this
        // thread, so the call is made directly during the emission.
        QMetaObject::connect(&dc, index, &watch, QObject::staticMetaObject.methodCount());
        decode(&dc, quint16(paragraph), value);
        QCOMPARE(seen.size(), 1);
        const RawState at = seen.first();
        switch (paragraph) {
        // The bytes 0x00 0x00 0x02 0x01 form 0x00000201, high byte first.
        case 98: QCOMPARE(at.function, 0x201u); break;
        case 225: QCOMPARE(int(at.display), 0x21); break;
        case 158: QCOMPARE(int(at.audio), 0x0D); break;
        case 294: QCOMPARE(at.program, value); break;
        case 413: QCOMPARE(int(at.welcome), 3); break;
        case 414: QCOMPARE(int(at.cooling), 1); break;
        default: QCOMPARE(int(at.factory), 3); break;
        }
    }

    void studioChannelControlBeforeItsSignal()
    {
        PsmDataController dc(m_engine->rootContext());
        ApplicationController* app = ApplicationController::getInstance();
        // -1 is no value the control can have, so a signal that does not come is noticed. The
        // lambda reads the application controller from inside the signal, which shows that the
        // value was stored there first.
        int seen = -1;
        connect(&dc, &PsmDataController::channelControlChanged, this, [&](uint8_t) { seen = app->studioChannelControl(); });
        decode(&dc, 46, bytes({2}));
        QCOMPARE(seen, 2);
        QCOMPARE(int(dc.soundPage()->channelControl()), 2);
        // A second, different value shows that the control follows the answer and that the 2 was
        // not left over from an earlier test.
        decode(&dc, 46, bytes({1}));
        QCOMPARE(seen, 1);
    }

    void functionalConfigurationBeforeItsSignal()
    {
        PsmDataController dc(m_engine->rootContext());
        Kx30TelegramManager* manager = Kx30TelegramManager::getInstance();
        int seen = -1;
        connect(&dc, &PsmDataController::bluetoothPermanentlyActiveChanged, this,
                [&](bool) { seen = manager->functionalConfigTwo(); });
        decode(&dc, 406, bytes({0x01, 0x04}));
        // Both bytes are kept as one number, high byte first: 0x01 0x04 is 0x0104. Bit 2, the
        // 0x04, is what the sound page shows as permanently active.
        QCOMPARE(seen, 0x0104);
        QVERIFY(dc.soundPage()->bluetoothPermanentlyActive());
    }

    // The page hears of the welcome medium first, then the media library takes it.
    void selectedWelcomeMediumReachesThePageThenTheMediaLibrary()
    {
        PsmDataController dc(m_engine->rootContext());
        MediaFilesController* media = MediaFilesController::getInstance();
        QStringList order;
        QObject scope; // ends the connection to the process-wide media library with this test
        connect(&dc, &PsmDataController::welcomeScreenSelectedMediaFileChanged, &scope,
                [&](uint16_t) { order << QStringLiteral("signal"); });
        connect(media, &MediaFilesController::selectedMediaFileChanged, &scope,
                [&] { order << QStringLiteral("media library"); });
        // 0x03E9 is 1001. Both slots write to one list, so the comparison below checks the order
        // and also that each came once.
        decode(&dc, 415, bytes({0x03, 0xE9}));
        QCOMPARE(order, (QStringList{"signal", "media library"}));
        QCOMPARE(int(dc.videosAndPicturesPage()->selectedMediumNumberWelcomeScreen()), 1001);
        QCOMPARE(media->selectedMediumNumber(), 1001);
        // The cooling-screen medium stays with the page.
        order.clear();
        // 0x07D1 is 2001. Neither the welcome signal nor the media library may react, so the list
        // stays empty.
        decode(&dc, 416, bytes({0x07, 0xD1}));
        QCOMPARE(order, QStringList());
        QCOMPARE(int(dc.videosAndPicturesPage()->selectedMediumNumberCoolingScreen()), 2001);
    }

    // The master code (311) and the NFC card group (312): one hexadecimal digit per byte
    // (bytes 0, 1, 2 and the last); a byte from 10 up gives two digits, a longer code or
    // group. Neither is ever logged.
    void codeDigits_data()
    {
        QTest::addColumn<int>("paragraph");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("A0F1") << 311 << bytes({0x0A, 0x00, 0x0F, 0x01}) << "A0F1";
        QTest::newRow("9163") << 311 << bytes({0x09, 0x01, 0x06, 0x03}) << "9163";
        // The fourth of five bytes, 0x0E, is skipped: bytes 0, 1 and 2 and the last byte give 1,
        // 2, 3 and C.
        QTest::newRow("last byte of five") << 311 << bytes({0x01, 0x02, 0x03, 0x0E, 0x0C}) << "123C";
        // For the master code four 0xFF bytes are an ordinary value of eight digits. For the card
        // group the same bytes mean that none is reported, see nfcDefaultWrittenBack().
        QTest::newRow("FF FF FF FF") << 311 << bytes({0xFF, 0xFF, 0xFF, 0xFF}) << "FFFFFFFF";
        // Each byte is written without a leading zero: 0x10 gives 10, 0x2F gives 2F, 0x0A gives A
        // and 0xFF gives FF, together 102FAFF.
        QTest::newRow("code 10 2F 0A FF") << 311 << bytes({0x10, 0x2F, 0x0A, 0xFF}) << "102FAFF";
        QTest::newRow("code last byte 10") << 311 << bytes({0x01, 0x02, 0x03, 0x10}) << "12310";
        QTest::newRow("code last of five F0") << 311 << bytes({0x01, 0x02, 0x03, 0x04, 0xF0}) << "123F0";
        QTest::newRow("group 4D07") << 312 << bytes({0x04, 0x0D, 0x00, 0x07}) << "4D07";
        QTest::newRow("group 10 2F 0A FF") << 312 << bytes({0x10, 0x2F, 0x0A, 0xFF}) << "102FAFF";
        QTest::newRow("group first byte 1F") << 312 << bytes({0x1F, 0x00, 0x00, 0x00}) << "1F000";
        // One byte differs from the all-0xFF answer, and that is enough for it to count as a
        // reported group of seven digits.
        QTest::newRow("group FF FF FF 0F") << 312 << bytes({0xFF, 0xFF, 0xFF, 0x0F}) << "FFFFFFF";
    }

    void codeDigits()
    {
        QFETCH(int, paragraph);
        QFETCH(QByteArray, value);
        QFETCH(QString, text);
        Kx30TelegramManager* manager = Kx30TelegramManager::getInstance();
        // A value shown before: the answer replaces it.
        manager->onSetMasterCode(QStringLiteral("5555"));
        manager->onSetNfcCardGroup(QStringLiteral("5555"));
        PsmDataController dc(m_engine->rootContext());
        TelegramRecorder out;
        QSignalSpy answered(manager, &Kx30TelegramManager::nfcCardGroupAnswered);
        QStringList messages;
        // The handler is in place only around decode(), so the list holds what the decoding logged
        // and nothing from the setup. g_messages points to a local list and must be cleared before
        // the test returns.
        g_messages = &messages;
        QtMessageHandler previous = qInstallMessageHandler(recordMessage);
        decode(&dc, quint16(paragraph), value);
        qInstallMessageHandler(previous);
        g_messages = nullptr;
        QCOMPARE(paragraph == 311 ? manager->masterCode() : manager->nfcCardGroup(), text);
        QVERIFY(out.sent.isEmpty());
        if (paragraph == 312)
            QCOMPARE(answered.count(), 1);
        QCOMPARE(messages.filter(QStringLiteral("outside the page's range")), QStringList());
        for (const QString& m : messages) {
            // The search ignores case, so a value logged in lower-case hexadecimal would be found
            // as well.
            QVERIFY2(!m.contains(text, Qt::CaseInsensitive), qPrintable(m));
            QVERIFY2(!m.contains(QLatin1String("102FAFF")) && !m.contains(QLatin1String("2F")), qPrintable(m));
        }
    }

    // No NFC card group reported: the default from the setting is written back once and
    // logged without the value.
    void nfcDefaultWrittenBack_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QByteArray>("written");
        // An empty setting stands for a missing key, not for a key with an empty text; the test
        // removes the key in that case.
        QTest::newRow("built-in") << QString() << "0000" << bytes({0, 0, 0, 0});
        // One digit goes into each byte: 12AB becomes 01 02 0A 0B and not the two bytes 12 AB.
        // This is the reverse of what codeDigits() checks.
        QTest::newRow("setting") << "12AB" << "12AB" << bytes({0x01, 0x02, 0x0A, 0x0B});
        // G is no hexadecimal digit. The whole setting is refused and the built-in 0000 is used;
        // the valid 12 in front is not kept.
        QTest::newRow("bad setting") << "12G" << "0000" << bytes({0, 0, 0, 0});
    }

    void nfcDefaultWrittenBack()
    {
        QFETCH(QString, setting);
        QFETCH(QString, expected);
        QFETCH(QByteArray, written);
        const QString path = Kx30TelegramManager::defaultMasterCodeSettingsPath();
        QVERIFY(!Kx30TelegramManager::defaultMasterCode().isEmpty()); // creates the owner-only file
        {
            // The inner block matters: the QSettings destructor writes the change to the file, so
            // it is there before the decoder looks for the default.
            QSettings settings(path, QSettings::IniFormat);
            if (setting.isEmpty())
                settings.remove(QStringLiteral("servicemenu/defaultNfcCardGroup"));
            else
                settings.setValue(QStringLiteral("servicemenu/defaultNfcCardGroup"), setting);
        }
        PsmDataController dc(m_engine->rootContext());
        // A value different from every expected result, so that the group found afterwards must
        // come from this answer.
        Kx30TelegramManager::getInstance()->onSetNfcCardGroup(QStringLiteral("5555"));
        TelegramRecorder out;
        QStringList messages;
        g_messages = &messages;
        QtMessageHandler previous = qInstallMessageHandler(recordMessage);
        decode(&dc, 312, bytes({0xFF, 0xFF, 0xFF, 0xFF}));
        qInstallMessageHandler(previous);
        g_messages = nullptr;
        // The comparison covers the whole list of writes, so a second write or a write to another
        // paragraph fails the test.
        QCOMPARE(writes(out), (QList<QPair<quint16, QByteArray>>{{312, written}}));
        QCOMPARE(Kx30TelegramManager::getInstance()->nfcCardGroup(), expected);
        QVERIFY(messages.contains(QStringLiteral("NFC is the default value!")));
        for (const QString& m : messages) {
            // Checked only when the group comes from the setting; the built-in 0000 is left out of
            // this check.
            if (expected != QLatin1String("0000"))
                QVERIFY2(!m.contains(expected), qPrintable(m));
        }

        // A reported group is taken as it is, sent nowhere and not logged.
        out.sent.clear();
        messages.clear();
        g_messages = &messages;
        previous = qInstallMessageHandler(recordMessage);
        decode(&dc, 312, bytes({0x04, 0x0D, 0x00, 0x07}));
        qInstallMessageHandler(previous);
        g_messages = nullptr;
        QVERIFY(out.sent.isEmpty());
        QCOMPARE(Kx30TelegramManager::getInstance()->nfcCardGroup(), QStringLiteral("4D07"));
        for (const QString& m : messages)
            QVERIFY2(!m.contains(QLatin1String("4D07")), qPrintable(m));
    }

    void plainWriters()
    {
        TelegramRecorder out;
        using namespace PsmParameterTable;
        // The table decides how many bytes are sent and in which encoding: paragraph 60 takes two
        // bytes, high byte first, so 100 becomes 00 64.
        QVERIFY(writeValue(60, 100));
        QVERIFY(writeValue(223, -10));
        // The caller gives the same unit that the decoder reports. 200 is halved to 0x64, which
        // autoStartDelayChanged would report as 200 again.
        QVERIFY(writeValue(144, 200));
        // Paragraph 135 also takes two bytes, but the value stands in the first: 1 becomes 01 00,
        // where paragraph 60 would have 00 01.
        QVERIFY(writeValue(135, 1));
        QVERIFY(writeValue(377, 0xC0A8010A));
        QVERIFY(writeValue(40, 255));
        // The five letters are filled up with 13 zero bytes to 18, so the rest of a longer name
        // cannot remain behind the new one.
        QVERIFY(writeText(326, QStringLiteral("Cabin")));
        // Nine bytes are sent, SOLARIUM- without any filling. The letter that is not ASCII and all
        // that follows it are not sent.
        QVERIFY(writeText(344, QStringLiteral("SOLARIUM-\u00dcBER")));
        // The text is turned into minutes of the day: 8 * 60 + 30 = 510, which is 0x01FE.
        QVERIFY(writeText(241, QStringLiteral("08:30")));
        QVERIFY(writeStep(315, true));
        QCOMPARE(writes(out), (QList<QPair<quint16, QByteArray>>{
                                  {60, bytes({0x00, 0x64})},
                                  {223, bytes({0xF6})},
                                  {144, bytes({0x64})},
                                  {135, bytes({0x01, 0x00})},
                                  {377, bytes({192, 168, 1, 10})},
                                  {40, bytes({0xFF})},
                                  {326, QByteArray("Cabin") + QByteArray(13, '\0')},
                                  {344, QByteArray("SOLARIUM-")},
                                  {241, bytes({0x01, 0xFE})},
                                  {315, bytes({0x82})},
                              }));
        // The paragraph number goes out low byte first, 60 as 3C 00, although multi-byte numbers
        // such as this paragraph's value are sent high byte first.
        QCOMPARE(out.withCommand(0xA9).first().data().left(2), bytes({60, 0}));

        // A reset is a command of its own, 0xAA, and carries the paragraph number without a value.
        QVERIFY(resetValue(1));
        QCOMPARE(writes(out, 0xAA), (QList<QPair<quint16, QByteArray>>{{1, QByteArray()}}));

        // Refused: the wrong form, a value that does not fit, no time of day.
        out.sent.clear();
        // Each expected warning has to be announced before the call that causes it. QtTest also
        // fails the test if the warning does not come, so the reason for the refusal is checked
        // along with the false result.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Paragraph 58 is not written")));
        QVERIFY(!resetValue(58));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Paragraph 18 is not written")));
        QVERIFY(!writeValue(18, 1));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("does not fit paragraph 40")));
        // 256 is one above the largest unsigned byte and must not be cut down to 0. For the signed
        // paragraph 398 below, the limit is 127, so 128 is refused and not sent as -128.
        QVERIFY(!writeValue(40, 256));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("does not fit paragraph 398")));
        QVERIFY(!writeValue(398, 128));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Not a time of day")));
        // 24:00 would be 1440 minutes. The writer refuses the same value that the decoder reports
        // as an invalid time.
        QVERIFY(!writeText(242, QStringLiteral("24:00")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Paragraph 98 is not written")));
        // Paragraph 98 can be written, but only whole through writeRaw(), as rawAndBlockWriters()
        // does. A plain value would be the wrong form for its bits.
        QVERIFY(!writeValue(98, 1));
        QVERIFY(out.sent.isEmpty());
    }

    // The writers of the raw-copy bit forms and of the blocks: the row's width decides
    // the bytes; another form or a block of the wrong size sends nothing.
    void rawAndBlockWriters()
    {
        TelegramRecorder out;
        using namespace PsmParameterTable;
        // The same kind of number gives four, two or one byte depending on the row: 0x00400003
        // becomes 00 40 00 03, and 0x0024 for paragraph 225 becomes 00 24.
        QVERIFY(writeRaw(98, 0x00400003u));
        QVERIFY(writeRaw(225, 0x0024u));
        QVERIFY(writeRaw(413, 0x02u));
        QVERIFY(writeRaw(158, 0x05u));
        QVERIFY(writeBlock(25, bytes({0x00, 0x30, 0x14, 0x16, 0x12, 0x26})));
        QVERIFY(writeBlock(294, QByteArray(19, '\x01')));
        // The times of day accept a number of minutes as well as a text: 23 * 60 + 59 is 1439,
        // 0x059F.
        QVERIFY(writeValue(242, 23 * 60 + 59));
        QCOMPARE(writes(out), (QList<QPair<quint16, QByteArray>>{
                                  {98, bytes({0x00, 0x40, 0x00, 0x03})},
                                  {225, bytes({0x00, 0x24})},
                                  {413, bytes({0x02})},
                                  {158, bytes({0x05})},
                                  {25, bytes({0x00, 0x30, 0x14, 0x16, 0x12, 0x26})},
                                  {294, QByteArray(19, '\x01')},
                                  {242, bytes({0x05, 0x9F})},
                              }));

        out.sent.clear();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Paragraph 60 is not written")));
        QVERIFY(!writeRaw(60, 1));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("does not fit paragraph 413")));
        // 0x100 needs nine bits and paragraph 413 has one byte. It is refused as a whole, because
        // its low byte alone would clear every flag.
        QVERIFY(!writeRaw(413, 0x100));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("5 bytes does not fit paragraph 25")));
        // A block is taken only in its exact size. It is neither filled up nor cut, unlike the
        // texts in plainWriters().
        QVERIFY(!writeBlock(25, QByteArray(5, '\0')));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("18 bytes does not fit paragraph 294")));
        QVERIFY(!writeBlock(294, QByteArray(18, '\0')));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("does not fit paragraph 242")));
        // 1440 fits into two bytes, so this refusal comes from the range of a day and not from the
        // width.
        QVERIFY(!writeValue(242, 24 * 60));
        QVERIFY(out.sent.isEmpty());
    }

    // Random answers of every length for every row and a few numbers outside the table:
    // the decoder must neither read outside the answer nor lose the data controller.
    void randomAnswersOfEveryLength()
    {
        // One data controller takes all the answers, so the effects of bad values add up. The
        // random values also reach the process-wide manager, so a test declared after this one
        // would start from them.
        PsmDataController dc(m_engine->rootContext());
        // The fixed seed gives the same bytes in every run, so a failure can be repeated. The
        // sequence runs on from row to row, so a new row in the table changes the bytes for the
        // rows after it.
        QRandomGenerator random(20251216);
        QList<quint16> numbers;
        for (const PsmParameterTable::Row& row : PsmParameterTable::rows())
            numbers.append(row.number);
        numbers << 0 << 4 << 65 << 0xFFFF;
        // The handler keeps the decoder's many messages away from the normal output until it is
        // put back after the loop.
        QtMessageHandler previous = qInstallMessageHandler(recordMessage);
        for (quint16 number : numbers) {
            // The lengths run from an empty value to 40 bytes, above the sizes used in the other
            // tests, so answers that are too short, exact and too long all occur.
            for (int length = 0; length <= 40; ++length) {
                QByteArray value(length, '\0');
                for (int i = 0; i < length; ++i)
                    value[i] = char(random.bounded(256));
                decode(&dc, number, value);
            }
        }
        qInstallMessageHandler(previous);
        // Still working afterwards.
        decode(&dc, 1, bytes({0x00, 0x00, 0x0E, 0x10}));
        // 3600 seconds give 1 hour. The page must show it in place of the random hours, which
        // proves that the way from decoder to page still works.
        QCOMPARE(dc.operatingHoursPage()->totalHours(), 1u);
    }
};

// Supplies main() with an application object and runs the slots of the class. The moc file has to
// be included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TstPsmTelegrams)
#include "tst_psmtelegrams.moc"
