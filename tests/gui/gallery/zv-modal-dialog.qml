import QtQuick 2.15
import "qrc:/qml-intern"
import "qrc:/qml-custom-helper"
import "qrc:/translations"

// The internal display's modal notice over a screen background.
Rectangle {
    id: sheet
    width: 800
    height: 480
    color: StyleController.backgroundColorIntern

    ZvModalDialog {
        id: dialog
        modalWindowIconSource: "qrc:/media-intern/icons/" + StyleController.iconSet + "Icon_Wartung_big.png"
        imageTopMargin: 40
        modalWindowInfoText: TranslationStrings.service_mode
        buttonVisible: true
        buttonText: TranslationStrings.leave
    }

    // Opened once the sheet is in its window.
    Timer { running: true; interval: 50; onTriggered: dialog.open() }
}
