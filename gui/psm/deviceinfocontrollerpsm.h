#ifndef DEVICEINFOCONTROLLERPSM_H
#define DEVICEINFOCONTROLLERPSM_H

#include <QObject>
#include <QString>
#include <QTime>
#include <QList>

#include "kx30onlinelistentry.h"

#include <cstdint>

#include "psmcontrollerinterface.h"

// The device information page: usage counters, configuration, update code, bus nodes and factory operation.
// A page controller of the service-menu data controller: the data controller's
// signals feed its slots; initView() reads the page's paragraphs.
class DeviceInfoControllerPsm : public PsmControllerInterface
{
    Q_OBJECT
    Q_PROPERTY(uint16_t usageCounterSensitive READ usageCounterSensitive NOTIFY usageCounterSensitiveChanged)
    Q_PROPERTY(uint16_t usageCounterMedium READ usageCounterMedium NOTIFY usageCounterMediumChanged)
    Q_PROPERTY(uint16_t usageCounterIntensive READ usageCounterIntensive NOTIFY usageCounterIntensiveChanged)
    Q_PROPERTY(uint32_t deviceConfigurationId READ deviceConfigurationId NOTIFY deviceConfigurationIdChanged)
    Q_PROPERTY(QString deviceConfigurationVersion READ deviceConfigurationVersion NOTIFY deviceConfigurationVersionChanged)
    Q_PROPERTY(uint16_t updateCode READ updateCode NOTIFY updateCodeChanged)
    Q_PROPERTY(bool factoryOperationActive READ factoryOperationActive NOTIFY factoryOperationActiveChanged)
    Q_PROPERTY(bool factoryOperationEnabled READ factoryOperationEnabled NOTIFY factoryOperationEnabledChanged)

public:
    explicit DeviceInfoControllerPsm(QObject* parent = nullptr);
    ~DeviceInfoControllerPsm() override;

    Q_INVOKABLE void initView() override;

    uint16_t usageCounterSensitive() const;
    uint16_t usageCounterMedium() const;
    uint16_t usageCounterIntensive() const;
    uint32_t deviceConfigurationId() const;
    QString deviceConfigurationVersion() const;
    uint16_t updateCode() const;
    bool factoryOperationActive() const;
    bool factoryOperationEnabled() const;

    // The bus nodes of the last online list, in answer order.
    QList<kx30OnlineListEntry> onlineList() const { return m_onlineList; }

signals:
    void usageCounterSensitiveChanged();
    void usageCounterMediumChanged();
    void usageCounterIntensiveChanged();
    void deviceConfigurationIdChanged();
    void deviceConfigurationVersionChanged();
    void updateCodeChanged();
    void factoryOperationActiveChanged();
    void factoryOperationEnabledChanged();

public slots:
    void onUsageCounterSensitiveChanged(const ushort& value);
    void onUsageCounterMediumChanged(const ushort& value);
    void onUsageCounterIntensiveChanged(const ushort& value);
    void onDeviceConfigurationIdChanged(uint value);
    void onDeviceConfigurationVersionChanged(QString value);
    void onUpdateCodeChanged(const ushort& value);
    void onFactoryOperationActiveChanged(bool value);
    void onFactoryOperationEnabledChanged(bool value);
    void onOnlineListChanged(QList<kx30OnlineListEntry> currentList);

private:
    uint16_t m_usageCounterSensitive = 0;
    uint16_t m_usageCounterMedium = 0;
    uint16_t m_usageCounterIntensive = 0;
    uint32_t m_deviceConfigurationId = 0;
    QString m_deviceConfigurationVersion;
    uint16_t m_updateCode = 0;
    bool m_factoryOperationActive = false;
    bool m_factoryOperationEnabled = false;
    QList<kx30OnlineListEntry> m_onlineList;
};

#endif // DEVICEINFOCONTROLLERPSM_H
