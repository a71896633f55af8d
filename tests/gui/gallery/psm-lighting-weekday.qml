import QtQuick 2.15

// The lighting page's weekday timer, switched on, with a time pair for every day.
PsmPageShot {
    entry: "lighting"
    answers: [[259, [1]], [241, [0x01, 0x86]], [242, [0x05, 0x9F]], [243, [0x01, 0xE0]], [244, [0x04, 0xB0]],
              [245, [0x01, 0xE0]], [246, [0x04, 0xB0]], [247, [0x01, 0xE0]], [248, [0x04, 0xB0]],
              [249, [0x01, 0xE0]], [250, [0x05, 0x28]], [251, [0x02, 0x58]], [252, [0x05, 0x28]],
              [253, [0x00, 0x00]], [254, [0x00, 0x00]]]
    subPage: "qrc:/qml-psm/psm-subviews/LightingWeekdayTimerView.qml"
    subPageProperties: ({ objectName: "dynamicLightingWeekdayTimerView", isWeekdayTimerChecked: true })
    // The answer to the page's own read enables the switch.
    openOnPage: function(page) { harness.inject(0x08, 0x09, [259 & 0xFF, 259 >> 8, 1]) }
}
