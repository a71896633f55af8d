import QtQuick 2.15

// The network settings with fixed addresses (DHCP off) and a long serial number.
PsmPageShot {
    entry: "network"
    answers: [[388, [0x00]], [18, [0x3B, 0x9A, 0xC9, 0xFF]], [376, [0x00]], [377, [192, 168, 100, 210]],
              [378, [255, 255, 255, 0]], [379, [192, 168, 100, 254]], [380, [192, 168, 100, 253]],
              [381, [208, 67, 222, 222]], [389, [0x00]]]
    subPage: "qrc:/qml-psm/psm-subviews/NetworkSettingsSetupView.qml"
    subPageProperties: ({ objectName: "networkSetup" })
}
