import QtQuick 2.15
import "qrc:/qml-custom-helper"
import "PsmRefresh.js" as PsmRefresh

// The shared decimal keypad; every key keeps service mode alive.
CustomKeypad {
    onKeypadClicked: PsmRefresh.refresh()
    onBackButtonClicked: PsmRefresh.refresh()
}
