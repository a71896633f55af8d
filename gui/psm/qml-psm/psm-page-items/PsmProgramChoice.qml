import QtQuick 2.15
import "../psm-custom-helper-items"

// The choice of the preselected session program; the names and numbers come from
// the controller's table for this kind of device. A click writes the program; the
// mark follows the main control's answer.
Item {
    id: view

    // ViewsAndOperationControllerPsm.ProgramSet
    property int programSet: 0
    readonly property var c: viewsAndOperationController

    Text {
        id: header

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.leftMargin: Math.round(view.width * 0.03)
        height: Math.round(getMainHeight() * 0.1)
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        text: translationController.emptyString + qsTr("Programmauswahl")
        color: StyleController.textColor1
        font.family: StyleController.font1
        font.bold: true
        font.pixelSize: Math.round(getMainHeight() * 0.04)
    }

    Column {
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right

        Repeater {
            model: translationController.emptyString.length >= 0 ? view.c.defaultSessionProgramOptions(view.programSet) : []
            PsmOptionsSelectListItemTemplate {
                objectName: "program_" + modelData.value
                width: parent.width
                height: Math.round(getMainHeight() * 0.1)
                descriptionText: modelData.text
                isSelected: view.c.defaultSessionProgram === modelData.value
                onClicked: view.c.setDefaultSessionProgram(modelData.value)
            }
        }
    }

    Component.onCompleted: view.c.initView()
}
