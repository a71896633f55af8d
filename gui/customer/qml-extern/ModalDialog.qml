import QtQuick 2.15
import QtQuick.Controls 2.15

// A modal message of the external display: an icon, a bold text and an optional button
// that only shows.
Popup {
    id: dialog

    property string modalWindowIconSource: ""
    property string modalWindowInfoText: ""
    property bool buttonVisible: false
    property string buttonText: ""

    modal: true
    // Whatever lies behind is dimmed, so no half-visible pieces of the screen show at
    // the popup's edges.
    dim: true
    Overlay.modal: Rectangle { color: "#c0000000" }
    Overlay.modeless: Rectangle { color: "#c0000000" }
    width: 1040
    height: 640
    opacity: 0.9
    x: (parent ? (parent.width - width) / 2 : 0)
    y: (parent ? (parent.height - height) / 2 : 0)

    background: Rectangle {
        color: StyleController.backgroundColorExtern
        radius: StyleController.borderButtonRadius
        border.width: StyleController.borderButtonBorderWidth
        border.color: StyleController.borderButtonBorderStartColor
    }

    contentItem: Item {
        Image {
            id: icon

            objectName: "modalIcon"
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height * 0.08
            width: 220
            height: 220
            sourceSize.width: width
            sourceSize.height: height
            source: dialog.modalWindowIconSource
            fillMode: Image.PreserveAspectFit
        }

        Text {
            objectName: "modalText"
            anchors.top: icon.bottom
            anchors.topMargin: 30
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width * 0.9
            text: dialog.modalWindowInfoText
            color: StyleController.backgroundFontColor
            font.family: StyleController.font1
            font.pixelSize: 56
            font.bold: true
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
        }

        Rectangle {
            visible: dialog.buttonVisible
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            width: 360
            height: 90
            radius: StyleController.borderButtonRadius
            color: StyleController.borderButtonActiveStartColor

            Text {
                anchors.centerIn: parent
                text: dialog.buttonText
                color: StyleController.borderButtonFontColor
                font.family: StyleController.font1
                font.pixelSize: 36
            }
        }
    }
}
