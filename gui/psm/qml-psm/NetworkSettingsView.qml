import QtQuick 2.15
import QtQuick.Controls 2.15
import "psm-custom-helper-items"
import "psm-page-items"
import "psm-subviews"

// Remote access of the main control: the wanted mode from two switches, the settings
// (only while offline) and the state the main control reports.
PsmPage {
    id: root

    objectName: "networkSettingsView"
    readonly property string subviews: "qrc:/qml-psm/psm-subviews/"
    property bool modeReported: false
    // 0 nothing, 1 connecting, 2 connected; other reported modes keep the area as it is.
    property int stateArea: 0
    readonly property alias readToggle: readToggle
    readonly property alias readWriteToggle: readWriteToggle

    // What the main control reports of the connection it has.
    readonly property var connectedRows: [
        { name: "currentIpAddress", kind: "info",
          text: function() { return translationController.emptyString + qsTr("IP-Adresse") },
          value: function() { return networkSettingsController.currentIpAddress } },
        { name: "currentMask", kind: "info",
          text: function() { return translationController.emptyString + qsTr("SUB-Net") },
          value: function() { return networkSettingsController.currentMask } },
        { name: "currentGateway", kind: "info",
          text: function() { return translationController.emptyString + qsTr("Standard Gateway") },
          value: function() { return networkSettingsController.currentGateway } },
        { name: "currentDns1", kind: "info",
          text: function() { return translationController.emptyString + qsTr("Bevorzugter DNS-Server") },
          value: function() { return networkSettingsController.currentDns1 } },
        { name: "currentDns2", kind: "info",
          text: function() { return translationController.emptyString + qsTr("Alternativer DNS-Server") },
          value: function() { return networkSettingsController.currentDns2 } },
        { name: "macAddress", kind: "info",
          text: function() { return translationController.emptyString + qsTr("Mac-Adresse") },
          value: function() { return networkSettingsController.macAddress } }
    ]

    function updateStateArea() {
        var mode = networkSettingsController.currentRemoteAccessMode
        if (mode === 0)
            stateArea = 0
        else if (mode === 1)
            stateArea = 1
        else if (mode === 2 || mode === 3)
            stateArea = 2
    }

    // The two switches show the wanted mode: the clicked one until the next answer,
    // then the reported one.
    function rebindToggles() {
        readToggle.checked = Qt.binding(function() { return desiredMode.value === 1 || desiredMode.value === 2 })
        readWriteToggle.checked = Qt.binding(function() { return desiredMode.value === 2 })
    }

    function updateDesiredRemoteAccessState() {
        var mode = readToggle.checked ? (readWriteToggle.checked ? 2 : 1) : 0
        desiredMode.hold(mode)
        rebindToggles()
        networkSettingsController.setDesiredRemoteAccessMode(mode)
    }

    PsmHeldValue {
        id: desiredMode

        reported: networkSettingsController.desiredRemoteAccessMode
        answered: networkSettingsController.desiredRemoteAccessModeChanged
    }

    controller: networkSettingsController
    onPageCompleted: updateStateArea()

    Connections {
        target: networkSettingsController
        function onDesiredRemoteAccessModeChanged() { root.modeReported = true }
        function onCurrentRemoteAccessModeChanged() { root.updateStateArea() }
    }

    initialItem: PsmRowList {
        objectName: "networkRows"

        PsmListItemTemplate {
            objectName: "rowOnline"
            width: parent.width
            enabled: root.modeReported
            iconVisible: false
            descriptionText: translationController.emptyString + qsTr("Online Verbindung (Lesen)")
            descriptionTextItem.width: width * 0.7

            PsmToggleBtn {
                id: readToggle

                objectName: "readToggle"
                anchors.right: parent.right
                anchors.rightMargin: parent.width * 0.03
                anchors.verticalCenter: parent.verticalCenter
                height: parent.height * 0.8
                width: height * 1.8
                checked: desiredMode.value === 1 || desiredMode.value === 2
                onClicked: root.updateDesiredRemoteAccessState()
            }
        }
        PsmListItemTemplate {
            objectName: "rowServiceMode"
            width: parent.width
            enabled: root.modeReported
            // The wanted mode as the switches show it (the entry until its answer).
            visible: networkSettingsController.readWriteSwitchShown(desiredMode.value)
            iconVisible: false
            descriptionText: translationController.emptyString + qsTr("Service Modus (Lesen/Schreiben)")
            descriptionTextItem.width: width * 0.7

            PsmToggleBtn {
                id: readWriteToggle

                objectName: "readWriteToggle"
                anchors.right: parent.right
                anchors.rightMargin: parent.width * 0.03
                anchors.verticalCenter: parent.verticalCenter
                height: parent.height * 0.8
                width: height * 1.8
                checked: desiredMode.value === 2
                onClicked: root.updateDesiredRemoteAccessState()
            }
        }
        PsmListItemTemplate {
            objectName: "rowNetworkSettings"
            width: parent.width
            enabled: root.modeReported
            // While the device is online its settings cannot be opened; the wanted mode as
            // the switches show it.
            iconVisible: networkSettingsController.settingsOpenable(desiredMode.value)
            descriptionText: translationController.emptyString + qsTr("Netzwerk Einstellungen")
            descriptionTextItem.width: width * 0.7
            onClicked: root.addToStack(root.subviews + "NetworkSettingsSetupView.qml",
                                       {objectName: "networkSetup"})
        }

        Item {
            objectName: "stateArea"
            width: parent.width
            height: root.stateArea === 0 ? 0 : (root.stateArea === 1 ? spinner.height * 1.4 : stateColumn.height)

            Image {
                id: spinner

                objectName: "connectingArrow"
                anchors.centerIn: parent
                visible: root.stateArea === 1
                source: "qrc:/media-psm/icons/drehpfeil.png"
                sourceSize.height: 64
                RotationAnimation on rotation {
                    running: spinner.visible
                    loops: Animation.Infinite
                    from: 360
                    to: 0
                    duration: 1000
                }
            }

            // The connected state's table: the menu's header and rows.
            Column {
                id: stateColumn

                objectName: "connectedTable"
                width: parent.width
                visible: root.stateArea === 2

                PsmListHeader {
                    objectName: "connectedTableHeader"
                    width: parent.width
                    text: translationController.emptyString + qsTr("Netzwerk Eigenschaften")
                }
                // A count, not the table: a table as model turns the rows' functions into
                // undefined values.
                Repeater {
                    model: root.connectedRows.length
                    PsmRow {
                        width: stateColumn.width
                        rowData: root.connectedRows[index]
                    }
                }
            }
        }
    }
}
