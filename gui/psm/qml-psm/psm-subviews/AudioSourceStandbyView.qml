import QtQuick 2.15
import "../psm-page-items"

PsmAudioSourceChoice {
    id: v
    objectName: "audioSourceStandbyView"
    headerText: translationController.emptyString + qsTr("Musikquelle Standby")
    source: function() { return v.c.audioSourceStandby }
    writeSource: function(value) { v.c.audioSourceStandby = value }
    sourceNotify: v.c.audioSourceStandbyChanged
    volumeRow: v.percentSlider("volume", v.c.audioStandbyVolumeChanged,
                               function() { return translationController.emptyString + qsTr("Lautstärke Standby") }, 0, 99,
                               function() { return v.c.audioStandbyVolume }, function(x) { v.c.audioStandbyVolume = x })
}
