import QtQuick 2.15

// "Anzeigen & Bedienung" scrolled down to the active time of the customer settings, with
// the answers of the page's rows.
PsmPageShot {
    id: shot

    // The row and the list it scrolls in, once the page is shown.
    property Item row: null
    property Item list: null
    // The row in the middle of the list's view.
    readonly property real scrolledTo: list && row
                                       ? Math.max(0, Math.min(list.contentHeight - list.height,
                                                              row.y - (list.height - row.height) / 2))
                                       : 0
    // Captured once the list has laid its rows out and stands at the row.
    readonly property bool shotReady: row !== null && list !== null && row.y > 0 && scrolledTo > 0
                                      && list.contentY === scrolledTo

    entry: "views"
    answers: [[23, [0x00, 0x03, 0x03, 0x26]], [24, [0x07, 0x05, 0, 0, 0, 0, 0, 0, 0]], [382, [0x02]], [49, [0x19]],
              [144, [0x0A]], [404, [0x05]], [225, [0x00, 0x08]], [429, [0x05]], [430, [0x05]], [138, [0x0F]],
              [406, [0x00, 0x00]]]

    onShown: {
        row = shot.findObject(page, "psmRow_autoStartDelay")
        list = shot.findObject(page, "psmRowListFlickable")
    }

    // As soon as the rows are laid out.
    Binding {
        target: shot.list
        property: "contentY"
        when: shot.row !== null && shot.list !== null
        value: shot.scrolledTo
    }
}
