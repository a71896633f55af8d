import QtQuick 2.15
import QtTest 1.2
import "qrc:/qml-custom-helper"

// TestCase itself is never visible, so the objects under test live in this item.
Item {
    id: window
    width: 800
    height: 480

    Component {
        id: viewComponent
        CustomKeypadView {
            isInStackView: false
            keypadHeaderText: "Datum"
            infoText: "Datum eingeben (Tag / Monat / Jahr)"
            inputMask: "99 99 9999;_"
            inputMaskSpecialCharVal: 2
            isDateField: true
            attributeKeyName: "date"
        }
    }

    SignalSpy { id: okSpy; signalName: "okButtonClicked" }
    SignalSpy { id: keySpy; signalName: "keypadClicked" }
    SignalSpy { id: backSpy; signalName: "backButtonClicked" }

    TestCase {
        id: testCase
        name: "CustomKeypadView"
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

        function makeView() {
            var view = createTemporaryObject(viewComponent, window)
            verify(view)
            okSpy.clear(); okSpy.target = view
            keySpy.clear(); keySpy.target = view
            backSpy.clear(); backSpy.target = view
            return view
        }

        function press(view, keys) {
            for (var i = 0; i < keys.length; ++i)
                mouseClick(findByName(view, "keypadKey" + keys.charAt(i)))
        }

        function test_fillsItsParentOutsideAStack() {
            var view = makeView()
            compare(view.width, window.width)
            compare(view.height, window.height)
        }

        function test_confirmOnlyAfterAcceptedInput() {
            var view = makeView()
            var ok = view.confirmButton
            verify(!ok.enabled)
            compare(ok.opacity, 0.3)
            press(view, "2902202")
            compare(keySpy.count, 7)
            verify(!ok.enabled, "date incomplete")
            press(view, "3")
            compare(view.textField.textField.text, "29 02 2023")
            verify(!ok.enabled, "2023 has no 29th of February")
            mouseClick(findByName(view, "keypadBackspace"))
            compare(backSpy.count, 1)
            press(view, "4")
            verify(ok.enabled, "29 02 2024 is a date")
            compare(ok.opacity, 1)
            mouseClick(findByName(view, "keypadBackspace"))
            verify(!ok.enabled)
            compare(ok.opacity, 0.3)
            // A click on the disabled button sends nothing.
            mouseClick(ok)
            compare(okSpy.count, 0)
        }

        function test_okEmitsKeyAndText() {
            var view = makeView()
            press(view, "01012024")
            mouseClick(view.confirmButton)
            compare(okSpy.count, 1)
            compare(okSpy.signalArguments[0][0], "date")
            compare(okSpy.signalArguments[0][1], "01 01 2024")
        }

        function test_holdingBackspaceOnlyLogs() {
            var view = makeView()
            press(view, "12")
            var back = findByName(view, "keypadBackspace")
            mousePress(back)
            wait(Qt.styleHints.mousePressAndHoldInterval + 200)
            mouseRelease(back)
            compare(view.textField.textField.displayText, "12 __ ____")
            compare(backSpy.count, 0)
        }
    }
}
