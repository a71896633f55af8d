import QtQuick 2.15
import QtTest 1.2

// The standby screens and their device-not-ready copies over device model, customer
// variant and error-2: layout, info texts, program choice, login, demo mode and START.
Item {
    id: window
    width: 800
    height: 480

    QtObject {
        id: bluetooth
        property bool btActive: false
    }

    ScreenTestCase {
        id: t
        name: "StartScreens"

        // The main control's own model codes (paragraph 407) and customer variants (161).
        readonly property int tavoli: 1
        readonly property int calvera: 5
        readonly property int pellix: 6
        readonly property int olvek: 7
        readonly property int trevan: 8

        function initTestCase() {
            harness.setContextProperty("btModule", bluetooth)
        }

        function init() {
            tanningStatus("F")
            paragraph(406, [0x00, 0x00])
            kx30TelegramManager.setIsPsmLoginView(false)
            harness.clearSent()
            harness.clearCalls()
        }

        function device(model, variant) {
            paragraph(407, [model])
            paragraph(161, [variant >> 8, variant & 0xFF])
        }

        function program(value) {
            unit([0x17, value, 0, 0, 3])
        }

        function open(file) {
            var component = Qt.createComponent("qrc:/qml-intern/" + file + ".qml")
            compare(component.status, Component.Ready, component.errorString())
            var screen = createTemporaryObject(component, window)
            verify(screen)
            waitForRendering(screen)
            return screen
        }

        function programLabels(screen) {
            var labels = []
            for (var i = 0; i < 6; ++i) {
                var b = findByName(screen, "programButton" + i)
                if (b && shown(b, screen))
                    labels.push(b.children[0].buttonText)
            }
            return labels
        }

        function test_layout_data() {
            var defaultPrograms = ["SENSITIVE", "MEDIUM", "INTENSIVE"]
            var calveraPrograms = ["ROSALEN", "CORVIDA", "MELARI", "BELMORA"]
            return [
                { tag: "default Tavoli", file: "StartView", model: tavoli, variant: 0,
                  programs: defaultPrograms, choosers: false, info: true, error2: false },
                { tag: "default Olvek", file: "StartView", model: olvek, variant: 0,
                  programs: [], choosers: false, info: true, error2: false },
                { tag: "default Pellix error-2", file: "Error2View", model: pellix, variant: 0,
                  programs: defaultPrograms, choosers: false, info: true, error2: true },
                { tag: "Calvera", file: "StartViewCalvera", model: calvera, variant: 0,
                  programs: calveraPrograms, choosers: false, info: true, error2: false },
                { tag: "Calvera error-2", file: "Error2ViewCalvera", model: calvera, variant: 0,
                  programs: calveraPrograms, choosers: false, info: true, error2: true },
                { tag: "Calvera on Olvek", file: "StartViewCalvera", model: olvek, variant: 0,
                  programs: [], choosers: false, info: true, error2: false },
                { tag: "Hestrel", file: "StartViewHestrel", model: tavoli, variant: 2,
                  programs: [], choosers: true, info: false, error2: false },
                { tag: "Hestrel error-2", file: "Error2ViewHestrel", model: tavoli, variant: 2,
                  programs: [], choosers: true, info: false, error2: true },
                { tag: "four programs", file: "StartViewTavoli4Programs", model: tavoli, variant: 0,
                  programs: ["ROSALEN"].concat(defaultPrograms), choosers: false, info: true, error2: false },
                { tag: "four programs error-2", file: "Error2ViewTavoli4Programs", model: tavoli, variant: 0,
                  programs: ["ROSALEN"].concat(defaultPrograms), choosers: false, info: true, error2: true }
            ]
        }

        function test_layout(data) {
            device(data.model, data.variant)
            var screen = open(data.file)
            compare(programLabels(screen), data.programs)
            var choosers = findByName(screen, "choosers")
            compare(choosers !== null && shown(choosers, screen), data.choosers)
            compare(shown(element(screen, "infoText"), screen), data.info)
            verify(shown(element(screen, "startButton"), screen))
            verify(shown(element(screen, "logo"), screen))
            compare(harness.calls.indexOf("openModalError2Popup(true)") !== -1, data.error2)
            // The device-not-ready copies have no demo area.
            compare(element(screen, "demoArea").enabled, !data.error2)
            screen.destroy()
            wait(0)
            compare(harness.calls.indexOf("openModalError2Popup(false)") !== -1, data.error2)
        }

        function test_infoText_data() {
            var welcome = "Herzlich Willkommen!<br>Wie möchten Sie heute sonnen?"
            return [
                { tag: "Tavoli none", file: "StartView", model: tavoli, program: 0, text: welcome },
                { tag: "Tavoli special", file: "StartView", model: tavoli, program: 88, text: welcome },
                { tag: "Tavoli medium", file: "StartView", model: tavoli, program: 2,
                  text: "Mittlere Bräune mit Beauty Light Hautpflege" },
                { tag: "Pellix sensitive", file: "StartView", model: pellix, program: 1,
                  text: "Sanfte Bräune mit Activating Light." },
                { tag: "Trevan intensive", file: "StartView", model: trevan, program: 3,
                  text: "Intensive Bräune mit<br>Beauty Light Hautpflege & Activating Light Hautaktivator" },
                { tag: "Olvek medium", file: "StartView", model: olvek, program: 2, text: "" },
                { tag: "Olvek none", file: "StartView", model: olvek, program: 0,
                  text: "Herzlich Willkommen!<br>Sie beginnen Ihre Besonnung mit Drücken der Start-Taste." },
                { tag: "Calvera Melari", file: "StartViewCalvera", model: calvera, program: 3,
                  text: "Bräune mit gleichzeitiger Beauty Light Hautpflege.<br>Direkt sichtbare Ergebnisse." },
                { tag: "Calvera none", file: "StartViewCalvera", model: calvera, program: 0,
                  text: "Herzlich Willkommen!<br> Wie möchten Sie heute sonnen?" },
                { tag: "four programs, first", file: "StartViewTavoli4Programs", model: tavoli, program: 1,
                  text: "UV-freie Hautpflege mit purem Beauty Light.<br>Für alle Hauttypen geeignet." },
                { tag: "four programs, third", file: "StartViewTavoli4Programs", model: tavoli, program: 3,
                  text: "Mittlere Bräune mit Beauty Light Hautpflege" }
            ]
        }

        function test_infoText(data) {
            device(data.model, 0)
            program(data.program)
            var screen = open(data.file)
            compare(element(screen, "infoText").text, data.text)
        }

        // The Trevan text in two lines: the second goes on with the first's sentence.
        function test_trevanTextTranslated_data() {
            return [
                { tag: "Portuguese", language: 13,
                  text: "Bronzeado intenso com<br>cuidado da pele Beauty Light & ativador cutâneo Activating Light" },
                { tag: "Russian", language: 14,
                  text: "Интенсивный загар с<br>уходом за кожей Beauty Light & активатором кожи Activating Light" },
                { tag: "Greek", language: 22,
                  text: "Έντονο μαύρισμα με<br>περιποίηση δέρματος Beauty Light & ενεργοποιητή δέρματος Activating Light" }
            ]
        }

        function test_trevanTextTranslated(data) {
            device(trevan, 0)
            program(3)
            translationController.onSetLanguage(data.language)
            try {
                var screen = open("StartView")
                compare(element(screen, "infoText").text, data.text)
            } finally {
                translationController.onSetLanguage(0)
            }
        }

        function test_confirmedProgramIsActive() {
            device(tavoli, 0)
            program(2)
            var screen = open("StartView")
            var medium = element(screen, "programButton1")
            verify(medium.confirmed)
            verify(!element(screen, "programButton0").confirmed)
            tryCompare(medium.children[0], "height", 173)
            compare(element(screen, "infoText").text, "Mittlere Bräune mit Beauty Light Hautpflege")
            // The text and the row follow the confirmed program while the screen is shown.
            program(77)
            compare(element(screen, "infoText").text, "Herzlich Willkommen!<br>Wie möchten Sie heute sonnen?")
            verify(!medium.confirmed)
            tryCompare(medium.children[0], "height", 96)
        }

        function test_programClick_data() {
            return [
                { tag: "medium", file: "StartView", button: 1, sent: ["17 02"] },
                { tag: "Calvera Belmora", file: "StartViewCalvera", button: 3, sent: ["17 04"] },
                { tag: "four programs, intensive", file: "StartViewTavoli4Programs", button: 3, sent: ["17 04"] },
                { tag: "error-2 does nothing", file: "Error2View", button: 1, sent: [] }
            ]
        }

        function test_programClick(data) {
            device(data.file.indexOf("Calvera") !== -1 ? calvera : tavoli, 0)
            var screen = open(data.file)
            harness.clearSent()
            click(element(screen, "programButton" + data.button))
            compare(unitCommands(), data.sent)
        }

        // The choosers driven by touches on their pictures; the large logo follows the
        // Velnix reports while the screen is shown.
        function test_hestrelChoosers() {
            device(tavoli, 2)
            unit([0x14, 0x12, 0x01]) // Velnix present: skin level 1, tan level 2
            var screen = open("StartViewHestrel")
            verify(shown(element(screen, "largeLogo"), screen))
            var skin = element(screen, "skinChooser")
            verify(skin.imageSource1.indexOf("Hauttyp2_active.svg") !== -1)
            verify(skin.imageSource2.indexOf("Hauttyp3.svg") !== -1)
            var tan = element(screen, "tanChooser")
            verify(tan.imageSource2.indexOf("mittel_active.svg") !== -1)
            compare(tan.buttonText1, "SANFT")
            harness.clearSent()
            click(element(skin, "chooserImage2"))
            click(element(tan, "chooserImage0"))
            // The Velnix byte with one nibble replaced: skin 3 / tan 2, then skin 1 / tan 1.
            compare(unitCommands(), ["14 32", "14 11"])
            // Nothing shows the choice before the main control confirms it.
            verify(skin.imageSource3.indexOf("Hauttyp4.svg") !== -1)
            unit([0x14, 0x32, 0x01])
            verify(skin.imageSource3.indexOf("Hauttyp4_active.svg") !== -1)
            compare(element(screen, "choosers").opacity, 1.0)
            // During a session they are faded and still react.
            tanningStatus("B")
            compare(element(screen, "choosers").opacity, 0.5)
            harness.clearSent()
            click(element(tan, "chooserImage2"))
            compare(unitCommands(), ["14 33"])
            // Velnix reported missing: the welcome place loses the large logo at once.
            unit([0x14, 0x32, 0x00])
            verify(!shown(element(screen, "largeLogo"), screen))
        }

        function test_hestrelError2ChoosersDoNothing() {
            device(tavoli, 2)
            var screen = open("Error2ViewHestrel")
            harness.clearSent()
            click(element(element(screen, "skinChooser"), "chooserImage0"))
            click(element(element(screen, "tanChooser"), "chooserImage2"))
            compare(unitCommands(), [])
        }

        // The Calvera screens hand the window its theme background back when they go.
        function test_backgroundResetOnDestruction_data() {
            return [
                { tag: "Calvera", file: "StartViewCalvera", model: calvera, reset: true },
                { tag: "Calvera error-2", file: "Error2ViewCalvera", model: calvera, reset: true },
                { tag: "default", file: "StartView", model: pellix, reset: false },
                { tag: "Hestrel", file: "StartViewHestrel", model: tavoli, reset: false }
            ]
        }
        function test_backgroundResetOnDestruction(data) {
            device(data.model, data.file.indexOf("Hestrel") !== -1 ? 2 : 0)
            var screen = open(data.file)
            var reset = "setBackgroundColor(" + String(StyleController.backgroundColorIntern) + ")"
            harness.clearCalls()
            screen.destroy()
            wait(0)
            compare(harness.calls.indexOf(reset) !== -1, data.reset)
        }

        // The logo opens the login only outside a session; the standby screens also only
        // while the main control's option allows it, the device-not-ready copies whatever
        // it says (the code is still asked for).
        function test_login_data() {
            return [
                { tag: "default, click", file: "StartView", hold: false, disable: false, session: false, login: true },
                { tag: "default, disabled", file: "StartView", hold: false, disable: true, session: false, login: false },
                { tag: "default, session", file: "StartView", hold: false, disable: false, session: true, login: false },
                { tag: "error-2, click", file: "Error2View", hold: false, disable: false, session: false, login: true },
                { tag: "error-2, disabled", file: "Error2View", hold: false, disable: true, session: false, login: true },
                { tag: "error-2, session", file: "Error2View", hold: false, disable: false, session: true, login: false },
                { tag: "error-2 Calvera, disabled", file: "Error2ViewCalvera", hold: false, disable: true, session: false, login: true },
                { tag: "Calvera, disabled", file: "StartViewCalvera", hold: false, disable: true, session: false, login: false },
                { tag: "Hestrel, click", file: "StartViewHestrel", hold: false, disable: false, session: false, login: false },
                { tag: "Hestrel, hold", file: "StartViewHestrel", hold: true, disable: false, session: false, login: true },
                { tag: "Hestrel, hold, disabled", file: "StartViewHestrel", hold: true, disable: true, session: false, login: false },
                { tag: "Hestrel error-2, hold, disabled", file: "Error2ViewHestrel", hold: true, disable: true, session: false, login: true }
            ]
        }

        function test_login(data) {
            device(tavoli, data.file.indexOf("Hestrel") !== -1 ? 2 : 0)
            paragraph(406, [data.disable ? 0x01 : 0x00, 0x00])
            compare(kx30TelegramManager.disableInternalPsmLogin, data.disable)
            if (data.session)
                tanningStatus("B")
            var screen = open(data.file)
            harness.clearSent()
            harness.clearCalls()
            var logo = element(screen, "logo")
            if (data.hold) {
                press(logo)
                wait(3200)
                release(logo)
            } else {
                click(logo)
            }
            // The master-code read (paragraph 311) and the current-reports popup closed.
            compare(countSent("89: 37 01"), data.login ? 1 : 0)
            compare(kx30TelegramManager.isPsmLoginView(), data.login)
            compare(harness.calls.indexOf("showCurrentErrorPopup(false)") !== -1, data.login)
        }

        function test_demoMode() {
            device(tavoli, 0)
            var screen = open("StartView")
            compare(screen.demoHoldInterval, 3000)
            screen.demoHoldInterval = 300
            var area = element(screen, "demoArea")
            harness.clearSent()
            press(area)
            wait(200)
            release(area)
            wait(200)
            compare(unitCommands(), [])
            press(area)
            wait(400)
            release(area)
            compare(unitCommands(), ["0c 95"])
        }

        function test_startButton_data() {
            return [
                { tag: "standby", file: "StartView", sends: true, holds: true },
                { tag: "error-2", file: "Error2View", sends: false, holds: false },
                { tag: "error-2 Calvera", file: "Error2ViewCalvera", sends: true, holds: false }
            ]
        }

        // A press asks for Doroka off, the lamps and the audio sources; a hold keeps asking
        // for the lamps every 100 ms and then toggles the effect light once.
        function test_startButton(data) {
            device(data.file.indexOf("Calvera") !== -1 ? calvera : tavoli, 0)
            var screen = open(data.file)
            compare(screen.effectLightHoldInterval, 3000)
            compare(screen.lampsOnRepeatInterval, 100)
            screen.effectLightHoldInterval = 600
            var start = element(screen, "startArea")
            harness.clearSent()
            click(start)
            var expected = data.sends ? ["b1: 1b 80", "b1: 00 81", "89: 9e 00"] : []
            compare(sentList(), expected.length ? expected : [])
            harness.clearSent()
            press(start)
            wait(800 + 600 + 300)   // press-and-hold interval, then the effect-light time
            release(start)
            var lampsOn = countSent("b1: 00 81")
            // 0x0E: the effect light
            var effect = unitCommands().filter(function(c) { return c.indexOf("0e ") === 0 }).length
            if (data.holds) {
                verify(lampsOn >= 5, "lamps-on requests while held: " + lampsOn)
                compare(effect, 1)
            } else {
                compare(effect, 0)
                compare(lampsOn, data.sends ? 1 : 0)
            }
            // A release before the effect-light time toggles nothing.
            harness.clearSent()
            press(start)
            wait(800 + 200)
            release(start)
            wait(700)
            compare(unitCommands().filter(function(c) { return c.indexOf("0e ") === 0 }).length, 0)
        }
    }
}
