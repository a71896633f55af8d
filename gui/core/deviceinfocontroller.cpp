/*
 * Keeps the GUI's copies of device model, customer variant, Velnix validity and GUI variant, and
 * answers model questions by comparing them with the shared enumerations. Values come in through
 * the plain setters or through the two slots connected in the constructor. The integer copies
 * start at -1, so the model tests answer false until a value has been stored. Change signals go
 * out only when a stored value really differs.
 */
#include "deviceinfocontroller.h"

#include "applicationcontroller.h"
#include "kx30telegrammanager.h"
#include "stylingcontroller.h"

DeviceInfoController::DeviceInfoController(QObject* parent)
    : QObject(parent)
{
    ApplicationController* app = ApplicationController::getInstance();
    connect(app, &ApplicationController::customerVariantChanged,
            this, &DeviceInfoController::onCustomerVariantStringChanged);
    // Both connections stand before the read is requested, so its answer cannot arrive while the
    // slot is still unconnected.
    connect(app, &ApplicationController::guiDeviceTypeChanged,
            this, &DeviceInfoController::onGuiDeviceTypeChanged);

    // The main control may miss this read while it is still starting; the telegram
    // manager repeats it with its start-up requests until it is answered.
    requestGuiDeviceType();
}

void DeviceInfoController::requestGuiDeviceType()
{
    Kx30TelegramManager::getInstance()->requestGuiDeviceType();
}

bool DeviceInfoController::isKesta()
{
    return m_deviceType == EnumProviderClass::DEVICE_TYPE_KESTA;
}

bool DeviceInfoController::isPellix()
{
    return m_deviceType == EnumProviderClass::DEVICE_TYPE_PELLIX;
}

bool DeviceInfoController::isTavoli()
{
    return m_deviceType == EnumProviderClass::DEVICE_TYPE_TAVOLI;
}

bool DeviceInfoController::isTavoli4Programs()
{
    // The program count is not copied here but asked for at each call, and only once the model
    // matches, because && stops at the first false operand.
    return m_deviceType == EnumProviderClass::DEVICE_TYPE_TAVOLI
        && ApplicationController::getInstance()->programCount() == 4;
}

bool DeviceInfoController::isCalvera()
{
    return m_deviceType == EnumProviderClass::DEVICE_TYPE_CALVERA;
}

bool DeviceInfoController::isOlvek()
{
    return m_deviceType == EnumProviderClass::DEVICE_TYPE_OLVEK;
}

bool DeviceInfoController::isHestrelVelnix()
{
    // Compare with the named value, not for truth: valid is 0, while the initial -1 would count as
    // true.
    return m_customerVariant == EnumProviderClass::CUSTOMER_VARIANT_HESTREL
        && m_velnixValid == EnumProviderClass::VELNIX_IS_VALID;
}

bool DeviceInfoController::isTrevan()
{
    return m_deviceType == EnumProviderClass::DEVICE_TYPE_TREVAN;
}

EnumProviderClass::VelnixValid DeviceInfoController::velnixValid()
{
    return static_cast<EnumProviderClass::VelnixValid>(m_velnixValid);
}

EnumProviderClass::GuiDeviceTypeFromGeraetePass DeviceInfoController::guiDeviceType()
{
    return static_cast<EnumProviderClass::GuiDeviceTypeFromGeraetePass>(m_guiDeviceType);
}

EnumProviderClass::CustomerVariant DeviceInfoController::customerVariant()
{
    return static_cast<EnumProviderClass::CustomerVariant>(m_customerVariant);
}

void DeviceInfoController::setDeviceType(int type)
{
    if (type == m_deviceType)
        return;
    // Stored before the signal, so a directly connected slot that calls isKesta() or its siblings
    // already sees the new model.
    m_deviceType = type;
    emit deviceTypeChanged();
}

void DeviceInfoController::setCustomerVariant(int variant)
{
    m_customerVariant = variant;
}

void DeviceInfoController::setVelnixValid(int validity)
{
    if (validity == m_velnixValid)
        return;
    m_velnixValid = validity;
    emit velnixValidChanged();
}

void DeviceInfoController::onCustomerVariantStringChanged(QString currentCustomerVariant)
{
    if (currentCustomerVariant == m_customerVariantString)
        return;
    m_customerVariantString = currentCustomerVariant;
    emit customerVariantStringChanged();
}

void DeviceInfoController::onGuiDeviceTypeChanged(EnumProviderClass::GuiDeviceTypeFromGeraetePass guiDeviceType)
{
    // Any answer ends the repeated read, also one that repeats the known value.
    m_guiDeviceTypeAnswered = true;

    const int value = static_cast<int>(guiDeviceType);
    // A first answer of -1 equals the initial value: it ends the repeated read but emits nothing.
    if (value == m_guiDeviceType)
        return;
    m_guiDeviceType = value;

    // The theme is initialised before guiDeviceTypeChanged goes out, so directly connected slots
    // run after the switch. The model comes from the application controller, not from
    // m_deviceType.
    if (ApplicationController::getInstance()->deviceType() == EnumProviderClass::DEVICE_TYPE_TREVAN
        && value == EnumProviderClass::DEVICE_TYPE_FROM_GP_VERSION_3) {
        Kx30Ui::StylingController::getInstance()->Initialize(Kx30Ui::StylingController::PELLIX_THEME);
    }
    emit guiDeviceTypeChanged();
}
