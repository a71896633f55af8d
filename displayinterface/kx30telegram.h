#ifndef KX30TELEGRAM_H
#define KX30TELEGRAM_H

#include "kx30displayinterface_global.h"
#include "kx30telegraminterface.h"

#include <QByteArray>
#include <QMetaType>

// One telegram of the bus, as a value.
//
// Wire layout: receiver, sender, length (data size + 1, little-endian), command, data,
// CRC-16/CCITT-FALSE over everything before it (high byte first). Between threads and
// processes a telegram travels as a datagram: the wire bytes followed by the telegram id.
class KX30DISPLAYINTERFACE_EXPORT kx30Telegram : public Kx30TelegramInterface
{
public:
    // An empty, invalid telegram (needed by containers and the meta-type system).
    kx30Telegram();
    // Builds a valid telegram from its fields.
    kx30Telegram(uchar tId, uchar receiver, uchar sender, uchar command, QByteArray data);
    // Takes received wire bytes as they are and checks their CRC.
    kx30Telegram(uchar tId, QByteArray raw);
    ~kx30Telegram() override;

    kx30Telegram(const kx30Telegram &) = default;
    kx30Telegram &operator=(const kx30Telegram &) = default;

    quint8 receiverAddress() const override;
    quint8 senderAddress() const override;
    quint8 command() const override;
    QByteArray data() const override;
    quint16 crc() const override;
    QByteArray getTelegram() const override;
    QByteArray getTdata() const override;
    bool isValid() const override;
    quint8 getTId() const override;

    // Wire bytes followed by the telegram id: the loopback form.
    QByteArray toDatagram() const;
    // Last byte = telegram id, the rest = wire bytes. An empty datagram gives an
    // invalid telegram.
    static kx30Telegram fromDatagram(const QByteArray &datagram);

private:
    bool m_valid = false;
    quint8 m_tId = 0;
    quint16 m_crc = 0;
    QByteArray m_telegram;
    QByteArray m_data;
};

Q_DECLARE_METATYPE(kx30Telegram)

#endif // KX30TELEGRAM_H
