#ifndef AIRCONDITIONCONTROLLER_H
#define AIRCONDITIONCONTROLLER_H

#include <QObject>

// Air condition on/off of the air-condition screen.
class AirConditionController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool airConditionState READ airConditionState NOTIFY airConditionStateChanged)
    Q_PROPERTY(bool airConditionValid READ airConditionValid NOTIFY airConditionValidChanged)
    // The main control switches the unit off only after a delay: the screen makes the
    // customer hold the off button.
    Q_PROPERTY(bool airConditionDelayOff READ airConditionDelayOff NOTIFY airConditionDelayOffChanged)

public:
    explicit AirConditionController(QObject *parent = nullptr);

    bool airConditionState() const { return m_airConditionState; }
    bool airConditionValid() const { return m_airConditionValid; }
    bool airConditionDelayOff() const { return m_airConditionDelayOff; }

    Q_INVOKABLE void setAirConditionState(bool airConditionState);

signals:
    void airConditionStateChanged();
    void airConditionValidChanged();
    void airConditionDelayOffChanged();

public slots:
    void onAirConditionStateChanged(bool airConditionState);
    void onAirConditionValidChanged(bool airConditionValid);
    void onAirConditionDelayOffChanged(bool airConditionDelayOff);

private:
    bool m_airConditionState;
    bool m_airConditionValid;
    bool m_airConditionDelayOff;
};

#endif // AIRCONDITIONCONTROLLER_H
