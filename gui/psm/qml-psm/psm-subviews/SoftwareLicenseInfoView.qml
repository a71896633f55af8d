import QtQuick 2.15
import "../psm-custom-helper-items"

// The licence texts of the chosen component, read-only.
Item {
    id: root

    Flickable {
        id: flick

        objectName: "licenceTextFlickable"
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: scrollBar.visible ? scrollBar.left : parent.right
        contentHeight: text.height
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        TextEdit {
            id: text

            width: flick.width - 20
            readOnly: true
            wrapMode: TextEdit.Wrap
            textFormat: TextEdit.PlainText
            text: softwareLicenseInfoController.formatedLicenseText
            color: StyleController.textColor1
            font.family: "monospace"
            font.pixelSize: 12
        }
    }

    PsmVerticalScrollBar {
        id: scrollBar

        objectName: "licenceTextScrollBar"
        anchors.right: parent.right
        height: parent.height
        flickable: flick
    }
}
