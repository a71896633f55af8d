import QtQuick 2.15
import QtTest 1.2
import "qrc:/qml-custom-helper"
import "qrc:/qml-intern"

// Every component, in every theme, with the real controllers: it must build (and, for
// the popups, open) without a single QML warning.
Item {
    id: window
    width: 800
    height: 480

    Component { id: zvButton; ZvButton { buttonText: "START"; active: true; imageAnchorSide: "LEFT" } }
    Component { id: zvBorderButton; ZvBorderButton { anchorSide: "LEFT"; shadow: true } }
    Component { id: zvMenuButton; ZvMenuButton { anchorSide: "BOTTOM"; active: true } }
    Component { id: zvSlider; ZvSlider { fromValue: 0; toValue: 10; currentVal: 3 } }
    Component { id: zvModalDialog; ZvModalDialog { modalWindowInfoText: "Text"; buttonVisible: true; buttonText: "OK" } }
    Component { id: errorCurrentPopup; ErrorCurrentPopup {} }
    Component { id: error2ModalDialog; Error2ModalDialog {} }
    Component { id: infoButton; CustomError2InfoButton {} }
    Component { id: customLogo; CustomLogo { imageSource: "logo.svg" } }
    Component { id: customButton; CustomButton { buttonText: "Licht"; imageAnchorSide: "RIGHT" } }
    Component { id: configMenuButton; CustomConfigMenuButton {} }
    Component { id: configMenuRect; CustomConfigMenuRect {} }
    Component { id: toggleButton; CustomToggleButton { checked: true } }
    Component { id: customSlider; CustomSlider { fromValue: 0; toValue: 5; currentVal: 2 } }
    Component { id: keypad; CustomKeypad {} }
    Component { id: keypadButton; CustomKeypadButton { text: "7" } }
    Component { id: keypadView; CustomKeypadView { isInStackView: false; inputMask: "999.999.999.999;_"; inputMaskSpecialCharVal: 3; isIpField: true } }
    Component { id: textField; CustomTextField { inputTextMask: "99:99;_" } }
    Component { id: loadIndicator; CustomLoadIndicator {} }

    TestCase {
        id: testCase
        name: "AllComponentsLoad"
        when: windowShown

        function cleanupTestCase() {
            StyleController.theme = 0
        }

        function test_load_data() {
            var components = [
                ["ZvButton", zvButton], ["ZvBorderButton", zvBorderButton], ["ZvMenuButton", zvMenuButton],
                ["ZvSlider", zvSlider], ["ZvModalDialog", zvModalDialog], ["ErrorCurrentPopup", errorCurrentPopup],
                ["Error2ModalDialog", error2ModalDialog], ["CustomError2InfoButton", infoButton],
                ["CustomLogo", customLogo], ["CustomButton", customButton],
                ["CustomConfigMenuButton", configMenuButton], ["CustomConfigMenuRect", configMenuRect],
                ["CustomToggleButton", toggleButton], ["CustomSlider", customSlider], ["CustomKeypad", keypad],
                ["CustomKeypadButton", keypadButton], ["CustomKeypadView", keypadView],
                ["CustomTextField", textField], ["CustomLoadIndicator", loadIndicator]
            ]
            var themes = ["tavoli", "pellix", "calvera", "default"]
            var rows = []
            for (var t = 0; t < themes.length; ++t)
                for (var c = 0; c < components.length; ++c)
                    rows.push({ tag: components[c][0] + ", " + themes[t], theme: t, component: components[c][1] })
            return rows
        }

        function test_load(data) {
            StyleController.theme = data.theme
            compare(StyleController.theme, data.theme)
            var object = createTemporaryObject(data.component, window)
            verify(object)
            if (object.open !== undefined) {
                object.open()
                tryCompare(object, "opened", true)
                object.close()
            }
            wait(20)
        }
    }
}
