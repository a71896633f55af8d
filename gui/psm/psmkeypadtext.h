#ifndef PSMKEYPADTEXT_H
#define PSMKEYPADTEXT_H

// Numbers typed on the service menu's keypad pages. The masked text field hands
// over its text without the mask's blanks ("12" of "9999;_", "07:05" of "99:99;_").

#include <QDebug>
#include <QString>
#include <QVariant>

#include <cstddef>
#include <cstdint>

namespace PsmKeypadText {

// The decimal number of a text that holds only digits (surrounding blanks
// allowed), at most maxValue; false for anything else, an empty text included.
inline bool number(const QString& text, int maxValue, int* out)
{
    const QString t = text.trimmed();
    if (t.isEmpty() || t.size() > 9)
        return false;
    for (const QChar c : t) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    const int value = t.toInt();
    if (value > maxValue)
        return false;
    *out = value;
    return true;
}

// A keypad key of a page and the page's setter for the byte it stands for.
template <class Page>
struct ByteKey
{
    const char* key;
    void (Page::*setter)(uint8_t);
};

// The entry of a key in a page's table; null for a key the page does not have.
template <class Page, std::size_t N>
const ByteKey<Page>* findKey(const ByteKey<Page> (&keys)[N], const QString& attributeKeyName)
{
    for (const ByteKey<Page>& entry : keys) {
        if (attributeKeyName == QLatin1String(entry.key))
            return &entry;
    }
    return nullptr;
}

// The number a two-digit keypad entry of one of the table's keys stands for (0 to 99);
// invalid for a key the table does not have or another text. The page's accept call
// writes exactly the entries that give a number here.
template <class Page, std::size_t N>
QVariant byteEntry(const ByteKey<Page> (&keys)[N], const QString& attributeKeyName, const QString& text)
{
    int value = 0;
    if (!findKey(keys, attributeKeyName) || !number(text, 99, &value))
        return QVariant();
    return value;
}

// Hands a keypad page's text to the setter of its key. Nothing is sent, and false is
// returned with a warning, for an unknown key or a text that is not a number of 0 to 99.
template <class Page, std::size_t N>
bool dispatchByte(Page* page, const ByteKey<Page> (&keys)[N], const QString& attributeKeyName, const QString& text)
{
    const ByteKey<Page>* entry = findKey(keys, attributeKeyName);
    if (!entry) {
        qWarning() << "Unknown keypad key" << attributeKeyName;
        return false;
    }
    const QVariant value = byteEntry(keys, attributeKeyName, text);
    if (!value.isValid()) {
        qWarning() << "Keypad entry is not a number of 0 to 99; nothing sent";
        return false;
    }
    (page->*entry->setter)(uint8_t(value.toInt()));
    return true;
}

} // namespace PsmKeypadText

#endif // PSMKEYPADTEXT_H
