import QtQuick 2.15

// The keypad for the effect lighting's run time.
PsmPageShot {
    entry: "lighting"
    answers: [[53, [0x05, 0xA1]]]
    openOnPage: function(page) { page.openRunTimeKeypad() }
}
