import QtQuick 2.15
import "../psm-custom-helper-items"
import "PsmMetrics.js" as PsmMetrics

// The list of a service-menu page or sub-page: an optional header, then the rows of a
// table (see PsmRow) and any rows declared inside, in a flickable column with a scroll
// bar whenever the rows are taller than the page. Every row is one row height tall.
Item {
    id: list

    property string headerText: ""
    property var rows: []
    // Rows declared inside the list follow the table's rows.
    default property alias content: column.data
    property alias spacing: column.spacing
    readonly property alias flickable: flick
    readonly property real rowHeight: PsmMetrics.rowHeight()

    implicitHeight: header.height + column.height

    PsmListHeader {
        id: header

        objectName: "psmRowListHeader"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        text: list.headerText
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
