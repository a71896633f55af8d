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

        // The device's state as the screen state machine keeps it, shown on the display.
        function deviceState(screen, start) {
            appState.stateScreen = screen
            appState.stateShowsStart = start === true
            appState.currentScreen = screen
        }

        function test_missingFile() {
            deviceState("CooldownViewExt.qml")
            mediaFilesController.exists = false
            startOn("/media/sd_card/0005_welcome.jpg", false)
            compare(appState.currentScreen, "CooldownViewExt.qml")
            compare(videoCalls(), [[videoBit, false]])
            compare(mediaFilesController.checks, [])
        }

        function sampleVideo() {
            if (harness.sampleVideoPath() === "")
                skip("gst-launch-1.0 is not installed")
        }

        function test_studioMediumShowsWhenReady_data() {
            return [
                { tag: "picture", file: "/media/sd_card/0005_welcome.jpg", video: false, view: "AnimatedImageView.qml" },
                { tag: "video", file: "/media/sd_card/0012_clip.mp4", video: true, view: "VideoPlayerView.qml" }
            ]
        }

        // The medium is prepared first (a picture decoded, a video opened); its view opens
        // when it is ready.
        function test_studioMediumShowsWhenReady(data) {
            if (data.video)
                sampleVideo()
            deviceState("CooldownViewExt.qml")
            startOn(data.file, data.video)
            compare(appState.currentScreen, "CooldownViewExt.qml")
            compare(videoCalls(), [])
            tryCompare(appState, "currentScreen", data.view, 10000)
            compare(mediaFilesController.checks, [])
            // The window (a video) or the view once it has decoded its picture report the
            // medium playing, nothing else.
            tryVerify(function () { return videoCalls().length > 0 })
            compare(videoCalls().filter(function (c) { return c[1] !== true }), [])
        }

        function test_makerMediumOnlyAfterVerification_data() {
            return [
                { tag: "1001 video", file: "/media/sd_card/de_de/1001_intro.mp4", video: true, view: "VideoPlayerView.qml" },
                { tag: "2099 picture", file: "/media/sd_card/de_de/2099_cool.png", video: false, view: "AnimatedImageView.qml" }
            ]
        }

        function test_makerMediumOnlyAfterVerification(data) {
            if (data.video)
                sampleVideo()
            deviceState("CooldownViewExt.qml")
            startOn(data.file, data.video)
            compare(mediaFilesController.checks, [data.file])
            compare(appState.currentScreen, "CooldownViewExt.qml")
            compare(videoCalls(), [])
            mediaFilesController.playVerifiedMediaFile()
            tryCompare(appState, "currentScreen", data.view, 10000)
            // The window (a video) or the view once it has decoded its picture report the
            // medium playing, nothing else.
            tryVerify(function () { return videoCalls().length > 0 })
            compare(videoCalls().filter(function (c) { return c[1] !== true }), [])
        }

        function test_makerMediumWithBadSignatureNeverShows_data() {
            return [
                { tag: "cooling", screen: "CooldownViewExt.qml", start: false },
                { tag: "error", screen: "ErrorViewExt.qml", start: false },
                { tag: "standby", screen: "StartViewExtern.qml", start: true }
            ]
        }

        // Never shown, so the display stays on the device's screen.
        function test_makerMediumWithBadSignatureNeverShows(data) {
            deviceState(data.screen, data.start)
            appState.history = []
            startOn("/media/sd_card/de_de/1050_welcome.mp4", true)
            mediaFilesController.errorPlayMediaFile("Verifizierung der Signierung fehlgeschlagen!")
            compare(appState.history, [])
            compare(videoCalls(), [[videoBit, false]])
            var dialog = findChild(window.contentItem, "modalDialog")
            verify(!dialog || !dialog.opened)
        }

        function test_refusalOfAnotherCheckChangesNothing() {
            deviceState("ErrorViewExt.qml")
            appState.history = []
            kx30TelegramManager.clear()
            mediaFilesController.errorPlayMediaFile("Verifizierung der Signierung fehlgeschlagen!")
            compare(appState.history, [])
            compare(videoCalls(), [])
        }

        function test_verifiedButNoLongerSelected() {
            deviceState("CooldownViewExt.qml")
            startOn("/media/sd_card/de_de/1001_intro.mp4", true)
            mediaFilesController.selectedMediaFile = "/media/sd_card/de_de/1002_other.mp4"
            mediaFilesController.playVerifiedMediaFile()
            compare(appState.currentScreen, "CooldownViewExt.qml")
            compare(videoCalls(), [])
        }

        function test_stopDuringCheckKeepsMediumHidden() {
            deviceState("CooldownViewExt.qml")
            startOn("/media/sd_card/de_de/1001_intro.mp4", true)
            kx30TelegramManager.stopPlayVideo()
            mediaFilesController.playVerifiedMediaFile()
            compare(appState.currentScreen, "CooldownViewExt.qml")
            compare(videoCalls(), [[videoBit, false]])
        }

        // After a medium the display shows the screen of the device's state as the state
        // machine keeps it; in standby and sessions the window's own choice of start screen.
        // The manager's cooling and cleaning flags do not decide (they may say otherwise
        // while the state machine stays, for example cleaning reported during a session).
        function test_handleVideoplayingStateRouting_data() {
            return [
                { tag: "error", state: "ErrorViewExt.qml", start: false, cooling: true, model: "", screen: "ErrorViewExt.qml" },
                { tag: "error hestrel", state: "ErrorViewHestrelExt.qml", start: false, cooling: false, model: "hestrel", screen: "ErrorViewHestrelExt.qml" },
                { tag: "not ready", state: "Error2ViewExt.qml", start: false, cooling: false, model: "", screen: "Error2ViewExt.qml" },
                { tag: "not ready calvera", state: "Error2ViewCalveraExt.qml", start: false, cooling: false, model: "calvera", screen: "Error2ViewCalveraExt.qml" },
                { tag: "cooling", state: "CooldownViewExt.qml", start: false, cooling: true, model: "", screen: "CooldownViewExt.qml" },
                { tag: "cleaning", state: "CleanDeviceExt.qml", start: false, cooling: false, model: "", screen: "CleanDeviceExt.qml" },
                { tag: "default", state: "StartViewExtern.qml", start: true, cooling: false, model: "", screen: "StartViewExtern.qml" },
                { tag: "session, cleaning reported", state: "StartViewExtern.qml", start: true, cooling: false, clean: true, model: "", screen: "StartViewExtern.qml" },
                { tag: "pellix", state: "StartViewExtern.qml", start: true, cooling: false, model: "pellix", screen: "StartViewExtern.qml" },
                { tag: "calvera", state: "StartViewCalveraExtern.qml", start: true, cooling: false, model: "calvera", screen: "StartViewCalveraExtern.qml" },
                { tag: "hestrel", state: "StartViewHestrelExtern.qml", start: true, cooling: false, model: "hestrel", screen: "StartViewHestrelExtern.qml" },
                { tag: "tavoli four programs", state: "StartViewExtern.qml", start: true, cooling: false, model: "tavoli4", screen: "StartViewTavoli4ProgramsExtern.qml" },
                { tag: "tavoli", state: "StartViewExtern.qml", start: true, cooling: false, model: "tavoli", screen: "StartViewExtern.qml" },
                // No state yet: the window's own bare background, as before the medium.
                { tag: "before the state machine's start", state: "", start: false, cooling: false, model: "", screen: "" }
            ]
        }

        function test_handleVideoplayingStateRouting(data) {
            deviceState(data.state, data.start)
            appState.currentScreen = "VideoPlayerView.qml"
            kx30TelegramManager.isCoolingState = data.cooling
            kx30TelegramManager.isCleanDeviceState = data.clean === true
            deviceInfoController.model = data.model
            window.handleVideoplayingState(false)
            compare(appState.currentScreen, data.screen)
        }

        // A medium that never showed hands nothing back: whatever is on the display stays,
        // an open comfort screen too.
        function test_mediumNeverShownChangesNothing_data() {
            return [
                { tag: "unreadable picture", file: "/media/sd_card/0005_welcome.jpg", exists: true, readable: false, stop: false },
                { tag: "missing medium", file: "/media/sd_card/0005_welcome.jpg", exists: false, readable: true, stop: false },
                { tag: "stop with nothing on show", file: "", exists: true, readable: true, stop: true }
            ]
        }

        function test_mediumNeverShownChangesNothing(data) {
            var screens = ["ErrorViewExt.qml", "Error2ViewExt.qml", "ComfortSetupViewExt.qml"]
            for (var i = 0; i < screens.length; ++i) {
                deviceState(screens[i] === "ComfortSetupViewExt.qml" ? "StartViewExtern.qml" : screens[i],
                            screens[i] === "ComfortSetupViewExt.qml")
                appState.currentScreen = screens[i]
                appState.history = []
                mediaFilesController.exists = data.exists
                mediaFilesController.picturesReadable = data.readable
                if (data.stop) {
                    kx30TelegramManager.clear()
                    kx30TelegramManager.stopPlayVideo()
                } else {
                    startOn(data.file, false)
                    tryCompare(window, "preparingMedium", false)
                    wait(0)
                }
                compare(appState.history, [], screens[i])
                compare(loaderFile(), screens[i])
                compare(videoCalls(), [[videoBit, false]], screens[i])
            }
        }

        // Only the newest selection's picture shows: an answer for an earlier one, or one
        // that comes after a stop, changes nothing.
        function test_olderPictureAnswerIsDropped_data() {
            return [
                { tag: "newer selection", stop: false },
                { tag: "stopped meanwhile", stop: true }
            ]
        }

        function test_olderPictureAnswerIsDropped(data) {
            deviceState("CooldownViewExt.qml")
            mediaFilesController.answerPictures = false
            startOn("/media/sd_card/0005_welcome.jpg", false)
            if (data.stop)
                kx30TelegramManager.stopPlayVideo()
            else
                startOn("/media/sd_card/0006_other.png", false)
            appState.history = []
            mediaFilesController.picturePrepared("/media/sd_card/0005_welcome.jpg", true)
            wait(0)
            compare(appState.history, [])
            compare(appState.currentScreen, "CooldownViewExt.qml")
            if (!data.stop) {
                mediaFilesController.picturePrepared("/media/sd_card/0006_other.png", true)
                compare(appState.currentScreen, "AnimatedImageView.qml")
            }
        }

        function test_stopPlayVideo() {
            deviceState("CleanDeviceExt.qml")
            appState.currentScreen = "AnimatedImageView.qml"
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
