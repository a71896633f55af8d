import QtQuick 2.15
import QtQuick.Controls 2.15
import "../qml-custom-helper"

// Progress of a software update.
Item {
    id: screen

    width: getMainWidth()
    height: getMainHeight()

    CustomLogo {
        visible: false
        imageSource: "Logo1.svg"
    }

    Text {
        id: title

        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.1
        text: "UPDATE"
        color: StyleController.backgroundFontColor
        font.family: StyleController.font1
        font.pixelSize: 90
        font.bold: true
    }

    Column {
        objectName: "updateTable"
        visible: !updateController.updateApplication
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: title.bottom
        anchors.topMargin: parent.height * 0.1
        spacing: 24

        Repeater {
            model: [
                { "label": "ID: ", "value": String(updateController.softwareId) },
                { "label": "VERSION: ", "value": updateController.softwareVersion },
                { "label": "STATUS: ", "value": updateController.updateStatus + "%" }
            ]

            delegate: Row {
                spacing: 40

                Text {
                    width: 300
                    text: modelData.label
                    color: StyleController.backgroundFontColor
                    font.family: StyleController.font1
                    font.pixelSize: 52
                    font.bold: true
                }

                Text {
                    width: 500
                    text: modelData.value
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: StyleController.backgroundFontColor
                    font.family: StyleController.font1
                    font.pixelSize: 52
                }
            }
        }
    }

    Column {
        objectName: "updateRunning"
        visible: updateController.updateApplication
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: title.bottom
        anchors.topMargin: parent.height * 0.08
        spacing: 36

        BusyIndicator {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 140
            height: 140
            running: updateController.updateApplication
        }

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Please wait while the update is running!"
            color: StyleController.backgroundFontColor
            font.family: StyleController.font1
            font.pixelSize: 44
        }

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "ID: " + updateController.softwareId
            textFormat: Text.PlainText
            color: StyleController.backgroundFontColor
            font.family: StyleController.font1
            font.pixelSize: 44
        }
    }
}
