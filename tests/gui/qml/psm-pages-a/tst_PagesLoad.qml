import QtQuick 2.15
import QtTest 1.2

// Every page and every sub-page it opens builds without a QML warning, and a page's
// completion reads its paragraphs.
Item {
    id: window
    width: 800
    height: 480

    Component {
        id: pageLoader
        Loader { width: 600; height: 420 }
    }

    TestCase {
        name: "PagesLoad"
        when: windowShown

        function initTestCase() {
            harness.setServiceMenuActive(true)
        }

        function cleanupTestCase() {
            harness.setServiceMenuActive(false)
        }

        function rowsOf(item, found) {
            if (String(item.objectName).indexOf("psmRow_") === 0)
                found.push(item)
            for (var i = 0; i < item.children.length; ++i)
                rowsOf(item.children[i], found)
            return found
        }

        function reads() {
            var n = []
            for (var i = 0; i < harness.sent.length; ++i)
                if (harness.sent[i].command === 0x89)
                    n.push(harness.sent[i].data[0] + 256 * harness.sent[i].data[1])
            return n
        }

        function test_load_data() {
            return [
                { tag: "operating hours", page: "OperatingHoursView.qml",
                  reads: [1, 2, 212, 213, 3, 22, 360, 26, 392, 391, 59, 58, 60, 77, 394, 405] },
                { tag: "sound", page: "SoundView.qml",
                  reads: [40, 41, 42, 177, 43, 219, 218, 158, 45, 46, 220, 221, 108, 398, 401, 110, 223, 224,
                          109, 399, 402, 155, 400, 403, 344, 54, 326, 345, 98, 406] },
                { tag: "climate and fan", page: "KalvorAndFanView.qml", reads: [124, 123, 125, 35, 32, 225, 98] },
                { tag: "mist and aroma", page: "BrumixAndAromaView.qml", reads: [135, 145, 98] },
                { tag: "views and operation", page: "ViewsAndOperationView.qml",
                  reads: [23, 24, 382, 49, 144, 269, 404, 225, 429, 430, 138, 294, 472] }
            ]
        }

        function test_load(data) {
            harness.clearSent()
            var l = createTemporaryObject(pageLoader, window, { source: "qrc:/qml-psm/" + data.page })
            verify(l.item)
            waitForRendering(l.item)
            var r = reads()
            // initView's reads come first, in their order.
            compare(JSON.stringify(r.slice(0, data.reads.length)), JSON.stringify(data.reads))
            // Every sub-page the page's rows open.
            var rows = rowsOf(l.item, [])
            verify(rows.length > 0)
            for (var i = 0; i < rows.length; ++i) {
                if (!rows[i].rowData.open)
                    continue
                rows[i].rowData.open()
                wait(0)
                var sub = rowsOf(l.item.currentItem, [])
                for (var j = 0; j < sub.length; ++j) {
                    if (sub[j].rowData.open && sub[j].rowData.kind === "link") {
                        sub[j].rowData.open()
                        wait(0)
                        while (l.item.depth > 2)
                            l.item.backButtonClicked()
                    }
                }
                l.item.backButtonClicked()
                compare(l.item.depth, 1, rows[i].objectName)
            }
        }
    }
}
