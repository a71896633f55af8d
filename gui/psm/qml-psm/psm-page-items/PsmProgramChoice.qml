import QtQuick 2.15

// The choice of the preselected session program; the names and numbers come from
// the controller's table for this kind of device. A click writes the program; the
// mark shows it until the main control's next answer, then follows the answer. A
// click that writes nothing (a program table answered too short) marks nothing.
PsmOptionList {
    id: view

    // ViewsAndOperationControllerPsm.ProgramSet
    property int programSet: 0
    readonly property var c: viewsAndOperationController

    function optionsOf(set) {
        var table = view.c.defaultSessionProgramOptions(set)
        var list = []
        for (var i = 0; i < table.length; ++i)
            list.push({ name: "program_" + table[i].value, text: table[i].text, value: table[i].value })
        return list
    }

    headerText: translationController.emptyString + qsTr("Programmauswahl")
    options: translationController.emptyString.length >= 0 ? optionsOf(view.programSet) : []
    current: view.c.defaultSessionProgram
    answered: view.c.defaultSessionProgramChanged
    writeChoice: function(value) { return view.c.setDefaultSessionProgram(value) }

    Component.onCompleted: view.c.initView()
}
