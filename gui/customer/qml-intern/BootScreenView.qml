import QtQuick 2.15

// A swelling "Booting" text; kept for a boot screen, nothing loads it.
Item {
    id: bootScreen

    width: parent ? parent.width : 800
    height: parent ? parent.height : 480

    Text {
        id: bootText

        anchors.centerIn: parent
        text: "Booting"
        font.family: StyleController.font1
        font.pixelSize: bootScreen.height * 0.09
        color: StyleController.backgroundFontColorIntern

        SequentialAnimation on font.pixelSize {
            loops: Animation.Infinite
            NumberAnimation { to: bootScreen.height * 0.14; duration: 1000 }
            NumberAnimation { to: bootScreen.height * 0.09; duration: 1000 }
        }
    }
}
