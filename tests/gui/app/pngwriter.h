#ifndef KX30_PNGWRITER_H
#define KX30_PNGWRITER_H

// Black PNG pictures of any size and bit depth for tests and benchmarks, made at run time
// and small on disk: all their rows are zero bytes, which a deflate stream of fixed codes
// writes as runs of 258 (13 bits each), so no picture needs to exist in memory.

#include <QByteArray>
#include <QFile>
#include <QString>

namespace PngWriter {

inline quint32 crc32(const QByteArray &bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char c : bytes) {
        crc ^= quint8(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

inline void put32(QByteArray *out, quint32 v)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out->append(char((v >> shift) & 0xFF));
}

inline void chunk(QByteArray *out, const char *type, const QByteArray &data)
{
    put32(out, quint32(data.size()));
    const QByteArray typed = QByteArray(type, 4) + data;
    out->append(typed);
    put32(out, crc32(typed));
}

// A zlib stream of `count` zero bytes: one literal 0, then copies of 258 bytes at distance 1.
inline QByteArray zeros(qint64 count)
{
    QByteArray out("\x78\x01", 2);
    quint32 bits = 0;
    int used = 0;
    const auto put = [&](quint32 value, int size) { // least significant bit first
        bits |= value << used;
        used += size;
        while (used >= 8) {
            out.append(char(bits & 0xFF));
            bits >>= 8;
            used -= 8;
        }
    };
    const auto code = [&](quint32 value, int size) { // Huffman codes: most significant bit first
        quint32 reversed = 0;
        for (int i = 0; i < size; ++i)
            reversed |= ((value >> i) & 1u) << (size - 1 - i);
        put(reversed, size);
    };
    put(1, 1); // the last block
    put(1, 2); // fixed codes
    qint64 left = count;
    if (left > 0) {
        code(0x30, 8); // literal 0
        --left;
    }
    for (; left >= 258; left -= 258) {
        code(0xC5, 8); // length 258 (symbol 285)
        code(0, 5);    // distance 1
    }
    for (; left > 0; --left)
        code(0x30, 8);
    code(0, 7); // end of block
    if (used > 0)
        out.append(char(bits & 0xFF));
    put32(&out, (quint32(count % 65521) << 16) | 1u); // Adler-32 of zero bytes
    return out;
}

// The bytes of a black picture. colourType: 0 grey, 2 RGB, 4 grey and alpha, 6 RGBA;
// bitDepth 8 or 16.
inline QByteArray black(int width, int height, int bitDepth, int colourType)
{
    const int channels = colourType == 2 ? 3 : colourType == 4 ? 2 : colourType == 6 ? 4 : 1;
    const qint64 row = 1 + qint64(width) * channels * bitDepth / 8;
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    QByteArray header;
    put32(&header, quint32(width));
    put32(&header, quint32(height));
    header.append(char(bitDepth));
    header.append(char(colourType));
    header.append(QByteArray(3, '\0'));
    chunk(&png, "IHDR", header);
    chunk(&png, "IDAT", zeros(row * height));
    chunk(&png, "IEND", QByteArray());
    return png;
}

inline bool writeBlack(const QString &path, int width, int height, int bitDepth, int colourType)
{
    const QByteArray png = black(width, height, bitDepth, colourType);
    QFile out(path);
    return out.open(QIODevice::WriteOnly) && out.write(png) == png.size();
}

} // namespace PngWriter

#endif // KX30_PNGWRITER_H
