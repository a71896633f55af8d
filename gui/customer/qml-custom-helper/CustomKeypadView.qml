import QtQuick 2.15
import QtQuick.Controls 2.15

// A page for entering a value: header, keypad at the left, at the right the info text,
// the masked field and a confirm button that is usable only while the input is valid.
Item {
    id: root

    property bool isInStackView: true
    property real inputTextFieldFontSize: Math.round(height * 0.09)
    property real inputTextFieldLetterSpacing: 0
    property string keypadHeaderText: ""
    property real inputTextFieldWidth: width * 0.35
    property var inputValidator: /.*/
    property string infoText: ""
    property bool isDateField: false
    property bool isIpField: false
    property string currentValue: ""
    property string attributeKeyName: ""
    property int inputMaskSpecialCharVal: 0
    property string inputMask: ""
    property int inputMaxValue: -1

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

        objectName: "keypadHeader"
        anchors.top: parent.top
        anchors.topMargin: root.height * 0.03
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width * 0.9
        horizontalAlignment: Text.AlignHCenter
        // A long header (translations, a value in it) is set smaller rather than cut.
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Math.round(root.height * 0.04)
        elide: Text.ElideRight
        text: root.keypadHeaderText
        color: StyleController.textColor1
        font.family: StyleController.font1
        font.pixelSize: Math.round(root.height * 0.07)
        font.bold: true
    }

    CustomKeypad {
        id: keypad

        objectName: "customKeypad"
        anchors.left: parent.left
        anchors.leftMargin: root.width * 0.05
        anchors.top: header.bottom
        anchors.topMargin: root.height * 0.04
        anchors.bottom: parent.bottom
        anchors.bottomMargin: root.height * 0.04
        width: root.width * 0.4

        onKeypadClicked: {
            textField.insertText(text)
            root.keypadClicked()
        }
        onBackButtonClicked: {
            textField.removeLast()
            root.backButtonClicked()
        }
        onGoBack: console.log("Do something other!")
    }

    Item {
        id: entry

        anchors.left: keypad.right
        anchors.right: parent.right
        anchors.top: keypad.top
        anchors.bottom: keypad.bottom

        Text {
            id: info

            objectName: "keypadInfoText"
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

            objectName: "keypadTextField"
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -root.height * 0.05
            width: Math.min(root.inputTextFieldWidth, parent.width * 0.95)
            height: root.inputTextFieldFontSize * 1.6
            inputTextMask: root.inputMask
            maxValue: root.inputMaxValue
            dateField: root.isDateField
            ipField: root.isIpField
            textFieldFontSize: root.inputTextFieldFontSize
            textFieldLetterSpacing: root.inputTextFieldLetterSpacing

            onAcceptedInput: {
                confirmButton.enabled = accept
                confirmButton.opacity = accept ? 1 : 0.3
            }
        }

        Button {
            id: confirmButton

            objectName: "keypadConfirm"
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
    }
}
