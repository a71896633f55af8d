import QtQuick 2.15
import "qrc:/translations"
import "psm-custom-helper-items"

// The error history as a table: when, which info code, its text and the device's state
// at that moment, one row per record of the error controller's history model.
Item {
    id: root

    objectName: "errorHistoryInfoView"
    // Two lines of text per row: long texts and translations wrap instead of being cut.
    readonly property real rowHeight: Math.round(getMainHeight() * 0.1)
    readonly property int fontSize: Math.round(getMainHeight() * 0.033)
    // Share of the table width per column: time, number, message, device state.
    readonly property var columnShares: [0.27, 0.15, 0.33, 0.25]
    // The table keeps this margin to the page on both sides.
    readonly property int sideMargin: Math.round(root.width * 0.02)

    // The last column takes what the others leave, so the columns fill the rows.
    function columnWidth(column) {
        if (column < columnShares.length - 1)
            return Math.floor(table.width * columnShares[column])
        var rest = table.width
        for (var i = 0; i < columnShares.length - 1; ++i)
            rest -= Math.floor(table.width * columnShares[i])
        return rest
    }

    Text {
        id: header

        objectName: "errorHistoryHeader"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: Math.round(root.width * 0.03)
        anchors.rightMargin: anchors.leftMargin
        height: Math.round(getMainHeight() * 0.1)
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        text: translationController.emptyString + qsTr("Meldungen Historie")
        color: StyleController.textColor1
        font.family: StyleController.font1
        font.bold: true
        font.pixelSize: Math.round(getMainHeight() * 0.04)
    }

    Item {
        id: table

        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: scrollBar.visible ? scrollBar.left : parent.right
        anchors.leftMargin: root.sideMargin
        anchors.rightMargin: root.sideMargin

        Row {
            id: columnTitles

            objectName: "errorHistoryColumns"
            width: parent.width
            height: root.rowHeight

            Repeater {
                model: [translationController.emptyString + qsTr("Zeit"), TranslationStrings.number,
                        TranslationStrings.report, translationController.emptyString + qsTr("Bräunerstatus")]
                Text {
                    width: root.columnWidth(index)
                    height: columnTitles.height
                    leftPadding: Math.round(root.width * 0.01)
                    rightPadding: Math.round(root.width * 0.01)
                    verticalAlignment: Text.AlignVCenter
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    lineHeight: 0.9
                    text: modelData
                    color: StyleController.textColor1
                    font.family: StyleController.font1
                    font.bold: true
                    font.pixelSize: root.fontSize
                }
            }
        }

        ListView {
            id: list

            objectName: "errorHistoryList"
            anchors.top: columnTitles.bottom
            anchors.bottom: parent.bottom
            width: parent.width
            clip: true
            spacing: 2
            boundsBehavior: Flickable.StopAtBounds
            model: errorInfoModel
            onDragStarted: if (typeof refreshPsmTimerRunning === "function") refreshPsmTimerRunning(true)
            onDragEnded: if (typeof refreshPsmTimerRunning === "function") refreshPsmTimerRunning(false)

            delegate: Rectangle {
                readonly property var cells: [
                    dateTime,
                    "#0" + errorInfoCode,
                    translationController.emptyString + errorController.convertInfoCode(parseInt(errorInfoCode, 10)),
                    translationController.emptyString + errorController.convertDeviceState(parseInt(deviceState, 10))
                ]

                objectName: "errorHistoryRow" + index
                width: list.width
                height: root.rowHeight
                color: StyleController.listItemBackgroundColorPsm

                Row {
                    anchors.fill: parent
                    Repeater {
                        model: parent.parent.cells
                        Text {
                            width: root.columnWidth(index)
                            height: root.rowHeight
                            leftPadding: Math.round(root.width * 0.01)
                            rightPadding: Math.round(root.width * 0.01)
                            verticalAlignment: Text.AlignVCenter
                            wrapMode: Text.Wrap
                            // A long message text (some languages) takes a third line and,
                            // where even that is short, a smaller type; it is not cut.
                            maximumLineCount: 3
                            fontSizeMode: Text.Fit
                            minimumPixelSize: Math.round(root.fontSize * 0.75)
                            elide: Text.ElideRight
                            lineHeight: 0.9
                            textFormat: Text.PlainText
                            text: modelData
                            color: StyleController.textColor1
                            font.family: StyleController.font1
                            font.pixelSize: root.fontSize
                        }
                    }
                }
            }
        }
    }

    PsmVerticalScrollBar {
        id: scrollBar

        objectName: "errorHistoryScrollBar"
        anchors.right: parent.right
        anchors.top: table.top
        anchors.bottom: parent.bottom
        anchors.topMargin: root.rowHeight
        flickable: list
    }
}
