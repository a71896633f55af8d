/*
 * Read-only maintenance flags for QML, with one invokable method for the acknowledgement. A flag
 * travels from a cache signal through its private slot into the member, and from there through the
 * notify signal and the getter to the screen. The properties have no WRITE accessor, so a screen
 * can show a hint but not dismiss it by assignment.
 */
#ifndef DEVICEMAINTENANCECONTROLLER_H
#define DEVICEMAINTENANCECONTROLLER_H

#include <QObject>

// Maintenance hints of both displays and the "device cleaned" acknowledgement.
// (The two "Operting" names are spelled as the screens bind them.)
class DeviceMaintenanceController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool lampsOperatingHoursExpired READ lampsOperatingHoursExpired NOTIFY lampsOperatingHoursExpiredChanged)
    Q_PROPERTY(bool lampOutputReduced READ lampOutputReduced NOTIFY lampOutputReducedChanged)
    Q_PROPERTY(bool highPressureLampsOpertingHoursExpired READ highPressureLampsOpertingHoursExpired NOTIFY highPressureLampsOpertingHoursExpiredChanged)
    Q_PROPERTY(bool shoulderTannerLampsOpertingHoursExpired READ shoulderTannerLampsOpertingHoursExpired NOTIFY shoulderTannerLampsOpertingHoursExpiredChanged)
    Q_PROPERTY(bool airFilterOperatingHoursExpired READ airFilterOperatingHoursExpired NOTIFY airFilterOperatingHoursExpiredChanged)
    Q_PROPERTY(bool airConditionOperatingHoursExpired READ airConditionOperatingHoursExpired NOTIFY airConditionOperatingHoursExpiredChanged)
    Q_PROPERTY(bool brumixOperatingHoursExpired READ brumixOperatingHoursExpired NOTIFY brumixOperatingHoursExpiredChanged)
    Q_PROPERTY(bool aromaOperatingHoursExpired READ aromaOperatingHoursExpired NOTIFY aromaOperatingHoursExpiredChanged)

public:
    explicit DeviceMaintenanceController(QObject *parent = nullptr);

    // The getters return the last stored value and ask neither the cache nor the main control, so
    // a binding may read them as often as it likes.
    bool lampsOperatingHoursExpired() const { return m_lampsOperatingHoursExpired; }
    bool lampOutputReduced() const { return m_lampOutputReduced; }
    // The getter has to keep the spelling of its Q_PROPERTY line, although the member behind it is
    // spelled differently.
    bool highPressureLampsOpertingHoursExpired() const { return m_highPressureLampsOperatingHoursExpired; }
    bool shoulderTannerLampsOpertingHoursExpired() const { return m_shoulderTannerLampsOperatingHoursExpired; }
    bool airFilterOperatingHoursExpired() const { return m_airFilterOperatingHoursExpired; }
    bool airConditionOperatingHoursExpired() const { return m_airConditionOperatingHoursExpired; }
    bool brumixOperatingHoursExpired() const { return m_brumixOperatingHoursExpired; }
    bool aromaOperatingHoursExpired() const { return m_aromaOperatingHoursExpired; }

    // The cabin has been cleaned.
    Q_INVOKABLE void deviceCleaned();

signals:
    // Emitted on both edges, when a hint appears and when it goes away; the listener reads the
    // getter to learn which.
    void lampsOperatingHoursExpiredChanged();
    void lampOutputReducedChanged();
    void highPressureLampsOpertingHoursExpiredChanged();
    void shoulderTannerLampsOpertingHoursExpiredChanged();
    void airFilterOperatingHoursExpiredChanged();
    void airConditionOperatingHoursExpiredChanged();
    void brumixOperatingHoursExpiredChanged();
    void aromaOperatingHoursExpiredChanged();

private slots:
    // The slots take the new state as a parameter, so they must be connected to cache signals that
    // carry a bool.
    void onLampsOperatingHoursExpired(bool expired);
    void onLampOutputReduced(bool reduced);
    void onHighPressureLampsOperatingHoursExpired(bool expired);
    void onShoulderTannerLampsOperatingHoursExpired(bool expired);
    void onAirFilterOperatingHoursExpired(bool expired);
    void onAirConditionOperatingHoursExpired(bool expired);
    void onBrumixOperatingHoursExpired(bool expired);
    void onAromaOperatingHoursExpired(bool expired);

private:
    // Each member is written only by its own slot after construction; writing it elsewhere would
    // leave the bound screens without a notification.
    bool m_lampsOperatingHoursExpired;
    bool m_lampOutputReduced;
    bool m_highPressureLampsOperatingHoursExpired;
    bool m_shoulderTannerLampsOperatingHoursExpired;
    bool m_airFilterOperatingHoursExpired;
    bool m_airConditionOperatingHoursExpired;
    bool m_brumixOperatingHoursExpired;
    bool m_aromaOperatingHoursExpired;
};

#endif // DEVICEMAINTENANCECONTROLLER_H
