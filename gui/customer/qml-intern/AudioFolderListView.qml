import QtQuick 2.15

// The music folders of the SD card; the folder the main control reports is marked.
SetupScreen {
    id: folderView

    objectName: "audioFolderListView"

    GridView {
        id: grid

        objectName: "folderGrid"
        anchors.fill: parent
        anchors.leftMargin: 40
        anchors.rightMargin: 40
        cellWidth: 142
        cellHeight: 143
        clip: true
        interactive: false
        model: audioListModel

        delegate: Item {
            width: grid.cellWidth
            height: grid.cellHeight

            ZvMenuButton {
                id: folderButton

                readonly property bool selected: audioListModel.selectedAudioFolder === directoryName

                objectName: "folderButton" + index
                anchors.centerIn: parent
                width: 132
                height: 132
                anchorSide: "CENTER"
                active: selected
                imageSource: folderView.iconRoot + (selected ? "music_library_active.png" : "music_library_inactive.png")

                // Folder names come from the SD card: plain text only.
                contentItem: Item {
                    Image {
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.top: parent.top
                        anchors.topMargin: 8
                        source: folderButton.imageSource
                    }
                    Text {
                        objectName: "folderName"
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        anchors.margins: 6
                        text: directoryName
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        horizontalAlignment: Text.AlignHCenter
                        font.family: StyleController.font1
                        font.pixelSize: 24
                        color: folderButton.selected ? StyleController.textColor3
                                                     : StyleController.backgroundFontColorIntern
                    }
                }

                onClicked: audioListModel.setCurrentFolder(folderIndex)
            }
        }
    }
}
