import QtQuick 2.15

// Stands in for the application state; history lists every screen set. Every screen set
// is handed to the window at once: these tests look at the window's logic alone, the
// coalescing of screen changes is the real application state's.
QtObject {
    property string currentScreen: ""
    property string shownScreen: ""
    property bool serviceModeStarted: false
    // The screen state machine's: its current state's screen, and whether that is the start.
    property string stateScreen: ""
    property bool stateShowsStart: false
    property var history: []

    signal showScreen(string file)

    onCurrentScreenChanged: {
        var list = history
        list.push(currentScreen)
        history = list
        shownScreen = currentScreen
        showScreen(currentScreen)
    }
    function clearComponentCache() {}
}
