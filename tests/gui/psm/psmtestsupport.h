#ifndef PSMTESTSUPPORT_H
#define PSMTESTSUPPORT_H

// Helpers of the service-menu tests: answers as the main control sends them and the
// parameter reads and writes the GUI hands to the broker client.

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QPair>
#include <QTime>

#include "kx30onlinelistentry.h"
#include "tst_decodersupport.h"

namespace psmtest {

using decodertest::bytes;

inline void registerTypes()
{
    decodertest::registerTypes();
    qRegisterMetaType<signed char>("int8_t");
    qRegisterMetaType<unsigned char>("u_int8_t");
    qRegisterMetaType<QHostAddress>("QHostAddress");
    qRegisterMetaType<kx30OnlineListEntry>("kx30OnlineListEntry");
    qRegisterMetaType<QList<kx30OnlineListEntry>>("QList<kx30OnlineListEntry>");
}

// Answer data of command 0x09: the paragraph number low byte first, then the value.
inline QByteArray answer(quint16 number, const QByteArray& value)
{
    QByteArray data;
    data.append(char(number & 0xFF));
    data.append(char(number >> 8));
    return data + value;
}

inline quint16 numberOf(const kx30Telegram& t)
{
    const QByteArray d = t.data();
    return d.size() < 2 ? 0 : quint16(quint8(d.at(0)) | (quint8(d.at(1)) << 8));
}

// Paragraph numbers of the read requests, in sending order.
inline QList<quint16> reads(const decodertest::TelegramRecorder& out)
{
    QList<quint16> numbers;
    for (const kx30Telegram& t : out.withCommand(0x89)) {
        if (t.receiverAddress() == 0x08)
            numbers.append(numberOf(t));
    }
    return numbers;
}

// (paragraph, value bytes) of the writes, in sending order.
inline QList<QPair<quint16, QByteArray>> writes(const decodertest::TelegramRecorder& out, uchar command = 0xA9)
{
    QList<QPair<quint16, QByteArray>> list;
    for (const kx30Telegram& t : out.withCommand(command))
        list.append(qMakePair(numberOf(t), t.data().mid(2)));
    return list;
}

// Every message text while recordMessage is installed (qInstallMessageHandler), once
// g_messages points at a list.
inline QStringList* g_messages = nullptr;
inline void recordMessage(QtMsgType, const QMessageLogContext&, const QString& text)
{
    if (g_messages)
        g_messages->append(text);
}

} // namespace psmtest

#endif // PSMTESTSUPPORT_H
