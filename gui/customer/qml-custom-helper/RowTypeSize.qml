import QtQuick 2.15

// The one type size a row of labels shares: the largest size, up to pixelSize, at which the
// widest of the texts still fits into room pixels. The buttons of a row take it, so no
// label is set smaller than its neighbours and none runs into the next one.
Item {
    id: row

    property var texts: []
    property real room: 0
    property real pixelSize: 20
    property real minimumPixelSize: 10
    property string family: StyleController.font1
    property int weight: Font.Bold

    readonly property real size: {
        // Reading the font makes the size follow a theme's font change.
        if (metrics.font.family === "" || room <= 0)
            return pixelSize
        var widest = 0
        for (var i = 0; i < texts.length; ++i)
            widest = Math.max(widest, metrics.advanceWidth(String(texts[i])))
        if (widest <= 0)
            return pixelSize
        // Letter widths grow in proportion to the size.
        return Math.max(minimumPixelSize, Math.min(pixelSize, Math.floor(metrics.font.pixelSize * room / widest)))
    }

    visible: false
    width: 0
    height: 0

    FontMetrics {
        id: metrics

        font.family: row.family
        font.weight: row.weight
        font.pixelSize: 100
    }
}
