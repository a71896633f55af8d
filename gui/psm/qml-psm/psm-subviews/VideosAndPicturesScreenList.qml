import QtQuick 2.15
import QtQuick.Controls 2.15
import "../psm-custom-helper-items"
import "../psm-page-items"

// The media a screen can show: the studio's own (deletable) and the maker's, in two tabs.
// The marked row is the screen's medium; choosing it again chooses none. A chosen row is
// marked at once and stays so until the next answer of the screen's medium, which then
// marks the medium the main control reports.
Item {
    id: root

    property string headerText: ""
    property string selectedName: ""
    // The controller's signal raised with every answer of the screen's medium.
    property var selectionAnswered: null
    // Writes the screen's medium number.
    property var selectMedium: function(number) {}

    Text {
        id: header

        width: parent.width
        height: parent.height * 0.12
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: root.headerText
        color: StyleController.textColor1
        font.family: StyleController.font1
        font.pixelSize: Math.round(height * 0.5)
    }

    PsmHeldValue {
        id: selection

        reported: root.selectedName
        answered: root.selectionAnswered
    }

    TabBar {
        id: tabs

        anchors.top: header.bottom
        width: parent.width
        TabButton { text: translationController.emptyString + qsTr("Eigenes Bild / Video") }
        TabButton { text: translationController.emptyString + qsTr("Orvane Bild / Video") }
    }

    Repeater {
        model: [mediaFilesController.mediaModelCustom, mediaFilesController.mediaModelOrvane]

        ListView {
            id: list

            readonly property bool deletable: index === 0

            objectName: index === 0 ? "customMedia" : "orvaneMedia"
            y: tabs.y + tabs.height
            width: root.width
            height: root.height - y
            visible: tabs.currentIndex === index
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: modelData
            delegate: PsmVideosAndPicturesListItemTemplate {
                width: list.width - (listBar.visible ? listBar.width : 0)
                mediaFileText: fileName
                videoFile: videosAndPicturesController.mediaFileFormat(mediumNumber)
                isSelected: selection.value !== "" && selection.value === fileName
                isDeletable: list.deletable
                onClicked: {
                    var number = isSelected ? 0 : mediumNumber
                    selection.hold(isSelected ? "" : fileName)
                    root.selectMedium(number)
                }
                onDeleteClicked: videosAndPicturesController.deleteSelectedMedium(mediumNumber)
            }

            // On the list itself, not in its content: it stays while the list scrolls.
            PsmVerticalScrollBar {
                id: listBar

                objectName: list.objectName + "ScrollBar"
                parent: list
                anchors.right: parent.right
                height: list.height
                flickable: list
            }
        }
    }
}
