import QtQuick 2.15

// The cool-down countdown after a session.
Item {
    id: screen

    width: getMainWidth()
    height: getMainHeight()

    Image {
        id: fan

        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.14
        width: parent.height * 0.42
        height: width
        sourceSize.width: width
        sourceSize.height: height
        source: "qrc:/media-extern/icons/" + StyleController.iconSet + "fan_big.png"
        fillMode: Image.PreserveAspectFit
    }

    Text {
        objectName: "cooldownTime"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: fan.bottom
        anchors.topMargin: parent.height * 0.05
        text: kx30TelegramManager.cooldownTime
        color: StyleController.backgroundFontColor
        font.family: StyleController.font1
        font.pixelSize: 150
        font.bold: true
    }
}
