import QtQuick 2.15

// The hold-to-confirm page that resets the service menu's settings.
PsmPageShot {
    entry: "deviceInfo"
    onShown: page.openResetSettings(findObject(page, "rowResetSettings").descriptionText)
}
