import QtQuick 2.15

// A picture of the SD card on the external display.
Item {
    width: 1280
    height: 800

    // The window's function the media views ask for their file.
    function selectedMediaUrl() { return "file://" + harness.samplePicturePath() }
    // The window's functions for the prepared picture's frames: one, the sample itself.
    function pictureFrameCount() { return 1 }
    function pictureFrameUrl(index) { return selectedMediaUrl() }
    function pictureFrameDelay(index) { return 0 }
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

        loader.source = "qrc:/qml-extern/AnimatedImageView.qml"
    }
}
