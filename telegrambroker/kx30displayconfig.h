#ifndef KX30DISPLAYCONFIG_H
#define KX30DISPLAYCONFIG_H

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// Display set-up derived from the main control's configuration paragraphs 236, 424 and
// 425, and its comparison with the boot partition's settings file "lcdenv".

struct Kx30DisplayConfig
{
    int dual = 0;                              // two displays attached
    QString disp0Panel = QStringLiteral("ET1010");
    QString disp2Panel = QStringLiteral("ET1010");
    QString disp0LvdsMode = QStringLiteral("spwg");
    QString disp2LvdsMode = QStringLiteral("spwg");
    quint16 displayVariant = 100;
};

// Paragraph numbers the broker reads at start-up.
enum : quint16 {
    Kx30ParagraphDual = 236,
    Kx30ParagraphDisplay0 = 424,
    Kx30ParagraphDisplay2 = 425,
};

void kx30ApplyParagraph236(Kx30DisplayConfig &cfg, quint8 value);
void kx30ApplyParagraph424(Kx30DisplayConfig &cfg, quint8 value);
void kx30ApplyParagraph425(Kx30DisplayConfig &cfg, quint8 value, quint8 databyteMarker);

// Evaluates the answers in the order 236, 424, 425; a negative value means "no answer".
Kx30DisplayConfig kx30DecideDisplayConfig(int answer236, int answer424, int answer425,
                                          quint8 databyteMarker);

// Outcome of bringing "lcdenv" into line with a configuration.
enum class Kx30LcdEnvResult {
    Unchanged,   // nothing differed, nothing written
    Changed,     // written, synced and read back with the new values
    WriteFailed, // differed, but the file does not hold the new values
};

// Compares the settings file at path with cfg, writes what differs, syncs it (content and
// folder) and reads it back. The settings object is released before this returns.
Kx30LcdEnvResult kx30UpdateLcdEnv(const QString &path, const Kx30DisplayConfig &cfg);

// A file's bytes before a change (lcdenv, a GUI unit file), so a change that cannot be
// completed (a unit file could not be written) can be undone and is tried again at the
// next start.
struct Kx30LcdEnvBackup
{
    bool existed = false;
    bool isLink = false;     // then content is the link's target
    // A file stands at the name but could not be read: nothing can be put back, and it
    // must not be removed as if it had not been there.
    bool unreadable = false;
    QByteArray content;
};
Kx30LcdEnvBackup kx30BackupLcdEnv(const QString &path);
// Puts the backed-up bytes back (atomically), or removes a file that did not exist.
bool kx30RestoreLcdEnv(const QString &path, const Kx30LcdEnvBackup &backup);

#endif // KX30DISPLAYCONFIG_H
