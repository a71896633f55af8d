import QtQuick 2.15
import "psm-custom-helper-items"
import "psm-page-items"
import "psm-subviews"

// Device information: codes, software versions, card space and licence texts.
PsmPage {
    id: root

    objectName: "deviceInfoView"
    readonly property string helpers: "qrc:/qml-psm/psm-custom-helper-items/"
    readonly property string subviews: "qrc:/qml-psm/psm-subviews/"

    function openCodeKeypad(key, header, info) {
        // The keypad starts empty: a code is never shown, only replaced.
        var keypad = addToStack(helpers + "PsmHexKeypadView.qml", {
            objectName: "dynamicKeypadViewWithHex",
            keypadHeaderText: header,
            infoText: info,
            inputMask: "HHHH;_",
            attributeKeyName: key,
            inputTextFieldWidth: root.width * 0.22
        })
        if (keypad) {
            keypad.okButtonClicked.connect(acceptedValue)
        }
    }

    function acceptedValue(key, text) {
        if (key === "mastercode")
            deviceInfoControllerPsm.setMasterCode(text)
        else if (key === "nfcCardGroup") {
            deviceInfoControllerPsm.setNfcCardGroup(text)
            // The keypad confirms only a whole group: the row shows it at once, until
            // the next report of the group.
            nfcHeld.hold(text)
        }
        backButtonClicked()
    }

    function openResetSettings(header) {
        var page = addToStack(subviews + "ResetSettingsView.qml", {
            objectName: "dynamicResetSettings",
            headerText: header,
            timerTimeout: 5,
            textBeforeSettingReset: translationController.emptyString
                + qsTr("Wollen Sie die Einstellungen im Professional Set-up Manager zurücksetzen? Taste %1 Sekunden gedrückt halten."),
            textAfterSettingReset: translationController.emptyString + qsTr("Alle Einstellungen zurückgesetzt")
        })
        if (page)
            page.resetTriggered.connect(deviceInfoControllerPsm.resetPsm)
    }

    function contentSpaceText() {
        var space = deviceInfoControllerPsm ? deviceInfoControllerPsm.contentSpace()[0] : {first: 0, second: 0}
        return space.first + " MB / " + space.second + " MB"
    }

    // What the master-code row shows: a fixed mask once a code is known, never the code
    // (a login opens the service menu on both displays, in the customer's sight too).
    readonly property string maskedCode: "****"

    controller: deviceInfoControllerPsm

    // The NFC card group row from an entry until the next answer of the group.
    PsmHeldValue {
        id: nfcHeld

        reported: kx30TelegramManager.nfcCardGroup
        answered: kx30TelegramManager.nfcCardGroupAnswered
    }

    Connections {
        target: softwareLicenseInfoController
        function onSelectedToolComponentChanged() {
            root.addToStack(root.subviews + "SoftwareLicenseInfoView.qml", {objectName: "dynamicLicenseText"})
        }
    }

    initialItem: PsmRowList {
        objectName: "deviceInfoRows"

        PsmListItemTemplate {
            objectName: "rowMastercode"
            width: parent.width
            enabled: true
            descriptionText: translationController.emptyString + qsTr("Mastercode")
            valueText: kx30TelegramManager.masterCode.length > 0 ? root.maskedCode : ""
            onClicked: root.openCodeKeypad("mastercode", translationController.emptyString + qsTr("Mastercode eingeben"),
                                       translationController.emptyString + qsTr("Mastercode ändern"))
        }
        PsmListItemTemplate {
            objectName: "rowNfcCardGroup"
            width: parent.width
            enabled: true
            descriptionText: translationController.emptyString + qsTr("NFC Kartenkreis")
            // A setting, not a login code: shown as reported.
            valueText: nfcHeld.value
            onClicked: root.openCodeKeypad("nfcCardGroup",
                                       translationController.emptyString + qsTr("NFC Kartenkreis eingeben"),
                                       translationController.emptyString + qsTr("NFC Kartenkreis ändern"))
        }
        PsmListItemTemplate {
            objectName: "rowSoftwareInfo"
            descriptionTextItem.width: width * 0.75
            width: parent.width
            enabled: true
            descriptionText: translationController.emptyString + qsTr("Softwareinformationen")
            onClicked: root.addToStack(root.subviews + "DeviceSoftwareInfoView.qml", {objectName: "softwareInfo"})
        }
        PsmListItemTemplate {
            objectName: "rowUsageCounters"
            descriptionTextItem.width: width * 0.75
            width: parent.width
            enabled: true
            descriptionText: translationController.emptyString + qsTr("Genutzte UV-Programme")
            onClicked: root.addToStack(root.subviews + "UsageCounterView.qml", {objectName: "usageCounters"})
        }
        PsmListItemTemplate {
            objectName: "rowResetSettings"
            descriptionTextItem.width: width * 0.75
            width: parent.width
            enabled: true
            descriptionText: translationController.emptyString + qsTr("Einstellungen zurücksetzen")
            onClicked: root.openResetSettings(descriptionText)
        }
        PsmListItemTemplate {
            objectName: "rowUpdateCode"
            width: parent.width
            enabled: true
            iconVisible: false
            descriptionText: "UPDATE CODE"
            valueText: deviceInfoControllerPsm && deviceInfoControllerPsm.updateCode !== 0
                       ? String(deviceInfoControllerPsm.updateCode) : "-"
        }
        PsmListItemTemplate {
            objectName: "rowContentSpace"
            width: parent.width
            enabled: true
            descriptionText: "CONTENT SPACE: "
            valueText: root.contentSpaceText()
            onClicked: root.addToStack(root.subviews + "FileBrowserView.qml", {objectName: "fileBrowser"})
        }
        PsmListItemTemplate {
            objectName: "rowLicences"
            descriptionTextItem.width: width * 0.75
            width: parent.width
            enabled: true
            descriptionText: translationController.emptyString + qsTr("Rechtliche Hinweise und Lizenzen")
            onClicked: root.addToStack(root.subviews + "SoftwareLicenseListView.qml", {objectName: "licenceList"})
        }
    }
}
