import QtQuick 2.15
import "../textfit-common"

// The service-menu sub-pages on the internal display: no label is cut in any
// language, and no row's label runs into the row's controls.
Item {
    id: window
    width: 800
    height: 480

    PsmLabelsFitCase {
        name: "SubPageLabelsFit"
        host: window
        pageWidth: 594
        pageHeight: 420
    }
}
