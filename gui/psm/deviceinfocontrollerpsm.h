#ifndef DEVICEINFOCONTROLLERPSM_H
#define DEVICEINFOCONTROLLERPSM_H

#include <QObject>
#include <QString>
#include <QTime>
#include <QList>
#include <QStringListModel>
#include <QVariantList>

#include "kx30onlinelistentry.h"

#include <cstdint>

#include "psmcontrollerinterface.h"

// One row of the software-information list: a bus node, or the display language.
class DeviceInfoPsm
{
public:
    DeviceInfoPsm();
    DeviceInfoPsm(uint8_t communicationAddress, const QString& softwareID, const QString& softwareVersion);

    uint8_t communicationAddress = 0;
    QString softwareID;
    QString softwareVersion;
};
Q_DECLARE_METATYPE(DeviceInfoPsm)

// The nodes of the last non-empty online list, then the language row.
class DeviceInfoModelPsm : public QStringListModel
{
    Q_OBJECT
public:
    enum Roles {
        CommunicationAddressRole = Qt::UserRole + 1, // 257
        SoftwareIdRole,                              // 258
        SoftwareVersionRole,                         // 259
    };

    explicit DeviceInfoModelPsm(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE void clearAll();
    void appendRow(const DeviceInfoPsm& row);
    QList<DeviceInfoPsm> rows() const { return m_rows; }

private:
    QList<DeviceInfoPsm> m_rows;
};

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
    Q_PROPERTY(DeviceInfoModelPsm* deviceInfoModel READ deviceInfoModel NOTIFY deviceInfoModelChanged)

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
    DeviceInfoModelPsm* deviceInfoModel() const { return m_deviceInfoModel; }

    // The master code and the NFC card group go through the telegram manager, which
    // checks them; the code the device already has is not sent again.
    Q_INVOKABLE void setMasterCode(QString masterCode);
    Q_INVOKABLE void setNfcCardGroup(QString nfcCardGroup);
    // counterToReset: 275, 276 or 277.
    Q_INVOKABLE void resetUsageCounter(uint16_t counterToReset);
    // Resets every service-menu setting of the main control.
    Q_INVOKABLE void resetPsm();
    Q_INVOKABLE void activateFactoryOperationPsm();
    Q_INVOKABLE QString getDeviceName(uint8_t communicationAddress) const;
    // [{"first": free MB, "second": total MB}] of the SD card; 0 and 0 while no card is
    // mounted and ready.
    Q_INVOKABLE QVariantList contentSpace() const;

    // The megabytes (10^6 bytes) of the card at sdRoot. A folder that is not the root of
    // a mounted file system counts only where standIn allows it (a desktop's demo card).
    static QVariantList contentSpaceOf(const QString& sdRoot, bool acceptStandIn);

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
    void deviceInfoModelChanged();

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
    DeviceInfoModelPsm* m_deviceInfoModel = nullptr;
};

#endif // DEVICEINFOCONTROLLERPSM_H
