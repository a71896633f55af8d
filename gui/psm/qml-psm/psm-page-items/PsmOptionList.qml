import QtQuick 2.15
import "../psm-custom-helper-items"
import "PsmMetrics.js" as PsmMetrics

// A choice among options of one value: a header and one row per option
// ({ name, text, value }; tests find a row by its name). A click marks the option at
// once and emits chosen(value), also for the option already marked (unless writeChoice
// says that nothing was written); the mark then stays until the next answer of the
// value's paragraph (answered, the controller's signal raised with every answer),
// which marks what the main control reports.
Item {
    id: list

    property string headerText: ""
    property var options: []
    // The controller's value.
    property var current
    property var answered: null
    // Optional: the write of a chosen value, returning whether it went out. When it
    // did not, the click marks and holds nothing and chosen is not emitted: the list
    // keeps showing what the main control reported.
    property var writeChoice: null
    // A single bit of a raw copy: the data controller ends the mark's hold (PsmHeldValue).
    property bool controllerGivesWay: false
    readonly property real rowHeight: PsmMetrics.rowHeight()

    signal chosen(var value)

    PsmHeldValue {
        id: held

        reported: list.current
        answered: list.answered
        controllerGivesWay: list.controllerGivesWay
    }

    PsmListHeader {
        id: header

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        text: list.headerText
    }

    Column {
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right

        Repeater {
            model: list.options
            PsmOptionsSelectListItemTemplate {
                objectName: modelData.name
                width: parent.width
                height: list.rowHeight
                descriptionText: modelData.text
                isSelected: held.value === modelData.value
                onClicked: {
                    if (list.writeChoice && !list.writeChoice(modelData.value))
                        return
                    held.hold(modelData.value)
                    list.chosen(modelData.value)
                }
            }
        }
    }
}
