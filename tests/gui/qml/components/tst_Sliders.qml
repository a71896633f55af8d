import QtQuick 2.15
import QtTest 1.2
import "qrc:/qml-custom-helper"
import "qrc:/qml-intern"

// TestCase itself is never visible, so the objects under test live in this item.
Item {
    id: window
    width: 1000
    height: 300

    Component {
        id: zvSlider
        ZvSlider { width: 700; height: 74; fromValue: 0; toValue: 10; currentVal: 5 }
    }
    Component {
        id: customSlider
        CustomSlider { width: 900; height: 96; fromValue: 0; toValue: 10; currentVal: 5 }
    }

    SignalSpy { id: decreasedSpy; signalName: "valueDecreased" }
    SignalSpy { id: increasedSpy; signalName: "valueIncreased" }
    SignalSpy { id: movedSpy; signalName: "sliderMovedVal" }
    SignalSpy { id: pressedSpy; signalName: "pressedDecreaseBtn" }
    SignalSpy { id: releasedSpy; signalName: "releasedDecreaseBtn" }

    TestCase {
        id: testCase
        name: "Sliders"
        when: windowShown

        function make(component, props) {
            var slider = createTemporaryObject(component, window, props || {})
            verify(slider)
            var spies = [decreasedSpy, increasedSpy, movedSpy, pressedSpy, releasedSpy]
            for (var i = 0; i < spies.length; ++i) {
                spies[i].clear()
                spies[i].target = slider
            }
            return slider
        }

        function test_repeatDefaults() {
            compare(make(zvSlider).repeatInterval, 400)
            compare(make(customSlider).repeatInterval, 200)
        }

        // Held for about a second: once on the press, then once per interval. The
        // count is checked against the time actually held, so a slow machine cannot
        // make it fail; a wrong interval still does.
        function test_holdRepeats_data() {
            return [
                { tag: "ZvSlider minus", component: zvSlider, button: "decreaseButton", spy: decreasedSpy, interval: 400, typical: 3 },
                { tag: "ZvSlider plus", component: zvSlider, button: "increaseButton", spy: increasedSpy, interval: 400, typical: 3 },
                { tag: "CustomSlider minus", component: customSlider, button: "decreaseButton", spy: decreasedSpy, interval: 200, typical: 6 },
                { tag: "CustomSlider plus", component: customSlider, button: "increaseButton", spy: increasedSpy, interval: 200, typical: 6 },
            ]
        }

        function test_holdRepeats(data) {
            var slider = make(data.component)
            var button = slider[data.button]
            var start = Date.now()
            mousePress(button)
            compare(data.spy.count, 1, "emitted at once on the press")
            wait(1050)
            var held = Date.now() - start
            mouseRelease(button)
            var count = data.spy.count
            var expected = 1 + Math.floor(held / data.interval)
            verify(count <= expected && count >= expected - 1,
                   "held " + held + " ms: " + count + " emissions, expected about " + expected)
            verify(count >= data.typical - 1 && count <= data.typical + 1, count + " emissions")
            wait(data.interval * 2)
            compare(data.spy.count, count, "no repeat after release")
            compare(slider.currentVal, 5, "the slider leaves its value to the screen")
        }

        function test_minusPressAndReleaseSignals() {
            var slider = make(zvSlider)
            mousePress(slider.decreaseButton)
            compare(pressedSpy.count, 1)
            verify(slider.minusButtonDown)
            mouseRelease(slider.decreaseButton)
            compare(releasedSpy.count, 1)
            verify(!slider.minusButtonDown)
        }

        function test_leavingTheButtonStopsTheRepeat() {
            var slider = make(zvSlider, { repeatInterval: 50 })
            mousePress(slider.decreaseButton)
            tryVerify(function () { return decreasedSpy.count >= 3 }, 1000)
            mouseMove(slider.decreaseButton, -40, -40)
            var count = decreasedSpy.count
            wait(200)
            compare(decreasedSpy.count, count)
            mouseRelease(slider.decreaseButton, -40, -40)
        }

        function test_lockedTrackKeepsButtons_data() {
            return [ { tag: "ZvSlider", component: zvSlider }, { tag: "CustomSlider", component: customSlider } ]
        }

        function test_lockedTrackKeepsButtons(data) {
            var slider = make(data.component, { isEnabled: false })
            verify(!slider.slider.enabled)
            mouseClick(slider.slider, slider.slider.width * 0.9, slider.slider.height / 2)
            compare(movedSpy.count, 0)
            compare(slider.currentVal, 5)
            mouseClick(slider.decreaseButton)
            mouseClick(slider.increaseButton)
            compare(decreasedSpy.count, 1)
            compare(increasedSpy.count, 1)
        }

        function test_trackMovesAndSnaps_data() {
            return [ { tag: "ZvSlider", component: zvSlider }, { tag: "CustomSlider", component: customSlider } ]
        }

        function test_trackMovesAndSnaps(data) {
            var slider = make(data.component)
            var track = slider.slider
            mousePress(track, track.width / 2, track.height / 2)
            mouseMove(track, track.width * 0.83, track.height / 2)
            verify(slider.sliderPressed)
            verify(movedSpy.count > 0)
            mouseRelease(track, track.width * 0.83, track.height / 2)
            verify(!slider.sliderPressed)
            compare(slider.currentVal, Math.round(slider.currentVal), "whole steps after release")
            verify(slider.currentVal >= 7 && slider.currentVal <= 9, "value " + slider.currentVal)
        }
    }
}
