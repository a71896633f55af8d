import QtQuick 2.15

// The Bluetooth device name on the keyboard, under the long composed name, a long name
// typed.
PsmSoundShot {
    subPage: "qrc:/qml-psm/psm-subviews/BluetoothDeviceNameView.qml"
    onShown: {
        var keyboard = findObject(subPageItem, "bluetoothKeyboard")
        var keys = "WELLNESSOASEMW"
        for (var i = 0; i < keys.length; ++i)
            keyboard.keyboardClicked(keys.charAt(i))
    }
}
