import QtQuick 2.15

// A sub-page of the sound page: its rows, read again when it opens.
PsmRowList {
    property var page: null
    property bool readOnOpen: true
    readonly property var c: soundControllerPsm

    function percentSlider(name, notify, text, from, to, current, moved) {
        return { name: name, kind: "slider", notify: notify, text: text, from: from, to: to,
                 current: current, moved: moved, unit: " %" }
    }

    Component.onCompleted: if (readOnOpen) soundControllerPsm.initView()
}
