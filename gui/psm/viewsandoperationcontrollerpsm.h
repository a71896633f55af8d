#ifndef VIEWSANDOPERATIONCONTROLLERPSM_H
#define VIEWSANDOPERATIONCONTROLLERPSM_H

#include <QObject>
#include <QString>
#include <QTime>
#include <QDate>
#include <QVariant>
#include <QTimer>
#include <QVariantList>

#include <cstdint>

#include "psmcontrollerinterface.h"

// The views and operation page: clock and date, display flags, key tones, session times.
// While it exists it reads the main control's clock every second.
// A page controller of the service-menu data controller: the data controller's
// signals feed its slots; initView() reads the page's paragraphs.
class ViewsAndOperationControllerPsm : public PsmControllerInterface
{
    Q_OBJECT
    Q_PROPERTY(QString currentTime READ currentTime NOTIFY currentTimeChanged)
    Q_PROPERTY(QString currentDate READ currentDate NOTIFY currentDateChanged)
    Q_PROPERTY(bool displayTime12hMode READ displayTime12hMode NOTIFY displayTime12hModeChanged)
    Q_PROPERTY(bool winterSettingsActive READ winterSettingsActive NOTIFY winterSettingsActiveChanged)
    Q_PROPERTY(uint8_t keyTone READ keyTone NOTIFY keyToneChanged)
    Q_PROPERTY(uint8_t keyToneVolume READ keyToneVolume NOTIFY keyToneVolumeChanged)
    Q_PROPERTY(bool cleaningConfirmation READ cleaningConfirmation NOTIFY cleaningConfirmationChanged)
    Q_PROPERTY(uint8_t maxSessionTime READ maxSessionTime NOTIFY maxSessionTimeChanged)
    Q_PROPERTY(uint16_t autoStartDelay READ autoStartDelay NOTIFY autoStartDelayChanged)
    Q_PROPERTY(uint8_t defaultSessionProgram READ defaultSessionProgram NOTIFY defaultSessionProgramChanged)
    Q_PROPERTY(uint8_t sensorTargetTime READ sensorTargetTime NOTIFY sensorTargetTimeChanged)
    Q_PROPERTY(uint8_t preConditioningTime READ preConditioningTime NOTIFY preConditioningTimeChanged)
    Q_PROPERTY(uint8_t postConditioningTime READ postConditioningTime NOTIFY postConditioningTimeChanged)
    Q_PROPERTY(bool isSummerPeriod READ isSummerPeriod WRITE setIsSummerPeriod NOTIFY summerPeriodChanged)

public:
    // Which names the session programs have on this device (program texts and
    // the rows of the program choice).
    enum ProgramSet {
        OtherPrograms = 0,
        Tavoli4Programs = 1,
        CalveraPrograms = 2
    };
    Q_ENUM(ProgramSet)

    explicit ViewsAndOperationControllerPsm(QObject* parent = nullptr);
    ~ViewsAndOperationControllerPsm() override;

    Q_INVOKABLE void initView() override;

    bool isSummerPeriod() const { return m_isSummerPeriod; }
    // Kept for the page only; nothing is sent.
    void setIsSummerPeriod(bool isSummerPeriod);

    // "hh:mm" and "dd mm yyyy" as the keypads deliver them. Date and time go out
    // together through paragraph 25, and only while both are valid (the other
    // half comes from the main control's last clock answer) and the year is
    // 2000 to 2099; then the date is read again.
    Q_INVOKABLE void setCurrentTime(const QString& newTime);
    Q_INVOKABLE void setCurrentDate(const QString& newDate);
    // Paragraph 225 bits 6, 5 and 2, read-modify-write on the data controller's copy.
    Q_INVOKABLE void setDisplayTime12hMode(bool displayTime12hMode);
    Q_INVOKABLE void setWinterSettingsActive(bool winterSettingsActive);
    Q_INVOKABLE void setCleaningConfirmation(bool cleaningConfirmation);
    Q_INVOKABLE void setKeyTone(uint8_t newKeyToneVal);
    Q_INVOKABLE void setKeyToneVolume(uint8_t keyToneVolume);
    Q_INVOKABLE void setMaxSessionTime(uint8_t maxSessionTime);
    // Seconds; the main control keeps units of 2 s.
    Q_INVOKABLE void setAutoStartDelay(uint16_t autoStartDelay);
    // Byte 18 of the program table (paragraph 294), the rest as last answered. False
    // when nothing was sent (no answer yet, or one too short to hold the program): the
    // choice then shows nothing of its own.
    Q_INVOKABLE bool setDefaultSessionProgram(uint8_t defaultSessionProgram);
    Q_INVOKABLE void setSensorTargetTime(uint8_t sensorTargetTime);
    Q_INVOKABLE void setPreConditioningTime(uint8_t preConditioningTime);
    Q_INVOKABLE void setPostConditioningTime(uint8_t postConditioningTime);
    // The keypads' OK by attribute key ("time", "date", "keyTone",
    // "maxSessionTime", "autoStartDelay", "sensorTargetTime",
    // "preConditioningTime", "postConditioningTime"). False (nothing sent) for
    // another key or a text outside the key's range.
    Q_INVOKABLE bool acceptKeypadValue(const QString& attributeKeyName, const QString& text);
    // The number a numeric keypad entry stands for (the seconds of "autoStartDelay",
    // down to the paragraph's steps of two seconds), as acceptKeypadValue writes it, and for "time" and "date" the text the row shows
    // for the answer ("07:05", the date in the menu's language); undefined when
    // acceptKeypadValue writes nothing for the text.
    Q_INVOKABLE QVariant keypadEntryValue(const QString& attributeKeyName, const QString& text) const;

    // The name of a session program (140 to 144, 255) on this kind of device;
    // empty for a number the device does not have.
    Q_INVOKABLE QString defaultSessionProgramText(int program, int programSet) const;
    // The rows of the program choice, top to bottom: maps with "text" and "value".
    Q_INVOKABLE QVariantList defaultSessionProgramOptions(int programSet) const;

    QString currentTime() const;
    QString currentDate() const;
    bool displayTime12hMode() const;
    bool winterSettingsActive() const;
    uint8_t keyTone() const;
    uint8_t keyToneVolume() const;
    bool cleaningConfirmation() const;
    uint8_t maxSessionTime() const;
    uint16_t autoStartDelay() const;
    uint8_t defaultSessionProgram() const;
    uint8_t sensorTargetTime() const;
    uint8_t preConditioningTime() const;
    uint8_t postConditioningTime() const;

    // The clock read every second; the interval is 1000 ms.
    QTimer* timeRequestTimer() const { return m_timeRequestTimer; }

signals:
    void currentTimeChanged();
    void currentDateChanged();
    void displayTime12hModeChanged();
    void winterSettingsActiveChanged();
    void keyToneChanged();
    void keyToneVolumeChanged();
    void cleaningConfirmationChanged();
    void maxSessionTimeChanged();
    void autoStartDelayChanged();
    void defaultSessionProgramChanged();
    void sensorTargetTimeChanged();
    void preConditioningTimeChanged();
    void postConditioningTimeChanged();
    void summerPeriodChanged();
    void intensityChoiceChanged();

public slots:
    void onCurrentTimeChanged(const QTime& value);
    void onCurrentDateChanged(const QDate& value);
    void onDisplayTime12hModeChanged(bool value);
    void onSetWinterSettingsActiveChanged(bool value);
    void onKeyToneChanged(uchar value);
    void onKeyToneVolumeChanged(uchar value);
    void onCleaningConfirmationChanged(bool value);
    void onMaxSessionTimeChanged(uchar value);
    void onAutoStartDelayChanged(ushort value);
    void onDefaultSessionProgramChanged(uchar value);
    void onSensorTargetTimeChanged(uchar value);
    void onPreConditioningTimeChanged(uchar value);
    void onPostConditioningTimeChanged(uchar value);

private slots:
    void onRequestTime();

private:
    void writeDateAndTime();
    // A date as the page shows it, in the menu's language.
    static QString dateText(const QDate& date);

    bool m_isSummerPeriod = false;
    QTime m_currentTime;
    QDate m_currentDate;
    bool m_displayTime12hMode = false;
    bool m_winterSettingsActive = false;
    uint8_t m_keyTone = 0;
    uint8_t m_keyToneVolume = 0;
    bool m_cleaningConfirmation = false;
    uint8_t m_maxSessionTime = 0;
    uint16_t m_autoStartDelay = 0;
    uint8_t m_defaultSessionProgram = 0;
    uint8_t m_sensorTargetTime = 0;
    uint8_t m_preConditioningTime = 0;
    uint8_t m_postConditioningTime = 0;
    QTime m_timeToSend;
    QDate m_dateToSend;
    QTimer* m_timeRequestTimer = nullptr;
};

#endif // VIEWSANDOPERATIONCONTROLLERPSM_H
