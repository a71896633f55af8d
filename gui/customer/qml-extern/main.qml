import QtQuick 2.15
import QtQuick.Window 2.15
import Zv.Controller.EnumProvider 1.0
import "../translations"

// The external display's window: one screen at a time in the main loader, chosen by the
// screen state machine through appState.currentScreen (or by the window itself for the
// start screens), and the user-activity report to the main control.
Window {
    id: mainWindow

    visible: true
    width: 1280
    height: 800
    title: "kx30 external display"

    readonly property var userOperationScreens: [
        "StartViewExtern.qml", "StartViewCalveraExtern.qml", "StartViewHestrelExtern.qml",
        "StartViewTavoli4ProgramsExtern.qml", "CooldownViewExt.qml", "CleanDeviceExt.qml"
    ]

    function setMainLoaderSource(newSource) {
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

    function loadedFileName() {
        var text = String(mainLoader.source)
        return text.substring(text.lastIndexOf("/") + 1)
    }

    FontLoader { source: "qrc:/fonts/Roboto-Regular.ttf" }
    FontLoader { source: "qrc:/fonts/Roboto-Bold.ttf" }
    FontLoader { source: "qrc:/fonts/Roboto-Light.ttf" }
    FontLoader { source: "qrc:/fonts/Roboto-Thin.ttf" }

    Timer {
        id: userOperationTimer

        interval: 10000
        repeat: false
        onTriggered: {
            if (!kx30TelegramManager.isTanningSession)
                kx30TelegramManager.sendUnitStatusTelegram(EnumProviderClass.USER_OPERATION_ACTIVE, false)
        }
    }

    Rectangle {
        id: background

        anchors.fill: parent
        color: StyleController.backgroundColorExtern

        Loader {
            id: mainLoader

            anchors.fill: parent
            z: 3

            onStatusChanged: {
                if (status === Loader.Error) {
                    console.log("WAR AUA!")
                    return
                }
                var file = mainWindow.loadedFileName()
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
            anchors.fill: parent
            z: 999998
            propagateComposedEvents: true

            onPressed: {
                mainWindow.playTouchSound()
                if (kx30TelegramManager.isLoggedInPsm())
                    kx30TelegramManager.enterAndRefreshPsmMode()
                else if (mainWindow.userOperationScreens.indexOf(mainWindow.loadedFileName()) !== -1)
                    userOperationTimer.restart()
                mouse.accepted = false
            }
        }
    }

    Connections {
        target: appState
        function onCurrentScreenChanged() {
            mainWindow.setMainLoaderSource(appState.currentScreen)
        }
    }

    // The shown screen is rebuilt so that every text is taken in the new language.
    Connections {
        target: translationController
        function onLanguageChanged() {
            mainWindow.setMainLoaderSource(mainLoader.source)
        }
    }

    Connections {
        target: kx30TelegramManager
        function onPsmDataControllerInitialized() {
            appState.currentScreen = "../qml-psm/MainView.qml"
        }
    }
}
