#ifndef KX30_SIMDEVICE_H
#define KX30_SIMDEVICE_H

// The simulated main control at the telegram level: a small model of the tanning device.
// It reports what a real main control reports (tanning status, unit states, comfort
// records, paragraph answers), follows the displays' unit commands with unit-state reports,
// stores paragraph writes, and runs scenarios. The link level stays in simlink.

#include "simresponder.h"

#include <QElapsedTimer>
#include <QHash>
#include <QMap>
#include <QObject>
#include <QVector>

class QTimer;

namespace Kx30Sim {

class SimConsole;

// Telegram commands of the device's vocabulary.
namespace Cmd {
constexpr quint8 UnitStatus = 0x00;      // display -> main control
constexpr quint8 TanningStatus = 0x20;
constexpr quint8 UnitState = 0x21;
constexpr quint8 ComfortStates = 0x22;
constexpr quint8 ErrorList = 0x23;
constexpr quint8 UpdateProgress = 0x24;
constexpr quint8 ErrorList2 = 0x25;
constexpr quint8 ParagraphWrite = 0xA9;
constexpr quint8 ParagraphReset = 0xAA;
constexpr quint8 MediaSelection = 0xB0;  // main control -> display; comfort setting the other way
constexpr quint8 UnitCommand = 0xB1;     // display -> main control; NFC result the other way
constexpr quint8 ServiceMode = 0xB2;
constexpr quint8 Reboot = 0xE1;
} // namespace Cmd

constexpr quint8 kInternalDisplay = 0xC8;
constexpr quint8 kExternalDisplay = 0x94;
constexpr quint8 kAudioController = 0xF2;
constexpr quint8 kBroadcast = 0x00; // spontaneous reports; every display listens to it

class DeviceModel : public QObject
{
    Q_OBJECT
public:
    DeviceModel(PtyMainControl *sim, Responder *responder, QObject *parent = nullptr);

    // --- what the device is -----------------------------------------------------------
    void setLanguage(quint8 language);        // paragraph 321
    void setDeviceModel(quint8 code);         // paragraph 407, the main control's own code
    void setCustomerVariant(quint16 variant); // paragraph 161
    void setGuiDeviceType(quint8 type);       // paragraph 422
    quint8 language() const;

    // --- tanning status -----------------------------------------------------------------
    quint8 status() const { return m_status; }
    int sessionSeconds() const { return m_sessionSeconds; }
    int coolDownSeconds() const { return m_coolSeconds; }
    quint32 statusFlags() const { return m_flags; }
    void setStatusFlags(quint32 flags);
    void setStatus(quint8 status);            // reports at once
    void startSession(int seconds = 600);     // 'B'; counts down, then cool-down
    void coolDown(int seconds = 180);         // 'N'; counts down, then standby
    void standby();                           // 'F'
    void waitForCleaning();                   // 'R'
    void emergency();                         // 0x10
    void booting();                           // 0x11
    void setErrors(const QByteArray &codes);  // 0x23 list and 'S' (empty: list cleared, standby)
    void setErrors2(const QVector<quint16> &codes); // 0x25 list and 'S'
    // Tanning status period; counts the session and cool-down down once a second. 0 stops.
    void setReportIntervalMs(int ms);
    // Medium the displays show when a cool-down starts (command 0xB0); 0 selects none.
    void setCoolingMedium(quint16 medium) { m_coolingMedium = medium; }

    // --- units --------------------------------------------------------------------------
    // Data bytes of the unit's 0x21 report (id first); empty for an unknown unit.
    QByteArray unitState(quint8 id) const;
    void setUnitState(const QByteArray &data); // replaces and reports
    // Applies a unit command [id, value] as if a display had sent it; reports the result.
    // Returns false for a unit the model does not know.
    bool applyUnitCommand(quint8 id, quint8 value);
    QByteArray comfortRecord(quint8 code) const;

    // --- reports ------------------------------------------------------------------------
    // Everything a display waits for at start: status, program and Velnix unit states,
    // the other units, paragraph answers 161, 321, 407 and 422, comfort records.
    void pushStartup(quint8 receiver = kBroadcast);
    void reportStatus();
    void reportUnit(quint8 id, quint8 receiver = kBroadcast);
    void reportComfort();
    void reportParagraph(quint16 number, quint8 receiver = kBroadcast);
    // A parameter write (0xA9) is stored and, while this is on (the default), answered
    // at once with the paragraph's new value.
    void setWriteEcho(bool on) { m_writeEcho = on; }
    bool writeEcho() const { return m_writeEcho; }
    void send(quint8 receiver, quint8 cmd, const QByteArray &data);
    int startupPushes() const { return m_pushes; }

    // --- scenarios ----------------------------------------------------------------------
    // Lines: a console command (run in order); "wait <ms>"; "at <ms> <command>" (ms after
    // the scenario started); "on <cmd> [<data prefix>] => <command>" (every time such a
    // telegram arrives; hex bytes); "once ..." the same, the first time only.
    bool runScenario(const QString &path, QString *error);
    bool runScenarioText(const QString &text, QString *error);

    // Adds the device commands to a console; scenarios run their lines through it.
    void attachConsole(SimConsole *console);

signals:
    void statusChanged(quint8 status);
    void unitChanged(quint8 id);
    void paragraphWritten(quint16 number, const QByteArray &value);

private:
    enum class Kind { Fan, Lamp, Switch, Kalvor, Brumix, Volume, Music, Velnix, Program, Plain, Audio, TanningLamps };
    struct Unit
    {
        Kind kind;
        QByteArray data; // the 0x21 data bytes, id first
    };
    struct Trigger
    {
        quint8 cmd;
        QByteArray prefix;
        QString command;
        bool once;
    };
    struct Step
    {
        int waitMs = 0;
        QString command;
    };

    void onTelegram(const QByteArray &wire, quint8 tid);
    void onTick();
    void noteDisplay(quint8 address, bool notReady, bool startupRead, quint8 tid);
    bool deviceCommand(const QString &cmd, const QStringList &args, bool *handled);
    void runSteps();
    void runCommand(const QString &line);
    void initUnits();
    void initParagraphs();

    PtyMainControl *m_sim;
    Responder *m_responder;
    SimConsole *m_console = nullptr;
    QMap<quint8, Unit> m_units;
    QMap<quint8, QByteArray> m_comfort; // code -> [code, value, flags]
    quint8 m_status = 'F';
    int m_sessionSeconds = 0;
    int m_coolSeconds = 0;
    quint16 m_coolingMedium = 0;
    quint32 m_flags = 1u << 24; // graphical user interface active
    QByteArray m_errors;
    QVector<quint16> m_errors2;
    QTimer *m_tick = nullptr;
    QElapsedTimer m_clock;
    qint64 m_nextSecondMs = 0;
    QHash<quint8, qint64> m_lastPushMs; // per display address
    int m_pushes = 0;
    bool m_writeEcho = true;
    QList<Trigger> m_triggers;
    QList<Step> m_steps;
    bool m_stepsRunning = false;
    QString m_musicTitle = QStringLiteral("Summer Breeze");
    int m_trackNo = 1;
};

} // namespace Kx30Sim

#endif // KX30_SIMDEVICE_H
