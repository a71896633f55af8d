import QtQuick 2.15
import "../psm-custom-helper-items"
import "../psm-page-items"

// A screen's row: its loop and sound switches and the arrow to its media list. Only a
// click on a switch writes; a switch shows the tapped state until the next answer of
// its paragraph (loopAnswered, soundAnswered), then the controller's value.
PsmListItemTemplate {
    id: root

    property bool loop: false
    property bool sound: false
    // The controller's signals raised with every answer of the screen's flags.
    property var loopAnswered: null
    property var soundAnswered: null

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
            checked: loopHeld.value === true
            onClicked: {
                var choice = checked
                var send = loopHeld.pending || choice !== root.loop
                loopHeld.hold(choice)
                checked = Qt.binding(function() { return loopHeld.value === true })
                if (send)
                    root.loopToggled(choice)
            }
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
            checked: soundHeld.value === true
            onClicked: {
                var choice = checked
                var send = soundHeld.pending || choice !== root.sound
                soundHeld.hold(choice)
                checked = Qt.binding(function() { return soundHeld.value === true })
                if (send)
                    root.soundToggled(choice)
            }
        }
    }

    PsmHeldValue {
        id: loopHeld

        reported: root.loop
        answered: root.loopAnswered
    }
    PsmHeldValue {
        id: soundHeld

        reported: root.sound
        answered: root.soundAnswered
    }
}
