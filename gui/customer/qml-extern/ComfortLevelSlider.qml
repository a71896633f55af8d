import QtQuick 2.15
import "../qml-custom-helper"

// A comfort level 0 to 2 on a slider. It shows the level the controller reports and asks
// for a new one through levelRequested; a drag asks only when the whole level it would
// set differs from the last one asked for or reported.
Item {
    id: root

    property int reportedLevel: 0
    property alias slider: slider
    property alias decreaseImageSourcePath: slider.decreaseImageSourcePath
    property alias increaseImageSourcePath: slider.increaseImageSourcePath
    property int lastLevel: 0

    signal levelRequested(int level)

    function takeReportedLevel() {
        slider.currentVal = Math.max(slider.fromValue, Math.min(slider.toValue, reportedLevel))
        lastLevel = slider.currentVal
    }

    function request(level) {
        lastLevel = level
        root.levelRequested(level)
    }

    onReportedLevelChanged: takeReportedLevel()
    Component.onCompleted: takeReportedLevel()

    CustomSlider {
        id: slider

        anchors.fill: parent
        fromValue: 0
        toValue: 2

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
