import QtQuick 2.15
import "psm-page-items"

// "Klima & Lüftung": summer or winter operation, air condition, heating and its
// temperatures, warm-air recovery, fan run-on and body-fan automatic.
PsmPage {
    id: page

    objectName: "kalvorAndFanView"
    controller: kalvorAndFanController

    readonly property var c: kalvorAndFanController
    // The unit is asked of the controller: it is an invokable, not a property, so
    // its change signal refreshes every temperature text.
    property bool fahrenheit: c.showTempInFahrenheit()

    function temperature(value) {
        return value + (page.fahrenheit ? " °F" : " °C")
    }

    function minutes(value) {
        return value + translationController.emptyString + qsTr(" Minuten")
    }

    function openTemperatureKeypad(header, key, infoFahrenheit, infoCelsius) {
        return page.openKeypad({ "keypadHeaderText": header,
                                 "infoText": page.c.showTempInFahrenheit() ? infoFahrenheit : infoCelsius,
                                 "inputMask": "00;_", "inputValidator": /^[0-9]*[_\s]*$/, "inputMaxValue": 99,
                                 "inputTextFieldWidth": Math.round(getMainWidth() * 0.10937),
                                 "attributeKeyName": key })
    }

    function temperatureRow(name, notify, text, current, key, infoFahrenheit, infoCelsius) {
        return { name: name, kind: "link", notify: notify, text: text,
                 value: function() { return page.temperature(current()) },
                 open: function() { return page.openTemperatureKeypad(text(), key, infoFahrenheit(), infoCelsius()) },
                 entered: function(typed) { return page.keypadEntered(key, typed, page.temperature) } }
    }

    function toggleRow(name, notify, text, checked, toggled) {
        return { name: name, kind: "toggle", notify: notify, text: text, checked: checked, toggled: toggled,
                 controllerGivesWay: true }
    }

    function summerWinterText(winter) {
        return winter ? translationController.emptyString + qsTr("Winterbetrieb")
                      : translationController.emptyString + qsTr("Sommerbetrieb")
    }

    // The page is returned: its row shows the choice too.
    function openSummerWinter() {
        var item = page.openDynamic("qrc:/qml-psm/psm-subviews/OptionsSelectView.qml", {
            "objectName": "dynamicOptionsSelectView",
            "headerText": translationController.emptyString + qsTr("Sommerbetrieb / Winterbetrieb"),
            "option1Text": translationController.emptyString + qsTr("Winterbetrieb"),
            "option2Text": translationController.emptyString + qsTr("Sommerbetrieb"),
            "option1Selected": Qt.binding(function() { return page.c.winterSettingsActive }),
            "optionAnswered": page.c.winterSettingsActiveChanged,
            "attributeKeyName": "summerWinterMode",
            "controllerGivesWay": true
        }, "could not create keypod in " + page.objectName)
        // Every click writes, also on the option already marked.
        if (item) {
            item.option1Clicked.connect(function(clicked, key) {
                if (key === "summerWinterMode")
                    page.c.setWinterSettingsActive(clicked)
            })
        }
        return item
    }

    onKeypadAccepted: c.acceptKeypadValue(attributeKeyName, text)

    Connections {
        target: page.c
        function onShowTempInFahrenheitChanged() { page.fahrenheit = page.c.showTempInFahrenheit() }
    }

    initialItem: PsmRowList {
        objectName: "kalvorAndFanList"
        rows: [
            { name: "summerWinter", kind: "link", notify: page.c.winterSettingsActiveChanged,
              text: function() { return translationController.emptyString + qsTr("Sommerbetrieb / Winterbetrieb") },
              value: function() { return page.summerWinterText(page.c.winterSettingsActive) },
              chosen: page.summerWinterText, controllerGivesWay: true,
              open: function() { return page.openSummerWinter() } },
            page.toggleRow("airCondition", page.c.airConditionChanged,
                           function() { return translationController.emptyString + qsTr("Klima") },
                           function() { return page.c.airCondition },
                           function(on) { page.c.setAirCondition(on) }),
            page.toggleRow("kalvor", page.c.kalvorChanged,
                           function() { return translationController.emptyString + qsTr("Heizung") },
                           function() { return page.c.kalvor },
                           function(on) { page.c.setKalvor(on) }),
            page.temperatureRow("maxTemp", page.c.maximumKalvorTemperatureChanged,
                                function() { return translationController.emptyString + qsTr("Heizung Maximalwert") },
                                function() { return page.c.maximumKalvorTemperature }, "maxTemp",
                                function() { return translationController.emptyString + qsTr("Temperatur in °F (max. 86°F)") },
                                function() { return translationController.emptyString + qsTr("Temperatur in °C (max. 30°C)") }),
            page.temperatureRow("minTemp", page.c.minimumKalvorTemperatureChanged,
                                function() { return translationController.emptyString + qsTr("Heizung Minimalwert") },
                                function() { return page.c.minimumKalvorTemperature }, "minTemp",
                                function() { return translationController.emptyString + qsTr("Temperatur in °F (max. 65°F)") },
                                function() { return translationController.emptyString + qsTr("Temperatur in °C (max. 18°C)") }),
            page.temperatureRow("startTemp", page.c.startKalvorTemperatureChanged,
                                function() { return translationController.emptyString + qsTr("Heizung Starttemperatur") },
                                function() { return page.c.startKalvorTemperature }, "startTemp",
                                function() { return translationController.emptyString + qsTr("Temperatur in °F (max. 68°F)") },
                                function() { return translationController.emptyString + qsTr("Temperatur in °C (max. 20°C)") }),
            page.temperatureRow("cabinTemp", page.c.desiredCabinTemperatureChanged,
                                function() { return translationController.emptyString + qsTr("Raumtemperatur") },
                                function() { return page.c.desiredCabinTemperature }, "cabinTemp",
                                function() { return translationController.emptyString + qsTr("Temperatur in °F (max. 68°F)") },
                                function() { return translationController.emptyString + qsTr("Temperatur in °C (max. 20°C)") }),
            page.toggleRow("warmAirRecovery", page.c.warmAirRecoveryChanged,
                           function() { return translationController.emptyString + qsTr("Warmluftrückführung") },
                           function() { return page.c.warmAirRecovery },
                           function(on) { page.c.setWarmAirRecovery(on) }),
            { name: "coolingTime", kind: "link", notify: page.c.coolingTimeChanged,
              text: function() { return translationController.emptyString + qsTr("Lüfternachlauf") },
              value: function() { return page.minutes(page.c.coolingTime) },
              entered: function(typed) { return page.keypadEntered("coolingTime", typed, page.minutes) },
              open: function() {
                  return page.openKeypad({ "keypadHeaderText": translationController.emptyString + qsTr("Lüfternachlauf"),
                                           "infoText": translationController.emptyString + qsTr("Zeit in Minuten (default 3Min)"),
                                           "inputMask": "00;_", "inputValidator": /^[0-9]*[_\s]*$/, "inputMaxValue": 99,
                                           "inputTextFieldWidth": Math.round(getMainWidth() * 0.10937),
                                           "attributeKeyName": "coolingTime" })
              } },
            page.toggleRow("bodyFanAutomatic", page.c.bodyFanAutomaticChanged,
                           function() { return translationController.emptyString + qsTr("Körperlüfterautomatik") },
                           function() { return page.c.bodyFanAutomatic },
                           function(on) { page.c.setBodyFanAutomatic(on) })
        ]
    }
}
