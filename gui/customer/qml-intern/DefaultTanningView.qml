import QtQuick 2.15
import Zv.Controller.EnumProvider 1.0

// The session screen: remaining time, music texts, the stop button (held 3 s) and the
// voice control switch. Without graphical operation the centre column is shown larger.
Item {
    id: session

    objectName: "defaultTanningView"

    // How long STOP must be held before the lamps go off.
    property int stopHoldInterval: 3000
    readonly property string iconRoot: "qrc:/media-intern/icons/" + StyleController.iconSet

    width: parent ? parent.width : 800
    height: parent ? parent.height : 480

    state: kx30TelegramManager.isGraphicalUIActive ? "NORMAL" : "ZOOM"

    states: [
        State {
            name: "NORMAL"
            PropertyChanges { target: centre; anchors.topMargin: 110; anchors.bottomMargin: 110 }
            PropertyChanges { target: logo; height: 65 }
            PropertyChanges { target: timeText; font.pixelSize: 64 }
            PropertyChanges { target: centre; textSize: 29 }
        },
        State {
            name: "ZOOM"
            PropertyChanges { target: centre; anchors.topMargin: 40; anchors.bottomMargin: 40 }
            PropertyChanges { target: logo; height: 65 * 1.4 }
            PropertyChanges { target: timeText; font.pixelSize: 100 }
            PropertyChanges { target: centre; textSize: 47 }
        }
    ]

    transitions: Transition {
        NumberAnimation {
            properties: "anchors.topMargin,anchors.bottomMargin,height,font.pixelSize,textSize"
            duration: 100
            easing.type: Easing.InQuad
        }
    }

    // --- stop (or start again)
    Item {
        id: stopButton

        objectName: "stopButton"
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: 140
        height: 96
        visible: opacity > 0
        opacity: kx30TelegramManager.isGraphicalUIActive ? 1.0 : 0.0

        Behavior on opacity {
            NumberAnimation { duration: 200 }
        }

        ZvButton {
            anchors.fill: parent
            anchorSide: "LEFT"
            imageAnchorSide: "TOP"
            imageTopMargin: 8
            textBottomMargin: 8
            active: true
            fontSize: 22
            buttonText: defaultTanningController.lampsOff ? translationController.emptyString + qsTr("START")
                                                           : translationController.emptyString + qsTr("STOP")
            imageSource: session.iconRoot + (defaultTanningController.lampsOff ? "start_tanning.png" : "stop_tanning.png")
        }

        MouseArea {
            objectName: "stopArea"
            anchors.fill: parent
            enabled: stopButton.opacity === 1.0

            onPressed: {
                if (defaultTanningController.lampsOff) {
                    kx30TelegramManager.sendLampsOn()
                } else {
                    kx30TelegramManager.onVoiceGuideTrackToPlay(EnumProviderClass.BODY_LAMPS_OFF)
                    stopTimer.start()
                }
            }
            onReleased: stopTimer.stop()
            onCanceled: stopTimer.stop()
        }

        Timer {
            id: stopTimer

            interval: session.stopHoldInterval
            repeat: false
            onTriggered: kx30TelegramManager.sendLampsOff()
        }
    }

    // --- voice control
    ZvBorderButton {
        id: voiceControlButton

        objectName: "voiceControlButton"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        buttonWidth: 140
        buttonHeight: 96
        width: 140
        height: 96
        anchorSide: "RIGHT"
        active: kx30TelegramManager.voiceControl
        imageSource: session.iconRoot + (active ? "eva_tanning_active.png" : "eva_tanning_inactive.png")
        visible: kx30TelegramManager.hasVoiceControl && kx30TelegramManager.isGraphicalUIActive

        onClicked: kx30TelegramManager.setVoiceControl(!kx30TelegramManager.voiceControl)
    }

    // --- centre column
    Column {
        id: centre

        property real textSize: 29

        objectName: "centreColumn"
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.left: stopButton.right
        anchors.right: voiceControlButton.left
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        spacing: 4

        Image {
            id: logo

            objectName: "sessionLogo"
            anchors.horizontalCenter: parent.horizontalCenter
            height: 65
            width: parent.width
            fillMode: Image.PreserveAspectFit
            sourceSize.height: height
            source: "qrc:/media-intern/logos/" + StyleController.iconSet
                    + deviceInfoController.customerVariantString + "logo_tanning.svg"
        }

        Text {
            id: timeText

            objectName: "timerText"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: defaultTanningController.timerTime
            font.family: StyleController.font1
            font.pixelSize: 64
            color: StyleController.backgroundFontColorIntern
        }

        Repeater {
            model: [
                { name: "audioDirText", text: defaultTanningController.audioDir },
                { name: "interpreterText", text: defaultTanningController.musicInterpreter },
                { name: "titleText", text: defaultTanningController.musicTitel }
            ]

            // Folder, artist and title come from outside: plain text only.
            Text {
                objectName: modelData.name
                width: centre.width
                horizontalAlignment: Text.AlignHCenter
                text: modelData.text
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.family: StyleController.font1
                font.pixelSize: centre.textSize
                color: StyleController.backgroundFontColorIntern
            }
        }
    }
}
