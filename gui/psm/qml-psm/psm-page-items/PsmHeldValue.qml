import QtQml 2.15

// What an editor that writes shows. From the user's choice (hold) until the next
// answer of the value's paragraph it shows that choice; from then on the reported
// value, changed or not. `answered` is the controller's signal that comes with every
// answer of the paragraph (also when the value stays the same), so a main control
// that echoes confirms the choice and one that answers otherwise pulls the editor back.
// A main control that neither answers nor takes the write: the write watch reads the
// paragraph again after answerTimeout; if that read goes unanswered too, the choice
// gives way after a second period to the value last reported.
// Single bits of the data controller's raw copies and of the telegram manager's 406
// (controllerGivesWay): the controller keeps the entry's bits in its writes until the
// entry gives way and then raises the answered signal again with the last report, so
// the choice is held by that signal alone: the page never shows a bit the next write
// would not carry.
QtObject {
    id: held

    // The controller's value, usually a binding.
    property var reported
    // The controller's signal raised with every answer of the value's paragraph.
    property var answered: null
    // True from the user's choice until the next answer, at most two answer timeouts.
    property bool pending: false
    property var choice
    // The controller ends the hold itself (see above): no timer of its own.
    property bool controllerGivesWay: false
    readonly property var value: pending ? choice : reported
    // The write watch's time for an answer; one choice is held for two of them (the
    // write's and the read's).
    property int answerTimeout: typeof psmWriteWatch !== "undefined" && psmWriteWatch
                                ? psmWriteWatch.answerTimeout : 3000

    property var connectedSignal: null

    property Timer giveUp: Timer {
        interval: 2 * held.answerTimeout
        repeat: false
        onTriggered: held.release()
    }

    function hold(newChoice) {
        held.choice = newChoice
        held.pending = true
        if (held.controllerGivesWay)
            held.giveUp.stop()
        else
            held.giveUp.restart()
    }

    function release() {
        held.giveUp.stop()
        held.pending = false
    }

    function connectAnswered() {
        if (held.connectedSignal === held.answered)
            return
        if (held.connectedSignal)
            held.connectedSignal.disconnect(held.release)
        held.connectedSignal = held.answered
        if (held.connectedSignal)
            held.connectedSignal.connect(held.release)
    }

    onAnsweredChanged: connectAnswered()
    Component.onCompleted: connectAnswered()
    Component.onDestruction: {
        if (held.connectedSignal)
            held.connectedSignal.disconnect(held.release)
    }
}
