import QtQuick 2.15

// The model's own button below the programs (Pellix LED, Kesta video). Greyed out and
// inert during a session: it would start something the running session does not expect.
Rectangle {
    id: root

    property string buttonText: ""
    property bool showInfoChar: false
    property bool isActive: false
    property int fontSize: 28

    signal buttonClicked()

    enabled: !kx30TelegramManager.isTanningSession
    opacity: kx30TelegramManager.isTanningSession ? 0.5 : 1.0
    radius: height / 2
    border.width: StyleController.centerButtonBorderWidth
    border.color: isActive ? StyleController.centerButtonBorderStartColor : StyleController.centerButtonBorderEndColor
    gradient: Gradient {
        GradientStop {
            position: 0.0
            color: root.isActive ? StyleController.centerButtonActiveStartColor : StyleController.centerButtonPassiveStartColor
        }
        GradientStop {
            position: 1.0
            color: root.isActive ? StyleController.centerButtonActiveEndColor : StyleController.centerButtonPassiveEndColor
        }
    }

    Text {
        id: label

        anchors.centerIn: parent
        width: Math.min(implicitWidth, parent.width - 2 * (infoMark.width + 40))
        text: root.buttonText
        color: StyleController.centerButtonFontColor
        font.family: StyleController.font1
        font.pixelSize: root.fontSize
        font.bold: true
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 12
        horizontalAlignment: Text.AlignHCenter
    }

    Rectangle {
        id: infoMark

        visible: root.showInfoChar
        anchors.left: label.right
        anchors.leftMargin: 20
        anchors.verticalCenter: parent.verticalCenter
        height: parent.height * 0.6
        width: height
        radius: height / 2
        color: "transparent"
        border.width: 2
        border.color: StyleController.centerButtonFontColor

        Text {
            anchors.centerIn: parent
            text: "i"
            color: StyleController.centerButtonFontColor
            font.family: StyleController.font1
            font.pixelSize: parent.height * 0.7
            font.bold: true
        }
    }

    MouseArea {
        objectName: "centerBarArea"
        anchors.fill: parent
        onClicked: root.buttonClicked()
    }
}
