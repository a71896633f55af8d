import QtQuick 2.15
import QtTest 1.2

// The sub-pages of the sound, device information, operating hours and network pages, and
// the network page's table of the connection, with long answers from the main control, in
// every language: no label is cut. Labels that do not fit go on a second line or are set
// smaller; only the cut is an error here. The display's test gives the page area.
TestCase {
    id: fit

    // The item the pages are shown in, and the page area of the display beside the
    // navigation.
    property Item host: null
    property int pageWidth: 594
    property int pageHeight: 420

    when: windowShown

    Component {
        id: pageLoader
        Loader {}
    }

    // Every catalogue of the translation controller, German first.
    readonly property var languages: [0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 19, 21, 22, 24]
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
                       [390, [0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E]]]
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

    function open(key) {
        var document = { sound: "SoundView.qml", hours: "OperatingHoursView.qml",
                         info: "DeviceInfoView.qml", network: "NetworkSettingsView.qml" }
        var pageName = key.split(":")[0]
        var sub = key.split(":")[1]
        loader = pageLoader.createObject(fit.host, { source: "qrc:/qml-psm/" + document[pageName],
                                                width: fit.pageWidth, height: fit.pageHeight })
        var page = loader.item
        verify(page)
        var subviews = "qrc:/qml-psm/psm-subviews/"
        if (pageName === "sound") {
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
        var pages = ["sound:AudioSourcePermittedView", "sound:AudioSourceStandbyView", "sound:AudioSourceSessionView",
                     "sound:SoundSdCardView", "sound:SoundStudioChannelView", "sound:SoundBluetoothView",
                     "sound:SoundVoiceGuideView", "sound:BluetoothPrefixNameView", "sound:BluetoothDeviceNameView",
                     "hours:options", "hours:keypad", "hours:reset", "info:UsageCounterView",
                     "info:DeviceSoftwareInfoView", "info:reset", "network:setup", "network:keypad",
                     "network:connected"]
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
}

