import QtQuick 2.15
import QtQuick.Controls 2.15
import Zv.Controller.EnumProvider 1.0
import "psm-page-items"

// "Betriebsstunden": the operating-hour counters and their change intervals.
PsmPage {
    id: page

    objectName: "operatingHoursView"
    controller: operatingHoursController
    enterTrack: EnumProviderClass.OPERATING_HOURS_ENTER
    leaveTrack: EnumProviderClass.OPERATING_HOURS_LEAVE

    readonly property var c: operatingHoursController

    function hours(value) {
        return value + translationController.emptyString + qsTr(" Stunden")
    }

    // The hold-to-confirm reset page for one counter.
    function resetAttributes(header, before, after) {
        return { "objectName": "dynamicResetSettingsView", "timerTimeout": 5, "headerText": header,
                 "textBeforeSettingReset": before, "textAfterSettingReset": after }
    }

    function openReset(attributes, component) {
        var item = page.openDynamic("qrc:/qml-psm/psm-subviews/ResetSettingsView.qml", attributes,
                                    "Reset component not ready!")
        if (item)
            item.resetTriggered.connect(function() { page.c.resetComponentOperatingHours(component) })
    }

    function openOptions(row) {
        var item = page.openDynamic("qrc:/qml-psm/psm-subviews/OperatingHoursOptionsView.qml", {
            "objectName": "dynamicOperatingHoursOptionsView",
            "headerText": Qt.binding(function() { return row.text() + " " + page.hours(row.hoursValue()) }),
            "option1Text": row.cleaning ? translationController.emptyString + qsTr("Reinigungsintervall")
                                        : translationController.emptyString + qsTr("Wechselintervall"),
            "thresholdKeypadHeaderText": Qt.binding(function() { return row.keypadHeader().arg(row.threshold()) }),
            "thresholdKeypadAttributeKey": row.key,
            "threshold": row.threshold,
            "thresholdAnswered": row.thresholdAnswered,
            "optionToReset": page.resetAttributes(row.resetHeader(), row.before(), row.after()),
            "stackViewItemToAddOption": page
        }, "OperatingHoursOptionsView component not ready!")
        if (item)
            item.resetted.connect(function() { page.c.resetComponentOperatingHours(row.component) })
    }

    // Rows with an options sub-page: threshold entry and reset.
    readonly property var optionRows: [
        { name: "lowPressure", key: "lowPressureThreshold", component: EnumProviderClass.LOW_PRESSURE_HOURS,
          notify: c.lowPressureHoursChanged, cleaning: false,
          text: function() { return translationController.emptyString + qsTr("Betriebsstunden Niederdruck") },
          hoursValue: function() { return page.c.lowPressureHours },
          thresholdAnswered: c.lowPressureHoursThresholdChanged,
          threshold: function() { return page.c.lowPressureHoursThreshold },
          keypadHeader: function() { return translationController.emptyString + qsTr("Wechselintervall Niederdruck: %1 Stunden") },
          resetHeader: function() { return translationController.emptyString + qsTr("Betriebsstunden Niederdruck zurücksetzen") },
          before: function() { return translationController.emptyString + qsTr("Die Betriebsstunden Niederdruck zurücksetzen? Taste %1 Sekunden gedrückt halten.") },
          after: function() { return translationController.emptyString + qsTr("Betriebsstunden Niederdruck zurückgesetzt") } },
        { name: "faceTanner", key: "faceTannerThreshold", component: EnumProviderClass.FACE_TANNER_HOURS,
          notify: c.faceTannerHoursChanged, cleaning: false,
          text: function() { return translationController.emptyString + qsTr("Betriebsstunden Gesichtsbräuner") },
          hoursValue: function() { return page.c.faceTannerHours },
          thresholdAnswered: c.faceTannerHoursThresholdChanged,
          threshold: function() { return page.c.faceTannerHoursThreshold },
          keypadHeader: function() { return translationController.emptyString + qsTr("Wechselintervall Gesichtsbräuner: %1 Stunden") },
          resetHeader: function() { return translationController.emptyString + qsTr("Betriebsstunden Gesichtsbräuner zurücksetzen") },
          before: function() { return translationController.emptyString + qsTr("Die Betriebsstunden Gesichtsbräuner zurücksetzen? Taste %1 Sekunden gedrückt halten.") },
          after: function() { return translationController.emptyString + qsTr("Betriebsstunden Gesichtsbräuner zurückgesetzt") } },
        { name: "shoulderTanner", key: "shoulderTannerThreshold", component: EnumProviderClass.SHOULDER_TANNER_HOURS,
          notify: c.shoulderTannerHoursChanged, cleaning: false,
          text: function() { return translationController.emptyString + qsTr("Betriebsstunden Schulterbräuner") },
          hoursValue: function() { return page.c.shoulderTannerHours },
          thresholdAnswered: c.shoulderTannerHoursThresholdChanged,
          threshold: function() { return page.c.shoulderTannerHoursThreshold },
          keypadHeader: function() { return translationController.emptyString + qsTr("Wechselintervall Schulterbräuner: %1 Stunden") },
          resetHeader: function() { return translationController.emptyString + qsTr("Betriebsstunden Schulterbräuner zurücksetzen") },
          before: function() { return translationController.emptyString + qsTr("Die Betriebsstunden Schulterbräuner zurücksetzen? Taste %1 Sekunden gedrückt halten.") },
          after: function() { return translationController.emptyString + qsTr("Betriebsstunden Schulterbräuner zurückgesetzt") } },
        { name: "filter", key: "filterThreshold", component: EnumProviderClass.FILTER_HOURS,
          notify: c.filterHoursChanged, cleaning: true,
          text: function() { return translationController.emptyString + qsTr("Betriebsstunden Filter") },
          hoursValue: function() { return page.c.filterHours },
          thresholdAnswered: c.filterHoursThresholdChanged,
          threshold: function() { return page.c.filterHoursThreshold },
          keypadHeader: function() { return translationController.emptyString + qsTr("Wechselintervall Filter: %1 Stunden") },
          resetHeader: function() { return translationController.emptyString + qsTr("Betriebsstunden Filter zurücksetzen") },
          before: function() { return translationController.emptyString + qsTr("Die Betriebsstunden Filter zurücksetzen? Taste %1 Sekunden gedrückt halten.") },
          after: function() { return translationController.emptyString + qsTr("Betriebsstunden Filter zurückgesetzt") } },
        { name: "airCondition", key: "airConditionHoursThreshold", component: EnumProviderClass.AIR_CONDITION_HOURS,
          notify: c.airConditionHoursChanged, cleaning: true,
          text: function() { return translationController.emptyString + qsTr("Betriebsstunden Klimagerät") },
          hoursValue: function() { return page.c.airConditionHours },
          thresholdAnswered: c.airConditionHoursThresholdChanged,
          threshold: function() { return page.c.airConditionHoursThreshold },
          keypadHeader: function() { return translationController.emptyString + qsTr("Wechselintervall Klimagerät: %1 Stunden") },
          resetHeader: function() { return translationController.emptyString + qsTr("Betriebsstunden Klimagerät zurücksetzen") },
          before: function() { return translationController.emptyString + qsTr("Die Betriebsstunden Klimagerät zurücksetzen? Taste %1 Sekunden gedrückt halten.") },
          after: function() { return translationController.emptyString + qsTr("Betriebsstunden Klimagerät zurückgesetzt") } }
    ]

    function optionRow(r) {
        return { name: r.name, kind: "link", notify: r.notify, text: r.text,
                 value: function() { return page.hours(r.hoursValue()) },
                 open: function() { page.openOptions(r) } }
    }

    function resetRow(name, notify, text, value, component, header, before, after) {
        return { name: name, kind: "link", notify: notify, text: text, value: value,
                 open: function() { page.openReset(page.resetAttributes(header(), before(), after()), component) } }
    }

    readonly property var rows: [
        resetRow("totalHours", c.totalHoursChanged,
                 function() { return translationController.emptyString + qsTr("Gesamtbetriebsstunden") },
                 function() { return page.hours(page.c.totalHours) }, EnumProviderClass.TOTAL_HOURS,
                 function() { return translationController.emptyString + qsTr("Gesamtbetriebsstunden ")
                                     + translationController.emptyString + qsTr("zurücksetzen") },
                 function() { return translationController.emptyString + qsTr("Die Gesamtbetriebsstunden zurücksetzen? Taste %1 Sekunden gedrückt halten.") },
                 function() { return translationController.emptyString + qsTr("Gesamtbetriebsstunden zurückgesetzt") }),
        { name: "typA", kind: "info", notify: c.lowPressureTypAHoursChanged,
          text: function() { return translationController.emptyString + qsTr("Betriebsstunden Niederdruck Typ A") },
          value: function() { return page.c.lowPressureTypAHours } },
        { name: "typB", kind: "info", notify: c.lowPressureTypBHoursChanged,
          text: function() { return translationController.emptyString + qsTr("Betriebsstunden Niederdruck Typ B") },
          value: function() { return page.c.lowPressureTypBHours } },
        optionRow(optionRows[0]),
        optionRow(optionRows[1]),
        optionRow(optionRows[2]),
        optionRow(optionRows[3]),
        optionRow(optionRows[4]),
        resetRow("brumix", c.brumixHoursChanged,
                 function() { return translationController.emptyString + qsTr("Betriebsstunden BRUMIX") },
                 function() { return page.hours(page.c.brumixHours) }, EnumProviderClass.BRUMIX_HOURS,
                 function() { return translationController.emptyString + qsTr("Betriebsstunden BRUMIX")
                                     + translationController.emptyString + qsTr(" zurücksetzen") },
                 function() { return translationController.emptyString + qsTr("Die Betriebsstunden BRUMIX zurücksetzen? Taste %1 Sekunden gedrückt halten.") },
                 function() { return translationController.emptyString + qsTr("Betriebsstunden BRUMIX zurückgesetzt") }),
        resetRow("aroma", c.aromaHoursChanged,
                 function() { return translationController.emptyString + qsTr("Betriebsstunden AROMA") },
                 function() { return page.hours(page.c.aromaHours) }, EnumProviderClass.AROMA_HOURS,
                 function() { return translationController.emptyString + qsTr("Betriebsstunden AROMA")
                                     + translationController.emptyString + qsTr(" zurücksetzen") },
                 function() { return translationController.emptyString + qsTr("Die Betriebsstunden AROMA zurücksetzen? Taste %1 Sekunden gedrückt halten.") },
                 function() { return translationController.emptyString + qsTr("Betriebsstunden AROMA zurückgesetzt") })
    ]

    onKeypadAccepted: c.acceptThresholdValue(attributeKeyName, text)

    initialItem: PsmRowList {
        objectName: "operatingHoursList"
        rows: page.rows
    }
}
