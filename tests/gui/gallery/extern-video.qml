import QtQuick 2.15

// The video view of the external display before its first frame.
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

        loader.source = "qrc:/qml-extern/VideoPlayerView.qml"
    }
}
