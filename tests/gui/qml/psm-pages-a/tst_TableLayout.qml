import QtQuick 2.15
import "../textfit-common"

// The service menu's tables on the internal display: the menu's rows and margins.
Item {
    id: window
    width: 800
    height: 480

    PsmTableLayoutCase {
        name: "TableLayout"
        host: window
        pageWidth: 594
        pageHeight: 420
        // 480 x 0.11; 53 x 0.3; 53 x 0.36; 594 x 0.02.
        rowHeight: 53
        rowFontSize: 16
        headerFontSize: 19
        sideMargin: 12
    }
}
