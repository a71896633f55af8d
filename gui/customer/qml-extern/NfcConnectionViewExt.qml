import QtQuick 2.15
import Zv.Controller.EnumProvider 1.0
import "../qml-custom-helper"

// Asks the customer to hold the NFC card to the reader. A card result leads back to the
// comfort settings; without one the start screen returns after returnInterval.
Item {
    id: screen

    property int returnInterval: 30000
    readonly property string iconFolder: "qrc:/media-extern/icons/" + StyleController.iconSet

    width: getMainWidth()
    height: getMainHeight()

    Component.onCompleted: kx30TelegramManager.onVoiceGuideTrackToPlay(EnumProviderClass.COMFORT_SETUP_NFC_ENTER)
    Component.onDestruction: kx30TelegramManager.onVoiceGuideTrackToPlay(EnumProviderClass.COMFORT_SETUP_NFC_LEAVE)

    Timer {
        objectName: "returnTimer"
        interval: screen.returnInterval
        running: true
        repeat: false
        onTriggered: showStartView()
    }

    Connections {
        target: nfcController
        function onNfcReadSuccessChanged() {
            appState.currentScreen = "ComfortSetupViewExt.qml"
        }
    }

    CustomButton {
        x: 10
        y: 10
        width: 144
        height: 144
        active: true
        imageSource: screen.iconFolder + "back.svg"
        imageAnchorSide: "CENTERIN"

        MouseArea {
            objectName: "backButton"
            anchors.fill: parent
            onClicked: {
                if (!kx30TelegramManager.isTanningSession)
                    appState.currentScreen = "ComfortSetupViewExt.qml"
            }
        }
    }

    Image {
        id: nfcSymbol

        anchors.verticalCenter: parent.verticalCenter
        x: parent.width * 0.14
        width: parent.height * 0.5
        height: width
        sourceSize.width: width
        sourceSize.height: height
        source: screen.iconFolder + "nfc.svg"
        fillMode: Image.PreserveAspectFit
    }

    Image {
        anchors.verticalCenter: parent.verticalCenter
        anchors.left: nfcSymbol.right
        anchors.leftMargin: parent.width * 0.08
        width: parent.width * 0.36
        height: parent.height * 0.5
        sourceSize.width: width
        sourceSize.height: height
        source: screen.iconFolder + "smartcard.png"
        fillMode: Image.PreserveAspectFit
    }
}
