import QtQuick 2.15
import QtQuick.Controls 2.15
import "../psm-custom-helper-items"
import "../psm-page-items"

// The configured network of the main control: DHCP or fixed addresses, each typed on
// the address keypad.
Item {
    id: root

    property bool serialReported: false
    property bool dhcpReported: false
    property var reported: ({})
    // Row key, label, keypad header, controller property and setter.
    readonly property var addressRows: [
        { key: "ipAddress", label: translationController.emptyString + qsTr("IP-Adresse"),
          header: translationController.emptyString + qsTr("IP-Adresse eingeben"),
          prop: "configuredIpAddress", setter: "setConfiguredIpAddress" },
        { key: "subNet", label: translationController.emptyString + qsTr("SUB-Net"),
          header: translationController.emptyString + qsTr("SUB-Net eingeben"),
          prop: "configuredMask", setter: "setConfiguredMask" },
        { key: "gateway", label: translationController.emptyString + qsTr("Standard Gateway"),
          header: translationController.emptyString + qsTr("Standard Gateway eingeben"),
          prop: "configuredGateway", setter: "setConfiguredGateway" },
        { key: "dns1", label: translationController.emptyString + qsTr("Bevorzugter DNS-Server"),
          header: translationController.emptyString + qsTr("Bevorzugter DNS-Server eingeben"),
          prop: "configuredDns1", setter: "setConfiguredDns1" },
        { key: "dns2", label: translationController.emptyString + qsTr("Alternativer DNS-Server"),
          header: translationController.emptyString + qsTr("Alternativer DNS-Server eingeben"),
          prop: "configuredDns2", setter: "setConfiguredDns2" }
    ]

    function markReported(prop) {
        var r = Object.assign({}, reported)
        r[prop] = true
        reported = r
    }

    function openKeypad(index, rowName) {
        var view = root.StackView.view
        if (!view)
            return
        var entry = addressRows[index]
        var keypad = view.addToStack("qrc:/qml-psm/psm-custom-helper-items/PsmKeypadView.qml", {
            objectName: "dynamicKeypadView",
            keypadHeaderText: entry.header,
            infoText: "",
            inputMaskSpecialCharVal: 3,
            inputTextFieldWidth: getMainWidth() * 0.32812,
            inputTextFieldFontSize: getMainHeight() * 0.05625,
            inputTextFieldLetterSpacing: getMainHeight() * 0.00625,
            isIpField: true,
            inputMaxValue: 12,
            inputMask: "999.999.999.999;_",
            attributeKeyName: entry.key
        })
        if (!keypad) {
            console.warn("could not create keypod in " + rowName)
            return
        }
        keypad.okButtonClicked.connect(function(key, text) {
            networkSettingsController[entry.setter](text)
            view.backButtonClicked()
        })
    }

    Connections {
        target: networkSettingsController
        function onDeviceSerialNumberChanged() { root.serialReported = true }
        function onDhcpModeChanged() { root.dhcpReported = true }
        function onConfiguredIpAddressChanged() { root.markReported("configuredIpAddress") }
        function onConfiguredMaskChanged() { root.markReported("configuredMask") }
        function onConfiguredGatewayChanged() { root.markReported("configuredGateway") }
        function onConfiguredDns1Changed() { root.markReported("configuredDns1") }
        function onConfiguredDns2Changed() { root.markReported("configuredDns2") }
    }

    Component.onCompleted: networkSettingsController.initView()

    PsmHeldValue {
        id: dhcpHeld

        reported: networkSettingsController.dhcp
        answered: networkSettingsController.dhcpModeChanged
    }

    PsmRowList {
        anchors.fill: parent
        headerText: translationController.emptyString + qsTr("Netzwerk Einstellungen")

        PsmListItemTemplate {
            objectName: "rowSerialNumber"
            width: parent.width
            enabled: root.serialReported
            iconVisible: false
            descriptionText: translationController.emptyString + qsTr("Geräte Nr.")
            valueText: String(networkSettingsController.deviceSerialNumber)
        }
        PsmListItemTemplate {
            objectName: "rowDhcp"
            width: parent.width
            enabled: root.dhcpReported
            iconVisible: false
            descriptionText: "DHCP"

            PsmToggleBtn {
                id: dhcpToggle

                objectName: "dhcpToggle"
                anchors.right: parent.right
                anchors.rightMargin: parent.width * 0.03
                anchors.verticalCenter: parent.verticalCenter
                height: parent.height * 0.8
                width: height * 1.8
                // The click until the next answer, then the answer.
                checked: dhcpHeld.value === true
                onClicked: {
                    var choice = checked
                    var send = dhcpHeld.pending || choice !== networkSettingsController.dhcp
                    dhcpHeld.hold(choice)
                    checked = Qt.binding(function() { return dhcpHeld.value === true })
                    if (send)
                        networkSettingsController.setDhcp(choice)
                }
            }
        }
        Repeater {
            model: root.addressRows.length
            PsmListItemTemplate {
                objectName: "row_" + root.addressRows[index].key
                width: parent.width
                visible: !networkSettingsController.dhcp
                enabled: root.reported[root.addressRows[index].prop] === true
                descriptionText: root.addressRows[index].label
                valueText: networkSettingsController[root.addressRows[index].prop]
                onClicked: root.openKeypad(index, objectName)
            }
        }
    }
}
