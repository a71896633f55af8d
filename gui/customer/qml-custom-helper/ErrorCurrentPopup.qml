import QtQuick 2.15
import QtQuick.Controls 2.15
import "../translations"

// The current reports of the main control: number and text of every current info code.
// "Reset" asks the main control to switch the lamps off and leaves the list open; the
// popup closes itself when no report is left.
Popup {
    id: root

    property real indexColumnWidth: width * 0.1
    property real numberColumnWidth: width * 0.2

    objectName: "errorCurrentPopup"
    modal: false
    // Whatever lies behind is dimmed, so no half-visible pieces of the screen show at
    // the popup's edges.
    dim: true
    Overlay.modal: Rectangle { color: "#c0000000" }
    Overlay.modeless: Rectangle { color: "#c0000000" }
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    width: getMainWidth() * 0.8
    height: getMainHeight() * 0.8
    x: Math.round((getMainWidth() - width) / 2)
    y: Math.round((getMainHeight() - height) / 2)
    padding: Math.round(height * 0.04)

    readonly property real fontSize: Math.max(12, Math.round(getMainHeight() * 0.038))

    background: Rectangle {
        color: StyleController.backgroundColorPsm
        border.width: 2
        border.color: StyleController.borderButtonBorderStartColor
        radius: 10
    }

    contentItem: Item {
        Text {
            id: title

            objectName: "errorCurrentTitle"
            anchors.top: parent.top
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            text: TranslationStrings.current_reports
            color: StyleController.textColor1
            font.family: StyleController.font1
            font.pixelSize: Math.round(root.fontSize * 1.3)
            font.bold: true
        }

        Rectangle {
            id: line

            anchors.top: title.bottom
            anchors.topMargin: root.fontSize * 0.5
            width: parent.width
            height: 2
            color: StyleController.textColor3
        }

        Row {
            id: heads

            anchors.top: line.bottom
            anchors.topMargin: root.fontSize * 0.4
            width: parent.width

            Item {
                width: root.indexColumnWidth
                height: 1
            }
            Text {
                width: root.numberColumnWidth
                elide: Text.ElideRight
                text: TranslationStrings.number
                color: StyleController.textColor3
                font.family: StyleController.font1
                font.pixelSize: root.fontSize
                font.bold: true
            }
            Text {
                width: parent.width - root.indexColumnWidth - root.numberColumnWidth
                elide: Text.ElideRight
                text: TranslationStrings.report
                color: StyleController.textColor3
                font.family: StyleController.font1
                font.pixelSize: root.fontSize
                font.bold: true
            }
        }

        ListView {
            id: list

            objectName: "errorCurrentList"
            anchors.top: heads.bottom
            anchors.topMargin: root.fontSize * 0.4
            anchors.bottom: buttons.top
            anchors.bottomMargin: root.fontSize * 0.5
            width: parent.width
            clip: true
            model: currentError
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}

            delegate: Row {
                width: list.width
                height: Math.max(indexText.implicitHeight, reportText.implicitHeight) + root.fontSize * 0.3

                Text {
                    id: indexText
                    objectName: "errorRowIndex" + index
                    width: root.indexColumnWidth
                    text: translationController.emptyString + index + ".)"
                    textFormat: Text.PlainText
                    color: StyleController.textColor1
                    font.family: StyleController.font1
                    font.pixelSize: root.fontSize
                }
                Text {
                    objectName: "errorRowNumber" + index
                    width: root.numberColumnWidth
                    text: translationController.emptyString + "#0" + modelData
                    textFormat: Text.PlainText
                    color: StyleController.textColor1
                    font.family: StyleController.font1
                    font.pixelSize: root.fontSize
                }
                Text {
                    id: reportText
                    objectName: "errorRowText" + index
                    width: list.width - root.indexColumnWidth - root.numberColumnWidth
                    wrapMode: Text.WordWrap
                    text: translationController.emptyString + errorController.convertInfoCode(modelData)
                    textFormat: Text.PlainText
                    color: StyleController.textColor1
                    font.family: StyleController.font1
                    font.pixelSize: root.fontSize
                }
            }
        }

        Row {
            id: buttons

            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: root.width * 0.06

            Repeater {
                model: [
                    { name: "errorCurrentReset", label: TranslationStrings.reset },
                    { name: "errorCurrentLeave", label: TranslationStrings.leave }
                ]
                Button {
                    objectName: modelData.name
                    width: root.width * 0.3
                    height: root.fontSize * 2.6
                    focusPolicy: Qt.NoFocus
                    contentItem: Text {
                        text: modelData.label
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        elide: Text.ElideRight
                        color: StyleController.buttonTextColor
                        font.family: StyleController.font1
                        font.pixelSize: root.fontSize
                        font.bold: true
                    }
                    background: Rectangle {
                        radius: 8
                        border.width: 1
                        border.color: StyleController.borderButtonBorderStartColor
                        color: parent.down ? StyleController.borderButtonActiveStartColor
                                           : StyleController.borderButtonPassiveStartColor
                    }
                    onClicked: {
                        if (index === 0)
                            kx30TelegramManager.sendLampsOff()
                        else
                            root.close()
                    }
                }
            }
        }

        // Every touch inside gives the key sound and goes on to the control underneath.
        MouseArea {
            anchors.fill: parent
            z: 100
            propagateComposedEvents: true
            onPressed: {
                playTouchSound()
                mouse.accepted = false
            }
        }
    }

    Connections {
        target: errorController
        function onCurrentErrorCodesChanged() {
            if (errorController.currentErrorCodes.length === 0)
                root.close()
        }
    }
}
