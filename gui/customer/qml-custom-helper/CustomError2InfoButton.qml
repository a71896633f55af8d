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
        color: StyleController.textColor3
        font.family: StyleController.font1
        font.pixelSize: Math.round(root.height * 0.6)
        font.bold: true
    }

    background: Rectangle {
        radius: width / 2
        color: root.down ? Qt.darker(StyleController.textColor2, 1.2) : StyleController.textColor2
        border.width: 2
        border.color: StyleController.textColor3
    }

    onClicked: showCurrentErrorPopup(true)
}
