import QtQuick 2.15
import "qrc:/qml-custom-helper"
import "qrc:/translations"

// The device-not-ready notice.
Rectangle {
    width: getMainWidth()
    height: getMainHeight()
    color: harness.internalDisplay ? StyleController.backgroundColorIntern : StyleController.backgroundColorExtern

    Error2ModalDialog { id: dialog }

    // Opened once the sheet is in its window.
    Timer { running: true; interval: 50; onTriggered: dialog.open() }
}
