import QtQuick 2.15
import QtTest 1.2
import "../textfit-common"

// The internal display's start screens and their device-not-ready copies, in every
// language, with no program and with one confirmed (its button taller, its text shown).
Item {
    id: window
    width: 800
    height: 480

    QtObject {
        id: bluetooth
        property bool btActive: true
    }

    TextFitCase {
        name: "InternStartScreensFit"

        // Model codes of paragraph 407, customer variant of paragraph 161.
        readonly property int tavoli: 1
        readonly property int calvera: 5
        readonly property int pellix: 6
        readonly property int trevan: 8

        function report(command, bytes) { harness.inject(0x08, command, bytes) }
        function paragraph(number, valueBytes) { report(0x09, [number & 0xFF, number >> 8].concat(valueBytes)) }

        function initTestCase() {
            harness.setContextProperty("btModule", bluetooth)
            report(0x20, ["F".charCodeAt(0), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x01])
            report(0x21, [0x14, 0x12, 0x01])      // Velnix present: the large Hestrel logo
        }
        function cleanupTestCase() {
            translationController.onSetLanguage(0)
        }

        function test_fit_data() {
            var screens = [
                { file: "StartView", model: pellix, variant: 0, programs: [0, 1] },
                { file: "StartView", model: trevan, variant: 0, programs: [3] },
                { file: "StartView", model: tavoli, variant: 0, programs: [2] },
                { file: "Error2View", model: tavoli, variant: 0, programs: [0, 3] },
                { file: "StartViewCalvera", model: calvera, variant: 0, programs: [0, 1] },
                { file: "Error2ViewCalvera", model: calvera, variant: 0, programs: [4] },
                { file: "StartViewHestrel", model: tavoli, variant: 2, programs: [0] },
                { file: "Error2ViewHestrel", model: tavoli, variant: 2, programs: [0] },
                { file: "StartViewTavoli4Programs", model: tavoli, variant: 0, programs: [0, 2] },
                { file: "Error2ViewTavoli4Programs", model: tavoli, variant: 0, programs: [4] }
            ]
            var rows = []
            for (var l = 0; l < languages.length; ++l) {
                for (var s = 0; s < screens.length; ++s) {
                    for (var p = 0; p < screens[s].programs.length; ++p) {
                        var row = { language: languages[l], file: screens[s].file, model: screens[s].model,
                                    variant: screens[s].variant, program: screens[s].programs[p] }
                        row.tag = "language " + row.language + " " + row.file + " model " + row.model
                                  + " program " + row.program
                        rows.push(row)
                    }
                }
            }
            return rows
        }

        function test_fit(data) {
            translationController.onSetLanguage(data.language)
            paragraph(407, [data.model])
            paragraph(161, [data.variant >> 8, data.variant & 0xFF])
            report(0x21, [0x17, data.program, 0, 0, 3])
            var component = Qt.createComponent("qrc:/qml-intern/" + data.file + ".qml")
            compare(component.status, Component.Ready, component.errorString())
            var screen = createTemporaryObject(component, window)
            verify(screen)
            wait(200)    // the confirmed button grows in 125 ms
            var found = problems(screen, ["chooserLabel"], ["chooserCaption"])
            compare(found.join("\n"), "")
        }
    }
}
