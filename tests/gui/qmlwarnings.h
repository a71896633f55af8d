#ifndef KX30_TEST_QMLWARNINGS_H
#define KX30_TEST_QMLWARNINGS_H

// QML warnings and errors (TypeErrors among them) in the log of a GUI process: every
// line that names a QML document of the program (qrc:/ or file:/ ... .qml) or comes from
// the QML engine itself ("QML ..."). Output of console.log ("qml: ...") is not a warning.
// The same rule as scripts/gallery.sh applies to its pictures.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace Kx30Test {

inline QStringList qmlWarningLines(const QByteArray &log)
{
    static const QRegularExpression warning(QStringLiteral("(qrc:/|file:/)\\S*\\.qml(:\\d+)?|^QML "));
    QStringList found;
    for (const QByteArray &raw : log.split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith(QLatin1String("qml: ")) || line.contains(QLatin1String("QDEBUG")))
            continue;
        if (warning.match(line).hasMatch())
            found << line;
    }
    return found;
}

// The warnings in every GUI log ("kx30-<role>.log") of a folder, each line prefixed with
// the log's name.
inline QStringList qmlWarningsInLogs(const QString &folder)
{
    QStringList found;
    const QDir dir(folder);
    for (const QString &name : dir.entryList({QStringLiteral("kx30-*.log")}, QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        for (const QString &line : qmlWarningLines(file.readAll()))
            found << name + QStringLiteral(": ") + line;
    }
    return found;
}

} // namespace Kx30Test

#endif // KX30_TEST_QMLWARNINGS_H
