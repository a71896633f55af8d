import QtQuick 2.15
import "../psm-page-items"

PsmSoundSubView {
    id: v
    objectName: "soundSdCardView"
    headerText: translationController.emptyString + qsTr("Interne Musik (SD-Karte)")
    rows: [
        v.percentSlider("maxVolume", v.c.sdCardMaxVolumeChanged,
                        function() { return translationController.emptyString + qsTr("Maximale Lautstärke") }, 0, 100,
                        function() { return v.c.sdCardMaxVolume }, function(x) { v.c.setSdCardMaxVolume(x) }),
        v.percentSlider("treble", v.c.sdCardTrebleChanged,
                        function() { return translationController.emptyString + qsTr("Höhen") }, -50, 41,
                        function() { return v.c.sdCardTreble }, function(x) { v.c.setSdCardTreble(x) }),
        v.percentSlider("bass", v.c.sdCardBassChanged,
                        function() { return translationController.emptyString + qsTr("Bass") }, -50, 41,
                        function() { return v.c.sdCardBass }, function(x) { v.c.setSdCardBass(x) })
    ]
}
