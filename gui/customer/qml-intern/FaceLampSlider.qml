import QtQuick 2.15
import Zv.Controller.LampsSetupController 1.0

LampSlider {
    group: LampsSetupController.FaceLampGroup
    iconName: "Icon_Gesicht_UV.png"
    fromValue: 0
    toValue: lampsSetupController.faceLampMaxValue
    locked: lampsSetupController.faceLampLock
    setRequest: "setFaceLampValue"
    increaseRequest: "sendIncreaseFaceLamp"
    decreaseRequest: "sendDecreaseFaceLamp"
    offRequest: "sendTurnOffFaceLamp"
}
