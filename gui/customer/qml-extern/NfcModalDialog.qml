import QtQuick 2.15
import QtQuick.Controls 2.15

// The result of an NFC card read: a check mark or a cross.
Popup {
    id: dialog

    property string modalWindowIconSource: ""

    modal: true
    // Whatever lies behind is dimmed, so no half-visible pieces of the screen show at
    // the popup's edges.
    dim: true
    Overlay.modal: Rectangle { color: "#c0000000" }
    Overlay.modeless: Rectangle { color: "#c0000000" }
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    width: 640
    height: 400
    opacity: 0.9
    // Centred on the window, whatever item holds the dialog (on the internal display a
    // loader without a size of its own).
    anchors.centerIn: Overlay.overlay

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
