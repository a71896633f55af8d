import QtQuick 2.15
import "PsmRefresh.js" as PsmRefresh
import "../psm-page-items/PsmMetrics.js" as PsmMetrics

// A row of a service-menu list: description at the left, the value right of centre
// and an arrow at the right end. Only the area over the arrow reacts. Rows start
// disabled (half transparent) until their page enables them.
Rectangle {
    id: root

    property string descriptionText: ""
    property string valueText: ""
    property string middleText: ""
    property bool middleTextVisible: false
    // Where the middle text starts, as a fraction of the row's width; the description
    // has the room up to it.
    property real middleTextPosition: 0.35
    property bool iconVisible: true
    property alias descriptionTextItem: description

    signal clicked()

    enabled: false
    opacity: enabled ? 1 : 0.5
    implicitWidth: 600
    // One row height for every page of the menu.
    implicitHeight: PsmMetrics.rowHeight()
    color: StyleController.listItemBackgroundColorPsm

    Text {
        id: description

        objectName: "psmListItemDescription"
        anchors.left: parent.left
        anchors.leftMargin: root.width * 0.03
        anchors.verticalCenter: parent.verticalCenter
        width: root.width * (root.middleTextVisible ? root.middleTextPosition - 0.05 : 0.47)
        // A label that does not fit goes on a second line; it is never cut.
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        lineHeight: 0.9
        elide: Text.ElideRight
        text: root.descriptionText
        color: StyleController.textColor1
        font.family: StyleController.font1
        font.pixelSize: Math.round(root.height * 0.3)
    }

    Text {
        objectName: "psmListItemMiddle"
        anchors.left: parent.left
        anchors.leftMargin: root.width * root.middleTextPosition
        anchors.verticalCenter: parent.verticalCenter
        width: root.width * 0.2
        visible: root.middleTextVisible
        elide: Text.ElideRight
        textFormat: Text.PlainText
        text: root.middleText
        color: StyleController.textColor1
        font.family: StyleController.font1
        font.pixelSize: Math.round(root.height * 0.3)
    }

    Text {
        objectName: "psmListItemValue"
        anchors.right: arrowArea.left
        anchors.rightMargin: root.width * 0.02
        anchors.verticalCenter: parent.verticalCenter
        width: root.width * 0.38
        horizontalAlignment: Text.AlignRight
        elide: Text.ElideLeft
        // Values can come from the main control (names, versions): never markup.
        textFormat: Text.PlainText
        text: root.valueText
        color: StyleController.textColor1
        font.family: StyleController.font1
        font.pixelSize: Math.round(root.height * 0.3)
    }

    Item {
        id: arrowArea

        objectName: "psmListItemArrow"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: root.height * 1.2

        Image {
            anchors.centerIn: parent
            visible: root.iconVisible
            source: "qrc:/media-psm/icons/arrow_right.png"
            sourceSize.height: Math.round(root.height * 0.45)
            fillMode: Image.PreserveAspectFit
        }

        MouseArea {
            anchors.fill: parent
            onClicked: {
                PsmRefresh.refresh()
                if (root.iconVisible)
                    root.clicked()
            }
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
