#ifndef PSMPARAMETERIO_H
#define PSMPARAMETERIO_H

// The service menu's parameter telegrams to the main control: read (0x89), write
// (0xA9) and reset (0xAA). The paragraph number goes low byte first, values of more
// than one byte high byte first. Every page controller sends through these.

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace PsmParameterIo {

void requestParagraph(uint16_t number);
void resetParagraph(uint16_t number);
// Writes the value bytes as given.
void writeParagraph(uint16_t number, const QByteArray& value);
void writeByte(uint16_t number, uint8_t value);
void writeSignedByte(uint16_t number, int8_t value);
void writeBe16(uint16_t number, uint16_t value);
void writeBe32(uint16_t number, uint32_t value);
// A fixed-width Latin-1 field: longer texts are cut, shorter ones padded with zero bytes.
void writeLatin1Field(uint16_t number, const QString& text, int width);

QByteArray be16(uint16_t value);
QByteArray be32(uint32_t value);
QByteArray latin1Field(const QString& text, int width);
// Minutes since midnight of an "hh:mm" text (00:00 to 23:59); -1 if it is not one.
int minutesOfDayFromText(const QString& text);

} // namespace PsmParameterIo

#endif // PSMPARAMETERIO_H
