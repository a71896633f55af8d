import QtQuick 2.15
import QtTest 1.2
import "qrc:/qml-custom-helper"

// TestCase itself is never visible, so the objects under test live in this item.
Item {
    id: window
    width: 800
    height: 480

    Component { id: dialogComponent; Error2ModalDialog {} }

    TestCase {
        id: testCase
        name: "Error2ModalDialog"
        when: windowShown

        function findByName(item, name) {
            if (item.objectName === name)
                return item
            for (var i = 0; i < item.children.length; ++i) {
                var found = findByName(item.children[i], name)
                if (found)
                    return found
            }
            return null
        }

        function test_textAndTouchSound() {
            var dialog = createTemporaryObject(dialogComponent, window)
            verify(!dialog.modal)
            dialog.open()
            tryCompare(dialog, "opened", true)
            compare(findByName(dialog.contentItem, "error2Text").text, "Das Gerät ist bald wieder für Sie bereit!")
            harness.clearCalls()
            mouseClick(dialog.contentItem)
            compare(harness.calls, ["playTouchSound()"])
            verify(dialog.opened, "a press inside keeps it open")
            // A press outside closes it.
            mouseClick(window, 5, 5)
            tryCompare(dialog, "visible", false)
        }
    }
}
