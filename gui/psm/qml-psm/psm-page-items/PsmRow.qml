import QtQuick 2.15
import "../psm-custom-helper-items"

// One row of a page table. rowData is a plain object:
//   name      objectName suffix (tests find the row as "psmRow_" + name)
//   text()    the description
//   value()   the value text (optional)
//   kind      "link" (arrow, open()), "info" (no arrow), "toggle" or "slider"
//   notify    the controller's NOTIFY signal whose first arrival enables the row
//             (no notify: enabled from the start)
//   visible() optional
//   checked(), toggled(checked)             for "toggle"
//   from, to, current(), moved(value)       for "slider"
//   unit      text after a slider's value (optional)
//   entered(text)  for a "link" whose open() returns a keypad page: the value text
//             an accepted entry shows until the next answer (undefined: the entry
//             writes nothing)
//   chosen(value)  for a "link" whose open() returns a choice page (a chosen(value)
//             signal): the value text a choice there shows until the next answer
//   answered  the signal of every answer of the entry's paragraph, where it is not
//             notify (a row enabled from the start; optional)
//   controllerGivesWay  true for a single bit of a raw copy or of 406: the data
//             controller or the telegram manager ends the switch's or choice's hold
//             (PsmHeldValue)
// Only a user action calls toggled or moved: with a state different from the
// controller's, or again while the previous choice is unanswered (the main control's
// state is then unknown). Values that bindings or range clamping set send nothing.
// A switch or slider shows the user's choice until the next answer of its paragraph
// (the notify signal, which the controllers raise with every answer), then the answer.
PsmListItemTemplate {
    id: row

    property var rowData: ({})
    property bool ready: rowData.notify === undefined

    function markReady() {
        row.ready = true
    }

    objectName: "psmRow_" + (rowData.name || "")
    enabled: ready
    visible: rowData.visible ? rowData.visible() : true
    descriptionText: rowData.text ? rowData.text() : ""
    valueText: rowData.kind === "slider" ? slider.sliderValue + (rowData.unit || "")
               : (entryHeld.pending ? entryHeld.choice : (rowData.value ? rowData.value() : ""))
    iconVisible: rowData.kind === "link"
    onClicked: {
        if (!rowData.open)
            return
        var editor = rowData.open()
        if (editor && rowData.entered !== undefined && editor.okButtonClicked !== undefined)
            editor.okButtonClicked.connect(row.holdEntry)
        if (editor && rowData.chosen !== undefined && editor.chosen !== undefined)
            editor.chosen.connect(row.holdChoice)
    }

    // A choice on the page opened from the row: the row shows it as well, until the
    // same answer that releases the page's mark.
    function holdChoice(value) {
        entryHeld.hold(row.rowData.chosen(value))
    }

    // Runs after the page's own OK handling has written: an answer cannot come before
    // the event loop runs again.
    function holdEntry(attributeKeyName, text) {
        var shown = row.rowData.entered(text)
        if (shown !== undefined)
            entryHeld.hold(shown)
    }

    Component.onCompleted: {
        // An editor without its answer signal would hold the user's choice for ever.
        if ((rowData.kind === "toggle" || rowData.kind === "slider" || rowData.entered !== undefined
             || rowData.chosen !== undefined)
                && rowData.notify === undefined && rowData.answered === undefined)
            console.warn("Row " + rowData.name + " writes but has no answer signal")
        if (rowData.notify !== undefined)
            rowData.notify.connect(row.markReady)
    }
    Component.onDestruction: {
        if (rowData.notify !== undefined)
            rowData.notify.disconnect(row.markReady)
    }

    // Room for the slider between description and value.
    Binding {
        target: row.descriptionTextItem
        property: "width"
        value: Math.round(row.width * 0.41)
        when: row.rowData.kind === "slider"
    }

    // Rows with a value text: the description may use the room up to the value's
    // painted start (long translations on the external display).
    TextMetrics {
        id: valueMetrics

        font.family: StyleController.font1
        font.pixelSize: Math.round(row.height * 0.3)
        text: row.valueText
    }
    Binding {
        target: row.descriptionTextItem
        property: "width"
        value: Math.max(Math.round(row.width * 0.3),
                        row.width - row.descriptionTextItem.x - row.height * 1.2 - Math.round(row.width * 0.05)
                        - valueMetrics.advanceWidth)
        when: row.rowData.kind === "link" || row.rowData.kind === "info"
    }

    // A switch has no value text: the description may use the room up to it.
    Binding {
        target: row.descriptionTextItem
        property: "width"
        value: toggle.x - row.descriptionTextItem.x - Math.round(row.width * 0.02)
        when: row.rowData.kind === "toggle"
    }

    PsmToggleBtn {
        id: toggle

        objectName: "psmRowToggle_" + (row.rowData.name || "")
        visible: row.rowData.kind === "toggle"
        enabled: visible
        anchors.right: parent.right
        anchors.rightMargin: Math.round(row.width * 0.02)
        anchors.verticalCenter: parent.verticalCenter
        height: Math.round(row.height * 0.7)
        width: height * 1.8
        checked: toggleHeld.value === true
        onClicked: {
            var choice = checked
            var send = toggleHeld.pending || choice !== row.rowData.checked()
            toggleHeld.hold(choice)
            checked = Qt.binding(function() { return toggleHeld.value === true })
            if (send)
                row.rowData.toggled(choice)
        }
    }
    PsmHeldValue {
        id: toggleHeld

        reported: row.rowData.kind === "toggle" ? row.rowData.checked() === true : false
        controllerGivesWay: row.rowData.controllerGivesWay === true
        answered: row.rowData.kind === "toggle" && row.rowData.notify !== undefined ? row.rowData.notify : null
    }

    PsmHeldValue {
        id: entryHeld

        controllerGivesWay: row.rowData.controllerGivesWay === true
        answered: row.rowData.entered === undefined && row.rowData.chosen === undefined ? null
                  : (row.rowData.answered !== undefined ? row.rowData.answered
                                                        : (row.rowData.notify !== undefined ? row.rowData.notify : null))
    }

    PsmSlider {
        id: slider

        objectName: "psmRowSlider_" + (row.rowData.name || "")
        visible: row.rowData.kind === "slider"
        enabled: visible
        anchors.left: parent.left
        anchors.leftMargin: Math.round(row.width * 0.44)
        anchors.right: parent.right
        anchors.rightMargin: Math.round(row.width * 0.24)
        anchors.verticalCenter: parent.verticalCenter
        height: Math.round(row.height * 0.8)
        from: row.rowData.kind === "slider" ? row.rowData.from : 0
        to: row.rowData.kind === "slider" ? row.rowData.to : 1
        stepSize: 1
        value: sliderHeld.value
        onMoved: {
            var choice = sliderValue
            var send = sliderHeld.pending || choice !== row.rowData.current()
            sliderHeld.hold(choice)
            if (send)
                row.rowData.moved(choice)
        }
    }
    PsmHeldValue {
        id: sliderHeld

        reported: row.rowData.kind === "slider" ? Number(row.rowData.current()) : 0
        answered: row.rowData.kind === "slider" && row.rowData.notify !== undefined ? row.rowData.notify : null
    }
}
