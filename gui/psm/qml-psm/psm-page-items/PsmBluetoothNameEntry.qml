import QtQuick 2.15
import "../psm-custom-helper-items"

// Entry of a Bluetooth name on the on-screen keyboard. A key appends only while the
// text is shorter than maxLength(); after appending, the whole text is written and
// the composed name read back. Backspace removes the last character; OK writes and
// leaves.
Item {
    id: v

    property var page: null
    property string headerText: ""
    property string infoText: ""
    property var maxLength: function() { return 0 }
    property var write: function(text) {}
    readonly property alias entered: field.text
    readonly property var c: soundControllerPsm

    Text {
        id: header
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.leftMargin: Math.round(v.width * 0.03)
        height: Math.round(getMainHeight() * 0.09)
        anchors.rightMargin: Math.round(v.width * 0.03)
        verticalAlignment: Text.AlignVCenter
        // The composed name can be long: the line is set smaller rather than cut.
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Math.round(getMainHeight() * 0.028)
        elide: Text.ElideRight
        textFormat: Text.PlainText
        text: v.headerText
        color: StyleController.textColor1
        font.family: StyleController.font1
        font.bold: true
        font.pixelSize: Math.round(getMainHeight() * 0.04)
    }

    Row {
        id: entryRow
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.leftMargin: Math.round(v.width * 0.03)
        anchors.right: parent.right
        anchors.rightMargin: Math.round(v.width * 0.03)
        height: Math.round(getMainHeight() * 0.09)
        spacing: Math.round(v.width * 0.02)
        TextMetrics {
            id: infoMetrics
            font: info.font
            text: v.infoText
        }
        // The prompt keeps its size where it fits and is set smaller where it does not;
        // the typed name has the rest of the line.
        Text {
            id: info
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(Math.ceil(infoMetrics.advanceWidth) + 2, Math.round(entryRow.width * 0.6))
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Math.round(getMainHeight() * 0.026)
            elide: Text.ElideRight
            text: v.infoText
            color: StyleController.textColor1
            font.family: StyleController.font1
            font.pixelSize: Math.round(getMainHeight() * 0.035)
        }
        Text {
            id: field
            objectName: "bluetoothNameField"
            anchors.verticalCenter: parent.verticalCenter
            width: entryRow.width - info.width - entryRow.spacing
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Math.round(getMainHeight() * 0.026)
            elide: Text.ElideLeft
            textFormat: Text.PlainText
            text: ""
            color: StyleController.textColor1
            font.family: StyleController.font1
            font.bold: true
            font.pixelSize: Math.round(getMainHeight() * 0.04)
        }
    }

    PsmKeyboard {
        objectName: "bluetoothKeyboard"
        anchors.top: entryRow.bottom
        anchors.topMargin: Math.round(getMainHeight() * 0.02)
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Math.round(getMainHeight() * 0.02)
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.round(v.width * 0.95)
        onKeyboardClicked: {
            if (field.text.length >= v.maxLength())
                return
            field.text = field.text + text
            v.write(field.text)
            v.c.requestBluetoothName()
        }
        onBackButtonClicked: field.text = field.text.slice(0, -1)
        onOkButtonClicked: {
            v.write(field.text)
            if (v.page)
                v.page.backButtonClicked()
        }
    }
}
