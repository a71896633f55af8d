import QtQuick 2.15

// Face, body and foot fans; a fan the device does not report as valid has no slider.
SetupScreen {
    id: fanView

    objectName: "fanSetupView"

    readonly property var fans: [
        { name: "faceFanSlider", icon: "Icon_face_fan.png", prefix: "Face" },
        { name: "bodyFanSlider", icon: "Icon_body_fan.png", prefix: "Body" },
        { name: "footFanSlider", icon: "Icon_feet_fan.png", prefix: "Foot" }
    ]

    Column {
        anchors.centerIn: parent
        spacing: 4

        Repeater {
            model: fanView.fans.length

            LevelSlider {
                readonly property var fan: fanView.fans[index]
                readonly property string key: fan.prefix.charAt(0).toLowerCase() + fan.prefix.slice(1)

                objectName: fan.name
                controller: fanSetupController
                visible: fanSetupController[key + "FanValid"]
                fromValue: fanSetupController[key + "FanMinValue"]
                toValue: fanSetupController[key + "FanMaxValue"]
                reportedValue: fanSetupController[key + "FanLevel"]
                levelProperty: key + "FanLevel"
                decreaseImageSourcePath: fanView.iconRoot + fan.icon
                decreaseImageLeftMargin: 10
                setRequest: "set" + fan.prefix + "FanLevel"
                increaseRequest: "sendIncrease" + fan.prefix + "Fan"
                decreaseRequest: "sendDecrease" + fan.prefix + "Fan"
            }
        }
    }
}
