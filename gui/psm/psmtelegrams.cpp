/*
 * Turns service-menu answers into signals of the data controller. An answer is a paragraph number
 * followed by value bytes; the number selects a row of the parameter table, and that row fixes the
 * required length, the decoding and the calls made besides the signal. decodeParagraph is the
 * entry: it finds the row, checks the length, makes sure there is a target and hands over to
 * decodeRow, whose helpers rely on these checks having been made. Raw copies are stored before the
 * signals go out, and the write watch hears of the answer last. raiseFlags sends flag signals for
 * a word given by the caller, without a telegram.
 */
#include "psmtelegrams.h"

#include <QDebug>
#include <QFileInfo>
#include <QHostAddress>
#include <QList>
#include <QRegularExpression>
#include <QSettings>

#include "applicationcontroller.h"
#include "kx30loglimiter.h"
#include "kx30onlinelistentry.h"
#include "kx30telegrammanager.h"
#include "mediafilescontroller.h"
#include "psmdatacontroller.h"
#include "psmparametertable.h"
#include "psmwritewatch.h"
#include "kx30logging.h"

using namespace PsmParameterTable;

namespace {

const char DefaultNfcCardGroupKey[] = "servicemenu/defaultNfcCardGroup";
constexpr int kOnlineRecordSize = 9;
constexpr int kDefaultProgramByte = 18;

// Values of one byte whose page offers a fixed range; a value outside it is shown at the
// range's end (a slider) or not at all, and is warned about.
struct ByteRange
{
    uint16_t number;
    uint8_t min;
    uint8_t max;
};
// Both bounds are inclusive. A paragraph missing here is simply not checked.
constexpr ByteRange kByteRanges[] = {
    {388, 0, 2},  // desired remote access: offline, read, read and write
    {404, 0, 10}, // key-tone volume
};

// The value comes as text because dates are reported through here as well as single bytes. The
// lambda captures by value, so it holds nothing that belongs to the caller.
void warnOutOfRange(uint16_t number, const QString& value)
{
    Kx30TelegramManager::getInstance()->decoderLog(Kx30TelegramManager::LogValueOutOfRange)
        .report([number, value](int n) {
            qWarning().noquote() << QStringLiteral("service menu: paragraph %1 reports %2, outside the page's range")
                                        .arg(number)
                                        .arg(value)
                                 + Kx30Link::repeatNote(n);
        });
}

// Plain char may be signed, so without the cast a byte FF could become -1 instead of 255 and spoil
// shifts and comparisons. The index is not checked here; callers rely on the row's minimum length
// or on their own size test.
inline uint8_t at(const QByteArray& data, int i)
{
    return static_cast<uint8_t>(data.at(i));
}

// The byte's two hexadecimal digits read as a decimal number; a digit above 9 gives 0.
int bcd(uint8_t b)
{
    // 0x59 gives 5 * 10 + 9 = 59, while 0x5A gives 0. Callers cannot tell a bad byte from a real
    // zero by the result alone.
    const int high = b >> 4;
    const int low = b & 0x0F;
    if (high > 9 || low > 9)
        return 0;
    return high * 10 + low;
}

// Needs two bytes. 05 A0 gives 0x05A0 = 1440.
uint16_t be16(const QByteArray& value)
{
    return uint16_t((at(value, 0) << 8) | at(value, 1));
}

// The largest input from a minute and second byte pair is 255 * 60 + 255 = 15555 seconds, so the
// product fits an int and stays within one day.
QTime timeFromSeconds(int seconds)
{
    return QTime::fromMSecsSinceStartOfDay(seconds * 1000);
}

} // namespace

// The target may be null at this point; decodeParagraph then fetches it when the first usable
// answer arrives.
PSMTelegrams::PSMTelegrams(PsmDataController* target)
    : QObject(nullptr)
    , m_target(target)
{
}

// Gives the card group used when the main control reports none. An unreadable settings file or an
// absent key leads silently to the built-in value; only a malformed entry is warned about.
// Lower-case digits count as malformed, in keeping with the upper-case text that
// convertDataTo4DigitVal produces.
QString PSMTelegrams::defaultNfcCardGroup()
{
    const QString builtInDefault = QStringLiteral("0000");
    const QString path = Kx30TelegramManager::defaultMasterCodeSettingsPath();
    if (!QFileInfo(path).isReadable())
        return builtInDefault;
    QSettings settings(path, QSettings::IniFormat);
    const QString value = settings.value(QLatin1String(DefaultNfcCardGroupKey), builtInDefault).toString();
    static const QRegularExpression fourHexDigits(QStringLiteral("^[0-9A-F]{4}$"));
    if (!fourHexDigits.match(value).hasMatch()) {
        // Names the setting only: the card group itself is never logged.
        qWarning() << "Service-menu setting" << DefaultNfcCardGroupKey
                   << "is not four upper-case hexadecimal digits; the built-in default applies";
        return builtInDefault;
    }
    return value;
}

void PSMTelegrams::decodeParagraph(const QByteArray& data)
{
    // The first two bytes are the paragraph number, so anything shorter cannot be assigned to a
    // row.
    if (data.size() < 2)
        return;
    // The number arrives low byte first, unlike the 16-bit and 32-bit values, which are high byte
    // first: 94 01 is 0x0194 = 404.
    const uint16_t number = uint16_t(at(data, 0) | (at(data, 1) << 8));
    const Row* row = find(number);
    // Paragraphs of no row are traced by the main-control decoder ("not used").
    if (!row || row->encoding == Encoding::NotDecoded)
        return;
    const QByteArray value = data.mid(2);
    // The length is checked before any byte of the value is read; traced, so that a
    // technician sees why a value did not change.
    if (value.size() < row->minLength) {
        Kx30TelegramManager::getInstance()->decoderLog(Kx30TelegramManager::LogServiceMenuAnswerTooShort)
            .report([number, size = value.size(), needed = row->minLength](int n) {
                qCDebug(kx30Telegrams).noquote()
                    << QStringLiteral("service menu: paragraph %1 answer too short (%2 value bytes, %3 needed): ignored")
                           .arg(number).arg(size).arg(needed)
                           + Kx30Link::repeatNote(n);
            });
        return;
    }
    // Fetched late and then kept. While the application controller has no data controller yet, the
    // answer is dropped and the next one tries again.
    if (!m_target)
        m_target = ApplicationController::getInstance()->psmDataController();
    if (!m_target)
        return;
    decodeRow(*row, value);
    // Told after decoding, so the signals have already been raised. An answer that is too short
    // never gets here, but one whose value decodeRow passes over, such as a test or fill program
    // above 2, does.
    if (PsmWriteWatch* watch = m_target->writeWatch())
        watch->onAnswered(number);
}

// Raises the flag signals selected by the mask, with the states found in the given word, and
// leaves the raw copies alone. With value 0x05 and mask 0x04 only the signal of bit 2 goes out, as
// true; bit 0 is set but not selected. Unlike the decoding helpers it tests the target itself,
// since it can be called before any answer has arrived.
void PSMTelegrams::raiseFlags(uint16_t number, uint32_t value, uint32_t mask)
{
    PsmDataController* dc = m_target;
    const Row* row = find(number);
    if (!dc || !row)
        return;
    // These signals are not taken from the row's flags because two bits share the studio channel.
    // Either mask bit selects its signal, and the state comes from both bits: mask 0x01 with value
    // 0x02 still reports enabled.
    if (row->encoding == Encoding::AudioSources) {
        if (mask & 0x03u)
            emit dc->permittedAudioSourcesStudioChannelEnabled((value & 0x03u) != 0);
        if (mask & 0x04u)
            emit dc->permittedAudioSourcesSdCardEnabled((value & 0x04u) != 0);
        if (mask & 0x08u)
            emit dc->permittedAudioSourcesLineInEnabled((value & 0x08u) != 0);
        return;
    }
    for (const FlagSignal& flag : row->flags) {
        // Unused entries have no signal and bit -1. The range test comes before the shift, because
        // shifting by a negative count or by 32 and more is undefined.
        if (flag.signal && flag.bit >= 0 && flag.bit < 32 && (mask & (1u << flag.bit)))
            (dc->*flag.signal)(((value >> flag.bit) & 1u) != 0);
    }
}

// Applies the same row test as decodeParagraph, so the two agree on which paragraphs are handled
// here.
bool PSMTelegrams::uses(uint16_t number)
{
    const Row* row = find(number);
    return row && row->encoding != Encoding::NotDecoded;
}

// Expects a non-null m_target and a value of at least the row's minimum length, both ensured by
// decodeParagraph.
void PSMTelegrams::decodeRow(const Row& row, const QByteArray& value)
{
    PsmDataController* dc = m_target;
    Kx30TelegramManager* manager = Kx30TelegramManager::getInstance();

    // The exact type of the argument selects the signal type looked for in the row; there is no
    // conversion. An int passed for a uint16_t signal would not match, hence the casts at the
    // calls. A mismatch raises nothing and is logged.
    auto raise = [dc, &row](auto decoded) {
        using Sig = void (PsmDataController::*)(decltype(decoded));
        if (const Sig* sig = std::get_if<Sig>(&row.signal))
            (dc->*(*sig))(decoded);
        else
            Kx30TelegramManager::getInstance()->decoderLog(Kx30TelegramManager::LogNoParameterSignal)
                .report([number = row.number](int n) {
                    qWarning().noquote() << QStringLiteral("Parameter table row %1 has no signal of the decoded type%2")
                                                .arg(number)
                                                .arg(Kx30Link::repeatNote(n));
                });
    };
    // Raises every flag signal of the row, set or clear, whereas the member function of the same
    // name filters by a mask. Testing the signal first keeps unused entries, whose bit is -1, away
    // from the shift.
    auto raiseFlags = [dc, &row](uint32_t word) {
        for (const FlagSignal& flag : row.flags) {
            if (flag.signal)
                (dc->*flag.signal)(((word >> flag.bit) & 1u) != 0);
        }
    };

    switch (row.encoding) {
    case Encoding::NotDecoded:
        return;
    case Encoding::Byte: {
        const uint8_t b = at(value, 0);
        // The check only warns. A key-tone volume of 12 is logged and still raised as 12, so
        // receivers must cope with values beyond the range.
        for (const ByteRange& range : kByteRanges) {
            if (range.number == row.number && (b < range.min || b > range.max))
                warnOutOfRange(row.number, QString::number(b));
        }
        // Set before the signal, so that a slot called directly by it already finds the new value
        // in the application controller.
        if (row.effect == SideEffect::StudioChannelControlFirst)
            ApplicationController::getInstance()->setStudioChannelControl(b);
        raise(uint8_t(b));
        return;
    }
    case Encoding::SignedByte:
        // The cast reinterprets the byte as two's complement: FE becomes -2.
        raise(int8_t(at(value, 0)));
        return;
    case Encoding::BE16: {
        const uint16_t w = be16(value);
        raise(uint16_t(w));
        // The welcome-screen medium also becomes the media library's selection.
        if (row.effect == SideEffect::SelectedWelcomeMedium)
            MediaFilesController::getInstance()->setSelectedMediaFile(w);
        return;
    }
    case Encoding::BE32:
        raise(uint32_t(readBigEndian32(value)));
        return;
    case Encoding::Hours:
        raise(uint32_t(decodeHours(value)));
        return;
    case Encoding::HoursText: {
        // Compares the whole value, so just these four bytes give the dash. A longer value ending
        // in them is decoded as a number, 2147483647 / 3600 = 596523.
        const bool notCounted = value == QByteArray::fromHex("7FFFFFFF");
        raise(notCounted ? QStringLiteral("-") : QString::number(decodeHours(value)));
        return;
    }
    case Encoding::Date: {
        const QDate date = decodeSystemDate(value);
        // The bytes are printed in hexadecimal, which shows BCD digits as they were sent and also
        // reveals digits above 9.
        if (!date.isValid())
            warnOutOfRange(row.number, QStringLiteral("the date %1.%2.20%3")
                                           .arg(at(value, 1), 2, 16, QLatin1Char('0'))
                                           .arg(at(value, 2), 2, 16, QLatin1Char('0'))
                                           .arg(at(value, 3), 2, 16, QLatin1Char('0')));
        // Emitted directly because the table's signal variant has no date type. An invalid date is
        // passed on too, after the warning.
        emit dc->systemDateChanged(date);
        return;
    }
    case Encoding::Time:
        decodeSystemTime(value);
        return;
    case Encoding::MinutesOfDay: {
        // The signal takes a reference, so it needs a named variable, and raise would look for a
        // signal taking the time by value. That is why the lookup is repeated here.
        QTime time = decodeMinutesOfDay(value);
        using Sig = TimeRefSignal;
        if (const Sig* sig = std::get_if<Sig>(&row.signal))
            (dc->*(*sig))(time);
        return;
    }
    case Encoding::Text:
        raise(latin1FromNulTerminated(value));
        return;
    case Encoding::IPv4:
        raise(QHostAddress(readBigEndian32(value)));
        return;
    case Encoding::HexDigits: {
        // A digit byte from 0x10 up gives two digits (a longer code or group).
        // FF FF FF FF says that the main control has no value yet (handled below and by
        // the core). The value itself is never logged.
        QString text = convertDataTo4DigitVal(value);
        // Only a value of exactly four FF bytes counts as unset; its text would otherwise be
        // FFFFFFFF.
        const bool unset = value == QByteArray::fromHex("FFFFFFFF");
        if (row.effect == SideEffect::MasterCode) {
            manager->onSetMasterCode(text);
        } else if (row.effect == SideEffect::NfcCardGroup) {
            // The default replaces the text before both calls, so the manager's setter and its
            // handler receive the same group. These paragraphs go to the telegram manager and
            // raise no signal from the row.
            if (unset) {
                text = defaultNfcCardGroup();
                manager->setNfcCardGroup(text);
                manager->decoderLog(Kx30TelegramManager::LogDefaultNfcGroup).report([](int n) {
                    qInfo().noquote() << QStringLiteral("NFC is the default value!") + Kx30Link::repeatNote(n);
                });
            }
            manager->onSetNfcCardGroup(text);
        }
        return;
    }
    case Encoding::MacAddress: {
        QStringList pairs;
        // Each byte is padded to two digits, so 0A appears as 0a and not as a.
        for (int i = 0; i < 6; ++i)
            pairs << QStringLiteral("%1").arg(at(value, i), 2, 16, QLatin1Char('0'));
        raise(pairs.join(QLatin1Char(':')));
        return;
    }
    case Encoding::VersionText:
        // The minor number is the last byte, whatever lies between: 02 00 05 gives V2.5.
        raise(QStringLiteral("V%1.%2").arg(at(value, 0)).arg(at(value, value.size() - 1)));
        return;
    case Encoding::OnlineList: {
        QList<kx30OnlineListEntry> list;
        if (value.size() < kOnlineRecordSize || value.size() % kOnlineRecordSize != 0)
            qCDebug(kx30Telegrams).noquote()
                << QStringLiteral("service menu: online list of %1 bytes is not whole %2-byte records: ignored")
                       .arg(value.size()).arg(kOnlineRecordSize);
        else {
            // The length is a multiple of nine here, so the highest offset read, offset + 8, stays
            // inside the value.
            for (int offset = 0; offset < value.size(); offset += kOnlineRecordSize) {
                kx30OnlineListEntry e;
                e.address = at(value, offset);
                e.rawByte1 = at(value, offset + 1);
                e.rawByte2 = at(value, offset + 2);
                // Bytes 3 and 4 are an offset, high byte first, added to a fixed base: 01 02 is
                // 258 and gives 1500258.
                e.softwareId = 1500000u + ((uint32_t(at(value, offset + 3)) << 8) | at(value, offset + 4));
                e.rawByte5 = at(value, offset + 5);
                e.versionMajor = at(value, offset + 6);
                e.versionMinor = at(value, offset + 7);
                e.rawByte8 = at(value, offset + 8);
                list.append(e);
            }
        }
        // Raised on both branches. A 20-byte value is no multiple of nine and therefore delivers
        // an empty list.
        emit dc->onlineListChanged(list);
        return;
    }
    case Encoding::ProgramTable:
        decodeDefaultSessionProgram(value);
        return;
    case Encoding::TestFillProgram: {
        const uint8_t program = at(value, 0);
        // An unknown program raises none of the three signals. For 0 to 2 all three go out and
        // exactly one of them is true.
        if (program > 2)
            return;
        emit dc->brumixTestFillStop(program == 0);
        emit dc->brumixTestStart(program == 1);
        emit dc->brumixFillStart(program == 2);
        return;
    }
    case Encoding::IntensityCode: {
        uint8_t percent = 100;
        switch (at(value, 0)) {
        case 1: percent = 80; break;
        case 2: percent = 60; break;
        case 3: percent = 40; break;
        case 4: percent = 20; break;
        default: break;
        }
        raise(uint8_t(percent));
        return;
    }
    case Encoding::AudioSources:
        decodePermittedAudioSources(value);
        return;
    case Encoding::HalfSeconds:
        // The product is an int and can reach 510, so it is raised as a 16-bit value, which also
        // selects the matching signal type.
        raise(uint16_t(at(value, 0) * 2));
        return;
    case Encoding::FlagsByte: {
        const uint8_t b = at(value, 0);
        // The raw copy is refreshed before the signals because single-bit writes start from it; a
        // slot that writes at once then builds on the new state, not on the previous one.
        switch (row.rawCopy) {
        case RawCopy::WelcomeScreenVideoFlags: dc->setWelcomeScreenVideoFlagsRaw(b); break;
        case RawCopy::CoolingScreenVideoFlags: dc->setCoolingScreenVideoFlagsRaw(b); break;
        case RawCopy::FactoryOperationFlags: dc->setFactoryOperationFlagsRaw(b); break;
        default: break;
        }
        raiseFlags(b);
        return;
    }
    case Encoding::FlagsBE16: {
        const uint16_t w = be16(value);
        if (row.rawCopy == RawCopy::DisplayFlags)
            dc->setDisplayFlagsRaw(w);
        // The manager's copy comes before the signals, since writes of this paragraph's bits go
        // through the manager.
        if (row.effect == SideEffect::FunctionalConfigTwoFirst)
            manager->setFunctionalConfigTwo(w);
        raiseFlags(w);
        return;
    }
    case Encoding::FlagsBE32: {
        const uint32_t w = readBigEndian32(value);
        if (row.rawCopy == RawCopy::FunctionFlags)
            dc->setFunctionFlagsRaw(w);
        raiseFlags(w);
        return;
    }
    }
}

// Uses the last four bytes, so leading bytes of a longer value are skipped. Division drops the
// started hour: 10799 seconds give 2.
uint32_t PSMTelegrams::decodeHours(const QByteArray& value)
{
    return readBigEndian32(value, value.size() - 4) / 3600u;
}

// A zero or non-BCD day or month becomes 1, so such a byte alone does not make the date invalid.
// The combination still can be, as with 31 02.
QDate PSMTelegrams::decodeSystemDate(const QByteArray& value)
{
    int day = bcd(at(value, 1));
    int month = bcd(at(value, 2));
    if (day == 0)
        day = 1;
    if (month == 0)
        month = 1;
    const uint8_t y = at(value, 3);
    // A bad year digit must not pass through bcd, which would turn it into the valid year 2000.
    // Year 0 does not exist for QDate, so the result is invalid and the caller warns.
    const int year = ((y >> 4) > 9 || (y & 0x0F) > 9) ? 0 : 2000 + bcd(y);
    return QDate(year, month, day);
}

// Reads up to byte 8 and skips byte 2. The clock time is BCD, but the three following pairs are
// plain binary minutes and seconds: 0A 1E is 10 minutes 30 seconds.
void PSMTelegrams::decodeSystemTime(const QByteArray& value)
{
    PsmDataController* dc = m_target;
    emit dc->systemTimeChanged(QTime(bcd(at(value, 0)), bcd(at(value, 1)), 0, 0));
    emit dc->sessionTimeChanged(timeFromSeconds(at(value, 3) * 60 + at(value, 4)));
    emit dc->remainingCoolingTimeChanged(timeFromSeconds(at(value, 5) * 60 + at(value, 6)));
    emit dc->preparingTimeChanged(timeFromSeconds(at(value, 7) * 60 + at(value, 8)));
}

// 01 95 is 405 minutes and gives 06:45. 1439 is the last accepted value; from 1440 on the result
// is a null time, which is still raised.
QTime PSMTelegrams::decodeMinutesOfDay(const QByteArray& value)
{
    // 1440 minutes and more are no time of day (and would overflow in milliseconds).
    const int minutes = be16(value);
    return minutes < 24 * 60 ? QTime::fromMSecsSinceStartOfDay(minutes * 60000) : QTime();
}

// Stores the byte before raising its three states. 05 reports studio channel on, SD card on and
// line in off.
void PSMTelegrams::decodePermittedAudioSources(const QByteArray& value)
{
    PsmDataController* dc = m_target;
    const uint8_t b = at(value, 0);
    dc->setPermittedAudioSourcesRaw(b);
    emit dc->permittedAudioSourcesStudioChannelEnabled((b & 0x03) != 0);
    emit dc->permittedAudioSourcesSdCardEnabled((b & 0x04) != 0);
    emit dc->permittedAudioSourcesLineInEnabled((b & 0x08) != 0);
}

void PSMTelegrams::decodeDefaultSessionProgram(const QByteArray& value)
{
    PsmDataController* dc = m_target;
    dc->setProgramTableRaw(value);
    // Byte 18 exists only from 19 bytes on; a shorter block is still kept as the raw copy and
    // reports program 0.
    emit dc->defaultSessionProgramChanged(value.size() > kDefaultProgramByte ? at(value, kDefaultProgramByte) : 0);
}

// Needs at least three bytes. For 01 0A 03 00 04 it takes the first three and the last, giving
// 1A34.
QString PSMTelegrams::convertDataTo4DigitVal(const QByteArray& value)
{
    QString text;
    for (int i : {0, 1, 2, int(value.size()) - 1})
        text += QString::number(at(value, i), 16).toUpper();
    return text;
}

QString PSMTelegrams::latin1FromNulTerminated(const QByteArray& value)
{
    // Without a zero byte the whole value is text; a zero in first place gives an empty string.
    const int end = value.indexOf('\0');
    return QString::fromLatin1(end < 0 ? value : value.left(end));
}

uint32_t PSMTelegrams::readBigEndian32(const QByteArray& value, int offset)
{
    // Also catches the negative offset that decodeHours forms from a value shorter than four
    // bytes, which then counts as 0 hours.
    if (offset < 0 || value.size() - offset < 4)
        return 0;
    // Each shifted byte is widened to unsigned first; as an int, a high byte of 80 or more would
    // be shifted into the sign bit.
    return (uint32_t(at(value, offset)) << 24) | (uint32_t(at(value, offset + 1)) << 16)
         | (uint32_t(at(value, offset + 2)) << 8) | uint32_t(at(value, offset + 3));
}
