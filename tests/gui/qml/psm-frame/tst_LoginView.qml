import QtQuick 2.15
import QtTest 1.2

Item {
    id: window
    width: 800
    height: 480

    Component {
        id: loginComponent
        Item {
            anchors.fill: parent
            property alias view: loader.item
            Loader {
                id: loader
                anchors.fill: parent
                source: "qrc:/qml-psm/LoginView.qml"
            }
        }
    }

    TestCase {
        id: testCase
        name: "LoginView"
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

        function init() {
            kx30TelegramManager.reset()
            harness.clearCalls()
        }

        function openLogin() {
            var holder = createTemporaryObject(loginComponent, window)
            verify(holder)
            tryVerify(function() { return holder.view !== null })
            return holder
        }

        function type(holder, keys) {
            for (var i = 0; i < keys.length; ++i)
                mouseClick(findByName(holder.view, "hexKey" + keys.charAt(i)))
        }

        function test_opensWithHexKeypadAndPsmBackground() {
            var holder = openLogin()
            var keypad = findByName(holder.view, "dynamicKeypadViewWithHex")
            verify(keypad)
            compare(keypad.inputMask, "HHHH;_")
            compare(keypad.keypadHeaderText, "Mastercode eingeben")
            compare(keypad.inputTextFieldWidth, 800 * 0.225)
            verify(harness.calls.indexOf("setBackgroundColor(" + String(StyleController.backgroundColorPsm) + ")") !== -1)
            compare(holder.view.loginTimeout, 30000)
            verify(holder.view.loginTimer.running)
        }

        function test_codes_data() {
            return [
                { tag: "right code", keys: "A0F1", enter: 1 },
                { tag: "wrong code", keys: "A0F2", enter: 0 },
                { tag: "digits only", keys: "1234", enter: 0 }
            ]
        }

        function test_codes(data) {
            var holder = openLogin()
            type(holder, data.keys)
            var confirm = findByName(holder.view, "hexKeypadConfirm")
            verify(confirm.enabled)
            mouseClick(confirm)
            compare(kx30TelegramManager.enterCalls, data.enter)
            compare(kx30TelegramManager.loginViewCalls, [false])
            // The view goes with the flag; a late destruction leaves the flag alone.
            holder.destroy()
            wait(0)
            compare(kx30TelegramManager.loginViewCalls, [false])
        }

        function test_unknownCodeOpensNothing() {
            kx30TelegramManager.masterCode = ""
            var holder = openLogin()
            holder.view.acceptedValue("", "")
            compare(kx30TelegramManager.enterCalls, 0)
            compare(kx30TelegramManager.loginViewCalls, [false])
        }

        function test_confirmNeedsFourCharacters() {
            var holder = openLogin()
            var confirm = findByName(holder.view, "hexKeypadConfirm")
            type(holder, "A0F")
            verify(!confirm.enabled)
            compare(confirm.opacity, 0.3)
            type(holder, "1")
            verify(confirm.enabled)
            compare(confirm.opacity, 1)
            mouseClick(findByName(holder.view, "hexKeyBackspace"))
            verify(!confirm.enabled)
        }

        function test_fieldIsMasked() {
            var holder = openLogin()
            type(holder, "A0F")
            var field = findByName(holder.view, "hexKeypadTextField")
            compare(field.textField.text, "A0F")
            compare(Qt.colorEqual(field.textField.color, "transparent"), true)
            var dots = findByName(holder.view, "hexKeypadMaskedText")
            verify(dots.visible)
            compare(dots.text, "\u2022\u2022\u2022")
        }

        function test_hexKeysDoNotRefresh() {
            kx30TelegramManager.loggedIn = true
            var holder = openLogin()
            type(holder, "0123456789ABCDEF")
            compare(kx30TelegramManager.enterCalls, 0)
        }

        function test_backLeaves() {
            var holder = openLogin()
            mousePress(findByName(holder.view, "psmTopBarBack"))
            compare(kx30TelegramManager.loginViewCalls, [false])
            compare(kx30TelegramManager.enterCalls, 0)
        }

        function test_timeoutLeaves() {
            var holder = openLogin()
            holder.view.loginTimer.interval = 50
            holder.view.loginTimer.restart()
            tryCompare(kx30TelegramManager, "loginViewCalls", [false])
        }

        function test_destructionWhileStillOpen() {
            kx30TelegramManager.internal = false
            var holder = openLogin()
            holder.destroy()
            wait(0)
            compare(kx30TelegramManager.loginViewCalls, [false])
            verify(harness.calls.indexOf("setBackgroundColor(" + String(StyleController.backgroundColorExtern) + ")") !== -1)
        }

        function test_quickDoubleTapsTypeEveryDigit_data() {
            return [ { tag: "mouse", finger: false }, { tag: "finger", finger: true } ]
        }

        // A code with a repeated digit typed fast: a quick double tap on a key is two
        // digits, whether Qt takes the second press of the mouse or finger as a double
        // click or not.
        function test_quickDoubleTapsTypeEveryDigit(data) {
            kx30TelegramManager.masterCode = "1100"
            var holder = openLogin()
            var keys = ["1", "0"]
            for (var k = 0; k < keys.length; ++k) {
                var key = findByName(holder.view, "hexKey" + keys[k])
                if (!data.finger) {
                    mouseDoubleClickSequence(key)
                    continue
                }
                for (var n = 0; n < 2; ++n) {
                    var finger = touchEvent(key)
                    finger.press(0, key, key.width / 2, key.height / 2)
                    finger.commit()
                    finger.release(0, key, key.width / 2, key.height / 2)
                    finger.commit()
                }
            }
            compare(findByName(holder.view, "hexKeypadTextField").textField.text, "1100")
            var confirm = findByName(holder.view, "hexKeypadConfirm")
            verify(confirm.enabled)
            mouseClick(confirm)
            compare(kx30TelegramManager.enterCalls, 1)
        }
    }
}
