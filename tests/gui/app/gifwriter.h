#ifndef KX30_GIFWRITER_H
#define KX30_GIFWRITER_H

// Animated GIF pictures for tests and benchmarks, made at run time.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

// A GIF89a writer (Qt reads GIF but does not write it): a 256-colour palette, frames over
// the whole canvas, LZW as the format defines it, looping for ever.
class GifWriter
{
public:
    GifWriter(QFile *out, int width, int height)
        : m_out(out)
    {
        put("GIF89a");
        put16(width);
        put16(height);
        putByte(0xF7); // global palette of 256 entries
        putByte(0);
        putByte(0);
        for (int i = 0; i < 256; ++i) {
            putByte(quint8(i * 37));
            putByte(quint8(i * 91));
            putByte(quint8(255 - i * 13));
        }
        put("\x21\xFF\x0BNETSCAPE2.0\x03\x01");
        put16(0);
        putByte(0);
    }

    void frame(const std::vector<quint8> &pixels, int width, int height, int delayCs)
    {
        put("\x21\xF9\x04");
        putByte(0);
        put16(delayCs);
        putByte(0);
        putByte(0);
        putByte(0x2C);
        put16(0);
        put16(0);
        put16(width);
        put16(height);
        putByte(0);
        putByte(8); // minimum code size
        lzw(pixels);
        putByte(0);
    }

    void finish() { putByte(0x3B); }

    // A picture of diagonal bands that move from frame to frame; delays in 1/100 s.
    static bool writeBands(const QString &path, int width, int height, int frames, int delayCs)
    {
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly))
            return false;
        GifWriter gif(&out, width, height);
        std::vector<quint8> pixels(size_t(width) * height);
        for (int f = 0; f < frames; ++f) {
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < width; ++x)
                    pixels[size_t(y) * width + x] = quint8(((qint64(x) + y) * 16 / width + f) % 8 * 17 + 3);
            }
            gif.frame(pixels, width, height, delayCs);
        }
        gif.finish();
        return out.error() == QFile::NoError;
    }

    // Frames of one colour each, every one at the canvas's top left corner with its own size
    // (an optimised GIF: frames that cover only a part of the canvas); delays in 1/100 s.
    static bool writeFrames(const QString &path, int width, int height, const std::vector<std::pair<int, int>> &frames,
                            int delayCs)
    {
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly))
            return false;
        GifWriter gif(&out, width, height);
        for (size_t f = 0; f < frames.size(); ++f) {
            const std::vector<quint8> pixels(size_t(frames[f].first) * frames[f].second, quint8((f * 17 + 3) % 256));
            gif.frame(pixels, frames[f].first, frames[f].second, delayCs);
        }
        gif.finish();
        return out.error() == QFile::NoError;
    }

private:
    void putByte(quint8 b) { m_out->putChar(char(b)); }
    void put(const char *s) { m_out->write(s, qint64(strlen(s))); }
    void put16(int v)
    {
        putByte(quint8(v & 0xFF));
        putByte(quint8(v >> 8));
    }

    void code(int c, int size)
    {
        m_bits |= quint32(c) << m_bitCount;
        m_bitCount += size;
        while (m_bitCount >= 8) {
            m_block.append(char(m_bits & 0xFF));
            m_bits >>= 8;
            m_bitCount -= 8;
            if (m_block.size() == 255)
                flushBlock();
        }
    }

    void flushBlock()
    {
        if (m_block.isEmpty())
            return;
        putByte(quint8(m_block.size()));
        m_out->write(m_block);
        m_block.clear();
    }

    void lzw(const std::vector<quint8> &pixels)
    {
        const int clear = 256;
        std::vector<quint16> next(4096 * 256, 0);
        int codeSize = 9;
        int maxCode = clear + 1;
        code(clear, codeSize);
        int current = pixels.empty() ? 0 : pixels.front();
        for (size_t i = 1; i < pixels.size(); ++i) {
            const quint8 p = pixels[i];
            quint16 &entry = next[size_t(current) * 256 + p];
            if (entry) {
                current = entry;
                continue;
            }
            code(current, codeSize);
            entry = quint16(++maxCode);
            if (maxCode >= (1 << codeSize))
                ++codeSize;
            if (maxCode == 4095) {
                code(clear, codeSize);
                std::fill(next.begin(), next.end(), 0);
                codeSize = 9;
                maxCode = clear + 1;
            }
            current = p;
        }
        code(current, codeSize);
        code(clear + 1, codeSize);
        if (m_bitCount > 0) {
            m_block.append(char(m_bits & 0xFF));
            m_bits = 0;
            m_bitCount = 0;
        }
        flushBlock();
    }

    QFile *m_out;
    QByteArray m_block;
    quint32 m_bits = 0;
    int m_bitCount = 0;
};

#endif // KX30_GIFWRITER_H
