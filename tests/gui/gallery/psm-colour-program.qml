import QtQuick 2.15

// The lighting page's colour-program box (up, number, down).
PsmPageShot {
    entry: "lighting"
    answers: [[310, [0x00, 0x07]]]
    openOnPage: function(page) { page.openSpinBox() }
}
