import QtQuick 2.15
import Zv.Controller.KalvorSetupController 1.0

// Climate level; the screen has its own controller, made and destroyed with it.
SetupScreen {
    id: kalvorView

    objectName: "kalvorSetupView"

    KalvorSetupController {
        id: kalvorController
    }

    LevelSlider {
        objectName: "kalvorSlider"
        anchors.centerIn: parent
        controller: kalvorController
        fromValue: kalvorController.kalvorMinValue
        toValue: kalvorController.kalvorMaxValue
        reportedValue: kalvorController.kalvorValue
        levelProperty: "kalvorValue"
        isEnabled: !kalvorController.kalvorLocked
        sliderLocked: kalvorController.kalvorLocked
        opacity: kalvorController.kalvorLocked ? 0.5 : 1.0
        decreaseImageSourcePath: kalvorView.iconRoot + "Icon_Temp_min.png"
        decreaseImageLeftMargin: 10
        increaseImageSourcePath: kalvorView.iconRoot + "Icon_Temp_max.png"
        increaseImageRightMargin: 10
        setRequest: "setKalvorValue"
        increaseRequest: "sendIncreaseKalvor"
        decreaseRequest: "sendDecreaseKalvor"
    }
}
