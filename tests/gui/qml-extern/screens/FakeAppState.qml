import QtQuick 2.15

// Stands in for the application state; history lists every screen set.
QtObject {
    property string currentScreen: ""
    property bool serviceModeStarted: false
    // The screen state machine's: its current state's screen, and whether that is the start.
    property string stateScreen: ""
    property bool stateShowsStart: false
    property var history: []

    onCurrentScreenChanged: {
        var list = history
        list.push(currentScreen)
        history = list
    }
    function clearComponentCache() {}
}
