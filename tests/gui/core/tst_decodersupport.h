#ifndef TST_DECODERSUPPORT_H
#define TST_DECODERSUPPORT_H

// Helpers shared by the decoder, state-machine and controller tests: build
// telegrams as the main control and the audio controller send them, record
// what the GUI sends and which signals an object emits.

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QMetaMethod>
#include <QObject>
#include <QSignalSpy>
#include <QStringList>
#include <QTimer>
#include <QVariant>
#include <QtTest>
#include <memory>
#include <vector>

#include "datastorage.h"
#include "enumproviderclass.h"
#include "kx30telegram.h"
#include "kx30telegrammanager.h"

namespace decodertest {

inline QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(char(v & 0xFF));
    return out;
}

inline void registerTypes()
{
    registerEnumProviderClass();
    qRegisterMetaType<unsigned char>("uint8_t");
    qRegisterMetaType<unsigned short>("uint16_t");
    qRegisterMetaType<unsigned int>("uint32_t");
    qRegisterMetaType<QHash<QString, unsigned char>>("QHash<QString,unsigned char>");
}

inline kx30Telegram fromMainControl(uchar command, const QByteArray& data = QByteArray())
{
    return kx30Telegram(1, 0xC8, 0x08, command, data);
}

inline kx30Telegram fromAudioController(uchar command, const QByteArray& data = QByteArray())
{
    return kx30Telegram(1, 0xC8, 0xF2, command, data);
}

inline void deliver(const kx30Telegram& telegram)
{
    Kx30TelegramManager::getInstance()->onTelegramArrived(telegram);
}

inline void deliverMain(uchar command, const QByteArray& data = QByteArray())
{
    deliver(fromMainControl(command, data));
}

inline void setDisplayType(int type)
{
    Kx30Ui::DataStorage::getInstance()->setZvDisplayType(static_cast<Kx30Ui::DataStorage::DisplayType>(type));
}

// The manager's 200 ms start-up timer would add its own requests and start the
// screen state machine while a test spins the event loop.
inline void stopStartupTimer()
{
    const auto timers = Kx30TelegramManager::getInstance()->findChildren<QTimer*>();
    for (QTimer* timer : timers)
        timer->stop();
}

// Everything the GUI hands to the broker client.
class TelegramRecorder : public QObject
{
public:
    TelegramRecorder()
    {
        connect(Kx30TelegramManager::getInstance(), &Kx30TelegramManager::telegramToSend, this,
                [this](kx30Telegram& t) { sent.append(t); });
    }
    QList<kx30Telegram> withCommand(uchar command) const
    {
        QList<kx30Telegram> out;
        for (const kx30Telegram& t : sent) {
            if (t.command() == command)
                out.append(t);
        }
        return out;
    }
    QList<kx30Telegram> sent;
};

// One spy per signal of an object, for "exactly these signals, nothing else".
class AllSignals
{
public:
    explicit AllSignals(QObject* object)
    {
        const QMetaObject* meta = object->metaObject();
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            if (method.methodType() != QMetaMethod::Signal)
                continue;
            // Reference arguments (the outgoing telegram) cannot be recorded.
            if (method.methodSignature().contains('&'))
                continue;
            const QByteArray signature = QByteArray("2") + method.methodSignature();
            m_names.append(QString::fromLatin1(method.name()));
            m_spies.emplace_back(new QSignalSpy(object, signature.constData()));
        }
    }
    void clear()
    {
        for (auto& spy : m_spies)
            spy->clear();
    }
    int count(const QString& name) const
    {
        int total = 0;
        for (size_t i = 0; i < m_spies.size(); ++i) {
            if (m_names.at(int(i)) == name)
                total += m_spies[i]->count();
        }
        return total;
    }
    QList<QVariant> last(const QString& name) const
    {
        for (size_t i = 0; i < m_spies.size(); ++i) {
            if (m_names.at(int(i)) == name && !m_spies[i]->isEmpty())
                return m_spies[i]->last();
        }
        return {};
    }
    // Names of every signal emitted, once per emission, in no particular order.
    QStringList emitted() const
    {
        QStringList out;
        for (size_t i = 0; i < m_spies.size(); ++i) {
            for (int k = 0; k < m_spies[i]->count(); ++k)
                out.append(m_names.at(int(i)));
        }
        return out;
    }

private:
    QStringList m_names;
    std::vector<std::unique_ptr<QSignalSpy>> m_spies;
};

// A recording fake of an external program first on PATH.
inline QString installFakeProgram(const QString& name)
{
    const QString dir = qEnvironmentVariable("KX30_TEST_DIR");
    if (dir.isEmpty())
        return QString();
    const QString record = dir + QStringLiteral("/") + name + QStringLiteral(".calls");
    const QString path = dir + QStringLiteral("/bin/") + name;
    QFile script(path);
    if (!script.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    script.write(QStringLiteral("#!/bin/sh\nprintf '%s|' \"$@\" >> '%1'\necho >> '%1'\n").arg(record).toUtf8());
    script.close();
    script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return record;
}

} // namespace decodertest

#endif // TST_DECODERSUPPORT_H
