import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.2

// The sub-pages of the device information, lighting and network pages with the real
// controllers: what the user does is written, what the main control reports never is.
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
        name: "SubPages"
        when: windowShown

        function writes() {
            var out = []
            for (var i = 0; i < harness.sent.length; ++i) {
                var t = harness.sent[i]
                if (t.command === 0xA9 || t.command === 0xAA || (t.command === 0xB2 && t.data[0] !== 0x09))
                    out.push(t.command.toString(16) + " " + t.hex)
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

        function cleanupTestCase() {
            kx30TelegramManager.onPsmModeActiveChanged(false)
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
            var depth = page.depth
            row.clicked()
            compare(page.depth, depth + 1, rowName)
            waitForRendering(page)
            return page.currentItem
        }

        // Opening every sub-page, then answers out of range from the main control: reads only.
        function test_subPagesOnlyRead() {
            var info = openPage("deviceInfo")
            harness.clearSent()
            openRow(info, "rowUsageCounters")
            deviceInfoControllerPsm.onUsageCounterSensitiveChanged(65535)
            info.backButtonClicked()
            openRow(info, "rowSoftwareInfo"); info.backButtonClicked()
            openRow(info, "rowContentSpace"); info.backButtonClicked()
            openRow(info, "rowLicences"); info.backButtonClicked()
            openRow(info, "rowResetSettings"); info.backButtonClicked()
            compare(writes(), [])

            var lighting = openPage("lighting")
            harness.clearSent()
            lightingControllerPsm.onCustomColor1Changed(200)
            lightingControllerPsm.onIntensityReduceChanged(55)
            lightingControllerPsm.onActiveEffectLightingConfigChanged(3)
            lightingControllerPsm.onActiveEffectLightingConfigChanged(1)
            openRow(lighting, "rowColorProgram"); lighting.backButtonClicked()
            lightingControllerPsm.onCustomColor1Changed(12)
            var choice = openRow(lighting, "rowCustomColor")
            tryCompare(choice.tumbler, "currentIndex", 12)
            lightingControllerPsm.onCustomColor1Changed(200)
            lightingControllerPsm.onCustomColor1Changed(40)
            tryCompare(choice.tumbler, "currentIndex", 40)
            lighting.backButtonClicked()
            openRow(lighting, "rowRunTime"); lighting.backButtonClicked()
            var timer = openRow(lighting, "rowWeekdayTimer")
            lightingControllerPsm.onActiveEffectLightingConfigChanged(0)
            lightingControllerPsm.onActiveEffectLightingConfigChanged(2)
            var firstDay = findByName(timer, "rowtimerMonday")
            compare(firstDay.valueText, " - ")
            lighting.backButtonClicked()
            compare(writes(), [])

            var network = openPage("network")
            harness.clearSent()
            networkSettingsController.onDesiredRemoteAccessModeChanged(7)
            networkSettingsController.onDesiredRemoteAccessModeChanged(0)
            networkSettingsController.onDhcpChanged(false)
            openRow(network, "rowNetworkSettings")
            networkSettingsController.onDhcpChanged(true)
            network.backButtonClicked()
            compare(writes(), [])
        }

        function test_holdToConfirm_data() {
            return [
                { tag: "released early", holdFor: 100, expected: [] },
                { tag: "held through", holdFor: 700, expected: ["b2 04"] },
                { tag: "held far longer", holdFor: 1500, expected: ["b2 04"] }
            ]
        }

        // However long the button is held, one hold gives at most one reset; an early
        // release gives none and restores the countdown.
        function test_holdToConfirm(data) {
            var info = openPage("deviceInfo")
            var reset = openRow(info, "rowResetSettings")
            compare(reset.timerTimeout, 5)
            compare(reset.holdTime, 5000)
            reset.holdTime = 300
            harness.clearSent()
            var button = reset.holdButton
            mousePress(button)
            wait(data.holdFor)
            mouseRelease(button)
            wait(50)
            compare(writes(), data.expected)
            if (data.expected.length === 0) {
                compare(reset.timerTimeout, 5)
                verify(!reset.valueIsReset)
            } else {
                verify(reset.valueIsReset)
                // The next press closes the page and sends nothing.
                mousePress(button)
                mouseRelease(button)
                compare(info.depth, 1)
                compare(writes(), data.expected)
            }
        }

        function test_usageCounterReset() {
            var info = openPage("deviceInfo")
            var counters = openRow(info, "rowUsageCounters")
            var row = findByName(counters, "rowResetCounters")
            row.clicked()
            var reset = info.currentItem
            reset.holdTime = 200
            harness.clearSent()
            mousePress(reset.holdButton)
            wait(600)
            mouseRelease(reset.holdButton)
            compare(writes(), ["aa 13 01", "aa 14 01", "aa 15 01"])
        }

        function test_networkStates_data() {
            return [
                { tag: "mode 0", modes: [2, 0], area: 0 },
                { tag: "mode 1", modes: [1], area: 1 },
                { tag: "mode 2", modes: [2], area: 2 },
                { tag: "mode 3", modes: [3], area: 2 },
                { tag: "mode 7 keeps connecting", modes: [1, 7], area: 1 },
                { tag: "mode 7 keeps connected", modes: [3, 7], area: 2 }
            ]
        }

        function test_networkStates(data) {
            var network = openPage("network")
            for (var i = 0; i < data.modes.length; ++i)
                networkSettingsController.onCurrentRemoteAccessModeChanged(data.modes[i])
            compare(network.stateArea, data.area)
            compare(findByName(network, "connectingArrow").visible, data.area === 1)
            compare(findByName(network, "connectedTable").visible, data.area === 2)
        }

        // The rows follow the wanted mode the switches show: the entry from the click
        // until the answer, then the answer (here the old mode again).
        function test_desiredMode_data() {
            return [
                { tag: "offline, read on", reported: 0, click: "readToggle", written: "a9 84 01 01",
                  serviceRow: false, settingsArrow: true, serviceRowHeld: true, settingsArrowHeld: false },
                { tag: "read, service on", reported: 1, click: "readWriteToggle", written: "a9 84 01 02",
                  serviceRow: true, settingsArrow: false, serviceRowHeld: true, settingsArrowHeld: false },
                { tag: "service, read off", reported: 2, click: "readToggle", written: "a9 84 01 00",
                  serviceRow: true, settingsArrow: false, serviceRowHeld: false, settingsArrowHeld: true }
            ]
        }

        function test_desiredMode(data) {
            var network = openPage("network")
            networkSettingsController.onDesiredRemoteAccessModeChanged(data.reported)
            var serviceRow = findByName(network, "rowServiceMode")
            var settingsRow = findByName(network, "rowNetworkSettings")
            compare(serviceRow.visible, data.serviceRow)
            compare(settingsRow.iconVisible, data.settingsArrow)
            harness.clearSent()
            var toggle = findByName(network, data.click)
            mouseClick(toggle)
            compare(writes(), [data.written])
            compare(serviceRow.visible, data.serviceRowHeld)
            compare(settingsRow.iconVisible, data.settingsArrowHeld)
            networkSettingsController.onDesiredRemoteAccessModeChanged(data.reported)
            compare(serviceRow.visible, data.serviceRow)
            compare(settingsRow.iconVisible, data.settingsArrow)
            compare(findByName(network, "readToggle").checked, data.reported !== 0)
        }

        function test_dhcpHidesAddresses() {
            var network = openPage("network")
            networkSettingsController.onDesiredRemoteAccessModeChanged(0)
            var setup = openRow(network, "rowNetworkSettings")
            networkSettingsController.onDhcpChanged(true)
            verify(!findByName(setup, "row_ipAddress").visible)
            networkSettingsController.onDhcpChanged(false)
            verify(findByName(setup, "row_ipAddress").visible)
        }

        function test_weekdayEdit_data() {
            return [
                { tag: "both times", keys: "06302215", from: "06:30", to: "22:15", accept: true,
                  written: ["a9 f1 00 01 86", "a9 f2 00 05 37"] },
                { tag: "backspace empties bis first", keys: "063022<<<<1200", from: "06:12", to: "00:__",
                  accept: false, written: [] },
                { tag: "hour 24 cannot be typed", keys: "24", from: "2_:__", to: "__:__", accept: false,
                  written: [] }
            ]
        }

        function test_weekdayEdit(data) {
            var lighting = openPage("lighting")
            lightingControllerPsm.onActiveEffectLightingConfigChanged(1)
            var timer = openRow(lighting, "rowWeekdayTimer")
            var monday = findByName(timer, "rowtimerMonday")
            monday.clicked()
            var edit = lighting.currentItem
            compare(edit.attributeKeyName, "timerMonday")
            for (var i = 0; i < data.keys.length; ++i) {
                var k = data.keys.charAt(i)
                if (k === "<")
                    edit.backspace()
                else
                    edit.typeDigit(k)
            }
            compare(edit.fromField.textField.displayText.replace(/ /g, "_"), data.from)
            compare(edit.toField.textField.displayText.replace(/ /g, "_"), data.to)
            compare(edit.confirmButton.enabled, data.accept)
            harness.clearSent()
            if (data.accept)
                mouseClick(edit.confirmButton)
            compare(writes(), data.written)
        }
    }
}
