import QtQuick 2.15
import "qrc:/qml-custom-helper"
import "qrc:/translations"
import "qrc:/qml-intern"

// Sheet of the internal display's components, as the setup screens use them.
Rectangle {
    width: 800
    height: 480
    color: StyleController.backgroundColorIntern

    readonly property string icons: "qrc:/media-intern/icons/" + StyleController.iconSet

    Row {
        x: 20
        y: 16
        spacing: 16
        ZvButton { width: 170; height: 96; active: true; buttonText: TranslationStrings.sensitive; fontSize: 22; imageAnchorSide: "TOP"; imageTopMargin: 8; textBottomMargin: 10; imageSource: icons + "modus_sensitive.png" }
        ZvButton { width: 170; height: 96; buttonText: TranslationStrings.medium; fontSize: 22; imageAnchorSide: "TOP"; imageTopMargin: 8; textBottomMargin: 10; imageSource: icons + "modus_medium.png" }
        ZvButton { width: 170; height: 96; buttonText: TranslationStrings.intensive; fontSize: 22; anchorSide: "BOTTOM"; imageAnchorSide: "TOP"; imageTopMargin: 8; textBottomMargin: 10; imageSource: icons + "modus_intensive.png" }
        CustomError2InfoButton { visible: true }
    }

    Row {
        x: 20
        y: 130
        spacing: 16
        ZvBorderButton { active: true; imageSource: icons + "fan_active.png" }
        ZvBorderButton { imageSource: icons + "fan_inactive.png" }
        ZvBorderButton { anchorSide: "LEFT"; shadow: true; imageSource: icons + "Icon_Gesicht_UV.png" }
        ZvMenuButton { width: 120; height: 80; active: true; imageSource: icons + "Icon_Bluetooth_gross_aktiv.png" }
        ZvMenuButton { width: 120; height: 80; anchorSide: "TOP"; imageSource: icons + "Icon_Radio_gross_aktiv.png" }
        ZvMenuButton { width: 120; height: 80; buttonBackgroundColor: StyleController.backgroundColorIntern; shadow: true; imageSource: icons + "Icon_Mute_gross_aktiv.png" }
    }

    ZvSlider {
        x: 20
        y: 236
        width: 760
        height: 74
        fromValue: 0
        toValue: 10
        currentVal: 6
        decreaseImageSourcePath: icons + "Icon_Volume_min.png"
        decreaseImageLeftMargin: 10
        increaseImageSourcePath: icons + "Icon_Volume_max.png"
        increaseImageRightMargin: 10
    }

    ZvSlider {
        x: 20
        y: 330
        width: 760
        height: 74
        fromValue: 0
        toValue: 5
        currentVal: 2
        isEnabled: false
        decreaseImageSourcePath: icons + "Icon_Temp_min.png"
        decreaseImageCenterIn: true
        decreaceImageWidth: 70
        increaseImageSourcePath: icons + "Icon_Temp_max.png"
        increaseImageCenterIn: true
    }

    CustomLogo {
        x: 600
        y: 416
        width: 180
        height: 56
        isInternalLogo: true
        imageSource: "logo.svg"
    }
}
