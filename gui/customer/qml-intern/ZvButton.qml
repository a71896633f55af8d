import QtQuick 2.15
import "../qml-custom-helper"

// Text-and-icon button face of the internal display; the screen places a touch area on
// it. The icon shows only while the button is active.
ButtonFace {
    id: root

    property alias fontfamily: root.fontFamily

    implicitWidth: 160
    implicitHeight: 96
    imageAnchorSide: "CENTERIN"
    iconOnlyWhileActive: true
    shownText: translationController.emptyString + qsTr(buttonText)
    textColor: StyleController.borderButtonFontColor
    activeStartColor: StyleController.borderButtonActiveStartColor
    activeEndColor: StyleController.borderButtonActiveEndColor
    passiveStartColor: StyleController.borderButtonPassiveStartColor
    passiveEndColor: StyleController.borderButtonPassiveEndColor
    borderColor: StyleController.borderButtonBorderStartColor
    borderWidth: 0
    radius: StyleController.borderButtonRadius
}
