import QtQuick 2.15
import "../psm-custom-helper-items"

// The software versions of the bus nodes and the display language.
Item {
    id: root

    // The knob reaches half its height past either end of its track: the track leaves
    // that room, so the knob is never cut by the page's edge.
    readonly property real knobRoom: Math.ceil(Math.max(scrollBar.width * 2, root.height * 0.15) / 2)

    ListView {
        id: list

        objectName: "softwareInfoList"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.right: scrollBar.visible ? scrollBar.left : parent.right
        model: deviceInfoControllerPsm ? deviceInfoControllerPsm.deviceInfoModel : null
        boundsBehavior: Flickable.StopAtBounds
        snapMode: ListView.SnapOneItem
        clip: true
        spacing: 2

        delegate: PsmListItemTemplate {
            width: list.width
            enabled: true
            iconVisible: false
            middleTextVisible: true
            // Ids and versions are short; the node names (long in some languages) get the room.
            middleTextPosition: 0.52
            descriptionText: deviceInfoControllerPsm.getDeviceName(communicationAddress)
            middleText: softwareID
            valueText: softwareVersion
        }
    }

    PsmVerticalScrollBar {
        id: scrollBar

        objectName: "softwareInfoScrollBar"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: root.knobRoom
        anchors.bottom: parent.bottom
        anchors.bottomMargin: root.knobRoom
        flickable: list
    }
}
