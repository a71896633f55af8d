import QtQuick 2.15
import Zv.Controller.EnumProvider 1.0

// The selected picture (also an animated one) filling the screen. A picture stays until it
// is touched or replaced.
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

    AnimatedImage {
        id: picture

        objectName: "picture"
        anchors.fill: parent
        source: selectedMediaUrl()
        cache: false
        fillMode: Image.PreserveAspectFit

        onStatusChanged: {
            if (status === Image.Ready) {
                kx30TelegramManager.sendUnitStatusTelegram(EnumProviderClass.VIDEO_IS_RUNNING, true)
                kx30TelegramManager.sendUnitStatusTelegram(EnumProviderClass.MEDIA_CONTENT_IS_IMAGE, true)
            } else if (status === Image.Error) {
                console.log("Picture could not be loaded")
                view.finish()
            }
        }
    }

    MouseArea {
        objectName: "pictureTouchArea"
        anchors.fill: parent
        onPressed: {
            kx30TelegramManager.sendUnitStatusTelegram(EnumProviderClass.VIDEO_IS_RUNNING, false)
            kx30TelegramManager.sendUnitStatusTelegram(EnumProviderClass.MEDIA_CONTENT_IS_IMAGE, false)
            kx30TelegramManager.sendUnitStatusTelegram(EnumProviderClass.USER_OPERATION_ACTIVE, true)
            picture.playing = false
            view.finished = true
            handleVideoplayingState(false)
        }
    }

    Component.onDestruction: {
        if (!finished)
            clearBits()
    }
}
