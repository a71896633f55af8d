import QtQuick 2.15

// The full-screen panel of the update screens with its title; the texts are fixed
// English, as the update runs below every language.
Rectangle {
    id: updatePanel

    default property alias content: body.data
    readonly property color textColor: "#174860"

    width: parent ? parent.width : 800
    height: parent ? parent.height : 480
    color: "#fbbe32"

    Text {
        id: title

        objectName: "updateTitle"
        anchors.top: parent.top
        anchors.topMargin: 32
        anchors.horizontalCenter: parent.horizontalCenter
        text: "UPDATE"
        font.family: StyleController.font1
        font.pixelSize: 64
        font.bold: true
        color: updatePanel.textColor
    }

    Item {
        id: body

        anchors.top: title.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 32
    }
}
