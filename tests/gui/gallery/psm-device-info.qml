import QtQuick 2.15

// The service page "deviceInfo" in its frame, with the main control's answers: the master
// code (shown masked), the NFC card group and the update code.
PsmPageShot {
    entry: "deviceInfo"
    // 311 master code "12AB", 312 NFC card group "00F1", 423 update code 12345.
    answers: [[311, [0x01, 0x02, 0x0A, 0x0B]], [312, [0x00, 0x00, 0x0F, 0x01]], [423, [0x30, 0x39]]]
}
