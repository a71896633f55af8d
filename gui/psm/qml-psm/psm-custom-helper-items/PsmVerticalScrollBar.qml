import QtQuick 2.15

// Vertical scroll bar of the service-menu lists: a track and a draggable knob. Every
// move of the knob reports the knob's centre.
Item {
    id: root

    property alias position: knob.y
    property bool holdScrollIndicator: knobArea.pressed
    property real backgroundHeight: height
    readonly property real tickerHeight: knob.height

    signal yPosition(real yPosition)

    implicitWidth: 24
    implicitHeight: 300

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width * 0.3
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
        fillMode: Image.Stretch
        onYChanged: root.yPosition(y + height / 2)

        MouseArea {
            id: knobArea

            anchors.fill: parent
            drag.target: knob
            drag.axis: Drag.YAxis
            drag.minimumY: -knob.height / 2
            drag.maximumY: root.backgroundHeight - knob.height / 2
        }
    }
}
