import QtQml 2.15
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
import QtMultimedia 5.15
import Zv.Controller.EnumProvider 1.0
import "../translations"
import "../qml-custom-helper"

// The external display's window: one screen at a time in the main loader, chosen by the
// screen state machine through appState.currentScreen (or by the window itself for the
// start screens and the media), the popups any screen may open, the user-activity report
// to the main control and the playback of the selected medium.
Window {
    id: mainWindow

    visible: true
    width: 1280
    height: 800
    title: "kx30 external display"

    // How long the display counts as operated after the last touch.
    property int userOperationInterval: 10000
    // How long an NFC card result stays on the screen.
    property int nfcDialogInterval: 3000
    // How long a selected video may take to open before it counts as one that cannot be
    // played (a file cut short can leave the player waiting for ever).
    property int videoPrepareInterval: 10000
    // The file the media view shows, taken when the view opens: a view never follows the
    // selection, which changes before a new medium's check has even started.
    property url mediaViewUrl: ""
    // The selected medium's life is mediaPlaybackController's: it says which medium view
    // to show and when the display goes back to the state's screen. The window opens a
    // video for it (the probe below) and tells it what the views show.
    readonly property bool preparingMedium: mediaPlaybackController.preparingMedium
    // The probe opens a video the controller asked for.
    property bool videoProbeAwaited: false

    readonly property var mediaViews: ["VideoPlayerView.qml", "AnimatedImageView.qml"]

    readonly property var userOperationScreens: [
        "StartViewExtern.qml", "StartViewCalveraExtern.qml", "StartViewHestrelExtern.qml",
        "StartViewTavoli4ProgramsExtern.qml", "CooldownViewExt.qml", "CleanDeviceExt.qml"
    ]
    readonly property string iconFolder: "qrc:/media-extern/icons/" + StyleController.iconSet

    function setMainLoaderSource(newSource) {
        var text = String(newSource)
        var next = text.substring(text.lastIndexOf("/") + 1)
        // A media view being replaced stops now, not when the loader gets round to
        // destroying it (after the next view may have shown itself).
        var shown = mainLoader.item
        if (shown && typeof shown.release === "function")
            shown.release()
        // A picture's frames are not kept once its view is gone (a new picture view brings
        // its own).
        if (loadedScreen === "AnimatedImageView.qml" && next !== "AnimatedImageView.qml")
            mediaFilesController.releasePictureFrames()
        // A medium replaced by a screen that is not another medium is gone.
        if (mediaViews.indexOf(loadedScreen) !== -1 && mediaViews.indexOf(next) === -1)
            mediaPlaybackController.mediumViewClosed()
        mainLoader.source = ""
        appState.clearComponentCache()
        mainLoader.source = newSource
    }

    function playTouchSound() {
        kx30TelegramManager.sendUnitStatusTelegram(EnumProviderClass.USER_OPERATION_ACTIVE, true)
        kx30TelegramManager.onPlayTouchSound()
    }

    function getMainWidth() {
        return mainWindow.width
    }

    function getMainHeight() {
        return mainWindow.height
    }

    function setBackgroundColor(color) {
        background.color = color
    }

    function showCurrentErrorPopup(show) {
        if (show) {
            if (!currentErrorPopup.opened)
                currentErrorPopup.open()
        } else {
            currentErrorPopup.close()
        }
    }

    function openModalError2Popup(show) {
        if (show) {
            if (!error2Popup.opened)
                error2Popup.open()
        } else {
            error2Popup.close()
        }
    }

    function showStartView() {
        if (deviceInfoController.isCalvera())
            appState.currentScreen = "StartViewCalveraExtern.qml"
        else if (deviceInfoController.isHestrelVelnix())
            appState.currentScreen = "StartViewHestrelExtern.qml"
        else if (deviceInfoController.isTavoli4Programs())
            appState.currentScreen = "StartViewTavoli4ProgramsExtern.qml"
        else
            appState.currentScreen = "StartViewExtern.qml"
    }

    // Back to what the device's state shows (error, device not ready, cool-down, cleaning,
    // the start screen), as the screen state machine keeps it under the window's own screens.
    function showStateScreen() {
        if (appState.stateShowsStart)
            showStartView()
        else
            appState.currentScreen = appState.stateScreen
    }

    // true: show the selected medium once it is ready; false: back to the screen of the
    // device's state. Only a medium on show gives the display back: one that was never shown
    // changes nothing (an open comfort screen, the error screen stay).
    function handleVideoplayingState(start) {
        if (start) {
            mediaPlaybackController.startSelectedMedium()
            return
        }
        if (isMediaViewShown())
            showStateScreen()
    }

    function closeVideoProbe() {
        var probe = videoProbeLoader.item ? videoProbeLoader.item.player : null
        if (probe) {
            probe.stop()
            probe.source = ""
        }
    }

    // Opens a video up to its first frame before its view is shown: a view that failed
    // while it was being created would leave the display in between.
    function openVideoProbe(file) {
        videoProbeAwaited = true
        videoPrepareTimer.restart()
        // The player (and its media libraries) exists from the first video on.
        videoProbeLoader.active = true
        var probe = videoProbeLoader.item.player
        probe.source = file
        probe.pause()
    }

    function dropVideoProbe() {
        videoProbeAwaited = false
        videoPrepareTimer.stop()
        closeVideoProbe()
    }

    function videoProbeDone(ok, reason) {
        if (!videoProbeAwaited)
            return
        dropVideoProbe()
        mediaPlaybackController.videoProbed(ok, reason)
    }

    // The medium the controller found ready replaces whatever is shown (another medium too).
    function showMedium(view, file) {
        mediaViewUrl = file
        if (appState.currentScreen === view)
            setMainLoaderSource(view)
        else
            appState.currentScreen = view
    }

    // The media views show the prepared picture's frames; they ask once, when they open.
    function pictureFrameCount() {
        return mediaFilesController.pictureFrameCount()
    }

    function pictureFrameUrl(index) {
        return mediaFilesController.pictureFrameUrl(index)
    }

    function pictureFrameDelay(index) {
        return mediaFilesController.pictureFrameDelay(index)
    }

    // A notice on the modal dialog that holds the whole display, without a button and not
    // closed by a touch, until closeModalNotice() (the videos page's copy of a stick).
    function openModalNotice(iconSource, text) {
        modalDialog.modalWindowIconSource = iconSource
        modalDialog.modalWindowInfoText = text
        modalDialog.buttonVisible = false
        modalDialog.closePolicy = Popup.NoAutoClose
        modalDialog.open()
    }

    function closeModalNotice() {
        modalDialog.close()
    }

    // The medium of the media view being opened, as a file URL (a name may hold "#",
    // "?" or "%"). The views ask once, when they open.
    function selectedMediaUrl() {
        return mediaViewUrl
    }

    function isMediaViewShown() {
        return mediaViews.indexOf(appState.currentScreen) !== -1
    }

    function restartUserOperationTimer() {
        userOperationTimer.restart()
    }

    // The file name of the shown screen (tests and benchmarks read it).
    readonly property string loadedScreen: {
        var text = String(mainLoader.source)
        return text.substring(text.lastIndexOf("/") + 1)
    }

    // Opens a selected video up to its first frame before its view is shown; it shows
    // nothing itself.
    Loader {
        id: videoProbeLoader

        active: false
        sourceComponent: Item {
            property alias player: videoProbe

            MediaPlayer {
                id: videoProbe

                objectName: "videoProbe"
                muted: true

                onStatusChanged: {
                    if (status === MediaPlayer.Loaded || status === MediaPlayer.Buffered)
                        mainWindow.videoProbeDone(true, "")
                    else if (status === MediaPlayer.InvalidMedia)
                        mainWindow.videoProbeDone(false, "(no playable media)")
                }
                onError: mainWindow.videoProbeDone(false, errorString)
            }
        }
    }

    Timer {
        id: videoPrepareTimer

        objectName: "videoPrepareTimer"
        interval: mainWindow.videoPrepareInterval
        repeat: false
        onTriggered: mainWindow.videoProbeDone(false, "(not opened in time)")
    }

    FontLoader { source: "qrc:/fonts/Roboto-Regular.ttf" }
    FontLoader { source: "qrc:/fonts/Roboto-Bold.ttf" }
    FontLoader { source: "qrc:/fonts/Roboto-Light.ttf" }
    FontLoader { source: "qrc:/fonts/Roboto-Thin.ttf" }

    Timer {
        id: userOperationTimer

        objectName: "userOperationTimer"
        interval: mainWindow.userOperationInterval
        repeat: false
        onTriggered: {
            if (!kx30TelegramManager.isTanningSession)
                kx30TelegramManager.sendUnitStatusTelegram(EnumProviderClass.USER_OPERATION_ACTIVE, false)
        }
    }

    Timer {
        id: nfcDialogTimer

        objectName: "nfcDialogTimer"
        interval: mainWindow.nfcDialogInterval
        repeat: false
        onTriggered: nfcDialog.close()
    }

    Rectangle {
        id: background

        anchors.fill: parent
        color: StyleController.backgroundColorExtern

        Loader {
            id: mainLoader

            objectName: "mainLoader"
            anchors.fill: parent
            z: 3

            onStatusChanged: {
                if (status === Loader.Error) {
                    console.log("WAR AUA!")
                    return
                }
                if (status !== Loader.Ready)
                    return
                var file = mainWindow.loadedScreen
                if (mainWindow.userOperationScreens.indexOf(file) !== -1) {
                    userOperationTimer.restart()
                } else if (file === "VideoPlayerView.qml" || file === "AnimatedImageView.qml") {
                    userOperationTimer.stop()
                } else if (file === "ComfortSetupViewExt.qml" || file === "LoginView.qml") {
                    userOperationTimer.stop()
                    kx30TelegramManager.sendUnitStatusTelegram(EnumProviderClass.USER_OPERATION_ACTIVE, true)
                }
            }
        }

        // Sees every press above the screens and passes it on.
        MouseArea {
            objectName: "touchArea"
            anchors.fill: parent
            z: 999998
            propagateComposedEvents: true

            onPressed: {
                mainWindow.playTouchSound()
                if (kx30TelegramManager.isLoggedInPsm())
                    kx30TelegramManager.enterAndRefreshPsmMode()
                else if (mainWindow.userOperationScreens.indexOf(mainWindow.loadedScreen) !== -1)
                    userOperationTimer.restart()
                mouse.accepted = false
            }
        }
    }

    ModalDialog {
        id: modalDialog

        objectName: "modalDialog"
        parent: background
    }

    NfcModalDialog {
        id: nfcDialog

        objectName: "nfcDialog"
        parent: background
    }

    Error2ModalDialog {
        id: error2Popup

        objectName: "error2Popup"
        parent: background
    }

    ErrorCurrentPopup {
        id: currentErrorPopup

        objectName: "currentErrorPopup"
        parent: background
    }

    Connections {
        target: appState
        // The screen to load: the newest of a burst of changes, unless it is shown already.
        function onShowScreen(file) {
            mainWindow.setMainLoaderSource(file)
        }
        function onServiceModeStartedChanged() {
            if (appState.serviceModeStarted) {
                modalDialog.modalWindowIconSource = mainWindow.iconFolder + "maintenance.png"
                modalDialog.modalWindowInfoText = TranslationStrings.service_mode
                modalDialog.buttonText = TranslationStrings.finish
                modalDialog.buttonVisible = false
                modalDialog.closePolicy = Popup.NoAutoClose
                modalDialog.open()
            } else {
                modalDialog.close()
            }
        }
    }

    // The shown screen is rebuilt so that every text is taken in the new language. A
    // medium ends as if stopped: the maker's media of the new language are other files,
    // and none of them has been checked.
    Connections {
        target: translationController
        function onLanguageChanged() {
            if (!mediaPlaybackController.endForLanguageChange())
                mainWindow.setMainLoaderSource(mainLoader.source)
        }
    }

    Connections {
        target: kx30TelegramManager
        function onPsmDataControllerInitialized() {
            appState.currentScreen = "../qml-psm/MainView.qml"
        }
    }

    Connections {
        target: mediaPlaybackController
        function onShowMedium(view, file) {
            mainWindow.showMedium(view, file)
        }
        function onMediumEnded() {
            mainWindow.handleVideoplayingState(false)
        }
        function onVideoProbeWanted(file) {
            mainWindow.openVideoProbe(file)
        }
        function onVideoProbeDropped() {
            mainWindow.dropVideoProbe()
        }
        // Prepared, not opened: a failed check is only logged.
        function onSignatureRefused(error) {
            modalDialog.modalWindowIconSource = mainWindow.iconFolder + "error.png"
            modalDialog.modalWindowInfoText = error
            modalDialog.buttonVisible = false
        }
    }

    Connections {
        target: nfcController
        function onNfcReadSuccessChanged() {
            nfcDialog.modalWindowIconSource = mainWindow.iconFolder
                    + (nfcController.nfcReadSuccessfully ? "checkmark.png" : "cancel.png")
            nfcDialog.open()
            nfcDialogTimer.restart()
        }
    }
}
