/*
 * Builds the text of the systemd units that start the GUI programs and puts them on disk. For the
 * two kx30 units, guiLines fills a table of line texts for one role, and the dual flag, the marker
 * and the display variant choose a sequence of codes that expand turns into lines in that order.
 * The vm52 unit is one fixed list. The writers pass these lists to writeLines and return its
 * result, on which the broker decides for the kx30 units whether to reboot or to put the earlier
 * files back.
 */
#include "kx30filewriter.h"

#include "atomicfile.h"
#include "kx30platformpath.h"

#include <QDebug>
#include <QHash>

namespace {

// Line texts of the two GUI units by code; the role decides the device-specific ones.
QHash<QString, QString> guiLines(bool internal)
{
    // The touch and framebuffer paths each go into a condition and into a Qt setting, so the unit
    // checks the same devices that the program is told to use.
    const QString touch = internal ? QStringLiteral("/dev/input/touch/internal")
                                   : QStringLiteral("/dev/input/touch/external");
    const QString fb = internal ? QStringLiteral("/dev/fb3") : QStringLiteral("/dev/fb4");
    const QString role = internal ? QStringLiteral("internal") : QStringLiteral("external");
    QHash<QString, QString> l;
    l.insert(QStringLiteral("U"), QStringLiteral("[Unit]"));
    l.insert(QStringLiteral("D"), QStringLiteral("Description=kx30 GUI application"));
    l.insert(QStringLiteral("A"), QStringLiteral("After=syslog.target update_confirm.service udisks2.service systemd-udev-settle.service"));
    l.insert(QStringLiteral("B"), QStringLiteral("Before=NetworkManager.service"));
    l.insert(QStringLiteral("R"), QStringLiteral("Requires=udisks2.service kx30-telegrambroker.service"));
    // systemd skips the unit without marking it failed when a condition does not hold, so both
    // names must be symbolic links for the GUI to start.
    l.insert(QStringLiteral("C1"), QStringLiteral("ConditionPathIsSymbolicLink=") + touch);
    l.insert(QStringLiteral("C2"), QStringLiteral("ConditionPathIsSymbolicLink=") + fb);
    l.insert(QStringLiteral("S"), QStringLiteral("[Service]"));
    l.insert(QStringLiteral("T"), QStringLiteral("Type=simple"));
    l.insert(QStringLiteral("L"), QStringLiteral("Environment=\"LD_LIBRARY_PATH=$LD_LIBRARY_PATH:/usr/lib/kx30_lib/\""));
    l.insert(QStringLiteral("P"), QStringLiteral("Environment=QT_QPA_PLATFORM=eglfs"));
    l.insert(QStringLiteral("F"), QStringLiteral("Environment=QT_QPA_EGLFS_FB=") + fb);
    l.insert(QStringLiteral("E"), QStringLiteral("Environment=QT_QPA_EVDEV_TOUCHSCREEN_PARAMETERS=") + touch);
    // Physical size in millimetres, from which Qt works out the dots per inch: 154 x 93 for the
    // internal display, 218 x 137 for the external one.
    l.insert(QStringLiteral("H"), internal ? QStringLiteral("Environment=QT_QPA_EGLFS_PHYSICAL_HEIGHT=93")
                                           : QStringLiteral("Environment=QT_QPA_EGLFS_PHYSICAL_HEIGHT=137"));
    l.insert(QStringLiteral("W"), internal ? QStringLiteral("Environment=QT_QPA_EGLFS_PHYSICAL_WIDTH=154")
                                           : QStringLiteral("Environment=QT_QPA_EGLFS_PHYSICAL_WIDTH=218"));
    l.insert(QStringLiteral("Z"), QStringLiteral("Environment=QT_AUTO_SCREEN_SCALE_FACTOR=0"));
    l.insert(QStringLiteral("Q"), QStringLiteral("Environment=QT_SCALE_FACTOR=1"));
    l.insert(QStringLiteral("X"), QStringLiteral("Environment=XDG_RUNTIME_DIR=/tmp"));
    l.insert(QStringLiteral("V"), QStringLiteral("Environment=QT_QPA_EGLFS_FORCEVSYNC=1"));
    l.insert(QStringLiteral("K"), QStringLiteral("Environment=QT_QPA_EGLFS_HIDECURSOR=1"));
    l.insert(QStringLiteral("G"), QStringLiteral("ExecStart=/usr/bin/kx30 -r ") + role);
    // systemd starts commands without a shell, so the redirection needs sh; the zeros overwrite
    // the framebuffer after the GUI has stopped.
    l.insert(QStringLiteral("O"), QStringLiteral("ExecStopPost=/bin/sh -c \"/bin/cat /dev/zero > ") + fb + QLatin1Char('"'));
    // Codes are case-sensitive: r is Restart, R above is Requires.
    l.insert(QStringLiteral("r"), QStringLiteral("Restart=always"));
    l.insert(QStringLiteral("I"), QStringLiteral("[Install]"));
    l.insert(QStringLiteral("M"), QStringLiteral("WantedBy=multi-user.target"));
    return l;
}

// Expands a sequence of codes: "_" is an empty line, a leading "#" comments the line out.
QStringList expand(const QHash<QString, QString> &lines, const QString &sequence)
{
    // A code that is not in the table yields an empty line without any error, so a typing mistake
    // in a sequence silently loses a directive.
    QStringList out;
    for (const QString &code : sequence.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (code == QLatin1String("_"))
            out << QString();
        else if (code.startsWith(QLatin1Char('#')))
            out << QLatin1Char('#') + lines.value(code.mid(1));
        else
            out << lines.value(code);
    }
    return out;
}

} // namespace

Kx30Filewriter::Kx30Filewriter(QObject *parent) : QObject(parent) {}

// With dual set, both units start a program and the marker is not looked at. Otherwise only one of
// them does: ExecStart is active here when the marker is 2 and commented out when it is not, the
// reverse of externalServiceLines.
QStringList Kx30Filewriter::internalServiceLines(bool dual, bool databyteMarkerIs2)
{
    const auto lines = guiLines(true);
    if (dual)
        return expand(lines, QStringLiteral("U D _ A B R C1 C2 _ S T L P F E H W Z Q X V _ G X K O r _ I M"));
    const QString g = databyteMarkerIs2 ? QStringLiteral("G") : QStringLiteral("#G");
    return expand(lines, QStringLiteral("U _ D A B R C1 C2 _ S T L P F E H W Z Q X V _ K %1 X O r _ I M").arg(g));
}

QStringList Kx30Filewriter::externalServiceLines(bool dual, bool databyteMarkerIs2, quint16 displayVariant)
{
    const auto lines = guiLines(false);
    if (dual)
        return expand(lines, QStringLiteral("U D _ A B R C1 C2 _ S T L P F E H W Z Q X V _ K G X O r _ I M"));
    const QString h = databyteMarkerIs2 ? QStringLiteral("#G") : QStringLiteral("G");
    const bool active = displayVariant == 101 || displayVariant == 102;
    // Goes in front of four codes, the two conditions, the framebuffer and the touch line, so that
    // they are active or commented out together.
    const QString c = active ? QString() : QStringLiteral("#");
    const QString o = displayVariant == 100 ? QStringLiteral("#O") : QStringLiteral("O");
    // One arg call fills in all three texts and replaces each %1. Variant 100 with marker 2 gives
    // #C1 #C2, #F #E, #G and #O; variant 101 with another marker leaves every line active.
    return expand(lines, QStringLiteral("U D _ A B R %1C1 %1C2 _ S T L P %1F %1E H W Z Q X V K %2 X %3 r _ I M")
                                 .arg(c, h, o));
}

// None of these lines depends on the display set-up, so the broker can write the unit before the
// main control's answers are in.
QStringList Kx30Filewriter::vm52ServiceLines()
{
    return {
        QStringLiteral("[Unit]"),
        QStringLiteral("Description=vm52 GUI application"),
        QString(),
        QStringLiteral("Before=NetworkManager.service"),
        QStringLiteral("After=syslog.target update_confirm.service udisks2.service systemd-udev-settle.service"),
        QStringLiteral("Requires=udisks2.service kx30-telegrambroker.service"),
        QStringLiteral("[Service]"),
        QStringLiteral("Type=simple"),
        QStringLiteral("Environment=\"LD_LIBRARY_PATH=$LD_LIBRARY_PATH:/usr/lib/vm52_lib/\""),
        QStringLiteral("Environment=QT_QPA_PLATFORM=eglfs"),
        QStringLiteral("Environment=QT_AUTO_SCREEN_SCALE_FACTOR=0"),
        QStringLiteral("Environment=QT_QPA_EGLFS_FB=/dev/fb2"),
        QStringLiteral("Environment=QT_SCALE_FACTOR=1"),
        QStringLiteral("Environment=XDG_RUNTIME_DIR=/tmp"),
        QStringLiteral("Environment=QT_QPA_EGLFS_FORCEVSYNC=1"),
        QString(),
        QStringLiteral("Environment=QT_QPA_EGLFS_HIDECURSOR=1"),
        QStringLiteral("ExecStart=/usr/bin/vm52"),
        QStringLiteral("ExecStopPost=/bin/sh -c \"/bin/cat /dev/zero > /dev/fb2\""),
        QStringLiteral("Restart=always"),
        QString(),
        QStringLiteral("[Install]"),
        QStringLiteral("WantedBy=multi-user.target"),
    };
}

bool Kx30Filewriter::writeLines(const QString &path, const QStringList &lines)
{
    QByteArray content;
    for (const QString &line : lines)
        content += line.toUtf8() + '\n';
    return Kx30Ui::writeFileAtomically(path, content);
}

// The broker backs up and restores the unit through this path too, so the writer must use the same
// one.
QString Kx30Filewriter::internalServicePath()
{
    return Kx30::platformPath(QStringLiteral("/lib/systemd/system/kx30-internal.service"));
}

QString Kx30Filewriter::externalServicePath()
{
    return Kx30::platformPath(QStringLiteral("/lib/systemd/system/kx30-external.service"));
}

bool Kx30Filewriter::writeInternalService(bool dual, bool databyteMarkerIs2)
{
    if (!writeLines(internalServicePath(),
                    internalServiceLines(dual, databyteMarkerIs2))) {
        qDebug() << " Could not open kx30-internal.service file!!!";
        return false;
    }
    return true;
}

bool Kx30Filewriter::writeExternalService(bool dual, bool databyteMarkerIs2, quint16 displayVariant)
{
    if (!writeLines(externalServicePath(),
                    externalServiceLines(dual, databyteMarkerIs2, displayVariant))) {
        qDebug() << " Could not open kx30-external.service file!!!";
        return false;
    }
    return true;
}

// The broker calls this at each start, unlike the two writers above, which it calls only after
// lcdenv has changed.
bool Kx30Filewriter::writeVm52Service()
{
    if (!writeLines(Kx30::platformPath(QStringLiteral("/lib/systemd/system/vm52.service")),
                    vm52ServiceLines())) {
        qDebug() << " Could not open vm52.service file!!!";
        return false;
    }
    qDebug() << "write new vm52 service file";
    return true;
}
