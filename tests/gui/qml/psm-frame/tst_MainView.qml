import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.2
import "qrc:/qml-psm/psm-custom-helper-items"

Item {
    id: window
    width: 800
    height: 480

    Component {
        id: mainComponent
        Item {
            anchors.fill: parent
            property alias view: loader.item
            // The pages belong to other documents; the frame only follows the chosen source.
            property bool loadPages: false
            Loader {
                id: loader
                anchors.fill: parent
            }
            Component.onCompleted: loader.setSource("qrc:/qml-psm/MainView.qml", { "loadPages": loadPages })
        }
    }

    Component {
        id: pageComponent
        StackView {
            objectName: "testPage"
            initialItem: Item { objectName: "pageList" }
        }
    }

    Component {
        id: keypadComponent
        PsmKeypadView {
            property bool destroyedFlag: false
        }
    }

    Component {
        id: hexComponent
        PsmHexKeypadView { isInStackView: false; inputMask: "HHHH;_" }
    }

    Component {
        id: rowComponent
        PsmListItemTemplate { width: 600; height: 60; enabled: true }
    }

    TestCase {
        id: testCase
        name: "MainView"
        when: windowShown

        function findByName(item, name) {
            if (item.objectName === name)
                return item
            for (var i = 0; i < item.children.length; ++i) {
                var found = findByName(item.children[i], name)
                if (found)
                    return found
            }
            return null
        }

        function init() {
            kx30TelegramManager.reset()
            deviceInfoControllerPsm.factoryOperationEnabled = false
            deviceInfoController.variant = 0
            deviceInfoController.customerVariantString = ""
            harness.clearCalls()
        }

        function openMain(loadPages) {
            var holder = createTemporaryObject(mainComponent, window, { "loadPages": loadPages === true })
            verify(holder)
            tryVerify(function() { return holder.view !== null })
            // The grid and the column place their items when the window is polished.
            waitForRendering(holder.view)
            return holder.view
        }

        function test_completionReadsFactoryOperationAndOpensTheFirstPage() {
            var mv = openMain()
            compare(kx30TelegramManager.factoryReads, 1)
            verify(harness.calls.indexOf("setBackgroundColor(" + String(StyleController.backgroundColorPsm) + ")") !== -1)
            compare(mv.activeIndex, 0)
            verify(String(mv.pageLoader.source).indexOf("ViewsAndOperationView.qml") !== -1)
            verify(findByName(mv, "psmNav_views").active)
            compare(mv.topBar.topBartext, "Home")
            compare(mv.refreshInterval, 1000)
            verify(!mv.refreshTimer.running)
        }

        function test_navigation_data() {
            return [
                { tag: "internal", internal: true, factory: false, videos: false },
                { tag: "internal, factory operation", internal: true, factory: true, videos: false },
                { tag: "external", internal: false, factory: false, videos: true },
                { tag: "external, factory operation", internal: false, factory: true, videos: true }
            ]
        }

        function test_navigation(data) {
            kx30TelegramManager.internal = data.internal
            deviceInfoControllerPsm.factoryOperationEnabled = data.factory
            var mv = openMain()
            compare(findByName(mv, "psmNav_videos").visible, data.videos)
            compare(findByName(mv, "psmNav_factory").visible, data.factory)
            var pages = { views: "ViewsAndOperationView.qml", lighting: "LightingView.qml", sound: "SoundView.qml",
                          climate: "KalvorAndFanView.qml", brumix: "BrumixAndAromaView.qml",
                          hours: "OperatingHoursView.qml", deviceInfo: "DeviceInfoView.qml",
                          network: "NetworkSettingsView.qml" }
            if (data.videos)
                pages.videos = "VideosAndPicturesView.qml"
            if (data.factory)
                pages.factory = "FactoryOperationView.qml"
            for (var key in pages) {
                var button = findByName(mv, "psmNav_" + key)
                verify(button.visible, key)
                mouseClick(button)
                verify(button.active, key)
                verify(String(mv.pageLoader.source).endsWith(pages[key]), key)
            }
            // One entry active at a time.
            var active = 0
            for (var i = 0; i < mv.navigationEntries.length; ++i)
                if (findByName(mv, "psmNav_" + mv.navigationEntries[i].key).active)
                    ++active
            compare(active, 1)
            // The factory entry follows the flag while the menu is open.
            deviceInfoControllerPsm.factoryOperationEnabled = !data.factory
            compare(findByName(mv, "psmNav_factory").visible, !data.factory)
        }

        function test_keepAlive() {
            kx30TelegramManager.loggedIn = true
            var mv = openMain()
            var base = kx30TelegramManager.enterCalls
            mv.refreshTimer.interval = 300
            mv.refreshPsmTimerRunning(true)
            mv.refreshPsmTimerRunning(true)
            compare(kx30TelegramManager.enterCalls, base + 1)
            tryCompare(kx30TelegramManager, "enterCalls", base + 2)
            wait(500)
            compare(kx30TelegramManager.enterCalls, base + 2)
            mv.refreshPsmTimerRunning(true)
            mv.refreshPsmTimerRunning(false)
            wait(400)
            compare(kx30TelegramManager.enterCalls, base + 3)
        }

        function test_keepAliveSendsNothingLoggedOut() {
            var mv = openMain()
            mv.refreshPsmTimerRunning(true)
            mouseClick(findByName(mv, "psmNav_sound"))
            wait(50)
            compare(kx30TelegramManager.enterCalls, 0)
        }

        function test_controlsRefresh() {
            kx30TelegramManager.loggedIn = true
            var keypad = createTemporaryObject(keypadComponent, window, { isInStackView: false })
            mouseClick(findByName(keypad, "keypadKey5"))
            mouseClick(findByName(keypad, "keypadBackspace"))
            compare(kx30TelegramManager.enterCalls, 2)
            var row = createTemporaryObject(rowComponent, window)
            var clicks = 0
            row.clicked.connect(function() { ++clicks })
            mouseClick(findByName(row, "psmListItemArrow"))
            compare(clicks, 1)
            compare(kx30TelegramManager.enterCalls, 3)
            row.iconVisible = false
            mouseClick(findByName(row, "psmListItemArrow"))
            compare(clicks, 1)
            var hex = createTemporaryObject(hexComponent, window)
            mouseClick(findByName(hex, "hexKeyA"))
            mouseClick(findByName(hex, "hexKeyBackspace"))
            compare(kx30TelegramManager.enterCalls, 4)
        }

        function test_backDestroysTheEditingPageThenStops() {
            var mv = openMain()
            mv.pageLoader.source = ""
            mv.loadPages = true
            mv.pageLoader.sourceComponent = pageComponent
            var page = mv.pageLoader.item
            verify(page)
            var keypad = keypadComponent.createObject(null, { objectName: "dynamicKeypadView" })
            var gone = false
            keypad.Component.destruction.connect(function() { gone = true })
            page.push(keypad, {}, StackView.Immediate)
            compare(page.depth, 2)
            mouseClick(findByName(mv, "psmTopBarBack"))
            compare(page.depth, 1)
            tryVerify(function() { return gone })
            compare(kx30TelegramManager.stopCalls, 0)
            mouseClick(findByName(mv, "psmTopBarBack"))
            compare(kx30TelegramManager.stopCalls, 1)
            compare(page.depth, 1)
        }

        function test_confirmedEditIsDestroyedToo() {
            var mv = openMain()
            mv.pageLoader.source = ""
            mv.loadPages = true
            mv.pageLoader.sourceComponent = pageComponent
            var page = mv.pageLoader.item
            var keypad = keypadComponent.createObject(null, { objectName: "dynamicKeypadView" })
            var gone = false
            keypad.Component.destruction.connect(function() { gone = true })
            page.push(keypad, {}, StackView.Immediate)
            verify(mv.popAndDestroy(page))
            tryVerify(function() { return gone })
            verify(!mv.popAndDestroy(page))
        }

        function test_topBarLogo_data() {
            return [
                { tag: "no variant", variant: 0, folder: "", logo: "" },
                { tag: "Hestrel", variant: 2, folder: "hestrel/",
                  logo: "qrc:/media-extern/logos/" + StyleController.iconSet + "hestrel/Logo2.svg" },
                { tag: "Quillo", variant: 4, folder: "quillo/", logo: "" }
            ]
        }

        function test_topBarLogo(data) {
            deviceInfoController.variant = data.variant
            deviceInfoController.customerVariantString = data.folder
            var mv = openMain()
            var logo = findByName(mv, "psmTopBarLogo")
            compare(String(logo.source), data.logo)
            compare(logo.visible, data.logo !== "")
        }

        // The item drawn into a picture; its pixels as "#rrggbb".
        function grabbed(item) {
            var done = false
            verify(item.grabToImage(function(result) {
                harness.keepGrab(result)
                done = true
            }))
            tryVerify(function() { return done })
            return function(x, y) { return harness.imagePixel(Math.round(x), Math.round(y)) }
        }

        // Some pixel of the rectangle is not of the colour.
        function drawnIn(pixel, x0, y0, w, h, colour) {
            for (var y = Math.round(y0); y < Math.round(y0 + h); ++y)
                for (var x = Math.round(x0); x < Math.round(x0 + w); ++x)
                    if (pixel(x, y) !== colour)
                        return true
            return false
        }

        function brightness(colour) {
            return parseInt(colour.substr(1, 2), 16) + parseInt(colour.substr(3, 2), 16)
                   + parseInt(colour.substr(5, 2), 16)
        }

        // These tests draw with the software renderer: the bar with its back text and
        // title, and a shadow under it, are drawn there too.
        function test_topBarIsDrawn() {
            var mv = openMain()
            var bar = mv.topBar
            var pixel = grabbed(mv)
            var barColour = String(StyleController.topBarBackgroundColorPsm)
            // Its top edge holds nothing but the bar's colour.
            compare(pixel(bar.width / 2, 1), barColour)
            compare(pixel(bar.width * 0.4, 1), barColour)
            var names = ["psmTopBarTitle", "psmTopBarBackText"]
            for (var i = 0; i < names.length; ++i) {
                var text = findByName(bar, names[i])
                var at = text.mapToItem(mv, 0, 0)
                verify(drawnIn(pixel, at.x, at.y, text.width, text.height, barColour), names[i])
            }
            // The page area right under the bar is darker than further down.
            var x = mv.width * 0.75
            var page = pixel(x, bar.height + 30)
            compare(page, String(StyleController.backgroundColorPsm))
            var shade = pixel(x, bar.height + 1)
            verify(brightness(shade) < brightness(page), shade + " under the bar, " + page + " below")
        }

        function test_setTopBackButtonText() {
            var mv = openMain()
            mv.setTopBackButtonText("Zurück")
            compare(findByName(mv, "psmTopBarBackText").text, "Zurück")
        }

        function test_externalBackgroundOnDestruction() {
            kx30TelegramManager.internal = false
            var holder = createTemporaryObject(mainComponent, window)
            tryVerify(function() { return holder.view !== null })
            harness.clearCalls()
            holder.destroy()
            wait(0)
            verify(harness.calls.indexOf("setBackgroundColor(" + String(StyleController.backgroundColorExtern) + ")") !== -1)
        }
    }
}
