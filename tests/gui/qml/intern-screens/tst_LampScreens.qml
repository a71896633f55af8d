import QtQuick 2.15
import QtTest 1.2

// The lamp screens: which sliders show, the minus button's switch-off rules, drags,
// locks, and the two-level screen's pages.
Item {
    id: window
    width: 800
    height: 480

    ScreenTestCase {
        name: "LampScreens"

        // Lamp report: [id, value, flags, minimum, maximum, spare]; flags bit 0 valid,
        // bit 1 locked, bit 4 at the lowest step, bit 6 delayed off.
        readonly property int valid: 0x01
        readonly property int locked: 0x02
        readonly property int atMin: 0x10
        readonly property int delayOff: 0x40
        readonly property string offHint: "b7: f5 03"   // voice track 1013

        function lamp(id, value, flags, min, max) { unit([id, value, flags, min, max, 0]) }
        function body(value, flags, min, max) { lamp(0x0C, value, flags, min, max) }
        function face(value, flags, min, max) { lamp(0x03, value, flags, min, max) }

        function open(file) {
            var component = Qt.createComponent("qrc:/qml-intern/" + file)
            compare(component.status, Component.Ready, component.errorString())
            var screen = createTemporaryObject(component, window)
            waitForRendering(screen)
            return screen
        }
        function holdMinus(slider, ms) {
            var minus = slider.decreaseButton
            press(minus)
            wait(ms)
            release(minus)
        }
        function init() {
            body(5, valid, 0, 10)
            face(5, valid, 0, 10)
            lamp(0x1D, 5, valid, 0, 10)
            lamp(0x25, 5, valid, 0, 10)
            harness.clearSent()
        }

        function test_slidersShown() {
            body(255, valid, 255, 255)   // limits not reported yet
            face(4, valid, 0, 8)
            lamp(0x1D, 3, 0x00, 0, 10)   // LED lamps not valid
            var screen = open("LampsSetupView.qml")
            verify(!element(screen, "bodyLampSlider").visible)
            verify(element(screen, "faceLampSlider").visible)
            verify(!element(screen, "ledLampSlider").visible)
            compare(element(screen, "faceLampSlider").toValue, 8)
            compare(element(screen, "faceLampSlider").currentVal, 4)
        }

        function test_minus_data() {
            return [
                { tag: "body above its lowest step", report: [0x0C, 5, valid, 0, 10], sent: ["0c 83"], hints: 0 },
                { tag: "body already off (0x80)", report: [0x0C, 0x80, valid, 0, 10], sent: [], hints: 0 },
                { tag: "body at lowest, no delay", report: [0x0C, 1, valid | atMin, 0, 10], sent: ["0c 8a"], hints: 0 },
                { tag: "face at lowest, no delay", report: [0x03, 1, valid | atMin, 0, 10], sent: ["03 80"], hints: 0 },
                { tag: "face at lowest, minimum 2", report: [0x03, 2, valid | atMin, 2, 10], sent: [], hints: 0 },
                { tag: "body at lowest with delay, short press", report: [0x0C, 1, valid | atMin | delayOff, 0, 10], sent: [], hints: 1 }
            ]
        }

        // One short press of minus.
        function test_minus(data) {
            lamp(data.report[0], data.report[1], data.report[2], data.report[3], data.report[4])
            var screen = open("LampsSetupView.qml")
            var slider = element(screen, data.report[0] === 0x0C ? "bodyLampSlider" : "faceLampSlider")
            harness.clearSent()
            holdMinus(slider, 100)
            wait(200)
            compare(unitCommands(), data.sent)
            compare(countSent(offHint), data.hints)
        }

        // With a delayed off the group goes off only after minus is held for the hold time,
        // counted from the first press; the repeats meanwhile neither restart the time nor
        // repeat the hint.
        function test_minusHoldSwitchesOff() {
            body(1, valid | atMin | delayOff, 0, 10)
            var screen = open("LampsSetupView.qml")
            var slider = element(screen, "bodyLampSlider")
            compare(slider.switchOffHoldInterval, 3000)
            slider.switchOffHoldInterval = 1000
            harness.clearSent()
            holdMinus(slider, 1300)     // repeats at 400, 800 and 1200 ms
            compare(unitCommands(), ["0c 8a"])
            compare(countSent(offHint), 1)
            // A second press released early: the hint again, no off.
            harness.clearSent()
            holdMinus(slider, 700)
            wait(600)
            compare(unitCommands(), [])
            compare(countSent(offHint), 1)
        }

        function test_drag_data() {
            return [
                { tag: "face to 0, delay off", report: [0x03, 3, valid | delayOff, 0, 10], to: 0, sent: ["03 01"], shows: 1 },
                { tag: "face to 0, minimum 1", report: [0x03, 3, valid, 1, 10], to: 0, sent: ["03 01"], shows: 1 },
                { tag: "face to 0, may go off", report: [0x03, 3, valid, 0, 10], to: 0, sent: ["03 80"], shows: 0 },
                { tag: "body to a level", report: [0x0C, 3, valid, 0, 10], to: 7, sent: ["0c 07"], shows: 7 },
                { tag: "body to the reported level", report: [0x0C, 3, valid, 0, 10], to: 3, sent: [], shows: 3 }
            ]
        }

        // The track moving through fractional positions: one request per whole level.
        function test_drag(data) {
            lamp(data.report[0], data.report[1], data.report[2], data.report[3], data.report[4])
            var screen = open("LampsSetupView.qml")
            var slider = element(screen, data.report[0] === 0x0C ? "bodyLampSlider" : "faceLampSlider")
            harness.clearSent()
            slider.currentVal = data.to
            slider.sliderMovedVal(data.to + 0.2)
            slider.sliderMovedVal(data.to + 0.1)
            slider.sliderMovedVal(data.to)
            compare(unitCommands(), data.sent)
            compare(slider.currentVal, data.shows)
        }

        function test_dragWithTheMouse() {
            body(2, valid, 0, 10)
            var screen = open("LampsSetupView.qml")
            var track = element(screen, "bodyLampSlider").slider
            harness.clearSent()
            mouseDrag(track, track.width * 0.2, track.height / 2, track.width * 0.5, 0, Qt.LeftButton, Qt.NoModifier, 30)
            var sent = unitCommands()
            verify(sent.length > 0)
            // Never the same level twice in a row.
            for (var i = 1; i < sent.length; ++i)
                verify(sent[i] !== sent[i - 1], sent.join(","))
        }

        function test_lockedTrack() {
            body(4, valid | locked, 0, 10)
            var screen = open("LampsSetupView.qml")
            var slider = element(screen, "bodyLampSlider")
            compare(slider.opacity, 0.5)
            verify(!slider.slider.enabled)
            harness.clearSent()
            var track = slider.slider
            mouseDrag(track, track.width * 0.3, track.height / 2, track.width * 0.4, 0)
            compare(slider.currentVal, 4)
            click(slider.increaseButton)
            compare(unitCommands(), ["0c 82"])
        }

        // A report puts a moved track to the reported level.
        function test_snapsBackOnReport() {
            body(4, valid, 0, 10)
            var screen = open("LampsSetupView.qml")
            var slider = element(screen, "bodyLampSlider")
            slider.currentVal = 8
            body(6, valid, 0, 10)
            compare(slider.currentVal, 6)
        }

        // After a drag the main control answers (or not); the track then shows the answer,
        // and the next drag and plus ask again. 0x80 is an off group: the lowest position.
        function test_reportAfterDrag_data() {
            return [
                { tag: "no report", report: -1, shows: 7, nextDrag: [], plus: ["0c 82"] },
                { tag: "same level as before", report: 3, shows: 3, nextDrag: ["0c 07"], plus: ["0c 82"] },
                { tag: "the level asked for", report: 7, shows: 7, nextDrag: [], plus: ["0c 82"] },
                { tag: "another level", report: 5, shows: 5, nextDrag: ["0c 07"], plus: ["0c 82"] },
                { tag: "off (0x80)", report: 0x80, shows: 0, nextDrag: ["0c 07"], plus: ["0c 82"] }
            ]
        }

        function test_reportAfterDrag(data) {
            body(3, valid, 0, 10)
            var screen = open("LampsSetupView.qml")
            var slider = element(screen, "bodyLampSlider")
            harness.clearSent()
            slider.currentVal = 7
            slider.sliderMovedVal(7)
            compare(unitCommands(), ["0c 07"])
            if (data.report >= 0)
                body(data.report, valid, 0, 10)
            compare(slider.currentVal, data.shows)
            harness.clearSent()
            slider.currentVal = 7
            slider.sliderMovedVal(7)
            compare(unitCommands(), data.nextDrag)
            if (data.report >= 0)
                body(data.report, valid, 0, 10)
            harness.clearSent()
            click(slider.increaseButton)
            compare(unitCommands(), data.plus)
        }

        // The main control keeps its level while the finger holds the track: each level is
        // asked for once per drag, the track stays under the finger, and the report shows
        // when the finger lifts; the next drag asks for the same level again.
        function test_reportDuringDrag_data() {
            return [
                { tag: "to 7, kept at 3", report: [3, valid], from: 3, to: 7, sent: ["0c 07"], held: 7, after: 3 },
                { tag: "to 0 with delayed off, kept off (0x80)", report: [0x80, valid | delayOff], from: 1, to: 0,
                  sent: ["0c 01"], held: 1, after: 0 }
            ]
        }

        function test_reportDuringDrag(data) {
            body(data.report[0], data.report[1], 0, 10)
            var screen = open("LampsSetupView.qml")
            var slider = element(screen, "bodyLampSlider")
            var track = slider.slider
            harness.clearSent()
            trackPress(track, data.from)
            trackMove(track, data.to)
            for (var i = 0; i < 3; ++i) {
                body(data.report[0], data.report[1], 0, 10)
                compare(Math.round(slider.currentVal), data.held)
                trackMove(track, data.to, i % 2 ? 3 : -3)
            }
            compare(unitCommands(), data.sent)
            compare(Math.round(slider.currentVal), data.held)
            trackRelease(track, data.to, -3)
            compare(unitCommands(), data.sent)
            compare(slider.currentVal, data.after)
            harness.clearSent()
            trackPress(track, data.from)
            trackMove(track, data.to)
            trackRelease(track, data.to)
            compare(unitCommands(), data.sent)
        }

        // A group reported off before the screen opens stands at the bottom; plus steps up.
        function test_offGroupOnOpening() {
            body(0x80, valid, 0, 10)
            var screen = open("LampsSetupView.qml")
            var slider = element(screen, "bodyLampSlider")
            compare(slider.currentVal, 0)
            harness.clearSent()
            click(slider.increaseButton)
            compare(unitCommands(), ["0c 82"])
        }

        function test_plusStopsAtTheTop() {
            body(10, valid, 0, 10)
            var screen = open("LampsSetupView.qml")
            harness.clearSent()
            click(element(screen, "bodyLampSlider").increaseButton)
            compare(unitCommands(), [])
        }

        function test_twoLevelScreen_data() {
            return [
                { tag: "UV lamps", button: "uvButton", page: "lampsSetup2UvView", track: "b7: 04 04" },
                { tag: "red LEDs", button: "redLedButton", page: "lampsSetup2RedLedView", track: "b7: fb 03" },
                { tag: "blue LEDs", button: "blueLedButton", page: "lampsSetup2BlueLedView", track: "b7: fc 03" }
            ]
        }

        function test_twoLevelScreen(data) {
            var screen = open("LampsSetupView2.qml")
            harness.clearSent()
            click(element(screen, data.button))
            compare(countSent(data.track), 1)
            tryCompare(screen, "depth", 2)
            var page = findByName(screen, data.page)
            verify(page)
        }

        // The LED pages step down while the track is above 0 and have no off rules.
        function test_ledPageMinus() {
            lamp(0x25, 1, valid | atMin, 0, 10)
            var screen = open("LampsSetup2BlueLedView.qml")
            var slider = element(screen, "blueLedSlider")
            harness.clearSent()
            holdMinus(slider, 100)
            compare(unitCommands(), ["25 83"])
            lamp(0x25, 0, valid | atMin, 0, 10)
            harness.clearSent()
            holdMinus(slider, 100)
            compare(unitCommands(), [])
            compare(countSent(offHint), 0)
        }

        function test_ledPagesHiddenWithoutTheLamps() {
            lamp(0x1D, 5, 0x00, 0, 10)
            lamp(0x25, 5, 0x00, 0, 10)
            var screen = open("LampsSetupView2.qml")
            verify(element(screen, "uvButton").visible)
            verify(!element(screen, "redLedButton").visible)
            verify(!element(screen, "blueLedButton").visible)
        }
    }
}
