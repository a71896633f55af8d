import QtQuick 2.15

// The options of the filter's operating hours: cleaning interval and reset.
PsmPageShot {
    entry: "hours"
    answers: [[360, [0x02, 0xA6, 0x21, 0x90]], [60, [0x00, 0xC8]]]
    onShown: page.openOptions(page.optionRows[3])
}
