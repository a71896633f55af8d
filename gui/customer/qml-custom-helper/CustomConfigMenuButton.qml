import QtQuick 2.15
import QtQuick.Controls 2.15

// Icon-only button of the comfort screen: one picture while active, another otherwise.
Button {
    id: root

    property string imageSourceActive: ""
    property string imageSourceInactive: ""
    property bool active: false

    implicitWidth: 120
    implicitHeight: 120
    padding: 0
    focusPolicy: Qt.NoFocus
    background: Item {}
    contentItem: Item {
        Image {
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width)
            height: Math.min(implicitHeight, parent.height)
            fillMode: Image.PreserveAspectFit
            source: root.active ? root.imageSourceActive : root.imageSourceInactive
            visible: String(source) !== ""
        }
    }
}
