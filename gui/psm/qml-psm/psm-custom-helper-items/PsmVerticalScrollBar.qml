import QtQuick 2.15
import QtQml 2.15

// Vertical scroll bar of the service-menu lists: a track and a draggable knob. Every
// move of the knob reports the knob's centre.
//
// Given a flickable, the bar couples itself to it: it shows only while the content is
// taller than the flickable, the knob follows the list, and dragging the knob scrolls the
// list (content y = knob centre x (content height - list height) / track height).
Item {
    id: root

    property alias position: knob.y
    property bool holdScrollIndicator: knobArea.pressed
    property real backgroundHeight: height
    readonly property real tickerHeight: knob.height
    property Flickable flickable: null
    // How far the list can scroll; 0 when everything fits.
    readonly property real scrollRange: flickable ? Math.max(0, flickable.contentHeight - flickable.height) : 0

    signal yPosition(real yPosition)

    implicitWidth: Math.round(getMainWidth() * 0.03)
    implicitHeight: 300
    visible: flickable === null || scrollRange > 0

    // The knob follows the list unless the finger holds it.
    Binding {
        target: knob
        property: "y"
        when: root.flickable !== null && !knobArea.pressed
        value: root.scrollRange > 0
               ? (root.flickable.contentY - root.flickable.originY) / root.scrollRange * root.backgroundHeight
                 - knob.height / 2
               : -knob.height / 2
        restoreMode: Binding.RestoreNone
    }

    Rectangle {
        objectName: "psmScrollTrack"
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.max(4, Math.round(parent.width * 0.3))
        height: root.backgroundHeight
        radius: width / 2
        color: StyleController.navButtonColorPsm
    }

    Image {
        id: knob

        objectName: "psmScrollKnob"
        anchors.horizontalCenter: parent.horizontalCenter
        width: root.width
        height: Math.max(root.width * 2, root.height * 0.15)
        source: "qrc:/media-psm/icons/Body_Scrollbar_Regler.png"
        sourceSize.width: width
        sourceSize.height: height
        fillMode: Image.Stretch
        onYChanged: {
            root.yPosition(y + height / 2)
            if (root.flickable !== null && knobArea.pressed && root.scrollRange > 0) {
                var fraction = Math.max(0, Math.min(1, (y + height / 2) / root.backgroundHeight))
                root.flickable.contentY = root.flickable.originY + fraction * root.scrollRange
            }
        }

        MouseArea {
            id: knobArea

            objectName: "psmScrollKnobArea"
            anchors.fill: parent
            // A finger needs more than the knob's width.
            anchors.leftMargin: -root.width / 2
            anchors.rightMargin: -root.width / 2
            drag.target: knob
            drag.axis: Drag.YAxis
            drag.minimumY: -knob.height / 2
            drag.maximumY: root.backgroundHeight - knob.height / 2
        }
    }
}
