import QtQuick 2.15
import QtQuick.Controls 2.15
import "../psm-custom-helper-items"
import "../psm-custom-helper-items/PsmRefresh.js" as PsmRefresh

// The frame of a service-menu page: a stack whose first item is the page's list; sub-pages
// and editing pages go on top. Every press keeps service mode alive.
StackView {
    id: root

    // Called once the page is complete (the controller's initView()).
    signal pageCompleted()

    function backButtonClicked() {
        if (depth <= 1)
            return
        var popped = pop(StackView.Immediate)
        if (popped && String(popped.objectName).indexOf("dynamic") === 0)
            popped.destroy()
    }

    function addToStack(url, properties) {
        var component = Qt.createComponent(url)
        if (component.status !== Component.Ready) {
            console.warn("could not create list item in " + root.objectName + ": " + component.errorString())
            return null
        }
        var item = component.createObject(root, properties || {})
        if (item)
            push(item, {}, StackView.Immediate)
        return item
    }

    function updateBackText() {
        if (typeof setTopBackButtonText === "function")
            setTopBackButtonText(depth > 1 ? translationController.emptyString + qsTr("Zurück")
                                           : translationController.emptyString + qsTr("Home"))
    }

    anchors.fill: parent
    clip: true
    onDepthChanged: updateBackText()
    Component.onCompleted: {
        updateBackText()
        pageCompleted()
    }

    MouseArea {
        anchors.fill: parent
        z: 100
        propagateComposedEvents: true
        onPressed: {
            PsmRefresh.refresh()
            mouse.accepted = false
        }
    }
}
