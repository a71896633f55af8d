#ifndef ERRORCONTROLLER_H
#define ERRORCONTROLLER_H

#include <QByteArrayList>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QVariantList>

// Turns the main control's error lists into what the error screens show
// ("errorController"): the cycling error text, the current info codes of the
// second list and the info-button flag; holds the source texts of the info
// codes and device states.
class ErrorController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)
    Q_PROPERTY(bool showErrorInfoButton READ showErrorInfoButton NOTIFY showError2InfoButtonChanged)
    Q_PROPERTY(QVariantList currentErrorCodes READ currentErrorCodes NOTIFY currentErrorCodesChanged)

public:
    static constexpr int kCycleIntervalMs = 1000;

    explicit ErrorController(QObject* parent = nullptr);

    QString error() const { return m_error; }
    bool showErrorInfoButton() const { return m_showErrorInfoButton; }
    QVariantList currentErrorCodes() const;

    Q_INVOKABLE void requestErrorHistory();
    Q_INVOKABLE void requestErrorHistoryInfo();
    Q_INVOKABLE QString convertDeviceState(uint16_t deviceState);
    Q_INVOKABLE QString convertInfoCode(uint16_t errorCode);

    // Whether an info code has a text of its own (the others share the
    // service-contact text).
    static bool hasInfoCodeText(uint16_t errorCode);

    int cycleIndex() const { return m_cycleIndex; }
    bool isCycling() const { return m_cycleTimer.isActive(); }

signals:
    void errorChanged();
    void showError2InfoButtonChanged();
    void errorDateTimesChanged();
    void errorInfoCodesChanged();
    void errorDeviceStatesChanged();
    void currentErrorCodesChanged();

public slots:
    void onError2ShowInfoButtonChanged(bool currentState);

private slots:
    void onErrorListChanged(QByteArrayList errors);
    void onErrors2ListChanged(QByteArrayList errors2);
    void handleErrorTimerTO();

private:
    QString m_error;
    QByteArrayList m_errorList;
    QByteArrayList m_error2List;
    QList<uint16_t> m_errorCodes;
    QVariantList m_currentErrorCodes;
    QTimer m_cycleTimer;
    int m_cycleIndex = -1;
    bool m_showErrorInfoButton = false;
};

// Declared for the emergency-off button; no screen uses it.
class EmergencyController : public QObject
{
    Q_OBJECT
public:
    explicit EmergencyController(QObject* parent = nullptr)
        : QObject(parent)
    {
    }
    Q_INVOKABLE void emergencyOff();
};

#endif // ERRORCONTROLLER_H
