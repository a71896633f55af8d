import QtQuick 2.15
import Zv.Controller.EnumProvider 1.0
import "../translations"
import "../qml-custom-helper"

// The comfort settings before a session. Every control sends its request through the
// comfort controller and shows what the controller reports back; a switch or slider
// shows the customer's choice until the next record of its value. Without a change for
// returnInterval the start screen comes back.
Item {
    id: screen

    property int returnInterval: 30000
    readonly property string iconFolder: "qrc:/media-extern/icons/" + StyleController.iconSet
    readonly property int rowHeight: 144
    readonly property int gap: 10

    width: getMainWidth()
    height: getMainHeight()

    function userAction() {
        returnTimer.restart()
    }

    Timer {
        id: returnTimer

        objectName: "returnTimer"
        interval: screen.returnInterval
        running: true
        repeat: false
        onTriggered: showStartView()
    }

    Column {
        anchors.fill: parent
        anchors.margins: 10
        spacing: screen.gap

        // ---- row 1: back, music source, NFC
        Row {
            spacing: screen.gap
            height: screen.rowHeight

            CustomButton {
                width: screen.rowHeight
                height: screen.rowHeight
                active: true
                imageSource: screen.iconFolder + "back.svg"
                imageAnchorSide: "CENTERIN"

                MouseArea {
                    objectName: "backButton"
                    anchors.fill: parent
                    onClicked: showStartView()
                }
            }

            CustomConfigMenuRect {
                objectName: "musicPanel"
                width: screen.width - 2 * screen.rowHeight - 2 * screen.gap - 20
                height: screen.rowHeight
                rectImageSource: screen.iconFolder + "music_source.svg"

                Row {
                    anchors.left: parent.left
                    anchors.leftMargin: screen.rowHeight + 20
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    height: parent.height - 20

                    Repeater {
                        model: [
                            { "name": "musicBluetooth", "image": "bluetooth", "value": EnumProviderClass.COMFORTBLUETOOTH },
                            { "name": "musicSdCard", "image": "internal_music", "value": EnumProviderClass.COMFORTSDCARD },
                            { "name": "musicStudio", "image": "studio_music", "value": EnumProviderClass.COMFORTSTUDIOCHANNEL },
                            { "name": "musicMute", "image": "mute_music", "value": EnumProviderClass.AUDIOOFF }
                        ]

                        delegate: CustomConfigMenuButton {
                            objectName: modelData.name
                            width: parent.width / 4
                            height: parent.height
                            imageSourceActive: screen.iconFolder + modelData.image + "_active.svg"
                            imageSourceInactive: screen.iconFolder + modelData.image + "_inactive.svg"
                            active: comfortSetupController.audioSourceState === modelData.value
                            onClicked: {
                                screen.userAction()
                                if (modelData.value === EnumProviderClass.COMFORTBLUETOOTH)
                                    comfortSetupController.setBluetooth(true)
                                else
                                    comfortSetupController.setAudioSourceState(modelData.value)
                            }
                        }
                    }
                }
            }

            CustomButton {
                width: screen.rowHeight
                height: screen.rowHeight
                active: true
                imageSource: screen.iconFolder + "nfc.svg"
                imageAnchorSide: "CENTERIN"
                // The symbol is drawn large for the NFC screen; here it fits the button.
                buttonImage.sourceSize.width: 96
                buttonImage.sourceSize.height: 96

                MouseArea {
                    objectName: "nfcButton"
                    anchors.fill: parent
                    onClicked: {
                        screen.userAction()
                        appState.currentScreen = "NfcConnectionViewExt.qml"
                    }
                }
            }
        }

        // ---- row 2: face tanner, Beauty Light, voice guide
        Row {
            spacing: screen.gap
            height: screen.rowHeight

            Repeater {
                model: [
                    { "name": "faceTanner", "image": "tanning.svg", "property": "faceTanner", "setter": "setFaceTanner" },
                    { "name": "beautyLight", "image": "led.svg", "property": "beautyLight", "setter": "setBeautyLight" },
                    { "name": "voiceGuide", "image": "voice_guide.svg", "property": "voiceGuide", "setter": "setVoiceGuide" }
                ]

                delegate: ComfortTogglePanel {
                    width: (screen.width - 20 - 2 * screen.gap) / 3
                    height: screen.rowHeight
                    toggleName: modelData.name
                    rectImageSource: screen.iconFolder + modelData.image
                    propertyName: modelData.property
                    setterName: modelData.setter
                    onChanged: screen.userAction()
                }
            }
        }

        // ---- row 3: face and body fans
        CustomConfigMenuRect {
            width: screen.width - 20
            height: screen.rowHeight
            rectImageSource: screen.iconFolder + "fan.svg"

            Row {
                anchors.left: parent.left
                anchors.leftMargin: screen.rowHeight + 20
                anchors.right: parent.right
                anchors.rightMargin: 20
                anchors.verticalCenter: parent.verticalCenter
                spacing: 20

                ComfortLevelSlider {
                    objectName: "faceFanSlider"
                    width: (parent.width - parent.spacing) / 2
                    height: screen.rowHeight - 30
                    decreaseImageSourcePath: screen.iconFolder + "fan_face.svg"
                    levelProperty: "faceFanLevel"
                    onLevelRequested: {
                        screen.userAction()
                        comfortSetupController.setFaceFanLevel(level)
                    }
                }

                ComfortLevelSlider {
                    objectName: "bodyFanSlider"
                    width: (parent.width - parent.spacing) / 2
                    height: screen.rowHeight - 30
                    decreaseImageSourcePath: screen.iconFolder + "fan_body.svg"
                    levelProperty: "bodyFanLevel"
                    onLevelRequested: {
                        screen.userAction()
                        comfortSetupController.setBodyFanLevel(level)
                    }
                }
            }
        }

        // ---- row 4: climate
        CustomConfigMenuRect {
            width: screen.width - 20
            height: screen.rowHeight
            rectImageSource: screen.iconFolder + "temperature.svg"

            ComfortLevelSlider {
                objectName: "kalvorSlider"
                anchors.left: parent.left
                anchors.leftMargin: screen.rowHeight + 20
                anchors.right: parent.right
                anchors.rightMargin: 20
                anchors.verticalCenter: parent.verticalCenter
                height: screen.rowHeight - 30
                decreaseImageSourcePath: screen.iconFolder + "temperature_min.svg"
                increaseImageSourcePath: screen.iconFolder + "temperature_max.svg"
                levelProperty: "kalvorLevel"
                onLevelRequested: {
                    screen.userAction()
                    comfortSetupController.setKalvorLevel(level)
                }
            }
        }

        // ---- row 5: mist and aroma
        Row {
            spacing: screen.gap
            height: screen.rowHeight

            CustomConfigMenuRect {
                width: (screen.width - 20 - screen.gap) * 2 / 3
                height: screen.rowHeight
                rectImageSource: screen.iconFolder + "brumix.svg"

                Row {
                    anchors.left: parent.left
                    anchors.leftMargin: screen.rowHeight + 20
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    height: parent.height - 20

                    Repeater {
                        model: [
                            { "name": "brumixFull", "image": "brumix_full", "value": EnumProviderClass.COMFORTBRUMIXFULL },
                            { "name": "brumixBody", "image": "brumix_body", "value": EnumProviderClass.COMFORTBRUMIXBODY },
                            { "name": "brumixFace", "image": "brumix_face", "value": EnumProviderClass.COMFORTBRUMIXFACE },
                            { "name": "brumixOff", "image": "brumix_off", "value": EnumProviderClass.BRUMIXOFF }
                        ]

                        delegate: CustomConfigMenuButton {
                            objectName: modelData.name
                            width: parent.width / 4
                            height: parent.height
                            imageSourceActive: screen.iconFolder + modelData.image + "_active.svg"
                            imageSourceInactive: screen.iconFolder + modelData.image + "_inactive.svg"
                            active: comfortSetupController.brumixIntensity === modelData.value
                            onClicked: {
                                screen.userAction()
                                comfortSetupController.setBrumixIntensity(modelData.value)
                            }
                        }
                    }
                }
            }

            ComfortTogglePanel {
                width: (screen.width - 20 - screen.gap) / 3
                height: screen.rowHeight
                toggleName: "aroma"
                rectImageSource: screen.iconFolder + "aroma.svg"
                propertyName: "aromaState"
                setterName: "setAromaState"
                onChanged: screen.userAction()
            }
        }
    }
}
