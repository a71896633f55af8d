import QtQuick 2.15
import QtTest 1.2
import Zv.Controller.EnumProvider 1.0

// The comfort and NFC screens alone, with fake controllers and the root functions recorded.
Item {
    id: root

    width: 1280
    height: 800

    property FakeErrorController errorController: FakeErrorController {}
    property FakeMaintenanceController deviceMaintenanceController: FakeMaintenanceController {}
    property var currentError: []
    property FakeManager kx30TelegramManager: null
    property FakeAppState appState: null
    property FakeComfortController comfortSetupController: null
    property FakeNfcController nfcController: null
    property FakeDeviceInfo deviceInfoController: null
    property int startViews: 0

    function getMainWidth() { return 1280 }
    function getMainHeight() { return 800 }
    function playTouchSound() {}
    function showCurrentErrorPopup(show) {}
    function showStartView() { startViews++ }

    Component { id: managerComponent; FakeManager {} }
    Component { id: appStateComponent; FakeAppState {} }
    Component { id: comfortComponent; FakeComfortController {} }
    Component { id: nfcComponent; FakeNfcController {} }
    Component { id: deviceComponent; FakeDeviceInfo {} }

    Loader {
        id: loader

        anchors.fill: parent
    }

    TestCase {
        id: test

        name: "ComfortAndNfc"
        when: windowShown

        function init() {
            root.kx30TelegramManager = managerComponent.createObject(test)
            root.appState = appStateComponent.createObject(test)
            root.comfortSetupController = comfortComponent.createObject(test)
            root.nfcController = nfcComponent.createObject(test)
            root.deviceInfoController = deviceComponent.createObject(test)
            root.startViews = 0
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

        // ---- comfort screen

        function test_returnTimerDefault() {
            compare(load("ComfortSetupViewExt.qml").returnInterval, 30000)
            compare(load("NfcConnectionViewExt.qml").returnInterval, 30000)
        }

        function test_returnsWithoutChange() {
            load("ComfortSetupViewExt.qml").returnInterval = 1000
            child("returnTimer").restart()
            wait(300)
            compare(startViews, 0)
            tryCompare(root, "startViews", 1, 2000)
        }

        function test_changeKeepsScreen_data() {
            return [
                { tag: "user click", controller: false },
                { tag: "controller report", controller: true }
            ]
        }

        function test_changeKeepsScreen(data) {
            load("ComfortSetupViewExt.qml").returnInterval = 1000
            child("returnTimer").restart()
            wait(700)
            if (data.controller)
                comfortSetupController.faceTanner = true
            else
                clickCenter(child("musicSdCard"))
            wait(600)
            // 1300 ms after loading, 600 ms after the change.
            compare(startViews, 0)
            tryCompare(root, "startViews", 1, 2000)
        }

        function test_backReturnsAtOnce() {
            load("ComfortSetupViewExt.qml")
            clickCenter(child("backButton"))
            compare(startViews, 1)
            compare(comfortSetupController.calls, [])
        }

        function test_toggleFollowsControllerWithoutSending_data() {
            return [
                { tag: "face tanner", name: "faceTanner", property: "faceTanner" },
                { tag: "beauty light", name: "beautyLight", property: "beautyLight" },
                { tag: "voice guide", name: "voiceGuide", property: "voiceGuide" },
                { tag: "aroma", name: "aroma", property: "aromaState" }
            ]
        }

        function test_toggleFollowsControllerWithoutSending(data) {
            comfortSetupController[data.property] = true
            load("ComfortSetupViewExt.qml")
            var toggle = child(data.name + "Toggle")
            compare(toggle.checked, true)
            comfortSetupController[data.property] = false
            compare(toggle.checked, false)
            comfortSetupController[data.property] = true
            compare(toggle.checked, true)
            compare(comfortSetupController.calls, [])
        }

        function test_userToggleSendsOnce_data() {
            return [
                { tag: "face tanner", name: "faceTanner", setter: "setFaceTanner" },
                { tag: "beauty light", name: "beautyLight", setter: "setBeautyLight" },
                { tag: "voice guide", name: "voiceGuide", setter: "setVoiceGuide" },
                { tag: "aroma", name: "aroma", setter: "setAromaState" }
            ]
        }

        function test_userToggleSendsOnce(data) {
            load("ComfortSetupViewExt.qml")
            var toggle = child(data.name + "Toggle")
            clickCenter(toggle)
            compare(toggle.checked, true)
            compare(comfortSetupController.calls, [[data.setter, true]])
        }

        // A tap holds until the next record, which shows also when it equals the last
        // one; a tap back before the record asks again, a record's change asks nothing.
        function test_toggleHoldsTapUntilRecord_data() {
            return [
                { tag: "face tanner", name: "faceTanner", property: "faceTanner", setter: "setFaceTanner" },
                { tag: "beauty light", name: "beautyLight", property: "beautyLight", setter: "setBeautyLight" },
                { tag: "voice guide", name: "voiceGuide", property: "voiceGuide", setter: "setVoiceGuide" },
                { tag: "aroma", name: "aroma", property: "aromaState", setter: "setAromaState" }
            ]
        }

        function test_toggleHoldsTapUntilRecord(data) {
            load("ComfortSetupViewExt.qml")
            var toggle = child(data.name + "Toggle")
            clickCenter(toggle)
            clickCenter(toggle)
            clickCenter(toggle)
            compare(toggle.checked, true)
            compare(comfortSetupController.calls, [[data.setter, true], [data.setter, false], [data.setter, true]])
            comfortSetupController.report(data.property, false)
            compare(toggle.checked, false)
            comfortSetupController.report(data.property, true)
            compare(toggle.checked, true)
            compare(comfortSetupController.calls.length, 3)
        }

        // A level record equal to the last one takes the slider back from a step asked for.
        function test_sliderHoldsStepUntilRecord() {
            comfortSetupController.kalvorLevel = 1
            load("ComfortSetupViewExt.qml")
            var slider = child("kalvorSlider").slider
            slider.valueIncreased()
            compare(slider.currentVal, 2)
            comfortSetupController.report("kalvorLevel", 1)
            compare(slider.currentVal, 1)
            slider.sliderMovedVal(2)
            compare(comfortSetupController.calls, [["setKalvorLevel", 2], ["setKalvorLevel", 2]])
        }

        function test_sliderButtons_data() {
            return [
                { tag: "plus at 2", slider: "faceFanSlider", start: 2, step: "up", calls: [] },
                { tag: "minus at 0", slider: "bodyFanSlider", start: 0, step: "down", calls: [] },
                { tag: "plus from 1", slider: "faceFanSlider", start: 1, step: "up", calls: [["setFaceFanLevel", 2]] },
                { tag: "minus from 1", slider: "bodyFanSlider", start: 1, step: "down", calls: [["setBodyFanLevel", 0]] },
                { tag: "climate plus from 0", slider: "kalvorSlider", start: 0, step: "up", calls: [["setKalvorLevel", 1]] }
            ]
        }

        function test_sliderButtons(data) {
            comfortSetupController.faceFanLevel = data.start
            comfortSetupController.bodyFanLevel = data.start
            comfortSetupController.kalvorLevel = data.start
            load("ComfortSetupViewExt.qml")
            var slider = child(data.slider).slider
            compare(slider.currentVal, data.start)
            if (data.step === "up")
                slider.valueIncreased()
            else
                slider.valueDecreased()
            compare(comfortSetupController.calls, data.calls)
        }

        function test_sliderDragSendsWholeLevelsOnce() {
            comfortSetupController.bodyFanLevel = 1
            load("ComfortSetupViewExt.qml")
            var slider = child("bodyFanSlider").slider
            slider.sliderMovedVal(1.3)
            slider.sliderMovedVal(1.8)
            compare(comfortSetupController.calls, [])
            slider.sliderMovedVal(2.0)
            slider.sliderMovedVal(1.9)
            compare(comfortSetupController.calls, [["setBodyFanLevel", 2], ["setBodyFanLevel", 1]])
            comfortSetupController.clear()
            // Dragging back to the level sent last sends nothing.
            slider.sliderMovedVal(1.0)
            compare(comfortSetupController.calls, [])
        }

        function test_sliderFollowsController() {
            comfortSetupController.faceFanLevel = 0
            load("ComfortSetupViewExt.qml")
            var slider = child("faceFanSlider").slider
            comfortSetupController.faceFanLevel = 2
            compare(slider.currentVal, 2)
            // After the report, a drag to the reported level sends nothing.
            slider.sliderMovedVal(2)
            compare(comfortSetupController.calls, [])
        }

        function test_musicAndMistButtons_data() {
            return [
                { tag: "bluetooth", name: "musicBluetooth", call: ["setBluetooth", true] },
                { tag: "sd card", name: "musicSdCard", call: ["setAudioSourceState", EnumProviderClass.COMFORTSDCARD] },
                { tag: "studio", name: "musicStudio", call: ["setAudioSourceState", EnumProviderClass.COMFORTSTUDIOCHANNEL] },
                { tag: "mute", name: "musicMute", call: ["setAudioSourceState", EnumProviderClass.AUDIOOFF] },
                { tag: "mist full", name: "brumixFull", call: ["setBrumixIntensity", EnumProviderClass.COMFORTBRUMIXFULL] },
                { tag: "mist body", name: "brumixBody", call: ["setBrumixIntensity", EnumProviderClass.COMFORTBRUMIXBODY] },
                { tag: "mist face", name: "brumixFace", call: ["setBrumixIntensity", EnumProviderClass.COMFORTBRUMIXFACE] },
                { tag: "mist off", name: "brumixOff", call: ["setBrumixIntensity", EnumProviderClass.BRUMIXOFF] }
            ]
        }

        function test_musicAndMistButtons(data) {
            load("ComfortSetupViewExt.qml")
            clickCenter(child(data.name))
            compare(comfortSetupController.calls, [data.call])
        }

        function test_activeLooks() {
            comfortSetupController.audioSourceState = EnumProviderClass.COMFORTSTUDIOCHANNEL
            comfortSetupController.brumixIntensity = EnumProviderClass.COMFORTBRUMIXFACE
            load("ComfortSetupViewExt.qml")
            var music = ["musicBluetooth", "musicSdCard", "musicStudio", "musicMute"].map(function (n) { return child(n).active })
            compare(music, [false, false, true, false])
            var mist = ["brumixFull", "brumixBody", "brumixFace", "brumixOff"].map(function (n) { return child(n).active })
            compare(mist, [false, false, true, false])
            comfortSetupController.audioSourceState = EnumProviderClass.COMFORTBLUETOOTH
            verify(child("musicBluetooth").active)
        }

        function test_nfcButtonOpensNfcScreen() {
            load("ComfortSetupViewExt.qml")
            clickCenter(child("nfcButton"))
            compare(appState.currentScreen, "NfcConnectionViewExt.qml")
        }

        // ---- NFC screen

        function test_nfcScreenTracks() {
            load("NfcConnectionViewExt.qml")
            compare(kx30TelegramManager.calls, [["track", EnumProviderClass.COMFORT_SETUP_NFC_ENTER]])
            loader.source = ""
            wait(0)
            compare(kx30TelegramManager.calls, [["track", EnumProviderClass.COMFORT_SETUP_NFC_ENTER],
                                                ["track", EnumProviderClass.COMFORT_SETUP_NFC_LEAVE]])
        }

        function test_nfcResultGoesToComfort_data() {
            return [ { tag: "read", ok: true }, { tag: "refused", ok: false } ]
        }

        function test_nfcResultGoesToComfort(data) {
            load("NfcConnectionViewExt.qml")
            nfcController.report(data.ok)
            compare(appState.currentScreen, "ComfortSetupViewExt.qml")
        }

        function test_nfcScreenReturnsToStart() {
            load("NfcConnectionViewExt.qml").returnInterval = 200
            child("returnTimer").restart()
            tryCompare(root, "startViews", 1, 1000)
        }

        function test_nfcBackButton_data() {
            return [ { tag: "outside session", session: false, screen: "ComfortSetupViewExt.qml" },
                     { tag: "in session", session: true, screen: "" } ]
        }

        function test_nfcBackButton(data) {
            kx30TelegramManager.isTanningSession = data.session
            load("NfcConnectionViewExt.qml")
            clickCenter(child("backButton"))
            compare(appState.currentScreen, data.screen)
        }
    }
}
