import QtQuick 2.15
import "qrc:/qml-custom-helper"
import "PsmRefresh.js" as PsmRefresh

// The shared decimal keypad page; every key keeps service mode alive.
CustomKeypadView {
    id: view

    onKeypadClicked: PsmRefresh.refresh()
    onBackButtonClicked: PsmRefresh.refresh()

    // The service menu's headers are long in some languages (Greek, Russian): they
    // shrink to the page's width instead of being cut.
    Component.onCompleted: {
        for (var i = 0; i < view.children.length; ++i) {
            var item = view.children[i]
            if (item.objectName !== "keypadHeader")
                continue
            item.fontSizeMode = Text.HorizontalFit
            item.minimumPixelSize = Qt.binding(function() { return Math.max(1, Math.round(view.height * 0.04)) })
        }
    }
}
