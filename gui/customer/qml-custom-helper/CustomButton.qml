import QtQuick 2.15

// Text-and-icon button face of the external display; the screen places a touch area on it.
ButtonFace {
    id: root

    implicitWidth: 200
    implicitHeight: 100
    imageAnchorSide: "CENTERIN"
    shownText: translationController.emptyString + qsTr(buttonText)
    textColor: StyleController.buttonTextColor
    activeStartColor: StyleController.borderButtonActiveStartColor
    activeEndColor: StyleController.borderButtonActiveEndColor
    passiveStartColor: StyleController.borderButtonPassiveStartColor
    passiveEndColor: StyleController.borderButtonPassiveEndColor
    borderColor: StyleController.borderButtonBorderStartColor
    borderWidth: StyleController.borderButtonBorderWidth
    radius: StyleController.borderButtonRadius
}
