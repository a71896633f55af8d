import QtQuick 2.15
import "../psm-custom-helper-items"

// A choice of two options; the first is marked while option1Selected is true.
// A click on either row emits option1Clicked with true for the first and false for
// the second; the page stays open.
Item {
    id: view

    property string headerText: ""
    property string option1Text: ""
    property string option2Text: ""
    property bool option1Selected: false
    property string attributeKeyName: ""

    signal option1Clicked(bool clicked, string attribute)
    signal option2Clicked(bool clicked, string attribute)

    Text {
        id: header

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.leftMargin: Math.round(view.width * 0.03)
        height: Math.round(getMainHeight() * 0.1)
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        text: view.headerText
        color: StyleController.textColor1
        font.family: StyleController.font1
        font.bold: true
        font.pixelSize: Math.round(getMainHeight() * 0.04)
    }

    Column {
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right

        PsmOptionsSelectListItemTemplate {
            objectName: "option1"
            width: parent.width
            height: Math.round(getMainHeight() * 0.1)
            descriptionText: view.option1Text
            isSelected: view.option1Selected
            onClicked: view.option1Clicked(true, view.attributeKeyName)
        }
        PsmOptionsSelectListItemTemplate {
            objectName: "option2"
            width: parent.width
            height: Math.round(getMainHeight() * 0.1)
            descriptionText: view.option2Text
            isSelected: !view.option1Selected
            onClicked: view.option1Clicked(false, view.attributeKeyName)
        }
    }
}
