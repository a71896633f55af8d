import QtQuick 2.15
import QtQuick.Controls 2.15

// One key of a keypad: its text centred and, if given, an icon. Keypads act on
// tapped(), once for every tap (TapButton).
TapButton {
    id: root

    property color buttonColor: StyleController.buttonColorPsm
    property string buttonIconSource: ""

    implicitWidth: 90
    implicitHeight: 64
    focusPolicy: Qt.NoFocus

    contentItem: Item {
        Text {
            anchors.centerIn: parent
            visible: root.text !== ""
            text: root.text
            textFormat: Text.PlainText
            color: StyleController.textColor2
            font.family: StyleController.font1
            font.pixelSize: Math.round(root.height * 0.45)
            font.bold: true
        }
        Image {
            anchors.centerIn: parent
            visible: root.buttonIconSource !== ""
            source: root.buttonIconSource
            sourceSize.height: Math.round(root.height * 0.55)
            fillMode: Image.PreserveAspectFit
        }
    }

    background: Item {
        // A soft shadow below and right of the key.
        Rectangle {
            x: 3
            y: 4
            width: parent.width
            height: parent.height
            radius: 8
            color: StyleController.buttonShadowColor
            opacity: 0.45
        }
        Rectangle {
            anchors.fill: parent
            radius: 8
            color: root.down ? Qt.darker(root.buttonColor, 1.3) : root.buttonColor
        }
    }
}
