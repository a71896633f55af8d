import QtQuick 2.15
import QtTest 1.2

// The sub-pages of the sound, device information, operating hours and network pages, and
// the network page's table of the connection, with long answers from the main control, in
// every language: no label is cut. Labels that do not fit go on a second line or are set
// smaller; only the cut is an error here. The display's test gives the page area.
// The pages of the menu and their sub-pages with rows of switches, sliders and values, in
// every language: no row's label runs into anything else its row shows, nor out of the row.
TextFitCase {
    id: fit

    // The item the pages are shown in, and the page area of the display beside the
    // navigation.
    property Item host: null
    property int pageWidth: 594
    property int pageHeight: 420
    readonly property var subPages: ["sound:AudioSourcePermittedView", "sound:AudioSourceStandbyView",
                                     "sound:AudioSourceSessionView", "sound:SoundSdCardView",
                                     "sound:SoundStudioChannelView", "sound:SoundBluetoothView",
                                     "sound:SoundVoiceGuideView", "sound:BluetoothPrefixNameView",
                                     "sound:BluetoothDeviceNameView", "hours:options", "hours:keypad", "hours:reset",
                                     "info:UsageCounterView", "info:DeviceSoftwareInfoView", "info:reset",
                                     "network:setup", "network:keypad", "network:connected"]
    // The videos page is on the external display only.
    property bool withVideosPage: false
    readonly property var menuPages: ["ViewsAndOperationView", "LightingView", "SoundView", "KalvorAndFanView",
                             "BrumixAndAromaView", "OperatingHoursView", "DeviceInfoView",
                             "NetworkSettingsView"]

    Component {
        id: pageLoader
        Loader {}
    }

    property var loader: null

    function init() {
        harness.setServiceMenuActive(true)
    }

    function cleanup() {
        if (loader)
            loader.destroy()
        loader = null
        wait(0)
        harness.setServiceMenuActive(false)
    }

    function cleanupTestCase() {
        translationController.onSetLanguage(0)
    }

    function text(value, n) {
        var bytes = []
        for (var i = 0; i < n; ++i)
            bytes.push(i < value.length ? value.charCodeAt(i) : 0)
        return bytes
    }

    function node(address, id, major, minor) {
        return [address, 0x01, 0x00, id >> 8, id & 0xFF, 0x00, major, minor, 0x00]
    }

    // Long names, five-digit counters and all nodes that have a name of their own.
    function answer() {
        var answers = [[40, [0x3C]], [41, [0x37]], [42, [0x28]], [177, [0x46]], [43, [0x50]], [219, [0x03]],
                       [218, [0x01]], [158, [0x07]], [45, [0x10]], [46, [0x00]], [220, [0x03]], [221, [0x0C]],
                       [108, [0x5A]], [398, [0xCE]], [401, [0x14]], [110, [0x4B]], [223, [0xF4]], [224, [0x0A]],
                       [109, [0x64]], [399, [0x29]], [402, [0xEC]], [155, [0x55]], [400, [0xFB]], [403, [0x00]],
                       [344, text("MWSW", 4)], [54, [0x0C]], [326, text("WELLNESSOASE-MITT", 18)],
                       [345, text("MWSWWELLNESSOASE12", 18)], [98, [0x00, 0x00, 0x02, 0x00]], [406, [0x00, 0x04]],
                       [275, [0xFF, 0xFF]], [276, [0x30, 0x39]], [277, [0x02, 0x9A]],
                       [3, [0x08, 0x95, 0x44, 0x00]], [59, [0x27, 0x0F]], [360, [0x02, 0xA6, 0x21, 0x90]],
                       [60, [0x27, 0x0F]], [388, [0x00]], [18, [0x3B, 0x9A, 0xC9, 0xFF]], [376, [0x00]],
                       [377, [192, 168, 100, 210]], [378, [255, 255, 255, 0]], [379, [192, 168, 100, 254]],
                       [380, [192, 168, 100, 253]], [381, [208, 67, 222, 222]], [389, [0x02]],
                       [383, [192, 168, 100, 210]], [384, [255, 255, 255, 0]], [385, [192, 168, 100, 254]],
                       [386, [192, 168, 100, 253]], [387, [208, 67, 222, 222]],
                       [390, [0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E]],
                       [23, [0x00, 0x03, 0x03, 0x26]], [24, [0x07, 0x05, 0, 0, 0, 0, 0, 0, 0]], [382, [0x02]],
                       [49, [0x19]], [144, [0x0A]], [404, [0x05]], [225, [0x00, 0x08]], [429, [0x05]],
                       [430, [0x05]], [138, [0x0F]], [413, [0x03]], [414, [0x01]]]
        var nodes = []
        var addresses = [9, 33, 129, 131, 147, 149, 151, 153, 155, 157, 161, 193, 195, 197, 199, 201,
                         203, 243, 249, 251, 253, 255]
        for (var i = 0; i < addresses.length; ++i)
            nodes = nodes.concat(node(addresses[i], 10983, 24, 112))
        answers.push([96, nodes])
        for (i = 0; i < answers.length; ++i) {
            var n = answers[i][0]
            harness.inject(0x08, 0x09, [n & 0xFF, n >> 8].concat(answers[i][1]))
        }
    }

    // Visible labels below item that are cut.
    function cut(item, out) {
        if (!item || !item.visible || item.opacity === 0)
            return out
        if (item.truncated === true && String(item.text).trim() !== "")
            out.push("\"" + item.text + "\" (" + (item.objectName || "label") + ", "
                     + Math.round(item.width) + " px, " + item.fontInfo.pixelSize + " px type)")
        for (var i = 0; i < item.children.length; ++i)
            cut(item.children[i], out)
        return out
    }

    // "page:<document>" opens a page of the menu alone; "<page>:<sub-page>" a sub-page on it.
    function open(key) {
        var document = { sound: "SoundView.qml", hours: "OperatingHoursView.qml",
                         info: "DeviceInfoView.qml", network: "NetworkSettingsView.qml",
                         lighting: "LightingView.qml" }
        var pageName = key.split(":")[0]
        var sub = key.split(":")[1]
        loader = pageLoader.createObject(fit.host, { source: "qrc:/qml-psm/" + (pageName === "page" ? sub + ".qml"
                                                                                                 : document[pageName]),
                                                width: fit.pageWidth, height: fit.pageHeight })
        var page = loader.item
        verify(page)
        var subviews = "qrc:/qml-psm/psm-subviews/"
        if (pageName === "page") {
            // The page alone.
        } else if (pageName === "lighting") {
            page.addToStack(subviews + sub + ".qml", { isWeekdayTimerChecked: true })
        } else if (pageName === "sound") {
            page.addToStack(subviews + sub + ".qml", { "page": page })
        } else if (pageName === "hours") {
            page.openOptions(page.optionRows[1])
            if (sub === "keypad")
                page.currentItem.rows[0].open()
            else if (sub === "reset")
                page.currentItem.rows[1].open()
        } else if (pageName === "info") {
            if (sub === "reset")
                page.openResetSettings("Reset")
            else
                page.addToStack(subviews + sub + ".qml", {})
        } else if (sub !== "connected") {
            var setup = page.addToStack(subviews + "NetworkSettingsSetupView.qml", {})
            if (sub === "keypad")
                setup.openKeypad(3, "row_dns1")
        }
        answer()
        waitForRendering(page)
        return page
    }

    function test_labelsFit_data() {
        var pages = subPages
        var rows = []
        for (var l = 0; l < languages.length; ++l)
            for (var p = 0; p < pages.length; ++p)
                rows.push({ tag: "language " + languages[l] + " " + pages[p], language: languages[l], key: pages[p] })
        return rows
    }

    function test_labelsFit(data) {
        translationController.onSetLanguage(data.language)
        var page = open(data.key)
        compare(cut(page, []).join("\n"), "")
    }

    // The rows shown below item: list rows with a label.
    function rowsBelow(item, out) {
        if (!item || !item.visible || item.opacity === 0)
            return out
        if (item.descriptionTextItem !== undefined) {
            out.push(item)
            return out
        }
        for (var i = 0; i < item.children.length; ++i)
            rowsBelow(item.children[i], out)
        return out
    }

    // What a row shows beside its label, in window coordinates: switches and sliders whole,
    // texts as far as their letters go, pictures (the arrow) as drawn.
    function shownBeside(item, label, out) {
        if (!item || !item.visible || item.opacity === 0 || item === label)
            return out
        if (item.checkable !== undefined || (item.stepSize !== undefined && item.from !== undefined)) {
            out.push({ what: item.objectName || "control", rect: sceneRect(item) })
            return out
        }
        if (isText(item)) {
            if (String(item.text).trim() !== "")
                out.push({ what: "\"" + item.text + "\"", rect: paintedRect(item) })
        } else if (item.sourceSize !== undefined && item.fillMode !== undefined && String(item.source) !== "") {
            out.push({ what: String(item.source).split("/").pop(), rect: sceneRect(item) })
        }
        for (var i = 0; i < item.children.length; ++i)
            shownBeside(item.children[i], label, out)
        return out
    }

    // Rows whose label runs into what the row shows beside it, or out of the row.
    function crowdedRows(page) {
        var found = []
        var rows = rowsBelow(page, [])
        for (var r = 0; r < rows.length; ++r) {
            var row = rows[r]
            var label = row.descriptionTextItem
            if (!label.visible || String(label.text).trim() === "")
                continue
            var painted = paintedRect(label)
            var name = (row.objectName || "row") + " \"" + label.text + "\" (" + Math.round(painted.x) + ","
                    + Math.round(painted.y) + " " + Math.round(painted.w) + "x" + Math.round(painted.h) + ")"
            var area = sceneRect(row)
            if (painted.y < area.y - 0.5 || painted.y + painted.h > area.y + area.h + 0.5)
                found.push(name + " out of its row (" + Math.round(area.y) + " to " + Math.round(area.y + area.h) + ")")
            var beside = shownBeside(row, label, [])
            for (var b = 0; b < beside.length; ++b) {
                var other = beside[b]
                if (other.rect.w > 0 && other.rect.h > 0 && intersects(painted, other.rect))
                    found.push(name + " runs into " + other.what + " (" + Math.round(other.rect.x) + ","
                               + Math.round(other.rect.y) + " " + Math.round(other.rect.w) + "x"
                               + Math.round(other.rect.h) + ")")
            }
        }
        return found
    }

    function test_rowLabelsClearOfControls_data() {
        // The sub-pages with rows (keypads and hold buttons have none).
        var pages = subPages.filter(function(key) {
            return !/keypad|reset|NameView$/.test(key)
        }).concat(["lighting:LightingWeekdayTimerView"])
        for (var m = 0; m < menuPages.length; ++m)
            pages.push("page:" + menuPages[m])
        if (withVideosPage)
            pages.push("page:VideosAndPicturesView")
        var rows = []
        for (var l = 0; l < languages.length; ++l)
            for (var p = 0; p < pages.length; ++p)
                rows.push({ tag: "language " + languages[l] + " " + pages[p], language: languages[l], key: pages[p] })
        return rows
    }

    function test_rowLabelsClearOfControls(data) {
        translationController.onSetLanguage(data.language)
        var page = open(data.key)
        var shown = page.currentItem || page
        // The rows of the page that is shown (a pushed sub-page lies over its page).
        verify(rowsBelow(shown, []).length > 0, "no rows found")
        compare(crowdedRows(shown).join("\n"), "")
    }
}
