/*
 * Keeps the values of a settings page in step with the device, which holds them as numbered
 * paragraphs. Opening the page through initView requests the values; the on...Changed slots store
 * what is reported and emit the signal for it. The setters that write send a value out and leave
 * the displayed member alone, so the page shows a new value once it has been reported. Keypad text
 * passes through keypadEntryValue, which checks and normalises it, before acceptKeypadValue calls
 * the matching setter. Time and date can only be written together, so m_timeToSend and
 * m_dateToSend hold the half that was not typed.
 */
#include "viewsandoperationcontrollerpsm.h"

#include <QLocale>

#include <QDebug>
#include <QVariantMap>

#include "psmdatacontroller.h"
#include "psmkeypadtext.h"
#include "psmparameterio.h"
#include "psmparametertable.h"
#include "translationcontroller.h"

namespace {

// Read in this order when the page opens.
const uint16_t kInitialReads[] = {23, 24, 382, 49, 144, 269, 404, 225, 429, 430, 138, 294, 472};

// Paragraph 25 takes time and date as one block, see writeDateAndTime. Paragraph 23 is requested
// when the page opens and again after each such write.
const uint16_t kDateAndTime = 25;
const uint16_t kSystemDate = 23;

// One BCD byte of a number 0 to 99 (45 gives 0x45).
char bcd(int value)
{
    // The tens go to the high four bits and the units to the low four. A value of 100 or more
    // would spill out of the tens digit, so callers pass the year as year % 100.
    return char(((value / 10) << 4) | (value % 10));
}

// Two decimal digits at the given position of the text.
bool twoDigits(const QString& text, int at, int* out)
{
    // The caller may pass a position computed from the text length, so both ends are checked
    // before at() is used. On failure *out keeps its old value.
    if (at < 0 || at + 2 > text.size())
        return false;
    const QChar hi = text.at(at);
    const QChar lo = text.at(at + 1);
    // isDigit() also accepts decimal digits of other scripts, whose codes lie above '9'. The upper
    // bound refuses them, because subtracting '0' is only right for ASCII digits.
    if (!hi.isDigit() || !lo.isDigit() || hi.unicode() > '9' || lo.unicode() > '9')
        return false;
    *out = (hi.unicode() - '0') * 10 + (lo.unicode() - '0');
    return true;
}

// "hh:mm" as the time keypad hands it over; invalid for anything else.
QTime typedTime(const QString& text)
{
    // Hours are read from the first two characters and minutes from the last two, so "07:30" and
    // "0730" both give 07:30. Values such as 24:00 or 12:60 pass the digit test, but QTime makes
    // them invalid.
    int hours = 0;
    int minutes = 0;
    if (text.size() < 4 || !twoDigits(text, 0, &hours) || !twoDigits(text, text.size() - 2, &minutes))
        return QTime();
    return QTime(hours, minutes, 0, 0);
}

// "dd mm yyyy" as the date keypad hands it over; invalid for anything else.
QDate typedDate(const QString& text)
{
    // The year is read as two pairs: "05 03 2024" gives day 5, month 3, century 20 and year 24,
    // hence 20 * 100 + 24 = 2024. A day the month does not have, such as 31 02, yields an invalid
    // QDate.
    int day = 0;
    int month = 0;
    int century = 0;
    int yearInCentury = 0;
    if (text.size() == 10 && twoDigits(text, 0, &day) && twoDigits(text, 3, &month)
        && twoDigits(text, 6, &century) && twoDigits(text, 8, &yearInCentury))
        return QDate(century * 100 + yearInCentury, month, day);
    return QDate();
}

// Date and time go out together: both must be known, and two BCD digits of the year
// tell only 2000 to 2099 apart.
bool writableDateAndTime(const QTime& time, const QDate& date)
{
    // These are the same conditions writeDateAndTime applies before sending. Keep both in step, or
    // acceptKeypadValue would report a write that did not happen, or the reverse.
    return time.isValid() && date.isValid() && date.year() >= 2000 && date.year() <= 2099;
}

// One choice of default program: the number exchanged with the device and the source text for
// tr(). The text stays untranslated here, so it is looked up in the current language each time it
// is shown.
struct ProgramRow {
    int program;
    const char* text;
};

// Top to bottom as the program choice shows them.
const ProgramRow kTavoli4Programs[] = {
    {143, QT_TRANSLATE_NOOP("ViewsAndOperationControllerPsm", "INTENSIVE")},
    {142, QT_TRANSLATE_NOOP("ViewsAndOperationControllerPsm", "MEDIUM")},
    {141, QT_TRANSLATE_NOOP("ViewsAndOperationControllerPsm", "SENSITIVE")},
    {140, QT_TRANSLATE_NOOP("ViewsAndOperationControllerPsm", "ROSALEN")},
    {255, QT_TRANSLATE_NOOP("ViewsAndOperationControllerPsm", "Ohne Vorauswahl")},
};
// The numbers are those of the table above, only the names differ. A number therefore has a
// meaning for the user only together with its program set.
const ProgramRow kCalveraPrograms[] = {
    {143, QT_TRANSLATE_NOOP("ViewsAndOperationControllerPsm", "BELMORA")},
    {142, QT_TRANSLATE_NOOP("ViewsAndOperationControllerPsm", "MELARI")},
    {141, QT_TRANSLATE_NOOP("ViewsAndOperationControllerPsm", "CORVIDA")},
    {140, QT_TRANSLATE_NOOP("ViewsAndOperationControllerPsm", "ROSALEN")},
    {255, QT_TRANSLATE_NOOP("ViewsAndOperationControllerPsm", "Ohne Vorauswahl")},
};
// Here the names sit one number lower: 142 is INTENSIVE, while in the first table it is MEDIUM.
// There is no row for 143.
const ProgramRow kOtherPrograms[] = {
    {142, QT_TRANSLATE_NOOP("ViewsAndOperationControllerPsm", "INTENSIVE")},
    {141, QT_TRANSLATE_NOOP("ViewsAndOperationControllerPsm", "MEDIUM")},
    {140, QT_TRANSLATE_NOOP("ViewsAndOperationControllerPsm", "SENSITIVE")},
    {255, QT_TRANSLATE_NOOP("ViewsAndOperationControllerPsm", "Ohne Vorauswahl")},
};

// Taking the array by reference lets the compiler deduce its length, so tables of four and five
// rows share one return type. The rows are copied; their text pointers still refer to string
// literals.
template <size_t N>
QVector<ProgramRow> rowsOf(const ProgramRow (&rows)[N])
{
    return QVector<ProgramRow>(std::begin(rows), std::end(rows));
}

// Any number other than the two named sets falls back to kOtherPrograms, so the result is never
// empty.
QVector<ProgramRow> programRows(int programSet)
{
    switch (programSet) {
    case ViewsAndOperationControllerPsm::Tavoli4Programs:
        return rowsOf(kTavoli4Programs);
    case ViewsAndOperationControllerPsm::CalveraPrograms:
        return rowsOf(kCalveraPrograms);
    default:
        return rowsOf(kOtherPrograms);
    }
}

} // namespace

ViewsAndOperationControllerPsm::ViewsAndOperationControllerPsm(QObject* parent)
    : PsmControllerInterface(parent)
{
    // The clock is polled once a second from construction on, not only after initView. The timer
    // is a child of this object and goes with it.
    m_timeRequestTimer = new QTimer(this);
    m_timeRequestTimer->setInterval(1000);
    connect(m_timeRequestTimer, &QTimer::timeout, this, &ViewsAndOperationControllerPsm::onRequestTime);
    m_timeRequestTimer->start();
}

ViewsAndOperationControllerPsm::~ViewsAndOperationControllerPsm() = default;

// Only sends the requests and does not wait; until the answers arrive, the getters return what the
// members held before.
void ViewsAndOperationControllerPsm::initView()
{
    for (const uint16_t number : kInitialReads)
        PsmParameterIo::requestParagraph(number);
}

// Empty until a valid time has been reported. The text is in 24-hour form whatever
// displayTime12hMode says.
QString ViewsAndOperationControllerPsm::currentTime() const
{
    return m_currentTime.isValid() ? m_currentTime.toString(QStringLiteral("hh:mm")) : QString();
}

QString ViewsAndOperationControllerPsm::currentDate() const
{
    // The month in the language the menu is shown in; the board's own locale is not it.
    return dateText(m_currentDate);
}

// Used both for the reported date and for a date just typed, so the two look alike. An invalid
// date gives an empty text.
QString ViewsAndOperationControllerPsm::dateText(const QDate& date)
{
    return date.isValid() ? TranslationController::getInstance()->locale().toString(date, QStringLiteral("dd. MMMM yyyy"))
                          : QString();
}

bool ViewsAndOperationControllerPsm::displayTime12hMode() const
{
    return m_displayTime12hMode;
}

bool ViewsAndOperationControllerPsm::winterSettingsActive() const
{
    return m_winterSettingsActive;
}

uint8_t ViewsAndOperationControllerPsm::keyTone() const
{
    return m_keyTone;
}

uint8_t ViewsAndOperationControllerPsm::keyToneVolume() const
{
    return m_keyToneVolume;
}

bool ViewsAndOperationControllerPsm::cleaningConfirmation() const
{
    return m_cleaningConfirmation;
}

uint8_t ViewsAndOperationControllerPsm::maxSessionTime() const
{
    return m_maxSessionTime;
}

uint16_t ViewsAndOperationControllerPsm::autoStartDelay() const
{
    return m_autoStartDelay;
}

uint8_t ViewsAndOperationControllerPsm::defaultSessionProgram() const
{
    return m_defaultSessionProgram;
}

uint8_t ViewsAndOperationControllerPsm::sensorTargetTime() const
{
    return m_sensorTargetTime;
}

uint8_t ViewsAndOperationControllerPsm::preConditioningTime() const
{
    return m_preConditioningTime;
}

uint8_t ViewsAndOperationControllerPsm::postConditioningTime() const
{
    return m_postConditioningTime;
}

// A report overwrites the time kept for writing as well as the one shown. Typing only a date
// therefore sends the latest reported time with it, and a typed time not yet sent is replaced.
void ViewsAndOperationControllerPsm::onCurrentTimeChanged(const QTime& value)
{
    m_timeToSend = value;
    m_currentTime = value;
    emit currentTimeChanged();
}

// Mirrors onCurrentTimeChanged: the reported date becomes the half that goes out when only a time
// is typed.
void ViewsAndOperationControllerPsm::onCurrentDateChanged(const QDate& value)
{
    m_dateToSend = value;
    m_currentDate = value;
    emit currentDateChanged();
}

// Like the slots below, this emits even when the value is unchanged, so a control showing the
// user's choice hears every answer.
void ViewsAndOperationControllerPsm::onDisplayTime12hModeChanged(bool value)
{
    m_displayTime12hMode = value;
    emit displayTime12hModeChanged();
}

void ViewsAndOperationControllerPsm::onSetWinterSettingsActiveChanged(bool value)
{
    m_winterSettingsActive = value;
    emit winterSettingsActiveChanged();
}

void ViewsAndOperationControllerPsm::onKeyToneChanged(uchar value)
{
    m_keyTone = value;
    emit keyToneChanged();
}

void ViewsAndOperationControllerPsm::onKeyToneVolumeChanged(uchar value)
{
    m_keyToneVolume = value;
    emit keyToneVolumeChanged();
}

void ViewsAndOperationControllerPsm::onCleaningConfirmationChanged(bool value)
{
    m_cleaningConfirmation = value;
    emit cleaningConfirmationChanged();
}

void ViewsAndOperationControllerPsm::onMaxSessionTimeChanged(uchar value)
{
    m_maxSessionTime = value;
    emit maxSessionTimeChanged();
}

void ViewsAndOperationControllerPsm::onAutoStartDelayChanged(ushort value)
{
    m_autoStartDelay = value;
    emit autoStartDelayChanged();
}

void ViewsAndOperationControllerPsm::onDefaultSessionProgramChanged(uchar value)
{
    m_defaultSessionProgram = value;
    emit defaultSessionProgramChanged();
}

void ViewsAndOperationControllerPsm::onSensorTargetTimeChanged(uchar value)
{
    m_sensorTargetTime = value;
    emit sensorTargetTimeChanged();
}

void ViewsAndOperationControllerPsm::onPreConditioningTimeChanged(uchar value)
{
    m_preConditioningTime = value;
    emit preConditioningTimeChanged();
}

void ViewsAndOperationControllerPsm::onPostConditioningTimeChanged(uchar value)
{
    m_postConditioningTime = value;
    emit postConditioningTimeChanged();
}

void ViewsAndOperationControllerPsm::onRequestTime()
{
    PsmParameterIo::requestParagraph(24);
}

// Kept locally and signalled at once; nothing is sent to the device from here.
void ViewsAndOperationControllerPsm::setIsSummerPeriod(bool isSummerPeriod)
{
    m_isSummerPeriod = isSummerPeriod;
    emit summerPeriodChanged();
}

void ViewsAndOperationControllerPsm::setCurrentTime(const QString& newTime)
{
    if (newTime.size() < 4)
        return;
    const QTime time = typedTime(newTime);
    if (!time.isValid()) {
        qWarning() << "Couldn't set time! New time format was wrong.";
        return;
    }
    // Only the copy for sending changes; currentTime() keeps showing the reported clock. The typed
    // time stays here even if writeDateAndTime refuses, until the next report replaces it.
    m_timeToSend = time;
    writeDateAndTime();
}

void ViewsAndOperationControllerPsm::setCurrentDate(const QString& newDate)
{
    const QDate date = typedDate(newDate);
    if (!date.isValid()) {
        qWarning() << "Couldn't set date! New date format was wrong.";
        return;
    }
    m_dateToSend = date;
    writeDateAndTime();
}

void ViewsAndOperationControllerPsm::writeDateAndTime()
{
    // The half not typed comes from the main control's clock; without its answer
    // the write would set the device to a made-up date or time.
    if (!m_timeToSend.isValid() || !m_dateToSend.isValid()) {
        qWarning() << "Date and time not sent: the main control's clock has not been read yet";
        return;
    }
    // Two BCD digits of the year: only 2000 to 2099 can be told apart.
    if (m_dateToSend.year() < 2000 || m_dateToSend.year() > 2099) {
        qWarning() << "Could not send telegram. Error at year length";
        return;
    }
    // Six bytes: a zero, then minute, hour, day, month and year in BCD. 14:35 on 7 March 2024
    // becomes 00 35 14 07 03 24. The order is fixed by position, so no byte may be left out.
    QByteArray value;
    value.append('\0');
    value.append(bcd(m_timeToSend.minute()));
    value.append(bcd(m_timeToSend.hour()));
    value.append(bcd(m_dateToSend.day()));
    value.append(bcd(m_dateToSend.month()));
    value.append(bcd(m_dateToSend.year() % 100));
    PsmParameterTable::writeBlock(kDateAndTime, value);
    // The date is requested again after the write, so the page shows what the device answers. The
    // time needs no request here because the timer asks for it every second.
    PsmParameterIo::requestParagraph(kSystemDate);
}

// The flag is one bit among others, so it goes through the data controller that is this object's
// parent. With any other parent, or none, nothing is written and nothing is logged.
void ViewsAndOperationControllerPsm::setDisplayTime12hMode(bool displayTime12hMode)
{
    if (auto* dc = qobject_cast<PsmDataController*>(parent()))
        dc->writeDisplayFlagBit(6, displayTime12hMode);
}

void ViewsAndOperationControllerPsm::setWinterSettingsActive(bool winterSettingsActive)
{
    if (auto* dc = qobject_cast<PsmDataController*>(parent()))
        dc->writeDisplayFlagBit(5, winterSettingsActive);
}

void ViewsAndOperationControllerPsm::setCleaningConfirmation(bool cleaningConfirmation)
{
    if (auto* dc = qobject_cast<PsmDataController*>(parent()))
        dc->writeDisplayFlagBit(2, cleaningConfirmation);
}

// Sends the number as given. The limits 1 to 3 are applied only to keypad entries, in
// keypadEntryValue, so another caller must keep to them itself.
void ViewsAndOperationControllerPsm::setKeyTone(uint8_t newKeyToneVal)
{
    PsmParameterTable::writeValue(382, newKeyToneVal);
}

void ViewsAndOperationControllerPsm::setKeyToneVolume(uint8_t keyToneVolume)
{
    PsmParameterTable::writeValue(404, keyToneVolume);
}

void ViewsAndOperationControllerPsm::setMaxSessionTime(uint8_t maxSessionTime)
{
    PsmParameterTable::writeValue(49, maxSessionTime);
}

void ViewsAndOperationControllerPsm::setAutoStartDelay(uint16_t autoStartDelay)
{
    // The halved value must fit one byte: 511 / 2 = 255 still passes, 512 / 2 = 256 is refused.
    // Keypad entries end at 500 and stay clear of this limit.
    if (autoStartDelay / 2 > 0xFF) {
        qWarning() << "Auto-start delay" << autoStartDelay << "s does not fit the paragraph; nothing sent";
        return;
    }
    // The table halves it: the paragraph counts steps of two seconds.
    PsmParameterTable::writeValue(144, autoStartDelay);
}

// False when the parent is no PsmDataController or when that controller reports failure, so the
// caller can tell that the choice was not taken.
bool ViewsAndOperationControllerPsm::setDefaultSessionProgram(uint8_t defaultSessionProgram)
{
    auto* dc = qobject_cast<PsmDataController*>(parent());
    return dc && dc->writeDefaultSessionProgram(defaultSessionProgram);
}

void ViewsAndOperationControllerPsm::setSensorTargetTime(uint8_t sensorTargetTime)
{
    PsmParameterTable::writeValue(138, sensorTargetTime);
}

void ViewsAndOperationControllerPsm::setPreConditioningTime(uint8_t preConditioningTime)
{
    PsmParameterTable::writeValue(429, preConditioningTime);
}

void ViewsAndOperationControllerPsm::setPostConditioningTime(uint8_t postConditioningTime)
{
    PsmParameterTable::writeValue(430, postConditioningTime);
}

// Returns true only when the entry passed its checks and was handed on for writing. An unknown key
// or a value out of range returns false.
bool ViewsAndOperationControllerPsm::acceptKeypadValue(const QString& attributeKeyName, const QString& text)
{
    // The setters log why nothing went out.
    if (attributeKeyName == QLatin1String("time")) {
        // The setter runs even when the answer will be false, so a valid time typed before the
        // date is known is still kept for a later write.
        const bool writes = keypadEntryValue(attributeKeyName, text).isValid();
        setCurrentTime(text);
        return writes;
    }
    if (attributeKeyName == QLatin1String("date")) {
        const bool writes = keypadEntryValue(attributeKeyName, text).isValid();
        setCurrentDate(text);
        return writes;
    }
    // The normalised value is what gets written, so the device receives the same number the row
    // shows. An unknown key gives an invalid value here and reaches the warning at the end.
    const QVariant value = keypadEntryValue(attributeKeyName, text);
    // Handled apart from the table below because its values reach 500 and its setter takes 16
    // bits; the table's setters take only 8.
    if (attributeKeyName == QLatin1String("autoStartDelay")) {
        if (!value.isValid()) {
            qWarning() << "Auto-start delay is not a number of 20 to 500; nothing sent";
            return false;
        }
        setAutoStartDelay(uint16_t(value.toInt()));
        return true;
    }
    using Setter = void (ViewsAndOperationControllerPsm::*)(uint8_t);
    // A further 8-bit keypad value needs an entry here and one in the ranges of keypadEntryValue.
    // Without the range every entry is refused; without the setter the key counts as unknown.
    static const struct {
        const char* key;
        Setter setter;
    } keys[] = {
        {"keyTone", &ViewsAndOperationControllerPsm::setKeyTone},
        {"maxSessionTime", &ViewsAndOperationControllerPsm::setMaxSessionTime},
        {"sensorTargetTime", &ViewsAndOperationControllerPsm::setSensorTargetTime},
        {"preConditioningTime", &ViewsAndOperationControllerPsm::setPreConditioningTime},
        {"postConditioningTime", &ViewsAndOperationControllerPsm::setPostConditioningTime},
    };
    for (const auto& entry : keys) {
        if (attributeKeyName != QLatin1String(entry.key))
            continue;
        if (!value.isValid()) {
            qWarning() << "Keypad entry for" << attributeKeyName << "out of range; nothing sent";
            return false;
        }
        (this->*entry.setter)(uint8_t(value.toInt()));
        return true;
    }
    qWarning() << "Unknown keypad key" << attributeKeyName;
    return false;
}

// Checks and normalises an entry without writing or storing anything. An invalid QVariant means
// refused; test it with isValid(), since 0 is a proper value for several keys.
QVariant ViewsAndOperationControllerPsm::keypadEntryValue(const QString& attributeKeyName, const QString& text) const
{
    if (attributeKeyName == QLatin1String("time")) {
        const QTime time = typedTime(text);
        // A valid time is still refused while no usable date is known, because the two can only be
        // written together.
        if (!writableDateAndTime(time, m_dateToSend))
            return QVariant();
        return time.toString(QStringLiteral("hh:mm"));
    }
    if (attributeKeyName == QLatin1String("date")) {
        const QDate date = typedDate(text);
        if (!writableDateAndTime(m_timeToSend, date))
            return QVariant();
        return dateText(date);
    }
    // Both limits are inclusive.
    static const struct {
        const char* key;
        int min;
        int max;
    } ranges[] = {
        {"keyTone", 1, 3},
        {"maxSessionTime", 0, 99},
        {"autoStartDelay", 20, 500},
        {"sensorTargetTime", 0, 99},
        {"preConditioningTime", 0, 99},
        {"postConditioningTime", 0, 99},
    };
    for (const auto& range : ranges) {
        if (attributeKeyName != QLatin1String(range.key))
            continue;
        int value = 0;
        // The upper limit is passed to the parser, the lower one is checked here: for
        // autoStartDelay 19 is refused, 20 is taken and 21 comes back as 21 / 2 * 2 = 20. The
        // rounding cannot fall below the minimum, since 20 is even.
        if (!PsmKeypadText::number(text, range.max, &value) || value < range.min)
            return QVariant();
        // The paragraph counts steps of two seconds: an odd number of seconds is written
        // one second shorter, and that is what the row shows and the setter writes.
        if (attributeKeyName == QLatin1String("autoStartDelay"))
            return value / 2 * 2;
        return value;
    }
    return QVariant();
}

// Empty when the set has no such program, for example 143 in a set that falls back to
// kOtherPrograms.
QString ViewsAndOperationControllerPsm::defaultSessionProgramText(int program, int programSet) const
{
    for (const ProgramRow& row : programRows(programSet)) {
        if (row.program == program)
            return tr(row.text);
    }
    return QString();
}

// Each entry is a map with "text" and "value", in the order of the table. The texts are translated
// during this call, so after a language change the list must be fetched again.
QVariantList ViewsAndOperationControllerPsm::defaultSessionProgramOptions(int programSet) const
{
    QVariantList options;
    for (const ProgramRow& row : programRows(programSet)) {
        QVariantMap option;
        option.insert(QStringLiteral("text"), tr(row.text));
        option.insert(QStringLiteral("value"), row.program);
        options.append(option);
    }
    return options;
}
