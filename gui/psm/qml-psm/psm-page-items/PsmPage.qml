import QtQuick 2.15
import QtQuick.Controls 2.15

// A page of the service menu: a stack whose first item is the page's list, with the
// frame's behaviour (back text, Back key, keep-alive on every press) and keypad pages
// opened on top of it. The keypad's OK goes to keypadAccepted and pops the keypad.
StackView {
    id: page

    // The page's controller; initView() is called when the page completes.
    property var controller: null
    // Voice-guide tracks played at depth 1 and above it (-1: none).
    property int enterTrack: -1
    property int leaveTrack: -1

    signal keypadAccepted(string attributeKeyName, string text)

    function setBackText() {
        if (typeof setTopBackButtonText !== "function")
            return
        setTopBackButtonText(page.depth > 1 ? translationController.emptyString + qsTr("Zurück")
                                            : translationController.emptyString + qsTr("Home"))
    }

    function refreshRunning(running) {
        if (typeof refreshPsmTimerRunning === "function")
            refreshPsmTimerRunning(running)
    }

    function playTrack(track) {
        if (track >= 0)
            kx30TelegramManager.onVoiceGuideTrackToPlay(track)
    }

    // Pops the top item; pages created at run time are destroyed.
    function backButtonClicked() {
        if (page.depth <= 1)
            return
        var popped = page.pop(StackView.Immediate)
        if (popped && String(popped.objectName).indexOf("dynamic") !== -1)
            popped.destroy()
    }

    function addToStack(item, properties) {
        return page.push(item, properties || {}, StackView.Immediate)
    }

    // Creates a page from a document with the given attributes and pushes it.
    function openDynamic(url, attributes, failureText) {
        var component = Qt.createComponent(url)
        if (component.status !== Component.Ready) {
            console.log(failureText)
            return null
        }
        var item = component.createObject(page, attributes)
        if (!item) {
            console.log(failureText)
            return null
        }
        page.push(item, {}, StackView.Immediate)
        return item
    }

    // The shared keypad page; its OK hands the typed text to keypadAccepted.
    function openKeypad(attributes) {
        attributes.objectName = "dynamicKeypadView"
        var keypad = openDynamic("qrc:/qml-psm/psm-custom-helper-items/PsmKeypadView.qml", attributes,
                                 "could not create keypod in " + page.objectName)
        if (keypad) {
            keypad.okButtonClicked.connect(function(key, text) {
                page.keypadAccepted(key, text)
                page.backButtonClicked()
            })
        }
        return keypad
    }

    focus: true
    Keys.onBackPressed: backButtonClicked()

    onDepthChanged: {
        setBackText()
        playTrack(page.depth > 1 ? page.leaveTrack : page.enterTrack)
    }

    // Every press keeps service mode alive and goes on to the control below.
    MouseArea {
        anchors.fill: parent
        z: 100
        propagateComposedEvents: true
        onPressed: {
            page.refreshRunning(true)
            mouse.accepted = false
        }
    }

    Component.onCompleted: {
        playTrack(page.enterTrack)
        setBackText()
        if (page.controller)
            page.controller.initView()
    }
    Component.onDestruction: playTrack(page.leaveTrack)
}
