import QtQuick 2.15
import "../textfit-common"

// The service-menu sub-pages on the external display: no label is cut in any
// language, and no row's label runs into the row's controls.
Item {
    id: window
    width: 1280
    height: 800

    PsmLabelsFitCase {
        name: "SubPageLabelsFit"
        host: window
        pageWidth: 950
        pageHeight: 700
        withVideosPage: true
    }
}
