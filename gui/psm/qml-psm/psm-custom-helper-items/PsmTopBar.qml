import QtQuick 2.15
import Zv.Controller.EnumProvider 1.0

// The service menu's top bar: back area at the left, title in the centre, the
// customer variant's logo at the right (Hestrel only).
Rectangle {
    id: root

    property string topBartext: translationController.emptyString + qsTr("Home")

    signal backButtonClicked()

    readonly property string logoSource: {
        // The variant string makes the binding follow a change of the variant.
        var variantFolder = deviceInfoController.customerVariantString
        if (deviceInfoController.customerVariant() !== EnumProviderClass.CUSTOMER_VARIANT_HESTREL)
            return ""
        return "qrc:/media-extern/logos/" + StyleController.iconSet + variantFolder + "Logo2.svg"
    }

    implicitWidth: 800
    implicitHeight: 60
    color: StyleController.topBarBackgroundColorPsm

    Item {
        id: backArea

        objectName: "psmTopBarBack"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: Math.max(parent.width * 0.2, backRow.width + parent.height * 0.4)

        Row {
            id: backRow

            anchors.verticalCenter: parent.verticalCenter
            anchors.left: parent.left
            anchors.leftMargin: root.height * 0.2
            spacing: root.height * 0.1

            Image {
                anchors.verticalCenter: parent.verticalCenter
                source: "qrc:/media-psm/icons/back.png"
                sourceSize.height: Math.round(root.height * 0.5)
                fillMode: Image.PreserveAspectFit
            }
            Text {
                objectName: "psmTopBarBackText"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, root.width * 0.16)
                elide: Text.ElideRight
                text: root.topBartext
                color: StyleController.textColor2
                font.family: StyleController.font1
                font.pixelSize: Math.round(root.height * 0.32)
            }
        }

        MouseArea {
            anchors.fill: parent
            onPressed: root.backButtonClicked()
        }
    }

    Row {
        anchors.centerIn: parent
        width: Math.min(implicitWidth, root.width * 0.55)
        spacing: root.height * 0.15

        Image {
            anchors.verticalCenter: parent.verticalCenter
            source: "qrc:/media-psm/icons/settings.png"
            sourceSize.height: Math.round(root.height * 0.5)
            fillMode: Image.PreserveAspectFit
        }
        Text {
            objectName: "psmTopBarTitle"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, root.width * 0.55 - root.height)
            elide: Text.ElideRight
            text: translationController.emptyString + qsTr("PROFESSIONAL SET-UP MANAGER")
            color: StyleController.textColor2
            font.family: StyleController.font1
            font.pixelSize: Math.round(root.height * 0.32)
            font.bold: true
        }
    }

    Image {
        objectName: "psmTopBarLogo"
        anchors.right: parent.right
        anchors.rightMargin: root.height * 0.2
        anchors.verticalCenter: parent.verticalCenter
        height: root.height * 0.7
        width: root.width * 0.18
        fillMode: Image.PreserveAspectFit
        source: root.logoSource
        visible: root.logoSource !== ""
    }
}
