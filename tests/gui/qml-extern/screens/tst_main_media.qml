import QtQuick 2.15
import QtTest 1.2
import Zv.Controller.EnumProvider 1.0

// The root document's media logic with a fake media library and a fake manager: which
// screen follows a medium selection, a signature result or a stop, and the playing bit.
Item {
    id: root

    width: 1280
    height: 800

    property FakeErrorController errorController: FakeErrorController {}
    property FakeMaintenanceController deviceMaintenanceController: FakeMaintenanceController {}
    property var currentError: []
    property FakeNfcController nfcController: FakeNfcController {}
    property FakeManager kx30TelegramManager: null
    property FakeMediaController mediaFilesController: null
    property FakeDeviceInfo deviceInfoController: null
    property FakeAppState appState: null
    property FakeStartViewController startViewController: null
    property FakeComfortController comfortSetupController: null
    property var window: null

    readonly property int videoBit: EnumProviderClass.VIDEO_IS_RUNNING

    Component { id: managerComponent; FakeManager {} }
    Component { id: mediaComponent; FakeMediaController {} }
    Component { id: deviceComponent; FakeDeviceInfo {} }
    Component { id: appStateComponent; FakeAppState {} }
    Component { id: startViewComponent; FakeStartViewController {} }
    Component { id: comfortComponent; FakeComfortController {} }

    TestCase {
        id: test

        name: "MainMedia"
        when: windowShown

        function init() {
            root.kx30TelegramManager = managerComponent.createObject(test)
            root.mediaFilesController = mediaComponent.createObject(test)
            root.deviceInfoController = deviceComponent.createObject(test)
            root.appState = appStateComponent.createObject(test)
            root.startViewController = startViewComponent.createObject(test)
            root.comfortSetupController = comfortComponent.createObject(test)
            var component = Qt.createComponent("qrc:/qml-extern/main.qml")
            compare(component.status, Component.Ready, component.errorString())
            root.window = component.createObject(test)
            verify(window)
        }

        function cleanup() {
            window.destroy()
            root.window = null
            wait(0)
        }

        function loaderFile() {
            var loader = findChild(window.contentItem, "mainLoader")
            var text = String(loader.source)
            return text.substring(text.lastIndexOf("/") + 1)
        }

        function videoCalls() {
            return kx30TelegramManager.unitCalls().filter(function (c) { return c[0] === root.videoBit })
        }

        function startOn(file, video) {
            mediaFilesController.selectedMediaFile = file
            mediaFilesController.isSelectedMediaVideo = video
            kx30TelegramManager.clear()
            kx30TelegramManager.startSelectedMedium()
        }

        function test_missingFile() {
            appState.currentScreen = "CooldownViewExt.qml"
            mediaFilesController.exists = false
            startOn("/media/sd_card/0005_welcome.jpg", false)
            compare(appState.currentScreen, "CooldownViewExt.qml")
            compare(videoCalls(), [[videoBit, false]])
            compare(mediaFilesController.checks, [])
        }

        function test_studioMediumShowsAtOnce_data() {
            return [
                { tag: "picture", file: "/media/sd_card/0005_welcome.jpg", video: false, view: "AnimatedImageView.qml" },
                { tag: "video", file: "/media/sd_card/0012_clip.mp4", video: true, view: "VideoPlayerView.qml" }
            ]
        }

        function test_studioMediumShowsAtOnce(data) {
            startOn(data.file, data.video)
            compare(appState.currentScreen, data.view)
            compare(mediaFilesController.checks, [])
            // The window and then the opened view report the medium playing, nothing else.
            verify(videoCalls().length > 0)
            compare(videoCalls().filter(function (c) { return c[1] !== true }), [])
        }

        function test_makerMediumOnlyAfterVerification_data() {
            return [
                { tag: "1001 video", file: "/media/sd_card/de_de/1001_intro.mp4", video: true, view: "VideoPlayerView.qml" },
                { tag: "2099 picture", file: "/media/sd_card/de_de/2099_cool.png", video: false, view: "AnimatedImageView.qml" }
            ]
        }

        function test_makerMediumOnlyAfterVerification(data) {
            appState.currentScreen = "CooldownViewExt.qml"
            startOn(data.file, data.video)
            compare(mediaFilesController.checks, [data.file])
            compare(appState.currentScreen, "CooldownViewExt.qml")
            compare(videoCalls(), [])
            mediaFilesController.playVerifiedMediaFile()
            compare(appState.currentScreen, data.view)
            // The window and then the opened view report the medium playing, nothing else.
            verify(videoCalls().length > 0)
            compare(videoCalls().filter(function (c) { return c[1] !== true }), [])
        }

        function test_makerMediumWithBadSignatureNeverShows_data() {
            return [
                { tag: "cooling", cooling: true, clean: false, model: "", back: "CooldownViewExt.qml" },
                { tag: "cleaning", cooling: false, clean: true, model: "", back: "CleanDeviceExt.qml" },
                { tag: "standby", cooling: false, clean: false, model: "", back: "StartViewExtern.qml" },
                { tag: "standby calvera", cooling: false, clean: false, model: "calvera", back: "StartViewCalveraExtern.qml" }
            ]
        }

        function test_makerMediumWithBadSignatureNeverShows(data) {
            kx30TelegramManager.isCoolingState = data.cooling
            kx30TelegramManager.isCleanDeviceState = data.clean
            deviceInfoController.model = data.model
            appState.currentScreen = "ErrorViewExt.qml"
            appState.history = []
            startOn("/media/sd_card/de_de/1050_welcome.mp4", true)
            mediaFilesController.errorPlayMediaFile("Verifizierung der Signierung fehlgeschlagen!")
            compare(appState.history, [data.back])
            compare(videoCalls(), [[videoBit, false]])
            var dialog = findChild(window.contentItem, "modalDialog")
            verify(!dialog || !dialog.opened)
        }

        function test_refusalOfAnotherCheckChangesNothing() {
            appState.currentScreen = "ErrorViewExt.qml"
            appState.history = []
            kx30TelegramManager.clear()
            mediaFilesController.errorPlayMediaFile("Verifizierung der Signierung fehlgeschlagen!")
            compare(appState.history, [])
            compare(videoCalls(), [])
        }

        function test_verifiedButNoLongerSelected() {
            appState.currentScreen = "CooldownViewExt.qml"
            startOn("/media/sd_card/de_de/1001_intro.mp4", true)
            mediaFilesController.selectedMediaFile = "/media/sd_card/de_de/1002_other.mp4"
            mediaFilesController.playVerifiedMediaFile()
            compare(appState.currentScreen, "CooldownViewExt.qml")
            compare(videoCalls(), [])
        }

        function test_stopDuringCheckKeepsMediumHidden() {
            kx30TelegramManager.isCoolingState = true
            appState.currentScreen = "CooldownViewExt.qml"
            startOn("/media/sd_card/de_de/1001_intro.mp4", true)
            kx30TelegramManager.stopPlayVideo()
            mediaFilesController.playVerifiedMediaFile()
            compare(appState.currentScreen, "CooldownViewExt.qml")
            compare(videoCalls(), [[videoBit, false]])
        }

        function test_handleVideoplayingStateRouting_data() {
            return [
                { tag: "cooling", cooling: true, clean: true, model: "", screen: "CooldownViewExt.qml" },
                { tag: "cleaning", cooling: false, clean: true, model: "", screen: "CleanDeviceExt.qml" },
                { tag: "default", cooling: false, clean: false, model: "", screen: "StartViewExtern.qml" },
                { tag: "pellix", cooling: false, clean: false, model: "pellix", screen: "StartViewExtern.qml" },
                { tag: "calvera", cooling: false, clean: false, model: "calvera", screen: "StartViewCalveraExtern.qml" },
                { tag: "hestrel", cooling: false, clean: false, model: "hestrel", screen: "StartViewHestrelExtern.qml" },
                { tag: "tavoli four programs", cooling: false, clean: false, model: "tavoli4", screen: "StartViewTavoli4ProgramsExtern.qml" },
                { tag: "tavoli", cooling: false, clean: false, model: "tavoli", screen: "StartViewExtern.qml" }
            ]
        }

        function test_handleVideoplayingStateRouting(data) {
            appState.currentScreen = "VideoPlayerView.qml"
            kx30TelegramManager.isCoolingState = data.cooling
            kx30TelegramManager.isCleanDeviceState = data.clean
            deviceInfoController.model = data.model
            window.handleVideoplayingState(false)
            compare(appState.currentScreen, data.screen)
        }

        function test_stopPlayVideo() {
            appState.currentScreen = "AnimatedImageView.qml"
            kx30TelegramManager.isCleanDeviceState = true
            kx30TelegramManager.clear()
            kx30TelegramManager.stopPlayVideo()
            compare(appState.currentScreen, "CleanDeviceExt.qml")
            // The stop and the replaced view both report the medium gone.
            var calls = videoCalls()
            verify(calls.length > 0)
            compare(calls.filter(function (c) { return c[1] !== false }), [])
        }
    }
}
