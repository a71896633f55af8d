#ifndef CUSTOMERLINK_H
#define CUSTOMERLINK_H

#include <QByteArray>

#include "applicationcontroller.h"
#include "kx30telegrammanager.h"
#include "kx30vocabulary.h"

// The customer controllers keep no pointers to the two core singletons; they reach them
// through these accessors every time.
namespace CustomerLink {

inline ApplicationController *cache()
{
    return ApplicationController::getInstance();
}

inline Kx30TelegramManager *manager()
{
    return Kx30TelegramManager::getInstance();
}

// Two-byte payload of a unit or comfort command: id (or code), then value.
inline QByteArray payload(quint8 id, quint8 value)
{
    QByteArray data;
    data.append(static_cast<char>(id));
    data.append(static_cast<char>(value));
    return data;
}

// Stores a value that differs from the member and tells whether it did.
template <typename T>
inline bool storeChanged(T &member, T value)
{
    if (member == value)
        return false;
    member = value;
    return true;
}

// On/off value of a switch.
inline quint8 switchValue(bool on)
{
    return on ? Kx30Vocabulary::UnitValue::On : Kx30Vocabulary::UnitValue::Off;
}

} // namespace CustomerLink

#endif // CUSTOMERLINK_H
