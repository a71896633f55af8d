import QtQuick 2.15
import QtQuick.Controls 2.15
import "PsmRefresh.js" as PsmRefresh

// On/off switch of the service menu; a click toggles it and keeps service mode alive.
Button {
    id: root

    // Kept for the pages that set them; the switch always shows the shared icons.
    property string checkedSource: ""
    property string unCheckedSource: ""

    checkable: true
    focusPolicy: Qt.NoFocus
    padding: 0
    implicitWidth: 90
    implicitHeight: 48
    onClicked: PsmRefresh.refresh()

    background: Item {}
    contentItem: Image {
        objectName: "psmToggleImage"
        readonly property int pictureSize: 192

        source: root.checked ? "qrc:/media-custom-helper/icons/switch_on.png"
                             : "qrc:/media-custom-helper/icons/switch_off.png"
        // The switch takes the middle band of its square picture (x 2 to 22, y 7 to 17 of
        // 24): only that band is drawn, so the switch fills the button instead of a
        // third of it.
        sourceSize.width: pictureSize
        sourceSize.height: pictureSize
        sourceClipRect: Qt.rect(pictureSize * 1.8 / 24, pictureSize * 6.8 / 24,
                                pictureSize * 20.4 / 24, pictureSize * 10.4 / 24)
        fillMode: Image.PreserveAspectFit
        smooth: true
        mipmap: true
    }
}
