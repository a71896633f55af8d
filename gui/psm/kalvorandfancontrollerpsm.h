#ifndef KALVORANDFANCONTROLLERPSM_H
#define KALVORANDFANCONTROLLERPSM_H

#include <QObject>
#include <QString>
#include <QTime>
#include <QVariant>

#include <cstdint>

#include "psmcontrollerinterface.h"

// The climate and fan page: summer or winter operation, air condition, heating, fans.
// Temperatures are kept in degrees Celsius, as the main control stores them.
// A page controller of the service-menu data controller: the data controller's
// signals feed its slots; initView() reads the page's paragraphs.
class KalvorAndFanControllerPsm : public PsmControllerInterface
{
    Q_OBJECT
    Q_PROPERTY(bool winterSettingsActive READ winterSettingsActive NOTIFY winterSettingsActiveChanged)
    Q_PROPERTY(bool airCondition READ airCondition NOTIFY airConditionChanged)
    Q_PROPERTY(bool kalvor READ kalvor NOTIFY kalvorChanged)
    Q_PROPERTY(uint8_t minimumKalvorTemperature READ minimumKalvorTemperature NOTIFY minimumKalvorTemperatureChanged)
    Q_PROPERTY(uint8_t maximumKalvorTemperature READ maximumKalvorTemperature NOTIFY maximumKalvorTemperatureChanged)
    Q_PROPERTY(uint8_t startKalvorTemperature READ startKalvorTemperature NOTIFY startKalvorTemperatureChanged)
    Q_PROPERTY(uint8_t desiredCabinTemperature READ desiredCabinTemperature NOTIFY desiredCabinTemperatureChanged)
    Q_PROPERTY(bool warmAirRecovery READ warmAirRecovery NOTIFY warmAirRecoveryChanged)
    Q_PROPERTY(bool bodyFanAutomatic READ bodyFanAutomatic NOTIFY bodyFanAutomaticChanged)
    Q_PROPERTY(uint8_t coolingTime READ coolingTime NOTIFY coolingTimeChanged)

public:
    explicit KalvorAndFanControllerPsm(QObject* parent = nullptr);
    ~KalvorAndFanControllerPsm() override;

    Q_INVOKABLE void initView() override;

    bool winterSettingsActive() const;
    bool airCondition() const;
    bool kalvor() const;
    uint8_t minimumKalvorTemperature() const;
    uint8_t maximumKalvorTemperature() const;
    uint8_t startKalvorTemperature() const;
    uint8_t desiredCabinTemperature() const;
    bool warmAirRecovery() const;
    bool bodyFanAutomatic() const;
    uint8_t coolingTime() const;

    Q_INVOKABLE bool showTempInFahrenheit() const { return m_showTempInFahrenheitFlag; }

    // Paragraph 225 bit 5, read-modify-write on the data controller's copy.
    Q_INVOKABLE void setWinterSettingsActive(bool winterSettingsActive);
    // Paragraph 98 bits 0, 1, 13 and 22, read-modify-write on the data controller's copy.
    Q_INVOKABLE void setAirCondition(bool airCondition);
    Q_INVOKABLE void setKalvor(bool kalvor);
    Q_INVOKABLE void setWarmAirRecovery(bool warmAirRecovery);
    Q_INVOKABLE void setBodyFanAutomatic(bool bodyFanAutomatic);
    // Temperatures in display units (degrees Fahrenheit while the flag is set);
    // the Celsius value goes out. One below 0 °C is refused: its byte would read
    // as a high temperature on the device.
    Q_INVOKABLE void setMinimumKalvorTemperature(uint8_t minimumKalvorTemperature);
    Q_INVOKABLE void setMaximumKalvorTemperature(uint8_t maximumKalvorTemperature);
    Q_INVOKABLE void setStartKalvorTemperature(uint8_t startKalvorTemperature);
    Q_INVOKABLE void setDesiredCabinTemperature(uint8_t desiredCabinTemperature);
    Q_INVOKABLE void setCoolingTime(uint8_t coolingTime);
    // With the flag set these convert; with it clear they return their input.
    // Half a degree is added first in both directions, so a round trip gives the
    // starting value.
    Q_INVOKABLE int32_t convertCelciusToFahrenheit(uint8_t temp) const;
    Q_INVOKABLE int32_t convertFahrenheitToCelcius(uint8_t temp) const;
    // The keypads' OK: "maxTemp", "minTemp", "startTemp", "cabinTemp", "coolingTime";
    // two digits. False (nothing sent) for another key or text, and for a temperature
    // below 0 °C.
    Q_INVOKABLE bool acceptKeypadValue(const QString& attributeKeyName, const QString& text);
    // The number a keypad entry stands for, in the units the row shows (the typed
    // temperature, the minutes); undefined when acceptKeypadValue writes nothing for it.
    Q_INVOKABLE QVariant keypadEntryValue(const QString& attributeKeyName, const QString& text) const;

signals:
    void showTempInFahrenheitChanged();
    void winterSettingsActiveChanged();
    void airConditionChanged();
    void kalvorChanged();
    void minimumKalvorTemperatureChanged();
    void maximumKalvorTemperatureChanged();
    void startKalvorTemperatureChanged();
    void desiredCabinTemperatureChanged();
    void warmAirRecoveryChanged();
    void bodyFanAutomaticChanged();
    void coolingTimeChanged();

public slots:
    void onShowTempInFahrenheitChanged(bool value);
    void onSetWinterSettingsActiveChanged(bool value);
    void onSetAirConditionChanged(bool value);
    void onSetKalvorChanged(bool value);
    void onMinimumKalvorTemperatureChanged(uchar value);
    void onMaximumKalvorTemperatureChanged(uchar value);
    void onStartKalvorTemperatureChanged(uchar value);
    void onDesiredCabinTemperatureChanged(uchar value);
    void onSetWarmAirRecoveryChanged(bool value);
    void onSetBodyFanAutomaticChanged(bool value);
    void onCoolingTimeChanged(uchar value);

private:
    uint8_t displayUnits(uint8_t celsius) const;
    // The Celsius byte written for a temperature in display units; false below 0 °C.
    bool celsiusOf(uint8_t shown, uint8_t* celsius) const;
    void writeTemperature(uint16_t paragraph, uint8_t shown);
    void writeFunctionFlag(int bit, bool on);
    bool m_showTempInFahrenheitFlag = false;
    bool m_winterSettingsActive = false;
    bool m_airCondition = false;
    bool m_kalvor = false;
    uint8_t m_minimumKalvorTemperature = 0;
    uint8_t m_maximumKalvorTemperature = 0;
    uint8_t m_startKalvorTemperature = 0;
    uint8_t m_desiredCabinTemperature = 0;
    bool m_warmAirRecovery = false;
    bool m_bodyFanAutomatic = false;
    uint8_t m_coolingTime = 0;
};

#endif // KALVORANDFANCONTROLLERPSM_H
