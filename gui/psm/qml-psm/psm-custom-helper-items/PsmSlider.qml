import QtQuick 2.15
import QtQuick.Controls 2.15
import "PsmRefresh.js" as PsmRefresh

// Slider of the service menu; it snaps to its steps, and its end caps are drawn
// full at the value's own end. Every move keeps service mode alive.
//
// The handle's centre runs from the track's start to its end, so the whole track shows
// (filled up to the handle, unfilled after it) and the handle always sits on it.
Slider {
    id: root

    readonly property int sliderValue: Math.round(value)
    readonly property real handleSize: Math.round(Math.min(availableHeight, height) * 0.6)
    readonly property real trackHeight: Math.max(6, Math.round(handleSize * 0.4))

    snapMode: Slider.SnapAlways
    padding: 0
    implicitWidth: 300
    implicitHeight: 48
    // Only the user's moves: a value set by a binding or by clamping sends nothing.
    onMoved: PsmRefresh.refresh()

    background: Item {
        objectName: "psmSliderTrack"
        // From the handle's centre at the start to its centre at the end.
        x: root.leftPadding + root.handleSize / 2 - root.trackHeight / 2
        y: root.topPadding + root.availableHeight / 2 - height / 2
        width: root.availableWidth - root.handleSize + root.trackHeight
        height: root.trackHeight

        // The unfilled track, readable on every theme's background. Its rounded ends are
        // the caps: the start is full unless the value is at the start, the end only at
        // the end, as the fill reaches them.
        Rectangle {
            objectName: "psmSliderRest"
            anchors.fill: parent
            radius: height / 2
            color: Qt.rgba(StyleController.textColor1.r, StyleController.textColor1.g,
                           StyleController.textColor1.b, 0.3)
        }
        Rectangle {
            objectName: "psmSliderFill"
            visible: root.value !== root.from
            width: root.trackHeight + root.visualPosition * (parent.width - root.trackHeight)
            height: parent.height
            radius: height / 2
            color: StyleController.buttonColorPressed
        }
    }
    handle: Rectangle {
        objectName: "psmSliderHandle"
        x: root.leftPadding + root.visualPosition * (root.availableWidth - width)
        y: root.topPadding + root.availableHeight / 2 - height / 2
        width: root.handleSize
        height: width
        radius: width / 2
        color: StyleController.buttonColorPressed
        border.width: Math.max(2, Math.round(width * 0.12))
        border.color: StyleController.textColor1
    }
}
