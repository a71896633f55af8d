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
                 open: function() { return page.addToSoundStackView("qrc:/qml-psm/psm-subviews/" + url) } }
    }

    // A music-source row: a source chosen on its sub-page shows here at once, until the
    // next answer of the source's paragraph.
    function sourceRow(name, text, url, source, answered) {
        var row = subPageRow(name, text, url, function() {
            return translationController.emptyString + page.c.convertAudioSourceUint8ToQString(source())
        })
        row.chosen = function(value) {
            return translationController.emptyString + page.c.convertAudioSourceUint8ToQString(value)
        }
        row.answered = answered
        return row
    }

    onKeypadAccepted: c.acceptKeypadValue(attributeKeyName, text)

    initialItem: PsmRowList {
        objectName: "soundList"
        rows: [
            page.subPageRow("permitted", function() { return translationController.emptyString + qsTr("Genutzte Musikquellen") },
                            "AudioSourcePermittedView.qml"),
            page.sourceRow("standbySource", function() { return translationController.emptyString + qsTr("Musikquelle Standby") },
                           "AudioSourceStandbyView.qml", function() { return page.c.audioSourceStandby },
                           page.c.audioSourceStandbyChanged),
            page.sourceRow("sessionSource", function() { return translationController.emptyString + qsTr("Musikquelle Besonnungsstart") },
                           "AudioSourceSessionView.qml", function() { return page.c.audioSourceSession },
                           page.c.audioSourceSessionChanged),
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
