import QtQuick 2.15

// "Anzeigen & Bedienung" with a clock and date.
PsmPageShot {
    entry: "views"
    answers: [[23, [0x00, 0x03, 0x03, 0x26]], [24, [0x07, 0x05, 0, 0, 0, 0, 0, 0, 0]], [382, [0x02]], [49, [0x19]],
              [144, [0x0A]], [404, [0x05]], [225, [0x00, 0x08]], [429, [0x05]], [430, [0x05]], [138, [0x0F]],
              [406, [0x00, 0x00]]]
}
