import QtQuick 2.15
import "../psm-custom-helper-items"

// How the studio channels are chosen: BCD, decimal or pulse.
Item {
    id: v
    objectName: "selectStudioChannelControlView"
    readonly property var c: soundControllerPsm

    Text {
        id: header
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.leftMargin: Math.round(v.width * 0.03)
        height: Math.round(getMainHeight() * 0.1)
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        text: translationController.emptyString + qsTr("Ansteuerung der Studiokanäle")
        color: StyleController.textColor1
        font.family: StyleController.font1
        font.bold: true
        font.pixelSize: Math.round(getMainHeight() * 0.04)
    }

    Column {
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        Repeater {
            // BCD 0, decimal 2, pulse 1.
            model: [ { text: "BCD", value: 0 },
                     { text: translationController.emptyString + qsTr("Dezimal"), value: 2 },
                     { text: translationController.emptyString + qsTr("Puls"), value: 1 } ]
            PsmOptionsSelectListItemTemplate {
                objectName: "control_" + modelData.value
                width: parent.width
                height: Math.round(getMainHeight() * 0.1)
                descriptionText: modelData.text
                isSelected: v.c.channelControl === modelData.value
                onClicked: v.c.channelControl = modelData.value
            }
        }
    }
}
