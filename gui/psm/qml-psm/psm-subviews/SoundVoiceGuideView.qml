import QtQuick 2.15
import "../psm-page-items"

PsmSoundSubView {
    id: v
    objectName: "soundVoiceGuideView"
    headerText: translationController.emptyString + qsTr("Voice Guide")
    rows: [
        { name: "state", kind: "toggle", notify: v.c.voiceGuideStateChanged,
          text: function() { return translationController.emptyString + qsTr("Voice Guide") },
          checked: function() { return v.c.voiceGuideState },
          toggled: function(on) { v.c.setVoiceGuideState(on) }, controllerGivesWay: true },
        v.percentSlider("volume", v.c.voiceGuideVolumeChanged,
                        function() { return translationController.emptyString + qsTr("Lautstärke") }, 0, 100,
                        function() { return v.c.voiceGuideVolume }, function(x) { v.c.setVoiceGuideVolume(x) }),
        v.percentSlider("maxVolume", v.c.voiceGuideMaxVolumeChanged,
                        function() { return translationController.emptyString + qsTr("Maximale Lautstärke") }, 0, 100,
                        function() { return v.c.voiceGuideMaxVolume }, function(x) { v.c.setVoiceGuideMaxVolume(x) }),
        v.percentSlider("treble", v.c.voiceGuideTrebleChanged,
                        function() { return translationController.emptyString + qsTr("Höhen") }, -50, 41,
                        function() { return v.c.voiceGuideTreble }, function(x) { v.c.setVoiceGuideTreble(x) }),
        v.percentSlider("bass", v.c.voiceGuideBassChanged,
                        function() { return translationController.emptyString + qsTr("Bass") }, -50, 41,
                        function() { return v.c.voiceGuideBass }, function(x) { v.c.setVoiceGuideBass(x) })
    ]
}
