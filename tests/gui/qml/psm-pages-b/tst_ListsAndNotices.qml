import QtQuick 2.15
import QtTest 1.2

// Lists longer than their page carry the service menu's scroll bar, coupled to the list;
// the colour tumbler shows the entries around the reported one and writes only a turn
// that comes to rest on another entry; the copy of a stick holds the display's modal
// dialog, and the page says when sticks cannot be read; the error history shows its
// records as a table.
Item {
    id: window
    width: 1280
    height: 800

    Component {
        id: mainComponent
        Item {
            anchors.fill: parent
            property alias view: loader.item
            Loader {
                id: loader
                anchors.fill: parent
            }
            Component.onCompleted: loader.setSource("qrc:/qml-psm/MainView.qml", { "loadPages": false })
        }
    }

    Component {
        id: historyComponent
        Loader {
            width: 900
            height: 600
            source: "qrc:/qml-psm/ErrorHistoryInfoView.qml"
        }
    }

    TestCase {
        name: "ListsAndNotices"
        when: windowShown

        function writes() {
            var out = []
            for (var i = 0; i < harness.sent.length; ++i) {
                var t = harness.sent[i]
                if (t.command === 0xA9)
                    out.push(t.hex)
            }
            return out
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
            if (item.contentItem && item.contentItem !== item) {
                var inContent = findByName(item.contentItem, name)
                if (inContent)
                    return inContent
            }
            return null
        }

        function initTestCase() {
            kx30TelegramManager.onPsmModeActiveChanged(true)
        }

        property var cleanupFiles: []

        function addCleanup(path) {
            cleanupFiles.push(path)
        }

        function cleanupTestCase() {
            for (var i = 0; i < cleanupFiles.length; ++i)
                mediaFilesController.deleteFile(cleanupFiles[i], false)
            kx30TelegramManager.onPsmModeActiveChanged(false)
        }

        // The main view that openPage made last.
        property var lastHolder: null

        function openPage(key) {
            var holder = createTemporaryObject(mainComponent, window)
            lastHolder = holder
            tryVerify(function() { return holder.view !== null })
            var entries = holder.view.navigationEntries
            for (var i = 0; i < entries.length; ++i)
                if (entries[i].key === key)
                    holder.view.selectEntry(i)
            holder.view.loadPages = true
            tryCompare(holder.view.pageLoader, "status", Loader.Ready)
            waitForRendering(holder.view)
            return holder.view.pageLoader.item
        }

        function openRow(page, rowName) {
            var row = findByName(page, rowName)
            verify(row, rowName)
            row.clicked()
            waitForRendering(page)
            return page.currentItem
        }

        function test_fileBrowserScrollBar() {
            // More entries than the page holds; gone again after the test (other tests
            // count the card's media).
            var card = mediaFilesController.sdCardRootPath()
            for (var i = 10; i < 30; ++i) {
                verify(harness.writeSystemFile("/media/sd_card/00" + i + "picture.png", "x"))
                addCleanup(card + "/00" + i + "picture.png")
            }
            var browser = openRow(openPage("deviceInfo"), "rowContentSpace")
            var list = findByName(browser, "fileBrowserList")
            var bar = findByName(browser, "fileBrowserScrollBar")
            verify(list && bar)
            tryVerify(function() { return list.count >= 20 })
            tryVerify(function() { return list.contentHeight > list.height })
            verify(bar.visible)
            var knob = findByName(bar, "psmScrollKnob")
            // The knob's centre stands for the list's position: at the top of the track
            // at the start, at its end at the end.
            compare(knob.y + knob.height / 2, 0)
            list.contentY = list.contentHeight - list.height
            tryCompare(knob, "y", bar.backgroundHeight - knob.height / 2)
            // Dragging the knob to the middle of the track scrolls the list to the middle.
            list.contentY = 0
            tryCompare(knob, "y", -knob.height / 2)
            // Pressed a quarter knob below its centre, moved down by half the track.
            var grip = knob.height / 4
            mousePress(bar, bar.width / 2, grip)
            for (var step = 1; step <= 10; ++step)
                mouseMove(bar, bar.width / 2, grip + step * bar.backgroundHeight / 20, 20)
            mouseRelease(bar, bar.width / 2, grip + bar.backgroundHeight / 2, Qt.LeftButton, Qt.NoModifier, 50)
            var range = list.contentHeight - list.height
            verify(Math.abs(list.contentY - range / 2) <= range * 0.05,
                   "contentY " + list.contentY + " of " + range)
        }

        function test_shortListHasNoScrollBar() {
            var info = openPage("deviceInfo")
            var software = openRow(info, "rowSoftwareInfo")
            var bar = findByName(software, "softwareInfoScrollBar")
            verify(bar)
            // The main control reported no nodes: nothing to scroll.
            verify(!bar.visible)
        }

        function test_colourTumblerShowsTheReportedEntryAmidItsNeighbours() {
            lightingControllerPsm.onCustomColor1Changed(40)
            var choice = openRow(openPage("lighting"), "rowCustomColor")
            compare(findByName(choice, "colorChoiceHeader").text, "Farbauswahl")
            var tumbler = choice.tumbler
            tryCompare(tumbler, "currentIndex", 40)
            var list = tumbler.contentItem
            // Two entries above the current one and two below are on the page.
            for (var index = 38; index <= 42; ++index) {
                var entry = list.itemAtIndex(index)
                verify(entry, "entry " + index)
                var at = entry.mapToItem(tumbler, 0, entry.height / 2)
                verify(at.y > 0 && at.y < tumbler.height, "entry " + index + " at " + at.y)
                compare(entry.text, "Farbauswahl " + index)
            }
            var centre = list.itemAtIndex(40).mapToItem(tumbler, 0, list.itemAtIndex(40).height / 2)
            verify(Math.abs(centre.y - tumbler.height / 2) < 2, "current entry at " + centre.y)
        }

        function test_colourTumblerWritesOnlyATurnThatComesToRestElsewhere() {
            lightingControllerPsm.onCustomColor1Changed(40)
            var choice = openRow(openPage("lighting"), "rowCustomColor")
            var tumbler = choice.tumbler
            tryCompare(tumbler, "currentIndex", 40)
            var step = tumbler.delegateHeight
            var list = tumbler.contentItem
            var x = list.width / 2
            var y = list.height / 2
            harness.clearSent()

            // A drag by less than half an entry shows the neighbours, then the list
            // comes back to 40: nothing is written.
            mousePress(list, x, y)
            for (var i = 1; i <= 6; ++i)
                mouseMove(list, x, y + i * step * 0.05, 30)
            mouseRelease(list, x, y + step * 0.3, Qt.LeftButton, Qt.NoModifier, 300)
            tryCompare(tumbler, "moving", false)
            compare(tumbler.currentIndex, 40)
            compare(writes(), [])

            // A turn by two entries up, slowly, comes to rest on 42: one write of
            // paragraph 295 (0x27 0x01) with 42 (0x2a).
            mousePress(list, x, y)
            for (var k = 1; k <= 20; ++k)
                mouseMove(list, x, y - k * step * 0.1, 30)
            mouseRelease(list, x, y - step * 2, Qt.LeftButton, Qt.NoModifier, 300)
            tryCompare(tumbler, "moving", false)
            compare(tumbler.currentIndex, 42)
            compare(writes(), ["27 01 2a"])

            // The main control's answer moves the list without a write.
            harness.clearSent()
            lightingControllerPsm.onCustomColor1Changed(7)
            tryCompare(tumbler, "currentIndex", 7)
            compare(writes(), [])
        }

        function test_copyHoldsTheDisplaysModalDialog() {
            var page = openPage("videos")
            harness.clearCalls()
            var notice = "openModalNotice(qrc:/media-psm/icons/media_file_transfer.png, "
                    + "Bilder / Videos werden hinzugefügt.)"
            page.copyStarted(null)
            compare(harness.calls, [notice])
            // A second stick while the first copies: the dialog stays until both ended.
            page.copyStarted(null)
            page.copyFinished()
            compare(harness.calls, [notice])
            page.copyFinished()
            compare(harness.calls, [notice, "closeModalNotice()"])

            // The menu closes during a copy: the dialog goes with the page.
            harness.clearCalls()
            page.copyStarted(null)
            page.parent.source = ""
            tryCompare(harness, "calls", [notice, "closeModalNotice()"])
        }

        // The menu's screen goes, then the menu's controllers.
        function closeMenu() {
            lastHolder.destroy()
            lastHolder = null
            wait(0)
            harness.setServiceMenuActive(false)
        }

        // The page says when sticks cannot be read: the socket for the broker's stick
        // announcements could not be set up, as its name is held by something that cannot
        // be removed. Otherwise it says nothing about sticks.
        function test_sticksUnreadableNotice() {
            var page = openPage("videos")
            var notice = findByName(page, "sticksUnreadable")
            verify(notice)
            verify(!notice.visible)
            compare(notice.height, 0)

            // The service menu opens anew while the name is held.
            closeMenu()
            tryVerify(function() { return harness.holdLocalName("kx30GuiExternalUsbNotify", true) }, 5000)
            harness.setServiceMenuActive(true)
            page = openPage("videos")
            notice = findByName(page, "sticksUnreadable")
            verify(notice.visible)
            verify(notice.height > 0)
            compare(notice.text, "USB-Sticks können zurzeit nicht gelesen werden.")
            verify(notice.y >= findByName(page, "rowCooling").y + findByName(page, "rowCooling").height)

            closeMenu()
            verify(harness.holdLocalName("kx30GuiExternalUsbNotify", false))
            harness.setServiceMenuActive(true)
        }

        function test_errorHistoryTable() {
            // Count 3 from record 1 on; each record: date and time packed in four bytes
            // (year-2000, month, day, hour, minute, second in 6/4/5/5/6/6 bits), the
            // info code high byte first, the device state, one unused byte.
            harness.inject(0x08, 0x09, [65, 0, 3, 1])
            harness.inject(0x08, 0x09, [0xCD, 0x01,
                                        104, 220, 154, 71, 0, 101, 70, 0,   // 14.03.2026 09:41:07, 101, 70
                                        105, 69, 17, 97, 0, 212, 78, 0,     // 02.05.2026 17:05:33, 212, 78
                                        106, 248, 128, 59, 2, 128, 66, 0])  // 28.11.2026 08:00:59, 640, 66
            var holder = createTemporaryObject(historyComponent, window)
            tryCompare(holder, "status", Loader.Ready)
            var view = holder.item
            compare(findByName(view, "errorHistoryHeader").text, "Meldungen Historie")
            var list = findByName(view, "errorHistoryList")
            tryCompare(list, "count", 3)
            waitForRendering(list)
            // Rows begin at the reported start record and wrap around.
            var row = list.itemAtIndex(0)
            compare(row.cells[0], "02.05.2026 17:05:33")
            compare(row.cells[1], "#0212")
            compare(row.cells[3], errorController.convertDeviceState(78))
            verify(row.cells[3].length > 0)
            compare(list.itemAtIndex(2).cells[0], "14.03.2026 09:41:07")
            compare(list.itemAtIndex(2).cells[1], "#0101")
            compare(list.itemAtIndex(2).cells[2], errorController.convertInfoCode(101))
        }
    }
}
