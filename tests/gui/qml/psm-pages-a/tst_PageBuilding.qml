import QtQuick 2.15
import QtTest 1.2

// The page frame's sub-pages: the reset pages show their texts, a name a new page does
// not declare is an error, option pages read and write as the sound page needs, the
// Bluetooth name pages close on OK without an error, and number keypads take what the
// field shows.
Item {
    id: window
    width: 800
    height: 480

    Component {
        id: pageLoader
        Loader { width: 600; height: 420 }
    }

    TestCase {
        name: "PageBuilding"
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
            if (!item)
                return null
            if (item.objectName === name)
                return item
            for (var i = 0; i < item.children.length; ++i) {
                var found = childByName(item.children[i], name)
                if (found)
                    return found
            }
            return null
        }

        function sentOf(command) {
            var out = []
            for (var i = 0; i < harness.sent.length; ++i)
                if (harness.sent[i].command === command)
                    out.push(harness.sent[i].hex)
            return out
        }

        function typeOn(keypad, digits) {
            var field = childByName(keypad, "keypadTextField")
            verify(field)
            for (var i = 0; i < digits.length; ++i)
                field.insertText(digits.charAt(i))
            return field
        }

        // Every reset of the operating-hours page: three rows open their reset page
        // directly, the five interval rows through their options.
        function test_resetPagesShowTheirTexts_data() {
            return [
                { tag: "total hours", row: "totalHours", viaOptions: false, text: "Gesamtbetriebsstunden" },
                { tag: "BRUMIX", row: "brumix", viaOptions: false, text: "BRUMIX" },
                { tag: "AROMA", row: "aroma", viaOptions: false, text: "AROMA" },
                { tag: "low pressure", row: "lowPressure", viaOptions: true, text: "Niederdruck" },
                { tag: "face tanner", row: "faceTanner", viaOptions: true, text: "" },
                { tag: "shoulder tanner", row: "shoulderTanner", viaOptions: true, text: "" },
                { tag: "filter", row: "filter", viaOptions: true, text: "" },
                { tag: "air condition", row: "airCondition", viaOptions: true, text: "" }
            ]
        }

        function test_resetPagesShowTheirTexts(data) {
            var page = openPage("OperatingHoursView.qml")
            var row = childByName(page.currentItem, "psmRow_" + data.row)
            verify(row)
            row.rowData.open()
            wait(0)
            if (data.viaOptions) {
                var reset = childByName(page.currentItem, "psmRow_reset")
                verify(reset)
                reset.rowData.open()
                wait(0)
            }
            var resetPage = page.currentItem
            compare(resetPage.objectName, "dynamicResetSettingsView")
            verify(resetPage.textBeforeSettingReset.indexOf("%1") >= 0)
            verify(resetPage.textAfterSettingReset.length > 0)
            verify(resetPage.textBeforeSettingReset.indexOf(data.text) >= 0)
            var shown = childByName(resetPage, "resetText")
            verify(shown)
            verify(shown.text.indexOf("5") >= 0, shown.text)
            verify(shown.text.indexOf("%1") < 0)
        }

        function test_unknownAttributeIsAnError() {
            var page = openPage("OperatingHoursView.qml")
            ignoreWarning("qrc:/qml-psm/psm-subviews/ResetSettingsView.qml has no property textBefore, textAfter")
            var item = page.openDynamic("qrc:/qml-psm/psm-subviews/ResetSettingsView.qml",
                                        { "objectName": "dynamicResetSettingsView", "textBefore": "a",
                                          "textAfter": "b" }, "")
            compare(item, null)
            compare(page.depth, 1)
        }

        // The channel-control page reads the sound paragraphs when it opens; the option
        // already marked writes too.
        function test_channelControlPage() {
            var page = openPage("SoundView.qml")
            harness.inject(0x08, 0x09, [46, 0x00, 0x02])
            childByName(page.currentItem, "psmRow_studioChannels").rowData.open()
            wait(0)
            harness.clearSent()
            childByName(page.currentItem, "psmRow_control").rowData.open()
            wait(0)
            verify(sentOf(0x89).indexOf("2e 00") >= 0, JSON.stringify(sentOf(0x89)))
            var marked = childByName(page.currentItem, "control_2")
            verify(marked)
            compare(marked.isSelected, true)
            // A click lands where the row is once the page has come to rest.
            tryCompare(page, "busy", false)
            waitForRendering(page)
            harness.clearSent()
            mouseClick(marked)
            compare(sentOf(0xA9), ["2e 00 02"])
        }

        // OK on a Bluetooth name page closes it and keeps service mode alive, without an
        // error in the log.
        function test_bluetoothNameOk_data() {
            return [ { tag: "prefix", row: "prefix", paragraph: "58 01" },
                     { tag: "device name", row: "deviceName", paragraph: "46 01" } ]
        }

        function test_bluetoothNameOk(data) {
            var page = openPage("SoundView.qml")
            childByName(page.currentItem, "psmRow_bluetooth").rowData.open()
            wait(0)
            var depth = page.depth
            childByName(page.currentItem, "psmRow_" + data.row).rowData.open()
            wait(0)
            compare(page.depth, depth + 1)
            harness.clearSent()
            mouseClick(childByName(page.currentItem, "psmKeyA"))
            mouseClick(childByName(page.currentItem, "psmKeyOk"))
            wait(20)
            compare(page.depth, depth)
            verify(sentOf(0xA9).length > 0)
            compare(sentOf(0xA9)[sentOf(0xA9).length - 1].substring(0, 5), data.paragraph)
        }

        // "100" on the filter interval keypad is a number of 0 to 9999 and goes out.
        function test_numberKeypadTakesFewerDigits_data() {
            return [
                { tag: "100", digits: "100", accept: true, written: ["3c 00 00 64"] },
                { tag: "9999", digits: "9999", accept: true, written: ["3c 00 27 0f"] },
                { tag: "0", digits: "0", accept: true, written: ["3c 00 00 00"] },
                { tag: "nothing", digits: "", accept: false, written: [] }
            ]
        }

        function test_numberKeypadTakesFewerDigits(data) {
            var page = openPage("OperatingHoursView.qml")
            childByName(page.currentItem, "psmRow_filter").rowData.open()
            wait(0)
            childByName(page.currentItem, "psmRow_threshold").rowData.open()
            wait(0)
            var keypad = page.currentItem
            compare(keypad.objectName, "dynamicKeypadView")
            typeOn(keypad, data.digits)
            var confirm = childByName(keypad, "keypadConfirm")
            compare(confirm.enabled, data.accept)
            harness.clearSent()
            if (data.accept)
                mouseClick(confirm)
            compare(sentOf(0xA9), data.written)
        }

        // The customer-settings time (20 to 500 s) takes two digits as well as three; the
        // paragraph counts steps of two seconds, so an odd number goes out one second
        // shorter (249 s as 124 steps).
        function test_autoStartDelayKeypadTakesFewerDigits_data() {
            return [
                { tag: "21", digits: "21", accept: true, written: ["90 00 0a"] },
                { tag: "021", digits: "021", accept: true, written: ["90 00 0a"] },
                { tag: "249", digits: "249", accept: true, written: ["90 00 7c"] },
                { tag: "500", digits: "500", accept: true, written: ["90 00 fa"] },
                { tag: "19", digits: "19", accept: false, written: [] },
                { tag: "2", digits: "2", accept: false, written: [] },
                { tag: "501", digits: "501", accept: false, written: [] },
                { tag: "nothing", digits: "", accept: false, written: [] }
            ]
        }

        function test_autoStartDelayKeypadTakesFewerDigits(data) {
            var page = openPage("ViewsAndOperationView.qml")
            var row = childByName(page.currentItem, "psmRow_autoStartDelay")
            verify(row)
            row.rowData.open()
            wait(0)
            var keypad = page.currentItem
            compare(keypad.objectName, "dynamicKeypadView")
            typeOn(keypad, data.digits)
            var confirm = childByName(keypad, "keypadConfirm")
            compare(confirm.enabled, data.accept)
            harness.clearSent()
            if (data.accept)
                mouseClick(confirm)
            compare(sentOf(0xA9), data.written)
        }
    }
}
