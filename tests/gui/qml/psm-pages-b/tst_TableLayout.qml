import QtQuick 2.15
import "../textfit-common"

// The service menu's tables on the external display: the menu's rows and margins.
Item {
    id: window
    width: 1280
    height: 800

    PsmTableLayoutCase {
        name: "TableLayout"
        host: window
        pageWidth: 950
        pageHeight: 700
        // 800 x 0.11; 88 x 0.3; 88 x 0.36; 950 x 0.02.
        rowHeight: 88
        rowFontSize: 26
        headerFontSize: 32
        sideMargin: 19
    }
}
