import QtQuick 2.15

// The Hestrel device-not-ready screen of the external display (its popup belongs to the window).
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
        harness.inject(0x08, 0x21, [0x14, 0x13, 0x01])
        loader.source = "qrc:/qml-extern/Error2ViewHestrelExt.qml"
    }
}
