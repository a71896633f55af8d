#ifndef NETWORKSETTINGSCONTROLLERPSM_H
#define NETWORKSETTINGSCONTROLLERPSM_H

#include <QObject>
#include <QString>
#include <QTime>
#include <QHostAddress>
#include <QVariant>

#include <cstdint>

#include "enumproviderclass.h"
#include "psmcontrollerinterface.h"

// The network page: remote access, the configured and current IPv4 settings, MAC and serial number.
// A page controller of the service-menu data controller: the data controller's
// signals feed its slots; initView() reads the page's paragraphs.
class NetworkSettingsControllerPsm : public PsmControllerInterface
{
    Q_OBJECT
    Q_PROPERTY(uint8_t desiredRemoteAccessMode READ desiredRemoteAccessMode NOTIFY desiredRemoteAccessModeChanged)
    Q_PROPERTY(uint8_t currentRemoteAccessMode READ currentRemoteAccessMode NOTIFY currentRemoteAccessModeChanged)
    Q_PROPERTY(bool dhcp READ dhcp NOTIFY dhcpModeChanged)
    Q_PROPERTY(QString configuredIpAddress READ configuredIpAddress NOTIFY configuredIpAddressChanged)
    Q_PROPERTY(QString configuredMask READ configuredMask NOTIFY configuredMaskChanged)
    Q_PROPERTY(QString configuredGateway READ configuredGateway NOTIFY configuredGatewayChanged)
    Q_PROPERTY(QString configuredDns1 READ configuredDns1 NOTIFY configuredDns1Changed)
    Q_PROPERTY(QString configuredDns2 READ configuredDns2 NOTIFY configuredDns2Changed)
    Q_PROPERTY(QString currentIpAddress READ currentIpAddress NOTIFY currentIpAddressChanged)
    Q_PROPERTY(QString currentMask READ currentMask NOTIFY currentMaskChanged)
    Q_PROPERTY(QString currentGateway READ currentGateway NOTIFY currentGatewayChanged)
    Q_PROPERTY(QString currentDns1 READ currentDns1 NOTIFY currentDns1Changed)
    Q_PROPERTY(QString currentDns2 READ currentDns2 NOTIFY currentDns2Changed)
    Q_PROPERTY(QString macAddress READ macAddress NOTIFY macAddressChanged)
    Q_PROPERTY(uint32_t deviceSerialNumber READ deviceSerialNumber NOTIFY deviceSerialNumberChanged)

public:
    explicit NetworkSettingsControllerPsm(QObject* parent = nullptr);
    ~NetworkSettingsControllerPsm() override;

    Q_INVOKABLE void initView() override;

    // Writes only; the page shows the main control's answer to the next read.
    Q_INVOKABLE void setDesiredRemoteAccessMode(EnumProviderClass::DesiredRemoteAccessModePsm desiredRemoteAccessMode);
    Q_INVOKABLE void setCurrentRemoteAccessMode(uint8_t currentRemoteAccessMode);
    Q_INVOKABLE void setDhcp(bool dhcp);
    // Dotted IPv4 texts ("192.168.001.010"); anything else is not written.
    Q_INVOKABLE void setConfiguredIpAddress(QString address);
    Q_INVOKABLE void setConfiguredMask(QString address);
    Q_INVOKABLE void setConfiguredGateway(QString address);
    Q_INVOKABLE void setConfiguredDns1(QString address);
    Q_INVOKABLE void setConfiguredDns2(QString address);
    Q_INVOKABLE void setCurrentIpAddress(QString address);
    Q_INVOKABLE void setCurrentMask(QString address);
    Q_INVOKABLE void setCurrentGateway(QString address);
    Q_INVOKABLE void setCurrentDns1(QString address);
    Q_INVOKABLE void setCurrentDns2(QString address);
    // The address keypads' OK: "ipAddress", "subNet", "gateway", "dns1", "dns2" write
    // the configured address. False (nothing sent) for another key or text.
    Q_INVOKABLE bool acceptKeypadValue(const QString& attributeKeyName, const QString& text);
    // The address a keypad entry stands for, as the answer shows it ("192.168.1.10");
    // undefined when acceptKeypadValue writes nothing for the text.
    Q_INVOKABLE QVariant keypadEntryValue(const QString& attributeKeyName, const QString& text) const;

    // What the page shows for a wanted remote-access mode: the one the user chose while
    // its write is unanswered, else the reported one, so the rows agree with the
    // switches. The read-and-write switch is there while online (1 or 2); the network
    // settings can be opened only while offline (0).
    Q_INVOKABLE bool readWriteSwitchShown(int desiredMode) const;
    Q_INVOKABLE bool settingsOpenable(int desiredMode) const;

    // The four octets of a dotted text: exactly four parts of one to three decimal
    // digits, each at most 255. Empty when the text is not such an address.
    static QByteArray octetsOf(const QString& dotted);


    uint8_t desiredRemoteAccessMode() const;
    uint8_t currentRemoteAccessMode() const;
    bool dhcp() const;
    QString configuredIpAddress() const;
    QString configuredMask() const;
    QString configuredGateway() const;
    QString configuredDns1() const;
    QString configuredDns2() const;
    QString currentIpAddress() const;
    QString currentMask() const;
    QString currentGateway() const;
    QString currentDns1() const;
    QString currentDns2() const;
    QString macAddress() const;
    uint32_t deviceSerialNumber() const;

signals:
    void desiredRemoteAccessModeChanged();
    void currentRemoteAccessModeChanged();
    void dhcpModeChanged();
    void configuredIpAddressChanged();
    void configuredMaskChanged();
    void configuredGatewayChanged();
    void configuredDns1Changed();
    void configuredDns2Changed();
    void currentIpAddressChanged();
    void currentMaskChanged();
    void currentGatewayChanged();
    void currentDns1Changed();
    void currentDns2Changed();
    void macAddressChanged();
    void deviceSerialNumberChanged();

public slots:
    void onDesiredRemoteAccessModeChanged(uchar value);
    void onCurrentRemoteAccessModeChanged(uchar value);
    void onDhcpChanged(bool value);
    void onConfiguredIpAddressChanged(const QHostAddress& value);
    void onConfiguredMaskChanged(const QHostAddress& value);
    void onConfiguredGatewayChanged(const QHostAddress& value);
    void onConfiguredDns1Changed(const QHostAddress& value);
    void onConfiguredDns2Changed(const QHostAddress& value);
    void onCurrentIpAddressChanged(const QHostAddress& value);
    void onCurrentMaskChanged(const QHostAddress& value);
    void onCurrentGatewayChanged(const QHostAddress& value);
    void onCurrentDns1Changed(const QHostAddress& value);
    void onCurrentDns2Changed(const QHostAddress& value);
    void onMacAddressChanged(const QString& value);
    void onDeviceSerialNumberChanged(uint value);

private:
    void writeAddress(uint16_t paragraph, const QString& dotted);

    uint8_t m_desiredRemoteAccessMode = 0;
    uint8_t m_currentRemoteAccessMode = 0;
    bool m_dhcp = false;
    QString m_configuredIpAddress = QString();
    QString m_configuredMask = QString();
    QString m_configuredGateway = QString();
    QString m_configuredDns1 = QString();
    QString m_configuredDns2 = QString();
    QString m_currentIpAddress = QString();
    QString m_currentMask = QString();
    QString m_currentGateway = QString();
    QString m_currentDns1 = QString();
    QString m_currentDns2 = QString();
    QString m_macAddress = QString();
    uint32_t m_deviceSerialNumber = 0;
};

#endif // NETWORKSETTINGSCONTROLLERPSM_H
