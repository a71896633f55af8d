import QtQuick 2.15
import Zv.Controller.EnumProvider 1.0

// Air condition on and off. With a delayed off the customer holds the off button for
// 3 s; otherwise it switches off on the press and again on the release.
SwitchButtonRow {
    id: airConditionView

    objectName: "airConditionView"

    property int switchOffHoldInterval: 3000

    buttons: [
        { name: "airConditionOnButton", icon: ["Klima_on_aktiv.png", "Klima_on_inaktiv.png"],
          active: function() { return airConditionController.airConditionState },
          click: function() { airConditionController.setAirConditionState(true) } },
        { name: "airConditionOffButton", icon: ["Klima_off_aktiv.png", "Klima_off_inaktiv.png"],
          active: function() { return !airConditionController.airConditionState },
          pressedChanged: function(pressed) { airConditionView.offPressedChanged(pressed) } }
    ]

    function offPressedChanged(pressed) {
        if (pressed && airConditionController.airConditionState)
            kx30TelegramManager.onVoiceGuideTrackToPlay(EnumProviderClass.INFO_SLIDER_OFF)
        if (airConditionController.airConditionDelayOff) {
            if (pressed)
                offTimer.start()
            else
                offTimer.stop()
        } else {
            airConditionController.setAirConditionState(false)
        }
    }

    Timer {
        id: offTimer

        interval: airConditionView.switchOffHoldInterval
        repeat: false
        onTriggered: airConditionController.setAirConditionState(false)
    }
}
