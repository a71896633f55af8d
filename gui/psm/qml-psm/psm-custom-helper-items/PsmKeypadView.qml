import QtQuick 2.15
import "qrc:/qml-custom-helper"
import "PsmRefresh.js" as PsmRefresh

// The shared decimal keypad page; every key keeps service mode alive.
CustomKeypadView {
    onKeypadClicked: PsmRefresh.refresh()
    onBackButtonClicked: PsmRefresh.refresh()
}
