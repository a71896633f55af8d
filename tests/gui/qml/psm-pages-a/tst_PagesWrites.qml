import QtQuick 2.15
import QtTest 1.2

// Only a user action writes: values the main control reports (also out of a control's
// range) move sliders and switches without a telegram; one click or move is one write.
Item {
    id: window
    width: 800
    height: 480

    Component {
        id: pageLoader
        Loader { width: 600; height: 420 }
    }

    TestCase {
        name: "PagesWrites"
        when: windowShown

        // Answer lengths of the paragraphs longer than one byte.
        readonly property var lengths: ({ 1: 4, 2: 4, 212: 4, 213: 4, 3: 4, 22: 4, 360: 4, 26: 4, 392: 4, 391: 4,
                                          59: 2, 58: 2, 60: 2, 77: 2, 394: 2, 405: 2, 23: 4, 24: 9, 98: 4,
                                          225: 2, 294: 19, 326: 18, 344: 4, 345: 18, 406: 2 })

        function init() {
            harness.setServiceMenuActive(true)
        }

        property var loader: null

        // The page goes before its controllers, as when the menu closes.
        function cleanup() {
            if (loader)
                loader.destroy()
            loader = null
            wait(0)
            harness.setServiceMenuActive(false)
        }

        function answer(number, fill) {
            var bytes = [number & 0xFF, number >> 8]
            var n = lengths[number] || 1
            for (var i = 0; i < n; ++i)
                bytes.push(fill)
            harness.inject(0x08, 0x09, bytes)
        }

        function rowsOf(item, found) {
            if (String(item.objectName).indexOf("psmRow_") === 0)
                found.push(item)
            for (var i = 0; i < item.children.length; ++i)
                rowsOf(item.children[i], found)
            return found
        }

        function childByName(item, name) {
            if (item.objectName === name)
                return item
            for (var i = 0; i < item.children.length; ++i) {
                var found = childByName(item.children[i], name)
                if (found)
                    return found
            }
            return null
        }

        // Everything but read requests.
        function notReads() {
            var list = []
            for (var i = 0; i < harness.sent.length; ++i)
                if (harness.sent[i].command !== 0x89)
                    list.push(harness.sent[i].hex)
            return list
        }

        function writes() {
            var list = []
            for (var i = 0; i < harness.sent.length; ++i) {
                var t = harness.sent[i]
                if (t.command === 0xA9 || t.command === 0xAA)
                    list.push(t.data[0] + 256 * t.data[1])
            }
            return list
        }

        function openPage(name) {
            var l = pageLoader.createObject(window, { source: "qrc:/qml-psm/" + name })
            loader = l
            verify(l.item)
            waitForRendering(l.item)
            return l.item
        }

        readonly property var pages: [
            { tag: "climate and fan", page: "KalvorAndFanView.qml", subPages: false,
              paragraphs: [124, 123, 125, 35, 32, 225, 98] },
            { tag: "mist and aroma", page: "BrumixAndAromaView.qml", subPages: false, paragraphs: [135, 145, 98] },
            { tag: "views and operation", page: "ViewsAndOperationView.qml", subPages: false,
              paragraphs: [23, 24, 382, 49, 144, 404, 225, 429, 430, 138, 294, 472, 406] },
            { tag: "sound", page: "SoundView.qml", subPages: true,
              paragraphs: [40, 41, 42, 177, 43, 219, 218, 158, 45, 46, 220, 221, 108, 398, 401, 110, 223, 224,
                           109, 399, 402, 155, 400, 403, 344, 54, 326, 345, 98, 406] }
        ]

        function test_reportedValuesSendNothing_data() {
            return pages
        }

        // Zeros (the initial values), all bits set (above every range, -1 signed) and
        // 0x80 (-128, below the tone sliders' range) into every page and sub-page.
        function test_reportedValuesSendNothing(data) {
            var page = openPage(data.page)
            var views = [page.currentItem]
            var openers = rowsOf(page.currentItem, [])
            var controls = 0
            for (var v = 0; v < (data.subPages ? openers.length : 1); ++v) {
                if (data.subPages) {
                    if (!openers[v].rowData.open)
                        continue
                    openers[v].rowData.open()
                    wait(0)
                }
                var rows = rowsOf(page.currentItem, [])
                for (var r = 0; r < rows.length; ++r)
                    if (rows[r].rowData.kind === "toggle" || rows[r].rowData.kind === "slider")
                        ++controls
                harness.clearSent()
                var fills = [0x00, 0xFF, 0x80, 0x00]
                for (var f = 0; f < fills.length; ++f)
                    for (var p = 0; p < data.paragraphs.length; ++p)
                        answer(data.paragraphs[p], fills[f])
                wait(50)
                compare(JSON.stringify(notReads()), "[]", page.currentItem.objectName)
                if (data.subPages)
                    page.backButtonClicked()
            }
            verify(controls > 0)
        }

        function test_oneClickOneWrite_data() {
            return [
                { tag: "climate: air condition", page: "KalvorAndFanView.qml", row: "airCondition",
                  paragraphs: [225, 98], paragraph: 98 },
                { tag: "climate: body fan", page: "KalvorAndFanView.qml", row: "bodyFanAutomatic",
                  paragraphs: [225, 98], paragraph: 98 },
                { tag: "mist: cabin aroma", page: "BrumixAndAromaView.qml", row: "cabinAroma",
                  paragraphs: [135, 145, 98], paragraph: 98 },
                { tag: "mist: test program", page: "BrumixAndAromaView.qml", row: "testProgram",
                  paragraphs: [135, 145, 98], paragraph: 135 },
                { tag: "views: cleaning confirmation", page: "ViewsAndOperationView.qml", row: "cleaningConfirmation",
                  paragraphs: [225], paragraph: 225 },
                { tag: "views: manager switch", page: "ViewsAndOperationView.qml", row: "hideServiceInfo",
                  paragraphs: [406], paragraph: 406 },
                { tag: "views: key-tone volume", page: "ViewsAndOperationView.qml", row: "keyToneVolume",
                  paragraphs: [404], paragraph: 404 }
            ]
        }

        function test_oneClickOneWrite(data) {
            var page = openPage(data.page)
            for (var p = 0; p < data.paragraphs.length; ++p)
                answer(data.paragraphs[p], 0x00)
            wait(0)
            var row = childByName(page.currentItem, "psmRow_" + data.row)
            verify(row)
            verify(row.enabled)
            // Scrolled to the row, as the user would.
            var flick = page.currentItem.flickable
            flick.contentY = Math.min(row.y, Math.max(0, flick.contentHeight - flick.height))
            wait(0)
            harness.clearSent()
            if (row.rowData.kind === "slider") {
                var slider = childByName(row, "psmRowSlider_" + data.row)
                mouseClick(slider, slider.width * 0.7, slider.height / 2)
            } else {
                mouseClick(childByName(row, "psmRowToggle_" + data.row))
            }
            wait(20)
            compare(JSON.stringify(writes()), JSON.stringify([data.paragraph]))
        }
    }
}
