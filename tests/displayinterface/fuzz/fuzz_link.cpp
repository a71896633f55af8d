// Fuzzes what the serial layer does with bytes from the line: the scan of the receive
// buffer, the block check and the reassembly. The first input byte picks how the rest is
// used, so that random inputs reach valid CRCs and multi-block telegrams too.
#include "kx30commlayer.h"
#include "kx30crc.h"
#include "kx30telegram.h"

#include <QByteArray>
#include <QList>
#include <QtGlobal>

#include <cstdint>
#include <cstdlib>

namespace {

void silent(QtMsgType, const QMessageLogContext &, const QString &) {}

// Reads bytes from the input as it is consumed.
struct Input
{
    const uint8_t *data;
    size_t size;
    size_t pos = 0;
    bool empty() const { return pos >= size; }
    uint8_t byte() { return pos < size ? data[pos++] : 0; }
    QByteArray take(size_t n)
    {
        n = qMin(n, size - pos);
        QByteArray out(reinterpret_cast<const char *>(data + pos), static_cast<int>(n));
        pos += n;
        return out;
    }
    QByteArray rest() { return take(size - pos); }
};

void check(bool condition)
{
    if (!condition)
        std::abort();
}

void allAddresses(kx30CommLayer &layer)
{
    QByteArray list;
    for (int a = 0; a < 256; ++a)
        list.append(static_cast<char>(a));
    layer.onAdrListChanged(list);
}

// Bytes fed in pieces whose sizes come from the input.
void scanRaw(Input &in)
{
    kx30CommLayer layer;
    allAddresses(layer);
    while (!in.empty()) {
        const size_t piece = 1 + in.byte() % 160;
        layer.feedBytes(in.take(piece));
        // An open transmission is never kept beyond its longest valid size.
        check(layer.receiveBuffer().size() <= kx30CommLayer::maxTransmission + 1);
    }
}

// A telegram from the input, encoded and framed, then disturbed by a few input-chosen
// byte changes before it is scanned.
void scanEncoded(Input &in)
{
    const uchar tid = in.byte();
    const uchar rcv = in.byte();
    const uchar snd = in.byte();
    const uchar cmd = in.byte();
    const int flips = in.byte() % 4;
    const QByteArray data = in.take(in.byte() * 4);
    const kx30Telegram telegram(tid, rcv, snd, cmd, data);

    QByteArray line;
    const QList<QByteArray> raws = kx30CommLayer::_telegramToRawBlocks(telegram);
    for (const QByteArray &block : kx30CommLayer::_rawBlocksToBlocks(raws))
        line += kx30CommLayer::_blockToTransmission(block);

    kx30CommLayer layer;
    allAddresses(layer);
    if (flips == 0) {
        // Undisturbed, every block is taken and the telegram completes.
        layer.feedBytes(line);
        check(layer.storedBlockCount() == 0);
        check(layer.blockTimerCount() == 0);
        // The same blocks reassemble to the telegram's datagram.
        kx30CommLayer direct;
        QByteArray datagram;
        for (const QByteArray &raw : raws)
            datagram = direct._addBlock(raw);
        check(datagram == telegram.toDatagram());
        return;
    }
    for (int n = 0; n < flips && !line.isEmpty(); ++n) {
        const int at = static_cast<int>((in.byte() << 8 | in.byte()) % line.size());
        line[at] = static_cast<char>(line.at(at) ^ (in.byte() | 1));
    }
    size_t done = 0;
    while (done < static_cast<size_t>(line.size())) {
        const int piece = 1 + in.byte() % 120;
        layer.feedBytes(line.mid(static_cast<int>(done), piece));
        done += static_cast<size_t>(piece);
        check(layer.receiveBuffer().size() <= kx30CommLayer::maxTransmission + 1);
    }
}

// Raw blocks straight into the reassembly: length-prefixed pieces of the input.
void reassemble(Input &in)
{
    kx30CommLayer layer;
    while (!in.empty()) {
        const QByteArray raw = in.take(in.byte() % 64);
        const QByteArray datagram = layer._addBlock(raw);
        if (!datagram.isEmpty())
            check(datagram.size() >= 5);
    }
    QList<QByteArray> leftovers;
    for (int key = 0; key < 4; ++key)
        leftovers += layer._takeBlocksById(static_cast<quint16>(key));
    layer._processRawBlocks(leftovers, 0);
}

// Blocks with a correct CRC into the block check (ACK path, address list, store).
void takeBlocks(Input &in)
{
    kx30CommLayer layer;
    QByteArray list = in.take(in.byte() % 8);
    layer.onAdrListChanged(list);
    while (!in.empty()) {
        QByteArray block = in.take(in.byte() % 52);
        const quint16 crc = calculateCRC16(block);
        if (in.byte() & 1) {
            block.append(static_cast<char>(crc >> 8));
            block.append(static_cast<char>(crc & 0xFF));
        }
        layer._takeBlock(block);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qInstallMessageHandler(silent);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    Input in{data, size};
    switch (in.byte() % 4) {
    case 0:
        scanRaw(in);
        break;
    case 1:
        scanEncoded(in);
        break;
    case 2:
        reassemble(in);
        break;
    default:
        takeBlocks(in);
        break;
    }
    return 0;
}
