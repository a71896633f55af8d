import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qml-custom-helper"

// Entry page for hexadecimal values (codes): header, hex keypad, the masked field and
// a confirm button usable only while the field reports acceptable input. The keys do
// not refresh service mode (the login uses this page before service mode exists).
Item {
    id: root

    property bool isInStackView: true
    property string keypadHeaderText: ""
    property real inputTextFieldWidth: width * 0.3
    property var inputValidator: /.*/
    property string infoText: ""
    property bool isDateField: false
    property string currentValue: ""
    property string attributeKeyName: ""
    property int inputMaskSpecialCharVal: 0
    property string inputMask: ""
    // The field shows dots instead of the characters (codes).
    property bool masked: false

    signal keypadClicked()
    signal backButtonClicked()
    signal okButtonClicked(string attributeKeyName, string textFieldText)

    property alias textField: textField
    property alias confirmButton: confirmButton

    anchors.fill: isInStackView ? undefined : parent
    implicitWidth: 800
    implicitHeight: 400

    Text {
        id: header

        objectName: "hexKeypadHeader"
        anchors.top: parent.top
        anchors.topMargin: root.height * 0.03
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width * 0.9
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        text: root.keypadHeaderText
        color: StyleController.textColor1
        font.family: StyleController.font1
        font.pixelSize: Math.round(root.height * 0.07)
        font.bold: true
    }

    PsmHexKeypad {
        id: keypad

        objectName: "psmHexKeypad"
        anchors.left: parent.left
        anchors.leftMargin: root.width * 0.04
        anchors.top: header.bottom
        anchors.topMargin: root.height * 0.04
        anchors.bottom: parent.bottom
        anchors.bottomMargin: root.height * 0.04
        width: root.width * 0.55

        onKeypadClicked: {
            textField.insertText(text)
            root.keypadClicked()
        }
        onBackButtonClicked: {
            textField.removeLast()
            root.backButtonClicked()
        }
    }

    Item {
        anchors.left: keypad.right
        anchors.right: parent.right
        anchors.top: keypad.top
        anchors.bottom: keypad.bottom

        Text {
            objectName: "hexKeypadInfoText"
            anchors.bottom: textField.top
            anchors.bottomMargin: root.height * 0.03
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width * 0.9
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: root.infoText
            color: StyleController.textColor1
            font.family: StyleController.font1
            font.pixelSize: Math.round(root.height * 0.05)
        }

        CustomTextField {
            id: textField

            objectName: "hexKeypadTextField"
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -root.height * 0.05
            width: Math.min(root.inputTextFieldWidth, parent.width * 0.95)
            height: Math.round(root.height * 0.09) * 1.6
            inputTextMask: root.inputMask
            dateField: root.isDateField
            textFieldFontSize: Math.round(root.height * 0.09)

            onAcceptedInput: {
                confirmButton.enabled = accept
                confirmButton.opacity = accept ? 1 : 0.3
                if (root.masked)
                    maskedText.text = "\u2022".repeat(textField.textField.text.replace(/[ _]/g, "").length)
            }
        }

        // A code is shown as one dot per character typed.
        Text {
            id: maskedText

            objectName: "hexKeypadMaskedText"
            anchors.fill: textField
            visible: root.masked
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignBottom
            bottomPadding: textField.height * 0.1
            text: ""
            color: StyleController.textColor1
            font.family: StyleController.font1
            font.pixelSize: Math.round(root.height * 0.09)
            font.letterSpacing: Math.round(root.height * 0.02)
        }

        Button {
            id: confirmButton

            objectName: "hexKeypadConfirm"
            anchors.top: textField.bottom
            anchors.topMargin: root.height * 0.06
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.round(root.height * 0.18)
            height: width
            enabled: false
            opacity: 0.3
            focusPolicy: Qt.NoFocus
            background: Item {}
            contentItem: Image {
                source: "qrc:/media-custom-helper/icons/checkmark_colored.png"
                fillMode: Image.PreserveAspectFit
                sourceSize.height: confirmButton.height
            }
            onClicked: root.okButtonClicked(root.attributeKeyName, textField.textField.text)
        }
    }

    Component.onCompleted: {
        textField.textInputValidator = root.inputValidator
        textField.inputMaskSpecialCharValue = root.inputMaskSpecialCharVal
        if (root.masked)
            textField.textField.color = "transparent"
    }
}
