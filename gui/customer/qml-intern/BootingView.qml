import QtQuick 2.15

// The main control is starting.
Rectangle {
    objectName: "bootingView"

    width: parent ? parent.width : 800
    height: parent ? parent.height : 480
    color: "red"

    Text {
        anchors.centerIn: parent
        text: "Booting"
        font.family: StyleController.font1
        font.pixelSize: 72
        color: "white"
    }
}
