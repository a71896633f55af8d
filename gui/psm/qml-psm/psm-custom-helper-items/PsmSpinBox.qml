import QtQuick 2.15
import QtQuick.Controls 2.15
import "PsmRefresh.js" as PsmRefresh

// Steps a value up or down through the main control: header, up button, the value
// and a down button.
Item {
    id: root

    property bool isInStackView: true
    property string keypadHeaderText: ""
    property var spinBoxVal: 0

    signal upClicked()
    signal downClicked()

    anchors.fill: isInStackView ? undefined : parent
    implicitWidth: 600
    implicitHeight: 400

    Text {
        id: header

        anchors.top: parent.top
        anchors.topMargin: root.height * 0.03
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width * 0.9
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        text: root.keypadHeaderText
        color: StyleController.textColor1
        font.family: StyleController.font1
        font.pixelSize: Math.round(root.height * 0.07)
        font.bold: true
    }

    Column {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: header.height / 2
        spacing: root.height * 0.04

        Button {
            objectName: "psmSpinBoxUp"
            anchors.horizontalCenter: parent.horizontalCenter
            width: root.height * 0.2
            height: width
            focusPolicy: Qt.NoFocus
            background: Rectangle { radius: 8; color: StyleController.buttonColorPsm }
            contentItem: Image {
                source: "qrc:/media-psm/icons/arrow_up.png"
                fillMode: Image.PreserveAspectFit
                sourceSize.height: parent.height * 0.6
            }
            onClicked: {
                root.upClicked()
                PsmRefresh.refresh()
            }
        }
        Text {
            objectName: "psmSpinBoxValue"
            anchors.horizontalCenter: parent.horizontalCenter
            text: String(root.spinBoxVal)
            color: StyleController.textColor1
            font.family: StyleController.font1
            font.pixelSize: Math.round(root.height * 0.12)
        }
        Button {
            objectName: "psmSpinBoxDown"
            anchors.horizontalCenter: parent.horizontalCenter
            width: root.height * 0.2
            height: width
            focusPolicy: Qt.NoFocus
            background: Rectangle { radius: 8; color: StyleController.buttonColorPsm }
            contentItem: Image {
                source: "qrc:/media-psm/icons/arrow_down.png"
                fillMode: Image.PreserveAspectFit
                sourceSize.height: parent.height * 0.6
            }
            onClicked: {
                root.downClicked()
                PsmRefresh.refresh()
            }
        }
    }
}
