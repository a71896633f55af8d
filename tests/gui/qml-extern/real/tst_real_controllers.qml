import QtQuick 2.15
import QtTest 1.2
import Zv.Controller.EnumProvider 1.0

// The screens with the real controllers: the telegrams they make the manager build, and
// how they follow what the main control reports.
Item {
    id: root

    width: 1280
    height: 800

    property var rootCalls: []
    property int startViews: 0

    function getMainWidth() { return 1280 }
    function getMainHeight() { return 800 }
    function playTouchSound() {}
    function showCurrentErrorPopup(show) {}
    function openModalError2Popup(show) { rootCalls.push(["error2Popup", show]) }
    function restartUserOperationTimer() {}
    function showStartView() { startViews++ }

    // What the main control reports, as the telegrams it sends (sender 0x08).
    QtObject {
        id: report

        // Unit state 0x21 of the tanning program: current program, count 3.
        function program(value) { harness.inject(0x08, 0x21, [0x17, value, 0, 0, 3]) }
        // Unit state 0x21 of Velnix: skin type high nibble, intensity low nibble, present.
        function velnix(value) { harness.inject(0x08, 0x21, [0x14, value, 0x01]) }
        // Comfort states 0x22: a header of three bytes, then code, value, present flag.
        function faceTanner(on) { harness.inject(0x08, 0x22, [0, 0, 0, 0x03, on ? 0x88 : 0x80, 0x01]) }
        function faceFan(profile) { harness.inject(0x08, 0x22, [0, 0, 0, 0x02, profile, 0x01]) }
        // A full comfort report, every unit present: the fans and the climate on AUTO
        // (0x88), everything else off (0x80), but for the values given by code.
        function comfort(values) {
            var data = [0, 0, 0]
            var codes = [0x01, 0x02, 0x03, 0x06, 0x07, 0x08, 0x0B, 0x0D, 0x13, 0x14, 0x16]
            for (var i = 0; i < codes.length; ++i) {
                var code = codes[i]
                var fallback = (code === 0x01 || code === 0x02 || code === 0x06) ? 0x88 : 0x80
                data.push(code, values[code] !== undefined ? values[code] : fallback, 0x01)
            }
            harness.inject(0x08, 0x22, data)
        }
        // NFC result 0xB1: 1 card read, 2 card refused.
        function nfc(result) { harness.inject(0x08, 0xB1, [result]) }
    }

    Loader {
        id: loader

        anchors.fill: parent
    }

    TestCase {
        id: test

        name: "RealControllers"
        when: windowShown

        function init() {
            root.startViews = 0
            root.rootCalls = []
            harness.clearSent()
        }

        function cleanup() {
            loader.source = ""
            wait(0)
        }

        function load(file) {
            loader.source = "qrc:/qml-extern/" + file
            tryCompare(loader, "status", Loader.Ready)
            return loader.item
        }

        function child(name) {
            var found = findChild(loader.item, name)
            verify(found, "no element " + name)
            return found
        }

        function clickCenter(item) {
            mouseClick(item, item.width / 2, item.height / 2)
        }

        // Telegrams to the main control as [command, data...], without the read of the
        // GUI device type (paragraph 422 = A6 01), which the start-up requests repeat
        // until the main control answers.
        function sentToMainControl() {
            return harness.sent.filter(function (t) {
                return t.receiver === 8 && !(t.command === 0x89 && t.data[0] === 0xA6 && t.data[1] === 0x01)
            }).map(function (t) { return [t.command].concat(t.data) })
        }

        function test_defaultScreenRequestsInOrder() {
            load("StartViewExtern.qml")
            // Language (paragraph 321 = 0x0141), then the functional configuration (406 = 0x0196).
            compare(sentToMainControl(), [[0x89, 0x41, 0x01], [0x89, 0x96, 0x01]])
        }

        function test_programClickSendsAndWaitsForReport() {
            report.program(1)
            load("StartViewExtern.qml")
            harness.clearSent()
            clickCenter(child("programButton3"))
            compare(sentToMainControl(), [[0xB1, 0x17, 0x03]])
            verify(child("programButton1").active)
            verify(!child("programButton3").active)
            report.program(3)
            verify(child("programButton3").active)
            verify(!child("programButton1").active)
        }

        function test_hestrelLevelWrites() {
            report.velnix(0x21)
            load("StartViewHestrelExtern.qml")
            harness.clearSent()
            var skin = child("skinSelector")
            var tan = child("intensitySelector")
            clickCenter(findChild(skin, "hestrelButton3"))
            clickCenter(findChild(tan, "hestrelButton3"))
            // Skin type in the high nibble, intensity in the low one; the other kept.
            compare(sentToMainControl(), [[0xB1, 0x14, 0x31], [0xB1, 0x14, 0x23]])
            verify(String(skin.imageSource2).indexOf("Hauttyp3_active.svg") !== -1)
            report.velnix(0x33)
            verify(String(skin.imageSource3).indexOf("Hauttyp4_active.svg") !== -1)
            verify(String(tan.imageSource3).indexOf("intensiv_active.svg") !== -1)
        }


        function test_comfortFaceTanner() {
            report.faceTanner(false)
            load("ComfortSetupViewExt.qml")
            harness.clearSent()
            report.faceTanner(true)
            compare(child("faceTannerToggle").checked, true)
            compare(sentToMainControl(), [])
            report.faceTanner(false)
            compare(child("faceTannerToggle").checked, false)
            clickCenter(child("faceTannerToggle"))
            compare(sentToMainControl(), [[0xB0, 0x03, 0x88]])
        }

        function test_comfortFanSlider() {
            report.faceFan(0x84)
            load("ComfortSetupViewExt.qml")
            var slider = child("faceFanSlider").slider
            compare(slider.currentVal, 2)
            harness.clearSent()
            slider.valueIncreased()
            compare(sentToMainControl(), [])
            report.faceFan(0x88)
            compare(slider.currentVal, 1)
            slider.valueIncreased()
            compare(sentToMainControl(), [[0xB0, 0x02, 0x84]])
            harness.clearSent()
            slider.valueDecreased()
            slider.valueDecreased()
            slider.valueDecreased()
            compare(sentToMainControl(), [[0xB0, 0x02, 0x88], [0xB0, 0x02, 0x82]])
        }

        // x of a whole level on a comfort track; the first and last pixels stand for the
        // lowest and highest level, so the track cuts nothing to the level below.
        function comfortTrackX(track, level) {
            if (level <= track.from)
                return 1
            if (level >= track.to)
                return track.width - 1
            var handle = track.handle.width
            return track.leftPadding + handle / 2
                   + (level - track.from) / (track.to - track.from) * (track.availableWidth - handle)
        }

        // A drag by finger from one level to another; whileHeld runs before the finger lifts.
        function comfortDrag(track, from, to, whileHeld) {
            var y = track.height / 2
            mousePress(track, comfortTrackX(track, from), y)
            mouseMove(track, comfortTrackX(track, to), y, -1, Qt.LeftButton)
            if (whileHeld)
                whileHeld()
            mouseRelease(track, comfortTrackX(track, to), y)
        }

        // A switch shows the tap at once and holds it until the next comfort record, which
        // it then shows, changed or not: with the line down the command is lost, with the
        // main control refusing it is not carried out, and the next full report tells.
        function test_comfortToggleShowsEveryRecord_data() {
            // start, record: comfort value before the tap and in the next report (-1: none)
            return [
                { tag: "beauty light on, lost", name: "beautyLight", code: 0x14, on: 0x88, start: 0x80, record: 0x80, shows: false },
                { tag: "beauty light on, echoed", name: "beautyLight", code: 0x14, on: 0x88, start: 0x80, record: 0x88, shows: true },
                { tag: "beauty light on, no report yet", name: "beautyLight", code: 0x14, on: 0x88, start: 0x80, record: -1, shows: true },
                { tag: "beauty light off, refused", name: "beautyLight", code: 0x14, on: 0x88, start: 0x88, record: 0x88, shows: true },
                { tag: "face tanner on, lost", name: "faceTanner", code: 0x03, on: 0x88, start: 0x80, record: 0x80, shows: false },
                { tag: "face tanner off, refused", name: "faceTanner", code: 0x03, on: 0x88, start: 0x88, record: 0x88, shows: true },
                { tag: "voice guide on, lost", name: "voiceGuide", code: 0x0B, on: 0x81, start: 0x80, record: 0x80, shows: false },
                { tag: "aroma on, lost", name: "aroma", code: 0x07, on: 0x81, start: 0x80, record: 0x80, shows: false },
                { tag: "aroma off, refused", name: "aroma", code: 0x07, on: 0x81, start: 0x81, record: 0x81, shows: true }
            ]
        }

        function test_comfortToggleShowsEveryRecord(data) {
            var values = {}
            values[data.code] = data.start
            report.comfort(values)
            load("ComfortSetupViewExt.qml")
            var toggle = child(data.name + "Toggle")
            var startOn = data.start !== 0x80
            compare(toggle.checked, startOn)
            harness.clearSent()
            clickCenter(toggle)
            compare(toggle.checked, !startOn)
            compare(sentToMainControl(), [[0xB0, data.code, startOn ? 0x80 : data.on]])
            if (data.record >= 0) {
                values[data.code] = data.record
                report.comfort(values)
            }
            compare(toggle.checked, data.shows)
            // The next tap asks for the other state than the one shown, also the same again.
            harness.clearSent()
            clickCenter(toggle)
            compare(sentToMainControl(), [[0xB0, data.code, data.shows ? 0x80 : data.on]])
        }

        // A slider shows the level dragged to until the next comfort record, then the
        // record, changed or not; a drag to the level asked for before then asks again.
        function test_comfortSliderShowsEveryRecord_data() {
            // every level starts at HIGH (0x84); the drag goes to LOW (0x82)
            return [
                { tag: "face fan, lost, HIGH reported", slider: "faceFanSlider", code: 0x02, record: 0x84, shows: 2, again: [[0xB0, 0x02, 0x82]] },
                { tag: "face fan, echoed", slider: "faceFanSlider", code: 0x02, record: 0x82, shows: 0, again: [] },
                { tag: "face fan, no report yet", slider: "faceFanSlider", code: 0x02, record: -1, shows: 0, again: [] },
                { tag: "body fan, refused, AUTO reported", slider: "bodyFanSlider", code: 0x01, record: 0x88, shows: 1, again: [[0xB0, 0x01, 0x82]] },
                { tag: "body fan, lost, HIGH reported", slider: "bodyFanSlider", code: 0x01, record: 0x84, shows: 2, again: [[0xB0, 0x01, 0x82]] },
                { tag: "climate, lost, HIGH reported", slider: "kalvorSlider", code: 0x06, record: 0x84, shows: 2, again: [[0xB0, 0x06, 0x82]] }
            ]
        }

        function test_comfortSliderShowsEveryRecord(data) {
            report.comfort({ 1: 0x84, 2: 0x84, 6: 0x84 })
            load("ComfortSetupViewExt.qml")
            var panel = child(data.slider).slider
            var track = panel.slider
            compare(panel.currentVal, 2)
            harness.clearSent()
            comfortDrag(track, 2, 0)
            compare(sentToMainControl(), [[0xB0, data.code, 0x82]])
            compare(panel.currentVal, 0)
            if (data.record >= 0) {
                var values = { 1: 0x84, 2: 0x84, 6: 0x84 }
                values[data.code] = data.record
                report.comfort(values)
            }
            compare(panel.currentVal, data.shows)
            harness.clearSent()
            comfortDrag(track, data.shows, 0)
            compare(sentToMainControl(), data.again)
            compare(panel.currentVal, 0)
        }

        // The plus and minus buttons hold their step the same way.
        function test_comfortSliderButtonShowsEveryRecord() {
            report.comfort({ 6: 0x82 })
            load("ComfortSetupViewExt.qml")
            var panel = child("kalvorSlider").slider
            compare(panel.currentVal, 0)
            harness.clearSent()
            panel.valueIncreased()
            compare(panel.currentVal, 1)
            report.comfort({ 6: 0x82 })
            compare(panel.currentVal, 0)
            panel.valueIncreased()
            compare(sentToMainControl(), [[0xB0, 0x06, 0x88], [0xB0, 0x06, 0x88]])
        }

        // A record while the finger holds the track: the track stays under the finger and
        // shows the record when the finger lifts.
        function test_comfortRecordWhileDragging() {
            report.comfort({ 2: 0x84 })
            load("ComfortSetupViewExt.qml")
            var panel = child("faceFanSlider").slider
            var track = panel.slider
            harness.clearSent()
            comfortDrag(track, 2, 0, function () {
                report.comfort({ 2: 0x84 })
                compare(panel.currentVal, 0)
            })
            compare(sentToMainControl(), [[0xB0, 0x02, 0x82]])
            compare(panel.currentVal, 2)
            harness.clearSent()
            comfortDrag(track, 2, 0)
            compare(sentToMainControl(), [[0xB0, 0x02, 0x82]])
        }

        // A choice the main control never answers lasts only as long as the screen: the
        // screen opened again shows the last record.
        function test_comfortUnansweredChoiceGoesWithScreen() {
            report.comfort({ 2: 0x84 })
            load("ComfortSetupViewExt.qml")
            clickCenter(child("beautyLightToggle"))
            comfortDrag(child("faceFanSlider").slider.slider, 2, 0)
            compare(child("beautyLightToggle").checked, true)
            compare(child("faceFanSlider").slider.currentVal, 0)
            loader.source = ""
            load("ComfortSetupViewExt.qml")
            compare(child("beautyLightToggle").checked, false)
            compare(child("faceFanSlider").slider.currentVal, 2)
        }

        function test_comfortButtonPayloads_data() {
            return [
                { tag: "bluetooth", name: "musicBluetooth", bytes: [0xB0, 0x13, 0x81] },
                { tag: "sd card", name: "musicSdCard", bytes: [0xB0, 0x0D, 0x85] },
                { tag: "studio", name: "musicStudio", bytes: [0xB0, 0x0D, 0x86] },
                { tag: "mute", name: "musicMute", bytes: [0xB0, 0x0D, 0x80] },
                { tag: "mist full", name: "brumixFull", bytes: [0xB0, 0x08, 0x8B] },
                { tag: "mist body", name: "brumixBody", bytes: [0xB0, 0x08, 0x8A] },
                { tag: "mist face", name: "brumixFace", bytes: [0xB0, 0x08, 0x89] },
                { tag: "mist off", name: "brumixOff", bytes: [0xB0, 0x08, 0x80] }
            ]
        }

        function test_comfortButtonPayloads(data) {
            load("ComfortSetupViewExt.qml")
            harness.clearSent()
            clickCenter(child(data.name))
            compare(sentToMainControl(), [data.bytes])
        }

        function test_nfcScreenTracksAndResult() {
            load("NfcConnectionViewExt.qml")
            // Voice-guide track 2002 = 0x07D2 and 2003 = 0x07D3, low byte first.
            compare(sentToMainControl(), [[0xB7, 0xD2, 0x07]])
            report.nfc(1)
            compare(appState.currentScreen, "ComfortSetupViewExt.qml")
            loader.source = ""
            wait(0)
            compare(sentToMainControl(), [[0xB7, 0xD2, 0x07], [0xB7, 0xD3, 0x07]])
        }

        // The progress table stands centred under its title, whatever the values' widths.
        function test_updateTableCentred() {
            load("UpdateView.qml")
            var title = child("updateTitle")
            var table = child("updateTable")
            verify(table.visible)
            verify(table.width > 0)
            var titleCentre = title.mapToItem(null, title.width / 2, 0).x
            var tableCentre = table.mapToItem(null, table.width / 2, 0).x
            fuzzyCompare(tableCentre, titleCentre, 1)
            fuzzyCompare(titleCentre, root.width / 2, 1)
            // Labels in the left column, values in the right one (an empty version too),
            // and no empty room at the right of the widest value.
            var right = 0
            var labelsLeft = true
            for (var i = 0; i < table.children.length; ++i) {
                var c = table.children[i]
                if (c.objectName === "updateValue")
                    right = Math.max(right, c.x + c.contentWidth)
                if (c.objectName === "updateLabel" && c.x !== 0)
                    labelsLeft = false
            }
            verify(labelsLeft)
            fuzzyCompare(right, table.width, 1)
        }

        function test_loginViewSetsUserOperation() {
            var component = Qt.createComponent("qrc:/qml-extern/main.qml")
            compare(component.status, Component.Ready, component.errorString())
            var window = component.createObject(root)
            appState.currentScreen = "CooldownViewExt.qml"
            var timer = findChild(window, "userOperationTimer")
            tryVerify(function () { return timer.running })
            harness.clearSent()
            appState.currentScreen = "../qml-psm/LoginView.qml"
            tryVerify(function () { return !timer.running })
            // The unit status (command 0x00) now reports the display as operated (bit 4).
            var status = harness.sent.filter(function (t) { return t.receiver === 8 && t.command === 0x00 })
            verify(status.length > 0)
            verify(status[status.length - 1].data[0] & 0x10)
            window.destroy()
            wait(0)
        }
    }
}
