import QtQuick 2.15

// Slider of the external comfort screen; "-" and "+" repeat every 200 ms while held.
SliderPanel {
    implicitWidth: 900
    implicitHeight: 96
    repeatInterval: 200
    radius: StyleController.sliderBackgroundRadius
    backgroundStartColor: StyleController.sliderBackgroundStartColor
    backgroundEndColor: StyleController.sliderBackgroundEndColor
    buttonStartColor: StyleController.sliderButtonStartColor
    buttonEndColor: StyleController.sliderButtonEndColor
    buttonRadius: StyleController.sliderButtonRadius
    signColor: StyleController.sliderFontColor
    filledColor: StyleController.sliderCenterColorActive
    trackColor: StyleController.sliderCenterColorInactive
    handleColor: StyleController.sliderControlColor
}
