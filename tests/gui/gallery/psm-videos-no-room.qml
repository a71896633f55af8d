import QtQuick 2.15

// The videos page after a copy from a stick that found no room on the SD card, for the
// maker's media and for a studio file. A full card cannot be had here: the page's two
// notices are shown as that copy's end shows them.
PsmPageShot {
    id: shot

    entry: "videos"
    answers: [[413, [0x03]], [414, [0x01]]]

    onShown: {
        shot.findObject(page, "makerMediaWithoutRoom").visible = true
        shot.findObject(page, "studioMediaWithoutRoom").visible = true
    }
}
