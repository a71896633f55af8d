import QtQuick 2.15
import QtQuick.Window 2.15
import Zv.Controller.EnumProvider 1.0
import "../translations"
import "../qml-custom-helper"

// The internal display's window: one screen at a time in the main loader, chosen by the
// screen state machine through appState.currentScreen, and the popups that may lie over
// any screen.
Window {
    id: mainWindow

    visible: true
    width: 800
    height: 480
    title: "kx30 internal display"

    // How long the NFC result stays up after the last result.
    property int nfcDialogCloseInterval: 3000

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

    function isDefaultStartSource(source) {
        var text = String(source)
        return text.indexOf("StartView.qml") !== -1 || text.indexOf("Error2View.qml") !== -1
    }

    // No picture until the theme (and with it the icon set) is known.
    function iconSource(name) {
        return StyleController.iconSet === "" ? "" : "qrc:/media-intern/icons/" + StyleController.iconSet + name
    }

    // The file name of the shown screen (tests and the gallery read it).
    readonly property string loadedScreen: {
        var text = String(mainLoader.source)
        return text.substring(text.lastIndexOf("/") + 1)
    }
    readonly property alias mainLoaderStatus: mainLoader.status

    FontLoader { source: "qrc:/fonts/Roboto-Regular.ttf" }
    FontLoader { source: "qrc:/fonts/Roboto-Bold.ttf" }
    FontLoader { source: "qrc:/fonts/Roboto-Light.ttf" }
    FontLoader { source: "qrc:/fonts/Roboto-Thin.ttf" }

    Rectangle {
        id: background

        objectName: "mainBackground"
        anchors.fill: parent
        color: StyleController.backgroundColorIntern

        Loader {
            id: mainLoader

            objectName: "mainLoader"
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
        // then passes on to the control underneath: the press is not accepted.
        MouseArea {
            objectName: "touchSoundArea"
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

    ZvModalDialog {
        id: serviceModeDialog

        objectName: "serviceModeDialog"
        z: 999999
        modalWindowIconSource: mainWindow.iconSource("Icon_Wartung_big.png")
        modalWindowInfoText: TranslationStrings.service_mode
    }

    ErrorCurrentPopup {
        id: currentErrorPopup

        objectName: "currentErrorPopup"
        z: 999997
    }

    Error2ModalDialog {
        id: error2Popup

        objectName: "error2Popup"
        z: 999996
    }

    ZvModalDialog {
        id: noLanguageDialog

        objectName: "noLanguageDialog"
        z: 999995
        modalWindowIconSource: mainWindow.iconSource("Icon_no_language.png")
        modalWindowInfoText: ""
    }

    // The NFC result dialog belongs to the external display's files; it is created with
    // the first result only.
    Loader {
        id: nfcDialogLoader

        objectName: "nfcDialogLoader"
        active: false
        z: 999990
        source: "qrc:/qml-extern/NfcModalDialog.qml"

        property string iconName: "cancel.png"

        onLoaded: {
            item.z = 999990
            item.modalWindowIconSource = Qt.binding(function() {
                return "qrc:/media-extern/icons/" + StyleController.iconSet + nfcDialogLoader.iconName
            })
            item.open()
        }
    }

    Timer {
        id: nfcCloseTimer

        interval: mainWindow.nfcDialogCloseInterval
        repeat: false
        onTriggered: {
            if (nfcDialogLoader.item)
                nfcDialogLoader.item.close()
        }
    }

    Connections {
        target: appState
        // The screen to load: the newest of a burst of changes, unless it is shown already.
        function onShowScreen(file) {
            mainWindow.setMainLoaderSource(file)
        }
        function onServiceModeStartedChanged() {
            if (appState.serviceModeStarted)
                serviceModeDialog.open()
            else
                serviceModeDialog.close()
        }
    }

    Connections {
        target: translationController
        // The shown screen is rebuilt so that every text is taken in the new language.
        function onLanguageChanged() {
            mainWindow.setMainLoaderSource(mainLoader.source)
        }
        function onNoLanguageChanged(noLanguageExist) {
            if (noLanguageExist)
                noLanguageDialog.open()
            else
                noLanguageDialog.close()
        }
    }

    Connections {
        target: nfcController
        function onNfcReadSuccessChanged() {
            nfcDialogLoader.iconName = nfcController.nfcReadSuccessfully ? "checkmark.png" : "cancel.png"
            if (nfcDialogLoader.item)
                nfcDialogLoader.item.open()
            else
                nfcDialogLoader.active = true
            nfcCloseTimer.restart()
        }
    }

    Connections {
        target: kx30TelegramManager
        function onPsmDataControllerInitialized() {
            appState.currentScreen = "../qml-psm/MainView.qml"
        }
    }
}
