import QtQuick 2.15

// The options of the face tanner's operating hours, five-digit hours: change interval and reset.
PsmPageShot {
    entry: "hours"
    answers: [[3, [0x08, 0x95, 0x44, 0x00]], [59, [0x27, 0x0F]]]
    onShown: page.openOptions(page.optionRows[1])
}
