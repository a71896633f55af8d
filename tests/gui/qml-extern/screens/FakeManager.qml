import QtQuick 2.15

// Stands in for the telegram manager: the flags screens read and a record of every call.
QtObject {
    property bool isTanningSession: false
    property bool isCoolingState: false
    property bool isCleanDeviceState: false
    property string cooldownTime: "04:59"
    property bool loggedInPsm: false
    property var calls: []

    signal startSelectedMedium()
    signal stopPlayVideo()
    signal psmDataControllerInitialized()

    function record(entry) {
        var list = calls
        list.push(entry)
        calls = list
    }
    function clear() { calls = [] }
    // Calls whose first element is name, for example unit-status calls ["unit", bit, on].
    function named(name) {
        return calls.filter(function (c) { return c[0] === name })
    }
    function unitCalls() { return named("unit").map(function (c) { return [c[1], c[2]] }) }

    function sendUnitStatusTelegram(bit, on) { record(["unit", bit, on]) }
    function onPlayTouchSound() { record(["touchSound"]) }
    function isLoggedInPsm() { return loggedInPsm }
    function enterAndRefreshPsmMode() { record(["psmRefresh"]) }
    function requestLanguage() { record(["requestLanguage"]) }
    function requestFunctionalConfigTwoTelegram() { record(["requestFunctionalConfigTwo"]) }
    function requestMasterCode() { record(["requestMasterCode"]) }
    function setIsPsmLoginView(on) { record(["psmLoginView", on]) }
    function startDemoMode() { record(["demo"]) }
    function onVoiceGuideTrackToPlay(track) { record(["track", track]) }
    function sendLampsOff() { record(["lampsOff"]) }
    function isInternalDisplay() { return false }
}
