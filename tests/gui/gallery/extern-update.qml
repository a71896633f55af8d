import QtQuick 2.15

// The update progress of the external display, as the main control reports it while it
// updates a unit: software id 1510983, version 24.112, 42 %.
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
        // Id low byte first, minor and major version, one unused byte, the percentage.
        harness.inject(0x08, 0x24, [0x47, 0x0E, 0x17, 0x00, 112, 24, 0x00, 42, 0x00])
        loader.source = "qrc:/qml-extern/UpdateView.qml"
    }
}
