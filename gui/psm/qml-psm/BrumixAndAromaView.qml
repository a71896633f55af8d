import QtQuick 2.15
import "psm-page-items"

// "BRUMIX & AROMA": the mist spray's test and fill programs, its pump output and the
// cabin aroma.
PsmPage {
    id: page

    objectName: "brumixAndAromaView"
    controller: brumixAromaControllerPsm

    readonly property var c: brumixAromaControllerPsm

    function percent(value) {
        return value + " %"
    }

    onKeypadAccepted: c.acceptKeypadValue(attributeKeyName, text)

    initialItem: PsmRowList {
        objectName: "brumixAndAromaList"
        rows: [
            { name: "testProgram", kind: "toggle", notify: page.c.brumixTestProgramChanged,
              text: function() { return translationController.emptyString + qsTr("BRUMIX Testmodus") },
              checked: function() { return page.c.brumixTestProgram },
              toggled: function(on) { page.c.setBrumixTestProgram(on) } },
            { name: "fillProgram", kind: "toggle", notify: page.c.brumixFillProgramChanged,
              text: function() { return translationController.emptyString + qsTr("BRUMIX Entlüftungsmodus") },
              checked: function() { return page.c.brumixFillProgram },
              toggled: function(on) { page.c.setBrumixFillProgram(on) } },
            { name: "pumpAdjust", kind: "link", notify: page.c.brumixPumpAdjustChanged,
              text: function() { return translationController.emptyString + qsTr("BRUMIX Ausstoßmenge") },
              value: function() { return page.percent(page.c.brumixPumpAdjust) },
              entered: function(typed) { return page.keypadEntered("pumpAdjust", typed, page.percent) },
              open: function() {
                  return page.openKeypad({ "keypadHeaderText": translationController.emptyString + qsTr("BRUMIX Ausstoßmenge"),
                                           "infoText": translationController.emptyString + qsTr("Ausstoßmenge in % (default 50%)"),
                                           "inputMask": "00;_", "inputValidator": /^[0-9]*[_\s]*$/, "inputMaxValue": 99,
                                           "inputTextFieldWidth": Math.round(getMainWidth() * 0.10937),
                                           "attributeKeyName": "pumpAdjust" }, "Could not create keypad view!")
              } },
            { name: "cabinAroma", kind: "toggle", notify: page.c.cabinAromaChanged,
              text: function() { return translationController.emptyString + qsTr("Kabinenduft") },
              checked: function() { return page.c.cabinAroma },
              toggled: function(on) { page.c.setCabinAroma(on) }, controllerGivesWay: true }
        ]
    }
}
