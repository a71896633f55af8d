import QtQuick 2.15
import QtQuick.Controls 2.15

// The result of an NFC card read: a check mark or a cross.
Popup {
    id: dialog

    property string modalWindowIconSource: ""

    modal: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    width: 640
    height: 400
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
            objectName: "nfcResultIcon"
            anchors.centerIn: parent
            width: 300
            height: 300
            sourceSize.width: width
            sourceSize.height: height
            source: dialog.modalWindowIconSource
            fillMode: Image.PreserveAspectFit
        }
    }
}
