import QtQuick 2.15
import "../psm-custom-helper-items"

// The custom colour chosen on a tumbler; only a turn by the user chooses.
Item {
    id: root

    readonly property alias tumbler: tumbler
    // Set while a turn the user started has not come to rest: moves of the wheel that the
    // user did not start (opening, a report) choose nothing.
    property bool userTurn: false

    signal colorChosen(int index)

    Text {
        id: header

        objectName: "colorChoiceHeader"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: Math.round(root.width * 0.03)
        height: Math.round(getMainHeight() * 0.1)
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        text: translationController.emptyString + qsTr("Farbauswahl")
        color: StyleController.textColor1
        font.family: StyleController.font1
        font.bold: true
        font.pixelSize: Math.round(getMainHeight() * 0.04)
    }

    PsmTumbler {
        id: tumbler

        objectName: "colorTumbler"
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width * 0.5
        visibleItemCount: 5
        modelText: translationController.emptyString + qsTr("Farbauswahl ")
        Component.onCompleted: currentIndex = lightingControllerPsm.customColor1
        onMovingChanged: {
            if (moving || !root.userTurn)
                return
            root.userTurn = false
            // A drag that only showed other entries comes back to the same one: nothing.
            if (currentIndex !== lightingControllerPsm.customColor1)
                root.colorChosen(currentIndex)
        }
    }

    Connections {
        target: tumbler.contentItem
        function onDraggingChanged() {
            if (tumbler.contentItem.dragging)
                root.userTurn = true
        }
    }

    Connections {
        target: lightingControllerPsm
        function onCustomColor1Changed() {
            if (!tumbler.moving)
                tumbler.currentIndex = lightingControllerPsm.customColor1
        }
    }
}
