import QtQuick 2.15

// The service menu's login with three characters of the code typed (shown masked).
Rectangle {
    width: getMainWidth()
    height: getMainHeight()
    color: StyleController.backgroundColorPsm

    Loader {
        id: loader
        anchors.fill: parent
        source: "qrc:/qml-psm/LoginView.qml"
        onLoaded: {
            var keypad = item.keypadView
            var keys = "A0F"
            for (var i = 0; i < keys.length; ++i)
                keypad.textField.insertText(keys.charAt(i))
        }
    }
}
