import QtQuick 2.15
import "../qml-custom-helper"

// Cooling down after a session: logo, fan and the remaining time.
Item {
    id: cooldownView

    objectName: "cooldownView"

    width: parent ? parent.width : 800
    height: parent ? parent.height : 480

    Column {
        anchors.centerIn: parent
        spacing: 16

        CustomLogo {
            objectName: "tanningLogo"
            anchors.horizontalCenter: parent.horizontalCenter
            isInternalLogo: true
            imageSource: "logo_tanning.svg"
            width: 260
            height: 72
        }

        Image {
            objectName: "fanIcon"
            anchors.horizontalCenter: parent.horizontalCenter
            source: "qrc:/media-intern/icons/" + StyleController.iconSet + "Icon_Lueftung_gross.png"
        }

        Text {
            objectName: "cooldownTime"
            anchors.horizontalCenter: parent.horizontalCenter
            text: kx30TelegramManager.cooldownTime
            font.family: StyleController.font1Light
            font.weight: Font.Light
            font.pixelSize: 96
            color: StyleController.backgroundFontColorIntern
        }
    }
}
