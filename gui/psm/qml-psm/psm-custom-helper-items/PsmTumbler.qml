import QtQuick 2.15
import QtQuick.Controls 2.15
import "PsmRefresh.js" as PsmRefresh

// Chooses one of the entries 0 to 178, each shown as the prefix text and its number.
Tumbler {
    id: root

    property string modelText: ""
    property alias tumblerIndex: root.currentIndex

    signal selectedModelIndex(int currentIndex)

    // Tumbler's own count of visible entries; 3 unless the page asks for more.
    visibleItemCount: 3
    model: 179
    implicitWidth: 300
    implicitHeight: 300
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
        opacity: 1.0 - Math.abs(Tumbler.displacement) / (root.visibleItemCount / 2 + 1)
    }
}
