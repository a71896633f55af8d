import QtQuick 2.15
import QtTest 1.2

// The session menu: which buttons it shows, what they open, the way back, and the session
// screen's STOP, START and voice control.
Item {
    id: window
    width: 800
    height: 480

    Component {
        id: menuComponent
        Loader { width: 800; height: 480; source: "qrc:/qml-intern/MainMenuView.qml" }
    }

    ScreenTestCase {
        name: "SessionMenu"

        readonly property var allButtons: ["voiceGuide", "previousTitle", "playPause", "nextTitle", "loudness",
                                           "musicSource", "musicLibrary", "lamps", "fans", "climate", "mist", "aroma"]

        // Equipment paragraph 98: bit 0 air condition, 1 climate, 4 aroma, 5 mist, 9 voice guide.
        function equipment(flags) {
            var w = 0
            if (flags.indexOf("air") !== -1) w |= 1 << 0
            if (flags.indexOf("kalvor") !== -1) w |= 1 << 1
            if (flags.indexOf("aroma") !== -1) w |= 1 << 4
            if (flags.indexOf("brumix") !== -1) w |= 1 << 5
            if (flags.indexOf("voice") !== -1) w |= 1 << 9
            paragraph(98, [0, 0, (w >> 8) & 0xFF, w & 0xFF])
        }
        function audioValid(valid) { unit([0x1E, 0x90, valid ? 0x01 : 0x00, 0, 0]) }
        function volumeValid(valid) { unit([0x10, 0x32, valid ? 0x01 : 0x00]) }
        function airConditionValid(valid) { unit([0x05, 0x80, valid ? 0x01 : 0x00]) }
        function graphical(on) { tanningStatus("B", on ? 0x01000000 : 0) }

        function open() {
            var loader = createTemporaryObject(menuComponent, window)
            tryCompare(loader, "status", Loader.Ready)
            return loader.item
        }
        function visibleButtons(menu) {
            return allButtons.filter(function(name) { return element(menu, name + "Button").visible })
        }
        function wait200() { wait(260) } // the buttons fade in and out in 200 ms

        function init() {
            graphical(false)
            equipment([])
            audioValid(false)
            volumeValid(false)
            airConditionValid(false)
            unit([0x06, 0, 0x00, 0, 6, 0])      // no climate unit
            unit([0x00, 0x81, 0x00])            // lamps on
            harness.clearSent()
        }

        function test_visibility_data() {
            return [
                { tag: "no graphical operation", graphical: false, equipment: ["air", "kalvor", "aroma", "brumix", "voice"],
                  audio: true, volume: true, air: true, shown: [] },
                { tag: "bare device", graphical: true, equipment: [], audio: false, volume: false, air: false,
                  shown: ["lamps", "fans"] },
                { tag: "music only", graphical: true, equipment: [], audio: true, volume: false, air: false,
                  shown: ["previousTitle", "playPause", "nextTitle", "musicSource", "musicLibrary", "lamps", "fans"] },
                { tag: "loudness", graphical: true, equipment: [], audio: false, volume: true, air: false,
                  shown: ["loudness", "lamps", "fans"] },
                { tag: "climate by equipment", graphical: true, equipment: ["kalvor"], audio: false, volume: false, air: false,
                  shown: ["lamps", "fans", "climate"] },
                { tag: "climate by air condition unit", graphical: true, equipment: [], audio: false, volume: false, air: true,
                  shown: ["lamps", "fans", "climate"] },
                // The climate button needs the air-condition unit or the climate equipment.
                { tag: "no mist, air-condition flag only", graphical: true, equipment: ["air", "aroma", "voice"], audio: true, volume: true, air: false,
                  shown: ["voiceGuide", "previousTitle", "playPause", "nextTitle", "loudness", "musicSource",
                          "musicLibrary", "lamps", "fans", "aroma"] },
                { tag: "everything", graphical: true, equipment: ["air", "kalvor", "aroma", "brumix", "voice"], audio: true, volume: true, air: true,
                  shown: allButtons }
            ]
        }

        // Reports after the menu exists.
        function test_visibility(data) {
            var menu = open()
            compare(visibleButtons(menu), [])
            equipment(data.equipment)
            audioValid(data.audio)
            volumeValid(data.volume)
            airConditionValid(data.air)
            graphical(data.graphical)
            wait200()
            compare(visibleButtons(menu), data.shown)
            // Graphical operation withdrawn: every button goes.
            graphical(false)
            wait200()
            compare(visibleButtons(menu), [])
        }

        // Everything reported before the menu is built (a session running, the screen
        // rebuilt after a language change): the buttons are there at once.
        function test_visibility_reportedBefore_data() { return test_visibility_data() }
        function test_visibility_reportedBefore(data) {
            equipment(data.equipment)
            audioValid(data.audio)
            volumeValid(data.volume)
            airConditionValid(data.air)
            graphical(data.graphical)
            var menu = open()
            wait200()
            compare(visibleButtons(menu), data.shown)
        }

        function test_buttonsOpenScreens_data() {
            return [
                { tag: "voice guide", button: "voiceGuide", screen: "VoiceGuideSetupView.qml", track: 1000 },
                { tag: "loudness", button: "loudness", screen: "SpeakerSetupView.qml", track: 1001 },
                { tag: "music source", button: "musicSource", screen: "AudioSourceView.qml", track: 1002 },
                { tag: "lamps", button: "lamps", screen: "LampsSetupView.qml", track: 1003 },
                { tag: "fans", button: "fans", screen: "FanSetupView.qml", track: 1004 },
                { tag: "climate without the feature", button: "climate", screen: "AirConditionView.qml", track: 1015 },
                { tag: "climate with the feature", button: "climate", kalvor: true, screen: "KalvorSetupView.qml", track: 1005 },
                { tag: "mist", button: "mist", screen: "BrumixSetupView.qml", track: 1006 },
                { tag: "aroma", button: "aroma", screen: "AromaSetupView.qml", track: 1007 },
                { tag: "music library", button: "musicLibrary", screen: "AudioFolderListView.qml", track: -1 }
            ]
        }

        function test_buttonsOpenScreens(data) {
            equipment(["air", "kalvor", "aroma", "brumix", "voice"])
            audioValid(true)
            volumeValid(true)
            airConditionValid(true)
            if (data.kalvor)
                unit([0x06, 3, 0x01, 0, 6, 0])
            graphical(true)
            var menu = open()
            compare(menu.innerScreen, "DefaultTanningView.qml")
            harness.clearSent()
            var button = element(menu, data.button + "Button")
            click(button)
            tryCompare(menu, "innerScreen", data.screen)
            verify(button.active)
            // The voice track (0xB7, track low byte first).
            if (data.track >= 0)
                compare(countSent("b7: " + hex2(data.track & 0xFF) + " " + hex2(data.track >> 8)), 1)
            // Back through the hidden top-left corner: red light back, session screen, no mark.
            harness.clearSent()
            var back = element(menu, "backArea")
            click(back)
            compare(menu.innerScreen, "DefaultTanningView.qml")
            verify(!button.active)
            compare(unitCommands(), ["1d ca"])
        }
        function hex2(v) { return ("0" + v.toString(16)).slice(-2) }

        function test_graphicalOffReturnsToSession() {
            graphical(true)
            var menu = open()
            click(element(menu, "fansButton"))
            compare(menu.innerScreen, "FanSetupView.qml")
            graphical(false)
            compare(menu.innerScreen, "DefaultTanningView.qml")
            compare(menu.activeButton, "")
        }

        function test_musicPlayerKeepsTheMark() {
            audioValid(true)
            graphical(true)
            var menu = open()
            click(element(menu, "fansButton"))
            harness.clearSent()
            unit([0x11, 0x00, 0x01])   // playing
            click(element(menu, "playPauseButton"))
            unit([0x11, 0x00, 0x05])   // paused (bit 2)
            click(element(menu, "playPauseButton"))
            click(element(menu, "nextTitleButton"))
            click(element(menu, "previousTitleButton"))
            // 0x86 pause while playing, 0x85 play while paused.
            compare(unitCommands().slice(0, 2), ["11 86", "11 85"])
            compare(unitCommands().length, 4)
            compare(menu.activeButton, "fans")
        }

        function test_musicLibraryOnlyForTheSdCard() {
            audioValid(true)
            graphical(true)
            var menu = open()
            wait200()
            var library = element(menu, "musicLibraryButton")
            verify(library.enabled)
            compare(library.opacity, 1.0)
            unit([0x1E, 0xA0, 0x01, 0, 0])   // Bluetooth
            verify(!library.enabled)
            compare(library.opacity, 0.3)
            harness.clearSent()
            click(library)
            compare(menu.innerScreen, "DefaultTanningView.qml")
            compare(harness.sent.length, 0)
        }

        // The menu exists before graphical operation is allowed, so the library button fades
        // in; the fade must leave it dimmed and inert unless the SD card plays, also when
        // the source changes afterwards.
        function test_musicLibraryAfterFadeIn_data() {
            return [
                { tag: "SD card", source: 0x90, enabled: true },
                { tag: "Bluetooth", source: 0xA0, enabled: false },
                { tag: "studio channel", source: 0xB0, enabled: false },
                { tag: "off", source: 0x80, enabled: false }
            ]
        }
        function test_musicLibraryAfterFadeIn(data) {
            unit([0x1E, data.source, 0x01, 0, 0])
            var menu = open()
            var library = element(menu, "musicLibraryButton")
            verify(!library.visible)
            graphical(true)
            wait200()
            verify(library.visible)
            compare(library.fadeOpacity, 1.0)
            compare(library.enabled, data.enabled)
            compare(library.opacity, data.enabled ? 1.0 : 0.3)
            // The other way round after the fade.
            unit([0x1E, data.enabled ? 0xA0 : 0x90, 0x01, 0, 0])
            compare(library.enabled, !data.enabled)
            compare(library.opacity, data.enabled ? 0.3 : 1.0)
            harness.clearSent()
            click(library)
            compare(menu.innerScreen, data.enabled ? "DefaultTanningView.qml" : "AudioFolderListView.qml")
        }

        function test_stopNeedsHold() {
            graphical(true)
            var menu = open()
            var view = findByName(menu, "defaultTanningView")
            verify(view)
            compare(view.stopHoldInterval, 3000)
            view.stopHoldInterval = 400
            var stop = element(view, "stopArea")
            harness.clearSent()
            press(stop)
            wait(300)
            release(stop)
            wait(200)
            // The off hint (track 1014) but no lamps-off request.
            compare(countSent("b7: f6 03"), 1)
            compare(unitCommands(), [])
            press(stop)
            wait(500)
            release(stop)
            compare(unitCommands(), ["00 80"])
            // Lamps reported off: the button starts them again at once.
            unit([0x00, 0x80, 0x00])
            harness.clearSent()
            press(stop)
            release(stop)
            compare(unitCommands(), ["00 81"])
        }

        function test_sessionScreenZoom() {
            graphical(false)
            var menu = open()
            var view = findByName(menu, "defaultTanningView")
            compare(view.state, "ZOOM")
            verify(!element(view, "stopButton").visible)
            graphical(true)
            compare(view.state, "NORMAL")
            tryCompare(element(view, "timerText").font, "pixelSize", 64)
        }

        function test_voiceControl() {
            unit([0x22, 0x80, 0x01])   // present, off
            graphical(true)
            var menu = open()
            var view = findByName(menu, "defaultTanningView")
            var button = element(view, "voiceControlButton")
            wait200()
            verify(button.visible)
            verify(!button.active)
            harness.clearSent()
            click(button)
            compare(unitCommands().length, 1)
            unit([0x22, 0x81, 0x01])
            verify(button.active)
            unit([0x22, 0x80, 0x00])   // not present
            wait200()
            verify(!button.visible)
        }
    }
}
