import QtQuick 2.15
import QtQuick.Controls 2.15
import "../psm-custom-helper-items"
import "../psm-page-items"
import "../psm-page-items/PsmMetrics.js" as PsmMetrics

// The media a screen can show: the studio's own (deletable) and the maker's, in two tabs.
// The marked row is the screen's medium; choosing it again chooses none. A chosen row is
// marked at once and stays so until the next answer of the screen's medium, which then
// marks the medium the main control reports. The main control keeps a number, so a row
// whose number names no file or more than one offers no choice (only the marked one can
// be chosen away); a row's delete icon deletes that row's own file.
Item {
    id: root

    property string headerText: ""
    property string selectedName: ""
    // The controller's signal raised with every answer of the screen's medium.
    property var selectionAnswered: null
    // Writes the screen's medium number.
    property var selectMedium: function(number) {}

    PsmListHeader {
        id: header

        objectName: "mediaListHeader"
        width: parent.width
        text: root.headerText
    }

    PsmHeldValue {
        id: selection

        reported: root.selectedName
        answered: root.selectionAnswered
    }

    // The tabs in the menu's type scale and colours (the style's own are tiny and white).
    TabBar {
        id: tabs

        objectName: "mediaTabs"
        anchors.top: header.bottom
        width: parent.width
        background: Item {}

        Repeater {
            model: [translationController.emptyString + qsTr("Eigenes Bild / Video"),
                    translationController.emptyString + qsTr("Orvane Bild / Video")]

            TabButton {
                id: tab

                objectName: index === 0 ? "customTab" : "orvaneTab"
                height: Math.round(PsmMetrics.rowHeight() * 0.8)
                text: modelData
                contentItem: Text {
                    text: tab.text
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    fontSizeMode: Text.Fit
                    minimumPixelSize: Math.round(PsmMetrics.rowHeight() * 0.2)
                    color: tab.checked ? StyleController.textColor2 : StyleController.textColor3
                    font.family: StyleController.font1
                    font.bold: tab.checked
                    font.pixelSize: Math.round(PsmMetrics.rowHeight() * 0.28)
                }
                background: Rectangle {
                    color: tab.checked ? StyleController.buttonColorPressed : StyleController.navButtonColorPsm
                }
            }
        }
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
                // The row's own kind: another file of its number may be of the other kind.
                videoFile: isVideoFile
                isSelected: selection.value !== "" && selection.value === fileName
                isDeletable: list.deletable
                isChoosable: videosAndPicturesController.mediumChoosable(absoluteFilePath)
                onClicked: {
                    if (!isSelected && !isChoosable)
                        return
                    var number = isSelected ? 0 : mediumNumber
                    selection.hold(isSelected ? "" : fileName)
                    root.selectMedium(number)
                }
                onDeleteClicked: videosAndPicturesController.deleteMediaFile(absoluteFilePath)
            }

            // Beside the list, not in it: the list clips, and the knob reaches half its
            // height past either end of its track.
            PsmVerticalScrollBar {
                id: listBar

                readonly property real knobRoom: Math.ceil(Math.max(width * 2, list.height * 0.15) / 2)

                objectName: list.objectName + "ScrollBar"
                parent: root
                x: root.width - width
                y: list.y + knobRoom
                height: list.height - 2 * knobRoom
                flickable: list
                visible: list.visible && scrollRange > 0
            }
        }
    }
}
