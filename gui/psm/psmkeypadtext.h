#ifndef PSMKEYPADTEXT_H
#define PSMKEYPADTEXT_H

// Numbers typed on the service menu's keypad pages. The masked text field hands
// over its text without the mask's blanks ("12" of "9999;_", "07:05" of "99:99;_").

#include <QString>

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

} // namespace PsmKeypadText

#endif // PSMKEYPADTEXT_H
