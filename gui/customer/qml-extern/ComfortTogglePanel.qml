import QtQuick 2.15
import "../qml-custom-helper"

// A comfort panel with one switch bound to a flag of the comfort controller. The switch
// follows the flag; a change the user makes calls the flag's setter, a change the
// controller reports sends nothing.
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

        onCheckedChanged: {
            panel.changed()
            if (checked !== panel.reported())
                comfortSetupController[panel.setterName](checked)
        }
    }

    Connections {
        target: comfortSetupController
        function onFaceTannerChanged() { panel.follow("faceTanner") }
        function onBeautyLightChanged() { panel.follow("beautyLight") }
        function onVoiceGuideChanged() { panel.follow("voiceGuide") }
        function onAromaStateChanged() { panel.follow("aromaState") }
    }

    function follow(name) {
        if (name === propertyName)
            toggle.checked = reported()
    }
}
