import QtQuick 2.15

// The selected picture (also an animated one) filling the screen. A picture stays until it
// is touched or replaced. It shows the frames the window prepared (decoded once, at most
// at the screen's size); it takes them once, when the view opens, and each frame of an
// animation stays on for its own time. Every frame is loaded once and held for as long as
// the view lives, so that it is made a texture once: a frame swap then costs no more than
// drawing the frame (a frame's address names its preparation, so the cache never holds
// another picture's frame under it).
Rectangle {
    id: view

    property bool finished: false
    // Set once the first frame is on the screen and has been reported as shown.
    property bool shown: false
    property int frameCount: 0
    property int frame: 0

    color: "black"
    width: getMainWidth()
    height: getMainHeight()

    // The medium's end and what is reported of it are mediaPlaybackController's.
    function finish() {
        if (finished)
            return
        finished = true
        frameTimer.stop()
        mediaPlaybackController.viewEnded()
    }

    // The window replaces the view: the picture is gone from now on.
    function release() {
        if (finished)
            return
        finished = true
        frameTimer.stop()
    }

    Image {
        id: picture

        // The file shown, for whoever watches the view.
        property url file: ""

        objectName: "picture"
        anchors.fill: parent
        cache: true
        fillMode: Image.PreserveAspectFit
        // A frame prepared at the size it is shown is drawn pixel for pixel, without the
        // filtering that costs a software renderer (Mesa's, on an X server) much of a core at
        // 25 frames a second; a smaller picture drawn larger is still filtered.
        smooth: paintedWidth !== sourceSize.width || paintedHeight !== sourceSize.height

        function reportIfDecoded() {
            if (view.finished || view.shown || status !== Image.Ready)
                return
            if (sourceSize.width > 0 && sourceSize.height > 0) {
                view.shown = true
                mediaPlaybackController.viewShown()
                if (view.frameCount > 1)
                    frameTimer.start()
            }
        }

        onStatusChanged: {
            if (view.finished)
                return
            if (status === Image.Error) {
                console.log("Picture could not be loaded")
                view.finish()
            } else if (status === Image.Ready) {
                reportIfDecoded()
                if (!view.shown)
                    decodeCheck.start()
            }
        }
        onSourceSizeChanged: reportIfDecoded()
    }

    // Holds every frame of an animation loaded, so that the picture finds it loaded (with its
    // texture) when its turn comes; nothing of it is drawn.
    Repeater {
        model: view.frameCount > 1 ? view.frameCount : 0

        // Loaded as the picture loads it (the same options), so that both share one frame.
        Image {
            visible: false
            cache: true
            fillMode: Image.PreserveAspectFit
            source: pictureFrameUrl(index)
        }
    }

    // A frame that is ready has a size: one still without it does not decode, and is
    // handled as a picture that cannot be loaded.
    Timer {
        id: decodeCheck

        interval: 0
        onTriggered: {
            picture.reportIfDecoded()
            if (!view.finished && !view.shown) {
                console.log("Picture could not be decoded")
                view.finish()
            }
        }
    }

    // The next frame of an animation, after the shown one's own time.
    Timer {
        id: frameTimer

        objectName: "frameTimer"
        interval: Math.max(10, pictureFrameDelay(view.frame))
        onTriggered: {
            if (view.finished)
                return
            view.frame = (view.frame + 1) % view.frameCount
            picture.source = pictureFrameUrl(view.frame)
            start()
        }
    }

    // Without a file the view hands the display back at once (after it has been set up).
    Timer {
        id: noFileTimer

        interval: 0
        onTriggered: view.finish()
    }

    MouseArea {
        objectName: "pictureTouchArea"
        anchors.fill: parent
        onPressed: {
            if (view.finished)
                return
            frameTimer.stop()
            view.finished = true
            mediaPlaybackController.viewTouched()
        }
    }

    Component.onCompleted: {
        var url = String(selectedMediaUrl())
        frameCount = url === "" ? 0 : pictureFrameCount()
        if (frameCount < 1) {
            console.log("No picture to show")
            noFileTimer.start()
        } else {
            picture.file = url
            picture.source = pictureFrameUrl(0)
        }
    }
}
