import QtQuick 2.15
import "../psm-page-items"

PsmBluetoothNameEntry {
    id: v
    objectName: "bluetoothPrefixNameView"
    headerText: translationController.emptyString + qsTr("Präfixbezeichnung Bluetooth®")
    infoText: translationController.emptyString + qsTr("Neue Präfixbezeichnung Bluetooth®: ")
    maxLength: function() { return v.c.bluetoothPrefixMaxLength() }
    write: function(text) { v.c.setBluetoothPrefixName(text) }
}
