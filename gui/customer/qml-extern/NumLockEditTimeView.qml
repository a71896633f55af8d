import QtQuick 2.15
import "../qml-custom-helper"

// A time editor (hours and minutes) on the shared keypad. No state shows it.
Item {
    id: view

    property string currentValue: ""

    signal timeAccepted(string time)

    width: getMainWidth()
    height: getMainHeight()

    CustomKeypadView {
        isInStackView: false
        keypadHeaderText: "hh mm"
        inputMask: "99 99"
        inputValidator: /^([01][0-9]|2[0-3]) [0-5][0-9]$/
        currentValue: view.currentValue
        onOkButtonClicked: view.timeAccepted(textFieldText)
    }
}
