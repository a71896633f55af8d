import QtQuick 2.15
import QtQuick.Window 2.15
import Zv.Controller.EnumProvider 1.0
import "../translations"

// The internal display's window: one screen at a time in the main loader, chosen by the
// screen state machine through appState.currentScreen.
Window {
    id: mainWindow

    visible: true
    width: 800
    height: 480
    title: "kx30 internal display"

    function setMainLoaderSource(newSource) {
        mainLoader.source = ""
        appState.clearComponentCache()
        mainLoader.source = newSource
    }

    function playTouchSound() {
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

    function isDefaultStartSource(source) {
        var text = String(source)
        return text.indexOf("StartView.qml") !== -1 || text.indexOf("Error2View.qml") !== -1
    }

    FontLoader { source: "qrc:/fonts/Roboto-Regular.ttf" }
    FontLoader { source: "qrc:/fonts/Roboto-Bold.ttf" }
    FontLoader { source: "qrc:/fonts/Roboto-Light.ttf" }
    FontLoader { source: "qrc:/fonts/Roboto-Thin.ttf" }

    Rectangle {
        id: background

        anchors.fill: parent
        color: StyleController.backgroundColorIntern

        Loader {
            id: mainLoader

            anchors.fill: parent
            z: 3

            onStatusChanged: {
                if (mainWindow.isDefaultStartSource(source)) {
                    if (deviceInfoController.isPellix()
                            || (deviceInfoController.isTrevan()
                                && deviceInfoController.guiDeviceType() === EnumProviderClass.DEVICE_TYPE_FROM_GP_VERSION_3))
                        background.color = "#000000"
                } else {
                    background.color = StyleController.backgroundColorIntern
                }
                // The error screen stands in for a screen that cannot be loaded; if it
                // cannot be loaded either, the window stays on its background.
                if (status === Loader.Error && String(source).indexOf("ErrorView.qml") === -1)
                    mainWindow.setMainLoaderSource("ErrorView.qml")
            }
        }

        // Every press gives the key sound (and, during a session, reduces the red light),
        // then passes on to the control underneath.
        MouseArea {
            anchors.fill: parent
            z: 999998
            propagateComposedEvents: true

            onPressed: {
                kx30TelegramManager.onPlayTouchSound()
                if (kx30TelegramManager.isTanningSession)
                    kx30TelegramManager.sendReduceRedLight()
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
