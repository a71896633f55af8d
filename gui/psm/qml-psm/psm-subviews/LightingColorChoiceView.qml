import QtQuick 2.15
import "../psm-custom-helper-items"

// The custom colour chosen on a tumbler; only a turn by the user chooses.
Item {
    id: root

    readonly property alias tumbler: tumbler

    signal colorChosen(int index)

    PsmTumbler {
        id: tumbler

        objectName: "colorTumbler"
        anchors.centerIn: parent
        width: parent.width * 0.5
        height: parent.height * 0.9
        visibleItemCount: 5
        modelText: translationController.emptyString + qsTr("Farbauswahl ")
        Component.onCompleted: currentIndex = lightingControllerPsm.customColor1
        onMovingChanged: {
            if (!moving && currentIndex !== lightingControllerPsm.customColor1)
                root.colorChosen(currentIndex)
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
