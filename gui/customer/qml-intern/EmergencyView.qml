import QtQuick 2.15
import "../translations"

// Emergency off: the customer presses the device's emergency button again.
Item {
    id: emergencyView

    objectName: "emergencyView"

    width: parent ? parent.width : 800
    height: parent ? parent.height : 480

    Text {
        id: title

        objectName: "emergencyText"
        anchors.top: parent.top
        anchors.topMargin: 24
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 24
        horizontalAlignment: Text.AlignHCenter
        text: TranslationStrings.emergency_off
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 20
        font.pixelSize: 60
        font.bold: true
        font.family: StyleController.font1
        color: StyleController.textColor2
    }

    Image {
        objectName: "emergencyIcon"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: title.bottom
        anchors.bottom: panel.top
        anchors.margins: 16
        fillMode: Image.PreserveAspectFit
        source: "qrc:/media-intern/icons/" + StyleController.iconSet + "Icon_Emergency_gross.png"
    }

    Rectangle {
        id: panel

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24
        width: 678
        height: 96
        radius: StyleController.borderButtonRadius
        color: StyleController.borderButtonActiveStartColorIntern

        Text {
            objectName: "pressAgainText"
            anchors.fill: parent
            anchors.margins: 12
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: TranslationStrings.press_button_again
            wrapMode: Text.WordWrap
            fontSizeMode: Text.Fit
            minimumPixelSize: 16
            font.pixelSize: 36
            font.family: StyleController.font1
            color: StyleController.borderButtonFontColorIntern
        }
    }
}
