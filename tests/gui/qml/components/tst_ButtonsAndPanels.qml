import QtQuick 2.15
import QtTest 1.2
import "qrc:/qml-custom-helper"
import "qrc:/qml-intern"

// TestCase itself is never visible, so the objects under test live in this item.
Item {
    id: window
    width: 800
    height: 480

    Component { id: zvButton; ZvButton { width: 160; height: 96; buttonText: "START"; imageAnchorSide: "LEFT"; imageSource: harness.samplePicturePath() } }
    Component { id: customButton; CustomButton { width: 200; height: 100; buttonText: "Licht"; imageAnchorSide: "TOP"; imageSource: harness.samplePicturePath() } }
    Component { id: borderButton; ZvBorderButton { } }
    Component { id: menuButton; ZvMenuButton { } }
    Component { id: toggle; CustomToggleButton { } }
    Component { id: configButton; CustomConfigMenuButton { width: 100; height: 100 } }
    Component { id: loadIndicator; CustomLoadIndicator { } }
    Component { id: modalDialog; ZvModalDialog { modalWindowInfoText: "Hinweis"; buttonText: "OK" } }

    TestCase {
        id: testCase
        name: "ButtonsAndPanels"
        when: windowShown

        function test_zvButtonIconOnlyWhileActive() {
            var button = createTemporaryObject(zvButton, window)
            verify(button.buttonLabel.visible)
            compare(button.buttonLabel.text, "START")
            verify(!button.buttonImage.visible, "inactive: text without icon")
            button.active = true
            verify(button.buttonImage.visible)
            // Icon at the left edge, the text 20 pixels right of it.
            compare(button.buttonImage.x, 0)
            compare(button.buttonLabel.x, button.buttonImage.width + 20)
        }

        function test_customButtonShowsIconAlways() {
            var button = createTemporaryObject(customButton, window)
            verify(button.buttonImage.visible)
            compare(button.buttonImage.y, 0)
            compare(button.buttonLabel.y + button.buttonLabel.height, button.height)
        }

        function test_borderButtonFaceAndEdge_data() {
            var w = StyleController.borderButtonBorderWidthIntern
            return [
                { tag: "centre", side: "CENTER", x: 0, y: 0 },
                { tag: "left edge", side: "LEFT", x: -w, y: 0 },
                { tag: "right edge", side: "RIGHT", x: w, y: 0 },
                { tag: "top edge", side: "TOP", x: 0, y: -w },
                { tag: "bottom edge", side: "BOTTOM", x: 0, y: w },
            ]
        }

        function test_borderButtonFaceAndEdge(data) {
            verify(StyleController.borderButtonBorderWidthIntern > 0)
            var button = createTemporaryObject(borderButton, window, { anchorSide: data.side })
            compare(button.buttonWidth, 80)
            compare(button.buttonHeight, 80)
            var face = button.background.children[1]
            compare(face.x, data.x)
            compare(face.y, data.y)
        }

        function test_fadeDefaults() {
            compare(createTemporaryObject(borderButton, window).fadeDuration, 200)
            compare(createTemporaryObject(menuButton, window).fadeDuration, 200)
        }

        function test_hiddenButtonFadesOut_data() {
            return [ { tag: "border button", component: borderButton, level: "fadeOpacity" },
                     { tag: "menu button", component: menuButton, level: "opacity" } ]
        }

        function test_hiddenButtonFadesOut(data) {
            var button = createTemporaryObject(data.component, window, { fadeDuration: 400 })
            compare(button[data.level], 1)
            button.visible = false
            wait(150)
            verify(button.visible, "still shown while it fades")
            verify(button[data.level] < 1 && button[data.level] > 0, "level " + button[data.level])
            tryCompare(button, "visible", false, 1000)
            button.visible = true
            verify(button.visible)
            tryCompare(button, data.level, 1, 1000)
        }

        // The fade leaves the opacity the screen gives the button (a dimmed button).
        function test_fadeKeepsTheScreensOpacity() {
            var button = createTemporaryObject(borderButton, window, { fadeDuration: 100, opacity: 0.3 })
            button.visible = false
            tryCompare(button, "visible", false, 1000)
            button.visible = true
            tryCompare(button, "fadeOpacity", 1, 1000)
            compare(button.opacity, 0.3)
        }

        function test_clickSignals() {
            var button = createTemporaryObject(borderButton, window)
            var clicks = 0
            button.clicked.connect(function () { ++clicks })
            mouseClick(button)
            compare(clicks, 1)
        }

        function test_toggleKnob() {
            var t = createTemporaryObject(toggle, window)
            verify(!t.checked)
            var knob = t.background.children[0]
            compare(knob.x, 5)
            mouseClick(t)
            verify(t.checked)
            tryCompare(knob, "x", t.width - knob.width - 5)
        }

        function test_configMenuButtonPicture() {
            var b = createTemporaryObject(configButton, window,
                                          { imageSourceActive: "file://" + harness.samplePicturePath(), imageSourceInactive: "" })
            var image = b.contentItem.children[0]
            verify(!image.visible)
            b.active = true
            verify(image.visible)
        }

        function test_loadIndicatorTurnsAndPauses() {
            var indicator = createTemporaryObject(loadIndicator, window)
            compare(indicator.turnDuration, 5000)
            verify(indicator.running)
            indicator.isActive(false)
            verify(indicator.paused)
            var angle = indicator.arrow.rotation
            wait(100)
            compare(indicator.arrow.rotation, angle)
            indicator.isActive(true)
            verify(!indicator.paused)
            tryVerify(function () { return indicator.arrow.rotation !== angle }, 1000)
        }

        function test_modalDialog() {
            var dialog = createTemporaryObject(modalDialog, window)
            compare(dialog.imageTopMargin, 74)
            verify(dialog.modal)
            dialog.open()
            tryCompare(dialog, "opened", true)
            verify(!dialog.button.visible, "no button unless asked for")
            dialog.buttonVisible = true
            verify(dialog.button.visible)
            compare(dialog.button.width, 150)
            compare(dialog.button.height, 50)
            // A press outside closes it.
            mouseClick(window, 5, 5)
            tryCompare(dialog, "visible", false)
        }
    }
}
