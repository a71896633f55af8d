import QtQuick 2.15
import QtTest 1.2

// The views page's keypad rows show an accepted number at once, until the next answer of
// its paragraph, then that answer, changed or not; an entry that writes nothing shows
// nothing new.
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
        name: "KeypadRows"
        when: windowShown

        function initTestCase() {
            kx30TelegramManager.onPsmModeActiveChanged(true)
        }

        function cleanupTestCase() {
            kx30TelegramManager.onPsmModeActiveChanged(false)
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

        function openPage(key) {
            var holder = createTemporaryObject(mainComponent, window)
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

        function test_keypadRow_data() {
            return [
                { tag: "minutes, no answer", row: "maxSessionTime", paragraph: 49, before: [25], shownBefore: "25 Min.",
                  typed: "40", written: ["31 00 28"], shownAtOnce: "40 Min.", answer: null, shownAfter: "40 Min." },
                { tag: "minutes, same value", row: "maxSessionTime", paragraph: 49, before: [25], shownBefore: "25 Min.",
                  typed: "40", written: ["31 00 28"], shownAtOnce: "40 Min.", answer: [40], shownAfter: "40 Min." },
                { tag: "minutes, new value", row: "maxSessionTime", paragraph: 49, before: [25], shownBefore: "25 Min.",
                  typed: "40", written: ["31 00 28"], shownAtOnce: "40 Min.", answer: [50], shownAfter: "50 Min." },
                { tag: "minutes, old value", row: "maxSessionTime", paragraph: 49, before: [25], shownBefore: "25 Min.",
                  typed: "40", written: ["31 00 28"], shownAtOnce: "40 Min.", answer: [25], shownAfter: "25 Min." },
                // 21 s is written as 10 units of 2 s; the device reports 20 s.
                { tag: "delay, rounded answer", row: "autoStartDelay", paragraph: 144, before: [30], shownBefore: "60 Sek.",
                  typed: "21", written: ["90 00 0a"], shownAtOnce: "21 Sek.", answer: [10], shownAfter: "20 Sek." },
                { tag: "delay out of range", row: "autoStartDelay", paragraph: 144, before: [30], shownBefore: "60 Sek.",
                  typed: "19", written: [], shownAtOnce: "60 Sek.", answer: null, shownAfter: "60 Sek.",
                  warning: "Auto-start delay" }
            ]
        }

        function test_keypadRow(data) {
            var page = openPage("views")
            answer(data.paragraph, data.before)
            var row = findByName(page, "psmRow_" + data.row)
            verify(row)
            compare(row.valueText, data.shownBefore)
            var keypad = openRow(page, "psmRow_" + data.row)
            compare(keypad.objectName, "dynamicKeypadView")

            harness.clearSent()
            if (data.warning)
                ignoreWarning(new RegExp(data.warning))
            keypad.okButtonClicked(data.row, data.typed)
            compare(page.depth, 1)
            compare(row.valueText, data.shownAtOnce)
            compare(writes(), data.written)

            if (data.answer !== null)
                answer(data.paragraph, data.answer)
            wait(20)
            compare(row.valueText, data.shownAfter)
        }
    }
}
