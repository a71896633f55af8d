/*
 * Plays the device side of the simulated main control: it holds the state of the units, comfort
 * records, errors and session, and reacts to what the displays send. Telegrams arrive in
 * onTelegram, which changes that state through applyUnitCommand, applyParameterWrite or setStatus,
 * and the new state goes back out as reports through send and the responder. Console commands,
 * scenario steps and triggers meet in deviceCommand and use the same functions, so a typed change
 * looks to a display like a real one. A timer counts the session and the cool-down and repeats the
 * status. Paragraph values live in the responder, not here, so it must exist before the model is
 * built.
 */
#include "simdevice.h"
#include "simparameters.h"

#include "simconsole.h"

#include <QFile>
#include <QTimer>

namespace Kx30Sim {

namespace {

// Paragraphs that the code needs by number. pushStartup sends these four ahead of most units.
constexpr quint16 kParaCustomerVariant = 161;
constexpr quint16 kParaLanguage = 321;
constexpr quint16 kParaDeviceType = 407;
constexpr quint16 kParaGuiDeviceType = 422;

// Takes ints so that values above 127, such as 0x80, can be listed without casts. Each value keeps
// its low eight bits, so wider numbers must be split by the caller.
QByteArray bytes(std::initializer_list<int> list)
{
    QByteArray b;
    for (int v : list)
        b.append(char(v));
    return b;
}

// Reads a byte as unsigned, because a plain char holding 0x80 may compare as -128. Past the end it
// gives 0, so handlers can look at short telegrams without a size check. The index must not be
// negative.
quint8 u(const QByteArray &b, int i)
{
    return i < b.size() ? quint8(b.at(i)) : 0;
}

// Leaves *out untouched on failure, so a default set by the caller survives. Hex is the default
// base: "10" gives 16, and "100" is refused because 256 does not fit.
bool parseByte(const QString &s, quint8 *out, int base = 16)
{
    bool ok = false;
    const uint v = s.toUInt(&ok, base);
    if (!ok || v > 255)
        return false;
    *out = quint8(v);
    return true;
}

} // namespace

DeviceModel::DeviceModel(PtyMainControl *sim, Responder *responder, QObject *parent)
    : QObject(parent)
    , m_sim(sim)
    , m_responder(responder)
{
    // Units and paragraphs are filled in before the signal is connected, so the first telegram
    // already meets a complete model.
    m_clock.start();
    initUnits();
    initParagraphs();
    connect(m_sim, &PtyMainControl::telegramReceived, this, &DeviceModel::onTelegram);
    m_tick = new QTimer(this);
    connect(m_tick, &QTimer::timeout, this, &DeviceModel::onTick);
    // onTick takes one off the running counter per tick, so this period of 1000 ms is what makes
    // the counters seconds.
    m_tick->start(1000);
}

void DeviceModel::initUnits()
{
    // The first byte of a record is also its key in m_units, so a second record with the same id
    // would replace the first.
    const auto add = [this](Kind k, const QByteArray &data) { m_units.insert(u(data, 0), Unit{k, data}); };
    // startSession and coolDown write byte 1 of unit 0x00 directly, so this record must stay in
    // the table.
    add(Kind::TanningLamps, bytes({0x00, 0x80, 0x00}));
    // Fans and lamps: [id, level, flags (bit 0 valid), minimum, maximum, spare].
    add(Kind::Fan, bytes({0x01, 5, 0x01, 0, 10, 0}));
    add(Kind::Fan, bytes({0x02, 3, 0x01, 0, 10, 0}));
    add(Kind::Fan, bytes({0x0F, 2, 0x01, 0, 5, 0}));
    // Minimum 3 and maximum 10 bound what stepLevel stores: a level command of 1 becomes 3 and one
    // of 12 becomes 10.
    add(Kind::Lamp, bytes({0x03, 8, 0x01, 3, 10, 0}));
    add(Kind::Lamp, bytes({0x0C, 10, 0x01, 3, 10, 0}));
    add(Kind::Lamp, bytes({0x1D, 5, 0x01, 0, 10, 0}));
    add(Kind::Lamp, bytes({0x25, 5, 0x01, 0, 10, 0}));
    add(Kind::Switch, bytes({0x05, 0x80, 0x01}));         // air condition
    add(Kind::Kalvor, bytes({0x06, 3, 0x01, 0, 6, 0}));   // present, not locked
    add(Kind::Switch, bytes({0x07, 0x80, 0x01}));         // aroma
    add(Kind::Brumix, bytes({0x08, 0x80, 0x01}));
    add(Kind::Switch, bytes({0x0D, 0x81, 0x01}));         // voice guide
    add(Kind::Switch, bytes({0x0E, 0x80, 0x01}));         // effect light
    add(Kind::Volume, bytes({0x10, 50, 0x01}));
    add(Kind::Music, bytes({0x11, 0x00, 0x01}));
    add(Kind::Velnix, bytes({0x14, 0x12, 0x01}));         // present: skin level 1, tan level 2
    add(Kind::Program, bytes({0x17, 2, 0, 0, 3}));        // medium of three programs
    add(Kind::Plain, bytes({0x1A, 0x00}));                // Bluetooth not paired
    // Audio source: SD card, valid; from byte 5 the track "artist}title~".
    add(Kind::Audio, bytes({0x1E, 0x90, 0x01, 0, 0}) + QByteArray("Calm Waves}")
                         + m_musicTitle.toUtf8() + QByteArray("~"));
    add(Kind::Plain, bytes({0x1F, 5}));                   // bass
    add(Kind::Plain, bytes({0x20, 5}));                   // treble
    add(Kind::Plain, bytes({0x21, 0, 0, 0, 0}) + QByteArray("Lounge") + '\0');
    add(Kind::Switch, bytes({0x22, 0x80, 0x01}));         // voice control present, off

    // Comfort records [code, value, flags bit 0 = present/valid].
    const QList<QByteArray> comfort = {
        bytes({0x01, 0x88, 0x01}), bytes({0x02, 0x82, 0x01}), bytes({0x03, 0x88, 0x01}),
        bytes({0x06, 0x88, 0x01}), bytes({0x07, 0x80, 0x01}), bytes({0x08, 0x80, 0x01}),
        bytes({0x0B, 0x81, 0x01}), bytes({0x0D, 0x85, 0x01}), bytes({0x13, 0x80, 0x01}),
        bytes({0x14, 0x80, 0x01}), bytes({0x16, 0x80, 0x01}),
    };
    // Keyed by the code in byte 0. A display can change just the codes listed here, while the
    // console command "comfort" can add more.
    for (const QByteArray &r : comfort)
        m_comfort.insert(u(r, 0), r);
}

void DeviceModel::initParagraphs()
{
    const QList<QPair<quint16, QByteArray>> defaults = {
        {kParaCustomerVariant, bytes({0x00, 0x00})},  // no customer variant
        {kParaLanguage, bytes({0})},                  // German
        {kParaDeviceType, bytes({1})},                // Tavoli
        {kParaGuiDeviceType, bytes({0})},
        {236, bytes({1})},                            // two displays
        {424, bytes({100})},
        {425, bytes({100})},
        {65, bytes({0, 0})},                          // no error history
        {98, bytes({0x00, 0x00, 0x02, 0x33})},        // air condition, Kalvor, aroma, Brumix, voice guide
        {158, bytes({0x0F})},                         // every audio source enabled
        {311, bytes({0xFF, 0xFF, 0xFF, 0xFF})},       // no master code of its own yet
        {406, bytes({0x00, 0x00})},
    };
    // Defaults fill gaps only: a paragraph that the responder already has keeps its value, so
    // anything set before the model was built wins.
    for (const auto &d : defaults + serviceMenuParameters()) {
        if (!m_responder->hasParagraph(d.first))
            m_responder->setParagraph(d.first, d.second);
    }
    // Anything else the service menu asks for gets a zero value, wide enough for every
    // paragraph width, instead of silence.
    m_responder->setParagraphSource([](quint16, QByteArray *value) {
        *value = QByteArray(4, '\0');
        return true;
    });
}

// --- identity ------------------------------------------------------------------------------

void DeviceModel::setLanguage(quint8 language)
{
    // Stores the value without telling the displays, like the three setters below. A caller that
    // wants it seen at once follows up with reportParagraph, as deviceCommand does.
    m_responder->setParagraph(kParaLanguage, bytes({language}));
}

quint8 DeviceModel::language() const
{
    // An empty paragraph reads as 0, which is also the code for German.
    return u(m_responder->paragraph(kParaLanguage), 0);
}

void DeviceModel::setDeviceModel(quint8 code)
{
    m_responder->setParagraph(kParaDeviceType, bytes({code}));
}

void DeviceModel::setCustomerVariant(quint16 variant)
{
    // High byte first: variant 0x0123 is stored as 01 23. Paragraph and media numbers in telegrams
    // go the other way round, low byte first.
    m_responder->setParagraph(kParaCustomerVariant, bytes({variant >> 8, variant & 0xFF}));
}

void DeviceModel::setGuiDeviceType(quint8 type)
{
    m_responder->setParagraph(kParaGuiDeviceType, bytes({type}));
}

// --- tanning status --------------------------------------------------------------------------

void DeviceModel::setStatusFlags(quint32 flags)
{
    m_flags = flags;
    reportStatus();
}

// Changes the status and drops the counters that do not belong to it. The report goes out even
// when the status stays the same, but statusChanged is emitted just for a real change.
void DeviceModel::setStatus(quint8 status)
{
    const bool changed = status != m_status;
    m_status = status;
    // Session time survives in these five states alone. Going from 'B' with 120 s left to 'R'
    // clears it, which also keeps onTick from starting a cool-down later.
    if (status != 'A' && status != 'B' && status != 'D' && status != 'M' && status != 'X')
        m_sessionSeconds = 0;
    if (status != 'N')
        m_coolSeconds = 0;
    // Must follow the resets above, because the report carries both counters.
    reportStatus();
    if (changed)
        emit statusChanged(status);
}

void DeviceModel::startSession(int seconds)
{
    // The status report has two bytes for the seconds, so 70000 becomes 65535. The lower bound is
    // 1 because onTick takes 0 as "not running" and the session would never end.
    m_sessionSeconds = qBound(1, seconds, 0xFFFF);
    m_coolSeconds = 0;
    // Compared before m_status is overwritten. Starting again during a session sets a new time but
    // emits no statusChanged.
    const bool changed = m_status != 'B';
    m_status = 'B';
    m_units[0x00].data[1] = char(0x81);
    reportUnit(0x00);
    reportStatus();
    if (changed)
        emit statusChanged(m_status);
}

// Ends a session and starts the cool-down countdown, after which onTick goes to standby. A call
// while already cooling restarts the time, without selecting the medium or emitting statusChanged
// again. A cooling medium of 0 means none is selected.
void DeviceModel::coolDown(int seconds)
{
    m_sessionSeconds = 0;
    m_coolSeconds = qBound(1, seconds, 0xFFFF);
    const bool changed = m_status != 'N';
    m_status = 'N';
    // The lamps are switched off and reported only if they were on, so a cool-down started from
    // standby sends no needless unit report.
    if (u(m_units[0x00].data, 1) == 0x81) {
        m_units[0x00].data[1] = char(0x80);
        reportUnit(0x00);
    }
    reportStatus();
    // Like the device, it selects the cooling-screen medium as the cool-down begins.
    if (changed && m_coolingMedium != 0)
        send(kBroadcast, Cmd::MediaSelection, bytes({m_coolingMedium & 0xFF, m_coolingMedium >> 8}));
    if (changed)
        emit statusChanged(m_status);
}

void DeviceModel::standby()
{
    // 'F' is in neither group that setStatus spares, so both counters end at 0.
    setStatus('F');
}

void DeviceModel::waitForCleaning()
{
    setStatus('R');
}

void DeviceModel::emergency()
{
    setStatus(0x10);
}

void DeviceModel::booting()
{
    setStatus(0x11);
}

void DeviceModel::setErrors(const QByteArray &codes)
{
    m_errors = codes;
    // The codes go out before the status, so a display that sees 'S' already has the list to show.
    // An empty list is sent as well, since that is how the displays learn that the errors are
    // gone.
    send(kBroadcast, Cmd::ErrorList, codes);
    if (codes.isEmpty())
        standby();
    else
        setStatus('S');
}

void DeviceModel::setErrors2(const QVector<quint16> &codes)
{
    m_errors2 = codes;
    QByteArray data;
    for (quint16 c : codes) {
        // Two bytes per code, high byte first: 0x0123 goes out as 01 23.
        data.append(char(c >> 8));
        data.append(char(c & 0xFF));
    }
    send(kBroadcast, Cmd::ErrorList2, data);
    setStatus(codes.isEmpty() ? quint8('F') : quint8('S'));
}

// Changes the pace of the countdowns as well as that of the reports, because both hang on the same
// tick. At 500 ms a session of 600 lasts 300 real seconds; at 0 or less the timer stops and both
// counters freeze.
void DeviceModel::setReportIntervalMs(int ms)
{
    if (ms <= 0) {
        m_tick->stop();
        return;
    }
    m_tick->start(ms);
}

void DeviceModel::onTick()
{
    // Nobody listens yet (or any more): do not pile up reports for later.
    const bool lineBusy = m_sim->isAnnouncing() || m_sim->pendingSends() > 8;
    // One tick counts one second of the session or the cool-down.
    if (m_sessionSeconds > 0 && --m_sessionSeconds == 0) {
        // coolDown has just reported the status, so the tick ends here. The countdown itself also
        // runs while the line is busy; only the routine report is held back.
        coolDown(180);
        return;
    }
    // A cool-down of 180 reaches 0 on the 180th tick and goes to standby. The test for > 0 comes
    // first so that the counter cannot drop below 0.
    if (m_status == 'N' && m_coolSeconds > 0 && --m_coolSeconds == 0) {
        standby();
        return;
    }
    if (!lineBusy)
        reportStatus();
}

// --- units ---------------------------------------------------------------------------------

QByteArray DeviceModel::unitState(quint8 id) const
{
    // An unknown id gives an empty array.
    return m_units.value(id).data;
}

void DeviceModel::setUnitState(const QByteArray &data)
{
    if (data.isEmpty())
        return;
    const quint8 id = u(data, 0);
    // A known unit keeps its kind, so later commands to it are still understood. A new id becomes
    // Plain, where commands change nothing but are answered with a report.
    const Kind kind = m_units.contains(id) ? m_units.value(id).kind : Kind::Plain;
    m_units.insert(id, Unit{kind, data});
    reportUnit(id);
    emit unitChanged(id);
}

// Applies one command byte to a unit according to its kind. Returns false only when the id is not
// in m_units; a value that the unit does not take still returns true.
bool DeviceModel::applyUnitCommand(quint8 id, quint8 value)
{
    if (!m_units.contains(id))
        return false;
    // A reference to the stored record, so writing to d changes the model without a new insert.
    Unit &unit = m_units[id];
    QByteArray &d = unit.data;
    // Shared level logic: below 0x80 the value is a level, 0x82 steps up, 0x83 steps down and 0x80
    // switches off where allowed. For a lamp with limits 3 and 10, off stores 0, and the next step
    // up gives 3 rather than 1 because the minimum is applied. Any other code returns false and
    // leaves the record alone.
    const auto stepLevel = [&d](quint8 v, bool offAllowed) {
        const quint8 minimum = u(d, 3);
        const quint8 maximum = u(d, 4);
        quint8 level = u(d, 1);
        if (v < 0x80)
            level = qBound(minimum, v, maximum);
        else if (v == 0x82)
            level = level >= maximum ? maximum : quint8(qMax<int>(level + 1, minimum));
        else if (v == 0x83)
            level = level <= minimum ? minimum : quint8(level - 1);
        else if (v == 0x80 && offAllowed)
            level = 0;
        else
            return false;
        d[1] = char(level);
        return true;
    };

    switch (unit.kind) {
    case Kind::Fan:
        if (!stepLevel(value, false))
            return true; // a code the fan does not know: report unchanged
        break;
    case Kind::Kalvor:
        stepLevel(value, false);
        break;
    case Kind::Lamp:
        if (id == 0x0C && value == 0x8A) {
            d[1] = 0; // body lamps off
        } else if (id == 0x0C && value == 0x81) {
            // Confirming the cleaning counts only while the device waits for it in 'R'. In any
            // other state the command just gets a report.
            if (m_status == 'R')
                standby(); // device cleaned
        } else if (id == 0x0C && value == 0x95) {
            setStatus('D'); // demo mode
        } else if (id == 0x1D && value == 0x81) {
            d[1] = char(0xAF); // Pellix LED light on
        } else if (id == 0x1D && (value == 0xC9 || value == 0xCA)) {
            // red light reduced / back to default: no state of its own
        } else {
            // Unit 0x0C has its own off code, 0x8A above, so the general 0x80 is not accepted for
            // it.
            stepLevel(value, id != 0x0C);
        }
        if (id == 0x03 || id == 0x0C || id == 0x1D) {
            // Bit 0x10 of the flags tells that the level is at or below its minimum. For unit
            // 0x03, whose minimum is 3, level 3 gives flags 0x11 and level 4 gives 0x01. It is
            // worked out again after each command, so it cannot lag behind the level.
            const bool atMin = u(d, 1) <= u(d, 3);
            d[2] = char(atMin ? (u(d, 2) | 0x10) : (u(d, 2) & ~0x10));
        }
        break;
    case Kind::Switch:
        if (value == 0x81 || value == 0x80)
            d[1] = char(value);
        break;
    case Kind::Brumix:
        // Takes off (0x80) or a step from 1 to 3; other values leave the record as it was.
        if (value == 0x80 || (value >= 1 && value <= 3))
            d[1] = char(value);
        break;
    case Kind::Volume:
        // An absolute volume from 0 to 100. There are no step codes here, so 0x82 (130) is
        // ignored.
        if (value <= 100)
            d[1] = char(value);
        break;
    case Kind::Music:
        // Flags are read as BCD: 0x01 valid, 0x05 valid and paused.
        if (value == 0x85) {
            d[2] = 0x01;
        } else if (value == 0x86) {
            d[2] = 0x05;
        } else if (value == 0x82 || value == 0x83) {
            // 0x82 is the next track and 0x83 the previous one. Track 1 is the floor: going back
            // from it sets and reports the same title again.
            m_trackNo = qMax(1, m_trackNo + (value == 0x82 ? 1 : -1));
            m_musicTitle = QStringLiteral("Track %1").arg(m_trackNo);
            QByteArray &a = m_units[0x1E].data;
            // The title belongs to the audio unit 0x1E, not to the music unit that got the
            // command, so that unit is reported separately. The first five bytes, with source and
            // flags, are kept; the text after them becomes, for track 2, "Calm Waves}Track 2~".
            a = a.left(5) + QByteArray("Calm Waves}") + m_musicTitle.toUtf8() + QByteArray("~");
            reportUnit(0x1E);
        }
        break;
    case Kind::Velnix:
        // Stored without a range check. Both levels share the byte, one hex digit each, as in the
        // initial 0x12.
        d[1] = char(value);
        break;
    case Kind::Program:
        if ((value >= 1 && value <= 4) || value == 88)
            d[1] = char(value);
        break;
    case Kind::Audio: {
        // Maps the command that selects a source to the state byte that reports it: 0x91 is stored
        // as 0x90. A value not listed leaves the source unchanged.
        const QHash<quint8, quint8> codes = {{0x80, 0x80}, {0xA1, 0xA0}, {0x91, 0x90}, {0xB1, 0xB0}};
        if (codes.contains(value))
            d[1] = char(codes.value(value));
        break;
    }
    case Kind::TanningLamps:
        // Lamps on starts a session unless the status is already 'A', 'B' or 'D'; in those states
        // only the lamp byte is set further down.
        if (value == 0x81 && m_status != 'B' && m_status != 'A' && m_status != 'D') {
            startSession();
            return true; // reports the lamps itself
        }
        // Lamps off ends a session early through the cool-down. With no session time left to run,
        // only the lamp byte changes.
        if (value == 0x80 && m_sessionSeconds > 0) {
            coolDown(180);
            return true;
        }
        if (value == 0x81 || value == 0x80)
            d[1] = char(value);
        break;
    case Kind::Plain:
        break;
    }
    reportUnit(id);
    // Also reached by commands that changed nothing, so a listener must not take unitChanged as
    // proof of a new value.
    emit unitChanged(id);
    return true;
}

QByteArray DeviceModel::comfortRecord(quint8 code) const
{
    return m_comfort.value(code);
}

// --- reports -------------------------------------------------------------------------------

void DeviceModel::send(quint8 receiver, quint8 cmd, const QByteArray &data)
{
    // Sets the main control as sender. A telegram in the name of another unit, such as the folder
    // list in onTelegram, has to build its own Reply.
    m_responder->send(Reply{receiver, kMainControlAddress, cmd, data});
}

// Eleven bytes: the status, two zero bytes, session seconds, cool-down seconds and the 32-bit
// flags, all numbers low byte first. A session of 600 s (0x0258) goes out as 58 02.
void DeviceModel::reportStatus()
{
    QByteArray d;
    d.append(char(m_status));
    d.append(char(0));
    d.append(char(0));
    d.append(char(m_sessionSeconds & 0xFF));
    d.append(char(m_sessionSeconds >> 8));
    d.append(char(m_coolSeconds & 0xFF));
    d.append(char(m_coolSeconds >> 8));
    for (int i = 0; i < 4; ++i)
        d.append(char((m_flags >> (8 * i)) & 0xFF));
    send(kBroadcast, Cmd::TanningStatus, d);
}

void DeviceModel::reportUnit(quint8 id, quint8 receiver)
{
    if (m_units.contains(id))
        send(receiver, Cmd::UnitState, m_units.value(id).data);
}

// Sends the whole table even when one record changed: three zero bytes, then the three-byte
// records one after another.
void DeviceModel::reportComfort()
{
    QByteArray d(3, '\0');
    for (const QByteArray &r : m_comfort)
        d.append(r);
    send(kBroadcast, Cmd::ComfortStates, d);
}

void DeviceModel::reportParagraph(quint16 number, quint8 receiver)
{
    // A paragraph that the responder is told to keep silent about must not leak out through a
    // report either.
    if (!m_responder->hasParagraph(number) || m_responder->isSilent(number))
        return;
    QByteArray d;
    // The number goes low byte first: 407 (0x0197) is sent as 97 01, followed by the value.
    d.append(char(number & 0xFF));
    d.append(char(number >> 8));
    d.append(m_responder->paragraph(number));
    send(receiver, kCmdParagraphAnswer, d);
}

void DeviceModel::pushStartup(quint8 receiver)
{
    // The status and the comfort table go to everyone whatever the receiver is; units, paragraphs
    // and errors go to the given receiver.
    ++m_pushes;
    reportStatus();
    // The displays wait for these before anything else.
    reportUnit(0x17, receiver);
    reportUnit(0x14, receiver);
    for (quint16 p : {quint16(kParaCustomerVariant), quint16(kParaLanguage), quint16(kParaDeviceType),
                     quint16(kParaGuiDeviceType)})
        reportParagraph(p, receiver);
    for (auto it = m_units.constBegin(); it != m_units.constEnd(); ++it) {
        // These two were sent at the top and are not repeated.
        if (it.key() != 0x17 && it.key() != 0x14)
            reportUnit(it.key(), receiver);
    }
    reportComfort();
    if (!m_errors.isEmpty())
        send(receiver, Cmd::ErrorList, m_errors);
}

// Decides whether a telegram from a display means that it has just started, and if so sends the
// whole state. The time of the last push is kept per address, so that a starting display does not
// set off one push per telegram.
void DeviceModel::noteDisplay(quint8 address, bool notReady, bool startupRead, quint8 tid)
{
    // With the push switched off the display is not recorded either, so it still counts as new if
    // the push is switched on later.
    if (!m_responder->startupPush())
        return;
    const qint64 now = m_clock.elapsed();
    const bool seen = m_lastPushMs.contains(address);
    const qint64 since = seen ? now - m_lastPushMs.value(address) : -1;
    // A display that appears, says it is not ready, or starts again gets everything it
    // needs to start. A display process numbers its telegrams from 1, and its first two
    // are the reads of language and device type: such a read with id 1 or 2 is a restart.
    const bool restarted = startupRead && tid <= 2 && since > 300;
    // The time limits absorb the burst of a normal start. The language read with id 1 triggers a
    // push; the device type read with id 2, arriving 50 ms later, fails the 300 ms limit and does
    // not. A not-ready display is served again after more than a second, and a start read with a
    // higher id after more than 30 seconds.
    if (!seen || restarted || (notReady && since > 1000) || (startupRead && since > 30000)) {
        m_lastPushMs.insert(address, now);
        pushStartup(kBroadcast);
    }
}

// --- what the displays send ----------------------------------------------------------------

void DeviceModel::onTelegram(const QByteArray &wire, quint8 tid)
{
    const WireTelegram t = parseWireTelegram(wire);
    // A telegram with a bad checksum changes nothing and fires no trigger.
    if (!t.crcOk)
        return;

    // Triggers come before the receiver check, so they also see telegrams meant for other units,
    // and their commands run before the model handles the telegram. An empty prefix matches any
    // data. Each trigger is copied, because its command may load a scenario that adds to
    // m_triggers.
    for (int i = 0; i < m_triggers.size(); ++i) {
        const Trigger tr = m_triggers.at(i);
        if (tr.cmd == t.cmd && t.data.startsWith(tr.prefix)) {
            if (tr.once) {
                // Removed before its command runs, so a command that leads back here cannot fire
                // it twice. Stepping the index back keeps the next trigger from being skipped.
                m_triggers.removeAt(i);
                --i;
            }
            runCommand(tr.command);
        }
    }
    // The audio controller behind the main control answers the folder-list request with
    // one telegram per folder: [index, 0, 0, name (Latin-1), 0, spare].
    if (t.rcv == kAudioController && t.cmd == 0x92) {
        const QStringList folders = {QStringLiteral("Lounge"), QStringLiteral("Pop"), QStringLiteral("Classic")};
        for (int i = 0; i < folders.size(); ++i) {
            QByteArray d = bytes({i, 0, 0}) + folders.at(i).toLatin1();
            d.append('\0');
            d.append('\0');
            m_responder->send(Reply{t.snd, kAudioController, 0x32, d});
        }
        return;
    }
    // From here on only telegrams addressed to the main control count.
    if (t.rcv != kMainControlAddress)
        return;

    const bool fromDisplay = t.snd == kInternalDisplay || t.snd == kExternalDisplay;
    switch (t.cmd) {
    case Cmd::UnitStatus:
        // The top bit of the first byte means "not ready"; a status without data counts as ready.
        if (fromDisplay)
            noteDisplay(t.snd, !t.data.isEmpty() && (u(t.data, 0) & 0x80), false, tid);
        break;
    case kCmdParagraphRead: {
        // Low byte first, so 97 01 is 407. This case sends no paragraph answer; it only watches
        // for the reads that mark a starting display.
        const quint16 n = quint16(u(t.data, 0) | (u(t.data, 1) << 8));
        if (fromDisplay)
            noteDisplay(t.snd, false, t.data.size() >= 2 && (n == kParaLanguage || n == kParaDeviceType),
                        tid);
        break;
    }
    case Cmd::ParagraphWrite:
        if (t.data.size() >= 2) {
            const quint16 n = quint16(u(t.data, 0) | (u(t.data, 1) << 8));
            // Emitted before the value is stored, so a directly connected slot can still read the
            // old one from the responder.
            emit paragraphWritten(n, t.data.mid(2));
            // Stored in any case; answered with the new value unless switched off.
            const auto changed = applyParameterWrite(n, t.data.mid(2), m_responder->paragraph(310));
            // One write may change several paragraphs. All of them are stored before the first is
            // reported, so the answers show the final state.
            for (const auto &c : changed)
                m_responder->setParagraph(c.first, c.second);
            if (m_writeEcho) {
                for (const auto &c : changed)
                    reportParagraph(c.first, t.snd);
            }
        }
        break;
    case Cmd::ParagraphReset:
        if (t.data.size() >= 2) {
            const quint16 n = quint16(u(t.data, 0) | (u(t.data, 1) << 8));
            // Resetting fills with zeros at the current width: a two-byte paragraph becomes 00 00.
            // The answer does not depend on m_writeEcho.
            m_responder->setParagraph(n, QByteArray(m_responder->paragraph(n).size(), '\0'));
            reportParagraph(n, t.snd);
        }
        break;
    case Cmd::UnitCommand:
        if (t.data.size() >= 2)
            applyUnitCommand(u(t.data, 0), u(t.data, 1));
        break;
    case Cmd::MediaSelection: // from a display: a comfort setting [code, value]
        if (t.data.size() >= 2 && m_comfort.contains(u(t.data, 0))) {
            // Replaces the value byte alone; code and flags stay. Codes missing from the table are
            // ignored.
            m_comfort[u(t.data, 0)][1] = t.data.at(1);
            reportComfort();
        }
        break;
    case Cmd::ServiceMode:
        // 0x09 enters the service state and 0x0C leaves it. Repeating either one changes nothing
        // and sends no report.
        if (u(t.data, 0) == 0x09 && m_status != 'P')
            setStatus('P');
        else if (u(t.data, 0) == 0x0C && m_status == 'P')
            standby();
        break;
    default:
        break;
    }
}

// --- scenarios -------------------------------------------------------------------------------

bool DeviceModel::runScenario(const QString &path, QString *error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = QStringLiteral("cannot read ") + path;
        return false;
    }
    return runScenarioText(QString::fromUtf8(f.readAll()), error);
}

// Parses the whole text before anything takes effect, so a bad line leaves triggers, timers and
// steps as they were. Commands are not checked here; a misspelt one shows up when it is run.
bool DeviceModel::runScenarioText(const QString &text, QString *error)
{
    QList<Step> steps;
    QList<Trigger> triggers;
    QList<QPair<int, QString>> timed;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines.at(i).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QString where = QStringLiteral("line %1: ").arg(i + 1);
        const QString word = line.section(QLatin1Char(' '), 0, 0);
        const QString rest = line.section(QLatin1Char(' '), 1).trimmed();
        bool ok = false;
        if (word == QLatin1String("wait")) {
            const int ms = rest.toInt(&ok);
            if (!ok || ms < 0) {
                *error = where + QStringLiteral("bad wait");
                return false;
            }
            Step s;
            s.waitMs = ms;
            steps.append(s);
        } else if (word == QLatin1String("at")) {
            // "at 500 status B" splits into 500 ms and the command "status B".
            const int ms = rest.section(QLatin1Char(' '), 0, 0).toInt(&ok);
            const QString cmd = rest.section(QLatin1Char(' '), 1).trimmed();
            if (!ok || ms < 0 || cmd.isEmpty()) {
                *error = where + QStringLiteral("expected: at <ms> <command>");
                return false;
            }
            timed.append(qMakePair(ms, cmd));
        } else if (word == QLatin1String("on") || word == QLatin1String("once")) {
            // Left of the arrow, the first byte is the telegram command and the rest the data
            // prefix: "once 92 01 => standby" fires on command 0x92 whose data begins with 01.
            const int arrow = rest.indexOf(QLatin1String("=>"));
            const QString cmd = arrow < 0 ? QString() : rest.mid(arrow + 2).trimmed();
            const QByteArray match = arrow < 0 ? QByteArray() : fromHex(rest.left(arrow), &ok);
            if (arrow < 0 || !ok || match.isEmpty() || cmd.isEmpty()) {
                *error = where + QStringLiteral("expected: on <cmd> [<data prefix>] => <command>");
                return false;
            }
            triggers.append(Trigger{quint8(match.at(0)), match.mid(1), cmd, word == QLatin1String("once")});
        } else {
            Step s;
            s.command = line;
            steps.append(s);
        }
    }
    // Triggers are in place before the steps run, so a reaction to the very first step is not
    // missed. Those of earlier scenarios stay active.
    m_triggers.append(triggers);
    for (const auto &t : timed) {
        const QString cmd = t.second;
        // Counted from the moment of loading, independent of any "wait" lines. With this as
        // context, the call is dropped if the model is destroyed first.
        QTimer::singleShot(t.first, this, [this, cmd]() { runCommand(cmd); });
    }
    // Steps join the end of the queue, so a scenario started from a step of another one runs after
    // the remaining steps of the first.
    m_steps.append(steps);
    runSteps();
    return true;
}

void DeviceModel::runSteps()
{
    // The flag stays set during a wait too. Without it, loading a second scenario would run the
    // queued steps at once and cut the wait short.
    if (m_stepsRunning)
        return;
    m_stepsRunning = true;
    while (!m_steps.isEmpty()) {
        // Taken off the queue before it runs, because the command may append further steps.
        const Step s = m_steps.takeFirst();
        if (s.waitMs > 0) {
            QTimer::singleShot(s.waitMs, this, [this]() {
                // Cleared just before resuming, since runSteps would otherwise return at its first
                // test and the queue would stand still.
                m_stepsRunning = false;
                runSteps();
            });
            return;
        }
        if (!s.command.isEmpty())
            runCommand(s.command);
    }
    m_stepsRunning = false;
}

void DeviceModel::runCommand(const QString &line)
{
    // Through the console, a scenario can also use the commands that the console itself knows.
    // Without one, only those of deviceCommand are available.
    if (m_console) {
        m_console->execute(line);
        return;
    }
    QStringList args = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (args.isEmpty())
        return;
    // deviceCommand compares with lower-case names. The arguments keep their case, which matters
    // for file names.
    const QString cmd = args.takeFirst().toLower();
    bool handled = false;
    deviceCommand(cmd, args, &handled);
}

// --- console -------------------------------------------------------------------------------

void DeviceModel::attachConsole(SimConsole *console)
{
    // The handler below holds a plain pointer to this model, so the console must not run commands
    // once the model is gone.
    m_console = console;
    console->addHandler(
        [this](const QString &cmd, const QStringList &args, bool *handled) {
            return deviceCommand(cmd, args, handled);
        },
        QStringLiteral(
            "session [s] | cooldown [s] | standby | clean | emergency | boot | status <letter|0xNN>\n"
            "errors <hex codes>|clear   errors2 <hex 16-bit codes>   flags <hex 32-bit word>\n"
            "language <n> | model <n> | variant <n> | guitype <n>   (decimal; reported at once)\n"
            "set <unit hex> <value hex>   apply a unit command     unit <hex data>  report a unit state\n"
            "comfort <code hex> <value hex>   units   report   interval <ms>\n"
            "request <cmd hex> [receiver hex]   media <n>   nfc <1|2>   update <hex>   rebootdisplay\n"
            "scenario <file>   writeecho on|off   (answer a parameter write with its new value)"));
}

bool DeviceModel::deviceCommand(const QString &cmd, const QStringList &args, bool *handled)
{
    *handled = true;
    // Tells whether the arguments were usable. A false result with *handled true means "mine, but
    // refused", and the message has been printed; *handled false means that the command is not
    // known here.
    bool ok = true;
    // A missing argument gives the fallback, a malformed one gives 0 and clears ok. Commands that
    // need the argument pass -1, which their range check then refuses.
    const auto number = [&args, &ok](int index, int fallback, int base = 10) {
        if (index >= args.size())
            return fallback;
        bool good = false;
        const int v = args.at(index).toInt(&good, base);
        if (!good)
            ok = false;
        return v;
    };
    const auto print = [this](const QString &s) {
        if (m_console)
            m_console->print(s);
    };

    if (cmd == QLatin1String("writeecho")) {
        // value(0) gives an empty string when there is no argument, so a missing word fails here
        // as well.
        ok = args.value(0) == QLatin1String("on") || args.value(0) == QLatin1String("off");
        if (ok)
            setWriteEcho(args.value(0) == QLatin1String("on"));
    } else if (cmd == QLatin1String("session")) {
        startSession(number(0, 600));
    } else if (cmd == QLatin1String("cooldown")) {
        coolDown(number(0, 180));
    } else if (cmd == QLatin1String("standby")) {
        standby();
    } else if (cmd == QLatin1String("clean")) {
        waitForCleaning();
    } else if (cmd == QLatin1String("emergency")) {
        emergency();
    } else if (cmd == QLatin1String("boot")) {
        booting();
    } else if (cmd == QLatin1String("status")) {
        const QString a = args.value(0);
        // A single letter is the status character itself: "status a" is 'A', not 0x0A. Everything
        // else is read as hex, so "0x10" and "10" both mean 16.
        if (a.size() == 1 && a.at(0).isLetter()) {
            setStatus(quint8(a.at(0).toUpper().toLatin1()));
        } else {
            quint8 s = 0;
            ok = parseByte(a.startsWith(QLatin1String("0x")) ? a.mid(2) : a, &s);
            if (ok)
                setStatus(s);
        }
    } else if (cmd == QLatin1String("errors")) {
        if (args.value(0) == QLatin1String("clear")) {
            setErrors(QByteArray());
        } else {
            const QByteArray codes = fromHex(args.join(QLatin1Char(' ')), &ok);
            // An empty list is refused because setErrors would take it as "all cleared"; clearing
            // needs the word "clear".
            ok = ok && !codes.isEmpty();
            if (ok)
                setErrors(codes);
        }
    } else if (cmd == QLatin1String("errors2")) {
        QVector<quint16> codes;
        for (const QString &a : args) {
            bool good = false;
            const uint v = a.toUInt(&good, 16);
            if (!good || v > 0xFFFF)
                ok = false;
            codes.append(quint16(v));
        }
        // One bad code drops the whole list. No arguments at all give an empty list, which clears
        // these errors and returns the status to 'F'.
        if (ok)
            setErrors2(codes);
    } else if (cmd == QLatin1String("flags")) {
        bool good = false;
        const quint32 f = args.value(0).toUInt(&good, 16);
        ok = good;
        if (ok)
            setStatusFlags(f);
    } else if (cmd == QLatin1String("language") || cmd == QLatin1String("model")
               || cmd == QLatin1String("guitype")) {
        const int v = number(0, -1);
        ok = ok && v >= 0 && v <= 255;
        if (ok) {
            quint16 para = kParaLanguage;
            if (cmd == QLatin1String("language")) {
                setLanguage(quint8(v));
            } else if (cmd == QLatin1String("model")) {
                setDeviceModel(quint8(v));
                para = kParaDeviceType;
            } else {
                setGuiDeviceType(quint8(v));
                para = kParaGuiDeviceType;
            }
            // The setters above only store the value; this is what tells the displays.
            reportParagraph(para);
        }
    } else if (cmd == QLatin1String("variant")) {
        const int v = number(0, -1);
        ok = ok && v >= 0 && v <= 0xFFFF;
        if (ok) {
            setCustomerVariant(quint16(v));
            reportParagraph(kParaCustomerVariant);
        }
    } else if (cmd == QLatin1String("set")) {
        quint8 id = 0, value = 0;
        // The size test must come first because at() needs both arguments to exist. An unknown
        // unit id also ends up as bad arguments.
        ok = args.size() == 2 && parseByte(args.at(0), &id) && parseByte(args.at(1), &value)
             && applyUnitCommand(id, value);
    } else if (cmd == QLatin1String("unit")) {
        const QByteArray data = fromHex(args.join(QLatin1Char(' ')), &ok);
        ok = ok && !data.isEmpty();
        if (ok)
            setUnitState(data);
    } else if (cmd == QLatin1String("comfort")) {
        quint8 code = 0, value = 0;
        ok = args.size() >= 2 && parseByte(args.at(0), &code) && parseByte(args.at(1), &value);
        if (ok) {
            // A code not yet in the table starts as a record marked present. From then on the
            // displays can change it too.
            QByteArray r = m_comfort.value(code, bytes({code, 0, 0x01}));
            r[1] = char(value);
            m_comfort.insert(code, r);
            reportComfort();
        }
    } else if (cmd == QLatin1String("units")) {
        for (auto it = m_units.constBegin(); it != m_units.constEnd(); ++it)
            print(QStringLiteral("unit %1: %2").arg(it.key(), 2, 16, QLatin1Char('0')).arg(toHex(it.value().data)));
        print(QStringLiteral("status %1 session %2 s cool-down %3 s flags %4")
                  .arg(m_status >= 'A' ? QString(QChar(m_status)) : QStringLiteral("0x%1").arg(m_status, 2, 16, QLatin1Char('0')))
                  .arg(m_sessionSeconds)
                  .arg(m_coolSeconds)
                  .arg(m_flags, 8, 16, QLatin1Char('0')));
    } else if (cmd == QLatin1String("report")) {
        // Called directly, so it works even when the automatic push is switched off, and it does
        // not touch the push times kept by noteDisplay.
        pushStartup();
    } else if (cmd == QLatin1String("interval")) {
        const int ms = number(0, -1);
        // 0 is allowed and stops the periodic tick.
        ok = ok && ms >= 0;
        if (ok)
            setReportIntervalMs(ms);
    } else if (cmd == QLatin1String("request")) {
        quint8 c = 0, rcv = kInternalDisplay;
        // The internal display is the receiver unless a second argument names another one.
        ok = !args.isEmpty() && parseByte(args.at(0), &c) && (args.size() < 2 || parseByte(args.at(1), &rcv));
        if (ok)
            send(rcv, c, QByteArray());
    } else if (cmd == QLatin1String("media")) {
        const int n = number(0, -1);
        ok = ok && n >= 0 && n <= 0xFFFF;
        // Low byte first: medium 300 (0x012C) goes out as 2C 01.
        if (ok)
            send(kBroadcast, Cmd::MediaSelection, bytes({n & 0xFF, n >> 8}));
    } else if (cmd == QLatin1String("nfc")) {
        const int n = number(0, -1);
        ok = ok && (n == 1 || n == 2);
        if (ok)
            send(kBroadcast, Cmd::UnitCommand, bytes({n}));
    } else if (cmd == QLatin1String("update")) {
        const QByteArray data = fromHex(args.join(QLatin1Char(' ')), &ok);
        if (ok)
            send(kBroadcast, Cmd::UpdateProgress, data);
    } else if (cmd == QLatin1String("rebootdisplay")) {
        send(kBroadcast, Cmd::Reboot, QByteArray("boot"));
    } else if (cmd == QLatin1String("scenario")) {
        QString error;
        // The arguments are joined again so that a path may contain single spaces. Success means
        // that the scenario was read and started, not that its steps have finished.
        ok = !args.isEmpty() && runScenario(args.join(QLatin1Char(' ')), &error);
        if (!error.isEmpty())
            print(QStringLiteral("?? scenario: ") + error);
    } else {
        *handled = false;
        return false;
    }
    if (!ok)
        print(QStringLiteral("?? bad arguments: %1 %2").arg(cmd, args.join(QLatin1Char(' '))));
    return ok;
}

} // namespace Kx30Sim
