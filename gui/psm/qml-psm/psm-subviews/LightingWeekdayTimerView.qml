import QtQuick 2.15
import QtQuick.Controls 2.15
import "../psm-custom-helper-items"
import "../psm-page-items"

// The weekday timer: its switch and one on/off time pair per day.
Item {
    id: root

    property bool isWeekdayTimerChecked: false
    property bool configReported: false
    // Day key, header, property stem.
    readonly property var days: [
        { key: "timerMonday", day: "Monday", text: translationController.emptyString + qsTr("Montag"),
          header: translationController.emptyString + qsTr("Tagestimer Montag") },
        { key: "timerTuesday", day: "Tuesday", text: translationController.emptyString + qsTr("Dienstag"),
          header: translationController.emptyString + qsTr("Tagestimer Dienstag") },
        { key: "timerWednesday", day: "Wednesday", text: translationController.emptyString + qsTr("Mittwoch"),
          header: translationController.emptyString + qsTr("Tagestimer Mittwoch") },
        { key: "timerThursday", day: "Thursday", text: translationController.emptyString + qsTr("Donnerstag"),
          header: translationController.emptyString + qsTr("Tagestimer Donnerstag") },
        { key: "timerFriday", day: "Friday", text: translationController.emptyString + qsTr("Freitag"),
          header: translationController.emptyString + qsTr("Tagestimer Freitag") },
        { key: "timerSaturday", day: "Saturday", text: translationController.emptyString + qsTr("Samstag"),
          header: translationController.emptyString + qsTr("Tagestimer Samstag") },
        { key: "timerSunday", day: "Sunday", text: translationController.emptyString + qsTr("Sonntag"),
          header: translationController.emptyString + qsTr("Tagestimer Sonntag") }
    ]

    // A click on the switch; the lighting page's row shows it too, until the same answer.
    signal configChosen(bool on)

    // Only a click writes, and never over the configuration the main control keeps as 2.
    // The switch shows the click until the next answer, then the answer.
    function toggleClicked(on) {
        if (lightingControllerPsm.activeEffectLightingConfig === 2) {
            toggle.checked = Qt.binding(function() { return toggleHeld.value === true })
            return
        }
        toggleHeld.hold(on)
        toggle.checked = Qt.binding(function() { return toggleHeld.value === true })
        lightingControllerPsm.setActiveEffectLightingConfig(on ? 1 : 0)
        root.configChosen(on)
    }

    PsmHeldValue {
        id: toggleHeld

        reported: lightingControllerPsm.activeEffectLightingConfig === 1
        answered: lightingControllerPsm.activeEffectLightingConfigChanged
    }

    function openEdit(index) {
        var view = root.StackView.view
        if (!view)
            return
        var edit = view.addToStack("qrc:/qml-psm/psm-subviews/LightingWeekdayTimerEditView.qml", {
            objectName: "dynamicLightingWeekdayTimerView",
            headerText: days[index].header,
            attributeKeyName: days[index].key
        })
        if (!edit) {
            console.warn("could not create list item in " + root.objectName)
            return
        }
        edit.confirmed.connect(function(key, from, to) {
            for (var i = 0; i < days.length; ++i) {
                if (days[i].key === key) {
                    // The row shows the times written until the answers of their paragraphs.
                    dayRows.itemAt(i).hold(lightingControllerPsm.daytimeText(from),
                                           lightingControllerPsm.daytimeText(to))
                    lightingControllerPsm["setEffectLightingDaytimeConfig" + days[i].day + "On"](from)
                    lightingControllerPsm["setEffectLightingDaytimeConfig" + days[i].day + "Off"](to)
                }
            }
            view.backButtonClicked()
        })
    }

    Connections {
        target: lightingControllerPsm
        function onActiveEffectLightingConfigChanged() { root.configReported = true }
    }

    Component.onCompleted: lightingControllerPsm.initView()

    PsmRowList {
        anchors.fill: parent

        PsmListItemTemplate {
            objectName: "rowWeekdayTimerSwitch"
            width: parent.width
            enabled: root.configReported
            iconVisible: false
            descriptionText: translationController.emptyString + qsTr("Tagestimer")

            PsmToggleBtn {
                id: toggle

                objectName: "weekdayTimerToggle"
                anchors.right: parent.right
                anchors.rightMargin: parent.width * 0.03
                anchors.verticalCenter: parent.verticalCenter
                height: parent.height * 0.8
                width: height * 1.8
                checked: toggleHeld.value === true
                onClicked: root.toggleClicked(checked)
            }
        }

        Column {
            objectName: "weekdayRows"
            width: parent.width
            spacing: 2
            visible: root.isWeekdayTimerChecked

            Repeater {
                id: dayRows

                model: root.days.length
                PsmListItemTemplate {
                    id: dayRow

                    readonly property string day: root.days[index].day

                    // A text the setter does not write (empty) is not held.
                    function hold(on, off) {
                        if (on.length > 0)
                            onHeld.hold(on)
                        if (off.length > 0)
                            offHeld.hold(off)
                    }

                    objectName: "row" + root.days[index].key
                    width: parent.width
                    enabled: true
                    descriptionText: root.days[index].text
                    valueText: onHeld.value + " - " + offHeld.value
                    onClicked: root.openEdit(index)

                    PsmHeldValue {
                        id: onHeld

                        reported: lightingControllerPsm["effectLightingDaytimeConfig" + dayRow.day + "On"]
                        answered: lightingControllerPsm["effectLightingDaytimeConfig" + dayRow.day + "OnChanged"]
                    }
                    PsmHeldValue {
                        id: offHeld

                        reported: lightingControllerPsm["effectLightingDaytimeConfig" + dayRow.day + "Off"]
                        answered: lightingControllerPsm["effectLightingDaytimeConfig" + dayRow.day + "OffChanged"]
                    }
                }
            }
        }
    }
}
