import QtQuick 2.15

// The two-option page, as the views page opens it for summer or winter operation.
PsmPageShot {
    entry: "views"
    answers: [[225, [0x00, 0x20]]]
    openOnPage: function(page) { findObject(page, "psmRow_summerWinter").rowData.open() }
}
