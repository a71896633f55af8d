import QtQuick 2.15

// A panel of the comfort screen: its picture at the left, its controls laid over the rest.
Rectangle {
    id: root

    property string rectImageSource: ""

    implicitWidth: 1100
    implicitHeight: 160
    color: StyleController.comfortSettingsRectColor
    border.width: 1
    border.color: StyleController.comfortSettingsRectBorderColor

    CustomButton {
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: 144
        height: 144
        imageAnchorSide: "CENTERIN"
        imageSource: root.rectImageSource
    }
}
