import QtQuick 2.15

// Digits 1 to 9 in three rows, 0 in the middle of the fourth and backspace at its end.
// A click on backspace removes one character, holding it asks to go back.
Item {
    id: root

    signal keypadClicked(string text)
    signal backButtonClicked()
    signal goBack()

    property real spacing: Math.round(Math.min(width, height) * 0.03)

    implicitWidth: 300
    implicitHeight: 280

    Grid {
        id: grid

        anchors.fill: parent
        columns: 3
        rows: 4
        spacing: root.spacing

        readonly property real keyWidth: (width - 2 * spacing) / 3
        readonly property real keyHeight: (height - 3 * spacing) / 4

        Repeater {
            model: ["1", "2", "3", "4", "5", "6", "7", "8", "9"]
            CustomKeypadButton {
                objectName: "keypadKey" + modelData
                width: grid.keyWidth
                height: grid.keyHeight
                text: modelData
                onTapped: root.keypadClicked(modelData)
            }
        }
        Item {
            width: grid.keyWidth
            height: grid.keyHeight
        }
        CustomKeypadButton {
            objectName: "keypadKey0"
            width: grid.keyWidth
            height: grid.keyHeight
            text: "0"
            onTapped: root.keypadClicked("0")
        }
        CustomKeypadButton {
            objectName: "keypadBackspace"
            width: grid.keyWidth
            height: grid.keyHeight
            buttonColor: StyleController.backButtonColorPsm
            buttonIconSource: "qrc:/media-custom-helper/icons/Numlock_Backspace_Icon.png"
            onTapped: root.backButtonClicked()
            onPressAndHold: root.goBack()
        }
    }
}
