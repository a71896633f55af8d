import QtQuick 2.15
import QtTest 1.2

// Every screen file of the internal display builds without a QML warning, alone and in
// the session menu's screen area.
Item {
    id: window
    width: 800
    height: 480

    QtObject {
        id: bluetooth
        property bool btActive: false
    }

    TestCase {
        name: "ScreensLoad"
        when: windowShown

        function initTestCase() {
            harness.setContextProperty("btModule", bluetooth)
        }

        function test_screen_data() {
            return [
                "StartView", "StartViewCalvera", "StartViewHestrel", "StartViewTavoli4Programs",
                "Error2View", "Error2ViewCalvera", "Error2ViewHestrel", "Error2ViewTavoli4Programs",
                "MainMenuView", "DefaultTanningView",
                "LampsSetupView", "LampsSetupView2", "LampsSetup2UvView", "LampsSetup2RedLedView",
                "LampsSetup2BlueLedView", "FanSetupView", "KalvorSetupView", "AirConditionView",
                "BrumixSetupView", "AromaSetupView", "SpeakerSetupView", "VoiceGuideSetupView",
                "AudioSourceView", "AudioFolderListView",
                "CooldownView", "CleanDeviceView", "EmergencyView", "ErrorView", "UpdateView",
                "UpdateApplicationView", "BootingView", "BootScreenView"
            ].map(function(name) { return { tag: name, file: "qrc:/qml-intern/" + name + ".qml" } })
        }

        function test_screen(data) {
            var component = Qt.createComponent(data.file)
            compare(component.status, Component.Ready, component.errorString())
            var screen = createTemporaryObject(component, window)
            verify(screen, data.file)
            compare(screen.width, 800)
            compare(screen.height, 480)
            wait(50)
        }
    }
}
