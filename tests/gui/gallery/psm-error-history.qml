import QtQuick 2.15

// The error history table (no page opens it; shown here on top of the device information page).
PsmPageShot {
    entry: "deviceInfo"
    // Three records of the history: count 3, start 0; date, info code, device state.
    answers: [[65, [3, 0]],
              [461, [104, 220, 154, 71, 0, 101, 70, 0, 105, 69, 17, 97, 0, 212, 78, 0, 106, 248, 128, 59, 2, 128, 66, 0]]]
    subPage: "qrc:/qml-psm/ErrorHistoryInfoView.qml"
    subPageProperties: ({})
}
