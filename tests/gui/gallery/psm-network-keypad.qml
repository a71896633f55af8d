import QtQuick 2.15

// The address keypad with an address outside the range typed: the confirm button
// stays off.
PsmPageShot {
    entry: "network"
    answers: [[388, [0x00]], [18, [0x3B, 0x9A, 0xC9, 0xFF]], [376, [0x00]], [377, [192, 168, 100, 210]]]
    subPage: "qrc:/qml-psm/psm-subviews/NetworkSettingsSetupView.qml"
    subPageProperties: ({ objectName: "networkSetup" })
    onShown: {
        subPageItem.openKeypad(3, "row_dns1")
        typeKeys(page.currentItem, "300168001010")
    }
}
