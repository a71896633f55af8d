import QtQuick 2.15
import QtQuick.Controls 2.15

// The software components whose licence texts are installed; a click shows the texts.
Item {
    id: root

    GridView {
        id: grid

        objectName: "licenceGrid"
        anchors.top: parent.top
        anchors.bottom: address.top
        width: parent.width
        cellWidth: Math.floor(width / 3)
        cellHeight: Math.round(root.height * 0.16)
        cacheBuffer: 50
        clip: true
        model: softwareLicenseInfoController.softwareLicenseInfoModel
        ScrollBar.vertical: ScrollBar {}

        delegate: Button {
            width: grid.cellWidth - 6
            height: grid.cellHeight - 6
            contentItem: Text {
                text: component
                textFormat: Text.PlainText
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                color: StyleController.textColor1
                font.family: StyleController.font1
                font.pixelSize: Math.round(height * 0.3)
            }
            background: Rectangle { color: StyleController.buttonColorPsm; radius: 4 }
            onClicked: softwareLicenseInfoController.selectedToolComponent(files)
        }
    }

    Text {
        id: address

        anchors.bottom: parent.bottom
        width: parent.width
        height: Math.round(root.height * 0.1)
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: "https://www.hestrel.com/opensource"
        color: StyleController.textColor1
        font.family: StyleController.font1
        font.pixelSize: Math.round(height * 0.4)
    }
}
