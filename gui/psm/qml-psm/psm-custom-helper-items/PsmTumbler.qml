import QtQuick 2.15
import QtQuick.Controls 2.15
import "PsmRefresh.js" as PsmRefresh

// Chooses one of the entries 0 to 178, each shown as the prefix text and its number;
// five entries are visible, and visibleItemCount sets how fast the outer ones fade.
Item {
    id: root

    property int visibleItemCount: 3
    property string modelText: ""
    property alias tumblerIndex: tumbler.currentIndex
    readonly property alias tumbler: tumbler

    signal selectedModelIndex(int currentIndex)

    implicitWidth: 300
    implicitHeight: 300

    Tumbler {
        id: tumbler

        objectName: "psmTumbler"
        anchors.fill: parent
        model: 179
        visibleItemCount: 5
        onCurrentIndexChanged: {
            root.selectedModelIndex(currentIndex)
            PsmRefresh.refresh()
        }

        delegate: Text {
            text: root.modelText + modelData
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: StyleController.textColor1
            font.family: StyleController.font1
            font.pixelSize: Math.round(root.height * 0.08)
            opacity: Math.max(0, 1.0 - Math.abs(Tumbler.displacement) / (root.visibleItemCount / 2 + 1))
        }
    }
}
