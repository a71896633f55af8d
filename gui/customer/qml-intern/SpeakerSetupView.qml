import QtQuick 2.15

// Loudness 0 to 13. Plus and minus move the slider by one step at once and send that
// step, so the customer sees it before the main control confirms it.
SetupScreen {
    id: speakerView

    objectName: "speakerSetupView"

    ZvSlider {
        id: volumeSlider

        property int rememberedLevel: speakerSetupController.volume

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

        Component.onCompleted: {
            currentVal = speakerSetupController.volume
            rememberedLevel = speakerSetupController.volume
        }

        onSliderMovedVal: {
            var level = Math.round(value)
            if (level === rememberedLevel)
                return
            rememberedLevel = level
            speakerSetupController.setVolume(level)
        }

        onValueDecreased: {
            if (currentVal > fromValue) {
                currentVal = Math.round(currentVal) - 1
                rememberedLevel = currentVal
                speakerSetupController.setVolume(currentVal)
            }
        }

        onValueIncreased: {
            if (currentVal < toValue) {
                currentVal = Math.round(currentVal) + 1
                rememberedLevel = currentVal
                speakerSetupController.setVolume(currentVal)
            }
        }
    }
}
