import QtQuick 2.15
import "../translations"
import "../qml-custom-helper"

// The request to clean the device, with the maintenance hints that are due.
Item {
    id: screen

    readonly property string iconFolder: "qrc:/media-extern/icons/" + StyleController.iconSet

    width: getMainWidth()
    height: getMainHeight()

    CustomError2InfoButton {
        id: infoButton

        x: 40
        y: 30
        width: 90
        height: 90
    }

    Row {
        objectName: "maintenanceIcons"
        // Centred, but never under the information button.
        x: Math.max(infoButton.x + infoButton.width + 24, (parent.width - width) / 2)
        y: parent.height * 0.05
        height: 110
        spacing: 24

        Repeater {
            model: [
                { "image": "reduced_lamp_output.png", "shown": deviceMaintenanceController.lampOutputReduced },
                { "image": "expired_lamps.png", "shown": deviceMaintenanceController.lampsOperatingHoursExpired },
                { "image": "expired_high_pressure_lamps.png", "shown": deviceMaintenanceController.highPressureLampsOpertingHoursExpired },
                { "image": "expired_shoulder_tanner_lamps.png", "shown": deviceMaintenanceController.shoulderTannerLampsOpertingHoursExpired },
                { "image": "expired_air_filter.png", "shown": deviceMaintenanceController.airFilterOperatingHoursExpired },
                { "image": "expired_aircondition.png", "shown": deviceMaintenanceController.airConditionOperatingHoursExpired },
                { "image": "expired_brumix.png", "shown": deviceMaintenanceController.brumixOperatingHoursExpired },
                { "image": "expired_aroma.png", "shown": deviceMaintenanceController.aromaOperatingHoursExpired }
            ]

            delegate: Image {
                objectName: modelData.image
                visible: modelData.shown
                width: 110
                height: 110
                sourceSize.width: width
                sourceSize.height: height
                source: screen.iconFolder + modelData.image
                fillMode: Image.PreserveAspectFit
            }
        }
    }

    Text {
        id: title

        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.25
        width: parent.width * 0.9
        text: TranslationStrings.clean_device
        color: StyleController.backgroundFontColor
        font.family: StyleController.font1
        font.pixelSize: 72
        font.bold: true
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 24
        horizontalAlignment: Text.AlignHCenter
    }

    Image {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: title.bottom
        anchors.topMargin: 30
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 40
        width: parent.width * 0.6
        sourceSize.width: width
        sourceSize.height: height
        source: screen.iconFolder + "clean_device.png"
        fillMode: Image.PreserveAspectFit
    }
}
