#ifndef PSMPARAMETERTABLE_H
#define PSMPARAMETERTABLE_H

// The service menu's parameter table: for every paragraph the service menu uses,
// the minimum answer length, how the answer is decoded, the data controller's
// signals it raises, its raw copy and further calls, and how the pages write it.
// The decoder, the writers and the tests all work from this one table.

#include <QHostAddress>
#include <QString>
#include <QTime>

#include <array>
#include <cstdint>
#include <variant>
#include <vector>

class PsmDataController;

namespace PsmParameterTable {

enum class Encoding {
    NotDecoded,
    Byte,           // byte 0, unsigned
    SignedByte,     // byte 0, two's complement
    BE16,           // bytes 0 and 1, high byte first
    BE32,           // bytes 0 to 3, high byte first
    Hours,          // last 4 bytes, seconds, as whole hours
    HoursText,      // as Hours in decimal; exactly 7F FF FF FF gives "-"
    Date,           // BCD day, month, year in bytes 1 to 3
    Time,           // BCD hour and minute, then three minute/second pairs
    MinutesOfDay,   // BE16 minutes since midnight as a time
    Text,           // Latin-1 up to the first zero byte
    IPv4,           // BE32 as an address
    HexDigits,      // one hexadecimal digit per byte (bytes 0, 1, 2 and the last)
    MacAddress,     // bytes 0 to 5 as lower-case hex pairs joined by ':'
    VersionText,    // "V" byte 0 "." last byte
    OnlineList,     // 9-byte records of bus nodes
    ProgramTable,   // whole block kept; byte 18 the default program
    TestFillProgram,// 0 none, 1 test, 2 fill
    IntensityCode,  // 1..4 -> 80..20 percent, anything else 100
    AudioSources,   // bits 0/1 studio channel, bit 2 SD card, bit 3 line in
    HalfSeconds,    // byte in units of 2 s, as seconds
    FlagsByte,      // byte of flags, one signal per bit
    FlagsBE16,      // 16-bit flags
    FlagsBE32,      // 32-bit flags
};

enum class RawCopy {
    None,
    PermittedAudioSources, // 158
    DisplayFlags,          // 225
    ProgramTable,          // 294
    FunctionFlags,         // 98
    WelcomeScreenVideoFlags, // 413
    CoolingScreenVideoFlags, // 414
    FactoryOperationFlags, // 472
};

enum class SideEffect {
    None,
    StudioChannelControlFirst, // 46: the application controller's copy, before the signal
    FunctionalConfigTwoFirst,  // 406: the telegram manager's copy, before the signal
    MasterCode,                // 311: the telegram manager's service-menu code
    NfcCardGroup,              // 312: the telegram manager's NFC card group (default written back)
    SelectedWelcomeMedium,     // 415: the media library's selection, after the signal
};

enum class WriteForm {
    None,
    Byte,              // [value]
    SignedByte,        // [value as two's complement]
    BE16,              // [high, low]
    BE32,              // four bytes, high first (addresses in written order)
    HalfSeconds,       // [seconds / 2]
    Reset,             // command 0xAA, no value
    FunctionFlagBit,   // 98 from the raw copy, one bit changed
    DisplayFlagBit,    // 225 from the raw copy, one bit changed
    FunctionalConfigTwoBit, // 406 through the telegram manager
    VideoFlagBit,      // 413 / 414 from the raw copy
    FactoryOperationBit, // 472 from the raw copy
    AudioSourceBits,   // 158 from the raw copy
    ProgramTableByte18,// 294: the raw block with byte 18 replaced
    DateTimeBcd,       // 25: 00, minute, hour, day, month, year, each BCD
    ProgramAndZero,    // 135: [program, 0]
    Latin1Field,       // fixed-width text, padded with zero bytes
    MinutesOfDay,      // BE16 minutes since midnight of "hh:mm"
    HexDigits,         // four bytes, one hexadecimal digit value each
    StepCommand,       // 315: 0x82 next, 0x83 previous
};

using ByteSignal = void (PsmDataController::*)(uint8_t);
using SignedByteSignal = void (PsmDataController::*)(int8_t);
using Word16Signal = void (PsmDataController::*)(uint16_t);
using Word32Signal = void (PsmDataController::*)(uint32_t);
using TextSignal = void (PsmDataController::*)(QString);
using AddressSignal = void (PsmDataController::*)(QHostAddress);
using TimeRefSignal = void (PsmDataController::*)(QTime&);
using BoolSignal = void (PsmDataController::*)(bool);

using ValueSignal = std::variant<std::monostate, ByteSignal, SignedByteSignal, Word16Signal, Word32Signal,
                                 TextSignal, AddressSignal, TimeRefSignal>;

struct FlagSignal
{
    int bit = -1;
    BoolSignal signal = nullptr;
};

struct Row
{
    uint16_t number;
    int minLength;
    Encoding encoding;
    // Names of the signals raised, in raising order, separated by blanks.
    const char* signalNames;
    ValueSignal signal;                // rows with one value signal
    std::array<FlagSignal, 6> flags;   // flag rows, in raising order
    RawCopy rawCopy;
    SideEffect effect;
    WriteForm write;
    int writeWidth;                    // value bytes of the write (text fields: the field width)
};

const std::vector<Row>& rows();
// The row of a paragraph, or null when the service menu does not use it.
const Row* find(uint16_t number);

// ---- writers: every page writes through these, so the table is the one source of a
// paragraph's write form (Byte, SignedByte, BE16, BE32, HalfSeconds, Reset, Latin1Field,
// MinutesOfDay, ProgramAndZero, StepCommand, the raw-copy bit forms and the blocks). Each checks that the row exists
// and has that form and that the value fits; otherwise it logs a warning and sends
// nothing. The result tells whether a telegram went out.
bool writeValue(uint16_t number, qint64 value);
bool writeText(uint16_t number, const QString& text);
bool resetValue(uint16_t number);
// 0x82 (next) or 0x83 (previous) to the step-command paragraph 315.
bool writeStep(uint16_t number, bool next);
// The whole raw copy of a paragraph written bit by bit (FunctionFlagBit, DisplayFlagBit,
// VideoFlagBit, FactoryOperationBit, AudioSourceBits), in the row's width.
bool writeRaw(uint16_t number, quint32 raw);
// A block of the row's width (ProgramTableByte18, DateTimeBcd).
bool writeBlock(uint16_t number, const QByteArray& block);

} // namespace PsmParameterTable

#endif // PSMPARAMETERTABLE_H
