import QtQuick 2.15

// A button standing on the bottom edge of the screen: an icon and an optional text. It
// reacts on press and is drawn at half opacity while a tanning session runs.
Item {
    id: root

    property string iconSource: ""
    property int iconLeftMargin: 0
    property int iconTopMargin: 0
    property bool hasText: false
    property string buttonText: ""
    property int fontSize: 26
    property bool active: false

    signal buttonClicked()

    opacity: kx30TelegramManager.isTanningSession ? 0.5 : 1.0

    // Rounded at the top only: the lower corners are covered by a square strip.
    Rectangle {
        id: face

        anchors.fill: parent
        anchors.bottomMargin: -radius
        radius: StyleController.borderButtonRadius
        border.width: StyleController.borderButtonBorderWidth
        border.color: root.active ? StyleController.borderButtonBorderStartColor : StyleController.borderButtonBorderEndColor
        gradient: Gradient {
            GradientStop {
                position: 0.0
                color: root.active ? StyleController.borderButtonActiveStartColor : StyleController.borderButtonPassiveStartColor
            }
            GradientStop {
                position: 1.0
                color: root.active ? StyleController.borderButtonActiveEndColor : StyleController.borderButtonPassiveEndColor
            }
        }
    }

    Image {
        id: icon

        source: root.iconSource
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: root.iconTopMargin
        x: root.hasText ? 24 + root.iconLeftMargin : (parent.width - width) / 2 + root.iconLeftMargin
        height: parent.height * 0.6
        width: height
        sourceSize.width: width
        sourceSize.height: height
        fillMode: Image.PreserveAspectFit
    }

    Text {
        visible: root.hasText
        anchors.left: icon.right
        anchors.leftMargin: 16
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        text: root.buttonText
        color: StyleController.borderButtonFontColor
        font.family: StyleController.font1
        font.pixelSize: root.fontSize
        font.bold: true
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 12
        horizontalAlignment: Text.AlignHCenter
    }

    MouseArea {
        objectName: "borderButtonArea"
        anchors.fill: parent
        onPressed: root.buttonClicked()
    }
}
