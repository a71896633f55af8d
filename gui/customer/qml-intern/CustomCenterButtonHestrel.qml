import QtQuick 2.15
import "../qml-custom-helper"

// A chooser of the Hestrel start screen: a rounded, bordered panel with three pictures in
// a row (each with an optional label above it) and a caption below.
Item {
    id: chooser

    property string infoText: ""
    property bool active: false
    property string buttonText1: ""
    property string buttonText2: ""
    property string buttonText3: ""
    property string imageSource1: ""
    property string imageSource2: ""
    property string imageSource3: ""
    // Size of the caption; the screen gives the choosers of one row the same.
    property real captionPixelSize: 24
    readonly property real captionRoom: caption.width

    // The three labels share one size: the one at which the longest fits its column.
    RowTypeSize {
        id: labelType

        pixelSize: 18
        texts: [chooser.buttonText1, chooser.buttonText2, chooser.buttonText3]
        room: (columns.width - 2 * columns.spacing) / 3
    }

    signal button1Clicked()
    signal button2Clicked()
    signal button3Clicked()

    width: 300
    height: 280

    Rectangle {
        id: panel

        anchors.fill: parent
        radius: StyleController.borderButtonRadius
        border.width: StyleController.borderButtonBorderWidthIntern
        border.color: StyleController.borderButtonBorderStartColorIntern
        gradient: Gradient {
            GradientStop {
                position: 0.0
                color: chooser.active ? StyleController.borderButtonActiveStartColorIntern
                                      : StyleController.borderButtonPassiveStartColorIntern
            }
            GradientStop {
                position: 1.0
                color: chooser.active ? StyleController.borderButtonActiveEndColorIntern
                                      : StyleController.borderButtonPassiveEndColorIntern
            }
        }
    }

    Row {
        id: columns

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: caption.top
        anchors.margins: 8
        // Without labels the pictures sit lower.
        anchors.topMargin: chooser.buttonText1 === "" ? 28 : 8
        spacing: 2

        Repeater {
            model: [
                { text: chooser.buttonText1, image: chooser.imageSource1 },
                { text: chooser.buttonText2, image: chooser.imageSource2 },
                { text: chooser.buttonText3, image: chooser.imageSource3 }
            ]

            Column {
                width: (columns.width - 2 * columns.spacing) / 3
                height: columns.height
                spacing: 4

                Text {
                    objectName: "chooserLabel" + index
                    width: parent.width
                    visible: modelData.text !== ""
                    text: modelData.text
                    horizontalAlignment: Text.AlignHCenter
                    font.pixelSize: labelType.size
                    font.bold: true
                    font.family: StyleController.font1
                    color: StyleController.borderButtonFontColorIntern
                }

                Image {
                    objectName: "chooserImage" + index
                    width: parent.width
                    height: parent.height - (modelData.text !== "" ? 30 : 0)
                    source: modelData.image
                    sourceSize.width: width
                    fillMode: Image.PreserveAspectFit

                    MouseArea {
                        anchors.fill: parent
                        onClicked: {
                            if (index === 0)
                                chooser.button1Clicked()
                            else if (index === 1)
                                chooser.button2Clicked()
                            else
                                chooser.button3Clicked()
                        }
                    }
                }
            }
        }
    }

    Text {
        id: caption

        objectName: "chooserCaption"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 8
        height: 36
        text: chooser.infoText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: chooser.captionPixelSize
        font.bold: true
        font.family: StyleController.font1
        color: StyleController.borderButtonFontColorIntern
    }
}
