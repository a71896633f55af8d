import QtQuick 2.15

// One button of the session menu, described by an entry of the menu's table.
ZvBorderButton {
    id: button

    property var menuView
    property var entry
    readonly property bool isTop: entry.row === "top"

    objectName: entry.name + "Button"
    buttonWidth: isTop ? menuView.topButtonSize : menuView.bottomButtonSize
    buttonHeight: isTop ? menuView.topButtonSize : menuView.bottomButtonSize
    width: buttonWidth
    height: buttonHeight
    anchorSide: isTop ? "TOP" : "BOTTOM"
    active: menuView.activeButton === entry.name
    imageSource: menuView.iconOf(entry, active)
    // Visible only while the main control allows graphical operation and the device has
    // the equipment; computed from the current values at once, so a menu built
    // mid-session (after a language change) shows its buttons without waiting for a report.
    visible: kx30TelegramManager.isGraphicalUIActive && entry.shown()
    enabled: !entry.sdCardOnly || menuView.sdCardSource
    opacity: enabled ? 1.0 : 0.3

    onClicked: menuView.buttonClicked(entry)
}
