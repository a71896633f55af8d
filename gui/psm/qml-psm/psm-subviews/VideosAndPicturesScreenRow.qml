import QtQuick 2.15
import "../psm-custom-helper-items"

// A screen's row: its loop and sound switches and the arrow to its media list. Only a
// click on a switch writes; the switches follow the controller otherwise.
PsmListItemTemplate {
    id: root

    property bool loop: false
    property bool sound: false

    signal loopToggled(bool on)
    signal soundToggled(bool on)

    enabled: true

    Row {
        anchors.right: parent.right
        anchors.rightMargin: root.width * 0.1
        anchors.verticalCenter: parent.verticalCenter
        spacing: root.width * 0.02

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: translationController.emptyString + qsTr("Loop")
            color: StyleController.textColor1
            font.family: StyleController.font1
            font.pixelSize: Math.round(root.height * 0.25)
        }
        PsmToggleBtn {
            objectName: "loopToggle"
            height: root.height * 0.7
            width: height * 1.8
            checked: root.loop
            onClicked: root.loopToggled(checked)
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: translationController.emptyString + qsTr("Sound")
            color: StyleController.textColor1
            font.family: StyleController.font1
            font.pixelSize: Math.round(root.height * 0.25)
        }
        PsmToggleBtn {
            objectName: "soundToggle"
            height: root.height * 0.7
            width: height * 1.8
            checked: root.sound
            onClicked: root.soundToggled(checked)
        }
    }
}
