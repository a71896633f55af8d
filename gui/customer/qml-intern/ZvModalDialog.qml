import QtQuick 2.15
import QtQuick.Controls 2.15

// Modal notice of the internal display: an icon, a bold text and, if the screen wants
// one, a button whose action the screen adds. Escape or a press outside closes it.
Popup {
    id: root

    property string modalWindowIconSource: ""
    property real imageTopMargin: 74
    property string modalWindowInfoText: ""
    property color textColor: "#1c2630"
    property real textSize: 28
    property bool buttonVisible: false
    property string buttonText: ""

    property alias button: dialogButton

    modal: true
    // Whatever lies behind is dimmed, so no half-visible pieces of the screen show at
    // the popup's edges.
    dim: true
    Overlay.modal: Rectangle { color: "#c0000000" }
    Overlay.modeless: Rectangle { color: "#c0000000" }
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    padding: 0
    width: 560
    height: 360
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0

    background: Rectangle {
        color: "#d8e0e8"
        radius: 10
    }

    contentItem: Item {
        // The icon sets are drawn for the dark screens; a dark disc keeps them visible on
        // the light notice.
        Rectangle {
            anchors.centerIn: icon
            visible: icon.visible
            width: Math.max(icon.width, icon.height) + 28
            height: width
            radius: width / 2
            color: StyleController.backgroundColorIntern
        }

        Image {
            id: icon

            anchors.top: parent.top
            anchors.topMargin: root.imageTopMargin
            anchors.horizontalCenter: parent.horizontalCenter
            source: root.modalWindowIconSource
            visible: root.modalWindowIconSource !== ""
        }

        Text {
            objectName: "modalInfoText"
            anchors.top: icon.visible ? icon.bottom : parent.top
            anchors.topMargin: icon.visible ? 20 : root.imageTopMargin
            anchors.bottom: dialogButton.visible ? dialogButton.top : parent.bottom
            anchors.bottomMargin: 20
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width - 40
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
            fontSizeMode: Text.VerticalFit
            minimumPixelSize: Math.round(root.textSize * 0.6)
            text: root.modalWindowInfoText
            color: root.textColor
            font.family: StyleController.font1
            font.pixelSize: root.textSize
            font.bold: true
        }

        Button {
            id: dialogButton

            objectName: "modalButton"
            visible: root.buttonVisible
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 24
            anchors.horizontalCenter: parent.horizontalCenter
            width: 150
            height: 50
            focusPolicy: Qt.NoFocus
            contentItem: Text {
                text: root.buttonText
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 10
                color: StyleController.backgroundFontColorIntern
                font.family: StyleController.font1
                font.pixelSize: 20
                font.bold: true
            }
            background: Rectangle {
                radius: 8
                color: dialogButton.down ? Qt.darker(StyleController.borderButtonPassiveStartColor, 1.3)
                                         : StyleController.borderButtonPassiveStartColor
            }
        }
    }
}
