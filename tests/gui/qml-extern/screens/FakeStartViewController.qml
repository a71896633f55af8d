import QtQuick 2.15

// Stands in for the start-view controller: writes are recorded and change nothing shown.
QtObject {
    id: fake

    property int verifyState: 255
    property string infoText: "controller text"
    property bool pellixLedState: false
    property int skinLevel: 0
    property int tanningLevel: 0
    property var writes: []

    // What a screen assigns lands here; the confirmed values above stay.
    property int intensityMode: 255
    property bool ready: false

    function record(entry) {
        var list = writes
        list.push(entry)
        writes = list
    }
    function setPellixLedState(on) { record(["pellixLed", on]) }

    onIntensityModeChanged: if (ready) record(["intensityMode", intensityMode])
    Component.onCompleted: ready = true
}
