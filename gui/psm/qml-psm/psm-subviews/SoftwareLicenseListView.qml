import QtQuick 2.15
import QtQuick.Controls 2.15
import "../psm-custom-helper-items"

// The software components whose licence texts are installed; a click shows the texts.
Item {
    id: root

    readonly property real cellHeight: Math.round(root.height * 0.16)

    GridView {
        id: grid

        objectName: "licenceGrid"
        anchors.top: parent.top
        anchors.bottom: address.visible ? address.top : parent.bottom
        anchors.left: parent.left
        anchors.right: scrollBar.visible ? scrollBar.left : parent.right
        cellWidth: Math.floor(width / 3)
        cellHeight: root.cellHeight
        cacheBuffer: 50
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: softwareLicenseInfoController.softwareLicenseInfoModel

        delegate: Button {
            width: grid.cellWidth - 6
            height: grid.cellHeight - 6
            contentItem: Text {
                text: component
                textFormat: Text.PlainText
                // Long package names break at their hyphens rather than being cut.
                wrapMode: Text.Wrap
                maximumLineCount: 3
                // A name too long even for three lines is set smaller.
                fontSizeMode: Text.Fit
                minimumPixelSize: Math.round(root.cellHeight * 0.15)
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                color: StyleController.textColor1
                font.family: StyleController.font1
                // From the cell, not from the text's own height: the button sizes its
                // content from the text, which would size the text from itself.
                font.pixelSize: Math.round(root.cellHeight * 0.22)
            }
            background: Rectangle { color: StyleController.buttonColorPsm; radius: 4 }
            onClicked: softwareLicenseInfoController.selectedToolComponent(files)
        }
    }

    PsmVerticalScrollBar {
        id: scrollBar

        objectName: "licenceGridScrollBar"
        // The knob reaches half its height past either end of its track: the track
        // leaves that room, so the knob is never cut by the page's edge.
        readonly property real knobRoom: Math.ceil(Math.max(width * 2, grid.height * 0.15) / 2)

        anchors.right: parent.right
        anchors.top: grid.top
        anchors.topMargin: knobRoom
        anchors.bottom: grid.bottom
        anchors.bottomMargin: knobRoom
        flickable: grid
    }

    Text {
        id: address

        objectName: "licenceAddress"
        // The address is set per installation; without one the line is left out.
        visible: text.length > 0
        anchors.bottom: parent.bottom
        width: parent.width
        height: Math.round(root.height * 0.1)
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideMiddle
        textFormat: Text.PlainText
        text: softwareLicenseInfoController.licencePageAddress
        color: StyleController.textColor1
        font.family: StyleController.font1
        font.pixelSize: Math.round(height * 0.4)
    }
}
