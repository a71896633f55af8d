#ifndef TST_MANAGERSUPPORT_H
#define TST_MANAGERSUPPORT_H

// Helpers of the broker-client, telegram-manager and checksum tests: a recorder of
// the telegrams the manager builds, a reference CRC-16 written independently of the
// library, and a message-log recorder.

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QObject>
#include <QString>
#include <QStringList>

#include "kx30telegram.h"
#include "kx30telegrammanager.h"

namespace managertest {

inline QByteArray hex(const char *text)
{
    return QByteArray::fromHex(QByteArray(text));
}

// CRC-16/CCITT-FALSE, bit by bit: poly 0x1021, init 0xFFFF, no reflection, no final xor.
inline quint16 referenceCrc16(const QByteArray &bytes)
{
    quint16 crc = 0xFFFF;
    for (char ch : bytes) {
        crc ^= quint16(quint8(ch)) << 8;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x8000) ? quint16((crc << 1) ^ 0x1021) : quint16(crc << 1);
    }
    return crc;
}

// Wire bytes of a telegram built by hand from its fields.
inline QByteArray referenceWire(quint8 receiver, quint8 sender, quint8 command, const QByteArray &data)
{
    QByteArray wire;
    wire.append(char(receiver));
    wire.append(char(sender));
    const int length = data.size() + 1;
    wire.append(char(length & 0xFF));
    wire.append(char((length >> 8) & 0xFF));
    wire.append(char(command));
    wire.append(data);
    const quint16 crc = referenceCrc16(wire);
    wire.append(char(crc >> 8));
    wire.append(char(crc & 0xFF));
    return wire;
}

struct Sent
{
    quint8 id;
    quint8 receiver;
    quint8 sender;
    quint8 command;
    QByteArray data;
    QByteArray wire;
};

// Records every telegram the manager hands to the broker client.
class SentRecorder : public QObject
{
public:
    explicit SentRecorder(Kx30TelegramManager *manager)
    {
        connect(manager, &Kx30TelegramManager::telegramToSend, this,
                [this](kx30Telegram &t) {
                    sent.append({t.getTId(), t.receiverAddress(), t.senderAddress(), t.command(),
                                 t.getTdata(), t.getTelegram()});
                },
                Qt::DirectConnection);
    }
    QList<Sent> take()
    {
        QList<Sent> out = sent;
        sent.clear();
        return out;
    }
    QList<Sent> sent;
};

// Records every message of Qt's log while it exists.
class LogRecorder
{
public:
    LogRecorder()
    {
        instance() = this;
        m_previous = qInstallMessageHandler(&LogRecorder::handler);
    }
    ~LogRecorder()
    {
        qInstallMessageHandler(m_previous);
        instance() = nullptr;
    }
    QStringList messages() const
    {
        QMutexLocker locker(&m_mutex);
        return m_messages;
    }
    bool contains(const QString &text) const
    {
        for (const QString &m : messages()) {
            if (m.contains(text))
                return true;
        }
        return false;
    }
    void clear()
    {
        QMutexLocker locker(&m_mutex);
        m_messages.clear();
    }

private:
    static LogRecorder *&instance()
    {
        static LogRecorder *current = nullptr;
        return current;
    }
    static void handler(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        LogRecorder *self = instance();
        if (self) {
            QMutexLocker locker(&self->m_mutex);
            self->m_messages.append(message);
        }
        if (self && self->m_previous)
            self->m_previous(type, context, message);
    }

    QtMessageHandler m_previous = nullptr;
    mutable QMutex m_mutex;
    QStringList m_messages;
};

} // namespace managertest

#endif // TST_MANAGERSUPPORT_H
