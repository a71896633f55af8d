import QtQuick 2.15

// The usage counters of the three UV programs, with five-digit counts.
PsmPageShot {
    entry: "deviceInfo"
    answers: [[275, [0xFF, 0xFF]], [276, [0x30, 0x39]], [277, [0x02, 0x9A]]]
    subPage: "qrc:/qml-psm/psm-subviews/UsageCounterView.qml"
    subPageProperties: ({ objectName: "usageCounters" })
}
