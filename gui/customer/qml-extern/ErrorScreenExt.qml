import QtQuick 2.15
import Zv.Controller.EnumProvider 1.0
import "../qml-custom-helper"

// The current error number in very large type. Staff reach the service-menu login through
// the logo: a click, or on Hestrel studios a three-second hold.
Item {
    id: screen

    property bool hestrel: false
    property int deviceRevision: 0

    readonly property string logoImage: {
        deviceRevision
        if (hestrel)
            return "Logo2.svg"
        if (deviceInfoController.guiDeviceType() === EnumProviderClass.DEVICE_TYPE_FROM_GP_VERSION_1)
            return "zerbit/Logo1.svg"
        return deviceInfoController.isTrevan() ? "trevan/Logo1.svg" : "Logo1.svg"
    }

    width: getMainWidth()
    height: getMainHeight()

    function openLogin() {
        if (kx30TelegramManager.isTanningSession)
            return
        kx30TelegramManager.requestMasterCode()
        kx30TelegramManager.setIsPsmLoginView(true)
    }

    Connections {
        target: deviceInfoController
        function onDeviceTypeChanged() { screen.deviceRevision++ }
        function onCustomerVariantStringChanged() { screen.deviceRevision++ }
        function onGuiDeviceTypeChanged() { screen.deviceRevision++ }
    }

    CustomLogo {
        objectName: "errorLogo"
        anchors.right: parent.right
        anchors.rightMargin: 40
        y: 24
        width: parent.width * 0.25
        height: parent.height * 0.13
        imageSource: screen.logoImage
        onClicked: {
            if (!screen.hestrel)
                screen.openLogin()
        }
        onPressedAndHold: {
            if (screen.hestrel)
                screen.openLogin()
        }
    }

    Image {
        id: errorPicture

        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.2
        width: parent.height * 0.35
        height: width
        sourceSize.width: width
        sourceSize.height: height
        source: "qrc:/media-extern/icons/" + StyleController.iconSet + "error_big.png"
        fillMode: Image.PreserveAspectFit
    }

    Text {
        objectName: "errorNumber"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: errorPicture.bottom
        anchors.topMargin: 20
        width: parent.width * 0.9
        text: errorController.error
        textFormat: Text.PlainText
        color: StyleController.backgroundFontColor
        font.family: StyleController.font1
        font.pixelSize: 180
        font.bold: true
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 40
        horizontalAlignment: Text.AlignHCenter
    }
}
