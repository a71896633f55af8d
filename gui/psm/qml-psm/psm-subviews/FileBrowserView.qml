import QtQuick 2.15
import Qt.labs.folderlistmodel 2.15
import "qrc:/translations"
import "../psm-custom-helper-items"

// The entries of the SD card's root folder; each can be deleted.
Item {
    id: root

    Text {
        id: header

        width: parent.width
        height: parent.height * 0.15
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: Text.AlignHCenter
        text: translationController.emptyString + TranslationStrings.sd_card
        color: StyleController.textColor1
        font.family: StyleController.font1
        font.pixelSize: Math.round(height * 0.45)
    }

    ListView {
        id: list

        objectName: "fileBrowserList"
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: scrollBar.visible ? scrollBar.left : parent.right
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: FolderListModel {
            folder: mediaFilesController.fileUrl(mediaFilesController.sdCardRootPath())
            showDirsFirst: true
            showDotAndDotDot: false
            showHidden: false
        }
        delegate: FileBrowserListItem {
            width: list.width
            mediaFileText: fileName
            isDeletable: true
            onDeleteClicked: mediaFilesController.deleteFile(filePath, fileIsDir)
        }
    }

    PsmVerticalScrollBar {
        id: scrollBar

        objectName: "fileBrowserScrollBar"
        anchors.right: parent.right
        anchors.top: list.top
        anchors.bottom: parent.bottom
        flickable: list
    }
}
