import QtQuick 2.15
import QtQuick.Controls 2.15
import "PsmRefresh.js" as PsmRefresh

// Slider of the service menu; it snaps to its steps, and its end caps are drawn
// full at the value's own end. Every move keeps service mode alive.
Slider {
    id: root

    readonly property int sliderValue: Math.round(value)

    snapMode: Slider.SnapAlways
    implicitWidth: 300
    implicitHeight: 48
    // Only the user's moves: a value set by a binding or by clamping sends nothing.
    onMoved: PsmRefresh.refresh()

    background: Item {
        x: root.leftPadding
        y: root.topPadding + root.availableHeight / 2 - height / 2
        width: root.availableWidth
        height: root.height * 0.2

        Rectangle {
            objectName: "psmSliderStartCap"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            width: parent.height
            height: width
            radius: width / 2
            color: StyleController.buttonColorPressed
            border.width: 2
            border.color: StyleController.buttonColorPressed
            opacity: root.value === root.from ? 0.4 : 1
        }
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            height: parent.height * 0.5
            radius: height / 2
            color: StyleController.navButtonColorPsm
            Rectangle {
                width: root.visualPosition * parent.width
                height: parent.height
                radius: height / 2
                color: StyleController.buttonColorPressed
            }
        }
        Rectangle {
            objectName: "psmSliderEndCap"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: parent.height
            height: width
            radius: width / 2
            color: root.value === root.to ? StyleController.buttonColorPressed : "transparent"
            border.width: 2
            border.color: StyleController.buttonColorPressed
        }
    }
    handle: Rectangle {
        x: root.leftPadding + root.visualPosition * (root.availableWidth - width)
        y: root.topPadding + root.availableHeight / 2 - height / 2
        width: root.height * 0.6
        height: width
        radius: width / 2
        color: StyleController.buttonColorPsm
        border.color: StyleController.buttonColorPressed
        border.width: 2
    }
}
