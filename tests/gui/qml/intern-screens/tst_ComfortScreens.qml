import QtQuick 2.15
import QtTest 1.2

// The fan, climate, air-condition, mist, aroma, loudness, voice-guide, music-source and
// folder screens.
Item {
    id: window
    width: 800
    height: 480

    Component {
        id: menuComponent
        Loader { width: 800; height: 480; source: "qrc:/qml-intern/MainMenuView.qml" }
    }

    ScreenTestCase {
        name: "ComfortScreens"

        function open(file) {
            var component = Qt.createComponent("qrc:/qml-intern/" + file)
            compare(component.status, Component.Ready, component.errorString())
            var screen = createTemporaryObject(component, window)
            waitForRendering(screen)
            return screen
        }
        function latin1(text) {
            var bytes = []
            for (var i = 0; i < text.length; ++i)
                bytes.push(text.charCodeAt(i))
            return bytes
        }
        function folder(index, name) {
            harness.inject(0xF2, 0x32, [index, 0, 0].concat(latin1(name)).concat([0, 0]))
        }
        function init() {
            harness.clearSent()
        }

        // --- air condition: off by a press (twice, press and release) or by a 3 s hold
        function test_airConditionOff_data() {
            return [
                { tag: "no delay, tap", delay: false, hold: 100, sent: ["05 80", "05 80"] },
                { tag: "delay, short press", delay: true, hold: 300, sent: [] },
                { tag: "delay, held", delay: true, hold: 800, sent: ["05 80"] }
            ]
        }
        function test_airConditionOff(data) {
            unit([0x05, 0x81, data.delay ? 0x41 : 0x01])   // on, valid, delayed off
            var screen = open("AirConditionView.qml")
            compare(screen.switchOffHoldInterval, 3000)
            screen.switchOffHoldInterval = 600
            verify(element(screen, "airConditionOnButton").active)
            harness.clearSent()
            var off = element(screen, "airConditionOffButton")
            press(off)
            wait(data.hold)
            release(off)
            wait(100)
            compare(unitCommands(), data.sent)
            // The off hint while it is on: track 1013.
            compare(countSent("b7: f5 03"), 1)
            harness.clearSent()
            click(element(screen, "airConditionOnButton"))
            compare(unitCommands(), ["05 81"])
        }

        // --- mist: the four intensities
        function test_brumix_data() {
            return [
                { tag: "full", button: "brumixFullButton", sent: "08 03" },
                { tag: "body", button: "brumixBodyButton", sent: "08 02" },
                { tag: "face", button: "brumixFaceButton", sent: "08 01" },
                { tag: "off", button: "brumixOffButton", sent: "08 80" }
            ]
        }
        function test_brumix(data) {
            var screen = open("BrumixSetupView.qml")
            unit([0x08, 0x02, 0x01])  // body
            verify(element(screen, "brumixBodyButton").active)
            verify(!element(screen, "brumixFullButton").active)
            harness.clearSent()
            click(element(screen, data.button))
            compare(unitCommands(), [data.sent])
        }

        function test_aromaAndVoiceGuide_data() {
            return [
                { tag: "aroma on", file: "AromaSetupView.qml", button: "aromaOnButton", sent: "07 81" },
                { tag: "aroma off", file: "AromaSetupView.qml", button: "aromaOffButton", sent: "07 80" },
                { tag: "voice guide on", file: "VoiceGuideSetupView.qml", button: "voiceGuideOnButton", sent: "0d 81" },
                { tag: "voice guide off", file: "VoiceGuideSetupView.qml", button: "voiceGuideOffButton", sent: "0d 80" }
            ]
        }
        function test_aromaAndVoiceGuide(data) {
            var screen = open(data.file)
            click(element(screen, data.button))
            compare(unitCommands(), [data.sent])
        }

        // --- loudness: the slider moves at once and sends the step as a percentage
        function test_loudness_data() {
            return [
                { tag: "minus at 5", percent: 38, step: 5, button: "minus", sent: ["10 1f"], shows: 4 },
                { tag: "minus at 0", percent: 0, step: 0, button: "minus", sent: [], shows: 0 },
                { tag: "plus at 13", percent: 100, step: 13, button: "plus", sent: [], shows: 13 },
                { tag: "plus at 12", percent: 92, step: 12, button: "plus", sent: ["10 64"], shows: 13 }
            ]
        }
        function test_loudness(data) {
            unit([0x10, data.percent, 0x01])
            compare(speakerSetupController.volume, data.step)
            var screen = open("SpeakerSetupView.qml")
            var slider = element(screen, "volumeSlider")
            compare(slider.currentVal, data.step)
            harness.clearSent()
            var button = data.button === "minus" ? slider.decreaseButton : slider.increaseButton
            press(button)
            wait(100)
            release(button)
            compare(unitCommands(), data.sent)
            compare(slider.currentVal, data.shows)
        }

        // --- loudness after a request (plus or a drag): the next report shows, changed or
        // not, and the step asked for before is asked for again by a tap on it
        function test_loudnessReportAfterRequest_data() {
            // start at step 5 (38 %); "to": the step asked for (6 = 46 % = 0x2e, 8 = 62 % = 0x3e)
            return [
                { tag: "plus, kept at 5", how: "plus", to: 6, sent: ["10 2e"], report: 38, shows: 5, tap: ["10 2e"] },
                { tag: "plus, another step", how: "plus", to: 6, sent: ["10 2e"], report: 92, shows: 12, tap: ["10 2e"] },
                { tag: "plus, echoed", how: "plus", to: 6, sent: ["10 2e"], report: 46, shows: 6, tap: [] },
                { tag: "plus, no report", how: "plus", to: 6, sent: ["10 2e"], report: -1, shows: 6, tap: [] },
                { tag: "drag, kept at 5", how: "drag", to: 8, sent: ["10 3e"], report: 38, shows: 5, tap: ["10 3e"] },
                { tag: "drag, no report", how: "drag", to: 8, sent: ["10 3e"], report: -1, shows: 8, tap: [] }
            ]
        }
        function test_loudnessReportAfterRequest(data) {
            unit([0x10, 38, 0x01])
            var screen = open("SpeakerSetupView.qml")
            var slider = element(screen, "volumeSlider")
            var track = slider.slider
            compare(slider.currentVal, 5)
            harness.clearSent()
            if (data.how === "plus") {
                press(slider.increaseButton)
                release(slider.increaseButton)
            } else {
                trackPress(track, 5)
                trackMove(track, data.to)
                trackRelease(track, data.to)
            }
            compare(unitCommands(), data.sent)
            compare(slider.currentVal, data.to)
            if (data.report >= 0)
                unit([0x10, data.report, 0x01])
            compare(slider.currentVal, data.shows)
            harness.clearSent()
            trackTap(track, data.to)
            compare(unitCommands(), data.tap)
        }

        // A loudness report while the finger holds the track shows when it lifts.
        function test_loudnessReportDuringDrag() {
            unit([0x10, 38, 0x01])
            var screen = open("SpeakerSetupView.qml")
            var slider = element(screen, "volumeSlider")
            var track = slider.slider
            harness.clearSent()
            trackPress(track, 5)
            trackMove(track, 8)
            unit([0x10, 38, 0x01])
            compare(Math.round(slider.currentVal), 8)
            compare(unitCommands(), ["10 3e"])
            trackRelease(track, 8)
            compare(slider.currentVal, 5)
        }

        // --- fans: rows by validity; drags send a whole level once; limits
        function test_fans() {
            unit([0x02, 3, 0x01, 0, 10, 0])   // face fan
            unit([0x01, 5, 0x00, 0, 10, 0])   // body fan not valid
            unit([0x0F, 5, 0x01, 0, 5, 0])    // foot fan at its maximum
            var screen = open("FanSetupView.qml")
            verify(element(screen, "faceFanSlider").visible)
            verify(!element(screen, "bodyFanSlider").visible)
            var foot = element(screen, "footFanSlider")
            verify(foot.visible)
            harness.clearSent()
            click(foot.increaseButton)
            compare(unitCommands(), [])
            click(foot.decreaseButton)
            compare(unitCommands(), ["0f 83"])
            harness.clearSent()
            var faceSlider = element(screen, "faceFanSlider")
            // Back to the reported level sends nothing; fractions of one level once.
            faceSlider.sliderMovedVal(3.2)
            faceSlider.sliderMovedVal(4.4)
            faceSlider.sliderMovedVal(4.1)
            faceSlider.sliderMovedVal(3.9)
            faceSlider.sliderMovedVal(3.4)
            compare(unitCommands(), ["02 04", "02 03"])
            // The reported level moves the track.
            unit([0x02, 7, 0x01, 0, 10, 0])
            compare(faceSlider.currentVal, 7)
        }

        // After a drag the main control reports the level it keeps, changed or not: the
        // track shows it, and a tap on the level dragged to before asks again.
        function test_levelReportAfterDrag_data() {
            // unit report: [id, level, flags (valid), minimum, maximum, spare]
            return [
                { tag: "face fan, kept at 3", file: "FanSetupView.qml", slider: "faceFanSlider", id: 0x02, report: 3, shows: 3, tap: ["02 06"] },
                { tag: "face fan, another level", file: "FanSetupView.qml", slider: "faceFanSlider", id: 0x02, report: 4, shows: 4, tap: ["02 06"] },
                { tag: "face fan, the level asked for", file: "FanSetupView.qml", slider: "faceFanSlider", id: 0x02, report: 6, shows: 6, tap: [] },
                { tag: "face fan, no report", file: "FanSetupView.qml", slider: "faceFanSlider", id: 0x02, report: -1, shows: 6, tap: [] },
                { tag: "foot fan, kept at 3", file: "FanSetupView.qml", slider: "footFanSlider", id: 0x0F, report: 3, shows: 3, tap: ["0f 06"] },
                { tag: "climate, kept at 3", file: "KalvorSetupView.qml", slider: "kalvorSlider", id: 0x06, report: 3, shows: 3, tap: ["06 06"] }
            ]
        }

        function test_levelReportAfterDrag(data) {
            unit([data.id, 3, 0x01, 0, 10, 0])
            var screen = open(data.file)
            var slider = element(screen, data.slider)
            var track = slider.slider
            compare(slider.currentVal, 3)
            harness.clearSent()
            trackPress(track, 3)
            trackMove(track, 6)
            trackRelease(track, 6)
            compare(unitCommands(), [("0" + data.id.toString(16)).slice(-2) + " 06"])
            compare(slider.currentVal, 6)
            if (data.report >= 0)
                unit([data.id, data.report, 0x01, 0, 10, 0])
            compare(slider.currentVal, data.shows)
            harness.clearSent()
            trackTap(track, 6)
            compare(unitCommands(), data.tap)
        }

        // A report while the finger holds the track: the track stays under the finger,
        // the level already asked for is not asked again, and the report shows when the
        // finger lifts.
        function test_levelReportDuringDrag() {
            unit([0x02, 3, 0x01, 0, 10, 0])
            var screen = open("FanSetupView.qml")
            var slider = element(screen, "faceFanSlider")
            var track = slider.slider
            harness.clearSent()
            trackPress(track, 3)
            trackMove(track, 6)
            unit([0x02, 4, 0x01, 0, 10, 0])
            compare(Math.round(slider.currentVal), 6)
            trackMove(track, 6, 3)
            unit([0x02, 4, 0x01, 0, 10, 0])
            trackMove(track, 6, -3)
            compare(Math.round(slider.currentVal), 6)
            compare(unitCommands(), ["02 06"])
            trackRelease(track, 6, -3)
            compare(slider.currentVal, 4)
            harness.clearSent()
            trackTap(track, 6)
            compare(unitCommands(), ["02 06"])
        }

        // One report brings a level outside the old limits together with the new limits
        // (the level comes first): the track shows the reported level, not the old limit.
        function test_levelWithNewLimits_data() {
            // before, after: [level, minimum, maximum]
            return [
                { tag: "face fan, above the old maximum", file: "FanSetupView.qml", slider: "faceFanSlider", id: 0x02,
                  before: [3, 0, 5], after: [8, 0, 10] },
                { tag: "foot fan, below the old minimum", file: "FanSetupView.qml", slider: "footFanSlider", id: 0x0F,
                  before: [6, 4, 9], after: [2, 1, 9] },
                { tag: "climate, above the old maximum", file: "KalvorSetupView.qml", slider: "kalvorSlider", id: 0x06,
                  before: [3, 0, 5], after: [8, 0, 10] }
            ]
        }

        function test_levelWithNewLimits(data) {
            unit([data.id, data.before[0], 0x01, data.before[1], data.before[2], 0])
            var screen = open(data.file)
            var slider = element(screen, data.slider)
            compare(slider.currentVal, data.before[0])
            unit([data.id, data.after[0], 0x01, data.after[1], data.after[2], 0])
            compare(slider.toValue, data.after[2])
            compare(slider.fromValue, data.after[1])
            compare(slider.currentVal, data.after[0])
            // and a tap on the reported level asks for nothing
            harness.clearSent()
            trackTap(slider.slider, data.after[0])
            compare(unitCommands(), [])
        }

        function test_kalvorLocked() {
            unit([0x06, 3, 0x03, 0, 6, 0])   // present and locked
            var screen = open("KalvorSetupView.qml")
            var slider = element(screen, "kalvorSlider")
            compare(slider.opacity, 0.5)
            verify(!slider.slider.enabled)
            harness.clearSent()
            click(slider.increaseButton)
            click(slider.decreaseButton)
            compare(unitCommands(), ["06 82", "06 83"])
            unit([0x06, 3, 0x01, 0, 6, 0])
            compare(slider.opacity, 1.0)
        }

        // --- music source: texts and folder list cleared first, then the source written
        function test_musicSourceClearsFirst() {
            unit([0x21, 0, 0, 0, 0].concat(latin1("Lounge")).concat([0]))
            unit([0x1E, 0x90, 0x01, 0, 0].concat(latin1("Artist}Title~")))
            folder(0, "Lounge")
            compare(defaultTanningController.musicTitel, "Title")
            verify(audioListModel.rowCount() > 0)
            unit([0x1A, 0x02])                // paired: Bluetooth offered
            paragraph(158, [0x0F])            // every source enabled
            var screen = open("AudioSourceView.qml")
            var events = []
            // What the session screen and the folder list show at each telegram sent.
            harness.sentChanged.connect(function() {
                events.push("sent " + defaultTanningController.musicTitel + "|" + defaultTanningController.musicInterpreter
                            + "|" + defaultTanningController.audioDir + "|" + audioListModel.rowCount())
            })
            harness.clearSent()
            events = []
            click(element(screen, "bluetoothSourceButton"))
            compare(events[events.length - 1], "sent |||0")
            compare(unitCommands(), ["1e a1"])
            // Written again when it is already the source.
            unit([0x1E, 0xA0, 0x01, 0, 0])
            harness.clearSent()
            click(element(screen, "bluetoothSourceButton"))
            compare(unitCommands(), ["1e a1"])
        }

        function test_sdCardShowsFolders_data() {
            return [
                { tag: "SD card", then: "", screen: "AudioFolderListView.qml", marked: "musicLibrary" },
                { tag: "SD card, then off", then: "offSourceButton", screen: "AudioSourceView.qml", marked: "musicSource" }
            ]
        }
        function test_sdCardShowsFolders(data) {
            paragraph(158, [0x0F])
            unit([0x1E, 0x90, 0x01, 0, 0])
            tanningStatus("B")
            var loader = createTemporaryObject(menuComponent, window)
            tryCompare(loader, "status", Loader.Ready)
            var menu = loader.item
            click(element(menu, "musicSourceButton"))
            compare(menu.innerScreen, "AudioSourceView.qml")
            var view = findByName(menu, "audioSourceView")
            compare(view.folderListDelay, 1000)
            harness.clearSent()
            click(element(view, "sdCardSourceButton"))
            // The folder list is asked for at once (0x92 to the audio controller).
            verify(harness.sent.some(function(t) { return t.command === 0x92 }))
            if (data.then !== "") {
                wait(300)
                click(element(view, data.then))
            }
            wait(1200)
            compare(menu.innerScreen, data.screen)
            compare(menu.activeButton, data.marked)
        }

        // --- folders: marked by name, a click asks the audio controller for the folder
        function test_folderGrid() {
            audioListModel.clearAll()
            folder(0, "Lounge")
            folder(1, "Pop")
            folder(2, "Classic")
            unit([0x21, 0, 0, 0, 0].concat(latin1("Pop")).concat([0]))
            var screen = open("AudioFolderListView.qml")
            var grid = element(screen, "folderGrid")
            tryCompare(grid, "count", 3)
            var pop = element(screen, "folderButton1")
            verify(pop.active)
            verify(!element(screen, "folderButton0").active)
            harness.clearSent()
            click(element(screen, "folderButton2"))
            compare(harness.sent.length, 1)
            compare(harness.sent[0].receiver, 0xF2)
            compare(harness.sent[0].command, 0xB1)
            compare(harness.sent[0].hex, "02")
        }
    }
}
