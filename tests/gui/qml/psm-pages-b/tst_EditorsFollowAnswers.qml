import QtQuick 2.15
import QtTest 1.2

// The videos page's loop and sound switches show the tapped state at once, hold it
// until the next answer of their paragraph and then show that answer, changed or not.
// On the lighting page every user action sends exactly its one write.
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
        name: "EditorsFollowAnswers"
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

        // Every write (0xA9), as "paragraph-low paragraph-high value...".
        function writes() {
            var out = []
            for (var i = 0; i < harness.sent.length; ++i)
                if (harness.sent[i].command === 0xA9)
                    out.push(harness.sent[i].hex)
            return out
        }

        function answer(number, valueBytes) {
            harness.inject(0x08, 0x09, [number & 0xFF, number >> 8].concat(valueBytes))
            wait(0)
        }

        // Welcome screen flags (paragraph 413: bit 0 loop, bit 1 sound), all off at first.
        // "same": the device echoes the written byte; "new": it also reports the other
        // flag set; "old": it kept its byte (no change of the controller's value).
        function test_videoSwitch_data() {
            return [
                { tag: "loop, no answer", toggle: "loopToggle", first: "9d 01 01", answer: null,
                  shownAfter: true, second: "9d 01 00" },
                { tag: "loop, same value", toggle: "loopToggle", first: "9d 01 01", answer: 0x01,
                  shownAfter: true, second: "9d 01 00" },
                { tag: "loop, new value", toggle: "loopToggle", first: "9d 01 01", answer: 0x03,
                  shownAfter: true, second: "9d 01 02" },
                { tag: "loop, old value", toggle: "loopToggle", first: "9d 01 01", answer: 0x00,
                  shownAfter: false, second: "9d 01 01" },
                { tag: "sound, no answer", toggle: "soundToggle", first: "9d 01 02", answer: null,
                  shownAfter: true, second: "9d 01 00" },
                { tag: "sound, same value", toggle: "soundToggle", first: "9d 01 02", answer: 0x02,
                  shownAfter: true, second: "9d 01 00" },
                { tag: "sound, new value", toggle: "soundToggle", first: "9d 01 02", answer: 0x03,
                  shownAfter: true, second: "9d 01 01" },
                { tag: "sound, old value", toggle: "soundToggle", first: "9d 01 02", answer: 0x00,
                  shownAfter: false, second: "9d 01 02" }
            ]
        }

        function test_videoSwitch(data) {
            var page = openPage("videos")
            answer(413, [0x00])
            var row = findByName(page, "rowWelcome")
            verify(row)
            var toggle = findByName(row, data.toggle)
            verify(toggle)
            compare(toggle.checked, false)

            harness.clearSent()
            mouseClick(toggle)
            compare(toggle.checked, true)
            compare(writes(), [data.first])

            if (data.answer !== null)
                answer(413, [data.answer])
            wait(20)
            compare(toggle.checked, data.shownAfter)

            harness.clearSent()
            mouseClick(toggle)
            compare(toggle.checked, !data.shownAfter)
            compare(writes(), [data.second])
        }

        // Welcome screen flags reported 03 (loop and sound on); the device neither echoes
        // the sound switched off nor answers the read after it. The switch gives way
        // to the report, and loop switched off then writes 02: sound stays on as shown.
        function test_videoSwitchThatGaveWayIsNotWrittenAgain() {
            var page = openPage("videos")
            answer(413, [0x03])
            var row = findByName(page, "rowWelcome")
            var sound = findByName(row, "soundToggle")
            var loop = findByName(row, "loopToggle")
            compare(sound.checked, true)
            compare(loop.checked, true)
            psmWriteWatch.answerTimeout = 100
            try {
                harness.clearSent()
                mouseClick(sound)
                compare(sound.checked, false)
                compare(writes(), ["9d 01 01"])
                tryCompare(sound, "checked", true, 5000)

                harness.clearSent()
                mouseClick(loop)
                compare(loop.checked, false)
                compare(writes(), ["9d 01 02"])
                compare(sound.checked, true)
            } finally {
                psmWriteWatch.answerTimeout = 3000
                answer(413, [0x03])
            }
        }

        function openRow(page, rowName) {
            var row = findByName(page, rowName)
            verify(row, rowName)
            row.clicked()
            waitForRendering(page)
            return page.currentItem
        }

        function test_lightingSliderReleaseWritesOnce() {
            var lighting = openPage("lighting")
            lightingControllerPsm.onIntensityReduceChanged(60)
            var slider = findByName(lighting, "brightnessSlider")
            verify(slider)
            compare(slider.sliderValue, 60)
            harness.clearSent()
            mousePress(slider, slider.width - 2, slider.height / 2)
            mouseMove(slider, slider.width * 0.5, slider.height / 2)
            mouseMove(slider, slider.width - 2, slider.height / 2)
            mouseRelease(slider, slider.width - 2, slider.height / 2)
            compare(slider.sliderValue, 100)
            compare(writes().length, 1)
            compare(writes()[0].substring(0, 5), "34 01")
        }

        function test_lightingTumblerTurnWritesOnce() {
            var lighting = openPage("lighting")
            lightingControllerPsm.onCustomColor1Changed(10)
            var choice = openRow(lighting, "rowCustomColor")
            var tumbler = choice.tumbler
            tryCompare(tumbler, "currentIndex", 10)
            harness.clearSent()
            mouseDrag(tumbler, tumbler.width / 2, tumbler.height / 2, 0, -tumbler.height / 5 * 2)
            tryCompare(tumbler, "moving", false)
            verify(tumbler.currentIndex !== 10)
            compare(writes(), [harness.hex([0x27, 0x01, tumbler.currentIndex])])
        }

        function test_lightingWeekdaySwitchWritesOnce() {
            var lighting = openPage("lighting")
            var timer = openRow(lighting, "rowWeekdayTimer")
            lightingControllerPsm.onActiveEffectLightingConfigChanged(0)
            var toggle = findByName(timer, "weekdayTimerToggle")
            verify(toggle)
            harness.clearSent()
            mouseClick(toggle)
            compare(toggle.checked, true)
            compare(writes(), ["03 01 01"])
        }

        function test_lightingRunTimeOkWritesOnce() {
            var lighting = openPage("lighting")
            lightingControllerPsm.onEffectLightingRuntimeChanged(30)
            var keypad = openRow(lighting, "rowRunTime")
            compare(keypad.objectName, "dynamicKeypadView")
            harness.clearSent()
            keypad.okButtonClicked("effectLightingRunTime", "100")
            compare(writes(), ["35 00 00 64"])
            compare(lighting.depth, 1)
        }
   
        // An address keypad confirms four octets of 0 to 255 only; the refusal shows on
        // the keypad (confirm disabled) instead of closing with nothing written.
        function test_addressKeypad_data() {
            return [
                { tag: "valid", digits: "192168001010", accept: true, written: ["79 01 c0 a8 01 0a"] },
                { tag: "first octet 300", digits: "300168001010", accept: false, written: [] },
                { tag: "last octet 256", digits: "192168001256", accept: false, written: [] },
                { tag: "incomplete", digits: "19216800", accept: false, written: [] }
            ]
        }

        function test_addressKeypad(data) {
            var network = openPage("network")
            networkSettingsController.onDesiredRemoteAccessModeChanged(0)
            var setup = openRow(network, "rowNetworkSettings")
            networkSettingsController.onDhcpChanged(false)
            answer(377, [10, 0, 0, 1])
            var row = findByName(setup, "row_ipAddress")
            verify(row)
            row.clicked()
            waitForRendering(network)
            var keypad = network.currentItem
            compare(keypad.objectName, "dynamicKeypadView")
            var field = findByName(keypad, "keypadTextField")
            for (var i = 0; i < data.digits.length; ++i)
                field.insertText(data.digits.charAt(i))
            var confirm = findByName(keypad, "keypadConfirm")
            compare(confirm.enabled, data.accept)
            harness.clearSent()
            if (data.accept)
                mouseClick(confirm)
            compare(writes(), data.written)
        }
    }
}
