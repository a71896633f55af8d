import QtQuick 2.15

// The options of the filter's operating hours: cleaning interval and reset.
PsmPageShot {
    entry: "hours"
    answers: [[360, [0x00, 0x04, 0x6C, 0x80]], [60, [0x00, 0xC8]]]
    onShown: page.openOptions(page.optionRows[3])
}
