import QtQuick 2.15
import "../psm-page-items"

PsmAudioSourceChoice {
    id: v
    objectName: "audioSourceSessionView"
    exclusive: true
    headerText: translationController.emptyString + qsTr("Musikquelle Besonnungsstart")
    source: function() { return v.c.audioSourceSession }
    writeSource: function(value) { v.c.audioSourceSession = value }
    sourceNotify: v.c.audioSourceSessionChanged
    volumeRow: v.percentSlider("volume", v.c.sessionStartVolumeChanged,
                               function() { return translationController.emptyString + qsTr("Lautstärke Besonnungsstart") }, 0, 99,
                               function() { return v.c.sessionStartVolume }, function(x) { v.c.sessionStartVolume = x })
}
