import QtQuick 2.15

// An error of the main control: the error picture and the cycling error code.
Item {
    id: errorView

    objectName: "errorView"

    width: parent ? parent.width : 800
    height: parent ? parent.height : 480

    Column {
        anchors.centerIn: parent
        spacing: 8

        Image {
            objectName: "errorIcon"
            anchors.horizontalCenter: parent.horizontalCenter
            source: "qrc:/media-intern/icons/" + StyleController.iconSet + "Icon_Error_gross.png"
        }

        // The code is black; a light panel keeps it readable on the dark themes.
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.max(errorText.implicitWidth + 48, 200)
            height: errorText.implicitHeight + 8
            radius: 10
            color: "#d8e0e8"
            visible: errorText.text !== ""

            Text {
                id: errorText

                objectName: "errorText"
                anchors.centerIn: parent
                text: errorController.error
                textFormat: Text.PlainText
                font.family: StyleController.font1
                font.pixelSize: 110
                color: "black"
            }
        }
    }
}
