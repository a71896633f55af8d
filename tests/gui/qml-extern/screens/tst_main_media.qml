import QtQuick 2.15
import QtTest 1.2
import Zv.Controller.EnumProvider 1.0

// The root document's part in the media playback, with a fake owner of the medium's life
// (which decides, and reports the bits): the window shows the view it names with the file
// it names, goes back to the state's screen when the medium ends, opens videos for it and
// tells it what the views show.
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
    property FakeMediaPlayback mediaPlaybackController: null
    property FakeDeviceInfo deviceInfoController: null
    property FakeAppState appState: null
    property FakeStartViewController startViewController: null
    property FakeComfortController comfortSetupController: null
    property var window: null


    Component { id: managerComponent; FakeManager {} }
    Component { id: mediaComponent; FakeMediaController {} }
    Component { id: playbackComponent; FakeMediaPlayback {} }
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
            root.mediaPlaybackController = playbackComponent.createObject(test)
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

        // The device's state as the screen state machine keeps it, shown on the display.
        function deviceState(screen, start) {
            appState.stateScreen = screen
            appState.stateShowsStart = start === true
            appState.currentScreen = screen
        }

        function sampleVideo() {
            var path = harness.sampleVideoPath()
            if (path === "")
                skip("gst-launch-1.0 is not installed")
            return "file://" + path
        }

        function samplePicture() {
            return "file://" + harness.samplePicturePath()
        }

        function shownMedia() {
            var item = findChild(window.contentItem, "mainLoader").item
            if (!item)
                return null
            var picture = findChild(item, "picture")
            return picture ? picture : findChild(item, "videoPlayer")
        }

        function shownFile() {
            var media = shownMedia()
            return media ? String(media.file !== undefined ? media.file : media.source) : ""
        }

        function test_mediumShowsTheViewItNames_data() {
            return [
                { tag: "picture", view: "AnimatedImageView.qml", video: false },
                { tag: "video", view: "VideoPlayerView.qml", video: true }
            ]
        }

        // The view named, with the file named; once it has drawn its medium it says so.
        function test_mediumShowsTheViewItNames(data) {
            var file = data.video ? sampleVideo() : samplePicture()
            deviceState("CooldownViewExt.qml")
            appState.history = []
            mediaPlaybackController.showMedium(data.view, file)
            compare(appState.history, [data.view])
            compare(loaderFile(), data.view)
            compare(shownFile(), file)
            tryVerify(function () { return mediaPlaybackController.calls.indexOf("viewShown") !== -1 }, 10000)
            // The window itself reports nothing: the bits are the owner's.
            compare(kx30TelegramManager.unitCalls().filter(function (c) { return c[0] !== EnumProviderClass.USER_OPERATION_ACTIVE }), [])
        }

        function test_newMediumReplacesTheOneOnShow_data() {
            return [
                { tag: "picture, picture", first: "AnimatedImageView.qml", next: "AnimatedImageView.qml" },
                { tag: "picture, video", first: "AnimatedImageView.qml", next: "VideoPlayerView.qml" },
                { tag: "video, picture", first: "VideoPlayerView.qml", next: "AnimatedImageView.qml" }
            ]
        }

        // One view follows the other directly: never the state's screen in between, and the
        // owner is not told that a medium went.
        function test_newMediumReplacesTheOneOnShow(data) {
            var fileOf = function (view) { return view === "VideoPlayerView.qml" ? sampleVideo() : samplePicture() }
            deviceState("CooldownViewExt.qml")
            mediaPlaybackController.showMedium(data.first, fileOf(data.first))
            var before = shownMedia()
            appState.history = []
            mediaPlaybackController.clear()
            var next = fileOf(data.next) + "#next"
            mediaPlaybackController.showMedium(data.next, next)
            compare(appState.history, data.next === data.first ? [] : [data.next])
            compare(loaderFile(), data.next)
            verify(shownMedia() !== before)
            compare(shownFile(), next)
            compare(mediaPlaybackController.calls.indexOf("mediumViewClosed"), -1)
        }

        // A screen that is not a medium replaces the view: the owner learns the medium went.
        function test_screenReplacingTheViewTellsTheOwner_data() {
            return [
                { tag: "state's screen", screen: "ErrorViewExt.qml" },
                { tag: "the window's start screen", screen: "StartViewExtern.qml" }
            ]
        }

        function test_screenReplacingTheViewTellsTheOwner(data) {
            deviceState("CooldownViewExt.qml")
            mediaPlaybackController.showMedium("AnimatedImageView.qml", samplePicture())
            mediaPlaybackController.clear()
            if (data.screen === "ErrorViewExt.qml")
                deviceState(data.screen)
            else
                window.showStartView()
            compare(loaderFile(), data.screen)
            compare(mediaPlaybackController.calls.filter(function (c) { return c === "mediumViewClosed" }), ["mediumViewClosed"])
            compare(mediaPlaybackController.calls.indexOf("viewEnded"), -1)
        }

        function test_mediumEndedReturnsToTheStateScreen() {
            deviceState("CleanDeviceExt.qml")
            mediaPlaybackController.showMedium("AnimatedImageView.qml", samplePicture())
            mediaPlaybackController.mediumEnded()
            compare(appState.currentScreen, "CleanDeviceExt.qml")
            compare(loaderFile(), "CleanDeviceExt.qml")
        }

        // A medium that never showed hands nothing back: whatever is on the display stays,
        // an open comfort screen too.
        function test_mediumEndedWithNothingOnShowChangesNothing() {
            var screens = ["ErrorViewExt.qml", "Error2ViewExt.qml", "ComfortSetupViewExt.qml"]
            for (var i = 0; i < screens.length; ++i) {
                deviceState(screens[i] === "ComfortSetupViewExt.qml" ? "StartViewExtern.qml" : screens[i],
                            screens[i] === "ComfortSetupViewExt.qml")
                appState.currentScreen = screens[i]
                appState.history = []
                mediaPlaybackController.mediumEnded()
                compare(appState.history, [], screens[i])
                compare(loaderFile(), screens[i])
            }
        }

        // The probe opens the video it is asked for and reports once; a dropped probe reports
        // nothing and lets go of its file.
        function test_videoProbe() {
            var file = sampleVideo()
            mediaPlaybackController.videoProbeWanted(file)
            tryCompare(mediaPlaybackController, "calls", ["videoProbed true"], 10000)
            var probe = findChild(window, "videoProbe")
            compare(String(probe.source), "")
            mediaPlaybackController.clear()
            mediaPlaybackController.videoProbeWanted(file)
            mediaPlaybackController.videoProbeDropped()
            compare(String(probe.source), "")
            verify(!findChild(window, "videoPrepareTimer").running)
            wait(0)
            compare(mediaPlaybackController.calls, [])
        }

        function test_videoProbeNotOpenedInTime() {
            window.videoPrepareInterval = 1
            // Opening is asked for; the timer ends it before the player has the file.
            mediaPlaybackController.videoProbeWanted(sampleVideo())
            tryCompare(mediaPlaybackController, "calls", ["videoProbed false"])
            compare(String(findChild(window, "videoProbe").source), "")
        }

        function test_preparingFollowsTheOwner() {
            compare(window.preparingMedium, false)
            mediaPlaybackController.preparingMedium = true
            compare(window.preparingMedium, true)
        }

        // A failed check prepares the dialog, without opening it.
        function test_signatureRefusalPreparesTheDialog() {
            mediaPlaybackController.signatureRefused("Verifizierung der Signierung fehlgeschlagen!")
            var dialog = findChild(window.contentItem, "modalDialog")
            compare(dialog.modalWindowInfoText, "Verifizierung der Signierung fehlgeschlagen!")
            verify(String(dialog.modalWindowIconSource).indexOf("error.png") !== -1)
            verify(!dialog.opened)
        }

        function test_languageChange_data() {
            return [
                { tag: "medium on show ends", ends: true },
                { tag: "nothing on show", ends: false }
            ]
        }

        // The screen is rebuilt in the new language, unless the owner ended a medium (the
        // state's screen then comes fresh anyway).
        function test_languageChange(data) {
            deviceState("CooldownViewExt.qml")
            var before = findChild(window.contentItem, "mainLoader").item
            mediaPlaybackController.mediumOnShow = data.ends
            translationController.languageChanged()
            compare(mediaPlaybackController.calls, ["endForLanguageChange"])
            compare(findChild(window.contentItem, "mainLoader").item === before, data.ends)
        }

        function test_handleVideoplayingStateTrueAsksTheOwner() {
            window.handleVideoplayingState(true)
            compare(mediaPlaybackController.calls, ["startSelectedMedium"])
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

    }
}
