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

    Grid {
        objectName: "updateTable"
        visible: !updateController.updateApplication
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: title.bottom
        anchors.topMargin: parent.height * 0.1
        columns: 2
        columnSpacing: 40
        rowSpacing: 24

        Repeater {
            model: [
                "ID: ", String(updateController.softwareId),
                "VERSION: ", updateController.softwareVersion,
                "STATUS: ", updateController.updateStatus + "%"
            ]

            delegate: Text {
                text: modelData
                textFormat: Text.PlainText
                color: StyleController.backgroundFontColor
                font.family: StyleController.font1
                font.pixelSize: 52
                font.bold: index % 2 === 0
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
