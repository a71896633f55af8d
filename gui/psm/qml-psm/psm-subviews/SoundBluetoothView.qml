import QtQuick 2.15
import "../psm-page-items"

PsmSoundSubView {
    id: v
    objectName: "soundBluetoothView"
    headerText: translationController.emptyString + qsTr("Einstellungen Bluetooth®")

    onVisibleChanged: {
        if (visible) {
            v.c.requestBluetoothName()
            v.c.requestBluetoothPrefix()
        }
    }
    Component.onCompleted: {
        v.c.requestBluetoothName()
        v.c.requestBluetoothPrefix()
    }

    rows: [
        { name: "permanent", kind: "toggle", notify: v.c.bluetoothPermanentlyActiveChanged,
          text: function() { return translationController.emptyString + qsTr("Bluetooth® dauerhaft aktiv") },
          checked: function() { return v.c.bluetoothPermanentlyActive },
          toggled: function(on) { v.c.setBluetoothPermanentlyActive(on) }, controllerGivesWay: true },
        { name: "prefix", kind: "link", notify: v.c.bluetoothPrefixNameChanged,
          text: function() { return translationController.emptyString + qsTr("Bluetooth® Präfix") },
          value: function() { return v.c.bluetoothPrefixName },
          open: function() { v.page.addToStack("qrc:/qml-psm/psm-subviews/BluetoothPrefixNameView.qml", { "page": v.page }) } },
        { name: "cabin", kind: "link", notify: v.c.bluetoothCabinNumberChanged,
          text: function() { return translationController.emptyString + qsTr("Bluetooth® Kabinen-Nummer") },
          value: function() { return "" + v.c.bluetoothCabinNumber },
          entered: function(typed) { return v.page.keypadEntered("btCabinNumber", typed, String) },
          open: function() {
              return v.page.openKeypad({ "keypadHeaderText": translationController.emptyString + qsTr("Bluetooth ® Kabinen-Nummer"),
                                         "infoText": translationController.emptyString + qsTr("Kabinen-Nummer eingeben"),
                                         "inputMask": "00;_", "inputValidator": /^[0-9]*[_\s]*$/, "inputMaxValue": 99,
                                         "inputTextFieldWidth": Math.round(getMainWidth() * 0.10937),
                                         "attributeKeyName": "btCabinNumber" }, "Could not create keypad view!")
          } },
        { name: "deviceName", kind: "link", notify: v.c.bluetoothResultNameChanged,
          text: function() { return translationController.emptyString + qsTr("Gerätebezeichnung Bluetooth®") },
          value: function() { return v.c.bluetoothResultName },
          open: function() { v.page.addToStack("qrc:/qml-psm/psm-subviews/BluetoothDeviceNameView.qml", { "page": v.page }) } },
        v.percentSlider("maxVolume", v.c.bluetoothMaxVolumeChanged,
                        function() { return translationController.emptyString + qsTr("Maximale Lautstärke") }, 0, 100,
                        function() { return v.c.bluetoothMaxVolume }, function(x) { v.c.setBluetoothMaxVolume(x) }),
        v.percentSlider("treble", v.c.bluetoothTrebleChanged,
                        function() { return translationController.emptyString + qsTr("Höhen") }, -50, 41,
                        function() { return v.c.bluetoothTreble }, function(x) { v.c.setBluetoothTreble(x) }),
        v.percentSlider("bass", v.c.bluetoothBassChanged,
                        function() { return translationController.emptyString + qsTr("Bass") }, -50, 41,
                        function() { return v.c.bluetoothBass }, function(x) { v.c.setBluetoothBass(x) })
    ]
}
