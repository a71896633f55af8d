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
    implicitWidth: 90
    implicitHeight: 48
    onClicked: PsmRefresh.refresh()

    background: Item {}
    contentItem: Image {
        source: root.checked ? "qrc:/media-custom-helper/icons/switch_on.png"
                             : "qrc:/media-custom-helper/icons/switch_off.png"
        fillMode: Image.PreserveAspectFit
        sourceSize.height: root.height
    }
}
