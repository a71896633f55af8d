// The one row height and type scale of the service menu's pages, per display: every
// list row, option row and header of a page is this tall, and its texts scale with it.
function rowHeight() {
    return Math.round(getMainHeight() * 0.11)
}

function headerHeight() {
    return rowHeight()
}

function headerFontSize() {
    return Math.round(rowHeight() * 0.36)
}
