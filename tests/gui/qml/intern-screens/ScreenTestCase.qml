import QtQuick 2.15
import QtTest 1.2

// Helpers of the internal screens' tests: reports from the main control, the captured
// requests, and finding a screen's elements by object name.
TestCase {
    id: testCase

    when: windowShown

    // --- reports of the main control
    function report(command, bytes) { harness.inject(0x08, command, bytes) }
    function tanningStatus(letter, flags) {
        // status, 2 spare, session time, cool-down time, flag word (low byte first)
        var f = flags === undefined ? 0x01000000 : flags
        report(0x20, [letter.charCodeAt(0), 0, 0, 0, 0, 0, 0,
                      f & 0xFF, (f >> 8) & 0xFF, (f >> 16) & 0xFF, (f >>> 24) & 0xFF])
    }
    function unit(bytes) { report(0x21, bytes) }
    function paragraph(number, valueBytes) {
        report(0x09, [number & 0xFF, number >> 8].concat(valueBytes))
    }

    // --- requests the display sent: "cc: dd dd" per telegram, command in hex
    function sentList() {
        var list = []
        for (var i = 0; i < harness.sent.length; ++i) {
            var t = harness.sent[i]
            list.push(("0" + t.command.toString(16)).slice(-2) + ": " + t.hex)
        }
        return list
    }
    function countSent(entry) {
        return sentList().filter(function(e) { return e === entry }).length
    }
    function unitCommands() {
        return sentList().filter(function(e) { return e.indexOf("b1: ") === 0 })
                         .map(function(e) { return e.substring(4) })
    }

    // --- elements
    function findByName(item, name) {
        if (!item)
            return null
        if (item.objectName === name)
            return item
        var kids = item.children
        for (var i = 0; i < kids.length; ++i) {
            var found = findByName(kids[i], name)
            if (found)
                return found
        }
        if (item.contentItem && item.contentItem !== item && item.contentItem.parent !== item) {
            found = findByName(item.contentItem, name)
            if (found)
                return found
        }
        return null
    }
    function element(screen, name) {
        var found = findByName(screen, name)
        verify(found, "no element " + name)
        return found
    }
    // Visible on the screen: the item and all its parents up to the screen.
    function shown(item, screen) {
        for (var i = item; i && i !== screen; i = i.parent) {
            if (!i.visible)
                return false
        }
        return true
    }
    function press(item) { mousePress(item, item.width / 2, item.height / 2) }
    function release(item) { mouseRelease(item, item.width / 2, item.height / 2) }
    function click(item) { mouseClick(item, item.width / 2, item.height / 2) }

    // --- a slider's track under the finger: x of a whole level, press, move, release
    function trackX(track, level) {
        var handle = track.handle.width
        return track.leftPadding + handle / 2
               + (level - track.from) / (track.to - track.from) * (track.availableWidth - handle)
    }
    function trackPress(track, level) { mousePress(track, trackX(track, level), track.height / 2) }
    // dx: pixels beside the level's place, to move within one level
    function trackMove(track, level, dx) {
        mouseMove(track, trackX(track, level) + (dx || 0), track.height / 2, -1, Qt.LeftButton)
    }
    function trackRelease(track, level, dx) {
        mouseRelease(track, trackX(track, level) + (dx || 0), track.height / 2)
    }
    function trackTap(track, level) { mouseClick(track, trackX(track, level), track.height / 2) }
}
