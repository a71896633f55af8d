import QtQuick 2.15
import "qrc:/qml-custom-helper"
import "qrc:/translations"

// The current-reports popup with three reports of the main control (second error list).
Rectangle {
    width: getMainWidth()
    height: getMainHeight()
    color: harness.internalDisplay ? StyleController.backgroundColorIntern : StyleController.backgroundColorExtern

    ErrorCurrentPopup { id: popup }

    Component.onCompleted: harness.inject(0x08, 0x25, [0x01, 0x2D, 0x00, 0x65, 0x02, 0x58])

    // Opened once the sheet is in its window.
    Timer { running: true; interval: 50; onTriggered: popup.open() }
}
