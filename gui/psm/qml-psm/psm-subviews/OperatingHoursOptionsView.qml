import QtQuick 2.15
import "../psm-page-items"

// Options of one operating-hours row: its change or cleaning interval and the reset.
// The interval row shows the threshold in hours, an accepted entry at once until the
// next answer; the threshold is read again when the page opens. The row is enabled
// from the start, as its page opens only after the counters have been read.
PsmRowList {
    id: view

    property string option1Text: ""
    property string thresholdKeypadHeaderText: ""
    property string thresholdKeypadAttributeKey: ""
    // The threshold's value (a function) and the signal of its every answer.
    property var threshold: null
    property var thresholdAnswered: undefined
    property var optionToReset: ({})
    property var stackViewItemToAddOption: null

    signal resetted()

    rows: [
        { name: "threshold", kind: "link", answered: view.thresholdAnswered,
          text: function() { return view.option1Text },
          value: function() { return view.threshold ? view.stackViewItemToAddOption.hours(view.threshold()) : "" },
          entered: function(typed) {
              return view.stackViewItemToAddOption.keypadEntered(view.thresholdKeypadAttributeKey, typed,
                                                                 view.stackViewItemToAddOption.hours)
          },
          open: function() {
              return view.stackViewItemToAddOption.openKeypad({
                  "keypadHeaderText": view.thresholdKeypadHeaderText,
                  "infoText": translationController.emptyString + qsTr("Stunden"),
                  "inputMask": "0000;_", "inputValidator": /^[0-9]*[_\s]*$/, "inputMaxValue": 9999,
                  "inputTextFieldWidth": Math.round(getMainWidth() * 0.15625),
                  "attributeKeyName": view.thresholdKeypadAttributeKey
              })
          } },
        { name: "reset", kind: "link",
          text: function() { return translationController.emptyString + qsTr("Betriebsstunden zurücksetzen") },
          open: function() {
              var item = view.stackViewItemToAddOption.openDynamic("qrc:/qml-psm/psm-subviews/ResetSettingsView.qml",
                                                                   view.optionToReset, "Reset component not ready!")
              if (item)
                  item.resetTriggered.connect(view.resetted)
          } }
    ]

    Component.onCompleted: operatingHoursController.readThreshold(view.thresholdKeypadAttributeKey)
}
