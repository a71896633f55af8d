import QtQuick 2.15
import QtQuick.Controls 2.15
import "../psm-custom-helper-items"
import "../psm-page-items"

// The configured network of the main control: DHCP or fixed addresses, each typed on
// the address keypad. An accepted address shows at once, until the next answer of its
// paragraph.
Item {
    id: root

    property bool serialReported: false
    property bool dhcpReported: false
    // Row key (the keypad's key), label, keypad header and controller property.
    readonly property var addressRows: [
        { key: "ipAddress", label: translationController.emptyString + qsTr("IP-Adresse"),
          header: translationController.emptyString + qsTr("IP-Adresse eingeben"),
          prop: "configuredIpAddress" },
        { key: "subNet", label: translationController.emptyString + qsTr("SUB-Net"),
          header: translationController.emptyString + qsTr("SUB-Net eingeben"),
          prop: "configuredMask" },
        { key: "gateway", label: translationController.emptyString + qsTr("Standard Gateway"),
          header: translationController.emptyString + qsTr("Standard Gateway eingeben"),
          prop: "configuredGateway" },
        { key: "dns1", label: translationController.emptyString + qsTr("Bevorzugter DNS-Server"),
          header: translationController.emptyString + qsTr("Bevorzugter DNS-Server eingeben"),
          prop: "configuredDns1" },
        { key: "dns2", label: translationController.emptyString + qsTr("Alternativer DNS-Server"),
          header: translationController.emptyString + qsTr("Alternativer DNS-Server eingeben"),
          prop: "configuredDns2" }
    ]

    // A table row (see PsmRow) of an address.
    function addressRow(index) {
        var entry = addressRows[index]
        return { name: entry.key, kind: "link", notify: networkSettingsController[entry.prop + "Changed"],
                 text: function() { return root.addressRows[index].label },
                 value: function() { return networkSettingsController[entry.prop] },
                 open: function() { return root.openKeypad(index, "row_" + entry.key) },
                 entered: function(typed) { return networkSettingsController.keypadEntryValue(entry.key, typed) } }
    }

    function openKeypad(index, rowName) {
        var view = root.StackView.view
        if (!view)
            return null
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
            return null
        }
        keypad.okButtonClicked.connect(function(key, text) {
            networkSettingsController.acceptKeypadValue(key, text)
            view.backButtonClicked()
        })
        return keypad
    }

    Connections {
        target: networkSettingsController
        function onDeviceSerialNumberChanged() { root.serialReported = true }
        function onDhcpModeChanged() { root.dhcpReported = true }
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
            PsmRow {
                objectName: "row_" + root.addressRows[index].key
                width: parent.width
                visible: !networkSettingsController.dhcp
                rowData: root.addressRow(index)
            }
        }
    }
}
