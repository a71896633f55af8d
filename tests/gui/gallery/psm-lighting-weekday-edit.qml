import QtQuick 2.15

// The on and off time of one day (Thursday, the longest name), as the weekday timer opens it.
PsmPageShot {
    entry: "lighting"
    answers: [[259, [1]], [247, [0x01, 0xE0]], [248, [0x04, 0xB0]]]
    subPage: "qrc:/qml-psm/psm-subviews/LightingWeekdayTimerView.qml"
    subPageProperties: ({ objectName: "dynamicLightingWeekdayTimerView", isWeekdayTimerChecked: true })
    openOnPage: function(page) { page.currentItem.openEdit(3) }
}
