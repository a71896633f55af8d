import QtQuick 2.15
import QtQuick.Controls 2.15
import "../translations"

// Shown while the device is not ready: a large notice over the "forbidden" picture.
Popup {
    id: root

    objectName: "error2ModalDialog"
    modal: false
    // Whatever lies behind is dimmed, so no half-visible pieces of the screen show at
    // the popup's edges.
    dim: true
    Overlay.modal: Rectangle { color: "#c0000000" }
    Overlay.modeless: Rectangle { color: "#c0000000" }
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    width: getMainWidth() * 0.8
    height: getMainHeight() * 0.7
    x: Math.round((getMainWidth() - width) / 2)
    y: Math.round((getMainHeight() - height) / 2)

    background: Rectangle {
        color: StyleController.backgroundColorPsm
        border.width: 2
        border.color: StyleController.borderButtonBorderStartColor
        radius: 10
    }

    contentItem: Item {
        Image {
            anchors.centerIn: parent
            height: parent.height * 0.9
            width: height
            fillMode: Image.PreserveAspectFit
            sourceSize.height: height
            source: "qrc:/media-custom-helper/icons/forbidden.svg"
            opacity: 0.35
        }

        Text {
            objectName: "error2Text"
            anchors.centerIn: parent
            width: parent.width * 0.9
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
            text: TranslationStrings.device_will_soon_be_ready
            color: StyleController.textColor1
            font.family: StyleController.font1
            font.pixelSize: Math.round(getMainHeight() * 0.075)
            font.bold: true
        }

        MouseArea {
            anchors.fill: parent
            propagateComposedEvents: true
            onPressed: {
                playTouchSound()
                mouse.accepted = false
            }
        }
    }
}
