#ifndef KX30_SIMTESTHELPERS_H
#define KX30_SIMTESTHELPERS_H

// Hand-made link bytes and the layer's end of the pseudo-terminal, for the simulator's tests.

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <QtTest>

#include <fcntl.h>
#include <unistd.h>

namespace SimTest {

// Table-driven CRC-16/CCITT-FALSE, independent of the simulator's bitwise routine.
inline quint16 refCrc(const QByteArray &b)
{
    static quint16 table[256];
    static bool init = false;
    if (!init) {
        for (int i = 0; i < 256; ++i) {
            quint16 r = quint16(i << 8);
            for (int k = 0; k < 8; ++k)
                r = (r & 0x8000) ? quint16((r << 1) ^ 0x1021) : quint16(r << 1);
            table[i] = r;
        }
        init = true;
    }
    quint16 crc = 0xFFFF;
    for (char c : b)
        crc = quint16((crc << 8) ^ table[((crc >> 8) ^ quint8(c)) & 0xFF]);
    return crc;
}

inline QByteArray hex(const char *s)
{
    return QByteArray::fromHex(QByteArray(s));
}

inline QByteArray withCrc(QByteArray b)
{
    const quint16 c = refCrc(b);
    b.append(char(c >> 8));
    b.append(char(c & 0xFF));
    return b;
}

// Frame by hand: FF C3, (marker, byte)..., FF 3C.
inline QByteArray frame(const QByteArray &block, char marker = 0)
{
    QByteArray t("\xFF\xC3", 2);
    for (char b : block) {
        t.append(marker);
        t.append(b);
    }
    t.append("\xFF\x3C", 2);
    return t;
}

// The layer's side of the pseudo-terminal, read while the test's event loop spins.
struct LayerEnd
{
    int fd = -1;
    explicit LayerEnd(const QString &path)
    {
        fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    }
    ~LayerEnd()
    {
        if (fd >= 0)
            ::close(fd);
    }
    void write(const QByteArray &b) { QCOMPARE(int(::write(fd, b.constData(), size_t(b.size()))), b.size()); }
    QByteArray readFor(int ms)
    {
        QByteArray out;
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
            char buf[1024];
            const ssize_t r = ::read(fd, buf, sizeof buf);
            if (r > 0)
                out.append(buf, int(r));
            else
                QThread::usleep(200);
        }
        return out;
    }
    // Reads exactly `n` bytes, or what came until ms passed.
    QByteArray readBytes(int n, int ms)
    {
        QByteArray out;
        QElapsedTimer t;
        t.start();
        while (out.size() < n && t.elapsed() < ms) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
            char buf[1024];
            const ssize_t r = ::read(fd, buf, size_t(qMin(n - out.size(), int(sizeof buf))));
            if (r > 0)
                out.append(buf, int(r));
            else
                QThread::usleep(200);
        }
        return out;
    }
};

} // namespace SimTest

#endif // KX30_SIMTESTHELPERS_H
