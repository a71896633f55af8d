import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.2

// Every page of the service menu that this folder covers loads from the navigation of the
// open service menu, and loading it only reads: no write leaves the display.
Item {
    id: window
    width: 1280
    height: 800

    Component {
        id: mainComponent
        Item {
            anchors.fill: parent
            property alias view: loader.item
            Loader {
                id: loader
                anchors.fill: parent
            }
            // The frame opens its first entry, which belongs to another page set; pages load
            // only once the entry under test is chosen.
            Component.onCompleted: loader.setSource("qrc:/qml-psm/MainView.qml", { "loadPages": false })
        }
    }

    TestCase {
        name: "PagesLoad"
        when: windowShown

        // Reads (0x89) and the keep-alive (0xB2 09) are fine; writes (0xA9), counter resets
        // (0xAA) and the settings reset (0xB2 04) are not.
        function writes() {
            var out = []
            for (var i = 0; i < harness.sent.length; ++i) {
                var c = harness.sent[i].command
                if (c === 0xA9 || c === 0xAA || (c === 0xB2 && harness.sent[i].data[0] !== 0x09))
                    out.push(c.toString(16) + ": " + harness.sent[i].hex)
            }
            return out
        }

        function initTestCase() {
            kx30TelegramManager.onPsmModeActiveChanged(true)
        }

        function cleanupTestCase() {
            kx30TelegramManager.onPsmModeActiveChanged(false)
        }

        function openEntry(key) {
            var holder = createTemporaryObject(mainComponent, window)
            tryVerify(function() { return holder.view !== null })
            var entries = holder.view.navigationEntries
            var index = -1
            for (var i = 0; i < entries.length; ++i)
                if (entries[i].key === key)
                    index = i
            verify(index >= 0, key)
            harness.clearSent()
            holder.view.selectEntry(index)
            holder.view.loadPages = true
            tryCompare(holder.view.pageLoader, "status", Loader.Ready)
            verify(holder.view.pageLoader.item !== null)
            return holder
        }

        function test_load_data() {
            return [
                { tag: "deviceInfo", key: "deviceInfo", name: "deviceInfoView" },
                { tag: "videos", key: "videos", name: "videosAndPicturesView" },
                { tag: "lighting", key: "lighting", name: "lightingView" },
                { tag: "network", key: "network", name: "networkSettingsView" },
                { tag: "factory", key: "factory", name: "factoryOperationView" }
            ]
        }

        function test_load(data) {
            var holder = openEntry(data.key)
            compare(holder.view.pageLoader.item.objectName, data.name)
            wait(50)
            // Some reads went out, no write.
            verify(harness.sent.length > 0 || data.key === "factory")
            compare(writes(), [])
        }
    }
}
