import QtQuick 2.15
import QtQuick.Controls 2.15

// An update in progress: the main control's progress table, or, while the display's own
// software is updated, a busy indicator. Switches in place, without a screen change.
UpdatePanel {
    id: updateView

    objectName: "updateView"

    Grid {
        id: progressTable

        objectName: "progressTable"
        visible: !updateController.updateApplication
        anchors.centerIn: parent
        columns: 2
        rowSpacing: 12
        columnSpacing: 16

        Repeater {
            model: [
                "ID: ", String(updateController.softwareId),
                "VERSION: ", updateController.softwareVersion,
                "STATUS: ", updateController.updateStatus + "%"
            ]

            Text {
                objectName: "progressCell" + index
                text: modelData
                textFormat: Text.PlainText
                horizontalAlignment: index % 2 === 0 ? Text.AlignRight : Text.AlignLeft
                font.family: StyleController.font1
                font.pixelSize: 40
                font.bold: index % 2 === 0
                color: updateView.textColor
            }
        }
    }

    Column {
        objectName: "busyColumn"
        visible: updateController.updateApplication
        anchors.centerIn: parent
        width: parent.width
        spacing: 16

        BusyIndicator {
            objectName: "busyIndicator"
            anchors.horizontalCenter: parent.horizontalCenter
            running: parent.visible
            width: 96
            height: 96
        }

        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: "Please wait while the update is running!"
            font.family: StyleController.font1
            font.pixelSize: 32
            color: updateView.textColor
        }

        Text {
            objectName: "busySoftwareId"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: "ID: " + updateController.softwareId
            textFormat: Text.PlainText
            font.family: StyleController.font1
            font.pixelSize: 32
            color: updateView.textColor
        }
    }
}
