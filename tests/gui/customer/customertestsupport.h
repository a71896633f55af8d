#ifndef CUSTOMERTESTSUPPORT_H
#define CUSTOMERTESTSUPPORT_H

// Helpers shared by the customer-controller tests: a recorder of the telegrams the
// manager hands to the broker client, and calls through the meta-object the way QML
// makes them.

#include <QByteArray>
#include <QList>
#include <QMetaMethod>
#include <QMetaObject>
#include <QMetaProperty>
#include <QObject>
#include <QSharedPointer>
#include <QSignalSpy>
#include <QVariant>
#include <QtTest>

#include <functional>

#include "applicationcontroller.h"
#include "kx30telegram.h"
#include "kx30telegrammanager.h"

struct SentTelegram
{
    quint8 receiver;
    quint8 command;
    QByteArray data;
};

// Records every telegram the manager builds, whichever road the controller took.
class TelegramRecorder : public QObject
{
public:
    TelegramRecorder()
    {
        connect(Kx30TelegramManager::getInstance(), &Kx30TelegramManager::telegramToSend, this,
                [this](kx30Telegram &telegram) {
                    sent.append({ telegram.receiverAddress(), telegram.command(), telegram.data() });
                },
                Qt::DirectConnection);
    }

    QList<SentTelegram> sent;
};

// Bytes written out in the test, e.g. bytes({0x0C, 0x8A}).
inline QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(static_cast<char>(v));
    return out;
}

// Calls an invokable or slot by name, converting each argument to the parameter's type
// as the QML engine does. Enumeration parameters take an int.
inline bool invokeByName(QObject *object, const char *name, const QVariantList &args)
{
    const QMetaObject *mo = object->metaObject();
    for (int i = 0; i < mo->methodCount(); ++i) {
        const QMetaMethod method = mo->method(i);
        if (method.name() != name || method.parameterCount() != args.size())
            continue;
        QVariantList converted;
        QList<QGenericArgument> generic;
        QList<QByteArray> typeNames = method.parameterTypes();
        for (int p = 0; p < args.size(); ++p) {
            QVariant v = args.at(p);
            int type = method.parameterType(p);
            // The fixed-width aliases are known only once the application registers them.
            if (typeNames.at(p) == "uint8_t")
                type = QMetaType::UChar;
            else if (typeNames.at(p) == "uint16_t")
                type = QMetaType::UShort;
            else if (typeNames.at(p) == "uint32_t")
                type = QMetaType::UInt;
            const bool ok = (type != QMetaType::UnknownType && type < QMetaType::User)
                ? v.convert(type)
                : v.convert(QMetaType::Int); // an enumeration: same storage as int
            if (!ok) {
                qWarning() << "cannot pass" << args.at(p) << "as" << typeNames.at(p);
                return false;
            }
            converted.append(v);
        }
        for (int p = 0; p < converted.size(); ++p)
            generic.append(QGenericArgument(typeNames.at(p).constData(), converted.at(p).constData()));
        while (generic.size() < 10)
            generic.append(QGenericArgument());
        return method.invoke(object, Qt::DirectConnection, generic[0], generic[1], generic[2],
                             generic[3], generic[4], generic[5], generic[6], generic[7], generic[8],
                             generic[9]);
    }
    qWarning() << "no method" << name << "with" << args.size() << "arguments";
    return false;
}

// Reads a property by name and its NOTIFY signal, as a binding does.
inline QMetaProperty propertyByName(QObject *object, const char *name)
{
    const int index = object->metaObject()->indexOfProperty(name);
    return index < 0 ? QMetaProperty() : object->metaObject()->property(index);
}

inline QSignalSpy *notifySpy(QObject *object, const char *property)
{
    const QMetaProperty prop = propertyByName(object, property);
    if (!prop.isValid() || !prop.hasNotifySignal())
        return nullptr;
    return new QSignalSpy(object, prop.notifySignal());
}

// Compares a property value with the expected one by kind (numbers numerically).
inline bool sameValue(const QVariant &actual, const QVariant &expected)
{
    if (expected.userType() == QMetaType::QString)
        return actual.toString() == expected.toString();
    if (expected.userType() == QMetaType::Bool)
        return actual.userType() == QMetaType::Bool && actual.toBool() == expected.toBool();
    bool ok = false;
    const qlonglong a = actual.toLongLong(&ok);
    return ok && a == expected.toLongLong();
}

// Counts every NOTIFY signal of an object's properties.
class NotifyCounter
{
public:
    explicit NotifyCounter(QObject *object)
    {
        const QMetaObject *mo = object->metaObject();
        for (int i = mo->propertyOffset(); i < mo->propertyCount(); ++i) {
            const QMetaProperty prop = mo->property(i);
            if (prop.hasNotifySignal())
                m_spies.append(QSharedPointer<QSignalSpy>::create(object, prop.notifySignal()));
        }
    }
    int total() const
    {
        int n = 0;
        for (const auto &spy : m_spies)
            n += spy->count();
        return n;
    }

private:
    QList<QSharedPointer<QSignalSpy>> m_spies;
};

using CacheSetter = std::function<void(ApplicationController *)>;
Q_DECLARE_METATYPE(CacheSetter)

#endif // CUSTOMERTESTSUPPORT_H
