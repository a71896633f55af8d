import QtQuick 2.15

// The keypad page as the service menu opens it for the date ("Anzeigen & Bedienung"),
// half filled.
PsmPageShot {
    entry: "views"
    answers: [[23, [0x00, 0x03, 0x03, 0x26]], [24, [0x07, 0x05, 0, 0, 0, 0, 0, 0, 0]], [382, [0x02]], [49, [0x19]],
              [144, [0x0A]], [404, [0x05]], [225, [0x00, 0x08]], [429, [0x05]], [430, [0x05]], [138, [0x0F]],
              [406, [0x00, 0x00]]]
    onShown: {
        var rows = page.currentItem.rows
        for (var i = 0; i < rows.length; ++i) {
            if (rows[i].name === "date")
                typeKeys(rows[i].open(), "290220")
        }
    }
}
