import QtQuick 2.15
import QtQuick.Controls 2.15

// The licence texts of the chosen component, read-only.
Flickable {
    id: root

    contentHeight: text.height
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    ScrollBar.vertical: ScrollBar {}

    TextEdit {
        id: text

        width: root.width - 20
        readOnly: true
        wrapMode: TextEdit.Wrap
        textFormat: TextEdit.PlainText
        text: softwareLicenseInfoController.formatedLicenseText
        color: StyleController.textColor1
        font.family: "monospace"
        font.pixelSize: 12
    }
}
