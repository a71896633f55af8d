import QtQuick 2.15
import "../psm-page-items"

PsmSoundSubView {
    id: v
    objectName: "soundStudioChannelView"
    headerText: translationController.emptyString + qsTr("Studiokanäle")

    // Most channels by control: BCD 16, pulse 32, decimal 4.
    function maxChannels() {
        return v.c.channelControl === 0 ? 16 : (v.c.channelControl === 1 ? 32 : 4)
    }
    function controlText() {
        switch (v.c.channelControl) {
        case 0: return "BCD"
        case 1: return translationController.emptyString + qsTr("Puls")
        case 2: return translationController.emptyString + qsTr("Dezimal")
        default: return ""
        }
    }
    function channelKeypad(header, key, max) {
        return v.page.openKeypad({ "keypadHeaderText": header,
                                   "infoText": translationController.emptyString + qsTr("Studiokanal eingeben"),
                                   "inputMask": "00;_", "inputValidator": /^[0-9]*[_\s]*$/, "inputMaxValue": max,
                                   "inputTextFieldWidth": Math.round(getMainWidth() * 0.10937),
                                   "attributeKeyName": key }, "Could not create keypad view!")
    }

    rows: [
        { name: "control", kind: "link", notify: v.c.channelControlChanged,
          text: function() { return translationController.emptyString + qsTr("Ansteuerung der Studiokanäle") },
          value: function() { return v.controlText() },
          open: function() { v.page.addToStack("qrc:/qml-psm/psm-subviews/SelectStudioChannelControlView.qml") } },
        { name: "amount", kind: "link", notify: v.c.amountStudioChannelChanged,
          text: function() { return translationController.emptyString + qsTr("Anzahl Studiokanäle") },
          value: function() { return "" + v.c.amountStudioChannel },
          entered: function(typed) { return v.page.keypadEntered("amountStudioChannel", typed, String) },
          open: function() {
              return v.page.openKeypad({ "keypadHeaderText": translationController.emptyString + qsTr("Anzahl der Studiokanäle"),
                                         "infoText": (translationController.emptyString + qsTr("Anzahl der Studiokanäle eingeben. (Max. %1)")).arg(v.maxChannels()),
                                         "inputMask": "00;_", "inputValidator": /^[0-9]*[_\s]*$/, "inputMaxValue": v.maxChannels(),
                                         "inputTextFieldWidth": Math.round(getMainWidth() * 0.10937),
                                         "attributeKeyName": "amountStudioChannel" }, "Could not create keypad view!")
          } },
        { name: "standby", kind: "link", notify: v.c.audioChannelStandbyChanged,
          text: function() { return translationController.emptyString + qsTr("Studiokanal Standby") },
          value: function() { return "" + v.c.audioChannelStandby },
          entered: function(typed) { return v.page.keypadEntered("audioSourceStandby", typed, String) },
          open: function() { return v.channelKeypad(translationController.emptyString + qsTr("Studiokanal Standby"),
                                             "audioSourceStandby", v.c.amountStudioChannel) } },
        { name: "sessionStart", kind: "link", notify: v.c.audioChannelSessionStartChanged,
          text: function() { return translationController.emptyString + qsTr("Start Studiokanal Besonnung") },
          value: function() { return "" + v.c.audioChannelSessionStart },
          entered: function(typed) { return v.page.keypadEntered("audioSourceSessionStart", typed, String) },
          open: function() { return v.channelKeypad(translationController.emptyString + qsTr("Studiokanal Besonnung"),
                                             "audioSourceSessionStart", v.c.amountStudioChannel) } },
        v.percentSlider("maxVolume", v.c.studioChannelMaxVolumeChanged,
                        function() { return translationController.emptyString + qsTr("Maximale Lautstärke") }, 0, 100,
                        function() { return v.c.studioChannelMaxVolume }, function(x) { v.c.setStudioChannelMaxVolume(x) }),
        v.percentSlider("treble", v.c.studioChannelTrebleChanged,
                        function() { return translationController.emptyString + qsTr("Höhen") }, -50, 41,
                        function() { return v.c.studioChannelTreble }, function(x) { v.c.setStudioChannelTreble(x) }),
        v.percentSlider("bass", v.c.studioChannelBassChanged,
                        function() { return translationController.emptyString + qsTr("Bass") }, -50, 41,
                        function() { return v.c.studioChannelBass }, function(x) { v.c.setStudioChannelBass(x) })
    ]
}
