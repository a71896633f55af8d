#ifndef QMLIMAGESCAN_H
#define QMLIMAGESCAN_H

// Finds the image paths a QML document composes and says which of them are not in
// the resources. It reads string literals and the expressions joined to them with
// "+": literals, StyleController.iconSet (every icon set),
// deviceInfoController.customerVariantString (every variant folder and "") and
// parenthesised "cond ? a : b" of such terms are expanded; an expression with any
// other part (a property, a function call) cannot be known here and is left to the
// literals that feed it, which are checked on their own.
//
// A full "qrc:/..." path must exist. A bare file name ("fan_active.png",
// "zerbit/Logo1.svg") is handed to a component that puts a folder before it, so it
// must exist in every folder of at least one family of the image table.

#include <QFile>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>

#include "imagetable.h"

namespace qmlscan {

struct Token
{
    enum Kind { String, Ident, Op, Other } kind;
    QString text;
    int line;
};

inline QList<Token> tokenize(const QString& src)
{
    QList<Token> out;
    int line = 1;
    const int n = src.size();
    for (int i = 0; i < n;) {
        const QChar c = src.at(i);
        if (c == '\n') {
            ++line;
            ++i;
        } else if (c.isSpace()) {
            ++i;
        } else if (c == '/' && i + 1 < n && src.at(i + 1) == '/') {
            while (i < n && src.at(i) != '\n')
                ++i;
        } else if (c == '/' && i + 1 < n && src.at(i + 1) == '*') {
            i += 2;
            while (i + 1 < n && !(src.at(i) == '*' && src.at(i + 1) == '/')) {
                if (src.at(i) == '\n')
                    ++line;
                ++i;
            }
            i += 2;
        } else if (c == '"' || c == '\'') {
            const int start = line;
            QString value;
            ++i;
            while (i < n && src.at(i) != c) {
                if (src.at(i) == '\\' && i + 1 < n) {
                    value += src.at(i + 1);
                    i += 2;
                    continue;
                }
                if (src.at(i) == '\n')
                    ++line;
                value += src.at(i++);
            }
            ++i;
            out.append({ Token::String, value, start });
        } else if (c.isLetter() || c == '_' || c == '$') {
            QString ident;
            while (i < n && (src.at(i).isLetterOrNumber() || src.at(i) == '_' || src.at(i) == '$' || src.at(i) == '.'))
                ident += src.at(i++);
            out.append({ Token::Ident, ident, line });
        } else if (QString("+?:()").contains(c)) {
            out.append({ Token::Op, QString(c), line });
            ++i;
        } else {
            out.append({ Token::Other, QString(c), line });
            ++i;
        }
    }
    return out;
}

struct Values
{
    bool known = true;
    QStringList values;
};

class Scanner
{
public:
    Scanner(const ImageTable& table, std::function<bool(const QString&)> exists)
        : m_table(table), m_exists(std::move(exists))
    {
        for (const QString& s : table.sets)
            m_iconSets << s + "/";
        m_variants << QString() << table.variants;
    }

    static bool isImageName(const QString& v)
    {
        const QString l = v.toLower();
        return l.endsWith(".png") || l.endsWith(".svg") || l.endsWith(".gif") || l.endsWith(".jpg")
            || l.endsWith(".jpeg");
    }

    // "file:line: value" for every composed image path that is not in the resources.
    QStringList missing(const QString& source, const QString& fileName)
    {
        m_tokens = tokenize(source);
        QStringList problems;
        QSet<int> done;
        for (int i = 0; i < m_tokens.size(); ++i) {
            const Token& t = m_tokens.at(i);
            if (t.kind != Token::String || done.contains(i) || !matters(t.text))
                continue;
            int first = i, last = i;
            extendChain(first, last);
            for (int k = first; k <= last; ++k)
                done.insert(k);
            const Values v = evaluateChain(first, last);
            // A path that starts with a folder name is put behind a prefix elsewhere.
            if (!v.known || m_tokens.at(first).kind == Token::Ident)
                continue;
            for (const QString& value : v.values) {
                if (!resolves(value))
                    problems << QString("%1:%2: %3").arg(fileName).arg(t.line).arg(value);
            }
        }
        return problems;
    }

    bool resolves(const QString& value) const
    {
        if (value.startsWith("qrc:/")) {
            if (!isImageName(value) && !value.contains("/media-") && !value.contains("/fonts/"))
                return true;
            return m_exists(":" + value.mid(4));
        }
        if (value.startsWith(':'))
            return m_exists(value);
        if (!isImageName(value) || value.contains('*') || value.contains('%') || value.contains("://")
            || value.startsWith('/'))
            return true;
        for (auto it = m_table.folders.cbegin(); it != m_table.folders.cend(); ++it) {
            bool everywhere = true;
            for (const QString& folder : m_table.expand(it.key()))
                everywhere = everywhere && m_exists(":/" + folder + value);
            if (everywhere)
                return true;
        }
        return false;
    }

private:
    static bool matters(const QString& v)
    {
        return isImageName(v) || v.startsWith("qrc:/media-") || v.startsWith("qrc:/fonts/");
    }

    bool isOp(int i, const char* op) const
    {
        return i >= 0 && i < m_tokens.size() && m_tokens.at(i).kind == Token::Op && m_tokens.at(i).text == op;
    }

    int matchForward(int open) const
    {
        int depth = 0;
        for (int i = open; i < m_tokens.size(); ++i) {
            if (isOp(i, "("))
                ++depth;
            else if (isOp(i, ")") && --depth == 0)
                return i;
        }
        return -1;
    }

    int matchBackward(int close) const
    {
        int depth = 0;
        for (int i = close; i >= 0; --i) {
            if (isOp(i, ")"))
                ++depth;
            else if (isOp(i, "(") && --depth == 0)
                return i;
        }
        return -1;
    }

    // The term that ends at index end, going left: its first index, or -1.
    int termStartBefore(int end) const
    {
        if (end < 0)
            return -1;
        const Token& t = m_tokens.at(end);
        if (t.kind == Token::String || t.kind == Token::Ident)
            return end;
        if (isOp(end, ")")) {
            const int open = matchBackward(end);
            if (open < 0)
                return -1;
            if (open > 0 && m_tokens.at(open - 1).kind == Token::Ident)
                return open - 1;    // a function call
            return open;
        }
        return -1;
    }

    // The term that starts at index start, going right: its last index, or -1.
    int termEndAfter(int start) const
    {
        if (start >= m_tokens.size())
            return -1;
        const Token& t = m_tokens.at(start);
        if (t.kind == Token::String)
            return start;
        if (t.kind == Token::Ident)
            return isOp(start + 1, "(") ? matchForward(start + 1) : start;
        if (isOp(start, "("))
            return matchForward(start);
        return -1;
    }

    void extendChain(int& first, int& last) const
    {
        while (isOp(first - 1, "+")) {
            const int s = termStartBefore(first - 2);
            if (s < 0)
                break;
            first = s;
        }
        while (isOp(last + 1, "+")) {
            const int e = termEndAfter(last + 2);
            if (e < 0)
                break;
            last = e;
        }
    }

    Values evaluateTerm(int first, int last) const
    {
        const Token& t = m_tokens.at(first);
        if (first == last && t.kind == Token::String)
            return { true, { t.text } };
        if (first == last && t.kind == Token::Ident) {
            if (t.text == "StyleController.iconSet")
                return { true, m_iconSets };
            if (t.text == "deviceInfoController.customerVariantString")
                return { true, m_variants };
            return { false, {} };
        }
        if (isOp(first, "(") && isOp(last, ")"))
            return evaluateGroup(first + 1, last - 1);
        return { false, {} };
    }

    // Inside parentheses: "cond ? a : b" or a chain.
    Values evaluateGroup(int first, int last) const
    {
        int depth = 0, question = -1, colon = -1;
        for (int i = first; i <= last; ++i) {
            if (isOp(i, "("))
                ++depth;
            else if (isOp(i, ")"))
                --depth;
            else if (depth == 0 && question < 0 && isOp(i, "?"))
                question = i;
            else if (depth == 0 && question >= 0 && colon < 0 && isOp(i, ":"))
                colon = i;
        }
        if (question < 0)
            return evaluateChain(first, last);
        if (colon < 0)
            return { false, {} };
        const Values a = evaluateChain(question + 1, colon - 1);
        const Values b = evaluateChain(colon + 1, last);
        return { a.known && b.known, a.values + b.values };
    }

    // Terms joined by "+" from first to last.
    Values evaluateChain(int first, int last) const
    {
        Values result{ true, { QString() } };
        int i = first;
        while (i <= last) {
            const int end = termEndAfter(i);
            if (end < 0 || end > last)
                return { false, {} };
            const Values term = evaluateTerm(i, end);
            if (!term.known)
                return { false, {} };
            QStringList joined;
            for (const QString& a : result.values)
                for (const QString& b : term.values)
                    joined << a + b;
            result.values = joined;
            i = end + 1;
            if (i <= last) {
                if (!isOp(i, "+"))
                    return { false, {} };
                ++i;
            }
        }
        return result;
    }

    const ImageTable& m_table;
    std::function<bool(const QString&)> m_exists;
    QStringList m_iconSets;
    QStringList m_variants;
    QList<Token> m_tokens;
};

} // namespace qmlscan

#endif
