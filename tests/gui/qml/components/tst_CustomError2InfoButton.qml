import QtQuick 2.15
import QtTest 1.2
import "qrc:/qml-custom-helper"

// TestCase itself is never visible, so the objects under test live in this item.
Item {
    id: window
    width: 200
    height: 200

    TestCase {
        id: testCase
        name: "CustomError2InfoButton"
        when: windowShown

        Component {
            id: buttonComponent
            CustomError2InfoButton {}
        }

        function cleanup() {
            errorController.showErrorInfoButton = false
            kx30TelegramManager.hideServiceInfo = false
            kx30TelegramManager.internal = true
        }

        // Hiding the service information counts only on the internal display.
        function test_visibility_data() {
            return [
                { tag: "no info, internal", show: false, internal: true, hide: false, visible: false },
                { tag: "no info, external, hide", show: false, internal: false, hide: true, visible: false },
                { tag: "info, internal", show: true, internal: true, hide: false, visible: true },
                { tag: "info, internal, hidden", show: true, internal: true, hide: true, visible: false },
                { tag: "info, external", show: true, internal: false, hide: false, visible: true },
                { tag: "info, external, hide ignored", show: true, internal: false, hide: true, visible: true },
            ]
        }

        function test_visibility(data) {
            kx30TelegramManager.internal = data.internal
            errorController.showErrorInfoButton = data.show
            kx30TelegramManager.hideServiceInfo = data.hide
            var button = createTemporaryObject(buttonComponent, window)
            compare(button.visible, data.visible)
        }

        function test_followsChanges() {
            var button = createTemporaryObject(buttonComponent, window)
            compare(button.visible, false)
            errorController.showErrorInfoButton = true
            compare(button.visible, true)
            kx30TelegramManager.hideServiceInfo = true
            compare(button.visible, false)
        }

        function test_clickOpensCurrentReports() {
            errorController.showErrorInfoButton = true
            var button = createTemporaryObject(buttonComponent, window)
            harness.clearCalls()
            mouseClick(button)
            compare(harness.calls, ["showCurrentErrorPopup(true)"])
        }
    }
}
