#ifndef KX30TELEGRAMMANAGER_H
#define KX30TELEGRAMMANAGER_H

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <cstdint>

#include "kx30loglimiter.h"
#include "kx30telegram.h"
#include "pendingbitwrites.h"

class QThread;
class CalculateCRC32Thread;

namespace Kx30Ui {
class SettingsBase;
}

// The GUI's telegram hub: every telegram the GUI sends is numbered and built here and
// handed to the broker client through telegramToSend; every received telegram enters
// through onTelegramArrived and goes to the decoder of its sender. It also holds the
// QML-facing flags and texts, the unit status reported to the main control, the
// start-up request timer and the software checksum. One instance per process.
class Kx30TelegramManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool hasKalvor READ hasKalvor NOTIFY hasKalvorChanged)
    Q_PROPERTY(bool isTanningSession READ isTanningSession NOTIFY isTanningSessionChanged)
    Q_PROPERTY(QString masterCode READ masterCode NOTIFY masterCodeChanged)
    Q_PROPERTY(QString nfcCardGroup READ nfcCardGroup NOTIFY nfcCardGroupChanged)
    Q_PROPERTY(QString cooldownTime READ cooldownTime NOTIFY cooldownTimeChanged)
    Q_PROPERTY(bool isCoolingState READ isCoolingState NOTIFY isCoolingStateChanged)
    Q_PROPERTY(bool isCleanDeviceState READ isCleanDeviceState NOTIFY isCleanDeviceStateChanged)
    Q_PROPERTY(bool isGraphicalUIActive READ isGraphicalUIActive NOTIFY isGraphicalUIActiveChanged)
    Q_PROPERTY(bool voiceControl READ voiceControl NOTIFY voiceControlStateChanged)
    Q_PROPERTY(bool hasVoiceControl READ hasVoiceControl NOTIFY hasVoiceControlChanged)
    Q_PROPERTY(bool disableInternalPsmLogin READ disableInternalPsmLogin NOTIFY disableInternalPsmLoginChanged)
    Q_PROPERTY(bool hideServiceInfo READ hideServiceInfo NOTIFY hideServiceInfoChanged)
    Q_PROPERTY(bool ecoSaveActive READ ecoSaveActive NOTIFY ecoSaveActiveChanged)

public:
    static Kx30TelegramManager *getInstance();

    // ---- property getters and setters
    bool hasKalvor() const { return m_hasKalvor; }
    void setHasKalvor(bool hasKalvor);
    bool isTanningSession() const { return m_isTanningSession; }
    void setIsTanningSession(bool isTanningSession);
    QString masterCode() const { return m_masterCode; }
    QString nfcCardGroup() const { return m_nfcCardGroup; }
    QString cooldownTime() const { return m_cooldownTime; }
    bool isCoolingState() const { return m_isCoolingState; }
    void setIsCoolingState(bool isCoolingState);
    bool isCleanDeviceState() const { return m_isCleanDeviceState; }
    void setIsCleanDeviceState(bool isCleanDeviceState);
    bool isGraphicalUIActive() const { return m_isGraphicalUIActive; }
    void setIsGraphicalUIActive(bool active);
    bool voiceControl() const { return m_voiceControl; }
    bool hasVoiceControl() const { return m_hasVoiceControl; }
    void setHasVoiceControl(bool hasVoiceControl);
    bool disableInternalPsmLogin() const { return m_disableInternalPsmLogin; }
    bool hideServiceInfo() const { return m_hideServiceInfo; }
    bool ecoSaveActive() const { return m_ecoSaveActive; }

    // ---- accessors for the decoders
    uint16_t functionalConfigTwo() const { return m_functionalConfigTwo; }
    // A report of paragraph 406; it also ends every pending option write (see below).
    void setFunctionalConfigTwo(uint16_t value);
    // Writes one option bit of paragraph 406. A write's bit stays pending on the last
    // report until the next report replaces it, so two quick writes keep both bits. A
    // write no report confirms gives way after functionalConfigTwoHoldMs(): its bit
    // goes back to the last report, and that bit's signal comes again with it
    // (functionalConfigTwoGaveWay for the bits shown elsewhere), so the switch that
    // showed the entry shows the device's state at the same moment and later writes
    // carry what it shows. Before the first report nothing is sent: the other bits are
    // unknown. The result tells whether a write went out.
    bool writeFunctionalConfigTwoBit(int bit, bool on);
    // How long an unconfirmed option write stays pending (6000 ms); the service menu
    // keeps it equal to its other bit writes' hold.
    void setFunctionalConfigTwoHoldMs(int milliseconds) { m_functionalConfigTwoHoldMs = milliseconds; }
    int functionalConfigTwoHoldMs() const { return m_functionalConfigTwoHoldMs; }
    uint16_t unitStatus() const { return m_unitStatus; }
    QByteArray versionRecord() const { return m_versionRecord; }
    uint32_t softwareChecksum() const { return m_softwareChecksum; }
    uint16_t currentMedium() const { return m_currentMedium; }
    bool updateFlag() const { return m_updateFlag; }
    void setUpdateFlag(bool updateFlag);
    QTimer *updateFlagTimer() { return &m_updateFlagTimer; }
    // Sets the flag and (re)starts the update-flag timer with the configured time
    // (3000 ms unless changed, e.g. by tests).
    void startUpdateFlagWindow();
    void setUpdateFlagWindow(int milliseconds) { m_updateFlagWindow = milliseconds; }
    int updateFlagWindow() const { return m_updateFlagWindow; }

    // Rate-limit windows of the touch sound (100 ms) and the red-light reduction (500 ms).
    void setTouchSoundInterval(int milliseconds);
    void setReduceRedLightInterval(int milliseconds) { m_reduceRedLightInterval = milliseconds; }
    int touchSoundInterval() const { return m_playTouchSoundTimer.interval(); }
    int reduceRedLightInterval() const { return m_reduceRedLightInterval; }
    // How long rebootBaseboard waits for the reboot command (3000 ms).
    void setRebootTimeout(int milliseconds) { m_rebootTimeout = milliseconds; }
    // Log lines that received telegrams can cause, each kind at most once per interval
    // (1000 ms) with the number of events; the decoders use them.
    // Lines of the decoders that a stream of telegrams could repeat, limited per kind.
    enum DecoderLog {
        LogNoHandler, LogUnknownTanningStatus, LogNoSoftwareId, LogDefaultMasterCode, LogDefaultNfcGroup,
        LogNoParameterSignal, LogValueOutOfRange, LogAnswerTooShort, LogServiceMenuAnswerTooShort,
        LogAnswerNotUsed, DecoderLogKinds
    };
    Kx30Link::LogLimiter &decoderLog(DecoderLog kind) { return m_decoderLogs[kind]; }
    void setLogInterval(int milliseconds);
    // Selections of a medium are shown at once up to a burst (5); beyond it at most one
    // per interval (250 ms), the newest one, the others are skipped: each shown medium
    // costs a screen and a player, and only the newest selection matters. A medium on
    // show when a selection has to wait is stopped at once.
    void setMediumSelectionLimit(int burst, int intervalMs);
    // Shortest time between two requests for start-up data still missing (1000 ms).
    void setStartupAskInterval(int milliseconds) { m_startupAskInterval = milliseconds; }
    int startupAskInterval() const { return m_startupAskInterval; }

    // ---- requests and commands that QML does not call
    void requestDeviceType();
    void requestGuiDeviceType();
    void setMasterCode(const QString &text);
    void setNfcCardGroup(const QString &text);
    void setCurrentMedium(uint16_t medium);

    // The service-menu code used when the main control reports none. It is the value
    // of a setting in a file only its owner can read; the built-in default applies
    // when the setting is missing. Never logged.
    static QString defaultMasterCode();
    static QString defaultMasterCodeSettingsPath();

    // The 24-byte software version record from the "versions/..." keys.
    static QByteArray buildVersionRecord(Kx30Ui::SettingsBase *settings);
    // "mm:ss" of a cool-down time in seconds, like the session countdown: 3600 s is "60:00".
    static QString cooldownText(uint16_t seconds);

    // ---- QML invokables
    Q_INVOKABLE void onPlayTouchSound();
    Q_INVOKABLE void requestAudioDirList();
    Q_INVOKABLE void requestEnabledAudioSources();
    Q_INVOKABLE void requestFunctionalConfigTwoTelegram();
    Q_INVOKABLE void requestFactoryOperationTelegram();
    Q_INVOKABLE void sendLampsOn();
    Q_INVOKABLE void sendLampsOff();
    Q_INVOKABLE void sendReduceRedLight();
    Q_INVOKABLE void sendReset();
    Q_INVOKABLE void raiseRedLightBackToDefault();
    Q_INVOKABLE void requestMasterCode();
    Q_INVOKABLE void requestLanguage();
    Q_INVOKABLE void enterAndRefreshPsmMode();
    Q_INVOKABLE void stopPsmMode();
    Q_INVOKABLE bool isLoggedInPsm();
    Q_INVOKABLE bool isInternalDisplay();
    Q_INVOKABLE void rebootBaseboard();
    Q_INVOKABLE bool isPsmLoginView();
    Q_INVOKABLE void setIsPsmLoginView(bool isInLoginView);
    Q_INVOKABLE void setDisableInternalPsmLogin(bool disableInternalPsmLogin);
    Q_INVOKABLE void setHideServiceInfo(bool hideServiceInfo);
    Q_INVOKABLE void setEcoSaveActive(bool ecoSaveActive);
    Q_INVOKABLE void startDemoMode();
    Q_INVOKABLE void sendUnitStatusTelegram(uint16_t bitToSet, bool val);
    Q_INVOKABLE void setVoiceControl(bool voiceControl);
    Q_INVOKABLE void sendMessageToInternalDisplay(QString text);

signals:
    void hasKalvorChanged();
    void isTanningSessionChanged();
    void masterCodeChanged();
    void nfcCardGroupChanged();
    // Every report of the NFC card group, changed or not (an entry shown until then
    // gives way to it).
    void nfcCardGroupAnswered();
    void cooldownTimeChanged();
    void isCoolingStateChanged();
    void isCleanDeviceStateChanged();
    void isGraphicalUIActiveChanged(bool active);
    void voiceControlStateChanged(bool voiceControlState);
    void hasVoiceControlChanged();
    void disableInternalPsmLoginChanged();
    void hideServiceInfoChanged();
    void ecoSaveActiveChanged();

    void startApplication();
    void telegramToSend(kx30Telegram &telegram);
    void sendMainControlTelegram(uchar cmd, QByteArray data = QByteArray());
    void sendAudioControllerTelegram(uchar cmd, QByteArray data = QByteArray());
    void sendInternalDisplayTelegram(uchar cmd, QByteArray data = QByteArray());
    void sendExternalDisplayTelegram(uchar cmd, QByteArray data = QByteArray());
    void psmDataControllerInitialized();
    // Option writes of paragraph 406 gave way: the bits in mask are back at the
    // reported value. The manager's own option signals have come again already.
    void functionalConfigTwoGaveWay(uint16_t reported, uint16_t mask);
    void startSelectedMedium();
    void stopPlayVideo();

public slots:
    void onTelegramArrived(kx30Telegram telegram);
    void onTelegramToSendToMainControl(uchar cmd, QByteArray data = QByteArray());
    void onTelegramToSendToAudioController(uchar cmd, QByteArray data = QByteArray());
    void onTelegramToSendToBluetoothController(uchar cmd, QByteArray data = QByteArray());
    void onTelegramToSendToInternalDisplay(uchar cmd, QByteArray data = QByteArray());
    void onTelegramToSendToExternalDisplay(uchar cmd, QByteArray data = QByteArray());
    void onVoiceGuideTrackToPlay(uint16_t track);
    void onErrorTelegram(QString error);
    void onSessionModeEntered();
    void onPsmModeActiveChanged(bool active);
    void onSetMasterCode(QString currentMasterCode);
    void onSetNfcCardGroup(QString currentValue);
    void onVoiceControlChanged(bool voiceControl);
    void onDisableInternalPsmLoginChanged(bool disableInternalPsmLogin);
    void onHideServiceInfoChanged(bool hideServiceInfo);
    void onEcoSaveActiveChanged(bool ecoSaveActive);
    void onCrc32ThreadFinished(uint32_t crc32Val);
    void onCalculateCrc32Error(QString error);
    // The broker client registered (again): everything sent before went nowhere, so the
    // start-up requests go out once more.
    void onBrokerRegistered();

private slots:
    void onResetPreventReduceRedLight();
    void onCooldownChanged(uint16_t cooldownTime);
    void onSendRequestTelegrams();
    void onSetUpdateFlag();
    void onPlayTouchSoundTimerTimedOut();

private:
    Kx30TelegramManager();
    ~Kx30TelegramManager() override;
    Q_DISABLE_COPY(Kx30TelegramManager)

    void buildAndSend(uchar receiver, uchar cmd, const QByteArray &data);
    void requestParagraph(uint16_t number);
    void sendUnitCommand(uchar unit, uchar value);
    void writeFourDigitParagraph(uint16_t paragraph, const QString &text, const char *what,
                                 const char *function);
    void stopChecksumThread();
    // Hands the current medium to the media library and the display.
    void applyCurrentMedium();
    void startMediumSlots();
    void onMediumSelectionSlot();
    // Asks the main control for the start-up data: language, device type and the
    // device-not-ready report, which makes it send what a starting display needs.
    void askForStartupData();
    // The GUI variant (paragraph 422) is asked for again with the start-up ticks while it
    // is unanswered, at most once per start-up ask interval, and no longer once the
    // start-up has completed.
    void askForGuiDeviceTypeAgain();
    // Unconfirmed option writes of 406 gave way: their bits' signals come again with
    // the last report.
    void functionalConfigTwoBitsGaveWay(uint16_t mask);

    QMutex m_telegramMutex;
    QByteArray m_versionRecord;
    bool m_reduceRedLightPending = false;
    bool m_hasKalvor = false;
    bool m_isTanningSession = false;
    bool m_isCoolingState = false;
    bool m_isCleanDeviceState = false;
    bool m_loggedIn = false;
    bool m_loginView = false;
    bool m_updateFlag = false;
    bool m_isGraphicalUIActive = false;
    bool m_voiceControl = false;
    bool m_hasVoiceControl = false;
    bool m_touchSoundAllowed = true;
    bool m_lastUnitStatusValue = true;
    bool m_hideServiceInfo = false;
    bool m_disableInternalPsmLogin = false;
    bool m_ecoSaveActive = false;
    bool m_hasLastUnitStatusChange = false;
    uint16_t m_lastUnitStatusBit = 0;
    QString m_masterCode;
    QString m_nfcCardGroup;
    QString m_cooldownTime;
    QTimer *m_requestTimer = nullptr;
    QElapsedTimer m_lastStartupAsk;
    QElapsedTimer m_lastGuiDeviceTypeAsk; // valid once someone asked for paragraph 422
    bool m_guiDeviceTypeAnswered = false;
    QHash<QString, Kx30Link::LogLimiter> m_decoderErrorLogs;
    Kx30Link::LogLimiter m_decoderLogs[DecoderLogKinds];
    int m_logInterval = 1000;
    int m_startupAskInterval = 1000;
    QTimer m_updateFlagTimer;
    QTimer m_playTouchSoundTimer;
    uint16_t m_unitStatus = 0x80;
    uint16_t m_currentMedium = 0;
    // Medium selections: credit for immediate ones, refilled one per interval.
    QTimer *m_mediumSlotTimer = nullptr;
    int m_mediumBurst = 5;
    int m_mediumInterval = 250;
    int m_mediumCredit = 5;
    bool m_mediumPending = false;
    bool m_mediumShowing = false;  // the last medium handed on exists and was not stopped
    uint16_t m_functionalConfigTwo = 0;
    bool m_functionalConfigTwoKnown = false;
    PendingBitWrites m_functionalConfigTwoPending;
    int m_functionalConfigTwoHoldMs = 6000;
    uint32_t m_softwareChecksum = 0;
    int m_updateFlagWindow = 3000;
    int m_reduceRedLightInterval = 500;
    int m_rebootTimeout = 3000;
    QPointer<QThread> m_crcThread;
    QPointer<CalculateCRC32Thread> m_crcWorker;
};

#endif // KX30TELEGRAMMANAGER_H
