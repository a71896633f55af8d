import QtQuick 2.15

// Stands in for the owner of the selected medium's life: the window and the views follow
// its signals and tell it what they show; calls records what they told it, in order.
QtObject {
    property bool preparingMedium: false
    // What endForLanguageChange() answers: a medium on show ended.
    property bool mediumOnShow: false
    property var calls: []

    signal showMedium(string view, url file)
    signal mediumEnded()
    signal videoProbeWanted(url file)
    signal videoProbeDropped()
    signal signatureRefused(string error)

    function record(entry) {
        var list = calls
        list.push(entry)
        calls = list
    }
    function clear() { calls = [] }

    function startSelectedMedium() { record("startSelectedMedium") }
    function videoProbed(ok, reason) { record("videoProbed " + ok) }
    function viewShown() { record("viewShown") }
    function viewEnded() { record("viewEnded") }
    function viewTouched() { record("viewTouched") }
    function mediumViewClosed() { record("mediumViewClosed") }
    function endForLanguageChange() {
        record("endForLanguageChange")
        return mediumOnShow
    }
}
