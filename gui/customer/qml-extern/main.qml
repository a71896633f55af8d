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
    // A maker's medium whose signature check runs; it is shown only when the check
    // succeeds and the medium is still the selected one.
    property string mediumAwaitingCheck: ""
    // The maker's medium whose check succeeded for the current selection.
    property string verifiedMedium: ""
    // The file the media view shows, taken when the view opens: a view never follows the
    // selection, which changes before a new medium's check has even started.
    property url mediaViewUrl: ""
    // The medium being prepared before it is shown: a picture decoded by the media library
    // (in its worker thread), a video opened by the player below. Nothing on the display
    // changes, and nothing is reported, until it is ready; one that never gets ready
    // changes nothing.
    property string pictureAwaited: ""
    property string videoAwaited: ""
    readonly property bool preparingMedium: pictureAwaited !== "" || videoAwaited !== ""

    readonly property var mediaViews: ["VideoPlayerView.qml", "AnimatedImageView.qml"]

    readonly property var userOperationScreens: [
        "StartViewExtern.qml", "StartViewCalveraExtern.qml", "StartViewHestrelExtern.qml",
        "StartViewTavoli4ProgramsExtern.qml", "CooldownViewExt.qml", "CleanDeviceExt.qml"
    ]
    readonly property string iconFolder: "qrc:/media-extern/icons/" + StyleController.iconSet

    function setMainLoaderSource(newSource) {
        // A media view being replaced reports its medium gone now, not when the loader
        // gets round to destroying it (after the next view may have reported itself).
        var shown = mainLoader.item
        if (shown && typeof shown.release === "function")
            shown.release()
        // A picture's frames are not kept once its view is gone (a new picture view brings
        // its own).
        if (loadedScreen === "AnimatedImageView.qml" && String(newSource).indexOf("AnimatedImageView.qml") === -1)
            mediaFilesController.releasePictureFrames()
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
            var file = mediaFilesController.selectedMediaFile
            // Never a view without a file, never a maker's file without its check.
            if (file !== "" && (file === verifiedMedium || !mediaFilesController.isSystemContent(file))) {
                prepareMedium(file)
                return
            }
            mediumNotShown("No medium shown: no file, or a maker's file without its check")
        }
        if (isMediaViewShown())
            showStateScreen()
    }

    // A picture is decoded, a video opened (up to its first frame), before its view exists:
    // a view that failed while it was being created would leave the display in between.
    function prepareMedium(file) {
        forgetPreparation()
        if (mediaFilesController.isSelectedMediaVideo) {
            videoAwaited = file
            videoPrepareTimer.restart()
            // The player (and its media libraries) exists from the first video on.
            videoProbeLoader.active = true
            var probe = videoProbeLoader.item.player
            probe.source = mediaFilesController.fileUrl(file)
            probe.pause()
        } else {
            pictureAwaited = file
            mediaFilesController.preparePicture(file)
        }
    }

    // Drops what is being prepared: a newer selection, a stop or a language change wins.
    function forgetPreparation() {
        pictureAwaited = ""
        if (videoAwaited !== "") {
            videoAwaited = ""
            videoPrepareTimer.stop()
            closeVideoProbe()
        }
    }

    function closeVideoProbe() {
        var probe = videoProbeLoader.item ? videoProbeLoader.item.player : null
        if (probe) {
            probe.stop()
            probe.source = ""
        }
    }

    function mediumNotShown(reason) {
        console.log(telegramsCategory, reason)
        kx30TelegramManager.sendUnitStatusTelegram(EnumProviderClass.VIDEO_IS_RUNNING, false)
    }

    // The prepared medium shows, if it is still the one selected.
    function showPreparedMedium(file, view) {
        if (file !== mediaFilesController.selectedMediaFile) {
            console.log(telegramsCategory, "Prepared medium is no longer selected; not shown")
            return
        }
        mediaViewUrl = mediaFilesController.fileUrl(file)
        if (appState.currentScreen === view)
            setMainLoaderSource(view)
        else
            appState.currentScreen = view
    }

    function pictureDone(file, ok) {
        if (file === "" || file !== pictureAwaited)
            return
        pictureAwaited = ""
        if (ok)
            showPreparedMedium(file, "AnimatedImageView.qml")
        else
            mediumNotShown("Picture cannot be read: " + file)
    }

    function videoDone(ok, reason) {
        var file = videoAwaited
        if (file === "")
            return
        videoAwaited = ""
        videoPrepareTimer.stop()
        closeVideoProbe()
        if (ok)
            showPreparedMedium(file, "VideoPlayerView.qml")
        else
            mediumNotShown("Video cannot be played: " + file + " " + reason)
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

    // The main control selected a medium. The studio's own media show at once; a maker's
    // medium only after its signature has been verified.
    function startSelectedMedium() {
        mediumAwaitingCheck = ""
        verifiedMedium = ""
        forgetPreparation()
        // The open view belongs to the previous selection: it closes (and reports its
        // medium gone) before the new one takes the normal way.
        if (isMediaViewShown())
            handleVideoplayingState(false)
        mediaFilesController.cancelPicture()
        if (!mediaFilesController.selectedMediaExists()) {
            console.log(telegramsCategory, "could not start video or show image. Format error!")
            kx30TelegramManager.sendUnitStatusTelegram(EnumProviderClass.VIDEO_IS_RUNNING, false)
            return
        }
        var file = mediaFilesController.selectedMediaFile
        if (mediaFilesController.isSystemContent(file)) {
            mediumAwaitingCheck = file
            mediaFilesController.checkMediaFileSigning(file)
            return
        }
        // The view reports the medium once it shows (a picture's first frame, a video
        // playing).
        handleVideoplayingState(true)
    }

    function mediumVerified() {
        var file = mediumAwaitingCheck
        mediumAwaitingCheck = ""
        if (file === "" || file !== mediaFilesController.selectedMediaFile) {
            console.log(telegramsCategory, "Verified medium is no longer selected; not shown")
            return
        }
        verifiedMedium = file
        handleVideoplayingState(true)
    }

    function mediumRefused(error) {
        // Only a check this window started decides what it shows.
        if (mediumAwaitingCheck === "") {
            console.log(telegramsCategory, "Signature check failed for a medium not waiting to be shown: " + error)
            return
        }
        mediumAwaitingCheck = ""
        handleVideoplayingState(false)
        kx30TelegramManager.sendUnitStatusTelegram(EnumProviderClass.VIDEO_IS_RUNNING, false)
        // Prepared, not opened: a failed check is only logged.
        modalDialog.modalWindowIconSource = iconFolder + "error.png"
        modalDialog.modalWindowInfoText = error
        modalDialog.buttonVisible = false
        console.log("Was an error on playing video: " + error)
    }

    function stopMedium() {
        mediumAwaitingCheck = ""
        verifiedMedium = ""
        forgetPreparation()
        kx30TelegramManager.sendUnitStatusTelegram(EnumProviderClass.VIDEO_IS_RUNNING, false)
        handleVideoplayingState(false)
        mediaFilesController.cancelPicture()
    }

    // The file name of the shown screen (tests and benchmarks read it).
    readonly property string loadedScreen: {
        var text = String(mainLoader.source)
        return text.substring(text.lastIndexOf("/") + 1)
    }

    // Lines that each selection of a medium can cause, traced like the other lines of
    // ordinary telegrams (off unless kx30.telegrams.debug is turned on): a flood of
    // selections must not fill the log.
    LoggingCategory {
        id: telegramsCategory

        name: "kx30.telegrams"
        defaultLogLevel: LoggingCategory.Info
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
                        mainWindow.videoDone(true, "")
                    else if (status === MediaPlayer.InvalidMedia)
                        mainWindow.videoDone(false, "(no playable media)")
                }
                onError: mainWindow.videoDone(false, errorString)
            }
        }
    }

    Timer {
        id: videoPrepareTimer

        objectName: "videoPrepareTimer"
        interval: mainWindow.videoPrepareInterval
        repeat: false
        onTriggered: mainWindow.videoDone(false, "(not opened in time)")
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
            mainWindow.mediumAwaitingCheck = ""
            mainWindow.verifiedMedium = ""
            mainWindow.forgetPreparation()
            if (mainWindow.isMediaViewShown()) {
                kx30TelegramManager.sendUnitStatusTelegram(EnumProviderClass.VIDEO_IS_RUNNING, false)
                mainWindow.handleVideoplayingState(false)
            } else {
                mainWindow.setMainLoaderSource(mainLoader.source)
            }
            mediaFilesController.cancelPicture()
        }
    }

    Connections {
        target: kx30TelegramManager
        function onPsmDataControllerInitialized() {
            appState.currentScreen = "../qml-psm/MainView.qml"
        }
        function onStartSelectedMedium() {
            mainWindow.startSelectedMedium()
        }
        function onStopPlayVideo() {
            mainWindow.stopMedium()
        }
    }

    Connections {
        target: mediaFilesController
        function onPlayVerifiedMediaFile() {
            mainWindow.mediumVerified()
        }
        function onErrorPlayMediaFile(error) {
            mainWindow.mediumRefused(error)
        }
        function onPicturePrepared(path, ok) {
            mainWindow.pictureDone(path, ok)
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
