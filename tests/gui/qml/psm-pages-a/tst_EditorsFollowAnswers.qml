import QtQuick 2.15
import QtTest 1.2

// An editor that writes shows the tapped state at once, holds it until the next answer
// of its paragraph, then shows that answer, changed or not: with a main control that
// echoes writes, one that does not, and one that keeps its old value.
Item {
    id: window
    width: 800
    height: 480

    Component {
        id: pageLoader
        Loader { width: 600; height: 420 }
    }

    TestCase {
        name: "EditorsFollowAnswers"
        when: windowShown

        property var loader: null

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

        function openPage(name) {
            var l = pageLoader.createObject(window, { source: "qrc:/qml-psm/" + name })
            loader = l
            verify(l.item)
            waitForRendering(l.item)
            return l.item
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

        // The data bytes of the writes (0xA9) of one paragraph, as hex.
        function writesOf(number) {
            var out = []
            for (var i = 0; i < harness.sent.length; ++i) {
                var t = harness.sent[i]
                if (t.command === 0xA9 && t.data[0] + 256 * t.data[1] === number)
                    out.push(t.hex)
            }
            return out
        }

        function answer(number, valueBytes) {
            harness.inject(0x08, 0x09, [number & 0xFF, number >> 8].concat(valueBytes))
            wait(0)
        }

        // The climate page's air-condition switch (paragraph 98, bit 0), off at first.
        // "same": the device echoes the written value; "new": it reports a value that
        // changed elsewhere too (bit 1), with the switch's bit as written; "old": it kept
        // its value. The second tap always writes: either the state differs from the
        // reported one, or the first write is still unanswered.
        function test_rowSwitch_data() {
            return [
                { tag: "no answer", answer: null, shownAfter: true, second: "62 00 00 00 00 00" },
                { tag: "same value", answer: [0, 0, 0, 1], shownAfter: true, second: "62 00 00 00 00 00" },
                { tag: "new value", answer: [0, 0, 0, 3], shownAfter: true, second: "62 00 00 00 00 02" },
                { tag: "old value", answer: [0, 0, 0, 0], shownAfter: false, second: "62 00 00 00 00 01" }
            ]
        }

        function test_rowSwitch(data) {
            var page = openPage("KalvorAndFanView.qml")
            answer(98, [0, 0, 0, 0])
            var toggle = childByName(page.currentItem, "psmRowToggle_airCondition")
            verify(toggle)
            verify(toggle.enabled)
            compare(toggle.checked, false)

            harness.clearSent()
            mouseClick(toggle)
            compare(toggle.checked, true)
            compare(writesOf(98), ["62 00 00 00 00 01"])

            if (data.answer)
                answer(98, data.answer)
            wait(20)
            compare(toggle.checked, data.shownAfter)

            harness.clearSent()
            mouseClick(toggle)
            compare(toggle.checked, !data.shownAfter)
            compare(writesOf(98), [data.second])
        }

        // The summer/winter choice (paragraph 225 bit 5): marked at once, held until the
        // answer; choosing the marked option writes as well.
        function test_optionList_data() {
            return [
                { tag: "no answer", answer: null, winterAfter: true },
                { tag: "same value", answer: [0x00, 0x20], winterAfter: true },
                { tag: "old value", answer: [0x00, 0x00], winterAfter: false }
            ]
        }

        function test_optionList(data) {
            var page = openPage("KalvorAndFanView.qml")
            answer(225, [0x00, 0x00])
            answer(98, [0, 0, 0, 0])
            var row = childByName(page.currentItem, "psmRow_summerWinter")
            verify(row)
            row.rowData.open()
            wait(0)
            var winter = childByName(page.currentItem, "option1")
            var summer = childByName(page.currentItem, "option2")
            verify(winter && summer)
            compare(summer.isSelected, true)

            harness.clearSent()
            // Not a double click with the last click of the case before.
            mouseClick(winter, winter.width / 2, winter.height / 2, Qt.LeftButton, Qt.NoModifier,
                       Qt.styleHints.mouseDoubleClickInterval + 1)
            compare(winter.isSelected, true)
            compare(summer.isSelected, false)
            compare(writesOf(225), ["e1 00 00 20"])

            if (data.answer)
                answer(225, data.answer)
            wait(20)
            compare(winter.isSelected, data.winterAfter)
            compare(summer.isSelected, !data.winterAfter)

            // The option already marked writes too.
            harness.clearSent()
            mouseClick(data.winterAfter ? winter : summer)
            compare(writesOf(225).length, 1)
        }

        // The key-tone volume slider (paragraph 404) keeps the moved value until the
        // answer, then shows the answer.
        function test_rowSlider_data() {
            return [
                { tag: "no answer", answer: null, shownAfter: 10 },
                { tag: "same value", answer: [10], shownAfter: 10 },
                { tag: "old value", answer: [2], shownAfter: 2 }
            ]
        }

        function test_rowSlider(data) {
            var page = openPage("ViewsAndOperationView.qml")
            answer(404, [2])
            var row = childByName(page.currentItem, "psmRow_keyToneVolume")
            verify(row)
            var flick = page.currentItem.flickable
            flick.contentY = Math.min(row.y, Math.max(0, flick.contentHeight - flick.height))
            wait(0)
            var slider = childByName(row, "psmRowSlider_keyToneVolume")
            compare(slider.sliderValue, 2)

            harness.clearSent()
            mouseClick(slider, slider.width - 2, slider.height / 2)
            compare(slider.sliderValue, 10)
            compare(writesOf(404), ["94 01 0a"])

            if (data.answer)
                answer(404, data.answer)
            wait(20)
            compare(slider.sliderValue, data.shownAfter)
        }
   
        // The session-start source's two switches show one source: a tap on one shows
        // both at once, until the answer shows the reported source again.
        function test_pairedSourceSwitches() {
            var page = openPage("SoundView.qml")
            answer(219, [3])
            childByName(page.currentItem, "psmRow_sessionSource").rowData.open()
            wait(0)
            answer(219, [3])
            var internal = childByName(page.currentItem, "psmRowToggle_internal")
            var studio = childByName(page.currentItem, "psmRowToggle_studio")
            verify(internal && studio)
            compare(internal.checked, false)
            compare(studio.checked, true)

            harness.clearSent()
            mouseClick(internal)
            compare(internal.checked, true)
            compare(studio.checked, false)
            compare(writesOf(219), ["db 00 01"])

            answer(219, [3])
            compare(internal.checked, false)
            compare(studio.checked, true)
        }
    }
}
