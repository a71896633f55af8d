import QtQuick 2.15
import "../psm-custom-helper-items"

// The licence texts of the chosen component, read-only.
Item {
    id: root

    // The knob reaches half its height past either end of its track: the track leaves
    // that room, so the knob is never cut by the page's edge.
    readonly property real knobRoom: Math.ceil(Math.max(scrollBar.width * 2, root.height * 0.15) / 2)

    Flickable {
        id: flick

        objectName: "licenceTextFlickable"
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: scrollBar.visible ? scrollBar.left : parent.right
        contentHeight: licenceText.height
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        TextEdit {
            id: licenceText

            // The whole characters a line of the area holds (one spare for rounding).
            readonly property int columns: Math.floor((width - leftPadding - rightPadding)
                                                      / Math.max(1, columnMetrics.advanceWidth / 10)) - 1

            objectName: "licenceText"
            width: flick.width - 20
            leftPadding: Math.round(root.width * 0.02)
            readOnly: true
            wrapMode: TextEdit.Wrap
            textFormat: TextEdit.PlainText
            // Separator lines cut to the line's columns: they never wrap.
            text: softwareLicenseInfoController.fitSeparatorLines(softwareLicenseInfoController.formatedLicenseText,
                                                                  columns)
            color: StyleController.textColor1
            font.family: "monospace"
            // Twelve pixels on the small display, larger on the large one.
            font.pixelSize: Math.max(12, Math.round(getMainHeight() * 0.025))
        }
    }

    TextMetrics {
        id: columnMetrics

        font: licenceText.font
        text: "0123456789"
    }

    PsmVerticalScrollBar {
        id: scrollBar

        objectName: "licenceTextScrollBar"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: root.knobRoom
        anchors.bottom: parent.bottom
        anchors.bottomMargin: root.knobRoom
        flickable: flick
    }
}
