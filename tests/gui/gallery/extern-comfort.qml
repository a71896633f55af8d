import QtQuick 2.15

// The comfort screen of the external display with some reported settings.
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
        // Comfort states: face tanner on, face fan high, body fan low, climate auto,
        // SD-card music, mist on the face, aroma on.
        harness.inject(0x08, 0x22, [0, 0, 0, 0x03, 0x88, 0x01, 0x02, 0x84, 0x01, 0x01, 0x82, 0x01,
                                    0x06, 0x88, 0x01, 0x0D, 0x85, 0x01, 0x08, 0x89, 0x01, 0x07, 0x81, 0x01])
        loader.source = "qrc:/qml-extern/ComfortSetupViewExt.qml"
    }
}
