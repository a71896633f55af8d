import QtQml 2.15
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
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
    // A maker's medium whose signature check runs; it is shown only when the check
    // succeeds and the medium is still the selected one.
    property string mediumAwaitingCheck: ""
    // The maker's medium whose check succeeded for the current selection.
    property string verifiedMedium: ""
    // The file the media view shows, taken when the view opens: a view never follows the
    // selection, which changes before a new medium's check has even started.
    property url mediaViewUrl: ""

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

    // true: show the selected medium; false: back to the screen of the device's state. Only
    // a medium on show gives the display back: one that was never shown changes nothing (an
    // open comfort screen, the error screen stay).
    function handleVideoplayingState(start) {
        if (start) {
            var file = mediaFilesController.selectedMediaFile
            // Never a view without a file, never a maker's file without its check.
            var allowed = file !== "" && (file === verifiedMedium || !mediaFilesController.isSystemContent(file))
            // A picture that cannot be read fails here, before any view exists: a view
            // that fails while it is being created leaves the display in between.
            if (allowed && !mediaFilesController.isSelectedMediaVideo && !mediaFilesController.isPictureReadable(file)) {
                console.log(telegramsCategory, "Picture cannot be read: " + file)
                allowed = false
            }
            if (allowed) {
                mediaViewUrl = mediaFilesController.fileUrl(file)
                var view = mediaFilesController.isSelectedMediaVideo ? "VideoPlayerView.qml" : "AnimatedImageView.qml"
                if (appState.currentScreen === view)
                    setMainLoaderSource(view)
                else
                    appState.currentScreen = view
                return
            }
            console.log(telegramsCategory, "No medium shown: no file, an unreadable picture, or a maker's file without its check")
            kx30TelegramManager.sendUnitStatusTelegram(EnumProviderClass.VIDEO_IS_RUNNING, false)
        }
        if (isMediaViewShown())
            showStateScreen()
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
        // The open view belongs to the previous selection: it closes (and reports its
        // medium gone) before the new one takes the normal way.
        if (isMediaViewShown())
            handleVideoplayingState(false)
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
        handleVideoplayingState(true)
        reportMediumRunning()
    }

    // Tells the main control that the video just opened shows, unless its view has already
    // failed and handed the display back while it was being created. A picture reports
    // itself once its view has decoded it.
    function reportMediumRunning() {
        if (appState.currentScreen === "VideoPlayerView.qml")
            kx30TelegramManager.sendUnitStatusTelegram(EnumProviderClass.VIDEO_IS_RUNNING, true)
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
        reportMediumRunning()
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
        kx30TelegramManager.sendUnitStatusTelegram(EnumProviderClass.VIDEO_IS_RUNNING, false)
        handleVideoplayingState(false)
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
            if (mainWindow.isMediaViewShown()) {
                kx30TelegramManager.sendUnitStatusTelegram(EnumProviderClass.VIDEO_IS_RUNNING, false)
                mainWindow.handleVideoplayingState(false)
            } else {
                mainWindow.setMainLoaderSource(mainLoader.source)
            }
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
