import QtQuick 2.15
import QtTest 1.2

// Tables of the service menu keep the menu's layout: the network page's table of the
// connection the main control reports has the header, row height and type size of the
// page's other rows; the error history's rows keep the same margin to the page on both
// sides and their columns reach that margin. The display's test gives the page area and
// the sizes worked out for its display.
TestCase {
    id: layout

    // The item the pages are shown in, and the page area beside the navigation.
    property Item host: null
    property int pageWidth: 594
    property int pageHeight: 420
    // Row 0.11 of the display's height, row type 0.3 of the row, header type 0.36 of it.
    property int rowHeight: 53
    property int rowFontSize: 16
    property int headerFontSize: 19
    // 0.02 of the page width.
    property int sideMargin: 12

    when: windowShown

    Component {
        id: pageLoader
        Loader {}
    }

    property var loader: null

    function initTestCase() {
        // The labels are compared in German.
        translationController.onSetLanguage(0)
    }

    function init() {
        harness.setServiceMenuActive(true)
    }

    function cleanup() {
        if (loader)
            loader.destroy()
        loader = null
        wait(0)
        harness.setServiceMenuActive(false)
    }

    function findByName(item, name) {
        if (!item)
            return null
        if (item.objectName === name)
            return item
        var kids = item.children
        for (var i = 0; i < kids.length; ++i) {
            var found = findByName(kids[i], name)
            if (found)
                return found
        }
        if (item.contentItem && item.contentItem !== item)
            return findByName(item.contentItem, name)
        return null
    }

    function answer(n, value) {
        harness.inject(0x08, 0x09, [n & 0xFF, n >> 8].concat(value))
    }

    function open(document) {
        loader = pageLoader.createObject(layout.host, { source: "qrc:/qml-psm/" + document,
                                                       width: layout.pageWidth, height: layout.pageHeight })
        verify(loader.item)
        return loader.item
    }

    function test_networkTableTakesTheMenusRows() {
        var page = open("NetworkSettingsView.qml")
        // Read access wanted, connected, with its addresses.
        answer(388, [0x01])
        answer(389, [0x02])
        answer(383, [192, 168, 100, 210])
        answer(384, [255, 255, 255, 0])
        answer(385, [192, 168, 100, 254])
        answer(386, [192, 168, 100, 253])
        answer(387, [208, 67, 222, 222])
        answer(390, [0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E])
        waitForRendering(page)
        var table = findByName(page, "connectedTable")
        verify(table.visible)

        var above = findByName(page, "rowOnline")
        compare(above.height, layout.rowHeight)
        var aboveType = findByName(above, "psmListItemDescription").font.pixelSize
        compare(aboveType, layout.rowFontSize)

        // The table's heading, then its six rows.
        var heading = null
        var rows = []
        for (var i = 0; i < table.children.length; ++i) {
            var kid = table.children[i]
            if (kid.descriptionText !== undefined)
                rows.push(kid)
            else if (kid.text !== undefined && heading === null)
                heading = kid
        }
        compare(rows.length, 6)
        var labels = []
        for (i = 0; i < rows.length; ++i) {
            var row = rows[i]
            labels.push(row.descriptionText)
            compare(row.height, layout.rowHeight, row.descriptionText)
            compare(findByName(row, "psmListItemDescription").font.pixelSize, aboveType, row.descriptionText + " label")
            compare(findByName(row, "psmListItemValue").font.pixelSize, aboveType, row.descriptionText + " value")
        }
        compare(labels, ["IP-Adresse", "SUB-Net", "Standard Gateway", "Bevorzugter DNS-Server",
                         "Alternativer DNS-Server", "Mac-Adresse"])
        compare(rows[0].valueText, "192.168.100.210")
        compare(rows[5].valueText, "00:1a:2b:3c:4d:5e")

        verify(heading)
        compare(heading.text, "Netzwerk Eigenschaften")
        compare(heading.height, layout.rowHeight)
        compare(heading.font.pixelSize, layout.headerFontSize)
    }

    // The cells of a table row, left to right.
    function cells(row) {
        var out = []
        var kids = row.children
        for (var i = 0; i < kids.length; ++i)
            if (kids[i].text !== undefined)
                out.push(kids[i])
        out.sort(function(a, b) { return a.x - b.x })
        return out
    }

    function test_errorHistoryRowsKeepBothMargins() {
        // Count 3 from record 1 on, then the three records (date and time, info code,
        // device state, one unused byte each).
        answer(65, [3, 1])
        answer(461, [104, 220, 154, 71, 0, 101, 70, 0,
                     105, 69, 17, 97, 0, 212, 78, 0,
                     106, 248, 128, 59, 2, 128, 66, 0])
        var view = open("ErrorHistoryInfoView.qml")
        var list = findByName(view, "errorHistoryList")
        tryCompare(list, "count", 3)
        waitForRendering(view)
        verify(!findByName(view, "errorHistoryScrollBar").visible)

        var lines = [findByName(view, "errorHistoryColumns"), list.itemAtIndex(0), list.itemAtIndex(2)]
        for (var i = 0; i < lines.length; ++i) {
            var line = lines[i]
            var left = line.mapToItem(view, 0, 0).x
            compare(left, layout.sideMargin, line.objectName + " left margin")
            compare(view.width - (left + line.width), layout.sideMargin, line.objectName + " right margin")
            // The columns fill the line up to its end.
            var row = line.objectName === "errorHistoryColumns" ? line : line.children[0]
            var columns = cells(row)
            compare(columns.length, 4, line.objectName)
            var last = columns[3]
            compare(last.mapToItem(view, last.width, 0).x, view.width - layout.sideMargin,
                    line.objectName + " last column")
        }
    }
}
