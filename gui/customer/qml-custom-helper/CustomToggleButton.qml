import QtQuick 2.15
import QtQuick.Controls 2.15

// On/off switch: a track with a knob at the right end while checked.
Button {
    id: root

    checkable: true
    implicitWidth: 110
    implicitHeight: 50
    padding: 0
    focusPolicy: Qt.NoFocus
    contentItem: Item {}

    background: Rectangle {
        radius: StyleController.toggleButtonRadius
        color: root.checked ? StyleController.toggleButtonColorActive : StyleController.toggleButtonColorInactive

        Rectangle {
            id: knob

            objectName: "toggleKnob"
            width: 40
            height: 40
            radius: Math.min(20, StyleController.toggleButtonRadius)
            anchors.verticalCenter: parent.verticalCenter
            x: root.checked ? parent.width - width - 5 : 5
            color: root.checked ? StyleController.toggleButtonControlColorActive
                                : StyleController.toggleButtonControlColorInactive

            Behavior on x {
                NumberAnimation { duration: 150; easing.type: Easing.InOutQuad }
            }
        }
    }
}
