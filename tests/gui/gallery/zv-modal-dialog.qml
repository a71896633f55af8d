import QtQuick 2.15
import "qrc:/qml-intern"
import "qrc:/qml-custom-helper"
import "qrc:/translations"

// The internal display's service-mode notice over a screen background, as the display
// opens it: icon and text, no button.
Rectangle {
    id: sheet
    width: 800
    height: 480
    color: StyleController.backgroundColorIntern

    ZvModalDialog {
        id: dialog
        modalWindowIconSource: StyleController.iconSet === "" ? ""
                               : "qrc:/media-intern/icons/" + StyleController.iconSet + "Icon_Wartung_big.png"
        modalWindowInfoText: TranslationStrings.service_mode
    }

    // Opened once the sheet is in its window.
    Timer { running: true; interval: 50; onTriggered: dialog.open() }
}
