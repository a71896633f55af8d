import QtQuick 2.15

// Complete only after a while, as a screen whose content comes with a timer: it says so
// with shotReady and warns when it is taken away before that.
Rectangle {
    id: sheet

    property bool shotReady: false

    color: "#204060"

    Text {
        anchors.centerIn: parent
        text: sheet.shotReady ? "complete" : "not yet"
        color: "white"
        font.pixelSize: 48
    }

    Timer {
        running: true
        interval: 1500
        onTriggered: sheet.shotReady = true
    }

    Component.onDestruction: {
        if (!sheet.shotReady)
            console.warn("late.qml: captured before it was complete")
    }
}
