import QtQuick 2.15
import "../psm-custom-helper-items"

// The custom colour chosen on a tumbler; only a turn by the user chooses.
Item {
    id: root

    readonly property alias tumbler: tumbler
    // The entry the wheel shows when no turn is under way: the reported colour, or the
    // page's held choice until the next answer.
    property int shownIndex: lightingControllerPsm.customColor1
    // Set while a turn the user started has not come to rest: moves of the wheel that the
    // user did not start (opening, a report) choose nothing.
    property bool userTurn: false

    // A turn came to rest on an entry other than the shown one.
    signal colorChosen(int index)

    onShownIndexChanged: {
        if (!tumbler.moving)
            tumbler.currentIndex = root.shownIndex
    }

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
        Component.onCompleted: currentIndex = root.shownIndex
        onMovingChanged: {
            if (moving)
                return
            var turned = root.userTurn
            root.userTurn = false
            if (turned && currentIndex !== root.shownIndex) {
                root.colorChosen(currentIndex)
                return
            }
            // A drag that came back to the shown entry chooses nothing; an answer that
            // arrived during the move is shown now.
            currentIndex = root.shownIndex
        }
    }

    Connections {
        target: tumbler.contentItem
        function onDraggingChanged() {
            if (tumbler.contentItem.dragging)
                root.userTurn = true
        }
    }
}
