import QtQuick 2.15
import "psm-page-items"
import "psm-subviews"

// Factory operation: held for the countdown, it asks the main control to switch it on.
// The text changes only when the main control reports it active.
PsmPage {
    id: root

    objectName: "factoryOperationView"

    initialItem: ResetSettingsView {
        objectName: "factoryOperationHold"
        headerText: translationController.emptyString + qsTr("Werksbetrieb")
        textBeforeSettingReset: translationController.emptyString
            + qsTr("Soll die Funktion wirklich aktiviert werden? Ein Abschalten ist nur über ServicePc möglich! Taste %1 Sekunden gedrückt halten.")
        textAfterSettingReset: translationController.emptyString + qsTr("Die Funktion wurde aktiviert!")
        timerTimeout: 5
        showAfterText: deviceInfoControllerPsm ? deviceInfoControllerPsm.factoryOperationActive : false
        buttonVisible: !showAfterText
        onResetTriggered: deviceInfoControllerPsm.activateFactoryOperationPsm()
    }
}
