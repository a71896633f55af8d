import QtQuick 2.15
import QtTest 1.2
import Zv.Controller.EnumProvider 1.0
import "qrc:/translations"

// The start and device-not-ready screens alone, with fake controllers and the root
// functions recorded.
Item {
    id: root

    width: 1280
    height: 800

    property FakeErrorController errorController: FakeErrorController {}
    property FakeMaintenanceController deviceMaintenanceController: FakeMaintenanceController {}
    property var currentError: []
    property FakeManager kx30TelegramManager: null
    property FakeDeviceInfo deviceInfoController: null
    property FakeAppState appState: null
    property FakeStartViewController startViewController: null
    property FakeComfortController comfortSetupController: null
    property var rootCalls: []

    function record(entry) {
        var list = rootCalls
        list.push(entry)
        root.rootCalls = list
    }

    // The root document's functions as the screens call them.
    function getMainWidth() { return 1280 }
    function getMainHeight() { return 800 }
    function playTouchSound() {}
    function showCurrentErrorPopup(show) { record(["currentErrorPopup", show]) }
    function openModalError2Popup(show) { record(["error2Popup", show]) }
    function restartUserOperationTimer() { record(["restartUserOperationTimer"]) }
    function showStartView() { record(["showStartView"]) }

    Component { id: managerComponent; FakeManager {} }
    Component { id: deviceComponent; FakeDeviceInfo {} }
    Component { id: appStateComponent; FakeAppState {} }
    Component { id: startViewComponent; FakeStartViewController {} }
    Component { id: comfortComponent; FakeComfortController {} }

    Loader {
        id: loader

        anchors.fill: parent
    }

    TestCase {
        id: test

        name: "StartScreens"
        when: windowShown

        function init() {
            root.kx30TelegramManager = managerComponent.createObject(test)
            root.deviceInfoController = deviceComponent.createObject(test)
            root.appState = appStateComponent.createObject(test)
            root.startViewController = startViewComponent.createObject(test)
            root.comfortSetupController = comfortComponent.createObject(test)
            root.rootCalls = []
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

        function activeButtons() {
            var active = []
            for (var v = 1; v <= 4; ++v) {
                var b = findChild(loader.item, "programButton" + v)
                if (b && b.active)
                    active.push(v)
            }
            return active
        }

        function clickCenter(item) {
            mouseClick(item, item.width / 2, item.height / 2)
        }

        function pressCenter(item) {
            mousePress(item, item.width / 2, item.height / 2)
            mouseRelease(item, item.width / 2, item.height / 2)
        }

        function test_layoutTable_data() {
            var T = TranslationStrings
            var lowSel = T.e_selected_tanning_programme_with_low_uv
            var medSel = T.e_selected_tanning_programme_with_medium_uv
            var intSel = T.e_selected_tanning_programme_with_intensive_uv
            var care = T.e_beauty_light_will_care_your_skin
            return [
                { tag: "default pellix 1", file: "StartViewExtern.qml", model: "pellix", gp: -1, state: 1,
                  text: lowSel + "<br>" + T.e_blue_activating_light_intensifies_your_direct_tanning, active: [1] },
                { tag: "default trevan 2", file: "StartViewExtern.qml", model: "trevan", gp: 3, state: 2,
                  text: T.e_tanning_with_medium_uv + ",<br>" + T.e_beauty_light_and_blue_activating, active: [2] },
                { tag: "default olvek 3", file: "StartViewExtern.qml", model: "olvek", gp: -1, state: 3, text: "", active: [3] },
                { tag: "default device pass 1", file: "StartViewExtern.qml", model: "", gp: 1, state: 1,
                  text: T.e_tanning_with_low_uv + ".<br>" + care, active: [1] },
                { tag: "default other 3", file: "StartViewExtern.qml", model: "", gp: 0, state: 3, text: intSel + "<br>" + care, active: [3] },
                { tag: "default other 4", file: "StartViewExtern.qml", model: "", gp: 0, state: 4, text: "", active: [] },
                { tag: "four programs 1", file: "StartViewTavoli4ProgramsExtern.qml", model: "tavoli4", gp: -1, state: 1,
                  text: T.rosalen_level_0, active: [1] },
                { tag: "four programs 2", file: "StartViewTavoli4ProgramsExtern.qml", model: "tavoli4", gp: -1, state: 2,
                  text: lowSel + "<br>" + care, active: [2] },
                { tag: "four programs 4", file: "StartViewTavoli4ProgramsExtern.qml", model: "tavoli4", gp: -1, state: 4,
                  text: intSel + "<br>" + care, active: [4] },
                { tag: "four programs 5", file: "StartViewTavoli4ProgramsExtern.qml", model: "tavoli4", gp: -1, state: 5, text: "", active: [] },
                { tag: "calvera 2", file: "StartViewCalveraExtern.qml", model: "calvera", gp: -1, state: 2,
                  text: "Vitamin D-Aufbau mit gleichzeitiger Hautpflege.<br>Ohne direkt sichtbare Bräune.", active: [2] },
                { tag: "calvera 4", file: "StartViewCalveraExtern.qml", model: "calvera", gp: -1, state: 4,
                  text: "Beauty Light pflegt die Haut zusätzlich<br>vor und nach der Besonnung.", active: [4] },
                { tag: "calvera 0", file: "StartViewCalveraExtern.qml", model: "calvera", gp: -1, state: 0, text: "", active: [] },
                { tag: "not ready default medium", file: "Error2ViewExt.qml", model: "", gp: 0, state: 2, text: medSel + "<br>" + care, active: [2] }
            ]
        }

        function test_layoutTable(data) {
            deviceInfoController.model = data.model
            deviceInfoController.gpVersion = data.gp
            // The text follows verifyState both on completion and on later changes.
            startViewController.verifyState = data.state
            load(data.file)
            compare(child("infoText").text, data.text)
            compare(activeButtons(), data.active)
            startViewController.verifyState = 9
            compare(child("infoText").text, "")
            compare(activeButtons(), [])
            startViewController.verifyState = data.state
            compare(child("infoText").text, data.text)
            compare(activeButtons(), data.active)
        }

        function test_infoTextStartsFromControllerBeforeLayout() {
            // The layout step replaces the controller's text at once.
            startViewController.verifyState = 2
            load("StartViewExtern.qml")
            verify(child("infoText").text !== "controller text")
        }

        function test_programClickWaitsForConfirmation_data() {
            return [
                { tag: "default", file: "StartViewExtern.qml", model: "", value: 2 },
                { tag: "four programs", file: "StartViewTavoli4ProgramsExtern.qml", model: "tavoli4", value: 4 },
                { tag: "calvera", file: "StartViewCalveraExtern.qml", model: "calvera", value: 3 }
            ]
        }

        function test_programClickWaitsForConfirmation(data) {
            deviceInfoController.model = data.model
            startViewController.verifyState = 1
            load(data.file)
            clickCenter(child("programButton" + data.value))
            compare(startViewController.writes, [["intensityMode", data.value]])
            compare(activeButtons(), [1])
            startViewController.verifyState = data.value
            compare(activeButtons(), [data.value])
        }

        function test_sessionGating() {
            deviceInfoController.model = "pellix"
            startViewController.verifyState = 1
            load("StartViewExtern.qml")
            kx30TelegramManager.isTanningSession = true
            compare(child("programRow").opacity, 0.5)
            // Program buttons still send during a session.
            clickCenter(child("programButton3"))
            compare(startViewController.writes, [["intensityMode", 3]])
            pressCenter(child("comfortButton"))
            pressCenter(child("bluetoothButton"))
            pressCenter(child("voiceControlButton"))
            compare(comfortSetupController.calls, [])
            compare(appState.currentScreen, "")
            clickCenter(child("startLogo"))
            compare(kx30TelegramManager.named("requestMasterCode"), [])
            verify(!child("specialButton").enabled)
            compare(child("bluetoothButton").opacity, 0.5)
        }

        function test_bottomButtonsOutsideSession() {
            load("StartViewExtern.qml")
            pressCenter(child("bluetoothButton"))
            comfortSetupController.voiceControlState = true
            pressCenter(child("voiceControlButton"))
            compare(comfortSetupController.calls, [["setBluetooth", true], ["setVoiceControlState", false]])
            pressCenter(child("comfortButton"))
            compare(appState.currentScreen, "ComfortSetupViewExt.qml")
            compare(rootCalls, [["currentErrorPopup", false]])
        }

        function test_bottomButtonsVisibility() {
            comfortSetupController.hasBluetooth = false
            comfortSetupController.hasVoiceControl = false
            load("StartViewExtern.qml")
            verify(!child("bluetoothButton").visible)
            verify(!child("voiceControlButton").visible)
            comfortSetupController.hasVoiceControl = true
            verify(child("voiceControlButton").visible)
            comfortSetupController.voiceControlState = true
            verify(child("voiceControlButton").active)
        }

        function test_demoModeOnlyAfterHold() {
            load("StartViewExtern.qml")
            compare(loader.item.demoHoldInterval, 3000)
            loader.item.demoHoldInterval = 1000
            var area = child("demoArea")
            mousePress(area, 5, 5)
            wait(500)
            mouseRelease(area, 5, 5)
            wait(700)
            compare(kx30TelegramManager.named("demo"), [])
            mousePress(area, 5, 5)
            tryVerify(function () { return kx30TelegramManager.named("demo").length === 1 }, 3000)
            mouseRelease(area, 5, 5)
        }

        function test_bluetoothActiveLook_data() {
            return [
                { tag: "default", file: "StartViewExtern.qml", byFlag: true },
                { tag: "hestrel", file: "StartViewHestrelExtern.qml", byFlag: true },
                { tag: "calvera", file: "StartViewCalveraExtern.qml", byFlag: false },
                { tag: "four programs", file: "StartViewTavoli4ProgramsExtern.qml", byFlag: false },
                { tag: "not ready default", file: "Error2ViewExt.qml", byFlag: false },
                { tag: "not ready calvera", file: "Error2ViewCalveraExt.qml", byFlag: false },
                { tag: "not ready hestrel", file: "Error2ViewHestrelExt.qml", byFlag: false }
            ]
        }

        function test_bluetoothActiveLook(data) {
            comfortSetupController.bluetooth = true
            comfortSetupController.audioSourceState = EnumProviderClass.AUDIOOFF
            load(data.file)
            compare(child("bluetoothButton").active, data.byFlag)
            comfortSetupController.bluetooth = false
            comfortSetupController.audioSourceState = EnumProviderClass.COMFORTBLUETOOTH
            compare(child("bluetoothButton").active, !data.byFlag)
        }

        function test_logoImage_data() {
            return [
                { tag: "default trevan pass 3", file: "StartViewExtern.qml", model: "trevan", gp: 3, image: "trevan/Logo1.svg" },
                { tag: "default trevan pass 1", file: "StartViewExtern.qml", model: "trevan", gp: 1, image: "zerbit/Logo1.svg" },
                { tag: "default pass 1", file: "StartViewExtern.qml", model: "", gp: 1, image: "Logo1.svg" },
                { tag: "calvera", file: "StartViewCalveraExtern.qml", model: "calvera", gp: 1, image: "Logo1.svg" },
                { tag: "four programs", file: "StartViewTavoli4ProgramsExtern.qml", model: "tavoli4", gp: 3, image: "Logo1.svg" },
                { tag: "hestrel", file: "StartViewHestrelExtern.qml", model: "hestrel", gp: 0, image: "Logo2.svg" },
                { tag: "not ready pass 1", file: "Error2ViewExt.qml", model: "trevan", gp: 1, image: "zerbit/Logo1.svg" },
                { tag: "not ready trevan", file: "Error2ViewExt.qml", model: "trevan", gp: 3, image: "trevan/Logo1.svg" },
                { tag: "not ready other", file: "Error2ViewExt.qml", model: "", gp: 0, image: "Logo1.svg" }
            ]
        }

        function test_logoImage(data) {
            deviceInfoController.model = data.model
            deviceInfoController.gpVersion = data.gp
            load(data.file)
            compare(child("startLogo").imageSource, data.image)
        }

        function test_logoOpensLogin_data() {
            return [
                { tag: "default click", file: "StartViewExtern.qml", hold: false },
                { tag: "not ready click", file: "Error2ViewExt.qml", hold: false },
                { tag: "hestrel hold", file: "StartViewHestrelExtern.qml", hold: true },
                { tag: "not ready hestrel hold", file: "Error2ViewHestrelExt.qml", hold: true }
            ]
        }

        function test_logoOpensLogin(data) {
            load(data.file)
            root.rootCalls = []
            var logo = child("startLogo")
            logo.clicked()
            if (data.hold) {
                compare(kx30TelegramManager.named("requestMasterCode"), [])
                logo.pressedAndHold()
            }
            compare(kx30TelegramManager.named("requestMasterCode").length, 1)
            compare(kx30TelegramManager.named("psmLoginView"), [["psmLoginView", true]])
            compare(rootCalls, [["currentErrorPopup", false]])
        }

        function test_specialButton_data() {
            return [
                { tag: "pellix", file: "StartViewExtern.qml", model: "pellix", visible: true, text: "Activating Light LED",
                  info: false, writes: [["pellixLed", true]], tracks: [] },
                { tag: "kesta", file: "StartViewTavoli4ProgramsExtern.qml", model: "kesta", visible: true, text: "KESTALUX",
                  info: true, writes: [], tracks: [["track", EnumProviderClass.START_KESTA_VIDEO]] },
                { tag: "trevan", file: "StartViewExtern.qml", model: "trevan", visible: false },
                { tag: "calvera", file: "StartViewCalveraExtern.qml", model: "calvera", visible: false },
                { tag: "not ready trevan", file: "Error2ViewExt.qml", model: "trevan", visible: true, text: "Activating Light LED",
                  info: false, writes: [], tracks: [] },
                { tag: "not ready kesta", file: "Error2ViewExt.qml", model: "kesta", visible: true, text: "KESTALUX",
                  info: true, writes: [], tracks: [] }
            ]
        }

        function test_specialButton(data) {
            deviceInfoController.model = data.model
            load(data.file)
            var button = child("specialButton")
            compare(button.visible, data.visible)
            if (!data.visible)
                return
            compare(button.buttonText, data.text)
            compare(button.showInfoChar, data.info)
            clickCenter(button)
            compare(startViewController.writes, data.writes)
            compare(kx30TelegramManager.named("track"), data.tracks)
        }

        function test_pellixLedActiveLook() {
            deviceInfoController.model = "pellix"
            load("StartViewExtern.qml")
            verify(!child("specialButton").isActive)
            startViewController.pellixLedState = true
            verify(child("specialButton").isActive)
        }

        function test_hestrelVelnixLogoAndImages() {
            deviceInfoController.model = "hestrel"
            deviceInfoController.customerVariantString = "hestrel/"
            deviceInfoController.velnix = EnumProviderClass.VELNIX_NOT_VALID
            startViewController.skinLevel = 2
            startViewController.tanningLevel = 3
            load("StartViewHestrelExtern.qml")
            verify(child("welcomeText").visible)
            verify(!child("velnixLogo").visible)
            var prefix = "qrc:/media-extern/icons/" + StyleController.iconSet + "hestrel/"
            var skin = child("skinSelector")
            compare(skin.imageSource1, prefix + "Hauttyp2.svg")
            compare(skin.imageSource2, prefix + "Hauttyp3_active.svg")
            compare(skin.imageSource3, prefix + "Hauttyp4.svg")
            var tan = child("intensitySelector")
            compare(tan.imageSource1, prefix + "sanft.svg")
            compare(tan.imageSource3, prefix + "intensiv_active.svg")
            startViewController.tanningLevel = 1
            compare(tan.imageSource1, prefix + "sanft_active.svg")
            compare(tan.imageSource3, prefix + "intensiv.svg")
            deviceInfoController.velnix = EnumProviderClass.VELNIX_IS_VALID
            verify(!child("welcomeText").visible)
            verify(child("velnixLogo").visible)
            root.rootCalls = []
            child("velnixLogo").pressedAndHold()
            compare(kx30TelegramManager.named("requestMasterCode").length, 1)
            // The large logo keeps the current-reports popup as it is.
            compare(rootCalls, [])
        }

        function test_notReadyCopiesOpenAndClosePopup_data() {
            return [
                { tag: "default", file: "Error2ViewExt.qml" },
                { tag: "calvera", file: "Error2ViewCalveraExt.qml" },
                { tag: "hestrel", file: "Error2ViewHestrelExt.qml" }
            ]
        }

        function test_notReadyCopiesOpenAndClosePopup(data) {
            startViewController.verifyState = 1
            load(data.file)
            compare(rootCalls, [["error2Popup", true]])
            var program = findChild(loader.item, "programButton2")
            if (program)
                clickCenter(program)
            var skin = findChild(loader.item, "hestrelButton1")
            if (skin)
                clickCenter(skin)
            pressCenter(child("comfortButton"))
            pressCenter(child("bluetoothButton"))
            pressCenter(child("voiceControlButton"))
            mousePress(child("demoArea"), 5, 5)
            wait(50)
            mouseRelease(child("demoArea"), 5, 5)
            compare(startViewController.writes, [])
            compare(comfortSetupController.calls, [])
            compare(appState.currentScreen, "")
            loader.source = ""
            wait(0)
            compare(rootCalls, [["error2Popup", true], ["error2Popup", false]])
        }

        function test_requestsOnCompletion_data() {
            return [
                { tag: "default", file: "StartViewExtern.qml", calls: [["requestLanguage"], ["requestFunctionalConfigTwo"]] },
                { tag: "calvera", file: "StartViewCalveraExtern.qml", calls: [["requestFunctionalConfigTwo"]] },
                { tag: "four programs", file: "StartViewTavoli4ProgramsExtern.qml", calls: [["requestFunctionalConfigTwo"]] },
                { tag: "hestrel", file: "StartViewHestrelExtern.qml", calls: [["requestFunctionalConfigTwo"]] },
                { tag: "not ready default", file: "Error2ViewExt.qml", calls: [["requestLanguage"], ["requestFunctionalConfigTwo"]] }
            ]
        }

        function test_requestsOnCompletion(data) {
            load(data.file)
            compare(kx30TelegramManager.calls, data.calls)
        }

        function test_sessionEndRestartsUserOperationTimer_data() {
            return [
                { tag: "default", file: "StartViewExtern.qml", restarts: 1 },
                { tag: "calvera", file: "StartViewCalveraExtern.qml", restarts: 0 }
            ]
        }

        function test_sessionEndRestartsUserOperationTimer(data) {
            kx30TelegramManager.isTanningSession = true
            load(data.file)
            kx30TelegramManager.isTanningSession = false
            compare(rootCalls.filter(function (c) { return c[0] === "restartUserOperationTimer" }).length, data.restarts)
        }

        function test_errorScreens_data() {
            return [
                { tag: "pass 1", file: "ErrorViewExt.qml", model: "trevan", gp: 1, image: "zerbit/Logo1.svg", hold: false },
                { tag: "trevan", file: "ErrorViewExt.qml", model: "trevan", gp: 3, image: "trevan/Logo1.svg", hold: false },
                { tag: "other", file: "ErrorViewExt.qml", model: "", gp: 0, image: "Logo1.svg", hold: false },
                { tag: "hestrel", file: "ErrorViewHestrelExt.qml", model: "trevan", gp: 1, image: "Logo2.svg", hold: true }
            ]
        }

        function test_errorScreens(data) {
            deviceInfoController.model = data.model
            deviceInfoController.gpVersion = data.gp
            errorController.error = "E018"
            load(data.file)
            compare(child("errorNumber").text, "E018")
            var logo = child("errorLogo")
            compare(logo.imageSource, data.image)
            // During a session the logo leads nowhere.
            kx30TelegramManager.isTanningSession = true
            logo.clicked()
            logo.pressedAndHold()
            compare(kx30TelegramManager.named("requestMasterCode"), [])
            kx30TelegramManager.isTanningSession = false
            logo.clicked()
            if (data.hold) {
                compare(kx30TelegramManager.named("requestMasterCode"), [])
                logo.pressedAndHold()
            }
            compare(kx30TelegramManager.named("requestMasterCode").length, 1)
            compare(kx30TelegramManager.named("psmLoginView"), [["psmLoginView", true]])
        }
    }
}
