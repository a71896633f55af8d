#ifndef LAMPSSETUPCONTROLLER_H
#define LAMPSSETUPCONTROLLER_H

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>

// Levels, limits, locks and flags of the body lamps, face lamps, LED lamps and active
// light for the lamp screens.
//
// The writable properties that only store locally have WRITE accessors of their own
// (store...), apart from the invokables that send requests (set...Value), so that a QML
// assignment never sends and a request never changes the shown value.
class LampsSetupController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(uchar bodyLampValue READ bodyLampValue NOTIFY bodyLampValueChanged)
    Q_PROPERTY(uchar bodyLampMinValue READ bodyLampMinValue NOTIFY bodyLampMinValueChanged)
    Q_PROPERTY(uchar bodyLampMaxValue READ bodyLampMaxValue NOTIFY bodyLampMaxValueChanged)
    Q_PROPERTY(bool bodyLampLock READ bodyLampLock NOTIFY bodyLampLockedChanged)
    Q_PROPERTY(uchar faceLampValue READ faceLampValue NOTIFY faceLampValueChanged)
    Q_PROPERTY(uchar faceLampMinValue READ faceLampMinValue NOTIFY faceLampMinValueChanged)
    Q_PROPERTY(uchar faceLampMaxValue READ faceLampMaxValue NOTIFY faceLampMaxValueChanged)
    Q_PROPERTY(bool faceLampLock READ faceLampLock NOTIFY faceLampLockedChanged)
    Q_PROPERTY(uchar ledLampValue READ ledLampValue WRITE storeLedLampValue NOTIFY ledLampValueChanged)
    Q_PROPERTY(uchar ledLampMinValue READ ledLampMinValue WRITE storeLedLampMinValue NOTIFY ledLampMinValueChanged)
    Q_PROPERTY(uchar ledLampMaxValue READ ledLampMaxValue WRITE storeLedLampMaxValue NOTIFY ledLampMaxValueChanged)
    Q_PROPERTY(uchar activeLightValue READ activeLightValue NOTIFY activeLightValueChanged)
    Q_PROPERTY(uchar activeLightMinValue READ activeLightMinValue WRITE storeActiveLightMinValue NOTIFY activeLightMinValueChanged)
    Q_PROPERTY(uchar activeLightMaxValue READ activeLightMaxValue WRITE storeActiveLightMaxValue NOTIFY activeLightMaxValueChanged)
    Q_PROPERTY(bool ledLampLock READ ledLampLock WRITE storeLedLampLock NOTIFY ledLampLockedChanged)
    Q_PROPERTY(bool activeLightLock READ activeLightLock WRITE storeActiveLightLock NOTIFY activeLightLockedChanged)
    Q_PROPERTY(bool faceLampValid READ faceLampValid NOTIFY faceLampValidChanged)
    Q_PROPERTY(bool bodyLampValid READ bodyLampValid NOTIFY bodyLampValidChanged)
    Q_PROPERTY(bool ledLampValid READ ledLampValid NOTIFY ledLampValidChanged)
    Q_PROPERTY(bool ledDelayOff READ ledDelayOff NOTIFY ledDelayOffChanged)
    Q_PROPERTY(bool activeLightValid READ activeLightValid NOTIFY activeLightValidChanged)
    Q_PROPERTY(bool bodyLampDelayOff READ bodyLampDelayOff NOTIFY bodyLampDelayOffChanged)
    Q_PROPERTY(bool bodyLampIsMin READ bodyLampIsMin NOTIFY bodyLampIsMinChanged)
    Q_PROPERTY(bool faceLampDelayOff READ faceLampDelayOff NOTIFY faceLampDelayOffChanged)
    Q_PROPERTY(bool faceLampIsMin READ faceLampIsMin NOTIFY faceLampIsMinChanged)
    Q_PROPERTY(bool ledLampIsMin READ ledLampIsMin NOTIFY ledLampIsMinChanged)
    Q_PROPERTY(bool activeLightDelayOff READ activeLightDelayOff NOTIFY activeLightDelayOffChanged)
    Q_PROPERTY(uchar tanningPerformance READ tanningPerformance WRITE setTanningPerformance NOTIFY tanningPerformanceChanged)

public:
    // The lamp groups of the lamp screens' sliders.
    enum LampGroup { BodyLampGroup = 0, FaceLampGroup = 1, LedLampGroup = 2, ActiveLightGroup = 3 };
    Q_ENUM(LampGroup)
    // What a press (or repeat) of a slider's minus button does with its group.
    enum MinusAction {
        MinusStepDown = 0,        // send the step-down request
        MinusIgnore = 1,          // already off: nothing
        MinusSwitchOff = 2,       // lowest step, may go off at once: switch off
        MinusHoldToSwitchOff = 3, // lowest step with a delayed off: the customer must hold minus
        MinusStayAtLowest = 4     // lowest step above 0: never off from the screen
    };
    Q_ENUM(MinusAction)

    explicit LampsSetupController(QObject *parent = nullptr);

    // The rules of the lamp sliders, from the last reports: the minus button's action,
    // and the level a drag of the track to value asks for (0: switch the group off).
    Q_INVOKABLE int minusAction(int group) const;
    Q_INVOKABLE int dragLevel(int group, int value) const;
    // Where a group's slider stands for the last reported value: an off group (0 or
    // 0x80) at the lowest position 0, any other value as reported.
    Q_INVOKABLE int shownLevel(int group) const;

    uchar bodyLampValue() const { return m_bodyLampValue; }
    uchar bodyLampMinValue() const { return m_bodyLampMinValue; }
    uchar bodyLampMaxValue() const { return m_bodyLampMaxValue; }
    bool bodyLampLock() const { return m_bodyLampLock; }
    uchar faceLampValue() const { return m_faceLampValue; }
    uchar faceLampMinValue() const { return m_faceLampMinValue; }
    uchar faceLampMaxValue() const { return m_faceLampMaxValue; }
    bool faceLampLock() const { return m_faceLampLock; }
    uchar ledLampValue() const { return m_ledLampValue; }
    uchar ledLampMinValue() const { return m_ledLampMinValue; }
    uchar ledLampMaxValue() const { return m_ledLampMaxValue; }
    uchar activeLightValue() const { return m_activeLightValue; }
    uchar activeLightMinValue() const { return m_activeLightMinValue; }
    uchar activeLightMaxValue() const { return m_activeLightMaxValue; }
    bool ledLampLock() const { return m_ledLampLock; }
    bool activeLightLock() const { return m_activeLightLock; }
    bool faceLampValid() const { return m_faceLampValid; }
    bool bodyLampValid() const { return m_bodyLampValid; }
    bool ledLampValid() const { return m_ledLampValid; }
    bool ledDelayOff() const { return m_ledDelayOff; }
    bool activeLightValid() const { return m_activeLightValid; }
    bool bodyLampDelayOff() const { return m_bodyLampDelayOff; }
    bool bodyLampIsMin() const { return m_bodyLampIsMin; }
    bool faceLampDelayOff() const { return m_faceLampDelayOff; }
    bool faceLampIsMin() const { return m_faceLampIsMin; }
    bool ledLampIsMin() const { return m_ledLampIsMin; }
    bool activeLightDelayOff() const { return m_activeLightDelayOff; }
    uchar tanningPerformance() const { return m_tanningPerformance; }

    // Store-locally WRITE accessors: compare, store, emit; no telegram.
    void storeLedLampValue(uchar ledLampValue);
    void storeLedLampMinValue(uchar ledLampMinValue);
    void storeLedLampMaxValue(uchar ledLampMaxValue);
    void storeActiveLightMinValue(uchar activeLightMinValue);
    void storeActiveLightMaxValue(uchar activeLightMaxValue);
    void storeLedLampLock(bool ledLampLock);
    void storeActiveLightLock(bool activeLightLock);

    // Requests to the main control; they never touch the stored values.
    Q_INVOKABLE void setBodyLampValue(uchar bodyLampValue);
    Q_INVOKABLE void sendBodyLampsOff();
    Q_INVOKABLE void setFaceLampValue(uchar faceLampValue);
    Q_INVOKABLE void setLedLampValue(uchar ledLampValue);
    Q_INVOKABLE void setActiveLightValue(uchar activeLightValue);
    Q_INVOKABLE void setTanningPerformance(uchar tanningPerformance);
    Q_INVOKABLE void sendIncreaseBodyLamp();
    Q_INVOKABLE void sendDecreaseBodyLamp();
    Q_INVOKABLE void sendIncreaseFaceLamp();
    Q_INVOKABLE void sendDecreaseFaceLamp();
    Q_INVOKABLE void sendTurnOffFaceLamp();
    Q_INVOKABLE void sendIncreaseLedLamp();
    Q_INVOKABLE void sendDecreaseLedLamp();
    Q_INVOKABLE void sendTurnOffLedLamp();
    Q_INVOKABLE void sendIncreaseActiveLight();
    Q_INVOKABLE void sendDecreaseActiveLight();
    Q_INVOKABLE void sendTurnOffActiveLight();

signals:
    void faceLampValueChanged();
    void faceLampMinValueChanged();
    void faceLampMaxValueChanged();
    void faceLampLockedChanged();
    void faceLampValidChanged();
    void bodyLampValueChanged();
    void bodyLampMinValueChanged();
    void bodyLampMaxValueChanged();
    void bodyLampLockedChanged();
    void bodyLampValidChanged();
    void bodyLampDelayOffChanged();
    void bodyLampIsMinChanged();
    void faceLampDelayOffChanged();
    void faceLampIsMinChanged();
    void ledDelayOffChanged();
    void ledLampIsMinChanged();
    void ledLampValueChanged();
    void ledLampMinValueChanged();
    void ledLampMaxValueChanged();
    void ledLampLockedChanged();
    void ledLampValidChanged();
    void activeLightValueChanged();
    void activeLightMinValueChanged();
    void activeLightMaxValueChanged();
    void activeLightLockedChanged();
    void activeLightValidChanged();
    void activeLightDelayOffChanged();
    void sendTelegramLampValueChanged(uchar cmd, QByteArray data = QByteArray());
    void tanningPerformanceChanged();

private slots:
    void onBodyLampValueChanged(uchar currentBodyLampValue);
    void onBodyLampLockedChanged(bool locked);
    void onBodyLampDelayOffChanged(bool delayed);
    void onBodyLampIsMinChanged(bool bodyLampIsMin);
    void onFaceLampDelayOffChanged(bool delayed);
    void onFaceLampValueChanged(uchar currentFaceLampValue);
    void onFaceLampLockedChanged(bool locked);
    void onFaceLampIsMinChanged(bool faceLampIsMin);
    void onLedLampIsMinChanged(bool ledLampIsMin);
    void onLedValueChanged(uchar currentLedLampValue);
    void onLedLampLockedChanged(bool locked);
    void onLampMinMaxValueChanged(QHash<QString, unsigned char> minMaxValues);
    void onActiveLightValueChanged(uchar currentLedLampValue);
    void onActiveLightDelayOffChanged(bool delayed);
    void onLedDelayOffChanged(bool delayed);
    void onFaceLampValidChanged(bool valid);
    void onBodyLampValidChanged(bool valid);
    void onLedLampValidChanged(bool valid);
    void onActiveLightValidChanged(bool valid);
    void onActiveLightLockedChanged(bool locked);

private:
    uchar m_bodyLampValue;
    uchar m_bodyLampMinValue;
    uchar m_bodyLampMaxValue;
    uchar m_faceLampValue;
    uchar m_faceLampMinValue;
    uchar m_faceLampMaxValue;
    uchar m_ledLampValue;
    uchar m_ledLampMinValue;
    uchar m_ledLampMaxValue;
    uchar m_activeLightValue;
    uchar m_activeLightMinValue;
    uchar m_activeLightMaxValue;
    uchar m_tanningPerformance;
    bool m_bodyLampLock;
    bool m_faceLampLock;
    bool m_ledLampLock;
    bool m_activeLightLock;
    bool m_ledLampValid;
    bool m_activeLightValid;
    bool m_bodyLampValid;
    bool m_faceLampValid;
    bool m_bodyLampIsMin;
    bool m_faceLampIsMin;
    bool m_ledLampIsMin;
    bool m_bodyLampDelayOff;
    bool m_faceLampDelayOff;
    bool m_ledDelayOff;
    bool m_activeLightDelayOff;
};

#endif // LAMPSSETUPCONTROLLER_H
