import QtQuick 2.15
import Zv.Controller.AromaSetupController 1.0

// Aroma on and off; the screen has its own controller.
SwitchButtonRow {
    objectName: "aromaSetupView"

    AromaSetupController {
        id: aromaController
    }

    buttons: [
        { name: "aromaOnButton", icon: ["Aroma_on_aktiv.png", "Aroma_on_inaktiv.png"],
          active: function() { return aromaController.aromaState },
          click: function() { aromaController.aromaState = true } },
        { name: "aromaOffButton", icon: ["Aroma_off_aktiv.png", "Aroma_off_inaktiv.png"],
          active: function() { return !aromaController.aromaState },
          click: function() { aromaController.aromaState = false } }
    ]
}
