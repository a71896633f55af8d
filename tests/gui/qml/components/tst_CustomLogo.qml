import QtQuick 2.15
import QtTest 1.2
import "qrc:/qml-custom-helper"

// TestCase itself is never visible, so the objects under test live in this item.
Item {
    id: window
    width: 300
    height: 200

    TestCase {
        id: testCase
        name: "CustomLogo"
        when: windowShown

        Component {
            id: logoComponent
            CustomLogo {
                width: 200
                height: 80
            }
        }

        SignalSpy { id: clickSpy; signalName: "clicked" }
        SignalSpy { id: holdSpy; signalName: "pressedAndHold" }

        function makeLogo(props) {
            var logo = createTemporaryObject(logoComponent, window, props || {})
            clickSpy.clear()
            holdSpy.clear()
            clickSpy.target = logo
            holdSpy.target = logo
            return logo
        }

        function test_holdIntervalDefault() {
            compare(makeLogo().holdInterval, 3000)
        }

        function test_tapGivesOnlyClicked() {
            var logo = makeLogo({ holdInterval: 200 })
            mouseClick(logo)
            compare(clickSpy.count, 1)
            wait(300)
            compare(holdSpy.count, 0)
        }

        function test_holdWhileFingerIsDown() {
            var logo = makeLogo({ holdInterval: 200 })
            mousePress(logo)
            wait(120)
            compare(holdSpy.count, 0)
            holdSpy.wait(1000)
            compare(holdSpy.count, 1)
            // Still down: no second hold.
            wait(500)
            compare(holdSpy.count, 1)
            mouseRelease(logo)
            compare(clickSpy.count, 0)
        }

        function test_releaseBeforeTheIntervalStopsTheHold() {
            var logo = makeLogo({ holdInterval: 200 })
            mousePress(logo)
            wait(100)
            mouseRelease(logo)
            wait(300)
            compare(holdSpy.count, 0)
            compare(clickSpy.count, 1)
        }

        function test_source_data() {
            return [
                { tag: "external", props: { imageSource: "logo.svg" }, variant: "",
                  source: "qrc:/media-extern/logos/tavoli/logo.svg" },
                { tag: "internal", props: { imageSource: "logo.svg", isInternalLogo: true }, variant: "",
                  source: "qrc:/media-intern/logos/tavoli/logo.svg" },
                { tag: "customer variant", props: { imageSource: "Logo2.svg" }, variant: "hestrel/",
                  source: "qrc:/media-extern/logos/tavoli/hestrel/Logo2.svg" },
                { tag: "from the SD card", props: { imageSource: harness.samplePicturePath(), readFromSd: true },
                  variant: "hestrel/", source: "file:///" + harness.samplePicturePath() },
            ]
        }

        function test_source(data) {
            deviceInfoController.customerVariantString = data.variant
            var logo = makeLogo(data.props)
            compare(String(logo.logoImage.source), data.source)
            deviceInfoController.customerVariantString = ""
        }
    }
}
