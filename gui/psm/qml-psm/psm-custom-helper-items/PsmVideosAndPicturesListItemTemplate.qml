import QtQuick 2.15
import "PsmRefresh.js" as PsmRefresh
import "../psm-page-items/PsmMetrics.js" as PsmMetrics

// A medium of the videos page: its kind at the left, its name, the selection icon (only
// on a row that can be chosen, or the marked one) and, for the studio's own media, a
// delete icon.
Rectangle {
    id: root

    property bool videoFile: false
    property string mediaFileText: ""
    property bool isSelected: false
    property bool isDeletable: false
    property bool isChoosable: true

    signal clicked()
    signal deleteClicked()

    implicitWidth: 600
    // One row height for every page of the menu.
    implicitHeight: PsmMetrics.rowHeight()
    color: StyleController.mediaListItemBackgroundColorPsm

    Image {
        id: kind

        anchors.left: parent.left
        anchors.leftMargin: root.height * 0.25
        anchors.verticalCenter: parent.verticalCenter
        source: root.videoFile ? "qrc:/media-psm/icons/video.png" : "qrc:/media-psm/icons/picture.png"
        sourceSize.height: Math.round(root.height * 0.5)
        fillMode: Image.PreserveAspectFit
    }

    Text {
        objectName: "mediaName"
        anchors.left: kind.right
        anchors.leftMargin: root.height * 0.25
        anchors.right: selection.left
        anchors.rightMargin: root.height * 0.15
        anchors.verticalCenter: parent.verticalCenter
        height: root.height * 0.9
        verticalAlignment: Text.AlignVCenter
        // The name is the only thing that tells two media apart: a long one goes on a
        // second line, and only a name too long even for two lines at the smallest size
        // is cut.
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        maximumLineCount: 2
        fontSizeMode: Text.VerticalFit
        minimumPixelSize: Math.round(root.height * 0.24)
        elide: Text.ElideRight
        textFormat: Text.PlainText
        text: root.mediaFileText
        color: StyleController.textColor1
        font.family: StyleController.font1
        font.pixelSize: Math.round(root.height * 0.3)
    }

    Image {
        id: selection

        objectName: "mediaSelect"
        anchors.right: deleteIcon.visible ? deleteIcon.left : parent.right
        anchors.rightMargin: root.height * 0.3
        anchors.verticalCenter: parent.verticalCenter
        visible: root.isSelected || root.isChoosable
        source: root.isSelected ? "qrc:/media-psm/icons/selected.png" : "qrc:/media-psm/icons/unselected.png"
        sourceSize.height: Math.round(root.height * 0.5)
        fillMode: Image.PreserveAspectFit

        MouseArea {
            anchors.fill: parent
            anchors.margins: -root.height * 0.15
            onClicked: {
                PsmRefresh.refresh()
                root.clicked()
            }
        }
    }

    Image {
        id: deleteIcon

        objectName: "mediaDelete"
        anchors.right: parent.right
        anchors.rightMargin: root.height * 0.3
        anchors.verticalCenter: parent.verticalCenter
        visible: root.isDeletable
        source: "qrc:/media-psm/icons/delete.png"
        sourceSize.height: Math.round(root.height * 0.5)
        fillMode: Image.PreserveAspectFit

        MouseArea {
            anchors.fill: parent
            anchors.margins: -root.height * 0.15
            onClicked: {
                PsmRefresh.refresh()
                root.deleteClicked()
            }
        }
    }
}
