import QtQuick 2.15
import "../psm-custom-helper-items"

// The software versions of the bus nodes and the display language.
ListView {
    id: list

    model: deviceInfoControllerPsm ? deviceInfoControllerPsm.deviceInfoModel : null
    boundsBehavior: Flickable.StopAtBounds
    snapMode: ListView.SnapOneItem
    clip: true
    spacing: 2

    delegate: PsmListItemTemplate {
        width: list.width - scrollBar.width
        enabled: true
        iconVisible: false
        middleTextVisible: true
        descriptionText: deviceInfoControllerPsm.getDeviceName(communicationAddress)
        middleText: softwareID
        valueText: softwareVersion
    }

    PsmVerticalScrollBar {
        id: scrollBar

        objectName: "softwareInfoScrollBar"
        anchors.right: parent.right
        height: parent.height
        flickable: list
    }
}
