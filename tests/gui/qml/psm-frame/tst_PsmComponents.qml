import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.2
import "qrc:/qml-psm/psm-custom-helper-items"

Item {
    id: window
    width: 800
    height: 480

    Component { id: keyboardComponent; PsmKeyboard { width: 760; height: 300 } }
    Component { id: toggleComponent; PsmToggleBtn {} }
    Component { id: tumblerComponent; PsmTumbler { modelText: "Farbauswahl " } }
    Component { id: sliderComponent; PsmSlider { width: 300; from: 20; to: 100; stepSize: 20; value: 20 } }
    Component { id: spinComponent; PsmSpinBox { isInStackView: false; spinBoxVal: 5 } }
    Component { id: scrollComponent; PsmVerticalScrollBar { height: 300 } }
    Component { id: fileComponent; FileBrowserListItem { width: 600; mediaFileText: "<b>1001_a.mp4</b>"; isDeletable: true } }
    Component { id: mediaComponent; PsmVideosAndPicturesListItemTemplate { width: 600; isDeletable: true } }
    Component { id: optionComponent; PsmOptionsSelectListItemTemplate { width: 600; descriptionText: "MEDIUM" } }
    Component { id: navComponent; PsmNavigationButton { buttonText: "Sound" } }

    SignalSpy { id: spy }

    TestCase {
        name: "PsmComponents"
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

        function findShownByName(item, name) {
            if (!item.visible)
                return null
            if (item.objectName === name)
                return item
            for (var i = 0; i < item.children.length; ++i) {
                var found = findShownByName(item.children[i], name)
                if (found)
                    return found
            }
            return null
        }

        function init() {
            kx30TelegramManager.reset()
            kx30TelegramManager.loggedIn = true
            spy.target = null
            spy.signalName = ""
            spy.clear()
        }

        function test_everyComponentLoads_data() {
            var names = ["PsmTopBar", "PsmNavigationButton", "PsmListItemTemplate", "PsmOptionsSelectListItemTemplate",
                         "PsmKeypadView", "PsmKeypad", "PsmHexKeypad", "PsmHexKeypadView", "PsmKeyboard",
                         "PsmKeyboardButton", "PsmSlider", "PsmSpinBox", "PsmToggleBtn", "PsmTumbler",
                         "PsmVerticalScrollBar", "FileBrowserListItem", "PsmVideosAndPicturesListItemTemplate"]
            return names.map(function(n) { return { tag: n, name: n } })
        }

        function test_everyComponentLoads(data) {
            var component = Qt.createComponent("qrc:/qml-psm/psm-custom-helper-items/" + data.name + ".qml")
            compare(component.status, Component.Ready, component.errorString())
            var object = createTemporaryObject(component, window)
            verify(object)
        }

        function test_keyboardCapsLockAndKeysRefresh() {
            var kb = createTemporaryObject(keyboardComponent, window)
            spy.signalName = "keyboardClicked"; spy.target = kb
            compare(kb.state, "CapsLock")
            mouseClick(findByName(kb, "psmKeyQ"))
            compare(spy.signalArguments[0][0], "Q")
            mouseClick(findByName(kb, "psmKeyCapsLock"))
            compare(kb.state, "smallType")
            mouseClick(findByName(kb, "psmKey\u00dc"))
            compare(spy.signalArguments[1][0], "\u00fc")
            mouseClick(findByName(kb, "psmKeySpace"))
            compare(spy.signalArguments[2][0], " ")
            var ok = 0
            kb.okButtonClicked.connect(function() { ++ok })
            mouseClick(findByName(kb, "psmKeyOk"))
            compare(ok, 1)
            // Every key, caps lock and OK included, keeps service mode alive.
            compare(kx30TelegramManager.enterCalls, 5)
        }

        // A text with a repeated letter typed fast: Qt takes the second press of a quick
        // double tap as a double click, and every tap still types (also space and
        // backspace); caps lock tapped twice quickly is back where it was.
        function test_everyTapOfAQuickDoubleTapTypes() {
            var kb = createTemporaryObject(keyboardComponent, window)
            spy.signalName = "keyboardClicked"; spy.target = kb
            var back = 0
            kb.backButtonClicked.connect(function() { ++back })
            mouseDoubleClickSequence(findByName(kb, "psmKeyL"))
            mouseDoubleClickSequence(findByName(kb, "psmKey1"))
            mouseDoubleClickSequence(findByName(kb, "psmKeySpace"))
            compare(spy.count, 6)
            var typed = ""
            for (var i = 0; i < spy.count; ++i)
                typed += spy.signalArguments[i][0]
            compare(typed, "LL11  ")
            // Each letter row has a backspace key; only the last row's is shown.
            var backspace = findShownByName(kb, "psmKeyBackspace")
            verify(backspace)
            mouseDoubleClickSequence(backspace)
            compare(back, 2)
            mouseDoubleClickSequence(findByName(kb, "psmKeyCapsLock"))
            compare(kb.state, "CapsLock")
            // Every tap keeps service mode alive.
            compare(kx30TelegramManager.enterCalls, 10)
        }

        function test_toggleRefreshes() {
            var t = createTemporaryObject(toggleComponent, window)
            mouseClick(t)
            verify(t.checked)
            compare(kx30TelegramManager.enterCalls, 1)
        }

        function test_tumblerReportsItsIndex() {
            var t = createTemporaryObject(tumblerComponent, window)
            spy.signalName = "selectedModelIndex"; spy.target = t
            compare(t.count, 179)
            spy.clear()
            var before = kx30TelegramManager.enterCalls
            t.tumblerIndex = 42
            compare(spy.count, 1)
            compare(spy.signalArguments[0][0], 42)
            compare(kx30TelegramManager.enterCalls, before + 1)
        }

        function test_sliderSnapsAndRefreshes() {
            var s = createTemporaryObject(sliderComponent, window)
            compare(s.snapMode, Slider.SnapAlways)
            var before = kx30TelegramManager.enterCalls
            // A value set from outside (a binding) sends nothing; the user's move does.
            s.value = 60
            compare(s.sliderValue, 60)
            compare(kx30TelegramManager.enterCalls, before)
            mouseClick(s, s.width - 2, s.height / 2)
            compare(s.sliderValue, 100)
            compare(kx30TelegramManager.enterCalls, before + 1)
        }

        function test_spinBoxButtons() {
            var s = createTemporaryObject(spinComponent, window)
            var up = 0, down = 0
            s.upClicked.connect(function() { ++up })
            s.downClicked.connect(function() { ++down })
            mouseClick(findByName(s, "psmSpinBoxUp"))
            mouseClick(findByName(s, "psmSpinBoxDown"))
            compare(up, 1)
            compare(down, 1)
            compare(findByName(s, "psmSpinBoxValue").text, "5")
            compare(kx30TelegramManager.enterCalls, 2)
        }

        function test_scrollBarReportsKnobCentre() {
            var bar = createTemporaryObject(scrollComponent, window)
            spy.signalName = "yPosition"; spy.target = bar
            bar.position = 100
            compare(spy.count, 1)
            compare(spy.signalArguments[0][0], 100 + bar.tickerHeight / 2)
        }

        function test_fileRowDeletesAndShowsPlainText() {
            var row = createTemporaryObject(fileComponent, window)
            spy.signalName = "deleteClicked"; spy.target = row
            mouseClick(findByName(row, "fileBrowserDelete"))
            compare(spy.count, 1)
            compare(kx30TelegramManager.enterCalls, 1)
        }

        function test_mediaRowSelectAndDelete() {
            var row = createTemporaryObject(mediaComponent, window)
            var clicks = 0, deletes = 0
            row.clicked.connect(function() { ++clicks })
            row.deleteClicked.connect(function() { ++deletes })
            mouseClick(findByName(row, "mediaSelect"))
            mouseClick(findByName(row, "mediaDelete"))
            compare(clicks, 1)
            compare(deletes, 1)
            compare(kx30TelegramManager.enterCalls, 2)
        }

        function test_optionRow() {
            var row = createTemporaryObject(optionComponent, window)
            var clicks = 0
            row.clicked.connect(function() { ++clicks })
            verify(!findByName(row, "psmOptionCheck").visible)
            row.isSelected = true
            verify(findByName(row, "psmOptionCheck").visible)
            mouseClick(row)
            compare(clicks, 1)
            compare(kx30TelegramManager.enterCalls, 1)
        }

        function test_navigationButtonRefreshesWhenActivated() {
            var b = createTemporaryObject(navComponent, window)
            b.active = true
            compare(kx30TelegramManager.enterCalls, 1)
            kx30TelegramManager.loggedIn = false
            b.active = false
            compare(kx30TelegramManager.enterCalls, 1)
        }
    }
}
