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

// The layer's side as a peer that acknowledges every transmission the simulator sends and
// collects the telegrams in them. Written for the simulator's own well-formed output
// (marker 0, one transmission per block); ACK and NAK codes between them are skipped.
struct LayerPeer : LayerEnd
{
    using LayerEnd::LayerEnd;
    QList<QByteArray> telegrams; // wire telegrams, in arrival order
    QByteArray pending;
    QByteArray body;             // chunks of the telegram being collected
    QByteArray lastWire;         // the telegram waitFor() found last

    void pump(int ms)
    {
        pending += readFor(ms);
        for (;;) {
            const int start = pending.indexOf(QByteArray("\xFF\xC3", 2));
            if (start < 0)
                break;
            int end = -1;
            for (int i = start + 2; i + 1 < pending.size(); i += 2) {
                if (quint8(pending.at(i)) == 0xFF && quint8(pending.at(i + 1)) == 0x3C) {
                    end = i;
                    break;
                }
            }
            if (end < 0)
                break;
            QByteArray block;
            for (int i = start + 3; i < end; i += 2)
                block.append(pending.at(i));
            pending.remove(0, end + 2);
            const QByteArray covered = block.left(block.size() - 2);
            if (block.size() < 10 || withCrc(covered) != block) {
                write(hex("FF0F"));
                continue;
            }
            write(hex("FFF0"));
            const QByteArray raw = block.mid(2, block.size() - 4);
            body.append(raw.mid(6, quint8(raw.at(0)) & 0x3F));
            if (quint8(raw.at(0)) & 0x80) {
                QByteArray wire;
                wire.append(raw.at(1));
                wire.append(raw.at(2));
                wire.append(char((body.size() - 2) & 0xFF));
                wire.append(char((body.size() - 2) >> 8));
                wire.append(body);
                telegrams.append(wire);
                body.clear();
            }
        }
    }
    // Pumps until a telegram with this command (and data prefix) came; returns its data.
    QByteArray waitFor(quint8 cmd, const QByteArray &prefix = QByteArray(), int ms = 3000)
    {
        QElapsedTimer t;
        t.start();
        int seen = 0;
        while (t.elapsed() < ms) {
            pump(10);
            for (; seen < telegrams.size(); ++seen) {
                const QByteArray &w = telegrams.at(seen);
                const QByteArray data = w.mid(5, w.size() - 7);
                if (quint8(w.at(4)) == cmd && data.startsWith(prefix)) {
                    lastWire = w;
                    telegrams = telegrams.mid(seen + 1);
                    return data;
                }
            }
        }
        return QByteArray("<none>");
    }
    // Sends a single-block telegram as the layer would (marker 0) and expects the ACK.
    void sendTelegram(quint8 rcv, quint8 snd, quint8 cmd, const QByteArray &data, quint8 tid)
    {
        QByteArray wire;
        wire.append(char(rcv));
        wire.append(char(snd));
        wire.append(char((data.size() + 1) & 0xFF));
        wire.append(char((data.size() + 1) >> 8));
        wire.append(char(cmd));
        wire.append(data);
        wire = withCrc(wire);
        QByteArray raw;
        raw.append(char(0x80 | (wire.size() - 4)));
        raw.append(char(rcv));
        raw.append(char(snd));
        raw.append(char(tid));
        raw.append(hex("0000"));
        raw.append(wire.mid(4));
        write(frame(withCrc(QByteArray(2, '\0') + raw)));
    }
};

} // namespace SimTest

#endif // KX30_SIMTESTHELPERS_H
