import QtQuick 2.15
import Zv.Controller.LampsSetupController 1.0

// Blue LEDs (active light) of the two-level lamp screen.
SetupScreen {
    objectName: "lampsSetup2BlueLedView"

    LampSlider {
        objectName: "blueLedSlider"
        anchors.centerIn: parent
        visible: lampsSetupController.activeLightValid
        offRules: false
        group: LampsSetupController.ActiveLightGroup
        iconName: "blue_led_tan.png"
        fromValue: 0
        toValue: lampsSetupController.activeLightMaxValue
        locked: lampsSetupController.activeLightLock
        setRequest: "setActiveLightValue"
        increaseRequest: "sendIncreaseActiveLight"
        decreaseRequest: "sendDecreaseActiveLight"
        offRequest: "sendTurnOffActiveLight"
    }
}
