import QtQuick 2.15
import "PsmRefresh.js" as PsmRefresh
import "../psm-page-items/PsmMetrics.js" as PsmMetrics

// A file or folder of the SD card: its name and, when it may be deleted, a delete icon.
Rectangle {
    id: root

    property string mediaFileText: ""
    property bool isDeletable: false
    property bool videoFile: false

    signal clicked()
    signal deleteClicked()

    implicitWidth: 600
    // One row height for every page of the menu.
    implicitHeight: PsmMetrics.rowHeight()
    color: StyleController.mediaListItemBackgroundColorPsm

    Text {
        anchors.left: parent.left
        anchors.leftMargin: root.width * 0.03
        anchors.right: deleteIcon.left
        anchors.verticalCenter: parent.verticalCenter
        elide: Text.ElideMiddle
        // File names come from the SD card.
        textFormat: Text.PlainText
        text: root.mediaFileText
        color: StyleController.textColor1
        font.family: StyleController.font1
        font.pixelSize: Math.round(root.height * 0.3)
    }

    Image {
        id: deleteIcon

        objectName: "fileBrowserDelete"
        anchors.right: parent.right
        anchors.rightMargin: root.height * 0.3
        anchors.verticalCenter: parent.verticalCenter
        visible: root.isDeletable
        source: "qrc:/media-psm/icons/delete.png"
        sourceSize.height: Math.round(root.height * 0.5)
        fillMode: Image.PreserveAspectFit

        MouseArea {
            anchors.fill: parent
            anchors.margins: -root.height * 0.2
            onClicked: {
                PsmRefresh.refresh()
                root.deleteClicked()
            }
        }
    }
}
