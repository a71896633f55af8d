import QtQuick 2.15
import QtQuick.Controls 2.15
import "../psm-custom-helper-items"
import "../psm-page-items"
import Zv.Controller.EnumProvider 1.0

// The three UV programs' usage counters and their common reset.
Item {
    id: root

    // Each counter row is enabled once its value has arrived.
    property bool sensitiveReported: false
    property bool mediumReported: false
    property bool intensiveReported: false

    function openReset() {
        var view = root.StackView.view
        if (!view)
            return
        var page = view.addToStack("qrc:/qml-psm/psm-subviews/ResetSettingsView.qml", {
            objectName: "dynamicResetUsageCounters",
            headerText: translationController.emptyString + qsTr("Genutzte UV-Programme zurücksetzen"),
            timerTimeout: 5,
            textBeforeSettingReset: translationController.emptyString
                + qsTr("Wollen Sie die genutzten UV-Programme zurücksetzen? Taste %1 Sekunden gedrückt halten."),
            textAfterSettingReset: translationController.emptyString + qsTr("Genutzte UV-Programme zurückgesetzt")
        })
        if (page)
            page.resetTriggered.connect(function() {
                deviceInfoControllerPsm.resetUsageCounter(EnumProviderClass.SENSITIVE_COUNTER)
                deviceInfoControllerPsm.resetUsageCounter(EnumProviderClass.MEDIUM_COUNTER)
                deviceInfoControllerPsm.resetUsageCounter(EnumProviderClass.INTENSIVE_COUNTER)
            })
    }

    Connections {
        target: deviceInfoControllerPsm
        function onUsageCounterSensitiveChanged() { root.sensitiveReported = true }
        function onUsageCounterMediumChanged() { root.mediumReported = true }
        function onUsageCounterIntensiveChanged() { root.intensiveReported = true }
    }

    Component.onCompleted: deviceInfoControllerPsm.initView()

    PsmRowList {
        anchors.fill: parent
        headerText: translationController.emptyString + qsTr("Genutzte UV-Programme")

        PsmListItemTemplate {
            objectName: "rowSensitive"
            width: parent.width
            enabled: root.sensitiveReported
            iconVisible: false
            descriptionText: translationController.emptyString + qsTr("SENSITIVE")
            valueText: String(deviceInfoControllerPsm.usageCounterSensitive)
        }
        PsmListItemTemplate {
            objectName: "rowMedium"
            width: parent.width
            enabled: root.mediumReported
            iconVisible: false
            descriptionText: translationController.emptyString + qsTr("MEDIUM")
            valueText: String(deviceInfoControllerPsm.usageCounterMedium)
        }
        PsmListItemTemplate {
            objectName: "rowIntensive"
            width: parent.width
            enabled: root.intensiveReported
            iconVisible: false
            descriptionText: translationController.emptyString + qsTr("INTENSIVE")
            valueText: String(deviceInfoControllerPsm.usageCounterIntensive)
        }
        PsmListItemTemplate {
            objectName: "rowResetCounters"
            width: parent.width
            enabled: true
            descriptionText: translationController.emptyString + qsTr("Reset")
            onClicked: root.openReset()
        }
    }
}
