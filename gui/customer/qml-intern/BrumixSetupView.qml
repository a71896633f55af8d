import QtQuick 2.15
import Zv.Controller.EnumProvider 1.0
import Zv.Controller.BrumixSetupController 1.0

// Spray mist: full, body, face or off; the screen has its own controller.
SwitchButtonRow {
    id: brumixView

    objectName: "brumixSetupView"
    buttonWidth: 160

    BrumixSetupController {
        id: brumixController
    }

    function entry(name, icon, value) {
        return { name: name, icon: icon,
                 active: function() { return brumixController.brumixIntensity === value },
                 click: function() { brumixController.setBrumixIntensity(value) } }
    }

    buttons: [
        entry("brumixFullButton", ["Icon_Brumix_full_aktiv.png", "Icon_Brumix_full_inaktiv.png"], EnumProviderClass.BRUMIXFULL),
        entry("brumixBodyButton", ["Icon_Brumix_body_aktiv.png", "Icon_Brumix_body_inaktiv.png"], EnumProviderClass.BRUMIXBODY),
        entry("brumixFaceButton", ["Icon_Brumix_face_aktiv.png", "Icon_Brumix_face_inaktiv.png"], EnumProviderClass.BRUMIXFACE),
        entry("brumixOffButton", ["Icon_Brumix_off_aktiv.png", "Icon_Brumix_off_inaktiv.png"], EnumProviderClass.BRUMIXOFF)
    ]
}
