import QtQuick 2.15
import QtTest 1.2

// The lighting page's colour wheel, colour-program box and run-time keypad show the
// user's choice at once, hold it until the next answer of the value's paragraph, then
// show that answer, changed or not. Every action sends exactly its one write.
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

    TestCase {
        name: "LightingEditors"
        when: windowShown

        function initTestCase() {
            kx30TelegramManager.onPsmModeActiveChanged(true)
        }

        function cleanupTestCase() {
            kx30TelegramManager.onPsmModeActiveChanged(false)
            StyleController.theme = 0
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

        function openLighting() {
            var holder = createTemporaryObject(mainComponent, window)
            tryVerify(function() { return holder.view !== null })
            var entries = holder.view.navigationEntries
            for (var i = 0; i < entries.length; ++i)
                if (entries[i].key === "lighting")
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

        // Every write (0xA9), as "paragraph-low paragraph-high value...".
        function writes() {
            var out = []
            for (var i = 0; i < harness.sent.length; ++i)
                if (harness.sent[i].command === 0xA9)
                    out.push(harness.sent[i].hex)
            return out
        }

        function readsOf(number) {
            var n = 0
            for (var i = 0; i < harness.sent.length; ++i) {
                var t = harness.sent[i]
                if (t.command === 0x89 && t.data[0] + 256 * t.data[1] === number)
                    ++n
            }
            return n
        }

        function answer(number, valueBytes) {
            harness.inject(0x08, 0x09, [number & 0xFF, number >> 8].concat(valueBytes))
            wait(0)
        }

        // A slow finger: two entries up, at rest before it lifts, so the wheel does not
        // run on.
        function turnTwoEntriesUp(tumbler) {
            var x = tumbler.width / 2
            var y = tumbler.height / 2
            var step = tumbler.delegateHeight * 2 / 10
            mousePress(tumbler, x, y)
            for (var i = 1; i <= 10; ++i)
                mouseMove(tumbler, x, y - step * i, 20)
            // The event clock moves on with the release's delay, not with wait().
            mouseRelease(tumbler, x, y - step * 10, Qt.LeftButton, Qt.NoModifier, 300)
            tryCompare(tumbler, "moving", false)
        }

        // Custom colour (paragraph 295), 10 at first; a turn of two entries chooses 12.
        // "same": the device echoes 12; "new": it reports 50 (changed elsewhere too);
        // "old": it kept 10. The second turn goes two entries on from what is shown.
        function test_colourWheel_data() {
            return [
                { tag: "no answer", answer: null, shownAfter: 12, second: "27 01 0e" },
                { tag: "same value", answer: 12, shownAfter: 12, second: "27 01 0e" },
                { tag: "new value", answer: 50, shownAfter: 50, second: "27 01 34" },
                { tag: "old value", answer: 10, shownAfter: 10, second: "27 01 0c" }
            ]
        }

        function test_colourWheel(data) {
            var lighting = openLighting()
            answer(295, [10])
            var row = findByName(lighting, "rowCustomColor")
            compare(row.valueText, "10")
            var tumbler = openRow(lighting, "rowCustomColor").tumbler
            compare(tumbler.currentIndex, 10)

            harness.clearSent()
            turnTwoEntriesUp(tumbler)
            compare(tumbler.currentIndex, 12)
            compare(row.valueText, "12")
            compare(writes(), ["27 01 0c"])

            harness.clearSent()
            if (data.answer !== null)
                answer(295, [data.answer])
            wait(20)
            compare(tumbler.currentIndex, data.shownAfter)
            compare(row.valueText, String(data.shownAfter))
            // The wheel following an answer writes nothing.
            compare(writes(), [])

            turnTwoEntriesUp(tumbler)
            compare(tumbler.currentIndex, data.shownAfter + 2)
            compare(writes(), [data.second])
        }

        // A turn that comes back to the shown entry writes nothing, also while a choice is
        // unanswered.
        function test_colourWheelTurnedBackWritesNothing() {
            var lighting = openLighting()
            answer(295, [10])
            var tumbler = openRow(lighting, "rowCustomColor").tumbler
            turnTwoEntriesUp(tumbler)
            harness.clearSent()
            var x = tumbler.width / 2
            var y = tumbler.height / 2
            mousePress(tumbler, x, y)
            for (var i = 1; i <= 5; ++i)
                mouseMove(tumbler, x, y - tumbler.delegateHeight * 2 * i / 5, 20)
            for (i = 4; i >= 0; --i)
                mouseMove(tumbler, x, y - tumbler.delegateHeight * 2 * i / 5, 20)
            mouseRelease(tumbler, x, y, Qt.LeftButton, Qt.NoModifier, 300)
            tryCompare(tumbler, "moving", false)
            compare(tumbler.currentIndex, 12)
            compare(writes(), [])
        }

        // Colour program (paragraph 310), 5 at first. A step writes 315 and reads 310; the
        // box and the row show the neighbour at once and the answer to the read when it
        // comes. A second step goes on from what is shown and writes again.
        function test_programBox_data() {
            return [
                { tag: "up, no answer", button: "psmSpinBoxUp", step: "3b 01 82", held: 6, answer: null, shownAfter: 6, second: 7 },
                { tag: "up, same value", button: "psmSpinBoxUp", step: "3b 01 82", held: 6, answer: 6, shownAfter: 6, second: 7 },
                { tag: "up, new value", button: "psmSpinBoxUp", step: "3b 01 82", held: 6, answer: 9, shownAfter: 9, second: 10 },
                { tag: "up, old value", button: "psmSpinBoxUp", step: "3b 01 82", held: 6, answer: 5, shownAfter: 5, second: 6 },
                { tag: "down, no answer", button: "psmSpinBoxDown", step: "3b 01 83", held: 4, answer: null, shownAfter: 4, second: 3 },
                { tag: "down, same value", button: "psmSpinBoxDown", step: "3b 01 83", held: 4, answer: 4, shownAfter: 4, second: 3 },
                { tag: "down, new value", button: "psmSpinBoxDown", step: "3b 01 83", held: 4, answer: 20, shownAfter: 20, second: 19 },
                { tag: "down, old value", button: "psmSpinBoxDown", step: "3b 01 83", held: 4, answer: 5, shownAfter: 5, second: 4 }
            ]
        }

        function test_programBox(data) {
            var lighting = openLighting()
            answer(310, [0, 5])
            var row = findByName(lighting, "rowColorProgram")
            compare(row.valueText, "5")
            var box = openRow(lighting, "rowColorProgram")
            compare(box.objectName, "dynamicPsmSpinBox")
            var shown = findByName(box, "psmSpinBoxValue")
            var button = findByName(box, data.button)
            compare(shown.text, "5")

            harness.clearSent()
            mouseClick(button)
            compare(shown.text, String(data.held))
            compare(row.valueText, String(data.held))
            compare(writes(), [data.step])
            compare(readsOf(310), 1)

            harness.clearSent()
            if (data.answer !== null)
                answer(310, [0, data.answer])
            wait(20)
            compare(shown.text, String(data.shownAfter))
            compare(row.valueText, String(data.shownAfter))
            compare(writes(), [])

            mouseClick(button, button.width / 2, button.height / 2, Qt.LeftButton, Qt.NoModifier,
                       Qt.styleHints.mouseDoubleClickInterval + 1)
            compare(shown.text, String(data.second))
            compare(writes(), [data.step])
        }

        // Run time (paragraph 53), 30 minutes at first; OK with 100 shows 100 in the row
        // at once, until the answer.
        function test_runTimeRow_data() {
            return [
                { tag: "no answer", answer: null, shownAfter: "100" },
                { tag: "same value", answer: [0x00, 0x64], shownAfter: "100" },
                { tag: "new value", answer: [0x05, 0xA1], shownAfter: "1441" },
                { tag: "old value", answer: [0x00, 0x1E], shownAfter: "30" }
            ]
        }

        function test_runTimeRow(data) {
            var lighting = openLighting()
            answer(53, [0x00, 0x1E])
            var row = findByName(lighting, "rowRunTime")
            compare(row.valueText, "30")
            var keypad = openRow(lighting, "rowRunTime")
            compare(keypad.objectName, "dynamicKeypadView")
            harness.clearSent()
            keypad.okButtonClicked("effectLightingRunTime", "100")
            compare(lighting.depth, 1)
            compare(row.valueText, "100")
            compare(writes(), ["35 00 00 64"])

            if (data.answer !== null)
                answer(53, data.answer)
            wait(20)
            compare(row.valueText, data.shownAfter)
        }

        // Monday's times (paragraphs 241 and 242), 06:30 - 23:59 at first; the edit page
        // confirms 07:00 - 22:00. Each time shows the written one until its own answer.
        function test_weekdayTimes_data() {
            return [
                { tag: "no answer", on: null, off: null, shownAfter: "07:00 - 22:00" },
                { tag: "same values", on: [0x01, 0xA4], off: [0x05, 0x28], shownAfter: "07:00 - 22:00" },
                { tag: "new values", on: [0x01, 0xE0], off: [0x04, 0xB0], shownAfter: "08:00 - 20:00" },
                { tag: "old values", on: [0x01, 0x86], off: [0x05, 0x9F], shownAfter: "06:30 - 23:59" },
                { tag: "only the on time answered, old", on: [0x01, 0x86], off: null, shownAfter: "06:30 - 22:00" }
            ]
        }

        function test_weekdayTimes(data) {
            var lighting = openLighting()
            var timer = openRow(lighting, "rowWeekdayTimer")
            answer(241, [0x01, 0x86])
            answer(242, [0x05, 0x9F])
            var row = findByName(timer, "rowtimerMonday")
            verify(row)
            compare(row.valueText, "06:30 - 23:59")
            row.clicked()
            waitForRendering(lighting)
            var edit = lighting.currentItem
            compare(edit.attributeKeyName, "timerMonday")

            harness.clearSent()
            edit.confirmed("timerMonday", "07:00", "22:00")
            compare(lighting.currentItem, timer)
            compare(row.valueText, "07:00 - 22:00")
            compare(writes(), ["f1 00 01 a4", "f2 00 05 28"])

            if (data.on !== null)
                answer(241, data.on)
            if (data.off !== null)
                answer(242, data.off)
            wait(20)
            compare(row.valueText, data.shownAfter)
        }

        // The wheel's entries fade by their distance from the middle; turning it, opening
        // and closing it must not ask an entry without its place in the list (a warning
        // fails the test), in every theme.
        function test_colourWheelOpenTurnClose_data() {
            return [
                { tag: "tavoli", theme: 0 },
                { tag: "pellix", theme: 1 },
                { tag: "calvera", theme: 2 },
                { tag: "default", theme: 3 }
            ]
        }

        function test_colourWheelOpenTurnClose(data) {
            StyleController.theme = data.theme
            var lighting = openLighting()
            answer(295, [170])
            for (var round = 0; round < 2; ++round) {
                var choice = openRow(lighting, "rowCustomColor")
                var tumbler = choice.tumbler
                compare(tumbler.currentIndex, 170)
                // A fast flick over many entries to the end and back.
                mouseDrag(tumbler, tumbler.width / 2, tumbler.height * 0.2, 0, tumbler.height * 0.7)
                tryCompare(tumbler, "moving", false)
                mouseDrag(tumbler, tumbler.width / 2, tumbler.height * 0.8, 0, -tumbler.height * 0.7)
                tryCompare(tumbler, "moving", false)
                answer(295, [170])
                lighting.backButtonClicked()
                wait(20)
                compare(lighting.depth, 1)
            }
        }
    }
}
