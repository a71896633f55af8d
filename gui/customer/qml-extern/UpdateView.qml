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

        objectName: "updateTitle"
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.1
        text: "UPDATE"
        color: StyleController.backgroundFontColor
        font.family: StyleController.font1
        font.pixelSize: 90
        font.bold: true
    }

    // Label and value columns as wide as their longest entry, the whole table centred
    // under the title.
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
                { "text": "ID: ", "value": false },
                { "text": String(updateController.softwareId), "value": true },
                { "text": "VERSION: ", "value": false },
                { "text": updateController.softwareVersion, "value": true },
                { "text": "STATUS: ", "value": false },
                { "text": updateController.updateStatus + "%", "value": true }
            ]

            delegate: Text {
                objectName: modelData.value ? "updateValue" : "updateLabel"
                // At least one pixel: the grid skips empty cells, which would shift the rest.
                width: Math.max(1, Math.min(implicitWidth, screen.width * 0.5))
                text: modelData.text
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: StyleController.backgroundFontColor
                font.family: StyleController.font1
                font.pixelSize: 52
                font.bold: !modelData.value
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
