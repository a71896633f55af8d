import QtQuick 2.15
import QtTest 1.2
import "qrc:/qml-custom-helper"

// TestCase itself is never visible, so the objects under test live in this item.
Item {
    id: window
    width: 400
    height: 200

    TestCase {
        id: testCase
        name: "CustomTextField"
        when: windowShown

        Component {
            id: fieldComponent
            CustomTextField {
                width: 300
                height: 60
            }
        }

        SignalSpy {
            id: acceptedSpy
            signalName: "acceptedInput"
        }

        function makeField(mask, separators, date, ip, maxValue) {
            var field = createTemporaryObject(fieldComponent, window, {
                inputTextMask: mask, inputMaskSpecialCharValue: separators,
                dateField: date, ipField: ip, maxValue: maxValue })
            verify(field)
            acceptedSpy.clear()
            acceptedSpy.target = field
            return field
        }

        // What the field shows after each digit, worked out by hand: every group is filled
        // from the left and the separators are stepped over. Backspace walks the same rows
        // back, one digit at a time.
        function test_keySequence_data() {
            var date = ["2_ __ ____", "29 __ ____", "29 0_ ____", "29 02 ____", "29 02 2___",
                        "29 02 20__", "29 02 202_", "29 02 2024"]
            var ip = ["1__.___.___.___", "19_.___.___.___", "192.___.___.___", "192.1__.___.___",
                      "192.16_.___.___", "192.168.___.___", "192.168.0__.___", "192.168.00_.___",
                      "192.168.001.___", "192.168.001.0__", "192.168.001.01_", "192.168.001.010"]
            return [
                { tag: "date, 2 separators", mask: "99 99 9999;_", s: 2, date: true, ip: false,
                  keys: "29022024", empty: "__ __ ____", shown: date, text: "29 02 2024" },
                { tag: "date, S = 3", mask: "99 99 9999;_", s: 3, date: true, ip: false,
                  keys: "29022024", empty: "__ __ ____", shown: date, text: "29 02 2024" },
                { tag: "IPv4, S = 3", mask: "999.999.999.999;_", s: 3, date: false, ip: true,
                  keys: "192168001010", empty: "___.___.___.___", shown: ip, text: "192.168.001.010" },
                { tag: "time", mask: "99:99;_", s: 1, date: false, ip: false,
                  keys: "0930", empty: "__:__", shown: ["0_:__", "09:__", "09:3_", "09:30"], text: "09:30" },
                { tag: "no mask", mask: "", s: 0, date: false, ip: false,
                  keys: "4711", empty: "", shown: ["4", "47", "471", "4711"], text: "4711" },
            ]
        }

        function test_keySequence(data) {
            var field = makeField(data.mask, data.s, data.date, data.ip, -1)
            compare(field.textField.displayText, data.empty)
            for (var i = 0; i < data.keys.length; ++i) {
                field.insertText(data.keys.charAt(i))
                compare(field.textField.displayText, data.shown[i], "after digit " + (i + 1))
            }
            compare(field.textField.text, data.text)
            if (data.mask !== "") {
                // A full field takes no further digit.
                field.insertText("7")
                compare(field.textField.displayText, data.shown[data.shown.length - 1])
            }
            for (var j = data.keys.length - 2; j >= 0; --j) {
                field.removeLast()
                compare(field.textField.displayText, data.shown[j], "after backspace " + (data.keys.length - 1 - j))
            }
            field.removeLast()
            compare(field.textField.displayText, data.empty)
            // Backspace on an empty field changes nothing.
            field.removeLast()
            compare(field.textField.displayText, data.empty)
        }

        function test_validation_data() {
            return [
                { tag: "29 02 2023 not a leap year", mask: "99 99 9999;_", date: true, max: -1, keys: "29022023", accept: false },
                { tag: "29 02 2024 leap year", mask: "99 99 9999;_", date: true, max: -1, keys: "29022024", accept: true },
                { tag: "31 04 2020 April has 30 days", mask: "99 99 9999;_", date: true, max: -1, keys: "31042020", accept: false },
                { tag: "01 01 2100 after 2099", mask: "99 99 9999;_", date: true, max: -1, keys: "01012100", accept: false },
                { tag: "01 01 1999 before 2000", mask: "99 99 9999;_", date: true, max: -1, keys: "01011999", accept: false },
                { tag: "31 12 2099 last day", mask: "99 99 9999;_", date: true, max: -1, keys: "31122099", accept: true },
                { tag: "00 01 2020 day 0", mask: "99 99 9999;_", date: true, max: -1, keys: "00012020", accept: false },
                { tag: "15 13 2020 month 13", mask: "99 99 9999;_", date: true, max: -1, keys: "15132020", accept: false },
                { tag: "date incomplete", mask: "99 99 9999;_", date: true, max: -1, keys: "290220", accept: false },
                { tag: "13 over a maximum of 12", mask: "99;_", date: false, max: 12, keys: "13", accept: false },
                { tag: "12 at the maximum", mask: "99;_", date: false, max: 12, keys: "12", accept: true },
                { tag: "7 without the mask's second digit", mask: "99;_", date: false, max: 12, keys: "7", accept: false },
                { tag: "no maximum, mask full", mask: "9999;_", date: false, max: -1, keys: "9999", accept: true },
                { tag: "address with a maximum of 12", mask: "999.999.999.999;_", date: false, max: 12,
                  keys: "192168001001", accept: true },
            ]
        }

        function test_validation(data) {
            var field = makeField(data.mask, 0, data.date, false, data.max)
            for (var i = 0; i < data.keys.length; ++i)
                field.insertText(data.keys.charAt(i))
            verify(acceptedSpy.count > 0)
            compare(acceptedSpy.signalArguments[acceptedSpy.count - 1][0], data.accept)
        }

        function test_takesNoFocus() {
            var field = makeField("99;_", 2, false, false, -1)
            mouseClick(field.textField)
            verify(!field.textField.activeFocus)
        }
    }
}
