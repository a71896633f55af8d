import QtQuick 2.15
import "../psm-custom-helper-items"
import "../psm-page-items"
import "../psm-page-items/PsmMetrics.js" as PsmMetrics

// A screen's row: its loop and sound switches and the arrow to its media list. Only a
// click on a switch writes; a switch shows the tapped state until the next answer of
// its paragraph (loopAnswered, soundAnswered) or until the data controller lets the
// unanswered entry give way, then the controller's value.
// The label takes the room left of the switches, whose labels differ in width from
// language to language; it wraps there, and a label that needs more lines than the menu's
// row holds makes this row taller.
PsmListItemTemplate {
    id: root

    // Switches and type keep the menu's sizes when the row grows.
    readonly property real menuRowHeight: PsmMetrics.rowHeight()

    property bool loop: false
    property bool sound: false
    // The controller's signals raised with every answer of the screen's flags.
    property var loopAnswered: null
    property var soundAnswered: null

    signal loopToggled(bool on)
    signal soundToggled(bool on)

    enabled: true
    height: Math.max(menuRowHeight, Math.ceil(descriptionTextItem.contentHeight + menuRowHeight * 0.3))
    descriptionTextItem.width: Math.max(0, controls.x - descriptionTextItem.x - Math.round(width * 0.02))
    descriptionTextItem.maximumLineCount: 3
    descriptionTextItem.font.pixelSize: Math.round(menuRowHeight * 0.3)

    Row {
        id: controls

        objectName: "screenRowControls"
        anchors.right: parent.right
        anchors.rightMargin: root.width * 0.1
        anchors.verticalCenter: parent.verticalCenter
        spacing: root.width * 0.02

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: translationController.emptyString + qsTr("Loop")
            color: StyleController.textColor1
            font.family: StyleController.font1
            font.pixelSize: Math.round(root.menuRowHeight * 0.25)
        }
        PsmToggleBtn {
            objectName: "loopToggle"
            height: Math.round(root.menuRowHeight * 0.7)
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
            font.pixelSize: Math.round(root.menuRowHeight * 0.25)
        }
        PsmToggleBtn {
            objectName: "soundToggle"
            height: Math.round(root.menuRowHeight * 0.7)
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
        controllerGivesWay: true
    }
    PsmHeldValue {
        id: soundHeld

        reported: root.sound
        answered: root.soundAnswered
        controllerGivesWay: true
    }
}
