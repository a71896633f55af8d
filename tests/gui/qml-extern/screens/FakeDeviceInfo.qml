import QtQuick 2.15
import Zv.Controller.EnumProvider 1.0

// Stands in for the device-model tests: set "model" to one of the names below.
QtObject {
    property string model: ""
    property int gpVersion: EnumProviderClass.DEVICE_TYPE_FROM_GP_UNDEFINED
    property int velnix: EnumProviderClass.VELNIX_VALID_UNDEFINED
    property string customerVariantString: ""

    signal deviceTypeChanged()
    signal velnixValidChanged()
    signal guiDeviceTypeChanged()

    onModelChanged: deviceTypeChanged()
    onVelnixChanged: velnixValidChanged()
    onGpVersionChanged: guiDeviceTypeChanged()

    function isKesta() { return model === "kesta" }
    function isPellix() { return model === "pellix" }
    function isTavoli() { return model === "tavoli" || model === "tavoli4" }
    function isTavoli4Programs() { return model === "tavoli4" }
    function isCalvera() { return model === "calvera" }
    function isOlvek() { return model === "olvek" }
    function isHestrelVelnix() { return model === "hestrel" }
    function isTrevan() { return model === "trevan" }
    function velnixValid() { return velnix }
    function guiDeviceType() { return gpVersion }
}
