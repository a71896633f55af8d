import QtQuick 2.15
import QtTest 1.2

// The licence text of a component on the page area of either display: separator lines,
// however long, keep to one line each, and so do the text lines that fit.
Item {
    id: window
    width: 1280
    height: 800

    Component {
        id: viewComponent
        Loader {
            source: "qrc:/qml-psm/psm-subviews/SoftwareLicenseInfoView.qml"
        }
    }

    TestCase {
        name: "LicenceText"
        when: windowShown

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
            if (item.contentItem && item.contentItem !== item) {
                var inContent = findByName(item.contentItem, name)
                if (inContent)
                    return inContent
            }
            return null
        }

        function cleanup() {
            harness.mainWidth = 1280
            harness.mainHeight = 800
        }

        // The page area beside the service menu's navigation on each display.
        function test_separatorLinesKeepToOneLine_data() {
            return [
                { tag: "internal", mainWidth: 800, mainHeight: 480, width: 594, height: 420 },
                { tag: "external", mainWidth: 1280, mainHeight: 800, width: 950, height: 700 }
            ]
        }

        function test_separatorLinesKeepToOneLine(data) {
            harness.mainWidth = data.mainWidth
            harness.mainHeight = data.mainHeight
            var lines = ["=".repeat(80), "    " + "-".repeat(78), "*".repeat(120), "Copyright 2024 a short line",
                         "_".repeat(9), ""]
            verify(harness.writeSystemFile("/usr/share/licenses/separators/COPYING", lines.join("\n")))
            // The system root of the test, from a path below it.
            var sdCard = mediaFilesController.sdCardRootPath()
            var root = sdCard.substring(0, sdCard.length - "/media/sd_card".length)
            softwareLicenseInfoController.selectedToolComponent([root + "/usr/share/licenses/separators/COPYING"])

            var loader = createTemporaryObject(viewComponent, window, { width: data.width, height: data.height })
            tryCompare(loader, "status", Loader.Ready)
            var text = findByName(loader.item, "licenceText")
            verify(text)
            waitForRendering(loader.item)
            // Every line of the text (the header's two lines of 110 dashes among them) is
            // one line on the page.
            compare(text.lineCount, text.text.split("\n").length)
            verify(text.text.indexOf("Copyright 2024 a short line \n") >= 0)
            verify(text.text.indexOf("_".repeat(9) + " \n") >= 0)
        }
    }
}
