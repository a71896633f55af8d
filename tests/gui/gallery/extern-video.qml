import QtQuick 2.15
import QtMultimedia 5.15

// The video view of the external display playing a video (a test pattern); the picture
// is taken once playback has run a while, so it shows a frame.
Item {
    id: sheet

    width: 1280
    height: 800

    // The player of the loaded view, once there.
    property var player: null
    readonly property bool shotReady: player !== null && player.playbackState === MediaPlayer.PlayingState
                                      && player.position > 0

    // The window's function the media views ask for their file.
    function selectedMediaUrl() {
        var path = harness.sampleVideoPath()
        return path === "" ? "" : "file://" + path
    }
    function restartUserOperationTimer() {}

    Rectangle {
        anchors.fill: parent
        color: StyleController.backgroundColorExtern
    }

    Loader {
        id: loader

        anchors.fill: parent
        onLoaded: {
            for (var i = 0; i < item.data.length; ++i)
                if (item.data[i].objectName === "videoPlayer")
                    sheet.player = item.data[i]
        }
    }

    Component.onCompleted: loader.source = "qrc:/qml-extern/VideoPlayerView.qml"
}
