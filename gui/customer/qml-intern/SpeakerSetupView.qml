import QtQuick 2.15

// Loudness 0 to 13. Plus and minus move the slider by one step at once and send that
// step, so the customer sees it before the main control confirms it. The slider holds
// the step asked for until the next report of the loudness, then shows the report,
// changed or not; a report while the finger holds the track shows when it lifts.
SetupScreen {
    id: speakerView

    objectName: "speakerSetupView"

    ZvSlider {
        id: volumeSlider

        // A drag sends only a step that differs from this one: the reported step since
        // the last report, else the step last asked for.
        property int rememberedLevel: 0
        property bool reportWhileDragging: false

        objectName: "volumeSlider"
        anchors.centerIn: parent
        width: 703
        height: 84
        fromValue: 0
        toValue: 13
        decreaseImageSourcePath: speakerView.iconRoot + "Icon_Volume_min.png"
        decreaseImageLeftMargin: 10
        increaseImageSourcePath: speakerView.iconRoot + "Icon_Volume_max.png"
        increaseImageRightMargin: 10

        function showReported() {
            reportWhileDragging = false
            currentVal = speakerSetupController.volume
            rememberedLevel = speakerSetupController.volume
        }

        function request(level) {
            rememberedLevel = level
            reportWhileDragging = false
            speakerSetupController.setVolume(level)
        }

        Component.onCompleted: showReported()

        Connections {
            target: speakerSetupController
            function onLevelReported(level) {
                if (volumeSlider.sliderPressed)
                    volumeSlider.reportWhileDragging = true
                else
                    volumeSlider.showReported()
            }
        }

        onSliderPressedChanged: {
            if (!sliderPressed && reportWhileDragging)
                showReported()
        }

        onSliderMovedVal: {
            var level = Math.round(value)
            if (level !== rememberedLevel)
                request(level)
        }

        onValueDecreased: {
            if (currentVal > fromValue) {
                currentVal = Math.round(currentVal) - 1
                request(currentVal)
            }
        }

        onValueIncreased: {
            if (currentVal < toValue) {
                currentVal = Math.round(currentVal) + 1
                request(currentVal)
            }
        }
    }
}
