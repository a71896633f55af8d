import QtQuick 2.15

// The brand logo. A tap gives clicked(); holding it for holdInterval gives one
// pressedAndHold() while the finger is still down (the hidden way into the service
// menu on some screens), and that release is then no click.
Item {
    id: root

    property bool readFromSd: false
    property string imageSource: ""
    property bool isInternalLogo: false
    property int holdInterval: 3000

    signal clicked()
    signal pressedAndHold()

    property alias logoImage: logo

    implicitWidth: 200
    implicitHeight: 80

    Image {
        id: logo

        anchors.fill: parent
        fillMode: Image.PreserveAspectFit
        sourceSize.width: width
        sourceSize.height: height
        source: root.imageSource === "" ? ""
              : root.readFromSd ? "file:///" + root.imageSource
              : (root.isInternalLogo ? "qrc:/media-intern/logos/" : "qrc:/media-extern/logos/")
                + StyleController.iconSet + deviceInfoController.customerVariantString + root.imageSource
    }

    MouseArea {
        id: area

        objectName: "customLogoArea"
        anchors.fill: parent

        property bool held: false

        onPressed: {
            held = false
            holdTimer.restart()
        }
        onReleased: holdTimer.stop()
        onCanceled: holdTimer.stop()
        onClicked: {
            if (!held)
                root.clicked()
        }
    }

    Timer {
        id: holdTimer

        interval: root.holdInterval
        repeat: false
        onTriggered: {
            area.held = true
            root.pressedAndHold()
        }
    }
}
