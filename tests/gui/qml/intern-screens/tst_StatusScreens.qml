import QtQuick 2.15
import QtTest 1.2
import Zv.Controller.EnumProvider 1.0

// Cool-down, cleaning, emergency, error and update screens.
Item {
    id: window
    width: 800
    height: 480

    QtObject {
        id: fakeUpdate
        property int softwareId: 4711
        property string softwareVersion: "4.50"
        property int updateStatus: 30
        property int appUpdateState: -1
        property bool updateApplication: false
    }

    ScreenTestCase {
        name: "StatusScreens"

        function open(file) {
            var component = Qt.createComponent("qrc:/qml-intern/" + file)
            compare(component.status, Component.Ready, component.errorString())
            var screen = createTemporaryObject(component, window)
            waitForRendering(screen)
            return screen
        }

        readonly property var hints: [
            "lampOutputReduced", "lampsOperatingHoursExpired", "highPressureLampsOpertingHoursExpired",
            "shoulderTannerLampsOpertingHoursExpired", "airFilterOperatingHoursExpired",
            "airConditionOperatingHoursExpired", "brumixOperatingHoursExpired", "aromaOperatingHoursExpired"
        ]

        // Flag-word bits of the tanning status and the hint each one shows.
        function test_cleaningHints_data() {
            return [
                { tag: "none", bits: [], shown: [] },
                { tag: "lamp output reduced", bits: [26], shown: ["lampOutputReduced"] },
                { tag: "lamp hours (bit 8)", bits: [8], shown: ["lampsOperatingHoursExpired"] },
                { tag: "lamp hours (bit 19)", bits: [19], shown: ["lampsOperatingHoursExpired"] },
                { tag: "filter, mist and aroma", bits: [18, 7, 11],
                  shown: ["airFilterOperatingHoursExpired", "brumixOperatingHoursExpired", "aromaOperatingHoursExpired"] },
                { tag: "all eight", bits: [26, 8, 16, 17, 18, 20, 7, 11], shown: hints }
            ]
        }
        function test_cleaningHints(data) {
            var flags = 0x01000000
            for (var i = 0; i < data.bits.length; ++i)
                flags |= 1 << data.bits[i]
            tanningStatus("R", flags >>> 0)
            var screen = open("CleanDeviceView.qml")
            var shownNow = hints.filter(function(h) { return element(screen, "maintenance_" + h).visible })
            compare(shownNow, data.shown)
            harness.clearSent()
            click(element(screen, "okArea"))
            compare(unitCommands(), ["0c 81"])
            compare(element(screen, "cleanText").text, "Gerät reinigen!")
        }

        // The request and the cleaning picture share one centre line.
        function test_cleaningTextCentred() {
            var screen = open("CleanDeviceView.qml")
            var text = element(screen, "cleanText")
            var icon = element(screen, "cleanIcon")
            fuzzyCompare(text.mapToItem(null, text.width / 2, 0).x, icon.mapToItem(null, icon.width / 2, 0).x, 1)
            verify(text.width > 0)
        }

        function test_cooldownTime() {
            // Cool-down 'N' with 125 s left.
            report(0x20, [0x4E, 0, 0, 0, 0, 125, 0, 0, 0, 0, 0x01])
            var screen = open("CooldownView.qml")
            compare(element(screen, "cooldownTime").text, "02:05")
        }

        function test_emergencyTexts() {
            var screen = open("EmergencyView.qml")
            compare(element(screen, "emergencyText").text, "NOTFALL AUS!")
            compare(element(screen, "pressAgainText").text, "Bitte Taste erneut drücken")
        }

        function test_errorShowsTheControllersError() {
            report(0x23, [0x05, 0x12])
            tryVerify(function() { return errorController.error !== "" })
            var screen = open("ErrorView.qml")
            var text = element(screen, "errorText")
            compare(text.text, errorController.error)
            compare(String(text.color), "#000000")
            // It follows the cycling text.
            var first = errorController.error
            tryVerify(function() { return errorController.error !== first }, 3000)
            compare(text.text, errorController.error)
        }

        // The main control's update progress: id low byte first, version data[5].data[4],
        // status data[7] in percent.
        function test_updateProgress() {
            report(0x24, [0x01, 0x02, 0x03, 0x04, 0x32, 0x04, 0x00, 0x2A, 0x00])
            var screen = open("UpdateView.qml")
            verify(element(screen, "progressTable").visible)
            verify(!element(screen, "busyColumn").visible)
            var cells = []
            for (var i = 0; i < 6; ++i)
                cells.push(element(screen, "progressCell" + i).text)
            compare(cells, ["ID: ", "67305985", "VERSION: ", "4.50", "STATUS: ", "42%"])
        }

        // The display's own update: the same screen switches to the busy indicator.
        function test_updateSwitchesInPlace() {
            harness.setContextProperty("updateController", fakeUpdate)
            fakeUpdate.updateApplication = false
            var screen = open("UpdateView.qml")
            var table = element(screen, "progressTable")
            verify(table.visible)
            fakeUpdate.updateApplication = true
            verify(!table.visible)
            verify(element(screen, "busyColumn").visible)
            verify(element(screen, "busyIndicator").running)
            compare(element(screen, "busySoftwareId").text, "ID: 4711")
            fakeUpdate.updateApplication = false
            verify(table.visible)
        }

        function test_updateResult_data() {
            return [
                { tag: "undefined", state: -1, success: false },
                { tag: "running", state: 0, success: false },
                { tag: "succeeded", state: 1, success: true },
                { tag: "failed", state: 2, success: false }
            ]
        }
        function test_updateResult(data) {
            harness.setContextProperty("updateController", fakeUpdate)
            fakeUpdate.appUpdateState = data.state
            var screen = open("UpdateApplicationView.qml")
            compare(element(screen, "updateResultText").text,
                    data.success ? "Update procedure ended. Please remove the update medium and reset the device!"
                                 : "There was an error installing the update. Please reset the device!")
        }
    }
}
