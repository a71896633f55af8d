import QtQuick 2.15
import QtQuick.Controls 2.15
import "PsmRefresh.js" as PsmRefresh

// One entry of the service menu's navigation column.
Button {
    id: root

    property bool active: false
    property string buttonText: ""

    implicitWidth: 206
    implicitHeight: 52
    focusPolicy: Qt.NoFocus
    onActiveChanged: PsmRefresh.refresh()

    background: Rectangle {
        color: root.active ? StyleController.buttonColorPressed : StyleController.navButtonColorPsm
    }
    contentItem: Text {
        leftPadding: root.width * 0.08
        rightPadding: root.width * 0.04
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        elide: Text.ElideRight
        text: root.buttonText
        // The accent colour reads on the dark column; on the highlighted button the
        // accent would sink into the background, so the active entry is light.
        color: root.active ? StyleController.textColor2 : StyleController.textColor3
        font.family: StyleController.font1
        font.pixelSize: Math.round(root.height * 0.3)
        font.bold: root.active
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Math.round(root.height * 0.2)
    }
}
