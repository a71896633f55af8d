import QtQuick 2.15
import "../qml-custom-helper"

// A rounded panel with three pictures in a row (optional texts above them) and a caption
// below; a click on a picture reports which one.
Rectangle {
    id: root

    property string imageSource1: ""
    property string imageSource2: ""
    property string imageSource3: ""
    property string buttonText1: ""
    property string buttonText2: ""
    property string buttonText3: ""
    property string infoText: ""
    property int fontSize: 30
    // Size of the caption; the screen gives the selectors of one row the same.
    property real captionPixelSize: fontSize
    readonly property real captionRoom: caption.width

    signal button1Clicked()
    signal button2Clicked()
    signal button3Clicked()

    onImageSource1Changed: console.log("image 1 changed: " + imageSource1)
    onImageSource2Changed: console.log("image 2 changed: " + imageSource2)
    onImageSource3Changed: console.log("image 3 changed: " + imageSource3)

    radius: StyleController.borderButtonRadius
    border.width: StyleController.borderButtonBorderWidth
    border.color: StyleController.borderButtonBorderEndColor
    gradient: Gradient {
        GradientStop { position: 0.0; color: StyleController.borderButtonPassiveStartColor }
        GradientStop { position: 1.0; color: StyleController.borderButtonPassiveEndColor }
    }

    // The three labels share one size: the one at which the longest fits its column.
    RowTypeSize {
        id: labelType

        pixelSize: root.fontSize * 0.8
        weight: Font.Normal
        texts: [root.buttonText1, root.buttonText2, root.buttonText3]
        room: root.width * 0.27
    }

    Row {
        id: pictures

        anchors.top: parent.top
        anchors.topMargin: parent.height * 0.06
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: parent.width * 0.04

        Repeater {
            model: [
                { "image": root.imageSource1, "text": root.buttonText1 },
                { "image": root.imageSource2, "text": root.buttonText2 },
                { "image": root.imageSource3, "text": root.buttonText3 }
            ]

            delegate: Item {
                width: root.width * 0.27
                height: root.height * 0.7

                Text {
                    id: above

                    objectName: "chooserLabel" + index
                    visible: modelData.text !== ""
                    anchors.top: parent.top
                    width: parent.width
                    text: modelData.text
                    color: StyleController.borderButtonFontColor
                    font.family: StyleController.font1
                    font.pixelSize: labelType.size
                    horizontalAlignment: Text.AlignHCenter
                }

                Image {
                    anchors.top: above.visible ? above.bottom : parent.top
                    anchors.bottom: parent.bottom
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: parent.width
                    source: modelData.image
                    sourceSize.width: width
                    sourceSize.height: height
                    fillMode: Image.PreserveAspectFit
                }

                MouseArea {
                    objectName: "hestrelButton" + (index + 1)
                    anchors.fill: parent
                    onClicked: {
                        if (index === 0)
                            root.button1Clicked()
                        else if (index === 1)
                            root.button2Clicked()
                        else
                            root.button3Clicked()
                    }
                }
            }
        }
    }

    Text {
        id: caption

        objectName: "chooserCaption"
        anchors.top: pictures.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 8
        text: root.infoText
        color: StyleController.borderButtonFontColor
        font.family: StyleController.font1
        font.pixelSize: root.captionPixelSize
        font.bold: true
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
