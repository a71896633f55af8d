#ifndef VIEWSANDOPERATIONCONTROLLERPSM_H
#define VIEWSANDOPERATIONCONTROLLERPSM_H

#include <QObject>
#include <QString>
#include <QTime>
#include <QDate>
#include <QTimer>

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

public:
    explicit ViewsAndOperationControllerPsm(QObject* parent = nullptr);
    ~ViewsAndOperationControllerPsm() override;

    Q_INVOKABLE void initView() override;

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
