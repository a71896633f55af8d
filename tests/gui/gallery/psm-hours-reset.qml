import QtQuick 2.15

// The filter's reset page, opened from its options.
PsmPageShot {
    entry: "hours"
    answers: [[360, [0x02, 0xA6, 0x21, 0x90]], [60, [0x00, 0xC8]]]
    onShown: {
        page.openOptions(page.optionRows[3])
        page.currentItem.rows[1].open()
    }
}
