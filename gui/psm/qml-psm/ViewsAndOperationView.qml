import QtQuick 2.15
import "psm-page-items"

// "Anzeigen & Bedienung": clock and date, display flags, key tones, cleaning
// confirmation, the manager's switches, session times and the preselected program.
PsmPage {
    id: page

    objectName: "viewsAndOperationView"
    controller: viewsAndOperationController

    readonly property var c: viewsAndOperationController
    readonly property var m: kx30TelegramManager
    readonly property int programSet: deviceInfoController.isTavoli4Programs() ? 1
                                      : (deviceInfoController.isCalvera() ? 2 : 0)

    // A keypad row: it shows the reported value formatted, and an accepted entry at once,
    // formatted alike, until the next answer of its paragraph.
    function keypadRow(name, notify, text, value, attributes, format) {
        return { name: name, kind: "link", notify: notify, text: text,
                 value: function() { return format(value()) },
                 open: function() { return page.openKeypad(attributes()) },
                 entered: function(typed) { return page.keypadEntered(attributes().attributeKeyName, typed, format) } }
    }

    function minutes(value) {
        return value + " " + translationController.emptyString + qsTr("Min.")
    }

    function minutesKeypad(header, info, key) {
        return { "keypadHeaderText": header, "infoText": info, "inputMask": "00;_", "inputValidator": /^[0-9]*[_\s]*$/, "inputMaxValue": 99,
                 "inputTextFieldWidth": Math.round(getMainWidth() * 0.10937), "attributeKeyName": key }
    }

    function clockModeText(twelveHours) {
        return twelveHours ? translationController.emptyString + qsTr("12h")
                           : translationController.emptyString + qsTr("24h")
    }

    function programText(program) {
        return translationController.emptyString + page.c.defaultSessionProgramText(program, page.programSet)
    }

    function summerWinterText(winter) {
        return winter ? translationController.emptyString + qsTr("Winterbetrieb")
                      : translationController.emptyString + qsTr("Sommerbetrieb")
    }

    // Every click writes, also on the option already marked. The page is returned: its
    // row shows the choice too.
    function openOptions(header, option1, option2, selected, answered, key, choose) {
        var item = page.openDynamic("qrc:/qml-psm/psm-subviews/OptionsSelectView.qml", {
            "objectName": "dynamicOptionsSelectView", "headerText": header, "option1Text": option1,
            "option2Text": option2, "option1Selected": Qt.binding(selected), "optionAnswered": answered,
            "attributeKeyName": key, "controllerGivesWay": true
        }, "could not create keypod in " + page.objectName)
        if (item)
            item.option1Clicked.connect(function(clicked, attribute) {
                if (attribute === "summerWinterPeriod") {
                    console.log("Not implemented yet!")
                    return
                }
                choose(clicked)
            })
        return item
    }

    // A bit of 406: the telegram manager ends the switch's hold.
    function managerToggle(name, notify, text, checked, toggled) {
        return { name: name, kind: "toggle", notify: notify, text: text, checked: checked, toggled: toggled,
                 controllerGivesWay: true }
    }

    onKeypadAccepted: c.acceptKeypadValue(attributeKeyName, text)

    Component.onCompleted: kx30TelegramManager.requestFunctionalConfigTwoTelegram()

    initialItem: PsmRowList {
        objectName: "viewsAndOperationList"
        rows: [
            page.keypadRow("time", page.c.currentTimeChanged,
                function() { return translationController.emptyString + qsTr("Uhrzeit") },
                function() { return page.c.currentTime },
                function() { return { "keypadHeaderText": translationController.emptyString + qsTr("Uhrzeit"),
                                      "infoText": translationController.emptyString + qsTr("Uhrzeit eingeben"),
                                      "inputMask": "99:99;_", "inputMaskSpecialCharVal": 1,
                                      "inputTextFieldWidth": Math.round(getMainWidth() * 0.21093),
                                      "inputValidator": /^([0-1|_\s]?[0-9|_\s]|2[0-3|_\s]):([0-5|_\s][0-9|_\s])$/,
                                      "attributeKeyName": "time" } },
                // The translation places the time: some languages add a word, some none.
                function(v) { return v.length > 0 ? translationController.emptyString + qsTr("%1 Uhr").arg(v) : "-" }),
            { name: "clockMode", kind: "link", notify: page.c.displayTime12hModeChanged,
              text: function() { return "12h / 24h" },
              value: function() { return page.clockModeText(page.c.displayTime12hMode) },
              chosen: page.clockModeText, controllerGivesWay: true,
              open: function() {
                  return page.openOptions("12h / 24h", translationController.emptyString + qsTr("12h"),
                                          translationController.emptyString + qsTr("24h"),
                                          function() { return page.c.displayTime12hMode }, page.c.displayTime12hModeChanged,
                                          "displayTime12hMode",
                                          function(on) { page.c.setDisplayTime12hMode(on) })
              } },
            page.keypadRow("date", page.c.currentDateChanged,
                function() { return translationController.emptyString + qsTr("Datum") },
                // Named in the menu's language: follows a change of it.
                function() { return page.c.currentDate },
                function() { return { "keypadHeaderText": translationController.emptyString + qsTr("Datum"),
                                      "infoText": translationController.emptyString + qsTr("Datum eingeben (Tag / Monat / Jahr)"),
                                      "inputMask": "99 99 9999;_", "inputMaskSpecialCharVal": 2, "isDateField": true,
                                      "inputTextFieldWidth": Math.round(getMainWidth() * 0.36875),
                                      "attributeKeyName": "date" } },
                function(v) { return translationController.emptyString + v }),
            { name: "summerWinter", kind: "link", notify: page.c.winterSettingsActiveChanged,
              text: function() { return translationController.emptyString + qsTr("Sommer-/Winterbetrieb") },
              value: function() { return page.summerWinterText(page.c.winterSettingsActive) },
              chosen: page.summerWinterText, controllerGivesWay: true,
              open: function() {
                  return page.openOptions(translationController.emptyString + qsTr("Sommerbetrieb / Winterbetrieb"),
                                          translationController.emptyString + qsTr("Winterbetrieb"),
                                          translationController.emptyString + qsTr("Sommerbetrieb"),
                                          function() { return page.c.winterSettingsActive }, page.c.winterSettingsActiveChanged,
                                          "summerWinterMode",
                                          function(on) { page.c.setWinterSettingsActive(on) })
              } },
            page.keypadRow("keyTone", page.c.keyToneChanged,
                function() { return translationController.emptyString + qsTr("Tastentöne") },
                function() { return page.c.keyTone },
                function() { return { "keypadHeaderText": translationController.emptyString + qsTr("Tastentöne"),
                                      "infoText": translationController.emptyString + qsTr("Tastentöne (1 - 3) eingeben"),
                                      "inputMask": "9;_", "inputValidator": /^[1-3]$/,
                                      "inputTextFieldWidth": Math.round(getMainWidth() * 0.07812),
                                      "attributeKeyName": "keyTone" } },
                function(v) { return "" + v }),
            { name: "keyToneVolume", kind: "slider", notify: page.c.keyToneVolumeChanged, from: 0, to: 10,
              text: function() { return translationController.emptyString + qsTr("Lautstärke Tastentöne") },
              current: function() { return page.c.keyToneVolume },
              moved: function(value) { page.c.setKeyToneVolume(value) } },
            { name: "cleaningConfirmation", kind: "toggle", notify: page.c.cleaningConfirmationChanged,
              text: function() { return translationController.emptyString + qsTr("Reinigungsbestätigung") },
              checked: function() { return page.c.cleaningConfirmation },
              toggled: function(on) { page.c.setCleaningConfirmation(on) }, controllerGivesWay: true },
            page.managerToggle("internalLogin", page.m.disableInternalPsmLoginChanged,
                function() { return translationController.emptyString + qsTr("PSM - Login im Innendisplay inaktiv schalten") },
                function() { return page.m.disableInternalPsmLogin },
                function(on) { page.m.setDisableInternalPsmLogin(on) }),
            page.managerToggle("hideServiceInfo", page.m.hideServiceInfoChanged,
                function() { return translationController.emptyString + qsTr("Servicemeldungen verstecken") },
                function() { return page.m.hideServiceInfo },
                function(on) { page.m.setHideServiceInfo(on) }),
            page.managerToggle("ecoSave", page.m.ecoSaveActiveChanged,
                function() { return "MERIVANT" },
                function() { return page.m.ecoSaveActive },
                function(on) { page.m.setEcoSaveActive(on) }),
            page.keypadRow("maxSessionTime", page.c.maxSessionTimeChanged,
                function() { return translationController.emptyString + qsTr("Notabschaltzeit") },
                function() { return page.c.maxSessionTime },
                function() { return page.minutesKeypad(translationController.emptyString + qsTr("Notabschaltzeit"),
                                                       translationController.emptyString + qsTr("Notabschaltzeit in Minuten eingeben"),
                                                       "maxSessionTime") },
                function(v) { return v + translationController.emptyString + qsTr(" Min.") }),
            page.keypadRow("autoStartDelay", page.c.autoStartDelayChanged,
                function() { return translationController.emptyString + qsTr("Aktivzeit Kundeneinstellungen") },
                function() { return page.c.autoStartDelay },
                // 20 to 500, with or without leading zeros. The validator sees the mask's
                // blanks; the first digits of an entry must be let in as unfinished, so the
                // second branch ends in a character the keypad cannot type.
                function() { return { "keypadHeaderText": translationController.emptyString + qsTr("Aktivzeit Kundeneinstellungen"),
                                      "infoText": translationController.emptyString + qsTr("Aktivzeit in Sekunde eingeben (20-500)"),
                                      "inputMask": "000;_", "inputMaxValue": 500,
                                      "inputValidator": /^(0*([2-8][0-9]|9[0-9]|[1-4][0-9]{2}|500)[_\s]*|[0-9_\s]*#)$/,
                                      "inputTextFieldWidth": Math.round(getMainWidth() * 0.15625),
                                      "attributeKeyName": "autoStartDelay" } },
                function(v) { return v + translationController.emptyString + qsTr(" Sek.") }),
            { name: "program", kind: "link",
              visible: function() { return !deviceInfoController.isHestrelVelnix() },
              text: function() { return translationController.emptyString + qsTr("Programmauswahl") },
              value: function() { return page.programText(page.c.defaultSessionProgram) },
              // Always enabled: the answer of the program table releases a choice.
              chosen: page.programText,
              answered: page.c.defaultSessionProgramChanged,
              open: function() {
                  return page.addToStack(deviceInfoController.isCalvera()
                                         ? "qrc:/qml-psm/psm-subviews/SelectDefaultSessionProgramCalveraView.qml"
                                         : "qrc:/qml-psm/psm-subviews/SelectDefaultSessionProgramView.qml")
              } },
            page.keypadRow("sensorTargetTime", page.c.sensorTargetTimeChanged,
                function() { return translationController.emptyString + qsTr("Sensor Zielzeit") },
                function() { return page.c.sensorTargetTime },
                function() { return page.minutesKeypad(translationController.emptyString + qsTr("Sensor Zielzeit"),
                                                       translationController.emptyString + qsTr("Sensor Zielzeit in Minuten eingeben."),
                                                       "sensorTargetTime") },
                page.minutes),
            page.keypadRow("preConditioningTime", page.c.preConditioningTimeChanged,
                function() { return "PRE-CONDITIONING " + translationController.emptyString + qsTr("Zeit") },
                function() { return page.c.preConditioningTime },
                function() { return page.minutesKeypad(translationController.emptyString + qsTr("PRE-CONDITIONING Zeit"),
                                                       translationController.emptyString + qsTr("PRE-CONDITIONING Zeit in Minuten eingeben."),
                                                       "preConditioningTime") },
                page.minutes),
            page.keypadRow("postConditioningTime", page.c.postConditioningTimeChanged,
                function() { return "POST-CONDITIONING " + translationController.emptyString + qsTr("Zeit") },
                function() { return page.c.postConditioningTime },
                function() { return page.minutesKeypad(translationController.emptyString + qsTr("POST-CONDITIONING Zeit"),
                                                       translationController.emptyString + qsTr("POST-CONDITIONING Zeit in Minuten eingeben."),
                                                       "postConditioningTime") },
                page.minutes)
        ]
    }
}
