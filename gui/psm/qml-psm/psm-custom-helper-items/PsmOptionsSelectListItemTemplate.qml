import QtQuick 2.15
import "PsmRefresh.js" as PsmRefresh
import "../psm-page-items/PsmMetrics.js" as PsmMetrics

// A row of a choice list: the whole row reacts; the chosen row shows a check mark
// and bold text.
Rectangle {
    id: root

    property string descriptionText: ""
    property bool isSelected: false

    signal clicked()

    implicitWidth: 600
    // One row height for every page of the menu.
    implicitHeight: PsmMetrics.rowHeight()
    color: StyleController.listItemBackgroundColorPsm

    Text {
        anchors.left: parent.left
        anchors.leftMargin: root.width * 0.03
        anchors.right: check.left
        anchors.verticalCenter: parent.verticalCenter
        elide: Text.ElideRight
        text: root.descriptionText
        color: root.isSelected ? StyleController.textColorSelectedListItemPsm : StyleController.textColor1
        font.family: StyleController.font1
        font.pixelSize: Math.round(root.height * 0.3)
        font.bold: root.isSelected
    }

    Image {
        id: check

        objectName: "psmOptionCheck"
        anchors.right: parent.right
        anchors.rightMargin: root.height * 0.3
        anchors.verticalCenter: parent.verticalCenter
        visible: root.isSelected
        source: "qrc:/media-psm/icons/checkmark.png"
        sourceSize.height: Math.round(root.height * 0.45)
        fillMode: Image.PreserveAspectFit
    }

    MouseArea {
        anchors.fill: parent
        onClicked: {
            root.clicked()
            PsmRefresh.refresh()
        }
    }

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: StyleController.textColor1
        opacity: 0.2
    }
}
