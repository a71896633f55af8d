import QtQuick 2.15
import QtTest 1.2

// Checks that a screen's texts fit: no label cut or wider than its box or its button, no
// two labels touching, and the labels of one row of buttons in one type size.
//   rowLabels:    object-name prefixes of the labels that form a row within the button
//                 or panel that holds them (for example "chooserLabel");
//   screenLabels: prefixes of labels that form one row across the screen (the captions
//                 of panels side by side);
//   the program buttons are found by their names "programButton<n>".
TestCase {
    id: fit

    when: windowShown

    // Every catalogue of the translation controller, German first.
    readonly property var languages: [0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 19, 21, 22, 24]
    // Below this a label on these displays is no longer readable at arm's length.
    property int minimumPixelSize: 12

    function isText(item) {
        return item.truncated !== undefined && item.contentWidth !== undefined
                && item.fontInfo !== undefined && item.text !== undefined
    }

    // Visible labels below item (an item at opacity 0 or hidden shows nothing).
    function labels(item, out) {
        if (!item || !item.visible || item.opacity === 0)
            return out
        if (isText(item) && String(item.text).trim() !== "")
            out.push(item)
        for (var i = 0; i < item.children.length; ++i)
            labels(item.children[i], out)
        return out
    }

    function ancestor(item, pattern) {
        for (var p = item.parent; p; p = p.parent) {
            if (pattern.test(p.objectName))
                return p
        }
        return null
    }

    function sceneRect(item) {
        var p = item.mapToItem(null, 0, 0)
        return { x: p.x, y: p.y, w: item.width, h: item.height }
    }

    // The rectangle the letters cover, in window coordinates.
    function paintedRect(t) {
        var w = t.contentWidth
        var h = t.contentHeight
        var x = 0
        var y = 0
        if (t.effectiveHorizontalAlignment === Text.AlignHCenter)
            x = (t.width - w) / 2
        else if (t.effectiveHorizontalAlignment === Text.AlignRight)
            x = t.width - w
        if (t.verticalAlignment === Text.AlignVCenter)
            y = (t.height - h) / 2
        else if (t.verticalAlignment === Text.AlignBottom)
            y = t.height - h
        var p = t.mapToItem(null, x, y)
        return { x: p.x, y: p.y, w: w, h: h }
    }

    function intersects(a, b) {
        return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h
    }

    function inside(inner, outer) {
        return inner.x >= outer.x - 0.5 && inner.y >= outer.y - 0.5
                && inner.x + inner.w <= outer.x + outer.w + 0.5 && inner.y + inner.h <= outer.y + outer.h + 0.5
    }

    function describe(t) {
        var r = paintedRect(t)
        return "\"" + t.text + "\" (" + (t.objectName || "label") + " " + Math.round(r.x) + "," + Math.round(r.y)
                + " " + Math.round(r.w) + "x" + Math.round(r.h) + " at " + t.fontInfo.pixelSize + " px)"
    }

    // Returns the problems found on screen, as readable lines.
    function problems(screen, rowLabels, screenLabels) {
        var found = []
        var list = labels(screen, [])
        for (var i = 0; i < list.length; ++i) {
            var t = list[i]
            if (t.truncated)
                found.push("cut: " + describe(t))
            if (t.width > 0 && t.contentWidth > t.width + 0.5)
                found.push("wider than its box (" + Math.round(t.width) + "): " + describe(t))
            // The nearest face, button or panel that holds the label.
            var button = ancestor(t, /(Button|Face|Chooser|Selector)\d*$/)
            if (button && !inside(paintedRect(t), sceneRect(button)))
                found.push("outside " + button.objectName + ": " + describe(t))
            if (t.fontInfo.pixelSize < minimumPixelSize)
                found.push("too small: " + describe(t))
            for (var j = i + 1; j < list.length; ++j) {
                if (intersects(paintedRect(t), paintedRect(list[j])))
                    found.push("overlap: " + describe(t) + " and " + describe(list[j]))
            }
        }
        // One type size per row.
        var rows = {}
        for (i = 0; i < list.length; ++i) {
            t = list[i]
            var key = null
            var program = ancestor(t, /^programButton\d+$/)
            if (program)
                key = "programs"
            for (var k = 0; !key && k < screenLabels.length; ++k) {
                if (t.objectName.indexOf(screenLabels[k]) === 0)
                    key = screenLabels[k]
            }
            for (k = 0; !key && k < rowLabels.length; ++k) {
                if (t.objectName.indexOf(rowLabels[k]) === 0) {
                    var holder = ancestor(t, /(Button|Chooser|Selector)\d*$/)
                    key = rowLabels[k] + "@" + (holder ? holder.objectName : "")
                }
            }
            if (!key)
                continue
            if (!rows[key])
                rows[key] = []
            rows[key].push(t)
        }
        for (key in rows) {
            var sizes = rows[key].map(function(l) { return l.fontInfo.pixelSize })
            for (k = 1; k < sizes.length; ++k) {
                if (sizes[k] !== sizes[0]) {
                    found.push("row " + key + " in " + sizes.join("/") + " px: "
                               + rows[key].map(function(l) { return l.text }).join(" | "))
                    break
                }
            }
        }
        return found
    }
}
