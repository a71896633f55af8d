import QtQuick 2.15
import QtTest 1.2

// The keypad rows of every page show an accepted number at once, until the next answer of
// its paragraph, then that answer, changed or not; an entry that writes nothing shows
// nothing new.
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
            Component.onCompleted: loader.setSource("qrc:/qml-psm/MainView.qml", { "loadPages": false })
        }
    }

    TestCase {
        name: "KeypadRows"
        when: windowShown

        function initTestCase() {
            kx30TelegramManager.onPsmModeActiveChanged(true)
        }

        function cleanupTestCase() {
            kx30TelegramManager.onPsmModeActiveChanged(false)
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
            if (item.contentItem && item.contentItem !== item) {
                var inContent = findByName(item.contentItem, name)
                if (inContent)
                    return inContent
            }
            return null
        }

        function openPage(key) {
            var holder = createTemporaryObject(mainComponent, window)
            tryVerify(function() { return holder.view !== null })
            var entries = holder.view.navigationEntries
            for (var i = 0; i < entries.length; ++i)
                if (entries[i].key === key)
                    holder.view.selectEntry(i)
            holder.view.loadPages = true
            tryCompare(holder.view.pageLoader, "status", Loader.Ready)
            waitForRendering(holder.view)
            return holder.view.pageLoader.item
        }

        function openRow(page, rowName) {
            var row = findByName(page, rowName)
            verify(row, rowName)
            row.clicked()
            waitForRendering(page)
            return page.currentItem
        }

        // Every write (0xA9), as "paragraph-low paragraph-high value...".
        function writes() {
            var out = []
            for (var i = 0; i < harness.sent.length; ++i)
                if (harness.sent[i].command === 0xA9)
                    out.push(harness.sent[i].hex)
            return out
        }

        function readsOf(number) {
            var n = 0
            for (var i = 0; i < harness.sent.length; ++i) {
                var t = harness.sent[i]
                if (t.command === 0x89 && t.data[0] + 256 * t.data[1] === number)
                    ++n
            }
            return n
        }

        function answer(number, valueBytes) {
            harness.inject(0x08, 0x09, [number & 0xFF, number >> 8].concat(valueBytes))
            wait(0)
        }

        function test_keypadRow_data() {
            return [
                { tag: "minutes, no answer", row: "maxSessionTime", paragraph: 49, before: [25], shownBefore: "25 Min.",
                  typed: "40", written: ["31 00 28"], shownAtOnce: "40 Min.", answer: null, shownAfter: "40 Min." },
                { tag: "minutes, same value", row: "maxSessionTime", paragraph: 49, before: [25], shownBefore: "25 Min.",
                  typed: "40", written: ["31 00 28"], shownAtOnce: "40 Min.", answer: [40], shownAfter: "40 Min." },
                { tag: "minutes, new value", row: "maxSessionTime", paragraph: 49, before: [25], shownBefore: "25 Min.",
                  typed: "40", written: ["31 00 28"], shownAtOnce: "40 Min.", answer: [50], shownAfter: "50 Min." },
                { tag: "minutes, old value", row: "maxSessionTime", paragraph: 49, before: [25], shownBefore: "25 Min.",
                  typed: "40", written: ["31 00 28"], shownAtOnce: "40 Min.", answer: [25], shownAfter: "25 Min." },
                // 21 s is written as 10 units of 2 s, 20 s: that is shown, and what the
                // device reports.
                { tag: "delay, rounded answer", row: "autoStartDelay", paragraph: 144, before: [30], shownBefore: "60 Sek.",
                  typed: "21", written: ["90 00 0a"], shownAtOnce: "20 Sek.", answer: [10], shownAfter: "20 Sek." },
                { tag: "delay odd, no answer", row: "autoStartDelay", paragraph: 144, before: [30], shownBefore: "60 Sek.",
                  typed: "249", written: ["90 00 7c"], shownAtOnce: "248 Sek.", answer: null, shownAfter: "248 Sek." },
                { tag: "delay out of range", row: "autoStartDelay", paragraph: 144, before: [30], shownBefore: "60 Sek.",
                  typed: "19", written: [], shownAtOnce: "60 Sek.", answer: null, shownAfter: "60 Sek.",
                  warning: "Auto-start delay" }
            ].concat(clockRows())
        }

        // Time (paragraph 24: hour, minute in BCD) and date (paragraph 23: day, month,
        // year in BCD from the second byte) go out together through paragraph 25:
        // 0, minute, hour, day, month, year, all BCD. The other half comes from the clock.
        function clockRows() {
            var clock = [0x09, 0x30, 0, 0, 0, 0, 0, 0, 0]
            var date = [0x00, 0x15, 0x06, 0x27]
            var time = { row: "time", paragraph: 24, setup: [[23, date]], before: clock, shownBefore: "09:30 Uhr",
                         typed: "07:05", written: ["19 00 00 05 07 15 06 27"], shownAtOnce: "07:05 Uhr" }
            var day = { row: "date", paragraph: 23, setup: [[24, clock]], before: date, shownBefore: "15. Juni 2027",
                        typed: "01 12 2027", written: ["19 00 00 30 09 01 12 27"], shownAtOnce: "01. Dezember 2027" }
            var answers = [
                { kind: "no answer", time: null, shownTime: "07:05 Uhr", date: null, shownDate: "01. Dezember 2027" },
                { kind: "same value", time: [0x07, 0x05, 0, 0, 0, 0, 0, 0, 0], shownTime: "07:05 Uhr",
                  date: [0x00, 0x01, 0x12, 0x27], shownDate: "01. Dezember 2027" },
                { kind: "new value", time: [0x07, 0x06, 0, 0, 0, 0, 0, 0, 0], shownTime: "07:06 Uhr",
                  date: [0x00, 0x02, 0x12, 0x27], shownDate: "02. Dezember 2027" },
                { kind: "old value", time: clock, shownTime: "09:30 Uhr", date: date, shownDate: "15. Juni 2027" }
            ]
            var out = []
            for (var i = 0; i < answers.length; ++i) {
                var t = Object.assign({}, time)
                t.tag = "time, " + answers[i].kind
                t.answer = answers[i].time
                t.shownAfter = answers[i].shownTime
                out.push(t)
                var d = Object.assign({}, day)
                d.tag = "date, " + answers[i].kind
                d.answer = answers[i].date
                d.shownAfter = answers[i].shownDate
                out.push(d)
            }
            // Two digits of the year tell only 2000 to 2099 apart.
            var early = Object.assign({}, day)
            early.tag = "date before 2000"
            early.typed = "01 12 1999"
            early.written = []
            early.shownAtOnce = "15. Juni 2027"
            early.answer = null
            early.shownAfter = "15. Juni 2027"
            early.warning = "year"
            out.push(early)
            return out
        }

        function test_keypadRow(data) {
            var page = openPage("views")
            var setup = data.setup || []
            for (var i = 0; i < setup.length; ++i)
                answer(setup[i][0], setup[i][1])
            answer(data.paragraph, data.before)
            var row = findByName(page, "psmRow_" + data.row)
            verify(row)
            compare(row.valueText, data.shownBefore)
            var keypad = openRow(page, "psmRow_" + data.row)
            compare(keypad.objectName, "dynamicKeypadView")

            harness.clearSent()
            if (data.warning)
                ignoreWarning(new RegExp(data.warning))
            keypad.okButtonClicked(data.row, data.typed)
            compare(page.depth, 1)
            compare(row.valueText, data.shownAtOnce)
            compare(writes(), data.written)

            if (data.answer !== null)
                answer(data.paragraph, data.answer)
            wait(20)
            compare(row.valueText, data.shownAfter)
        }

        // The NFC card group row on the device information page shows the group as the
        // main control reports it; an entry shows at once, held until the next report of
        // the group, then that report, changed or not. Writes are "paragraph-low
        // paragraph-high" and one byte per hex digit.
        function test_nfcCardGroupRow_data() {
            var entered = [0x01, 0x0A, 0x02, 0x0B]
            return [
                { tag: "unknown, no answer", before: null, shownBefore: "", typed: "1A2B",
                  written: ["38 01 01 0a 02 0b"], shownAtOnce: "1A2B", answer: null, shownAfter: "1A2B" },
                { tag: "unknown, same value", before: null, shownBefore: "", typed: "1A2B",
                  written: ["38 01 01 0a 02 0b"], shownAtOnce: "1A2B", answer: entered, shownAfter: "1A2B" },
                { tag: "known, no answer", before: [0, 0, 0, 0], shownBefore: "0000", typed: "1A2B",
                  written: ["38 01 01 0a 02 0b"], shownAtOnce: "1A2B", answer: null, shownAfter: "1A2B" },
                { tag: "known, old value", before: [0, 0, 0, 0], shownBefore: "0000", typed: "1A2B",
                  written: ["38 01 01 0a 02 0b"], shownAtOnce: "1A2B", answer: [0, 0, 0, 0], shownAfter: "0000" },
                { tag: "known, new value", before: [0, 0, 0, 0], shownBefore: "0000", typed: "1A2B",
                  written: ["38 01 01 0a 02 0b"], shownAtOnce: "1A2B", answer: [0x0F, 0x0E, 0x00, 0x07],
                  shownAfter: "FE07" },
                // The group already set: nothing is written.
                { tag: "same group", before: entered, shownBefore: "1A2B", typed: "1A2B",
                  written: [], shownAtOnce: "1A2B", answer: null, shownAfter: "1A2B" }
            ]
        }

        function test_nfcCardGroupRow(data) {
            // No group known yet (the manager outlives the pages).
            kx30TelegramManager.onSetNfcCardGroup("")
            var page = openPage("deviceInfo")
            if (data.before !== null)
                answer(312, data.before)
            var row = findByName(page, "rowNfcCardGroup")
            verify(row)
            compare(row.valueText, data.shownBefore)
            var keypad = openRow(page, "rowNfcCardGroup")
            compare(keypad.objectName, "dynamicKeypadViewWithHex")
            compare(keypad.attributeKeyName, "nfcCardGroup")

            harness.clearSent()
            keypad.okButtonClicked(keypad.attributeKeyName, data.typed)
            compare(page.depth, 1)
            compare(writes(), data.written)
            compare(row.valueText, data.shownAtOnce)

            if (data.answer !== null)
                answer(312, data.answer)
            // No timer is involved: the pending events are all there is to let run.
            wait(0)
            compare(row.valueText, data.shownAfter)
            kx30TelegramManager.onSetNfcCardGroup("")
        }

        // The keypad rows of the other pages, each with the main control's answer to the
        // write: none (write echo off), the written value, another value, or the value
        // before the write. Writes are "paragraph-low paragraph-high value...".
        function otherPageRows() {
            return [
                { tag: "heating maximum", page: "climate", path: [], row: "maxTemp", paragraph: 123,
                  before: [45], shownBefore: "45 °C", typed: "28", written: ["7b 00 1c"], shown: "28 °C",
                  echo: [28], other: [30], shownOther: "30 °C" },
                { tag: "heating minimum", page: "climate", path: [], row: "minTemp", paragraph: 124,
                  before: [10], shownBefore: "10 °C", typed: "15", written: ["7c 00 0f"], shown: "15 °C",
                  echo: [15], other: [12], shownOther: "12 °C" },
                { tag: "heating start", page: "climate", path: [], row: "startTemp", paragraph: 125,
                  before: [18], shownBefore: "18 °C", typed: "19", written: ["7d 00 13"], shown: "19 °C",
                  echo: [19], other: [17], shownOther: "17 °C" },
                { tag: "cabin", page: "climate", path: [], row: "cabinTemp", paragraph: 35,
                  before: [22], shownBefore: "22 °C", typed: "20", written: ["23 00 14"], shown: "20 °C",
                  echo: [20], other: [21], shownOther: "21 °C" },
                // 77 °F goes out as 25 °C, which reads back as 77 °F; 20 °C reads as 68 °F.
                { tag: "cabin in Fahrenheit", page: "climate", path: [], row: "cabinTemp", paragraph: 35,
                  fahrenheit: true,
                  before: [20], shownBefore: "68 °F", typed: "77", written: ["23 00 19"], shown: "77 °F",
                  echo: [25], other: [30], shownOther: "86 °F" },
                { tag: "fan run-on", page: "climate", path: [], row: "coolingTime", paragraph: 32,
                  before: [3], shownBefore: "3 Minuten", typed: "5", written: ["20 00 05"], shown: "5 Minuten",
                  echo: [5], other: [7], shownOther: "7 Minuten" },
                { tag: "mist output", page: "brumix", path: [], row: "pumpAdjust", paragraph: 145,
                  before: [50], shownBefore: "50 %", typed: "60", written: ["91 00 3c"], shown: "60 %",
                  echo: [60], other: [40], shownOther: "40 %" },
                { tag: "studio channels", page: "sound", path: ["psmRow_studioChannels"], row: "amount", paragraph: 45,
                  before: [4], shownBefore: "4", typed: "8", written: ["2d 00 08"], shown: "8",
                  echo: [8], other: [6], shownOther: "6" },
                { tag: "studio channel standby", page: "sound", path: ["psmRow_studioChannels"], row: "standby",
                  paragraph: 220,
                  before: [1], shownBefore: "1", typed: "3", written: ["dc 00 03"], shown: "3",
                  echo: [3], other: [4], shownOther: "4" },
                { tag: "studio channel session", page: "sound", path: ["psmRow_studioChannels"], row: "sessionStart",
                  paragraph: 221,
                  before: [1], shownBefore: "1", typed: "2", written: ["dd 00 02"], shown: "2",
                  echo: [2], other: [4], shownOther: "4" },
                { tag: "Bluetooth cabin", page: "sound", path: ["psmRow_bluetooth"], row: "cabin", paragraph: 54,
                  before: [3], shownBefore: "3", typed: "12", written: ["36 00 0c"], shown: "12",
                  echo: [12], other: [9], shownOther: "9" },
                { tag: "filter interval", page: "hours", path: ["psmRow_filter"], row: "threshold", paragraph: 60,
                  before: [0x03, 0xe8], shownBefore: "1000 Stunden", typed: "500", written: ["3c 00 01 f4"],
                  shown: "500 Stunden", echo: [0x01, 0xf4], other: [0x07, 0xd0], shownOther: "2000 Stunden" },
                { tag: "low-pressure interval", page: "hours", path: ["psmRow_lowPressure"], row: "threshold",
                  paragraph: 58,
                  before: [0x01, 0xf4], shownBefore: "500 Stunden", typed: "750", written: ["3a 00 02 ee"],
                  shown: "750 Stunden", echo: [0x02, 0xee], other: [0x03, 0x20], shownOther: "800 Stunden" },
                { tag: "IP address", page: "network", path: ["rowNetworkSettings"], row: "ipAddress", paragraph: 377,
                  named: "row_ipAddress",
                  before: [10, 0, 0, 1], shownBefore: "10.0.0.1", typed: "192.168.001.010",
                  written: ["79 01 c0 a8 01 0a"], shown: "192.168.1.10",
                  echo: [192, 168, 1, 10], other: [10, 0, 0, 2], shownOther: "10.0.0.2" },
                { tag: "second DNS", page: "network", path: ["rowNetworkSettings"], row: "dns2", paragraph: 381,
                  named: "row_dns2",
                  before: [10, 0, 0, 1], shownBefore: "10.0.0.1", typed: "008.008.004.004",
                  written: ["7d 01 08 08 04 04"], shown: "8.8.4.4",
                  echo: [8, 8, 4, 4], other: [9, 9, 9, 9], shownOther: "9.9.9.9" }
            ]
        }

        function test_otherPageKeypadRow_data() {
            var out = []
            var rows = otherPageRows()
            for (var i = 0; i < rows.length; ++i) {
                var r = rows[i]
                var answers = [
                    { kind: "no answer", answer: null, shownAfter: r.shown },
                    { kind: "same value", answer: r.echo, shownAfter: r.shown },
                    { kind: "new value", answer: r.other, shownAfter: r.shownOther },
                    { kind: "old value", answer: r.before, shownAfter: r.shownBefore }
                ]
                for (var j = 0; j < answers.length; ++j) {
                    var d = Object.assign({}, r)
                    d.tag = r.tag + ", " + answers[j].kind
                    d.answer = answers[j].answer
                    d.shownAfter = answers[j].shownAfter
                    out.push(d)
                }
            }
            return out
        }

        function test_otherPageKeypadRow(data) {
            harness.clearSent()
            var page = openPage(data.page)
            // The display flags: Fahrenheit (bit 0) or Celsius.
            answer(225, [0x00, data.fahrenheit ? 0x01 : 0x00])
            if (data.page === "network") {
                networkSettingsController.onDesiredRemoteAccessModeChanged(0)
                answer(376, [0])
            }
            for (var i = 0; i < data.path.length; ++i) {
                harness.clearSent()
                openRow(page, data.path[i])
            }
            // The page that holds the row reads the row's paragraph when it opens.
            verify(readsOf(data.paragraph) > 0)
            var list = page.currentItem
            var rowName = data.named || ("psmRow_" + data.row)
            answer(data.paragraph, data.before)
            var row = findByName(list, rowName)
            verify(row, rowName)
            verify(row.enabled)
            compare(row.valueText, data.shownBefore)

            var keypad = openRow(page, rowName)
            compare(keypad.objectName, "dynamicKeypadView")
            harness.clearSent()
            keypad.okButtonClicked(keypad.attributeKeyName, data.typed)
            compare(page.currentItem, list)
            compare(writes(), data.written)
            compare(row.valueText, data.shown)

            if (data.answer !== null)
                answer(data.paragraph, data.answer)
            wait(20)
            compare(row.valueText, data.shownAfter)
        }

        // An entry that writes nothing (below 0 °C in Fahrenheit, not a number) shows
        // nothing new.
        function test_entryWritingNothing_data() {
            return [
                { tag: "31 °F", page: "climate", row: "cabinTemp", paragraph: 35, fahrenheit: true,
                  before: [20], shown: "68 °F", typed: "31", warning: "below 0" },
                { tag: "empty minutes", page: "climate", row: "coolingTime", paragraph: 32,
                  before: [3], shown: "3 Minuten", typed: "", warning: "not a number" },
                { tag: "empty percent", page: "brumix", row: "pumpAdjust", paragraph: 145,
                  before: [50], shown: "50 %", typed: " ", warning: "not a number" },
                { tag: "empty run time", page: "lighting", row: "runTime", named: "rowRunTime", paragraph: 53,
                  before: [0x00, 0x1e], shown: "30", typed: "", warning: "run time" }
            ]
        }

        function test_entryWritingNothing(data) {
            var page = openPage(data.page)
            // The display flags: Fahrenheit (bit 0) or Celsius.
            answer(225, [0x00, data.fahrenheit ? 0x01 : 0x00])
            answer(data.paragraph, data.before)
            var rowName = data.named || ("psmRow_" + data.row)
            var row = findByName(page, rowName)
            compare(row.valueText, data.shown)
            var keypad = openRow(page, rowName)
            harness.clearSent()
            ignoreWarning(new RegExp(data.warning))
            keypad.okButtonClicked(keypad.attributeKeyName, data.typed)
            compare(page.depth, 1)
            compare(writes(), [])
            compare(row.valueText, data.shown)
        }

        // A choice on an options sub-page shows in the row of the page below at once and
        // stays there until the next answer of its paragraph, then that answer. The
        // display flags (paragraph 225): bit 6 the 12-hour clock, bit 5 winter
        // operation; the write sends the last word answered with the bit changed.
        function test_optionRow_data() {
            var rows = [
                { tag: "12h / 24h", page: "views", row: "clockMode", paragraph: 225, before: [0x00, 0x00],
                  shownBefore: "24h", option: "option1", written: ["e1 00 00 40"], shown: "12h",
                  echo: [0x00, 0x40] },
                { tag: "24h / 12h", page: "views", row: "clockMode", paragraph: 225, before: [0x00, 0x41],
                  shownBefore: "12h", option: "option2", written: ["e1 00 00 01"], shown: "24h",
                  echo: [0x00, 0x01] },
                { tag: "winter", page: "views", row: "summerWinter", paragraph: 225, before: [0x00, 0x04],
                  shownBefore: "Sommerbetrieb", option: "option1", written: ["e1 00 00 24"], shown: "Winterbetrieb",
                  echo: [0x00, 0x24] },
                { tag: "summer, climate page", page: "climate", row: "summerWinter", paragraph: 225,
                  before: [0x00, 0x20], shownBefore: "Winterbetrieb", option: "option2", written: ["e1 00 00 00"],
                  shown: "Sommerbetrieb", echo: [0x00, 0x00] },
                // Program table (paragraph 294): byte 18 is the program, 140 SENSITIVE,
                // 141 MEDIUM, 142 INTENSIVE on a device of three programs.
                { tag: "program", page: "views", row: "program", paragraph: 294, before: programTable(140),
                  shownBefore: "SENSITIVE", option: "program_141",
                  written: ["26 01 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 8d"], shown: "MEDIUM",
                  echo: programTable(141), other: programTable(142), shownOther: "INTENSIVE" }
            ]
            var out = []
            for (var i = 0; i < rows.length; ++i) {
                var r = rows[i]
                var answers = [
                    { kind: "no answer", answer: null, shownAfter: r.shown },
                    { kind: "same value", answer: r.echo, shownAfter: r.shown },
                    { kind: "old value", answer: r.before, shownAfter: r.shownBefore }
                ]
                // Two options have no third value.
                if (r.other !== undefined)
                    answers.push({ kind: "other value", answer: r.other, shownAfter: r.shownOther })
                for (var j = 0; j < answers.length; ++j) {
                    var d = Object.assign({}, r)
                    d.tag = r.tag + ", " + answers[j].kind
                    d.answer = answers[j].answer
                    d.shownAfter = answers[j].shownAfter
                    out.push(d)
                }
            }
            return out
        }

        function programTable(program) {
            var block = []
            for (var i = 0; i < 18; ++i)
                block.push(0)
            block.push(program)
            return block
        }

        function test_optionRow(data) {
            // A Pellix: three programs.
            answer(407, [6])
            var page = openPage(data.page)
            answer(data.paragraph, data.before)
            var list = page.currentItem
            var row = findByName(list, "psmRow_" + data.row)
            verify(row, data.row)
            compare(row.valueText, data.shownBefore)
            var options = openRow(page, "psmRow_" + data.row)
            verify(options !== list)
            var option = findByName(options, data.option)
            verify(option, data.option)

            harness.clearSent()
            option.clicked()
            compare(writes(), data.written)
            compare(row.valueText, data.shown)
            page.backButtonClicked()
            compare(page.currentItem, list)
            compare(row.valueText, data.shown)

            if (data.answer !== null)
                answer(data.paragraph, data.answer)
            // No timer is involved: the pending events are all there is to let run.
            wait(0)
            compare(row.valueText, data.shownAfter)
        }

        // A program table answered shorter than the program's byte 18 is never written
        // back (its unreported bytes would go out as zeros): a choice then marks nothing,
        // the row keeps the reported value, and one warning says why.
        function test_shortProgramTableWritesNothing() {
            // A Pellix: three programs.
            answer(407, [6])
            var page = openPage("views")
            answer(294, programTable(140))
            var list = page.currentItem
            var row = findByName(list, "psmRow_program")
            compare(row.valueText, "SENSITIVE")
            var options = openRow(page, "psmRow_program")
            answer(294, [0x10, 0x11, 0x12, 0x13, 0x14])
            // Five bytes carry no program.
            compare(row.valueText, "")
            harness.clearSent()
            ignoreWarning(/Paragraph 294 was answered with 5 bytes/)
            var option = findByName(options, "program_141")
            option.clicked()
            findByName(options, "program_142").clicked()
            compare(writes(), [])
            verify(!option.isSelected)
            verify(!findByName(options, "program_142").isSelected)
            page.backButtonClicked()
            compare(page.currentItem, list)
            compare(row.valueText, "")

            // The whole table again: a choice writes it with the program changed.
            answer(294, programTable(140))
            options = openRow(page, "psmRow_program")
            findByName(options, "program_141").clicked()
            compare(writes(), ["26 01 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 8d"])
            compare(row.valueText, "MEDIUM")
        }

        // The master code stays masked: a login opens the service menu on both displays.
        function test_masterCodeRowMasked() {
            var page = openPage("deviceInfo")
            var row = findByName(page, "rowMastercode")
            verify(row)
            answer(311, [0x09, 0x01, 0x06, 0x03])
            compare(kx30TelegramManager.masterCode, "9163")
            compare(row.valueText, "****")
        }

        // A music source chosen on its sub-page (a switch there) and the weekday timer's
        // switch show in the row of the page below at once, held until the next answer
        // of the paragraph, then that answer.
        function test_subPageSwitchRow_data() {
            var rows = [
                { tag: "standby source internal", page: "sound", row: "psmRow_standbySource", paragraph: 218,
                  before: [0], shownBefore: "Aus", toggle: "psmRowToggle_internal", written: ["da 00 01"],
                  shown: "Intern", echo: [1], other: [3], shownOther: "Studiokanal" },
                { tag: "session source studio", page: "sound", row: "psmRow_sessionSource", paragraph: 219,
                  before: [1], shownBefore: "Intern", toggle: "psmRowToggle_studio", written: ["db 00 03"],
                  shown: "Studiokanal", echo: [3], other: [0], shownOther: "Aus" },
                { tag: "weekday timer on", page: "lighting", row: "rowWeekdayTimer", paragraph: 259,
                  before: [0], shownBefore: "Aus", toggle: "weekdayTimerToggle", written: ["03 01 01"],
                  shown: "Ein", echo: [1] },
                { tag: "weekday timer off", page: "lighting", row: "rowWeekdayTimer", paragraph: 259,
                  before: [1], shownBefore: "Ein", toggle: "weekdayTimerToggle", written: ["03 01 00"],
                  shown: "Aus", echo: [0] }
            ]
            var out = []
            for (var i = 0; i < rows.length; ++i) {
                var r = rows[i]
                var answers = [
                    { kind: "no answer", answer: null, shownAfter: r.shown },
                    { kind: "same value", answer: r.echo, shownAfter: r.shown },
                    { kind: "old value", answer: r.before, shownAfter: r.shownBefore }
                ]
                if (r.other !== undefined)
                    answers.push({ kind: "other value", answer: r.other, shownAfter: r.shownOther })
                for (var j = 0; j < answers.length; ++j) {
                    var d = Object.assign({}, r)
                    d.tag = r.tag + ", " + answers[j].kind
                    d.answer = answers[j].answer
                    d.shownAfter = answers[j].shownAfter
                    out.push(d)
                }
            }
            return out
        }

        function test_subPageSwitchRow(data) {
            var page = openPage(data.page)
            answer(data.paragraph, data.before)
            var list = page.currentItem
            var row = findByName(list, data.row)
            verify(row, data.row)
            compare(row.valueText, data.shownBefore)
            var sub = openRow(page, data.row)
            verify(sub !== list)
            // The sub-page reads again when it opens; its switches follow the answer.
            answer(data.paragraph, data.before)
            var toggle = findByName(sub, data.toggle)
            verify(toggle, data.toggle)
            verify(toggle.enabled)

            harness.clearSent()
            mouseClick(toggle)
            compare(writes(), data.written)
            compare(row.valueText, data.shown)
            page.backButtonClicked()
            compare(page.currentItem, list)
            compare(row.valueText, data.shown)

            if (data.answer !== null)
                answer(data.paragraph, data.answer)
            wait(0)
            compare(row.valueText, data.shownAfter)
        }

        // A write that no answer follows: after the write watch's time the paragraph is
        // read again (0x89) through the pages' read path; the row then shows what that
        // read answers, or, if it goes unanswered too, the value reported before the
        // entry. One case per kind of holding row: keypad, hex keypad, option list,
        // switch on a sub-page, switch in a row, and the weekday timer's switch.
        function rowsWithoutAnswer() {
            return [
                { tag: "keypad", page: "views", row: "psmRow_maxSessionTime", paragraph: 49,
                  before: [25], shownBefore: "25 Min.", act: "keypad", typed: "40", shown: "40 Min.",
                  other: [30], shownOther: "30 Min." },
                { tag: "NFC card group", page: "deviceInfo", row: "rowNfcCardGroup", paragraph: 312,
                  before: [0, 0, 0, 0], shownBefore: "0000", act: "keypad", typed: "1A2B", shown: "1A2B",
                  other: [0, 0, 0, 7], shownOther: "0007" },
                { tag: "option", page: "views", row: "psmRow_clockMode", paragraph: 225,
                  before: [0x00, 0x00], shownBefore: "24h", act: "option", option: "option1", shown: "12h" },
                { tag: "source switch", page: "sound", row: "psmRow_standbySource", paragraph: 218,
                  before: [0], shownBefore: "Aus", act: "subToggle", toggle: "psmRowToggle_internal",
                  shown: "Intern", other: [3], shownOther: "Studiokanal" },
                { tag: "weekday timer", page: "lighting", row: "rowWeekdayTimer", paragraph: 259,
                  before: [0], shownBefore: "Aus", act: "subToggle", toggle: "weekdayTimerToggle", shown: "Ein" },
                { tag: "row switch", page: "climate", row: "psmRow_airCondition", paragraph: 98,
                  before: [0, 0, 0, 0], shownBefore: false, act: "toggle", toggle: "psmRowToggle_airCondition",
                  shown: true }
            ]
        }

        function test_writeWithoutAnswer_data() {
            var out = []
            var rows = rowsWithoutAnswer()
            for (var i = 0; i < rows.length; ++i) {
                var r = rows[i]
                var rereads = [
                    { kind: "read unanswered", answer: null, shownAfter: r.shownBefore },
                    { kind: "read answers the old value", answer: r.before, shownAfter: r.shownBefore }
                ]
                if (r.other !== undefined)
                    rereads.push({ kind: "read answers a new value", answer: r.other, shownAfter: r.shownOther })
                for (var j = 0; j < rereads.length; ++j) {
                    var d = Object.assign({}, r)
                    d.tag = r.tag + ", " + rereads[j].kind
                    d.answer = rereads[j].answer
                    d.shownAfter = rereads[j].shownAfter
                    out.push(d)
                }
            }
            return out
        }

        function shownBy(data, page) {
            if (data.act === "toggle")
                return findByName(page, data.toggle).checked
            return findByName(page, data.row).valueText
        }

        function test_writeWithoutAnswer(data) {
            compare(psmWriteWatch.answerTimeout, 3000)
            psmWriteWatch.answerTimeout = 300
            kx30TelegramManager.onSetNfcCardGroup("")
            var page = openPage(data.page)
            answer(data.paragraph, data.before)
            var list = page.currentItem
            verify(findByName(list, data.row), data.row)
            compare(shownBy(data, list), data.shownBefore)

            if (data.act === "keypad") {
                var keypad = openRow(page, data.row)
                keypad.okButtonClicked(keypad.attributeKeyName, data.typed)
            } else if (data.act === "option") {
                var options = openRow(page, data.row)
                findByName(options, data.option).clicked()
                page.backButtonClicked()
            } else if (data.act === "subToggle") {
                var sub = openRow(page, data.row)
                answer(data.paragraph, data.before)
                mouseClick(findByName(sub, data.toggle))
                page.backButtonClicked()
            } else {
                mouseClick(findByName(list, data.toggle))
            }
            compare(page.currentItem, list)
            verify(writes().length > 0)
            compare(shownBy(data, list), data.shown)

            harness.clearSent()
            tryVerify(function() { return readsOf(data.paragraph) === 1 }, 5000, "the paragraph read again")
            if (data.answer !== null) {
                answer(data.paragraph, data.answer)
                compare(shownBy(data, list), data.shownAfter)
            } else {
                tryVerify(function() { return shownBy(data, list) === data.shownAfter }, 5000,
                          "the value reported before the entry")
                // Read once only.
                compare(readsOf(data.paragraph), 1)
            }
            psmWriteWatch.answerTimeout = 3000
            kx30TelegramManager.onSetNfcCardGroup("")
        }
    }
}
