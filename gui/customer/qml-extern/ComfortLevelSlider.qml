import QtQuick 2.15
import "../qml-custom-helper"

// A comfort level 0 to 2 on a slider. It asks for a new level through levelRequested and
// shows the customer's choice until the controller's next record of the level, then the
// record, changed or not; a report while the finger holds the track shows when it lifts.
// A drag asks only when the whole level it would set differs from the last one asked for
// or reported, so after a report a drag back to the level asked for before asks again.
Item {
    id: root

    // The comfort controller's property of the level ("faceFanLevel", ...).
    property string levelProperty: ""
    property alias slider: slider
    property alias decreaseImageSourcePath: slider.decreaseImageSourcePath
    property alias increaseImageSourcePath: slider.increaseImageSourcePath
    property int lastLevel: 0
    // A report came while the finger was on the track.
    property bool reportWhileDragging: false

    signal levelRequested(int level)

    function takeReportedLevel() {
        reportWhileDragging = false
        var reported = comfortSetupController[levelProperty]
        slider.currentVal = Math.max(slider.fromValue, Math.min(slider.toValue, reported))
        lastLevel = slider.currentVal
    }

    function request(level) {
        lastLevel = level
        reportWhileDragging = false
        root.levelRequested(level)
    }

    Component.onCompleted: takeReportedLevel()

    Connections {
        target: comfortSetupController
        function onValueReported(property) {
            if (property !== root.levelProperty)
                return
            if (slider.sliderPressed)
                root.reportWhileDragging = true
            else
                root.takeReportedLevel()
        }
    }

    CustomSlider {
        id: slider

        anchors.fill: parent
        fromValue: 0
        toValue: 2

        onSliderPressedChanged: {
            if (!sliderPressed && root.reportWhileDragging)
                root.takeReportedLevel()
        }
        onSliderMovedVal: {
            var level = Math.floor(value)
            if (level !== root.lastLevel)
                root.request(level)
        }
        onValueDecreased: {
            if (currentVal > fromValue) {
                currentVal = currentVal - 1
                root.request(currentVal)
            }
        }
        onValueIncreased: {
            if (currentVal < toValue) {
                currentVal = currentVal + 1
                root.request(currentVal)
            }
        }
    }
}
