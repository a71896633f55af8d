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
            visible: networkSettingsController.desiredRemoteAccessMode === 1
                     || networkSettingsController.desiredRemoteAccessMode === 2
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
            // While the device is online its settings cannot be opened.
            iconVisible: networkSettingsController.desiredRemoteAccessMode === 0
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

            Column {
                id: stateColumn

                objectName: "connectedTable"
                width: parent.width
                visible: root.stateArea === 2
                spacing: 2

                Text {
                    width: parent.width
                    height: 48
                    leftPadding: parent.width * 0.03
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                    text: translationController.emptyString + qsTr("Netzwerk Eigenschaften")
                    color: StyleController.textColor1
                    font.family: StyleController.font1
                    font.pixelSize: 22
                    font.bold: true
                }
                Repeater {
                    model: [
                        { label: translationController.emptyString + qsTr("IP-Adresse"), value: networkSettingsController.currentIpAddress },
                        { label: translationController.emptyString + qsTr("SUB-Net"), value: networkSettingsController.currentMask },
                        { label: translationController.emptyString + qsTr("Standard Gateway"), value: networkSettingsController.currentGateway },
                        { label: translationController.emptyString + qsTr("Bevorzugter DNS-Server"), value: networkSettingsController.currentDns1 },
                        { label: translationController.emptyString + qsTr("Alternativer DNS-Server"), value: networkSettingsController.currentDns2 },
                        { label: translationController.emptyString + qsTr("Mac-Adresse"), value: networkSettingsController.macAddress }
                    ]
                    PsmListItemTemplate {
                        width: stateColumn.width
                        height: 44
                        enabled: true
                        iconVisible: false
                        descriptionText: modelData.label
                        valueText: modelData.value
                    }
                }
            }
        }
    }
}
