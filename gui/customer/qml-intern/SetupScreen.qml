import QtQuick 2.15

// The frame of a setup screen in the session menu: its content sits centred in the band
// between the menu's top and bottom button rows.
Item {
    id: setupScreen

    default property alias content: contentArea.data
    readonly property string iconRoot: "qrc:/media-intern/icons/" + StyleController.iconSet

    width: parent ? parent.width : 800
    height: parent ? parent.height : 480

    Item {
        id: contentArea

        objectName: "contentArea"
        anchors.fill: parent
        anchors.topMargin: 92
        anchors.bottomMargin: 108
    }
}
