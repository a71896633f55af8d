import QtQuick 2.15
import Zv.Controller.EnumProvider 1.0

// The selected picture (also an animated one) filling the screen. A picture stays until it
// is touched or replaced. The file is taken once, when the view opens.
Rectangle {
    id: view

    property bool finished: false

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

        onStatusChanged: {
            if (view.finished)
                return
            if (status === Image.Ready) {
                kx30TelegramManager.sendUnitStatusTelegram(EnumProviderClass.VIDEO_IS_RUNNING, true)
                kx30TelegramManager.sendUnitStatusTelegram(EnumProviderClass.MEDIA_CONTENT_IS_IMAGE, true)
            } else if (status === Image.Error) {
                console.log("Picture could not be loaded")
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
