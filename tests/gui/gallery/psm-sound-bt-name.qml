import QtQuick 2.15

// The Bluetooth device name on the keyboard, under the long composed name: without a
// prefix and a cabin number the name takes all 20 characters, typed here.
PsmSoundShot {
    subPage: "qrc:/qml-psm/psm-subviews/BluetoothDeviceNameView.qml"
    onShown: {
        harness.inject(0x08, 0x09, [344 & 0xFF, 344 >> 8].concat(field("", 4)))
        harness.inject(0x08, 0x09, [54 & 0xFF, 54 >> 8, 0x00])
        var keyboard = findObject(subPageItem, "bluetoothKeyboard")
        var keys = "WELLNESSOASEMWMWMWMW"
        for (var i = 0; i < keys.length; ++i)
            keyboard.keyboardClicked(keys.charAt(i))
    }
}
