import QtQuick 2.15
import QtTest 1.2

// Choosing the medium of a screen on the videos page: a row writes its number; the row
// that is marked (the screen's reported medium) writes 0 when chosen again. A chosen row
// is marked at once; the next answer then marks what the main control reports.
Item {
    id: window
    width: 1280
    height: 800

    Component {
        id: welcomeComponent
        Loader {
            width: 1000
            height: 700
            source: "qrc:/qml-psm/psm-subviews/VideosAndPicturesWelcomeScreenView.qml"
        }
    }

    Component {
        id: coolingComponent
        Loader {
            width: 1000
            height: 700
            source: "qrc:/qml-psm/psm-subviews/VideosAndPicturesCoolingScreenView.qml"
        }
    }

    TestCase {
        name: "MediaSelection"
        when: windowShown

        function initTestCase() {
            kx30TelegramManager.onPsmModeActiveChanged(true)
            verify(harness.writeSystemFile("/media/sd_card/0001clip.mp4", "video"))
            verify(harness.writeSystemFile("/media/sd_card/0002still.png", "picture"))
            verify(harness.writeSystemFile("/media/sd_card/0005other.jpg", "picture"))
            // The page's reads also rescan the card.
            videosAndPicturesController.initView()
        }

        function cleanupTestCase() {
            kx30TelegramManager.onPsmModeActiveChanged(false)
        }

        function findNamed(item, name) {
            if (!item)
                return null
            if (item.objectName === name)
                return item
            for (var i = 0; i < item.children.length; ++i) {
                var found = findNamed(item.children[i], name)
                if (found)
                    return found
            }
            return null
        }

        // The rows of the studio's own media, by file name.
        function rows(page) {
            var list = findNamed(page, "customMedia")
            verify(list !== null)
            var out = {}
            var items = list.contentItem.children
            for (var i = 0; i < items.length; ++i)
                if (items[i].mediaFileText !== undefined)
                    out[items[i].mediaFileText] = items[i]
            return out
        }

        function marked(page) {
            var r = rows(page)
            var out = []
            for (var name in r)
                if (r[name].isSelected)
                    out.push(name)
            return out.sort()
        }

        function choose(row) {
            var icon = findNamed(row, "mediaSelect")
            verify(icon !== null)
            mouseClick(icon)
        }

        // 0xA9 writes of the paragraph (low, high) as "lo hi value-high value-low".
        function writesOf(low, high) {
            var out = []
            for (var i = 0; i < harness.sent.length; ++i) {
                var t = harness.sent[i]
                if (t.command === 0xA9 && t.data[0] === low && t.data[1] === high)
                    out.push(t.hex)
            }
            return out
        }

        function test_selection_data() {
            return [
                { tag: "welcome", component: welcomeComponent, low: 0x9F, property: "selectedMediaFileWelcomeScreen" },
                { tag: "cooling", component: coolingComponent, low: 0xA0, property: "selectedMediaFileCoolingScreen" }
            ]
        }

        function test_selection(data) {
            var holder = createTemporaryObject(data.component, window)
            tryCompare(holder, "status", Loader.Ready)
            var page = holder.item
            tryVerify(function() { return Object.keys(rows(page)).length === 3 })

            // The device reports medium 2: its row is marked.
            harness.inject(0x08, 0x09, [data.low, 0x01, 0x00, 0x02])
            tryCompare(videosAndPicturesController, data.property, "0002still.png")
            compare(marked(page), ["0002still.png"])

            // Choosing the marked row again chooses none: 0 is written and the mark goes
            // at once.
            harness.clearSent()
            choose(rows(page)["0002still.png"])
            compare(writesOf(data.low, 0x01), [harness.hex([data.low, 0x01, 0x00, 0x00])])
            compare(marked(page), [])
            harness.inject(0x08, 0x09, [data.low, 0x01, 0x00, 0x00])
            tryCompare(videosAndPicturesController, data.property, "")
            compare(marked(page), [])

            // With none chosen, a row writes its own number, also the one marked before.
            harness.clearSent()
            choose(rows(page)["0002still.png"])
            compare(writesOf(data.low, 0x01), [harness.hex([data.low, 0x01, 0x00, 0x02])])
            harness.inject(0x08, 0x09, [data.low, 0x01, 0x00, 0x02])
            tryCompare(videosAndPicturesController, data.property, "0002still.png")

            // Another row while one is marked writes that row's number, not 0, and is
            // marked at once. A device that keeps its medium takes the mark back.
            harness.clearSent()
            choose(rows(page)["0005other.jpg"])
            compare(writesOf(data.low, 0x01), [harness.hex([data.low, 0x01, 0x00, 0x05])])
            compare(marked(page), ["0005other.jpg"])
            harness.inject(0x08, 0x09, [data.low, 0x01, 0x00, 0x02])
            tryCompare(videosAndPicturesController, data.property, "0002still.png")
            compare(marked(page), ["0002still.png"])
            harness.clearSent()
            choose(rows(page)["0005other.jpg"])
            compare(writesOf(data.low, 0x01), [harness.hex([data.low, 0x01, 0x00, 0x05])])
            harness.inject(0x08, 0x09, [data.low, 0x01, 0x00, 0x05])
            tryCompare(videosAndPicturesController, data.property, "0005other.jpg")
            compare(marked(page), ["0005other.jpg"])

            // Choosing that marked row again writes 0; nothing else was written.
            harness.clearSent()
            choose(rows(page)["0005other.jpg"])
            compare(writesOf(data.low, 0x01), [harness.hex([data.low, 0x01, 0x00, 0x00])])
            var all = 0
            for (var i = 0; i < harness.sent.length; ++i)
                if (harness.sent[i].command === 0xA9)
                    ++all
            compare(all, 1)
            harness.inject(0x08, 0x09, [data.low, 0x01, 0x00, 0x00])
            tryCompare(videosAndPicturesController, data.property, "")
        }
    }
}
