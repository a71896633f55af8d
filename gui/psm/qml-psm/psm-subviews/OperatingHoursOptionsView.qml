import QtQuick 2.15
import "../psm-page-items"

// Options of one operating-hours row: its change or cleaning interval and the reset.
PsmRowList {
    id: view

    property string option1Text: ""
    property string thresholdKeypadHeaderText: ""
    property string thresholdKeypadAttributeKey: ""
    property var optionToReset: ({})
    property var stackViewItemToAddOption: null

    signal resetted()

    rows: [
        { name: "threshold", kind: "link",
          text: function() { return view.option1Text },
          open: function() {
              view.stackViewItemToAddOption.openKeypad({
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
}
