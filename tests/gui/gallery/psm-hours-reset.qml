import QtQuick 2.15

// The filter's reset page, opened from its options.
PsmPageShot {
    entry: "hours"
    answers: [[360, [0x00, 0x04, 0x6C, 0x80]], [60, [0x00, 0xC8]]]
    onShown: {
        page.openOptions(page.optionRows[3])
        page.currentItem.rows[1].open()
    }
}
