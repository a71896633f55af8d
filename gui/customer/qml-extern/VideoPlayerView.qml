import QtQuick 2.15
import QtMultimedia 5.15

// The selected video on a black screen. It ends, and the display returns to the screen of
// the device's state, when the video ends, fails or is touched. The file is taken once,
// when the view opens.
Rectangle {
    id: view

    // Set once the view has handed the display back, so the paths below return only once.
    property bool finished: false
    // Set once the video really plays (the player shows frames) and was reported so.
    property bool playing: false

    color: "black"
    width: getMainWidth()
    height: getMainHeight()

    // The medium's end and what is reported of it are mediaPlaybackController's.
    function finish() {
        if (finished)
            return
        finished = true
        mediaPlaybackController.viewEnded()
    }

    // The window replaces the view: the video is gone from now on.
    function release() {
        if (finished)
            return
        finished = true
        player.stop()
    }

    MediaPlayer {
        id: player

        objectName: "videoPlayer"
        autoPlay: true

        // The playing state is only what was asked for: the medium is reported once the
        // player has its frames as well.
        function reportIfPlaying() {
            if (view.finished || view.playing || playbackState !== MediaPlayer.PlayingState
                    || status !== MediaPlayer.Buffered)
                return
            view.playing = true
            mediaPlaybackController.viewShown()
        }

        onPlaybackStateChanged: {
            if (view.finished)
                return
            if (playbackState === MediaPlayer.PlayingState)
                reportIfPlaying()
            else if (playbackState === MediaPlayer.StoppedState)
                view.finish()
        }
        onStatusChanged: reportIfPlaying()
        onError: {
            console.log("Video error: " + errorString)
            view.finish()
        }
    }

    VideoOutput {
        anchors.fill: parent
        source: player
        fillMode: VideoOutput.PreserveAspectFit
    }

    // Without a file the view hands the display back at once (after it has been set up).
    Timer {
        id: noFileTimer

        interval: 0
        onTriggered: view.finish()
    }

    MouseArea {
        objectName: "videoTouchArea"
        anchors.fill: parent
        onPressed: {
            if (view.finished)
                return
            console.log("Video stopped by press!")
            view.finished = true
            player.stop()
            mediaPlaybackController.viewTouched()
        }
    }

    Component.onCompleted: {
        var url = String(selectedMediaUrl())
        if (url === "") {
            console.log("No video to show")
            noFileTimer.start()
        } else {
            player.source = url
        }
    }
}
