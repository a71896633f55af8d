import QtQuick 2.15

// The Bluetooth prefix on the keyboard, the longest prefix typed.
PsmSoundShot {
    subPage: "qrc:/qml-psm/psm-subviews/BluetoothPrefixNameView.qml"
    onShown: {
        var keyboard = findObject(subPageItem, "bluetoothKeyboard")
        var keys = "MWSWMWSWM"
        for (var i = 0; i < keys.length; ++i)
            keyboard.keyboardClicked(keys.charAt(i))
    }
}
