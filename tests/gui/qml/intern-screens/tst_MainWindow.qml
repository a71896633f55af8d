import QtQuick 2.15
import QtTest 1.2

// The internal display's window: the screen the state machine chooses, the fallback to
// the error screen, rebuilding on a language change, the key sound of every touch, the
// background and the notices.
Item {
    id: window
    width: 800
    height: 480

    QtObject {
        id: bluetooth
        property bool btActive: false
    }

    SignalSpy {
        id: loads
        signalName: "loaded"
    }

    ScreenTestCase {
        name: "MainWindow"

        property var main: null

        function initTestCase() {
            harness.setContextProperty("btModule", bluetooth)
            var component = Qt.createComponent("qrc:/qml-intern/main.qml")
            compare(component.status, Component.Ready, component.errorString())
            main = component.createObject(null)
            verify(main)
            tryCompare(main, "visible", true)
        }
        function cleanupTestCase() {
            main.destroy()
        }
        function init() {
            tanningStatus("F")
            translationController.onSetLanguage(0)
            appState.serviceModeStarted = false
            harness.clearSent()
        }
        function show(file) {
            appState.currentScreen = ""
            appState.currentScreen = file
            tryCompare(main, "loadedScreen", file.substring(file.lastIndexOf("/") + 1))
            tryCompare(main, "mainLoaderStatus", Loader.Ready)
            return findByName(main.contentItem, "mainLoader").item
        }

        function test_showsTheChosenScreen() {
            var screen = show("CooldownView.qml")
            compare(screen.objectName, "cooldownView")
            screen = show("EmergencyView.qml")
            compare(screen.objectName, "emergencyView")
        }

        function test_brokenScreenFallsBackToTheErrorScreen() {
            ignoreWarning(new RegExp(".*NoSuchScreen\\.qml.*"))
            appState.currentScreen = "NoSuchScreen.qml"
            tryCompare(main, "loadedScreen", "ErrorView.qml")
            tryCompare(main, "mainLoaderStatus", Loader.Ready)
        }

        // An error screen that cannot be loaded is not tried again and again.
        function test_noReloadLoop() {
            ignoreWarning(new RegExp(".*nowhere/ErrorView\\.qml.*"))
            appState.currentScreen = "nowhere/ErrorView.qml"
            wait(100)
            compare(main.loadedScreen, "ErrorView.qml")
            compare(main.mainLoaderStatus, Loader.Error)
            show("CooldownView.qml")
        }

        // Screen changes back to back (reports of a main control in trouble): nothing is
        // built while they come, then the newest screen, once; a burst that ends on the
        // screen shown builds nothing.
        function test_burstOfScreenChangesLoadsTheNewestOnce() {
            var first = show("CooldownView.qml")
            var loader = findByName(main.contentItem, "mainLoader")
            loads.target = loader
            loads.clear()
            for (var i = 0; i < 300; ++i)
                appState.currentScreen = i % 2 ? "StartView.qml" : "ErrorView.qml"
            appState.currentScreen = "EmergencyView.qml"
            compare(loads.count, 0)
            verify(loader.item === first)
            tryVerify(function() { return !appState.screenChangePending })
            compare(loads.count, 1)
            compare(main.loadedScreen, "EmergencyView.qml")
            compare(loader.item.objectName, "emergencyView")

            var emergency = loader.item
            for (i = 0; i < 300; ++i)
                appState.currentScreen = i % 2 ? "EmergencyView.qml" : "ErrorView.qml"
            compare(appState.currentScreen, "EmergencyView.qml")
            tryVerify(function() { return !appState.screenChangePending })
            compare(loads.count, 1)
            verify(loader.item === emergency)
        }

        function test_languageChangeRebuildsTheScreen() {
            var before = show("EmergencyView.qml")
            compare(findByName(before, "emergencyText").text, "NOTFALL AUS!")
            translationController.onSetLanguage(1)
            tryVerify(function() { return findByName(main.contentItem, "mainLoader").item !== before })
            var after = findByName(main.contentItem, "mainLoader").item
            compare(after.objectName, "emergencyView")
            compare(findByName(after, "emergencyText").text, "EMERGENCY STOP!")
        }

        // The press reaches the control under the finger and gives the key sound; during a
        // session it also reduces the red light.
        function test_touchGivesKeySound_data() {
            return [
                { tag: "standby", session: false, extra: [] },
                { tag: "session", session: true, extra: ["b1: 1d c9"] }
            ]
        }
        function test_touchGivesKeySound(data) {
            var screen = show("CleanDeviceView.qml")
            if (data.session)
                tanningStatus("B")
            wait(600)   // past the rate limits of earlier touches
            harness.clearSent()
            click(findByName(screen, "okArea"))
            var sent = sentList()
            compare(sent.filter(function(e) { return e === "a3: " }).length, 1)
            verify(sent.indexOf("b1: 0c 81") !== -1, sent.join(","))
            for (var i = 0; i < data.extra.length; ++i)
                verify(sent.indexOf(data.extra[i]) !== -1, sent.join(","))
            if (!data.session)
                compare(sent.length, 2)
        }

        // The default start screen and its device-not-ready copy are black on Pellix and on
        // Trevan with a GUI device of GP version 3; every other screen has the theme's.
        function test_startScreenBackground_data() {
            return [
                { tag: "Tavoli", model: 1, gp: 0, file: "StartView.qml", black: false },
                { tag: "Pellix", model: 6, gp: 0, file: "StartView.qml", black: true },
                { tag: "Pellix error-2", model: 6, gp: 0, file: "Error2View.qml", black: true },
                { tag: "Trevan GP version 3", model: 8, gp: 3, file: "StartView.qml", black: true },
                { tag: "Trevan GP version 3, error-2", model: 8, gp: 3, file: "Error2View.qml", black: true },
                { tag: "Trevan GP version 1", model: 8, gp: 1, file: "StartView.qml", black: false },
                { tag: "Pellix, Calvera screen", model: 6, gp: 0, file: "StartViewCalvera.qml", black: false }
            ]
        }
        function test_startScreenBackground(data) {
            paragraph(407, [data.model])
            paragraph(422, [data.gp])
            show("CooldownView.qml")
            show(data.file)
            var background = findByName(main.contentItem, "mainBackground")
            if (data.black)
                compare(String(background.color), "#000000")
            else
                compare(background.color, StyleController.backgroundColorIntern)
            show("CooldownView.qml")
            compare(background.color, StyleController.backgroundColorIntern)
            paragraph(422, [0])
        }

        function test_serviceModeNotice() {
            var notice = mainDialog("serviceModeDialog")
            verify(!notice.opened)
            appState.serviceModeStarted = true
            tryCompare(notice, "opened", true)
            compare(notice.modalWindowInfoText, "Service Modus")
            appState.serviceModeStarted = false
            tryCompare(notice, "opened", false)
        }

        function test_noLanguageNotice() {
            var notice = mainDialog("noLanguageDialog")
            translationController.onSetLanguage(63)
            tryCompare(notice, "opened", true)
            translationController.onSetLanguage(0)
            tryCompare(notice, "opened", false)
        }

        // The NFC result: its picture, open for the close time after the last result.
        function test_nfcResult() {
            compare(main.nfcDialogCloseInterval, 3000)
            main.nfcDialogCloseInterval = 800
            report(0xB1, [0x01])             // card read
            var loader = findByName(main.contentItem, "nfcDialogLoader")
            tryVerify(function() { return loader.item !== null && loader.item.opened })
            verify(String(loader.item.modalWindowIconSource).indexOf("checkmark.png") !== -1)
            wait(500)
            report(0xB1, [0x02])             // card rejected, within the close time
            verify(String(loader.item.modalWindowIconSource).indexOf("cancel.png") !== -1)
            wait(500)
            verify(loader.item.opened)       // 1000 ms after the first, 500 after the second
            tryCompare(loader.item, "opened", false, 1000)
        }

        // The NFC dialog's face lies inside the window, centred, not in the corner of the
        // loader that creates it.
        function test_nfcDialogCentred() {
            report(0xB1, [0x01])
            var loader = findByName(main.contentItem, "nfcDialogLoader")
            tryVerify(function() { return loader.item !== null && loader.item.opened })
            var face = loader.item.background
            var topLeft = face.mapToItem(null, 0, 0)
            verify(face.width > 0 && face.width <= main.width, "width " + face.width)
            verify(face.height > 0 && face.height <= main.height, "height " + face.height)
            fuzzyCompare(topLeft.x, (main.width - face.width) / 2, 1)
            fuzzyCompare(topLeft.y, (main.height - face.height) / 2, 1)
            loader.item.close()
        }

        // Popups are not items: find them among the window's objects.
        function mainDialog(name) {
            var list = main.data
            for (var i = 0; i < list.length; ++i) {
                if (list[i].objectName === name)
                    return list[i]
            }
            verify(false, "no " + name)
            return null
        }
    }
}
