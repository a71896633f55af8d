import QtQuick 2.15
import "../psm-page-items"

PsmSoundSubView {
    id: v
    objectName: "audioSourcePermittedView"
    headerText: translationController.emptyString + qsTr("Genutzte Musikquellen")
    rows: [
        { name: "sdCard", kind: "toggle", notify: v.c.permittedSourceSdCardChanged,
          text: function() { return translationController.emptyString + qsTr("Interne Musik (SD-Karte)") },
          checked: function() { return v.c.permittedSourceSdCard !== 0 },
          toggled: function(on) { v.c.permittedSourceSdCard = on ? 1 : 0 }, controllerGivesWay: true },
        { name: "studioChannel", kind: "toggle", notify: v.c.permittedSourceStudioChannelChanged,
          text: function() { return translationController.emptyString + qsTr("Studiokanal") },
          checked: function() { return v.c.permittedSourceStudioChannel !== 0 },
          toggled: function(on) { v.c.permittedSourceStudioChannel = on ? 1 : 0 }, controllerGivesWay: true },
        { name: "bluetooth", kind: "toggle", notify: v.c.permittedSourceLineInChanged,
          text: function() { return translationController.emptyString + qsTr("Bluetooth®") },
          checked: function() { return v.c.permittedSourceLineIn !== 0 },
          toggled: function(on) { v.c.permittedSourceLineIn = on ? 1 : 0 }, controllerGivesWay: true },
        v.percentSlider("treble", v.c.audioTrebleChanged,
                        function() { return translationController.emptyString + qsTr("Höhen") }, 0, 99,
                        function() { return v.c.audioTreble }, function(x) { v.c.audioTreble = x }),
        v.percentSlider("bass", v.c.audioBassChanged,
                        function() { return translationController.emptyString + qsTr("Bass") }, 0, 99,
                        function() { return v.c.audioBass }, function(x) { v.c.audioBass = x })
    ]
}
