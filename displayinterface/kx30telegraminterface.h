#ifndef KX30TELEGRAMINTERFACE_H
#define KX30TELEGRAMINTERFACE_H

#include "kx30displayinterface_global.h"

#include <QByteArray>

// Abstract read access to a telegram. The GUI reaches received telegrams through these
// virtual operations, so their order is part of the library's binary interface.
class KX30DISPLAYINTERFACE_EXPORT Kx30TelegramInterface
{
public:
    virtual quint8 receiverAddress() const = 0;
    virtual quint8 senderAddress() const = 0;
    virtual quint8 command() const = 0;
    virtual QByteArray data() const = 0;
    virtual quint16 crc() const = 0;
    virtual QByteArray getTelegram() const = 0;
    virtual QByteArray getTdata() const = 0;
    virtual bool isValid() const = 0;
    virtual quint8 getTId() const = 0;
    virtual ~Kx30TelegramInterface();
};

#endif // KX30TELEGRAMINTERFACE_H
