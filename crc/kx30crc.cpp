/*
 * One shift register computes both checksums: the pointer functions differ only in the polynomial
 * they pass it, and the QByteArray overloads forward to them.
 */
#include "kx30crc.h"

namespace {

quint16 crc16Msb(const unsigned char *data, unsigned int length, quint16 polynomial)
{
    quint16 reg = 0xFFFF;
    // Null data gives 0xFFFF whatever the length, just as zero bytes do.
    if (!data)
        return reg;
    for (unsigned int n = 0; n < length; ++n) {
        const unsigned char byte = data[n];
        for (int bit = 7; bit >= 0; --bit) {
            // Read the top bit before the shift drops it. From 0xFFFF with 0x1021, a 0 bit gives
            // 0xFFFE ^ 0x1021 = 0xEFDF, a 1 bit plain 0xFFFE.
            const bool top = (reg & 0x8000) != 0;
            const bool in = ((byte >> bit) & 1) != 0;
            reg = static_cast<quint16>(reg << 1);
            if (top != in)
                reg ^= polynomial;
        }
    }
    return reg;
}

// The workers only read through the pointer; constData() avoids detaching a shared array.
unsigned char *bytesOf(const QByteArray &data)
{
    return reinterpret_cast<unsigned char *>(const_cast<char *>(data.constData()));
}

} // namespace

quint16 _calculateCRC16(unsigned char *data, unsigned int length)
{
    return crc16Msb(data, length, 0x1021);
}

quint16 _calculateConfigCRC16(unsigned char *data, unsigned int length)
{
    return crc16Msb(data, length, 0x8005);
}

quint16 calculateCRC16(QByteArray &data)
{
    return _calculateCRC16(bytesOf(data), static_cast<unsigned int>(data.size()));
}

quint16 calculateConfigCRC16(QByteArray &data)
{
    return _calculateConfigCRC16(bytesOf(data), static_cast<unsigned int>(data.size()));
}
