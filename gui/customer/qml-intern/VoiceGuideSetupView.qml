import QtQuick 2.15

// Voice guide on and off.
SwitchButtonRow {
    objectName: "voiceGuideSetupView"

    buttons: [
        { name: "voiceGuideOnButton", icon: ["Voiceguide_on_aktiv.png", "Voiceguide_on_inaktiv.png"],
          active: function() { return voiceGuideController.voiceGuideState },
          click: function() { voiceGuideController.voiceGuideState = true } },
        { name: "voiceGuideOffButton", icon: ["Voiceguide_off_aktiv.png", "Voiceguide_off_inaktiv.png"],
          active: function() { return !voiceGuideController.voiceGuideState },
          click: function() { voiceGuideController.voiceGuideState = false } }
    ]
}
