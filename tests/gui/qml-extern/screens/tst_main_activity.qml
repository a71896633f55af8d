import QtQuick 2.15
import QtTest 1.2
import Zv.Controller.EnumProvider 1.0
import "qrc:/translations"

// The root document's user-activity report, NFC result dialog, service-mode dialog and
// screen loading, with fake controllers.
Item {
    id: root

    width: 1280
    height: 800

    property FakeErrorController errorController: FakeErrorController {}
    property FakeMaintenanceController deviceMaintenanceController: FakeMaintenanceController {}
    property var currentError: []
    property FakeManager kx30TelegramManager: null
    property FakeMediaController mediaFilesController: null
    property FakeMediaPlayback mediaPlaybackController: null
    property FakeDeviceInfo deviceInfoController: null
    property FakeAppState appState: null
    property FakeStartViewController startViewController: null
    property FakeComfortController comfortSetupController: null
    property FakeNfcController nfcController: null
    property var window: null

    readonly property int userBit: EnumProviderClass.USER_OPERATION_ACTIVE

    Component { id: managerComponent; FakeManager {} }
    Component { id: mediaComponent; FakeMediaController {} }
    Component { id: playbackComponent; FakeMediaPlayback {} }
    Component { id: deviceComponent; FakeDeviceInfo {} }
    Component { id: appStateComponent; FakeAppState {} }
    Component { id: startViewComponent; FakeStartViewController {} }
    Component { id: comfortComponent; FakeComfortController {} }
    Component { id: nfcComponent; FakeNfcController {} }

    TestCase {
        id: test

        name: "MainActivity"
        when: windowShown

        function init() {
            root.kx30TelegramManager = managerComponent.createObject(test)
            root.mediaFilesController = mediaComponent.createObject(test)
            root.mediaPlaybackController = playbackComponent.createObject(test)
            root.deviceInfoController = deviceComponent.createObject(test)
            root.appState = appStateComponent.createObject(test)
            root.startViewController = startViewComponent.createObject(test)
            root.comfortSetupController = comfortComponent.createObject(test)
            root.nfcController = nfcComponent.createObject(test)
            var component = Qt.createComponent("qrc:/qml-extern/main.qml")
            compare(component.status, Component.Ready, component.errorString())
            root.window = component.createObject(test)
            verify(window)
            waitForRendering(window.contentItem)
        }

        function cleanup() {
            window.destroy()
            root.window = null
            wait(0)
        }

        function loader() {
            return findChild(window.contentItem, "mainLoader")
        }

        function userCalls() {
            return kx30TelegramManager.unitCalls().filter(function (c) { return c[0] === root.userBit })
        }

        function show(file) {
            appState.currentScreen = file
            tryCompare(loader(), "status", Loader.Ready)
        }

        function press() {
            mousePress(window.contentItem, 60, 400)
            mouseRelease(window.contentItem, 60, 400)
        }

        function test_defaultIntervals() {
            compare(window.userOperationInterval, 10000)
            compare(window.nfcDialogInterval, 3000)
            compare(window.videoPrepareInterval, 10000)
            compare(window.width, 1280)
            compare(window.height, 800)
        }

        function test_userOperationTimerRestartedByPress_data() {
            return [
                { tag: "cool-down", file: "CooldownViewExt.qml" },
                { tag: "cleaning", file: "CleanDeviceExt.qml" },
                { tag: "start", file: "StartViewExtern.qml" }
            ]
        }

        function test_userOperationTimerRestartedByPress(data) {
            window.userOperationInterval = 1000
            show(data.file)
            kx30TelegramManager.clear()
            wait(600)
            press()
            compare(userCalls(), [[userBit, true]])
            compare(kx30TelegramManager.named("touchSound").length, 1)
            wait(600)
            // 1200 ms after loading, but only 600 ms after the press.
            compare(userCalls(), [[userBit, true]])
            tryCompare(test, "lastUserCall", "4:false", 2000)
        }

        // The last user-operation call as text, for tryCompare.
        property string lastUserCall: {
            var calls = kx30TelegramManager ? kx30TelegramManager.calls : []
            var last = ""
            for (var i = 0; i < calls.length; ++i) {
                if (calls[i][0] === "unit" && calls[i][1] === userBit)
                    last = calls[i][1] + ":" + calls[i][2]
            }
            return last
        }

        function test_timerSendsNothingDuringSession() {
            window.userOperationInterval = 100
            kx30TelegramManager.isTanningSession = true
            show("CooldownViewExt.qml")
            kx30TelegramManager.clear()
            wait(300)
            compare(userCalls(), [])
        }

        function test_comfortScreenSetsUserOperationAndStopsTimer() {
            window.userOperationInterval = 150
            show("CooldownViewExt.qml")
            kx30TelegramManager.clear()
            show("ComfortSetupViewExt.qml")
            compare(userCalls(), [[userBit, true]])
            var timer = findChild(window, "userOperationTimer")
            verify(!timer.running)
            wait(300)
            compare(userCalls(), [[userBit, true]])
        }

        function test_mediaViewStopsTimer() {
            window.userOperationInterval = 150
            show("CooldownViewExt.qml")
            mediaFilesController.selectedMediaFile = harness.samplePicturePath()
            show("AnimatedImageView.qml")
            verify(!findChild(window, "userOperationTimer").running)
        }

        function test_pressInServiceMenuRefreshesIt() {
            window.userOperationInterval = 150
            show("CooldownViewExt.qml")
            kx30TelegramManager.loggedInPsm = true
            var timer = findChild(window, "userOperationTimer")
            wait(200)
            verify(!timer.running)
            press()
            compare(kx30TelegramManager.named("psmRefresh").length, 1)
            verify(!timer.running)
        }

        function test_nfcResultIcon_data() {
            return [
                { tag: "read", ok: true, icon: "checkmark.png" },
                { tag: "refused", ok: false, icon: "cancel.png" }
            ]
        }

        function test_nfcResultIcon(data) {
            nfcController.report(data.ok)
            var dialog = findChild(window, "nfcDialog")
            tryCompare(dialog, "opened", true)
            verify(String(dialog.modalWindowIconSource).endsWith("/" + data.icon), dialog.modalWindowIconSource)
            verify(String(dialog.modalWindowIconSource).indexOf("qrc:/media-extern/icons/" + StyleController.iconSet) === 0)
        }

        // The dialog's face lies inside the window, centred.
        function test_nfcDialogCentred() {
            nfcController.report(true)
            var dialog = findChild(window, "nfcDialog")
            tryCompare(dialog, "opened", true)
            var face = dialog.background
            var topLeft = face.mapToItem(null, 0, 0)
            compare(face.width, 640)
            compare(face.height, 400)
            fuzzyCompare(topLeft.x, (1280 - 640) / 2, 1)
            fuzzyCompare(topLeft.y, (800 - 400) / 2, 1)
        }

        function test_secondNfcResultExtendsDialog() {
            window.nfcDialogInterval = 1000
            var dialog = findChild(window, "nfcDialog")
            nfcController.report(true)
            tryCompare(dialog, "opened", true)
            wait(600)
            nfcController.report(false)
            wait(600)
            // 1200 ms after the first result, 600 ms after the second.
            verify(dialog.opened)
            verify(String(dialog.modalWindowIconSource).endsWith("cancel.png"))
            tryCompare(dialog, "opened", false, 2000)
        }

        function test_serviceModeDialog() {
            var dialog = findChild(window, "modalDialog")
            appState.serviceModeStarted = true
            tryCompare(dialog, "opened", true)
            compare(dialog.modalWindowInfoText, TranslationStrings.service_mode)
            compare(dialog.buttonVisible, false)
            compare(dialog.buttonText, TranslationStrings.finish)
            verify(String(dialog.modalWindowIconSource).endsWith("maintenance.png"))
            appState.serviceModeStarted = false
            tryCompare(dialog, "opened", false)
        }

        // The videos page's copy notice: the modal dialog without a button that no touch
        // closes and that keeps every touch from the screens below (the service menu's
        // navigation among them) until the page closes it.
        function test_modalNoticeHoldsTheDisplay() {
            var below = Qt.createQmlObject("import QtQuick 2.15; MouseArea { anchors.fill: parent; z: 5; "
                                           + "property int clicks: 0; onClicked: ++clicks }",
                                           window.contentItem)
            var dialog = findChild(window, "modalDialog")
            window.openModalNotice("qrc:/media-psm/icons/media_file_transfer.png", "Kopie")
            tryCompare(dialog, "opened", true)
            compare(dialog.modalWindowInfoText, "Kopie")
            compare(dialog.buttonVisible, false)
            // Outside the dialog and on it: nothing below is reached, the dialog stays.
            mouseClick(window.contentItem, 60, 400)
            mouseClick(window.contentItem, 640, 400)
            compare(below.clicks, 0)
            verify(dialog.opened)
            window.closeModalNotice()
            tryCompare(dialog, "opened", false)
            mouseClick(window.contentItem, 60, 400)
            compare(below.clicks, 1)
            below.destroy()
        }

        function test_languageChangeReloadsScreen() {
            show("CooldownViewExt.qml")
            var before = loader().item
            translationController.languageChanged()
            tryCompare(loader(), "status", Loader.Ready)
            verify(loader().item !== before)
        }

        function test_missingScreenLeavesBackground() {
            ignoreWarning(new RegExp(".*BootingView.qml.*"))
            appState.currentScreen = "BootingView.qml"
            tryCompare(loader(), "status", Loader.Error)
            compare(loader().item, null)
        }
    }
}
