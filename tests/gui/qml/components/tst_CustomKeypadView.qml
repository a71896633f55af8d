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

        // A tap through the window: by mouse, or by a finger (Qt makes mouse events of it).
        function tapOnce(item, how) {
            if (how === "mouse") {
                mouseClick(item)
                return
            }
            var finger = touchEvent(item)
            finger.press(0, item, item.width / 2, item.height / 2)
            finger.commit()
            finger.release(0, item, item.width / 2, item.height / 2)
            finger.commit()
        }

        // Two quick taps on one key: Qt takes the second press as a double click.
        function doubleTap(item, how) {
            if (how === "mouse") {
                mouseDoubleClickSequence(item)
                return
            }
            tapOnce(item, how)
            tapOnce(item, how)
        }

        function test_everyTapOfAQuickDoubleTapTypes_data() {
            return [ { tag: "mouse", how: "mouse" }, { tag: "finger", how: "finger" } ]
        }

        // "1100" typed with a quick double tap on 1 and on 0 is four digits; so is a
        // quick double tap on backspace two removals.
        function test_everyTapOfAQuickDoubleTapTypes(data) {
            var view = makeView()
            doubleTap(findByName(view, "keypadKey1"), data.how)
            doubleTap(findByName(view, "keypadKey0"), data.how)
            compare(keySpy.count, 4)
            compare(view.textField.textField.displayText, "11 00 ____")
            doubleTap(findByName(view, "keypadBackspace"), data.how)
            compare(backSpy.count, 2)
            compare(view.textField.textField.displayText, "11 __ ____")
        }
    }
}
