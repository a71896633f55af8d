import QtQuick 2.15
import QtQuick.Controls 2.15
import Zv.Controller.EnumProvider 1.0

// Lamps of devices with the two-level lamp screen: UV lamps, red LEDs and blue LEDs,
// each opening a page of sliders. The customer returns through the session menu.
Item {
    id: lampsView

    objectName: "lampsSetupView2"

    width: parent ? parent.width : 800
    height: parent ? parent.height : 480

    readonly property var lampPages: [
        { name: "uvButton", icon: "uv_tan.png", page: "LampsSetup2UvView.qml",
          track: EnumProviderClass.TANNING_LAMPS_SELECTED, shown: function() { return true } },
        { name: "redLedButton", icon: "red_led_tan.png", page: "LampsSetup2RedLedView.qml",
          track: EnumProviderClass.RED_LEDS_SELECTED, shown: function() { return lampsSetupController.ledLampValid } },
        { name: "blueLedButton", icon: "blue_led_tan.png", page: "LampsSetup2BlueLedView.qml",
          track: EnumProviderClass.BLUE_LEDS_SELECTED, shown: function() { return lampsSetupController.activeLightValid } }
    ]

    // The page on top of the stack (tests read it).
    readonly property int depth: stack.depth

    StackView {
        id: stack

        objectName: "lampStack"
        anchors.fill: parent
        initialItem: choicePage

        pushEnter: null
        pushExit: null
        popEnter: null
        popExit: null
    }

    Component {
        id: choicePage

        SetupScreen {
            Row {
                anchors.centerIn: parent
                spacing: 40

                Repeater {
                    model: lampsView.lampPages.length

                    ZvMenuButton {
                        readonly property var entry: lampsView.lampPages[index]

                        objectName: entry.name
                        width: 168
                        height: 168
                        anchorSide: "CENTER"
                        imageSource: "qrc:/media-intern/icons/" + StyleController.iconSet + entry.icon
                        visible: entry.shown()

                        onClicked: {
                            kx30TelegramManager.onVoiceGuideTrackToPlay(entry.track)
                            stack.push(Qt.resolvedUrl(entry.page))
                        }
                    }
                }
            }
        }
    }
}
