import QtQuick 2.15
import "../psm-custom-helper-items"

// The list of a service-menu page or sub-page: an optional header and the rows of a
// table (see PsmRow) in a flickable column with a scroll bar.
Item {
    id: list

    property string headerText: ""
    property var rows: []
    readonly property alias flickable: flick
    readonly property real rowHeight: Math.round(getMainHeight() * 0.1)

    Text {
        id: header

        objectName: "psmRowListHeader"
        visible: list.headerText.length > 0
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.leftMargin: Math.round(list.width * 0.03)
        height: visible ? Math.round(getMainHeight() * 0.1) : 0
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        text: list.headerText
        color: StyleController.textColor1
        font.family: StyleController.font1
        font.bold: true
        font.pixelSize: Math.round(getMainHeight() * 0.04)
    }

    Flickable {
        id: flick

        objectName: "psmRowListFlickable"
        anchors.left: parent.left
        anchors.right: scrollBar.visible ? scrollBar.left : parent.right
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        contentHeight: column.height
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        onDragStarted: if (typeof refreshPsmTimerRunning === "function") refreshPsmTimerRunning(true)
        onDragEnded: if (typeof refreshPsmTimerRunning === "function") refreshPsmTimerRunning(false)

        Column {
            id: column

            width: flick.width
            // A count, not the table: a table as model turns the rows' functions into
            // undefined values.
            Repeater {
                model: list.rows.length
                PsmRow {
                    width: column.width
                    height: list.rowHeight
                    rowData: list.rows[index]
                }
            }
        }
    }

    PsmVerticalScrollBar {
        id: scrollBar

        objectName: "psmRowListScrollBar"
        anchors.right: parent.right
        anchors.top: flick.top
        anchors.bottom: parent.bottom
        width: Math.round(getMainWidth() * 0.03)
        visible: flick.contentHeight > flick.height
        position: flick.contentHeight > flick.height
                  ? flick.contentY / (flick.contentHeight - flick.height) * (height - tickerHeight) : 0
        onYPosition: {
            if (!holdScrollIndicator)
                return
            var fraction = Math.max(0, Math.min(1, (yPosition - tickerHeight / 2) / (height - tickerHeight)))
            flick.contentY = fraction * (flick.contentHeight - flick.height)
        }
    }
}
