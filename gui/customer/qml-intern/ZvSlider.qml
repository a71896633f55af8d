import QtQuick 2.15
import "../qml-custom-helper"

// Slider of the internal display's setup screens; minus and plus repeat every 400 ms
// while held. isEnabled locks only the track.
SliderPanel {
    // Carried for the screens; the slider itself does not read them.
    property bool sliderLocked: false
    property bool hasShadow: false

    repeatInterval: 400
    radius: StyleController.sliderBackgroundRadiusIntern
    backgroundStartColor: StyleController.sliderBackgroundEndColorIntern
    backgroundEndColor: StyleController.sliderBackgroundStartColorIntern
    buttonStartColor: StyleController.sliderButtonStartColorIntern
    buttonEndColor: StyleController.sliderButtonEndColorIntern
    buttonRadius: StyleController.sliderButtonRadiusIntern
    signColor: StyleController.sliderFontColorIntern
    filledColor: StyleController.sliderCenterColorActiveIntern
    trackColor: StyleController.backgroundColorIntern
    handleColor: StyleController.sliderControlColorIntern
}
