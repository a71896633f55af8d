import QtQuick 2.15

// Text keyboard of the service menu: digits, three letter rows with the German
// umlauts and backspace, and caps lock, space and OK. Letters are upper case in
// "CapsLock" and lower case in "smallType"; caps lock toggles.
Item {
    id: root

    readonly property real keyboardWidth: width

    signal keyboardClicked(string text)
    signal backButtonClicked()
    signal okButtonClicked()

    readonly property real keySpacing: Math.round(width * 0.008)
    readonly property real keyWidth: (width - 9 * keySpacing) / 10
    readonly property real keyHeight: (height - 4 * keySpacing) / 5
    readonly property bool upperCase: state === "CapsLock"

    implicitWidth: 760
    implicitHeight: 300
    state: "CapsLock"
    states: [
        State { name: "CapsLock" },
        State { name: "smallType" }
    ]

    function letter(l) {
        return upperCase ? l : l.toLowerCase()
    }

    Column {
        spacing: root.keySpacing

        Repeater {
            model: ["1234567890", "QWERTZUIOP", "ASDFGHJKL\u00dc", "YXCVBNM\u00d6\u00c4"]
            Row {
                id: keyRow

                property int rowIndex: index
                spacing: root.keySpacing

                Repeater {
                    model: modelData.split("")
                    PsmKeyboardButton {
                        objectName: "psmKey" + modelData
                        buttonWidth: root.keyWidth
                        buttonHeight: root.keyHeight
                        text: keyRow.rowIndex === 0 ? modelData : root.letter(modelData)
                        onKeypadClicked: root.keyboardClicked(text)
                    }
                }
                PsmKeyboardButton {
                    objectName: "psmKeyBackspace"
                    visible: keyRow.rowIndex === 3
                    buttonWidth: root.keyWidth
                    buttonHeight: root.keyHeight
                    buttonBackgroundColor: StyleController.backButtonColorPsm
                    buttonIconSource: "qrc:/media-custom-helper/icons/Numlock_Backspace_Icon.png"
                    onKeypadClicked: root.backButtonClicked()
                }
            }
        }

        Row {
            spacing: root.keySpacing

            PsmKeyboardButton {
                objectName: "psmKeyCapsLock"
                buttonWidth: root.keyWidth * 2 + root.keySpacing
                buttonHeight: root.keyHeight
                buttonIconSource: "qrc:/media-psm/icons/caps_lock.png"
                buttonBackgroundColor: root.upperCase ? StyleController.buttonColorPressed : StyleController.buttonColorPsm
                onKeypadClicked: root.state = root.upperCase ? "smallType" : "CapsLock"
            }
            PsmKeyboardButton {
                objectName: "psmKeySpace"
                buttonWidth: root.keyWidth * 3 + 2 * root.keySpacing
                buttonHeight: root.keyHeight
                text: " "
                onKeypadClicked: root.keyboardClicked(" ")
            }
            PsmKeyboardButton {
                objectName: "psmKeyOk"
                buttonWidth: root.keyWidth * 4 + 3 * root.keySpacing
                buttonHeight: root.keyHeight
                text: translationController.emptyString + qsTr("ok")
                onKeypadClicked: root.okButtonClicked()
            }
        }
    }
}
