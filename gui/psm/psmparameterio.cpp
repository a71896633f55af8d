/*
 * Turns the service menu's read, write and reset requests into telegram data. A value is encoded
 * to bytes first, writeParagraph puts the paragraph number in front of it, and send hands the
 * result to the telegram manager by raising its signal. Nothing is kept between calls, and value
 * ranges are not checked here.
 */
#include "psmparameterio.h"

#include <QRegularExpression>

#include "kx30telegrammanager.h"
#include "kx30vocabulary.h"

using namespace Kx30Vocabulary;

namespace {

// Paragraph 300 (0x012C) goes out as 0x2C 0x01.
QByteArray numberBytes(uint16_t number)
{
    QByteArray data;
    data.append(char(paragraphLow(number)));
    data.append(char(paragraphHigh(number)));
    return data;
}

// No result comes back, so callers cannot learn here whether the device answered.
void send(uchar command, const QByteArray& data)
{
    emit Kx30TelegramManager::getInstance()->sendMainControlTelegram(command, data);
}

} // namespace

namespace PsmParameterIo {

QByteArray be16(uint16_t value)
{
    QByteArray out;
    out.append(char(value >> 8));
    out.append(char(value & 0xFF));
    return out;
}

QByteArray be32(uint32_t value)
{
    QByteArray out;
    out.append(char((value >> 24) & 0xFF));
    out.append(char((value >> 16) & 0xFF));
    out.append(char((value >> 8) & 0xFF));
    out.append(char(value & 0xFF));
    return out;
}

// Converts before cutting, so width counts bytes: at width 9, a text of 12 characters loses three
// and one of 4 gets five zero bytes.
QByteArray latin1Field(const QString& text, int width)
{
    QByteArray field = text.toLatin1().left(width);
    field.append(QByteArray(width - field.size(), '\0'));
    return field;
}

// Both hour digits are required: "07:05" gives 425, "7:05" gives -1.
int minutesOfDayFromText(const QString& text)
{
    static const QRegularExpression form(QStringLiteral("^([01][0-9]|2[0-3]):([0-5][0-9])$"));
    const QRegularExpressionMatch m = form.match(text.trimmed());
    if (!m.hasMatch())
        return -1;
    return m.captured(1).toInt() * 60 + m.captured(2).toInt();
}

void requestParagraph(uint16_t number)
{
    send(ToMainControl::ParagraphRead, numberBytes(number));
}

void resetParagraph(uint16_t number)
{
    send(ToMainControl::ParagraphReset, numberBytes(number));
}

void writeParagraph(uint16_t number, const QByteArray& value)
{
    send(ToMainControl::ParagraphWrite, numberBytes(number) + value);
}

void writeByte(uint16_t number, uint8_t value)
{
    writeParagraph(number, QByteArray(1, char(value)));
}

// -3 goes out as 0xFD.
void writeSignedByte(uint16_t number, int8_t value)
{
    writeParagraph(number, QByteArray(1, char(uint8_t(value))));
}

void writeBe16(uint16_t number, uint16_t value)
{
    writeParagraph(number, be16(value));
}

void writeBe32(uint16_t number, uint32_t value)
{
    writeParagraph(number, be32(value));
}

void writeLatin1Field(uint16_t number, const QString& text, int width)
{
    writeParagraph(number, latin1Field(text, width));
}

} // namespace PsmParameterIo
