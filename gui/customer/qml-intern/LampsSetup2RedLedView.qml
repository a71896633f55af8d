import QtQuick 2.15
import Zv.Controller.LampsSetupController 1.0

// Red LEDs of the two-level lamp screen.
SetupScreen {
    objectName: "lampsSetup2RedLedView"

    LampSlider {
        objectName: "redLedSlider"
        anchors.centerIn: parent
        visible: lampsSetupController.ledLampValid
        offRules: false
        group: LampsSetupController.LedLampGroup
        iconName: "red_led_tan.png"
        fromValue: 0
        toValue: lampsSetupController.ledLampMaxValue
        locked: lampsSetupController.ledLampLock
        setRequest: "setLedLampValue"
        increaseRequest: "sendIncreaseLedLamp"
        decreaseRequest: "sendDecreaseLedLamp"
        offRequest: "sendTurnOffLedLamp"
    }
}
