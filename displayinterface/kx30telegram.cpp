/*
 * Converts between the fields of a telegram, its wire bytes and its datagram form. One constructor
 * assembles the bytes and computes the CRC, the other keeps received bytes and recomputes it, and
 * both fill the members that the accessors return. toDatagram() and fromDatagram() add and remove
 * the trailing id, and the received side passes through the checking constructor.
 */
#include "kx30telegram.h"

#include "kx30crc.h"

Kx30TelegramInterface::~Kx30TelegramInterface() = default;

kx30Telegram::kx30Telegram() = default;

kx30Telegram::kx30Telegram(uchar tId, uchar receiver, uchar sender, uchar command, QByteArray data)
    : m_tId(tId)
    , m_data(data)
{
    // The length field keeps the low 16 bits of data size + 1; nothing is checked here.
    const quint16 length = static_cast<quint16>(data.size() + 1);
    // Seven bytes surround the data: five of header and two of CRC. With 3 data bytes the length
    // field is 4, sent as 04 00, and the telegram has 10 bytes.
    m_telegram.reserve(data.size() + 7);
    m_telegram.append(static_cast<char>(receiver));
    m_telegram.append(static_cast<char>(sender));
    m_telegram.append(static_cast<char>(length & 0xFF));
    m_telegram.append(static_cast<char>(length >> 8));
    m_telegram.append(static_cast<char>(command));
    m_telegram.append(data);
    m_crc = calculateCRC16(m_telegram);
    m_telegram.append(static_cast<char>(m_crc >> 8));
    m_telegram.append(static_cast<char>(m_crc & 0xFF));
    m_valid = true;
}

kx30Telegram::kx30Telegram(uchar tId, QByteArray raw)
    : m_tId(tId)
    , m_telegram(raw)
{
    // Of 10 raw bytes, bytes 5 to 7 are data. They are kept before the CRC check, so data()
    // returns them for an invalid telegram too.
    if (raw.size() > 7)
        m_data = raw.mid(5, raw.size() - 7);
    // Too short for header and CRC: stays invalid with crc() 0. Exactly 7 bytes is a telegram
    // without data and is still checked.
    if (raw.size() < 7)
        return;
    // The casts to quint8 prevent sign extension: where char is signed, a low byte of 0x80 or more
    // would otherwise set the high bits.
    const quint16 received = static_cast<quint16>((static_cast<quint8>(raw.at(raw.size() - 2)) << 8)
                                                  | static_cast<quint8>(raw.at(raw.size() - 1)));
    QByteArray covered = raw.left(raw.size() - 2);
    m_crc = calculateCRC16(covered);
    m_valid = (m_crc == received);
}

kx30Telegram::~kx30Telegram() = default;

quint8 kx30Telegram::receiverAddress() const
{
    return m_telegram.size() > 0 ? static_cast<quint8>(m_telegram.at(0)) : 0;
}

quint8 kx30Telegram::senderAddress() const
{
    return m_telegram.size() > 1 ? static_cast<quint8>(m_telegram.at(1)) : 0;
}

quint8 kx30Telegram::command() const
{
    return m_telegram.size() > 4 ? static_cast<quint8>(m_telegram.at(4)) : 0;
}

QByteArray kx30Telegram::data() const
{
    return m_data;
}

quint16 kx30Telegram::crc() const
{
    return m_crc;
}

QByteArray kx30Telegram::getTelegram() const
{
    return m_telegram;
}

QByteArray kx30Telegram::getTdata() const
{
    return m_data;
}

bool kx30Telegram::isValid() const
{
    return m_valid;
}

quint8 kx30Telegram::getTId() const
{
    return m_tId;
}

QByteArray kx30Telegram::toDatagram() const
{
    QByteArray datagram = m_telegram;
    datagram.append(static_cast<char>(m_tId));
    return datagram;
}

kx30Telegram kx30Telegram::fromDatagram(const QByteArray &datagram)
{
    // Reading the last byte needs at least one. A single byte becomes the id of an invalid
    // telegram without wire bytes.
    if (datagram.isEmpty())
        return kx30Telegram();
    return kx30Telegram(static_cast<uchar>(datagram.at(datagram.size() - 1)), datagram.left(datagram.size() - 1));
}
