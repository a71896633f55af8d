import QtQuick 2.15
import QtQuick.Controls 2.15
import "psm-custom-helper-items"
import "psm-page-items"
import "psm-subviews"

// Effect lighting: colour program, custom colour, brightness, run time and weekday timer.
// Only a user's action writes; values the main control reports are shown, never sent back.
PsmPage {
    id: root

    objectName: "lightingView"
    readonly property string helpers: "qrc:/qml-psm/psm-custom-helper-items/"
    readonly property string subviews: "qrc:/qml-psm/psm-subviews/"
    // A row is enabled once its value has arrived.
    property bool animationReported: false
    property bool colorReported: false
    property bool intensityReported: false
    property bool configReported: false

    // Editors that write show the user's choice from the tap until the next answer of
    // the value's paragraph, on their page and in the row.
    property PsmHeldValue programHeld: PsmHeldValue {
        reported: lightingControllerPsm.standbyEffectLightingAnimation
        answered: lightingControllerPsm.standbyEffectLightingAnimationChanged
    }
    property PsmHeldValue colorHeld: PsmHeldValue {
        reported: lightingControllerPsm.customColor1
        answered: lightingControllerPsm.customColor1Changed
    }
    // The weekday timer's switch, chosen on its sub-page.
    property PsmHeldValue configHeld: PsmHeldValue {
        reported: lightingControllerPsm.activeEffectLightingConfig === 1
        answered: lightingControllerPsm.activeEffectLightingConfigChanged
    }

    function openWeekdayTimer() {
        var timer = addToStack(subviews + "LightingWeekdayTimerView.qml", {
            objectName: "dynamicLightingWeekdayTimerView",
            isWeekdayTimerChecked: lightingControllerPsm.activeEffectLightingConfig === 1
        })
        if (timer)
            timer.configChosen.connect(function(on) { root.configHeld.hold(on) })
        return timer
    }

    // The main control steps the program itself; until the read after the step answers,
    // the box shows the neighbour of the shown number.
    function stepProgram(up) {
        var shown = Number(root.programHeld.value)
        root.programHeld.hold(up ? shown + 1 : Math.max(0, shown - 1))
        if (up)
            lightingControllerPsm.standbyEffectLightingAnimationUp()
        else
            lightingControllerPsm.standbyEffectLightingAnimationDown()
    }

    function openSpinBox() {
        var box = addToStack(helpers + "PsmSpinBox.qml", {
            objectName: "dynamicPsmSpinBox",
            keypadHeaderText: translationController.emptyString + qsTr("Farbprogramm auswählen")
        })
        if (!box)
            return
        box.spinBoxVal = Qt.binding(function() { return root.programHeld.value })
        box.upClicked.connect(function() { root.stepProgram(true) })
        box.downClicked.connect(function() { root.stepProgram(false) })
    }

    // A turn ends on an entry other than the shown one: that entry is written, also when
    // it is the reported one while an earlier choice is unanswered.
    function openTumbler() {
        var choice = addToStack(subviews + "LightingColorChoiceView.qml", { objectName: "dynamicPsmTumbler" })
        if (!choice)
            return
        choice.shownIndex = Qt.binding(function() { return root.colorHeld.value })
        choice.colorChosen.connect(function(index) {
            root.colorHeld.hold(index)
            lightingControllerPsm.setCustomColor1(index)
        })
    }

    function openRunTimeKeypad() {
        var keypad = addToStack(helpers + "PsmKeypadView.qml", {
            objectName: "dynamicKeypadView",
            keypadHeaderText: translationController.emptyString + qsTr("Laufzeit Dekorbeleuchtung"),
            infoText: translationController.emptyString + qsTr("Zeit in Minuten eingeben (1441min = On)"),
            inputMask: "0000;_",
            inputValidator: /^[0-9]*[_\s]*$/,
            inputMaxValue: 9999,
            attributeKeyName: "effectLightingRunTime"
        })
        if (!keypad) {
            console.warn("Could not create keypad view!")
            return null
        }
        keypad.okButtonClicked.connect(function(key, text) {
            lightingControllerPsm.acceptKeypadValue(key, text)
            root.backButtonClicked()
        })
        return keypad
    }

    controller: lightingControllerPsm

    Connections {
        target: lightingControllerPsm
        function onStandbyEffectLightingAnimationChanged() { root.animationReported = true }
        function onCustomColor1Changed() { root.colorReported = true }
        function onIntensityReduceChanged() { root.intensityReported = true }
        function onActiveEffectLightingConfigChanged() { root.configReported = true }
    }

    initialItem: PsmRowList {
        objectName: "lightingRows"

        PsmListItemTemplate {
            objectName: "rowColorProgram"
            width: parent.width
            enabled: root.animationReported
            descriptionText: translationController.emptyString + qsTr("Farbprogramm")
            valueText: String(root.programHeld.value)
            onClicked: root.openSpinBox()
        }
        PsmListItemTemplate {
            objectName: "rowCustomColor"
            width: parent.width
            enabled: root.colorReported
            descriptionText: translationController.emptyString + qsTr("Farbauswahl")
            valueText: String(root.colorHeld.value)
            onClicked: root.openTumbler()
        }
        PsmListItemTemplate {
            id: brightnessRow

            objectName: "rowBrightness"
            width: parent.width
            enabled: root.intensityReported
            iconVisible: false
            descriptionText: translationController.emptyString + qsTr("Helligkeit")
            valueText: brightness.sliderValue + " %"
            // Narrow description: the slider sits in the middle.
            middleTextVisible: true

            PsmSlider {
                id: brightness

                objectName: "brightnessSlider"
                anchors.left: parent.left
                anchors.leftMargin: parent.width * 0.33
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width * 0.42
                height: parent.height * 0.8
                from: 20
                to: 100
                stepSize: 20
                // Written when the finger lifts, never for a value the main control reported;
                // the slider shows the written value until the next answer.
                value: brightnessHeld.value
                onPressedChanged: {
                    if (pressed)
                        return
                    var choice = sliderValue
                    var send = brightnessHeld.pending || choice !== lightingControllerPsm.intensityReduce
                    brightnessHeld.hold(choice)
                    if (send)
                        lightingControllerPsm.setIntensityReduce(choice)
                }
            }
            PsmHeldValue {
                id: brightnessHeld

                reported: lightingControllerPsm.intensityReduce
                answered: lightingControllerPsm.intensityReduceChanged
            }
        }
        // The accepted run time shows at once, until the next answer of its paragraph.
        PsmRow {
            objectName: "rowRunTime"
            width: parent.width
            rowData: ({ name: "runTime", kind: "link", notify: lightingControllerPsm.effectLightingRunTimeChanged,
                        text: function() { return translationController.emptyString + qsTr("Laufzeit Dekorleuchtung") },
                        value: function() { return String(lightingControllerPsm.effectLightingRunTime) },
                        open: function() { return root.openRunTimeKeypad() },
                        entered: function(typed) {
                            return root.keypadEntered("effectLightingRunTime", typed, String)
                        } })
        }
        PsmListItemTemplate {
            objectName: "rowWeekdayTimer"
            width: parent.width
            enabled: root.configReported
            descriptionText: translationController.emptyString + qsTr("Tagestimer")
            valueText: root.configHeld.value === true
                       ? translationController.emptyString + qsTr("Ein")
                       : translationController.emptyString + qsTr("Aus")
            onClicked: root.openWeekdayTimer()
        }
    }
}
