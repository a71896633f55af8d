import QtQuick 2.15

// The keypad for the face tanner's change interval, four digits typed.
PsmPageShot {
    entry: "hours"
    answers: [[3, [0x00, 0x89, 0x54, 0x40]], [59, [0x03, 0xE8]]]
    onShown: {
        page.openOptions(page.optionRows[1])
        page.currentItem.rows[0].open()
        typeKeys(page.currentItem, "1500")
    }
}
