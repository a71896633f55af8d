import QtQuick 2.15

// Two colours and a text: a capture that succeeds.
Rectangle {
    color: "#204060"

    Text {
        anchors.centerIn: parent
        text: "drawn"
        color: "white"
        font.pixelSize: 48
    }
}
