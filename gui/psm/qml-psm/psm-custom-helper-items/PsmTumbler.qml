import QtQuick 2.15
import QtQuick.Controls 2.15
import "PsmRefresh.js" as PsmRefresh

// Chooses one of the entries 0 to 178, each shown as the prefix text and its number.
Tumbler {
    id: root

    property string modelText: ""
    property alias tumblerIndex: root.currentIndex
    readonly property real delegateHeight: availableHeight / visibleItemCount

    signal selectedModelIndex(int currentIndex)

    // Tumbler's own count of visible entries; 3 unless the page asks for more.
    visibleItemCount: 3
    model: 179
    implicitWidth: 300
    implicitHeight: 300
    // A list from 0 to 178, not a wheel: a wheel given its index before its size (a page
    // pushed on a stack) leaves the entries above the current one empty.
    wrap: false
    onCurrentIndexChanged: {
        root.selectedModelIndex(currentIndex)
        PsmRefresh.refresh()
    }

    contentItem: ListView {
        objectName: "psmTumblerList"
        model: root.model
        delegate: root.delegate
        clip: true
        snapMode: ListView.SnapToItem
        highlightRangeMode: ListView.StrictlyEnforceRange
        preferredHighlightBegin: height / 2 - root.delegateHeight / 2
        preferredHighlightEnd: height / 2 + root.delegateHeight / 2
        // An index set by the page or a report shows at once; only a finger turns.
        highlightMoveDuration: 0
        boundsBehavior: Flickable.StopAtBounds
    }

    delegate: Text {
        width: root.availableWidth
        height: root.delegateHeight
        text: root.modelText + modelData
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: StyleController.textColor1
        font.family: StyleController.font1
        font.pixelSize: Math.round(Math.min(root.delegateHeight * 0.6, root.height * 0.08))
        // The attached displacement is set up only for an entry the list has placed; asked
        // for earlier it stays unset and warns.
        opacity: parent ? 1.0 - Math.abs(Tumbler.displacement) / (root.visibleItemCount / 2 + 1) : 0
    }
}
