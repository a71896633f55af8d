import QtQuick 2.15
import "../psm-page-items"

// A choice of two options; the first is marked while option1Selected is true.
// A click on either row emits option1Clicked with true for the first and false for
// the second, also for the row already marked; the page stays open. The clicked row
// is marked until the next answer (optionAnswered), then the reported option.
PsmOptionList {
    id: view

    property string option1Text: ""
    property string option2Text: ""
    property bool option1Selected: false
    property string attributeKeyName: ""
    // The controller's signal raised with every answer of the option's paragraph.
    property var optionAnswered: null

    signal option1Clicked(bool clicked, string attribute)
    signal option2Clicked(bool clicked, string attribute)

    current: view.option1Selected
    answered: view.optionAnswered
    options: [ { name: "option1", text: view.option1Text, value: true },
               { name: "option2", text: view.option2Text, value: false } ]
    onChosen: view.option1Clicked(value, view.attributeKeyName)
}
