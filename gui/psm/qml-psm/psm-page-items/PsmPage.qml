import QtQuick 2.15
import QtQuick.Controls 2.15

// A page of the service menu: a stack whose first item is the page's list, with the
// frame's behaviour (back text, Back key, keep-alive on every press) and sub-pages and
// editing pages opened on top of it. The keypad's OK goes to keypadAccepted and pops
// the keypad.
StackView {
    id: page

    // The page's controller; initView() is called when the page completes.
    property var controller: null
    // Voice-guide tracks played at depth 1 and above it (-1: none).
    property int enterTrack: -1
    property int leaveTrack: -1
    // Pages this page created; they are destroyed when popped.
    property var createdPages: []

    signal keypadAccepted(string attributeKeyName, string text)
    // After the controller's initView(), when the page is complete.
    signal pageCompleted()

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

    // Names given to a new page that it does not declare would be dropped without a
    // word (the page would show nothing of them): each one is an error in the log.
    function unknownAttributes(item, attributes) {
        var unknown = []
        for (var name in attributes) {
            if (!(name in item))
                unknown.push(name)
        }
        return unknown
    }

    // Pops the top item; pages created here or named "dynamic…" are destroyed.
    function backButtonClicked() {
        if (page.depth <= 1)
            return
        var popped = page.pop(StackView.Immediate)
        if (!popped)
            return
        var index = page.createdPages.indexOf(popped)
        if (index >= 0)
            page.createdPages.splice(index, 1)
        if (index >= 0 || String(popped.objectName).indexOf("dynamic") !== -1)
            popped.destroy()
    }

    // Creates a page from a document with the given attributes and pushes it. Null (and
    // the failure text, or the component's error, in the log) when it cannot be made.
    function openDynamic(url, attributes, failureText) {
        attributes = attributes || {}
        var component = Qt.createComponent(url)
        if (component.status !== Component.Ready) {
            console.warn(failureText || ("could not create page in " + page.objectName + ": "
                                         + component.errorString()))
            return null
        }
        var item = component.createObject(page, attributes)
        if (!item) {
            console.warn(failureText || ("could not create page in " + page.objectName))
            return null
        }
        var unknown = page.unknownAttributes(item, attributes)
        if (unknown.length > 0) {
            console.warn(url + " has no property " + unknown.join(", "))
            item.destroy()
            return null
        }
        page.createdPages.push(item)
        page.push(item, {}, StackView.Immediate)
        return item
    }

    // Pushes a document (by URL, with attributes) or an item.
    function addToStack(target, attributes) {
        if (typeof target === "string")
            return page.openDynamic(target, attributes, "")
        return page.push(target, attributes || {}, StackView.Immediate)
    }

    // The shared keypad page; its OK hands the typed text to keypadAccepted. The
    // failure text is the page's own where it has one.
    function openKeypad(attributes, failureText) {
        attributes.objectName = "dynamicKeypadView"
        var keypad = openDynamic("qrc:/qml-psm/psm-custom-helper-items/PsmKeypadView.qml", attributes,
                                 failureText || ("could not create keypod in " + page.objectName))
        if (keypad) {
            keypad.okButtonClicked.connect(function(key, text) {
                page.keypadAccepted(key, text)
                page.backButtonClicked()
            })
        }
        return keypad
    }

    // What a keypad row shows from an accepted entry until the next answer of its
    // paragraph: the value the page's controller writes for the text, formatted as the
    // row formats the answer; undefined when the controller writes nothing for it.
    function keypadEntered(attributeKeyName, text, format) {
        var value = page.controller.keypadEntryValue(attributeKeyName, text)
        return value === undefined ? undefined : format(value)
    }

    focus: true
    clip: true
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
        page.pageCompleted()
    }
    Component.onDestruction: playTrack(page.leaveTrack)
}
