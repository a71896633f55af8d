import QtQuick 2.15

// Body, face and LED lamps on one page.
SetupScreen {
    objectName: "lampsSetupView"

    Column {
        anchors.centerIn: parent
        spacing: 4

        BodyLampSlider {
            objectName: "bodyLampSlider"
            visible: lampsSetupController.bodyLampMinValue !== lampsSetupController.bodyLampMaxValue
        }
        FaceLampSlider {
            objectName: "faceLampSlider"
            visible: lampsSetupController.faceLampMinValue !== lampsSetupController.faceLampMaxValue
        }
        LedLampSlider {
            objectName: "ledLampSlider"
            visible: lampsSetupController.ledLampValid
        }
    }
}
