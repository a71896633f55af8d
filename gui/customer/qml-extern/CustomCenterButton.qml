import QtQuick 2.15

// A program button of the start screens: a rounded, bordered button with a picture above
// its text (or the text alone), drawn active or passive.
Rectangle {
    id: root

    property string imageSource: ""
    property string buttonText: ""
    property int fontSize: 30
    property bool active: false
    // What the label shows and the width it has (a row of buttons shares one type size).
    readonly property string shownLabel: label.text
    readonly property real labelRoom: label.width

    signal clicked()

    radius: StyleController.borderButtonRadius
    border.width: StyleController.borderButtonBorderWidth
    border.color: active ? StyleController.borderButtonBorderStartColor : StyleController.borderButtonBorderEndColor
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

    Image {
        id: image

        visible: root.imageSource !== ""
        source: root.imageSource
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: parent.height * 0.1
        height: parent.height * 0.55
        width: height
        sourceSize.width: width
        sourceSize.height: height
        fillMode: Image.PreserveAspectFit
    }

    Text {
        id: label

        objectName: "centerButtonText"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        anchors.top: image.visible ? image.bottom : parent.top
        anchors.bottom: parent.bottom
        anchors.bottomMargin: image.visible ? parent.height * 0.05 : 0
        text: root.buttonText
        color: StyleController.borderButtonFontColor
        font.family: StyleController.font1
        font.pixelSize: root.fontSize
        font.bold: true
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 12
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    MouseArea {
        objectName: "centerButtonArea"
        anchors.fill: parent
        onClicked: root.clicked()
    }
}
