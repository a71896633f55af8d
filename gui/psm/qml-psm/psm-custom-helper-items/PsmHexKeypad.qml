import QtQuick 2.15
import "qrc:/qml-custom-helper"

// Keypad of hexadecimal digits: 1 to 9 in three columns, 0 in the fourth row with
// the backspace key (click: remove, hold: go back), and a second grid with A to F.
Item {
    id: root

    property real keypadWidth: width

    signal keypadClicked(string text)
    signal backButtonClicked()
    signal goBack()

    readonly property real spacing: Math.round(Math.min(width, height) * 0.03)
    readonly property real keyWidth: (width - 4 * spacing) / 5
    readonly property real keyHeight: (height - 3 * spacing) / 4

    implicitWidth: 420
    implicitHeight: 280

    Grid {
        id: digits

        anchors.left: parent.left
        anchors.top: parent.top
        columns: 3
        spacing: root.spacing

        Repeater {
            model: ["1", "2", "3", "4", "5", "6", "7", "8", "9"]
            CustomKeypadButton {
                objectName: "hexKey" + modelData
                width: root.keyWidth
                height: root.keyHeight
                text: modelData
                onTapped: root.keypadClicked(modelData)
            }
        }
        Item {
            width: root.keyWidth
            height: root.keyHeight
        }
        CustomKeypadButton {
            objectName: "hexKey0"
            width: root.keyWidth
            height: root.keyHeight
            text: "0"
            onTapped: root.keypadClicked("0")
        }
        CustomKeypadButton {
            objectName: "hexKeyBackspace"
            width: root.keyWidth
            height: root.keyHeight
            buttonColor: StyleController.backButtonColorPsm
            buttonIconSource: "qrc:/media-custom-helper/icons/Numlock_Backspace_Icon.png"
            onTapped: root.backButtonClicked()
            onPressAndHold: root.goBack()
        }
    }

    Grid {
        anchors.left: digits.right
        anchors.leftMargin: root.spacing
        anchors.top: parent.top
        columns: 2
        spacing: root.spacing

        Repeater {
            model: ["A", "B", "C", "D", "E", "F"]
            CustomKeypadButton {
                objectName: "hexKey" + modelData
                width: root.keyWidth
                height: root.keyHeight
                text: modelData
                onTapped: root.keypadClicked(modelData)
            }
        }
    }
}
