import QtQuick 2.15
import Zv.Controller.LampsSetupController 1.0

LampSlider {
    group: LampsSetupController.BodyLampGroup
    iconName: "Icon_Koerper_UV.png"
    fromValue: 0
    toValue: lampsSetupController.bodyLampMaxValue
    locked: lampsSetupController.bodyLampLock
    setRequest: "setBodyLampValue"
    increaseRequest: "sendIncreaseBodyLamp"
    decreaseRequest: "sendDecreaseBodyLamp"
    offRequest: "sendBodyLampsOff"
}
