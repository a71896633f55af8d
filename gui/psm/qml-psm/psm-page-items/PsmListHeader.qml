import QtQuick 2.15
import "PsmMetrics.js" as PsmMetrics

// The bold title line above a page's rows; empty, it takes no room.
Text {
    objectName: "psmListHeader"
    visible: text.length > 0
    height: visible ? PsmMetrics.headerHeight() : 0
    leftPadding: Math.round(width * 0.03)
    rightPadding: leftPadding
    verticalAlignment: Text.AlignVCenter
    // A long title (a translation, a value in it) is set smaller rather than cut; only
    // one too long even then is elided.
    fontSizeMode: Text.HorizontalFit
    minimumPixelSize: Math.round(PsmMetrics.headerFontSize() * 0.7)
    elide: Text.ElideRight
    color: StyleController.textColor1
    font.family: StyleController.font1
    font.bold: true
    font.pixelSize: PsmMetrics.headerFontSize()
}
