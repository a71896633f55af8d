import QtQuick 2.15
import QtMultimedia 5.15
import Zv.Controller.EnumProvider 1.0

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

    function finish() {
        if (finished)
            return
        finished = true
        kx30TelegramManager.sendUnitStatusTelegram(EnumProviderClass.VIDEO_IS_RUNNING, false)
        handleVideoplayingState(false)
    }

    // The window replaces the view: the video is gone from now on.
    function release() {
        if (finished)
            return
        finished = true
        player.stop()
        kx30TelegramManager.sendUnitStatusTelegram(EnumProviderClass.VIDEO_IS_RUNNING, false)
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
            kx30TelegramManager.sendUnitStatusTelegram(EnumProviderClass.VIDEO_IS_RUNNING, true)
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
            kx30TelegramManager.sendUnitStatusTelegram(EnumProviderClass.USER_OPERATION_ACTIVE, true)
            kx30TelegramManager.sendUnitStatusTelegram(EnumProviderClass.VIDEO_IS_RUNNING, false)
            view.finished = true
            player.stop()
            handleVideoplayingState(false)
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

    // Replaced by another screen: the video is no longer shown.
    Component.onDestruction: {
        if (!finished)
            kx30TelegramManager.sendUnitStatusTelegram(EnumProviderClass.VIDEO_IS_RUNNING, false)
    }
}
