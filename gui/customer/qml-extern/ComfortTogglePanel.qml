import QtQuick 2.15
import "../qml-custom-helper"

// A comfort panel with one switch for a flag of the comfort controller. Every tap shows
// the customer's choice at once and calls the flag's setter with it, also a tap back to
// the reported state while the first request may still be on its way; the switch holds
// the choice until the controller's next record of the flag, then shows the record,
// changed or not, so a command the main control never got or refused is forgotten. A
// change the controller reports sends nothing.
CustomConfigMenuRect {
    id: panel

    property string toggleName: ""
    property string propertyName: ""
    property string setterName: ""

    // Any change of the switch, also one the controller caused.
    signal changed()

    function reported() {
        return comfortSetupController[propertyName]
    }

    CustomToggleButton {
        id: toggle

        objectName: panel.toggleName + "Toggle"
        anchors.right: parent.right
        anchors.rightMargin: 30
        anchors.verticalCenter: parent.verticalCenter
        width: 120
        height: 56
        checked: panel.reported()

        onCheckedChanged: panel.changed()
        // Only a tap toggles: the controller's records set checked without it.
        onToggled: comfortSetupController[panel.setterName](checked)
    }

    Connections {
        target: comfortSetupController
        function onValueReported(property) {
            if (property === panel.propertyName)
                toggle.checked = panel.reported()
        }
    }
}
