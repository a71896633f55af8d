import QtQuick 2.15
import "../translations"
import "../qml-custom-helper"

// The main control asks for the cabin to be cleaned: maintenance hints, the request and
// the OK that reports the cleaning done.
Item {
    id: cleanView

    objectName: "cleanDeviceView"

    width: parent ? parent.width : 800
    height: parent ? parent.height : 480

    // The maintenance hints in their order: picture and the controller's flag.
    readonly property var maintenanceIcons: [
        { icon: "reduced_lamp_output.png", flag: "lampOutputReduced" },
        { icon: "expired_lamps.png", flag: "lampsOperatingHoursExpired" },
        { icon: "expired_high_pressure_lamps.png", flag: "highPressureLampsOpertingHoursExpired" },
        { icon: "expired_shoulder_tanner_lamps.png", flag: "shoulderTannerLampsOpertingHoursExpired" },
        { icon: "expired_air_filter.png", flag: "airFilterOperatingHoursExpired" },
        { icon: "expired_aircondition.png", flag: "airConditionOperatingHoursExpired" },
        { icon: "expired_brumix.png", flag: "brumixOperatingHoursExpired" },
        { icon: "expired_aroma.png", flag: "aromaOperatingHoursExpired" }
    ]

    Row {
        id: topRow

        anchors.left: parent.left
        anchors.top: parent.top
        anchors.margins: 16
        spacing: 16

        CustomError2InfoButton {
            objectName: "error2InfoButton"
        }

        Row {
            objectName: "maintenanceRow"
            spacing: 8

            Repeater {
                model: cleanView.maintenanceIcons.length

                Image {
                    readonly property var hint: cleanView.maintenanceIcons[index]

                    objectName: "maintenance_" + hint.flag
                    visible: deviceMaintenanceController[hint.flag]
                    height: 56
                    width: 56
                    fillMode: Image.PreserveAspectFit
                    source: "qrc:/media-extern/icons/" + StyleController.iconSet + hint.icon
                }
            }
        }
    }

    Text {
        objectName: "cleanText"
        // On the picture's centre line, kept clear of the OK button on both sides.
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 2 * (okButton.width + 16)
        anchors.top: topRow.bottom
        anchors.bottom: cleanIcon.top
        anchors.topMargin: 16
        anchors.bottomMargin: 16
        text: TranslationStrings.clean_device
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
        fontSizeMode: Text.Fit
        minimumPixelSize: 20
        font.pixelSize: 56
        font.bold: true
        font.family: StyleController.font1
        color: StyleController.backgroundFontColorIntern
    }

    Image {
        id: cleanIcon

        objectName: "cleanIcon"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24
        source: "qrc:/media-intern/icons/" + StyleController.iconSet + "Icon_Reinigung_gross.png"
    }

    ZvButton {
        id: okButton

        objectName: "okButton"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: 160
        height: 120
        anchorSide: "RIGHT"
        imageAnchorSide: "TOP"
        imageTopMargin: 12
        textBottomMargin: 12
        active: true
        fontSize: 26
        buttonText: "OK"
        imageSource: "qrc:/media-intern/icons/" + StyleController.iconSet + "Icon_Ok_haken.png"

        MouseArea {
            objectName: "okArea"
            anchors.fill: parent
            onClicked: deviceMaintenanceController.deviceCleaned()
        }
    }
}
