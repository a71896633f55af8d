#ifndef DEVICEINFOCONTROLLER_H
#define DEVICEINFOCONTROLLER_H

#include <QObject>
#include <QString>

#include "enumproviderclass.h"

// Device-model tests for QML ("deviceInfoController"): which model, which
// customer variant with its logo sub-folder, Velnix presence and the GUI
// variant from the device pass. Holds copies of what the application
// controller's cache receives.
class DeviceInfoController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString customerVariantString READ customerVariantString NOTIFY customerVariantStringChanged)

public:
    explicit DeviceInfoController(QObject* parent = nullptr);

    Q_INVOKABLE bool isKesta();
    Q_INVOKABLE bool isPellix();
    Q_INVOKABLE bool isTavoli();
    Q_INVOKABLE bool isTavoli4Programs();
    Q_INVOKABLE bool isCalvera();
    Q_INVOKABLE bool isOlvek();
    Q_INVOKABLE bool isHestrelVelnix();
    Q_INVOKABLE bool isTrevan();
    Q_INVOKABLE EnumProviderClass::VelnixValid velnixValid();
    Q_INVOKABLE EnumProviderClass::GuiDeviceTypeFromGeraetePass guiDeviceType();
    Q_INVOKABLE EnumProviderClass::CustomerVariant customerVariant();

    QString customerVariantString() const { return m_customerVariantString; }

    // For the application controller.
    quint16 deviceType() const { return static_cast<quint16>(m_deviceType); }
    void setDeviceType(int type);
    void setCustomerVariant(int variant);
    void setVelnixValid(int validity);

    // True until the main control has answered the GUI-variant read; the telegram
    // manager repeats the read with its start-up ticks meanwhile.
    bool guiDeviceTypeRequestPending() const { return !m_guiDeviceTypeAnswered; }

signals:
    void deviceTypeChanged();
    void customerVariantStringChanged();
    void velnixValidChanged();
    void guiDeviceTypeChanged();

public slots:
    void onCustomerVariantStringChanged(QString currentCustomerVariant);
    void onGuiDeviceTypeChanged(EnumProviderClass::GuiDeviceTypeFromGeraetePass guiDeviceType);

private:
    void requestGuiDeviceType();

    int m_deviceType = -1;
    int m_customerVariant = -1;
    int m_velnixValid = -1;
    int m_guiDeviceType = -1;
    QString m_customerVariantString;
    bool m_guiDeviceTypeAnswered = false;
};

#endif // DEVICEINFOCONTROLLER_H
