import QtQuick 2.15
import Zv.Controller.LampsSetupController 1.0

LampSlider {
    group: LampsSetupController.LedLampGroup
    iconName: deviceInfoController.isTrevan() ? "Trevan_Light.png" : "beauty_light.png"
    fromValue: lampsSetupController.ledLampMinValue
    toValue: lampsSetupController.ledLampMaxValue
    locked: lampsSetupController.ledLampLock
    setRequest: "setLedLampValue"
    increaseRequest: "sendIncreaseLedLamp"
    decreaseRequest: "sendDecreaseLedLamp"
    offRequest: "sendTurnOffLedLamp"
}
