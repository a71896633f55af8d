import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qml-custom-helper"
import "PsmRefresh.js" as PsmRefresh

// A key of the service menu's text keyboard. Every tap types, also the second of a
// quick double tap (TapButton).
TapButton {
    id: root

    property real buttonHeight: 48
    property real buttonWidth: 48
    property color buttonBackgroundColor: StyleController.buttonColorPsm
    property color buttonTextColor: StyleController.textColor2
    property string buttonIconSource: ""

    signal keypadClicked(string text)

    width: buttonWidth
    height: buttonHeight
    focusPolicy: Qt.NoFocus
    onTapped: {
        // Refresh first: the key's handler may close the page that holds the keyboard.
        PsmRefresh.refresh()
        root.keypadClicked(root.text)
    }

    contentItem: Item {
        Text {
            anchors.centerIn: parent
            visible: root.buttonIconSource === ""
            text: root.text
            textFormat: Text.PlainText
            color: root.buttonTextColor
            font.family: StyleController.font1
            font.pixelSize: Math.round(root.height * 0.42)
        }
        Image {
            anchors.centerIn: parent
            visible: root.buttonIconSource !== ""
            source: root.buttonIconSource
            sourceSize.height: Math.round(root.height * 0.55)
            fillMode: Image.PreserveAspectFit
        }
    }
    background: Rectangle {
        radius: 6
        color: root.down ? Qt.darker(root.buttonBackgroundColor, 1.3) : root.buttonBackgroundColor
    }
}
