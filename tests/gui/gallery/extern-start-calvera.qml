import QtQuick 2.15

// The Calvera start screen of the external display, program CORVIDA confirmed, on a
// Calvera in every theme's column (as the internal display's sheet).
Item {
    width: 1280
    height: 800

    // The window's function the media views ask for their file.
    function selectedMediaUrl() { return "file://" + harness.samplePicturePath() }
    function restartUserOperationTimer() {}

    Rectangle {
        anchors.fill: parent
        color: StyleController.backgroundColorExtern
    }

    Loader {
        id: loader

        anchors.fill: parent
    }

    Component.onCompleted: {
        harness.inject(0x08, 0x09, [0x97, 0x01, 5])
        harness.inject(0x08, 0x21, [0x17, 2, 0, 0, 4])
        loader.source = "qrc:/qml-extern/StartViewCalveraExtern.qml"
    }
}
