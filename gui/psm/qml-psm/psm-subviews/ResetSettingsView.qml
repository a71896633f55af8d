import QtQuick 2.15
import QtQuick.Controls 2.15
import "../psm-custom-helper-items/PsmRefresh.js" as PsmRefresh

// Hold to confirm: the button must be held for the whole countdown; an early release
// cancels. One hold gives exactly one resetTriggered(); a press afterwards closes the page.
Item {
    id: root

    property string headerText: ""
    property string textBeforeSettingReset: ""
    property string textAfterSettingReset: ""
    // Seconds shown in the countdown; the value at completion is the start value.
    property int timerTimeout: 5
    property bool valueIsReset: false
    // How long the button must be held (tests shorten it); the countdown ticks in step.
    property int holdTime: 5000
    // Pages that learn the outcome elsewhere bind these (factory operation).
    property bool showAfterText: valueIsReset
    property bool buttonVisible: true
    property int startTimeout: 5
    readonly property alias holdButton: holdButton

    signal resetTriggered()

    function pressed() {
        PsmRefresh.refresh()
        if (valueIsReset) {
            holdTimer.stop()
            var view = root.StackView.view
            if (view && typeof view.backButtonClicked === "function")
                view.backButtonClicked()
            return
        }
        timerTimeout = startTimeout
        tickTimer.repeat = true
        holdTimer.restart()
        tickTimer.restart()
    }

    function released() {
        PsmRefresh.refresh()
        holdTimer.stop()
        tickTimer.stop()
        timerTimeout = startTimeout
    }

    implicitWidth: 600
    implicitHeight: 400
    Component.onCompleted: startTimeout = timerTimeout

    Timer {
        id: holdTimer

        interval: root.holdTime
        repeat: false
        onTriggered: {
            if (!holdArea.pressed)
                return
            root.valueIsReset = true
            tickTimer.repeat = false
            tickTimer.stop()
            root.timerTimeout = root.startTimeout
            root.resetTriggered()
        }
    }

    Timer {
        id: tickTimer

        interval: Math.max(1, Math.round(root.holdTime / Math.max(1, root.startTimeout)))
        repeat: true
        onTriggered: if (root.timerTimeout > 1) root.timerTimeout -= 1
    }

    Text {
        id: header

        objectName: "resetHeader"
        anchors.top: parent.top
        anchors.topMargin: root.height * 0.04
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width * 0.9
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        elide: Text.ElideRight
        text: root.headerText
        color: StyleController.textColor1
        font.family: StyleController.font1
        font.pixelSize: Math.round(Math.min(root.height * 0.07, root.width * 0.045))
        font.bold: true
    }

    Text {
        id: message

        objectName: "resetText"
        anchors.top: header.bottom
        anchors.topMargin: root.height * 0.04
        anchors.bottom: holdButton.top
        anchors.bottomMargin: root.height * 0.03
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width * 0.85
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
        fontSizeMode: Text.Fit
        minimumPixelSize: 10
        text: root.showAfterText ? root.textAfterSettingReset
                                 : root.textBeforeSettingReset.replace("%1", root.timerTimeout)
        color: StyleController.textColor1
        font.family: StyleController.font1
        font.pixelSize: Math.round(Math.min(root.height * 0.06, root.width * 0.04))
    }

    Rectangle {
        id: holdButton

        objectName: "resetHoldButton"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: root.height * 0.08
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.round(root.height * 0.25)
        height: width
        radius: width / 2
        visible: root.buttonVisible
        color: holdArea.pressed ? StyleController.buttonColorPressed : StyleController.buttonColorPsm

        Image {
            anchors.centerIn: parent
            source: root.valueIsReset ? "qrc:/media-psm/icons/checkmark.png" : "qrc:/media-psm/icons/repeat.png"
            sourceSize.height: Math.round(parent.height * 0.55)
            fillMode: Image.PreserveAspectFit
        }

        MouseArea {
            id: holdArea

            anchors.fill: parent
            onPressed: root.pressed()
            onReleased: root.released()
            onCanceled: root.released()
        }
    }
}
