import QtQuick 2.15
import "psm-page-items"

// "Sound": music sources, volumes and tone, studio channels, Bluetooth and voice guide.
PsmPage {
    id: page

    objectName: "soundView"
    controller: soundControllerPsm

    readonly property var c: soundControllerPsm

    function popSoundStackView() {
        page.backButtonClicked()
    }

    function addToSoundStackView(item) {
        return page.addToStack(item, { "page": page })
    }

    function subPageRow(name, text, url, value) {
        return { name: name, kind: "link", text: text, value: value,
                 open: function() { page.addToSoundStackView("qrc:/qml-psm/psm-subviews/" + url) } }
    }

    onKeypadAccepted: c.acceptKeypadValue(attributeKeyName, text)

    initialItem: PsmRowList {
        objectName: "soundList"
        rows: [
            page.subPageRow("permitted", function() { return translationController.emptyString + qsTr("Genutzte Musikquellen") },
                            "AudioSourcePermittedView.qml"),
            page.subPageRow("standbySource", function() { return translationController.emptyString + qsTr("Musikquelle Standby") },
                            "AudioSourceStandbyView.qml",
                            function() { return translationController.emptyString + page.c.convertAudioSourceUint8ToQString(page.c.audioSourceStandby) }),
            page.subPageRow("sessionSource", function() { return translationController.emptyString + qsTr("Musikquelle Besonnungsstart") },
                            "AudioSourceSessionView.qml",
                            function() { return translationController.emptyString + page.c.convertAudioSourceUint8ToQString(page.c.audioSourceSession) }),
            page.subPageRow("sdCard", function() { return translationController.emptyString + qsTr("Interne Musik (SD-Karte)") },
                            "SoundSdCardView.qml"),
            page.subPageRow("studioChannels", function() { return translationController.emptyString + qsTr("Studiokanäle") },
                            "SoundStudioChannelView.qml"),
            page.subPageRow("bluetooth", function() { return translationController.emptyString + qsTr("Bluetooth®") },
                            "SoundBluetoothView.qml"),
            page.subPageRow("voiceGuide", function() { return "VOICE GUIDE" }, "SoundVoiceGuideView.qml")
        ]
    }
}
