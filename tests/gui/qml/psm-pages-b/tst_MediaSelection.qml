import QtQuick 2.15
import QtTest 1.2

// Choosing the medium of a screen on the videos page: a row writes its number; the row
// that is marked (the screen's reported medium) writes 0 when chosen again. A chosen row
// is marked at once; the next answer then marks what the main control reports. A row
// whose number names no file or more than one offers no choice; the delete icon deletes
// the row's own file, and the row shows its own file's kind.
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

        function names(page) {
            return Object.keys(rows(page)).sort()
        }

        function test_sharedAndMissingNumbers() {
            verify(harness.writeSystemFile("/media/sd_card/0007a.mp4", "video a"))
            verify(harness.writeSystemFile("/media/sd_card/0007b.png", "picture b"))
            verify(harness.writeSystemFile("/media/sd_card/logo.png", "logo"))
            videosAndPicturesController.initView()
            var holder = createTemporaryObject(welcomeComponent, window)
            tryCompare(holder, "status", Loader.Ready)
            var page = holder.item
            tryCompare(page, "visible", true)
            tryVerify(function() { return names(page).length === 6 })
            harness.inject(0x08, 0x09, [0x9F, 0x01, 0x00, 0x00])
            tryCompare(videosAndPicturesController, "selectedMediaFileWelcomeScreen", "")

            // Only a number of its own tells the device which file: the others offer no
            // choice, and a tap where the choice would be writes nothing.
            var r = rows(page)
            compare(r["0007a.mp4"].videoFile, true)
            compare(r["0007b.png"].videoFile, false)
            compare(r["logo.png"].videoFile, false)
            verify(findNamed(r["0002still.png"], "mediaSelect").visible)
            var none = ["0007a.mp4", "0007b.png", "logo.png"]
            harness.clearSent()
            for (var i = 0; i < none.length; ++i) {
                var icon = findNamed(r[none[i]], "mediaSelect")
                verify(!icon.visible, none[i])
                mouseClick(r[none[i]], icon.x + icon.width / 2, icon.y + icon.height / 2)
            }
            compare(writesOf(0x9F, 0x01), [])
            compare(marked(page), [])

            // A shared number the device reports marks the file the display plays, the
            // last of them; that row can be chosen away.
            harness.inject(0x08, 0x09, [0x9F, 0x01, 0x00, 0x07])
            tryVerify(function() { return marked(page).length === 1 })
            var shown = marked(page)[0]
            verify(shown === "0007a.mp4" || shown === "0007b.png", shown)
            compare(videosAndPicturesController.selectedMediaFileWelcomeScreen, shown)
            verify(findNamed(rows(page)[shown], "mediaSelect").visible)
            choose(rows(page)[shown])
            compare(writesOf(0x9F, 0x01), [harness.hex([0x9F, 0x01, 0x00, 0x00])])
            harness.inject(0x08, 0x09, [0x9F, 0x01, 0x00, 0x00])
            tryCompare(videosAndPicturesController, "selectedMediaFileWelcomeScreen", "")

            // The delete icon deletes the tapped row's file, whichever the number.
            var order = ["0007b.png", "logo.png", "0007a.mp4"]
            var left = names(page)
            for (var k = 0; k < order.length; ++k) {
                mouseClick(findNamed(rows(page)[order[k]], "mediaDelete"))
                left.splice(left.indexOf(order[k]), 1)
                tryVerify(function() { return names(page).join() === left.join() }, 5000,
                          order[k] + ": " + names(page).join())
                if (order[k] === "0007b.png")
                    // The other file of the number is now the only one: it can be chosen.
                    tryVerify(function() { return findNamed(rows(page)["0007a.mp4"], "mediaSelect").visible })
            }
            compare(names(page), ["0001clip.mp4", "0002still.png", "0005other.jpg"])
        }
    }
}
