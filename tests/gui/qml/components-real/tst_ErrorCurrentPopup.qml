import QtQuick 2.15
import QtTest 1.2
import "qrc:/qml-custom-helper"

// TestCase itself is never visible, so the objects under test live in this item.
Item {
    id: window
    width: 800
    height: 480

    TestCase {
        id: testCase
        name: "ErrorCurrentPopup"
        when: windowShown

        Component {
            id: popupComponent
            ErrorCurrentPopup {}
        }

        // The main control's second error list: 16-bit codes, high byte first.
        function reportCodes(bytes) {
            harness.inject(0x08, 0x25, bytes)
        }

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

        function openPopup() {
            var popup = createTemporaryObject(popupComponent, window)
            verify(popup)
            popup.open()
            tryCompare(popup, "opened", true)
            return popup
        }

        function cleanup() {
            reportCodes([])
        }

        function test_rowsAndTexts() {
            reportCodes([0x01, 0x2D, 0x00, 0x65])
            var popup = openPopup()
            var list = findByName(popup.contentItem, "errorCurrentList")
            verify(list)
            tryCompare(list, "count", 2)
            var expected = [ { index: "0.)", number: "#0101", code: 101 },
                             { index: "1.)", number: "#0301", code: 301 } ]
            for (var i = 0; i < expected.length; ++i) {
                compare(findByName(list.contentItem, "errorRowIndex" + i).text, expected[i].index)
                compare(findByName(list.contentItem, "errorRowNumber" + i).text, expected[i].number)
                var text = findByName(list.contentItem, "errorRowText" + i).text
                compare(text, errorController.convertInfoCode(expected[i].code))
                verify(text.length > 0)
            }
            compare(findByName(popup.contentItem, "errorCurrentTitle").text, "Aktuelle-Meldungen")
        }

        function test_resetSendsLampsOffAndStaysOpen() {
            reportCodes([0x01, 0x2D])
            var popup = openPopup()
            harness.clearSent()
            var reset = findByName(popup.contentItem, "errorCurrentReset")
            verify(reset)
            mouseClick(reset)
            compare(harness.sent.length, 1)
            compare(harness.sent[0].receiver, 0x08)
            compare(harness.sent[0].command, 0xB1)
            compare(harness.sent[0].hex, "00 80")
            verify(popup.opened)
            verify(harness.calls.indexOf("playTouchSound()") >= 0)
        }

        function test_leaveCloses() {
            reportCodes([0x01, 0x2D])
            var popup = openPopup()
            mouseClick(findByName(popup.contentItem, "errorCurrentLeave"))
            tryCompare(popup, "visible", false)
        }

        function test_closesWhenNoReportIsLeft() {
            reportCodes([0x01, 0x2D, 0x00, 0x65])
            var popup = openPopup()
            reportCodes([0x00, 0x65])
            wait(50)
            verify(popup.opened, "one report is still there")
            reportCodes([])
            tryCompare(popup, "visible", false)
        }
    }
}
