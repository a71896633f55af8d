import QtQuick 2.15
import "../psm-page-items"

PsmBluetoothNameEntry {
    id: v
    objectName: "bluetoothDeviceNameView"
    headerText: translationController.emptyString + qsTr("Gerätebezeichnung Bluetooth®") + " -> " + v.c.bluetoothResultName
    infoText: translationController.emptyString + qsTr("Neue Gerätebezeichnung Bluetooth®: ")
    maxLength: function() { return v.c.bluetoothDeviceNameMaxLength() }
    write: function(text) { v.c.setBluetoothDeviceName(text) }
}
