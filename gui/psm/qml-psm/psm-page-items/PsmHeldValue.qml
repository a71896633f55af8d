import QtQml 2.15

// What an editor that writes shows. From the user's choice (hold) until the next
// answer of the value's paragraph it shows that choice; from then on the reported
// value, changed or not. `answered` is the controller's signal that comes with every
// answer of the paragraph (also when the value stays the same), so a main control
// that neither echoes nor takes a write still pulls the editor back on its next
// answer, and one that echoes confirms the choice.
QtObject {
    id: held

    // The controller's value, usually a binding.
    property var reported
    // The controller's signal raised with every answer of the value's paragraph.
    property var answered: null
    // True from the user's choice until the next answer.
    property bool pending: false
    property var choice
    readonly property var value: pending ? choice : reported

    property var connectedSignal: null

    function hold(newChoice) {
        held.choice = newChoice
        held.pending = true
    }

    function release() {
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
