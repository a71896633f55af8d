import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qml-custom-helper"
import "../psm-custom-helper-items"

// One day's on and off time, typed on the keypad: digits fill "von" first, then "bis";
// backspace empties "bis" first.
Item {
    id: root

    property string headerText: ""
    property string attributeKeyName: ""
    property bool fromAccepted: false
    property bool toAccepted: false
    readonly property alias fromField: fromField
    readonly property alias toField: toField
    readonly property alias confirmButton: confirmButton
    readonly property var timeValidator: /^([0-1|_\s]?[0-9|_\s]|2[0-3|_\s]):([0-5|_\s][0-9|_\s])$/

    signal confirmed(string attributeKeyName, string from, string to)

    function digits(field) {
        return field.textField.text.replace(/[^0-9]/g, "").length
    }

    function typeDigit(text) {
        if (digits(fromField) < 4)
            fromField.insertText(text)
        else
            toField.insertText(text)
    }

    function backspace() {
        if (digits(toField) === 0)
            fromField.removeLast()
        else
            toField.removeLast()
    }

    implicitWidth: 800
    implicitHeight: 400

    Text {
        id: header

        objectName: "weekdayEditHeader"
        anchors.top: parent.top
        anchors.topMargin: root.height * 0.03
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width * 0.9
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        text: root.headerText
        color: StyleController.textColor1
        font.family: StyleController.font1
        font.pixelSize: Math.round(root.height * 0.07)
        font.bold: true
    }

    PsmKeypad {
        id: keypad

        objectName: "weekdayKeypad"
        anchors.left: parent.left
        anchors.leftMargin: root.width * 0.05
        anchors.top: header.bottom
        anchors.topMargin: root.height * 0.04
        anchors.bottom: parent.bottom
        anchors.bottomMargin: root.height * 0.04
        width: root.width * 0.4
        onKeypadClicked: root.typeDigit(text)
        onBackButtonClicked: root.backspace()
    }

    Column {
        anchors.left: keypad.right
        anchors.right: parent.right
        anchors.verticalCenter: keypad.verticalCenter
        spacing: root.height * 0.04

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: root.width * 0.02
            Text {
                width: root.width * 0.1
                height: root.height * 0.12
                verticalAlignment: Text.AlignBottom
                horizontalAlignment: Text.AlignRight
                elide: Text.ElideRight
                text: translationController.emptyString + qsTr("von")
                color: StyleController.textColor1
                font.family: StyleController.font1
                font.pixelSize: Math.round(root.height * 0.06)
            }
            CustomTextField {
                id: fromField

                objectName: "weekdayFrom"
                width: root.width * 0.25
                height: root.height * 0.12
                inputTextMask: "99:99;_"
                textInputValidator: root.timeValidator
                textFieldFontSize: Math.round(root.height * 0.08)
                onAcceptedInput: root.fromAccepted = accept
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: root.width * 0.02
            Text {
                width: root.width * 0.1
                height: root.height * 0.12
                verticalAlignment: Text.AlignBottom
                horizontalAlignment: Text.AlignRight
                elide: Text.ElideRight
                text: translationController.emptyString + qsTr("bis")
                color: StyleController.textColor1
                font.family: StyleController.font1
                font.pixelSize: Math.round(root.height * 0.06)
            }
            CustomTextField {
                id: toField

                objectName: "weekdayTo"
                width: root.width * 0.25
                height: root.height * 0.12
                inputTextMask: "99:99;_"
                textInputValidator: root.timeValidator
                textFieldFontSize: Math.round(root.height * 0.08)
                onAcceptedInput: root.toAccepted = accept
            }
        }
        Button {
            id: confirmButton

            objectName: "weekdayConfirm"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.round(root.height * 0.18)
            height: width
            enabled: root.fromAccepted && root.toAccepted
            opacity: enabled ? 1 : 0.3
            focusPolicy: Qt.NoFocus
            background: Item {}
            contentItem: Image {
                source: "qrc:/media-custom-helper/icons/checkmark_colored.png"
                fillMode: Image.PreserveAspectFit
                sourceSize.height: confirmButton.height
            }
            onClicked: root.confirmed(root.attributeKeyName, fromField.textField.text, toField.textField.text)
        }
    }
}
