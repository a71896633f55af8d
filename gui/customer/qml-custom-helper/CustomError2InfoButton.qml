import QtQuick 2.15
import QtQuick.Controls 2.15

// Round "i" button of the start, device-not-ready and cleaning screens: opens the
// current-reports popup. On the internal display the main control can hide it.
RoundButton {
    id: root

    objectName: "error2InfoButton"
    implicitWidth: 52
    implicitHeight: 52
    focusPolicy: Qt.NoFocus
    visible: errorController.showErrorInfoButton
             && !(kx30TelegramManager.isInternalDisplay() && kx30TelegramManager.hideServiceInfo)

    contentItem: Text {
        text: "i"
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: StyleController.textColor2
        font.family: StyleController.font1
        font.pixelSize: Math.round(root.height * 0.6)
        font.bold: true
    }

    // The "i" stands on the screen's dark background inside an accent ring: two light
    // theme colours on each other would not be readable.
    background: Rectangle {
        radius: width / 2
        color: root.down ? Qt.rgba(1, 1, 1, 0.15) : "transparent"
        border.width: 3
        border.color: StyleController.textColor3
    }

    onClicked: showCurrentErrorPopup(true)
}
