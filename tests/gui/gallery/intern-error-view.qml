import QtQuick 2.15

// The error screen with its code panel: the code appears with the first step of its
// cycle, and the picture is taken then.
InternScreenSheet {
    file: "ErrorView.qml"
    session: false
    reports: [[0x23, [0x05, 0x12]]]

    readonly property bool shotReady: errorController.error !== ""
}
