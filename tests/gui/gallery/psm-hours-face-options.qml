import QtQuick 2.15

// The options of the face tanner's operating hours: change interval and reset.
PsmPageShot {
    entry: "hours"
    answers: [[3, [0x00, 0x89, 0x54, 0x40]], [59, [0x03, 0xE8]]]
    onShown: page.openOptions(page.optionRows[1])
}
