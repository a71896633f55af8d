import QtQuick 2.15
import Zv.Controller.EnumProvider 1.0

// The selected picture (also an animated one) filling the screen. A picture stays until it
// is touched or replaced. The file is taken once, when the view opens.
Rectangle {
    id: view

    property bool finished: false
    // Set once the first frame has been decoded and reported as shown.
    property bool shown: false

    color: "black"
    width: getMainWidth()
    height: getMainHeight()

    function clearBits() {
        kx30TelegramManager.sendUnitStatusTelegram(EnumProviderClass.VIDEO_IS_RUNNING, false)
        kx30TelegramManager.sendUnitStatusTelegram(EnumProviderClass.MEDIA_CONTENT_IS_IMAGE, false)
    }

    function finish() {
        if (finished)
            return
        finished = true
        clearBits()
        handleVideoplayingState(false)
    }

    // The window replaces the view: the picture is gone from now on.
    function release() {
        if (finished)
            return
        finished = true
        picture.playing = false
        clearBits()
    }

    AnimatedImage {
        id: picture

        objectName: "picture"
        anchors.fill: parent
        cache: false
        fillMode: Image.PreserveAspectFit

        // "Ready" means only that the file's header was read; the picture shows once its
        // first frame has been decoded (it has a size then), which happens right after.
        function reportIfDecoded() {
            if (view.finished || view.shown || status !== Image.Ready)
                return
            if (sourceSize.width > 0 && sourceSize.height > 0) {
                view.shown = true
                kx30TelegramManager.sendUnitStatusTelegram(EnumProviderClass.VIDEO_IS_RUNNING, true)
                kx30TelegramManager.sendUnitStatusTelegram(EnumProviderClass.MEDIA_CONTENT_IS_IMAGE, true)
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

    // The first frame is decoded in the same pass as the header: a picture still without
    // a frame after it does not decode, and is handled as one that cannot be loaded.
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
            kx30TelegramManager.sendUnitStatusTelegram(EnumProviderClass.VIDEO_IS_RUNNING, false)
            kx30TelegramManager.sendUnitStatusTelegram(EnumProviderClass.MEDIA_CONTENT_IS_IMAGE, false)
            kx30TelegramManager.sendUnitStatusTelegram(EnumProviderClass.USER_OPERATION_ACTIVE, true)
            picture.playing = false
            view.finished = true
            handleVideoplayingState(false)
        }
    }

    Component.onCompleted: {
        var url = String(selectedMediaUrl())
        if (url === "") {
            console.log("No picture to show")
            noFileTimer.start()
        } else {
            picture.source = url
        }
    }

    Component.onDestruction: {
        if (!finished)
            clearBits()
    }
}
