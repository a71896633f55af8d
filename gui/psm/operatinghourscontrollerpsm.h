/*
 * Gives QML a read-only view of the operating hours and a separate set of calls to change them.
 * The properties have no WRITE part, so a binding cannot assign to them; changes go through the
 * invokable methods, which send to the device and leave the members as they are. A new value comes
 * back through a public slot, which stores it and emits the property's notify signal, and QML then
 * reads the getter again. A new counter or threshold therefore needs a property, getter, signal,
 * slot and member here, plus its paragraph in the read list of the source file.
 */
#ifndef OPERATINGHOURSCONTROLLERPSM_H
#define OPERATINGHOURSCONTROLLERPSM_H

#include <QObject>
#include <QString>
#include <QVariant>
#include <QTime>

#include <cstdint>

#include "psmcontrollerinterface.h"

// The operating-hours page: counters of the device's components and their change intervals.
// A page controller of the service-menu data controller: the data controller's
// signals feed its slots; initView() reads the page's paragraphs.
class OperatingHoursControllerPsm : public PsmControllerInterface
{
    Q_OBJECT
    Q_PROPERTY(uint32_t totalHours READ totalHours NOTIFY totalHoursChanged)
    Q_PROPERTY(uint32_t lowPressureHours READ lowPressureHours NOTIFY lowPressureHoursChanged)
    Q_PROPERTY(QString lowPressureTypAHours READ lowPressureTypAHours NOTIFY lowPressureTypAHoursChanged)
    Q_PROPERTY(QString lowPressureTypBHours READ lowPressureTypBHours NOTIFY lowPressureTypBHoursChanged)
    Q_PROPERTY(uint32_t faceTannerHours READ faceTannerHours NOTIFY faceTannerHoursChanged)
    Q_PROPERTY(uint32_t shoulderTannerHours READ shoulderTannerHours NOTIFY shoulderTannerHoursChanged)
    Q_PROPERTY(uint32_t filterHours READ filterHours NOTIFY filterHoursChanged)
    Q_PROPERTY(uint32_t airConditionHours READ airConditionHours NOTIFY airConditionHoursChanged)
    Q_PROPERTY(uint32_t brumixHours READ brumixHours NOTIFY brumixHoursChanged)
    Q_PROPERTY(uint32_t aromaHours READ aromaHours NOTIFY aromaHoursChanged)
    Q_PROPERTY(uint32_t lowPressureHoursThreshold READ lowPressureHoursThreshold NOTIFY lowPressureHoursThresholdChanged)
    Q_PROPERTY(uint32_t faceTannerHoursThreshold READ faceTannerHoursThreshold NOTIFY faceTannerHoursThresholdChanged)
    Q_PROPERTY(uint32_t airConditionHoursThreshold READ airConditionHoursThreshold NOTIFY airConditionHoursThresholdChanged)
    Q_PROPERTY(uint32_t shoulderTannerHoursThreshold READ shoulderTannerHoursThreshold NOTIFY shoulderTannerHoursThresholdChanged)
    Q_PROPERTY(uint32_t filterHoursThreshold READ filterHoursThreshold NOTIFY filterHoursThresholdChanged)
    Q_PROPERTY(uint32_t brumixHoursThreshold READ brumixHoursThreshold NOTIFY brumixHoursThresholdChanged)

public:
    // With a parent, QObject ownership applies and the parent deletes the controller; without one,
    // the creator must see to it.
    explicit OperatingHoursControllerPsm(QObject* parent = nullptr);
    ~OperatingHoursControllerPsm() override;

    // Has to be called to fill the page, since the constructor requests nothing.
    Q_INVOKABLE void initView() override;

    // Resets one counter (command 0xAA); the page passes
    // EnumProviderClass.OperatingHoursPsmValue.
    Q_INVOKABLE void resetComponentOperatingHours(uint16_t componentToReset);
    // Change and cleaning intervals, written as 16 bits high byte first.
    Q_INVOKABLE void setLowPressureHoursThreshold(uint16_t lowPressureHoursThreshold);
    // Paragraph 59; the keypad reaches it as "faceTannerThreshold".
    Q_INVOKABLE void setFaceTannerHoursThreshold(uint16_t faceTannerHoursThreshold);
    // Paragraph 405. This key, "airConditionHoursThreshold", is the only one of the keypad keys
    // with "Hours" in it.
    Q_INVOKABLE void setAirConditionHoursThreshold(uint16_t airConditionHoursThreshold);
    // Paragraph 77, keypad key "shoulderTannerThreshold".
    Q_INVOKABLE void setShoulderTannerHoursThreshold(uint16_t shoulderTannerHoursThreshold);
    // Paragraph 60, keypad key "filterThreshold".
    Q_INVOKABLE void setFilterHoursThreshold(uint16_t filterHoursThreshold);
    // Paragraph 394. It has no keypad key, so acceptThresholdValue() and readThreshold() refuse
    // it.
    Q_INVOKABLE void setBrumixHoursThreshold(uint16_t brumixHoursThreshold);
    // The threshold keypad's OK: the attribute key chooses the setter
    // ("lowPressureThreshold", "faceTannerThreshold", "shoulderTannerThreshold",
    // "filterThreshold", "airConditionHoursThreshold"); the text is 0 to 9999.
    // False (nothing sent) for another key or text.
    Q_INVOKABLE bool acceptThresholdValue(const QString& attributeKeyName, const QString& text);
    // The hours a threshold keypad entry stands for, as acceptThresholdValue writes
    // them; undefined when it writes nothing for the text.
    Q_INVOKABLE QVariant keypadEntryValue(const QString& attributeKeyName, const QString& text) const;
    // Reads the threshold of a keypad key again (its options page shows it).
    Q_INVOKABLE void readThreshold(const QString& attributeKeyName);

    // The getters return the stored members and send no request, so bindings may call them as
    // often as they like.
    uint32_t totalHours() const;
    uint32_t lowPressureHours() const;
    // Type A and type B hours are texts; code that wants to calculate with them must first allow
    // for "-".
    QString lowPressureTypAHours() const;
    QString lowPressureTypBHours() const;
    uint32_t faceTannerHours() const;
    uint32_t shoulderTannerHours() const;
    uint32_t filterHours() const;
    uint32_t airConditionHours() const;
    uint32_t brumixHours() const;
    uint32_t aromaHours() const;
    // Thresholds are written and reported as 16 bits but offered as uint32_t, the same type as the
    // numeric counters, so the page can compare the two directly.
    uint32_t lowPressureHoursThreshold() const;
    uint32_t faceTannerHoursThreshold() const;
    uint32_t airConditionHoursThreshold() const;
    uint32_t shoulderTannerHoursThreshold() const;
    uint32_t filterHoursThreshold() const;
    uint32_t brumixHoursThreshold() const;

signals:
    // The signals carry no value; receivers read the property again, so a slot must store the new
    // value before it emits.
    void totalHoursChanged();
    void lowPressureHoursChanged();
    void lowPressureTypAHoursChanged();
    void lowPressureTypBHoursChanged();
    void faceTannerHoursChanged();
    void shoulderTannerHoursChanged();
    void filterHoursChanged();
    void airConditionHoursChanged();
    void brumixHoursChanged();
    void aromaHoursChanged();
    // Emitted for reports only: calling a threshold setter does not raise it, as the setter leaves
    // the member unchanged.
    void lowPressureHoursThresholdChanged();
    void faceTannerHoursThresholdChanged();
    void airConditionHoursThresholdChanged();
    void shoulderTannerHoursThresholdChanged();
    void filterHoursThresholdChanged();
    void brumixHoursThresholdChanged();

public slots:
    // The slots are the only place where the members change after construction. Their parameter
    // types must stay compatible with the signals connected to them.
    void onTotalHoursChanged(uint value);
    void onLowPressureHoursChanged(uint value);
    // Takes the finished text and stores it without parsing or formatting.
    void onLowPressureTypAHoursChanged(const QString& value);
    void onLowPressureTypBHoursChanged(const QString& value);
    void onFaceTannerHoursChanged(uint value);
    void onShoulderTannerHoursChanged(uint value);
    void onFilterHoursChanged(uint value);
    void onAirConditionHoursChanged(uint value);
    void onBrumixHoursChanged(uint value);
    void onAromaHoursChanged(uint value);
    // ushort matches the 16-bit thresholds; the uint slots above serve the 4-byte counters.
    void onLowPressureHoursThresholdChanged(ushort value);
    void onFaceTannerHoursThresholdChanged(ushort value);
    void onAirConditionHoursThresholdChanged(ushort value);
    void onShoulderTannerHoursThresholdChanged(ushort value);
    void onFilterHoursThresholdChanged(ushort value);
    void onBrumixHoursThresholdChanged(ushort value);

private:
    // 0 until the first report, so the page cannot tell an unread counter from one that stands at
    // 0.
    uint32_t m_totalHours = 0;
    uint32_t m_lowPressureHours = 0;
    // The dash is what the page gets before the first report, so here an unread value does differ
    // from zero hours.
    QString m_lowPressureTypAHours = QStringLiteral("-");
    QString m_lowPressureTypBHours = QStringLiteral("-");
    uint32_t m_faceTannerHours = 0;
    uint32_t m_shoulderTannerHours = 0;
    uint32_t m_filterHours = 0;
    uint32_t m_airConditionHours = 0;
    uint32_t m_brumixHours = 0;
    uint32_t m_aromaHours = 0;
    // Holds the last reported threshold, not the last one entered; the two differ between a write
    // and the next report.
    uint32_t m_lowPressureHoursThreshold = 0;
    uint32_t m_faceTannerHoursThreshold = 0;
    uint32_t m_airConditionHoursThreshold = 0;
    uint32_t m_shoulderTannerHoursThreshold = 0;
    uint32_t m_filterHoursThreshold = 0;
    uint32_t m_brumixHoursThreshold = 0;
};

#endif // OPERATINGHOURSCONTROLLERPSM_H
