import QtQuick 2.15
import "qrc:/qml-custom-helper"
import "qrc:/translations"

// Sheet of the shared comfort components as the external comfort screen lays them out.
Rectangle {
    width: 1280
    height: 800
    color: StyleController.backgroundColorExtern

    readonly property string icons: "qrc:/media-extern/icons/" + StyleController.iconSet

    CustomLogo {
        x: 40
        y: 24
        width: 260
        height: 80
        imageSource: "logo.svg"
    }

    Row {
        x: 340
        y: 24
        spacing: 20
        CustomButton { width: 330; height: 90; active: true; buttonText: TranslationStrings.comfort_setup; fontSize: 18; imageAnchorSide: "LEFT"; imageLeftMargin: 14; imageSource: icons + "comfort_setup.svg" }
        CustomButton { width: 220; height: 90; buttonText: TranslationStrings.sd_card; fontSize: 20; imageAnchorSide: "RIGHT"; imageRightMargin: 14; imageSource: icons + "bluetooth_inactive.svg" }
        CustomConfigMenuButton { width: 90; height: 90; active: true; imageSourceActive: icons + "bluetooth_active.svg"; imageSourceInactive: icons + "bluetooth_inactive.svg" }
        CustomError2InfoButton { visible: true }
    }

    Column {
        x: 40
        y: 140
        spacing: 16

        CustomConfigMenuRect {
            width: 1200
            height: 160
            rectImageSource: icons + "fan.svg"

            CustomSlider {
                x: 170
                y: 32
                width: 860
                height: 96
                fromValue: 0
                toValue: 10
                currentVal: 7
                decreaseImageSourcePath: icons + "fan_face.svg"
                decreaseImageCenterIn: true
                decreaceImageWidth: 90
            }
            CustomToggleButton { x: 1060; y: 55; checked: true }
        }

        CustomConfigMenuRect {
            width: 1200
            height: 160
            rectImageSource: icons + "aroma.svg"

            CustomSlider {
                x: 170
                y: 32
                width: 860
                height: 96
                fromValue: 0
                toValue: 3
                currentVal: 1
            }
            CustomToggleButton { x: 1060; y: 55; checked: false }
        }

        Row {
            spacing: 40
            CustomButton { width: 300; height: 140; buttonText: TranslationStrings.home; fontSize: 24; imageAnchorSide: "TOP"; imageTopMargin: 14; textBottomMargin: 14; imageSource: icons + "back.svg" }
            CustomButton { width: 300; height: 140; active: true; buttonText: TranslationStrings.finish; fontSize: 24; imageAnchorSide: "BOTTOM"; imageTopMargin: 10; imageSource: icons + "brumix.svg" }
            CustomLoadIndicator { width: 140; height: 140 }
        }
    }
}
