import QtQuick 2.15

// The keypad for the face tanner's change interval, four digits typed.
PsmPageShot {
    entry: "hours"
    answers: [[3, [0x08, 0x95, 0x44, 0x00]], [59, [0x27, 0x0F]]]
    onShown: {
        page.openOptions(page.optionRows[1])
        page.currentItem.rows[0].open()
        typeKeys(page.currentItem, "1500")
    }
}
