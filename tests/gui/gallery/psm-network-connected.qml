import QtQuick 2.15

// The service page "network" with read access wanted and the main control connected:
// the table of the connection it reports, scrolled into view.
PsmPageShot {
    entry: "network"
    answers: [[388, [0x01]], [18, [0x3B, 0x9A, 0xC9, 0xFF]], [376, [0x01]], [389, [0x02]],
              [383, [192, 168, 100, 210]], [384, [255, 255, 255, 0]], [385, [192, 168, 100, 254]],
              [386, [192, 168, 100, 253]], [387, [208, 67, 222, 222]],
              [390, [0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E]]]
    onShown: {
        // The rows are laid out later: the list goes on to its end whenever it grows.
        var list = page.currentItem.flickable
        var toEnd = function() { list.contentY = Math.max(0, list.contentHeight - list.height) }
        list.contentHeightChanged.connect(toEnd)
        toEnd()
    }
}
