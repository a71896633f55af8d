/*
 * Declares the object through which QML reads and changes the three fans. Its properties are
 * read-only and follow reports received by the slots, while changes are asked for through the
 * invokable methods, which only emit a telegram signal. A screen should bind to the properties and
 * treat a request as pending until a report arrives.
 */
#ifndef FANSETUPCONTROLLER_H
#define FANSETUPCONTROLLER_H

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>

// Levels, limits and validity of the body, face and foot fans for the fan screen.
class FanSetupController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(uchar bodyFanLevel READ bodyFanLevel NOTIFY bodyFanLevelChanged)
    Q_PROPERTY(uchar faceFanLevel READ faceFanLevel NOTIFY faceFanLevelChanged)
    Q_PROPERTY(uchar footFanLevel READ footFanLevel NOTIFY footFanLevelChanged)
    Q_PROPERTY(uchar bodyFanMinValue READ bodyFanMinValue NOTIFY bodyFanMinValueChanged)
    Q_PROPERTY(uchar bodyFanMaxValue READ bodyFanMaxValue NOTIFY bodyFanMaxValueChanged)
    Q_PROPERTY(uchar faceFanMinValue READ faceFanMinValue NOTIFY faceFanMinValueChanged)
    Q_PROPERTY(uchar faceFanMaxValue READ faceFanMaxValue NOTIFY faceFanMaxValueChanged)
    Q_PROPERTY(uchar footFanMinValue READ footFanMinValue NOTIFY footFanMinValueChanged)
    Q_PROPERTY(uchar footFanMaxValue READ footFanMaxValue NOTIFY footFanMaxValueChanged)
    Q_PROPERTY(bool bodyFanValid READ bodyFanValid NOTIFY bodyFanValidChanged)
    Q_PROPERTY(bool faceFanValid READ faceFanValid NOTIFY faceFanValidChanged)
    Q_PROPERTY(bool footFanValid READ footFanValid NOTIFY footFanValidChanged)

public:
    // Reads the cache and connects to the cache and the telegram manager, so both must be
    // available before an instance is created.
    explicit FanSetupController(QObject *parent = nullptr);

    uchar bodyFanLevel() const { return m_bodyFanLevel; }
    uchar faceFanLevel() const { return m_faceFanLevel; }
    uchar footFanLevel() const { return m_footFanLevel; }
    uchar bodyFanMinValue() const { return m_bodyFanMinValue; }
    uchar bodyFanMaxValue() const { return m_bodyFanMaxValue; }
    uchar faceFanMinValue() const { return m_faceFanMinValue; }
    uchar faceFanMaxValue() const { return m_faceFanMaxValue; }
    uchar footFanMinValue() const { return m_footFanMinValue; }
    uchar footFanMaxValue() const { return m_footFanMaxValue; }
    bool bodyFanValid() const { return m_bodyFanValid; }
    bool faceFanValid() const { return m_faceFanValid; }
    bool footFanValid() const { return m_footFanValid; }

    // The set methods request an absolute level. They have no result; the outcome is seen only
    // through a later level report.
    Q_INVOKABLE void setBodyFanLevel(uchar fanBodyValue);
    Q_INVOKABLE void setFaceFanLevel(uchar fanFaceValue);
    Q_INVOKABLE void setFootFanLevel(uchar fanFootValue);
    // The step methods request one step up or down relative to the current level and leave the
    // resulting level to the receiver of the telegram.
    Q_INVOKABLE void sendIncreaseBodyFan();
    Q_INVOKABLE void sendDecreaseBodyFan();
    Q_INVOKABLE void sendIncreaseFaceFan();
    Q_INVOKABLE void sendDecreaseFaceFan();
    Q_INVOKABLE void sendIncreaseFootFan();
    Q_INVOKABLE void sendDecreaseFootFan();

signals:
    // These NOTIFY signals carry no value, so a handler reads the property, which is already
    // updated when the signal fires.
    void bodyFanLevelChanged();
    void faceFanLevelChanged();
    void footFanLevelChanged();
    void bodyFanMinValueChanged();
    void bodyFanMaxValueChanged();
    void faceFanMinValueChanged();
    void faceFanMaxValueChanged();
    void footFanMinValueChanged();
    void footFanMaxValueChanged();
    void bodyFanValidChanged();
    void faceFanValidChanged();
    void footFanValidChanged();
    // Carries every request of this class to the telegram manager: cmd is the telegram command and
    // data its payload, here the unit and its value or step code.
    void sendTelegramFanLevelChanged(uchar cmd, QByteArray data = QByteArray());
    // Every level report of a fan, changed or not, after its NOTIFY signal: level is the
    // property's name ("faceFanLevel", "bodyFanLevel", "footFanLevel"). A slider the
    // customer moved goes back to the reported level also when the level did not change.
    void levelReported(const QString &level);

public slots:
    // The slots are the only place where the members change after construction. They are connected
    // to the cache with direct connections, so they run in the thread that emits the cache's
    // signal.
    void onFaceFanLevelChanged(uchar currentFaceFanLevel);
    void onBodyFanLevelChanged(uchar currentBodyFanLevel);
    void onFootFanLevelChanged(uchar currentFootFanLevel);
    void onFaceFanValidChanged(bool valid);
    void onBodyFanValidChanged(bool valid);
    void onFootFanValidChanged(bool valid);
    // Takes the limits of all three fans in one dictionary, with keys such as
    // "bodyFanMinimumValue"; a key missing from it sets its limit to 0.
    void onFanMinMaxValueChanged(QHash<QString, unsigned char> minMaxValues);

private:
    // The constructor's initializer list follows this declaration order, which is the order in
    // which C++ initializes the members; keep both in step.
    uchar m_bodyFanLevel;
    uchar m_bodyFanMinValue;
    uchar m_bodyFanMaxValue;
    bool m_bodyFanValid;
    uchar m_faceFanLevel;
    uchar m_faceFanMinValue;
    uchar m_faceFanMaxValue;
    bool m_faceFanValid;
    uchar m_footFanLevel;
    uchar m_footFanMinValue;
    uchar m_footFanMaxValue;
    bool m_footFanValid;
};

#endif // FANSETUPCONTROLLER_H
